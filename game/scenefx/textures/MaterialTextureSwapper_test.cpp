/*
 * Drives the swapper against a small scene of three renderers and three materials, and checks what
 * each slot shows after a selection. The fixture uses the texture list by default, and single
 * tests switch to bundle mode. Other cases cover saving and loading, cycling, indices out of range
 * and a bundle that loads late. The last test covers the separate toggle component, using the
 * fixture's floor material.
 */
#include "game/scenefx/textures/MaterialTextureSwapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/scenefx/textures/MaterialTextureToggle.h"

namespace cindral {
namespace {

using engine::Material;
using engine::Texture;

std::unique_ptr<engine::Texture2D> MakeTexture(const std::string& name) {
  auto texture = std::make_unique<engine::Texture2D>(1, 1);
  texture->SetName(name);
  return texture;
}

// Wall is the reference texture. Two materials show it, one of them on two renderers, while the
// floor material shows Boards and must stay as it is in every swap.
class MaterialTextureSwapperTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Attic");
    shader_.AddProperty({"_MainTex", engine::ShaderPropertyType::kTexture, 0.0f, {}, ""});
    // HasProperty has to find _MainTex for the scan to consider a material, so the shared shader
    // declares it before the textures are set.
    for (Material* m : {&plaster_, &plaster_copy_, &floor_}) m->SetShader(&shader_);
    plaster_.SetTexture("_MainTex", wall_.get());
    plaster_copy_.SetTexture("_MainTex", wall_.get());  // another material, same picture
    floor_.SetTexture("_MainTex", boards_.get());
    // The only renderer with two slots: slot 0 should be swapped and slot 1 left alone.
    near_ = MakeRenderer("Near", {&plaster_, &floor_});
    far_ = MakeRenderer("Far", {&plaster_copy_});
    hidden_ = MakeRenderer("Hidden", {&plaster_});
    hidden_->GetGameObject()->SetActive(false);  // inactive ones are found too
    swapper_ = engine::GameObject::Create("Swapper")->AddComponent<MaterialTextureSwapper>();
    swapper_->SetReferenceTexture(wall_.get());
    swapper_->SetFromBundle(false);
    // Set 0 is Red and set 1 is Blue.
    swapper_->SetTextureSets({red_.get(), blue_.get()});
  }

  engine::MeshRenderer* MakeRenderer(const std::string& name, std::vector<Material*> materials) {
    auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    return renderer;
  }

  // Reads through the slot's current material, so it sees the copy after a swap and the source
  // after a restore.
  static Texture* Shown(engine::Renderer* renderer, int slot) {
    return renderer->SharedMaterials()[static_cast<size_t>(slot)]->GetTexture("_MainTex");
  }

  // The shader and textures come before the materials that point at them, so the materials are
  // destroyed first.
  engine::Shader shader_;
  std::unique_ptr<engine::Texture2D> wall_ = MakeTexture("Wall");
  std::unique_ptr<engine::Texture2D> boards_ = MakeTexture("Boards");
  std::unique_ptr<engine::Texture2D> red_ = MakeTexture("Red");
  std::unique_ptr<engine::Texture2D> blue_ = MakeTexture("Blue");
  Material plaster_;
  Material plaster_copy_;
  Material floor_;
  engine::MeshRenderer* near_ = nullptr;
  engine::MeshRenderer* far_ = nullptr;
  engine::MeshRenderer* hidden_ = nullptr;
  MaterialTextureSwapper* swapper_ = nullptr;
};

TEST_F(MaterialTextureSwapperTest,
       ASetReTexturesEveryMaterialShowingTheReferenceAndMinusOneRestores) {
  Step();
  ASSERT_EQ(swapper_->Targets().size(), 2u);  // plaster (near and hidden), and its twin
  // The counter may already be above zero, so the test compares against this starting value.
  int unloads = engine::Resources::UnloadUnusedCount();
  swapper_->SetTextureSet(1);
  EXPECT_EQ(Shown(near_, 0), blue_.get());
  EXPECT_EQ(Shown(far_, 0), blue_.get());
  EXPECT_EQ(Shown(hidden_, 0), blue_.get());
  // Near and Hidden use the same source material, so they must end up with the same copy and not
  // merely the same texture.
  EXPECT_EQ(near_->SharedMaterials()[0], hidden_->SharedMaterials()[0]);  // one copy a target
  EXPECT_EQ(Shown(near_, 1), boards_.get());
  EXPECT_EQ(plaster_.GetTexture("_MainTex"), wall_.get());  // the source is not touched
  Step();
  EXPECT_EQ(engine::Resources::UnloadUnusedCount(), unloads + 1);

  // Restoring must bring back the original material objects, not copies that look like them, hence
  // the pointer comparisons.
  swapper_->SetTextureSet(-1);
  EXPECT_EQ(near_->SharedMaterials()[0], &plaster_);
  EXPECT_EQ(far_->SharedMaterials()[0], &plaster_copy_);
  EXPECT_EQ(hidden_->SharedMaterials()[0], &plaster_);
  Step();
  // The count stays at one more than the start because going back to -1 requests no unload.
  EXPECT_EQ(engine::Resources::UnloadUnusedCount(), unloads + 1);
}

// The chosen set is part of the saved state; restored, it is put on the materials again.
TEST_F(MaterialTextureSwapperTest, TheChosenSetIsSavedAndAppliedAgainOnLoad) {
  Step();
  swapper_->SetTextureSet(1);
  std::unique_ptr<SavedState> saved = swapper_->CaptureState();
  ASSERT_NE(saved, nullptr);
  // Back to the sources after the capture, so that only the load can bring Blue back.
  swapper_->SetTextureSet(-1);
  ASSERT_EQ(near_->SharedMaterials()[0], &plaster_);
  // As a load applies a record: the marked fields, then the component's own step.
  swapper_->RestoreMarkedFields(*saved);
  // The marked fields have set the index to 1 by now, but the slots still hold the sources until
  // this call applies it.
  swapper_->LoadState(*saved, 1);
  EXPECT_EQ(swapper_->CurrentSet(), 1);
  EXPECT_EQ(Shown(near_, 0), blue_.get());
  EXPECT_EQ(Shown(far_, 0), blue_.get());
  EXPECT_EQ(Shown(near_, 1), boards_.get());
}

// No step is taken first: the first call to NextTextureSet does the scan itself.
TEST_F(MaterialTextureSwapperTest, NextCyclesThroughTheListedSetsAndBackToTheSource) {
  // Bundle mode has no asset names here, so its selections change no texture, yet the index must
  // cycle the same way because the two listed textures set the length.
  for (bool from_bundle : {false, true}) {
    swapper_->SetFromBundle(from_bundle);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
      swapper_->NextTextureSet();
      seen.push_back(swapper_->CurrentSet());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, -1, 0, 1})) << from_bundle;
    // Each pass ends on set 1, so the index is put back to -1 for the next pass to begin at 0
    // again.
    swapper_->SetTextureSet(-1);
  }
}

TEST_F(MaterialTextureSwapperTest, ASetBeyondTheListChangesNothingButIsRecorded) {
  Step();
  swapper_->SetTextureSet(0);
  // The list has two entries, so 4 is out of range: the index is recorded, and Red from set 0
  // stays in the slot.
  swapper_->SetTextureSet(4);
  EXPECT_EQ(swapper_->CurrentSet(), 4);
  EXPECT_EQ(Shown(near_, 0), red_.get());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no texture for set 4"));
  swapper_->SetFromBundle(true);
  swapper_->SetTextureAssetNames({"Stone"});
  // With a single asset name, index 3 is past the end of the names, and the warning is the one for
  // names. Red remains from the earlier list selection.
  swapper_->SetTextureSet(3);
  EXPECT_EQ(Shown(near_, 0), red_.get());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no texture name for set 3"));
}

TEST_F(MaterialTextureSwapperTest, BundleModeTakesTheTextureFromTheLoadedBundleOnly) {
  // Sets up a bundle folder under the test's data folder with one texture asset, Stone, which
  // matches the name given to the swapper.
  testing::BundleFolder bundles(DataFolder() / "streaming");
  bundles.Bundle("environment")
      .File("environment", "Stone.json", R"({"type": "Texture2D", "fields": {}})");
  swapper_->SetFromBundle(true);
  swapper_->SetTextureAssetNames({"Stone"});
  Step();
  // This selection finds no bundle and leaves Wall showing, but it records set 0 for the later
  // Reapply.
  swapper_->SetTextureSet(0);  // the bundle is not loaded yet
  EXPECT_EQ(swapper_->CurrentSet(), 0);
  EXPECT_EQ(Shown(near_, 0), wall_.get());

  ASSERT_NE(BundleManager::Initialize(), nullptr);
  // Loading is spread over steps, so the test waits for the manifest before asking for the bundle,
  // and then for the bundle itself.
  ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  BundleManager::LoadAssetBundleByName("environment");
  ASSERT_TRUE(StepUntil([] { return BundleManager::GetLoadedBundle("environment") != nullptr; }));
  // No index is passed again: the recorded 0 now finds its bundle and picks Stone.
  swapper_->Reapply();
  ASSERT_NE(Shown(near_, 0), nullptr);
  EXPECT_EQ(Shown(near_, 0)->Name(), "Stone");
}

// The floor starts with Boards. Applying the alternate shows Red and remembers Boards; the first
// restore shows Boards and remembers Red, so the second one shows Red again.
TEST_F(MaterialTextureSwapperTest, TheToggleSwapsBackAndForth) {
  auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<MaterialTextureToggle>();
  toggle->SetTargetMaterial(&floor_);
  toggle->SetAlternateTexture(red_.get());
  toggle->ApplyAlternate();
  EXPECT_EQ(floor_.GetTexture("_MainTex"), red_.get());
  toggle->RestorePrevious();
  EXPECT_EQ(floor_.GetTexture("_MainTex"), boards_.get());
  toggle->RestorePrevious();  // the previous texture is now the alternate
  EXPECT_EQ(floor_.GetTexture("_MainTex"), red_.get());
}

}  // namespace
}  // namespace cindral
