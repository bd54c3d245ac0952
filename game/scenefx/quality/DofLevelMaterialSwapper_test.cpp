// Authored content adapted once to the device: materials by depth-of-field level, and the
// phone camera pose.
#include "game/scenefx/quality/DofLevelMaterialSwapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/quality/MobileCameraPose.h"

namespace cindral {
namespace {

using engine::Material;

// The materials share one shader. The swapper finds the ones to replace by name, while the tests
// compare results by address, so the replacements need no names.
class DofLevelMaterialSwapperTest : public engine::testing::EngineTest {
 protected:
  engine::Shader shader_{"Lit"};
  Material blurred_{&shader_};
  Material other_{&shader_};
  Material low_{&shader_};
  Material full_{&shader_};
  Material full_again_{&shader_};
};

TEST_F(DofLevelMaterialSwapperTest, TheFirstEntryOfTheLevelReplacesTheNamedSlots) {
  blurred_.SetName("Backdrop");
  other_.SetName("Frame");
  struct Case {
    DepthOfFieldLevel level;
    bool disable;
    std::vector<Material*> slots;
    bool enabled;
  };
  // Each row gives the slots expected after Start. With disable set the level still needs an
  // entry, but the materials stay and only the renderer goes off.
  const Case cases[] = {
      {DepthOfFieldLevel::kOff, false, {&blurred_, &other_, &blurred_}, true},  // no entry
      {DepthOfFieldLevel::kLow, false, {&low_, &other_, &low_}, true},
      {DepthOfFieldLevel::kFull, false, {&full_, &other_, &full_}, true},  // first of two
      {DepthOfFieldLevel::kFull, true, {&blurred_, &other_, &blurred_}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new scene per case gives each one a fresh renderer and a swapper whose Start has not run
    // yet.
    MakeScene("Wall" + std::to_string(n++));
    // The settings are shared by all cases, so each case writes its own level, and does so before
    // the step in which Start reads it.
    GraphicsQualitySettings::Current().depth_of_field_level = c.level;
    engine::GameObject* object = engine::GameObject::Create("Wall");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The named material sits on both sides of another one, which shows that the loop goes on
    // after its first hit and leaves other names alone.
    renderer->SetSharedMaterials({&blurred_, &other_, &blurred_});
    auto* swapper = object->AddComponent<DofLevelMaterialSwapper>();
    swapper->SetMaterialName("Backdrop");
    swapper->Renderers().push_back(renderer);
    // kLow matches level 1 and kFull level 2. The two entries for 2 hold different materials, so
    // the result tells which one was taken.
    swapper->LevelMaterials() = {{1, &low_}, {2, &full_}, {2, &full_again_}};
    swapper->SetDisableRenderer(c.disable);
    Step();
    EXPECT_EQ(renderer->SharedMaterials(), c.slots) << static_cast<int>(c.level);
    EXPECT_EQ(renderer->Enabled(), c.enabled);
  }
}

TEST_F(DofLevelMaterialSwapperTest, AnInstancedCopyOfTheNamedMaterialIsReplacedToo) {
  MakeScene();
  blurred_.SetName("Backdrop");
  GraphicsQualitySettings::Current().depth_of_field_level = DepthOfFieldLevel::kLow;
  engine::GameObject* object = engine::GameObject::Create("Wall");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&blurred_);
  // Called for its side effect: the renderer now holds its own copy under the longer name, which a
  // comparison with "Backdrop" alone would miss.
  renderer->Material();  // "Backdrop (Instance)"
  auto* swapper = object->AddComponent<DofLevelMaterialSwapper>();
  swapper->SetMaterialName("Backdrop");
  swapper->Renderers().push_back(renderer);
  swapper->LevelMaterials() = {{1, &low_}};
  Step();
  EXPECT_EQ(renderer->SharedMaterial(), &low_);
}

TEST_F(DofLevelMaterialSwapperTest, OnlyPhonesTakeTheMobilePose) {
  for (bool phone : {false, true}) {
    MakeScene(phone ? "Phone" : "Tablet");
    GraphicsQualitySettings::Current().is_phone = phone;
    engine::GameObject* pose = engine::GameObject::Create("PhonePose");
    pose->GetTransform()->SetPosition({1, 2, 3});
    // A scale of 2 differs from the default of 1, so the last check can tell whether the scale was
    // taken along with the position.
    pose->GetTransform()->SetLocalScale({2, 2, 2});
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    // The rig starts away from the pose, so the tablet case can show that it stayed where it was.
    rig->GetTransform()->SetPosition({0, 0, -5});
    rig->AddComponent<MobileCameraPose>()->SetPoseSource(pose->GetTransform());
    Step();
    // A phone ends up at the pose's position, and a tablet keeps the rig's own.
    engine::Vector3 expected = phone ? engine::Vector3{1, 2, 3} : engine::Vector3{0, 0, -5};
    EXPECT_EQ(rig->GetTransform()->Position(), expected) << phone;
    EXPECT_EQ(rig->GetTransform()->LocalScale().x, phone ? 2.0f : 1.0f);
  }
}

}  // namespace
}  // namespace cindral
