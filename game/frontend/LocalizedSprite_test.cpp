/*
 * Checks the language-dependent sprite against real resource files: the fixture writes an English
 * and a French logo, and each test sets the suffix texts, builds a logo object and then switches
 * language. The tests cover the normal switch, a language without a variant and suffixes that
 * cannot be cut from the name.
 */
#include "game/frontend/LocalizedSprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Resources;

class LocalizedSpriteTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto folder = DataFolder() / "resources" / "LocalizedSprites";
    std::filesystem::create_directories(folder);
    for (const char* name : {"Logo_en", "Logo_fr"})
      std::ofstream(folder / (std::string(name) + ".json"))
          << R"({"type": "Sprite", "fields": {}})";
    MakeScene();
  }

  // The tests count on English being the current language once this returns.
  void Tables(const std::string& en_suffix, const std::string& fr_suffix) {
    testing::UseStringTable("fr", {{LocalizedSprite::kSuffixKey, fr_suffix}});
    testing::UseStringTable("en", {{LocalizedSprite::kSuffixKey, en_suffix}});
  }

  // An image showing the English logo, named after it.
  LocalizedSprite* MakeLogo() {
    engine::GameObject* object = engine::GameObject::Create("Logo");
    image_ = object->AddComponent<engine::Image>();
    shown_ = Resources::Load<engine::Sprite>("LocalizedSprites/Logo_en");
    image_->SetSprite(shown_);
    auto* sprite = object->AddComponent<LocalizedSprite>();
    // The name source is set before the first Step because Start reads it. No target image is
    // given, so Refresh finds the one on the same object.
    sprite->SetNameSource(shown_);
    return sprite;
  }

  engine::Image* image_ = nullptr;
  engine::Sprite* shown_ = nullptr;
};

TEST_F(LocalizedSpriteTest, TheImageFollowsTheLanguageAndLoadsStayBalanced) {
  Tables("_en\n", "_fr\n");
  LocalizedSprite* sprite = MakeLogo();
  int loaded = Resources::LoadedCount();
  Step();
  EXPECT_EQ(sprite->BaseName(), "Logo");
  EXPECT_EQ(image_->Sprite(), shown_) << "already the wanted sprite: nothing loaded";
  EXPECT_EQ(Resources::LoadedCount(), loaded);
  Localization::SetLanguage("fr");
  ASSERT_NE(image_->Sprite(), nullptr);
  EXPECT_EQ(image_->Sprite()->Name(), "Logo_fr");
  Localization::SetLanguage("en");
  EXPECT_EQ(image_->Sprite()->Name(), "Logo_en");
  EXPECT_EQ(Resources::LoadedCount() - loaded, 1);
  // The switch to French had no earlier load to drop; the switch back drops the French one, which
  // makes one unload.
  EXPECT_EQ(Resources::UnloadedCount(), 1) << "the French sprite went";
}

TEST_F(LocalizedSpriteTest, AMissingVariantKeepsTheSprite) {
  // French gets the suffix _de, and the fixture wrote no Logo_de, so the load fails.
  Tables("_en\n", "_de\n");
  LocalizedSprite* sprite = MakeLogo();
  Step();
  Localization::SetLanguage("fr");
  EXPECT_EQ(image_->Sprite(), shown_);
  EXPECT_EQ(sprite->BaseName(), "Logo");
}

TEST_F(LocalizedSpriteTest, ASuffixThatDoesNotFitTheNameChangesNothing) {
  // Logo_en has 7 characters, so a suffix may have 8 at most; 20 is too long.
  for (const std::string& suffix : {std::string(), std::string(20, 'x')}) {
    Tables(suffix, suffix);
    Logged().Clear();
    LocalizedSprite* sprite = MakeLogo();
    Step();
    Localization::SetLanguage("fr");
    EXPECT_EQ(sprite->BaseName(), "") << suffix.size();
    EXPECT_EQ(image_->Sprite(), shown_) << suffix.size();
    // Start tries the base name twice and the language change once more, yet the warning comes a
    // single time.
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1) << Logged().Dump();
    // Destroying the object ends its subscription, so it does not react to the next round's
    // languages.
    engine::DestroyImmediate(sprite->GetGameObject());
  }
}

}  // namespace
}  // namespace cindral
