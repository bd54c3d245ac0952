/*
 * Checks how arguments fill the markers, when a label refreshes and how ReplaceFirst treats its
 * edge cases. The fixture's label is itself the text component, so tests write to it directly to
 * see whether a later refresh overwrites it.
 */
#include "game/frontend/LocalizedLabel.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

// Creates one fresh label per test with no key set; the tests begin in English.
class LocalizedLabelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    testing::UseStringTable("fr", {{"SCORE", "{} sur {}"}});
    testing::UseStringTable("en", {{"SCORE", "{} of {}"}, {"TITLE", "Título"}});
    MakeScene();
    label_ = engine::GameObject::Create("Label")->AddComponent<LocalizedLabel>();
  }

  LocalizedLabel* label_ = nullptr;
};

TEST_F(LocalizedLabelTest, ArgumentsFillTheMarkersInTurn) {
  label_->SetKey("SCORE");
  // Two markers take the first two arguments, and the loop ends before the third.
  label_->SetArguments({"ä", "b", "unused"});
  EXPECT_EQ(label_->GetText(), "ä of b");
  label_->SetUpperCase(true);
  EXPECT_EQ(label_->GetText(), "Ä OF B");
  // Replaces the whole list, so the second marker is left unfilled.
  label_->SetArgument("one");
  EXPECT_EQ(label_->GetText(), "ONE OF {}");
  label_->SetArguments({});
  EXPECT_EQ(label_->GetText(), "{} OF {}");
}

TEST_F(LocalizedLabelTest, RefreshesOnStartSwitchAndEnable) {
  label_->SetKey("TITLE");
  // Bypasses the key, so the blank text stays until something refreshes.
  label_->SetText("");
  label_->SetEnabled(false);
  label_->SetEnabled(true);
  EXPECT_EQ(label_->GetText(), "");
  Step();
  EXPECT_EQ(label_->GetText(), "Título");
  int dirty = label_->DirtyCount();
  label_->SetKey("TITLE");
  // Refresh does run here, but it sets the text already shown, so the dirty count stays put.
  label_->Refresh();
  EXPECT_EQ(label_->DirtyCount(), dirty) << "an unchanged text is not rebuilt";
  Localization::SetLanguage("fr");
  // The French table lacks TITLE, so the lookup gives back the key itself.
  EXPECT_EQ(label_->GetText(), "TITLE");
  label_->SetText("other");
  label_->SetEnabled(false);
  label_->SetEnabled(true);
  EXPECT_EQ(label_->GetText(), "TITLE");
}

TEST(LocalizedLabelReplaceTest, ReplaceFirst) {
  struct Case {
    const char* text;
    const char* search;
    const char* expected;
  };
  // An empty search matches at position 0, so the replacement lands in front, even of an empty
  // text. The "aA" case shows that the search respects case.
  const Case cases[] = {
      {"a{}b{}", "{}", "aXb{}"}, {"none", "{}", "none"}, {"text", "", "Xtext"}, {"", "", "X"},
      {"{}", "{}", "X"},         {"aA", "A", "aX"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalizedLabel::ReplaceFirst(c.text, c.search, "X"), c.expected) << c.text;
}

}  // namespace
}  // namespace cindral
