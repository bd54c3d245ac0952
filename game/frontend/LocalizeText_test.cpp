/*
 * Checks when a label refreshes, where its arguments come from and which component receives text
 * and colour. The fixture installs French and English string tables, and MakeLabel builds an
 * object with a UI text and a LocalizeText. Tests often overwrite the label by hand, so that a
 * later read tells whether a refresh took place. Step lets the scene run Start and carry out
 * pending destruction.
 */
#include "game/frontend/LocalizeText.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/CanvasText.h"
#include "engine/ui/Text.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationFormatMethods.h"
#include "game/frontend/LocalizationFormatSource.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// A scene component that placeholders can address.
class GreetingSource : public engine::Behaviour, public LocalizationFormatSource {
 public:
  std::string Who() const { return who; }
  std::string who = "Ada";

  static void Register() {
    // The registries are global and outlive a single test, while SetUp runs for each one, so the
    // registration happens once per process.
    static std::once_flag once;
    std::call_once(once, [] {
      engine::TypeRegistry::Global().Register<GreetingSource>("GreetingSource");
      // Makes Who reachable from a placeholder such as {GreetingSource.Who}.
      LocalizationFormatMethods::Global().Add<GreetingSource>("Who", &GreetingSource::Who);
    });
  }
  static void RegisterType(engine::TypeBuilder<GreetingSource>& t) {
    t.Base<engine::Behaviour>().Field("who", &GreetingSource::who);
  }
};

// Holds the label of the latest MakeLabel call; the tests begin in English.
class LocalizeTextTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    GreetingSource::Register();
    // NAME reads the same in both tables, and its placeholder uses the name "p" rather than a type
    // name, which suits SetKeyWithNamedObject.
    testing::UseStringTable("fr", {{"HELLO", "Bonjour {GreetingSource.Who}"},
                                   {"BYE", "Au revoir"},
                                   {"NAME", "élan {p.Who}"}});
    testing::UseStringTable(
        "en",
        {{"HELLO", "Hello {GreetingSource.Who}"}, {"BYE", "Goodbye"}, {"NAME", "élan {p.Who}"}});
    MakeScene();
  }

  LocalizeText* MakeLabel(const std::string& key) {
    GameObject* object = GameObject::Create("Label");
    label_ = object->AddComponent<engine::Text>();
    auto* localize = object->AddComponent<LocalizeText>();
    // The key is set before Start has run, so the text seen right after this call comes from
    // SetKey itself.
    localize->SetKey(key);
    return localize;
  }

  engine::Text* label_ = nullptr;
};

TEST_F(LocalizeTextTest, RefreshesOnStartSwitchEnableAndKeyChange) {
  LocalizeText* text = MakeLabel("BYE");
  EXPECT_EQ(label_->GetText(), "Goodbye") << "a key change refreshes at once";
  // Blanked so that a refresh caused by the enable below would show.
  label_->SetText("");
  text->SetEnabled(false);
  text->SetEnabled(true);
  EXPECT_EQ(label_->GetText(), "") << "no refresh on enable before the start";
  // Start runs here and refreshes; from now on enabling refreshes too.
  Step();
  EXPECT_EQ(label_->GetText(), "Goodbye");
  Localization::SetLanguage("fr");
  EXPECT_EQ(label_->GetText(), "Au revoir");
  label_->SetText("changed meanwhile");
  text->SetEnabled(false);
  text->SetEnabled(true);
  EXPECT_EQ(label_->GetText(), "Au revoir");
  text->SetKey("HELLO");
  // No argument was given, so the placeholder yields nothing and the trailing space remains.
  EXPECT_EQ(label_->GetText(), "Bonjour ");
}

TEST_F(LocalizeTextTest, AnEqualKeyKeepsTheTextUntilTheNextRefresh) {
  LocalizeText* text = MakeLabel("NAME");
  Step();
  EXPECT_EQ(label_->GetText(), "élan ");
  GreetingSource* source = GameObject::Create("Source")->AddComponent<GreetingSource>();
  // The key is already NAME, so SetKey returns early: the object is stored but the label still
  // shows the text without it.
  text->SetKeyWithNamedObject("NAME", "p", source);
  EXPECT_EQ(label_->GetText(), "élan ");
  text->SetUpperCase(true);
  // The case change refreshes with the stored object: "élan {p.Who}" becomes "élan Ada", then
  // "ÉLAN ADA". The accented letter shows that the conversion handles more than ASCII.
  EXPECT_EQ(label_->GetText(), "ÉLAN ADA");
  text->SetUpperCase(true);  // unchanged: no refresh
  label_->SetText("kept");
  text->SetUpperCase(true);
  EXPECT_EQ(label_->GetText(), "kept");
  FormatArguments arguments;
  text->SetKeyWithArguments("HELLO", arguments);
  // The empty bag has replaced the object, so Who yields nothing, while upper case is still on
  // from before.
  EXPECT_EQ(label_->GetText(), "HELLO ");
}

TEST_F(LocalizeTextTest, AnAuthoredSourceBecomesTheArgumentObject) {
  // Title points at a format source, which Awake takes as the argument object under its type name,
  // matching {GreetingSource.Who}. Plain points at a Text, which fails the cast in Awake. Plain
  // also carries a CanvasText, so its text goes through the text-kit branch.
  LoadSceneText("Menu", R"({"objects": [
      {"name": "Source", "components": [{"type": "GreetingSource", "fields": {"who": "Lin"}}]},
      {"name": "Title", "components": [
         {"type": "Text"},
         {"type": "LocalizeText", "fields": {"key": "HELLO", "source": "/Source#GreetingSource"}}]},
      {"name": "Plain", "components": [
         {"type": "CanvasText"},
         {"type": "LocalizeText", "fields": {"key": "HELLO", "source": "/Title#Text"}}]}]})");
  Step();
  auto* title = GameObject::Find("/Title")->GetComponent<engine::Text>();
  auto* plain = GameObject::Find("/Plain")->GetComponent<engine::CanvasText>();
  EXPECT_EQ(title->GetText(), "Hello Lin");
  EXPECT_EQ(plain->GetText(), "Hello ") << "a source that is no format source passes nothing";
  Localization::SetLanguage("fr");
  // The argument object is kept across the language change, so the French text is filled with the
  // same name.
  EXPECT_EQ(title->GetText(), "Bonjour Lin");
}

TEST_F(LocalizeTextTest, TextAndColourGoToTheTextComponentsFound) {
  GameObject* object = GameObject::Create("Bare");
  auto* bare = object->AddComponent<LocalizeText>();
  EXPECT_EQ(bare->Color(), engine::Color::Black());
  bare->SetColor(engine::Color::Red());  // nowhere to go
  EXPECT_FALSE(bare->Text().has_value());
  bare->SetKey("BYE");  // shows nothing, silently
  auto* ui = object->AddComponent<engine::Text>();
  ui->SetColor(engine::Color::Green());
  EXPECT_EQ(bare->Color(), engine::Color::Black()) << "colour uses texts found by a text access";
  // This read searches again and caches the new component, which is why the colour below turns
  // green.
  EXPECT_EQ(bare->Text(), "");
  EXPECT_EQ(bare->Color(), engine::Color::Green());
  bare->SetColor(engine::Color::Blue());
  EXPECT_EQ(ui->Color(), engine::Color::Blue());
}

TEST_F(LocalizeTextTest, ADestroyedComponentNoLongerListens) {
  LocalizeText* text = MakeLabel("BYE");
  Step();
  // Compared as a difference, so other listeners do not matter.
  int before = Localization::LanguageChanged().Count();
  engine::Destroy(text->GetGameObject());
  Step();
  EXPECT_EQ(Localization::LanguageChanged().Count(), before - 1);
  // A subscription that was still alive would call into the destroyed component here.
  Localization::SetLanguage("fr");
}

}  // namespace
}  // namespace cindral
