/*
 * Runs LocalizeTexture against real resource files and a renderer with two materials, and checks
 * which slots show which texture. Posters exist for English and French but not for German, which
 * gives the tests a failed load to work with. Load and unload counts show that each texture taken
 * is also given back. Step runs Start, after which SetLanguage alone drives the changes.
 */
#include "game/frontend/LocalizeTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Resources;

// Owns the shader and the source materials, while the scene holds the renderer. The shader is
// declared before the materials, so they are destroyed before the shader they point to.
class LocalizeTextureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    auto folder = DataFolder() / "resources" / "LocalizedTextures";
    std::filesystem::create_directories(folder);
    // The base name serves English, which has no suffix.
    for (const char* name : {"Poster", "Poster_fr"})
      std::ofstream(folder / (std::string(name) + ".json"))
          << R"({"type": "Texture2D", "fields": {}})";
    testing::UseStringTable("de", {});
    testing::UseStringTable("fr", {});
    testing::UseStringTable("en", {});
    MakeScene();
    shader_ = std::make_unique<engine::Shader>("Lit");
    // Both materials share this shader, so each has the default property that LocalizeTexture
    // writes.
    shader_->AddProperty({"_MainTex", engine::ShaderPropertyType::kTexture, 0.0f, {}, ""});
    for (const char* name : {"Sign", "Frame"}) {
      materials_.push_back(std::make_unique<engine::Material>(shader_.get()));
      materials_.back()->SetName(name);
    }
    renderer_ = engine::GameObject::Create("Poster")->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterials({materials_[0].get(), materials_[1].get()});
  }

  // Reads the renderer's own copies, the same ones Apply changes, not the materials in materials_.
  engine::Texture* Shown(int slot) { return renderer_->Materials()[slot]->MainTexture(); }

  std::unique_ptr<engine::Shader> shader_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
  engine::MeshRenderer* renderer_ = nullptr;
};

TEST_F(LocalizeTextureTest, TheFilteredMaterialTakesEachLanguagesTexture) {
  auto* localize = renderer_->GetGameObject()->AddComponent<LocalizeTexture>();
  localize->SetBaseResourceName("Poster");
  localize->SetMaterialNameFilter("Sign");
  // A baseline, since the load count is compared as a difference at the end.
  int loaded = Resources::LoadedCount();
  Logged().Clear();
  Step();
  ASSERT_NE(Shown(0), nullptr);
  EXPECT_EQ(Shown(0)->Name(), "Poster");
  EXPECT_EQ(Shown(1), nullptr);
  // Each Apply logs one skipped material, here the copy of Frame, so the count grows by one per
  // language change.
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Frame (Instance)"));
  Localization::SetLanguage("fr");
  ASSERT_NE(Shown(0), nullptr);
  EXPECT_EQ(Shown(0)->Name(), "Poster_fr");
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 2);
  Localization::SetLanguage("de");  // no German poster: the property is cleared
  EXPECT_EQ(Shown(0), nullptr);
  EXPECT_EQ(localize->LoadedTexture(), nullptr);
  Localization::SetLanguage("en");
  engine::Destroy(localize);
  Step();
  // The loads are Poster, Poster_fr and Poster again; the German attempt adds none. The unloads
  // match: the first two went at the following changes and the last when the component was
  // destroyed.
  EXPECT_EQ(Resources::LoadedCount() - loaded, 3);
  EXPECT_EQ(Resources::UnloadedCount(), 3);
  Localization::SetLanguage("fr");  // no longer listening
  EXPECT_EQ(Resources::LoadedCount() - loaded, 3);
}

TEST_F(LocalizeTextureTest, WithoutAFilterEveryMaterialWithThePropertyChanges) {
  auto* localize = renderer_->GetGameObject()->AddComponent<LocalizeTexture>();
  localize->SetBaseResourceName("Poster");
  Step();
  EXPECT_EQ(Shown(0), Shown(1));
  ASSERT_NE(Shown(0), nullptr);
  // The shader has no such property, so the next Apply assigns nothing, yet it still unloads the
  // old texture first.
  localize->SetTexturePropertyName("_Other");  // no such property: untouched
  Localization::SetLanguage("fr");
  EXPECT_EQ(Shown(0), nullptr) << "the old texture was unloaded";
}

TEST_F(LocalizeTextureTest, LocalizedNamesBySuffix) {
  EXPECT_EQ(LocalizeTexture::GetLocalizedName("Poster"), "Poster");
  struct Case {
    const char* code;
    const char* expected;
  };
  // The language can be selected but is not in kIndex, so the name comes back unchanged.
  testing::UseStringTable("xx", {});  // a table of a language without a suffix
  for (Case c : {Case{"fr", "Poster_fr"}, Case{"de", "Poster_de"}, Case{"xx", "Poster"}}) {
    Localization::SetLanguage(c.code);
    EXPECT_EQ(LocalizeTexture::GetLocalizedName("Poster"), c.expected) << c.code;
  }
  Localization::SetLanguage("en");
  auto* localize = renderer_->GetGameObject()->AddComponent<LocalizeTexture>();
  Logged().Clear();
  // Called directly, without Start. The base name is empty by default, so Apply logs once and
  // returns before it looks for a renderer.
  localize->Apply();
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 1) << "an empty name only logs";
}

}  // namespace
}  // namespace cindral
