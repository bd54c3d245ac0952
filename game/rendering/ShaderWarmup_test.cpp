// The shader warm-up's draws, and the shader level setters.
#include "game/rendering/ShaderWarmup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/AnimationClipHost.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QualityShaderMaxLodSetter.h"
#include "game/rendering/ShaderMaxLodSetter.h"
#include "game/rendering/ShaderWarmupTarget.h"

namespace cindral {
namespace {

using engine::GameObject;

// Fixture for the warm-up and for the two components that cap a shader's level of detail. SetUp
// builds a scene with a switched-off camera, a quad and the warm-up component, and Target adds
// renderers that carry the same three materials. Those materials share one shader, which is why a
// cap set through one of them shows on the others. The draws happen inside Step, so a test places
// its targets and settings first and reads the log or the shader afterwards.
class ShaderWarmupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    for (const char* name : {"A", "B", "C"}) {
      materials_.push_back(std::make_unique<engine::Material>(&shader_));
      materials_.back()->SetName(name);
    }
    GameObject* camera_object = GameObject::Create("WarmupCamera");
    camera_ = camera_object->AddComponent<engine::Camera>();
    // Off, so that the camera adds no render of its own to Step; the renders counted under its
    // name are then the warm-up's.
    camera_->SetEnabled(false);
    // Two image-effect stand-ins on the warm-up camera: behaviours that draw nothing.
    first_ = camera_object->AddComponent<AnimationClipHost>();
    second_ = camera_object->AddComponent<AnimationClipHost>();
    quad_ = GameObject::Create("Quad");
    quad_->AddComponent<engine::MeshRenderer>();
    // No behaviours are handed over here: a test that expects draws has to call SetBehaviours
    // before Step.
    warmup_ = GameObject::Create("Warmup")->AddComponent<ShaderWarmup>();
    warmup_->SetWarmupCamera(camera_);
    warmup_->SetQuad(quad_);
  }

  // Makes a renderer with materials A, B and C at indices 0, 1 and 2 and marks it for the warm-up.
  // The indices are passed on unchecked, so a test can list one that is out of range.
  GameObject* Target(const std::string& name, bool all, std::vector<int> indices) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
        {materials_[0].get(), materials_[1].get(), materials_[2].get()});
    auto* target = object->AddComponent<ShaderWarmupTarget>();
    target->SetAllMaterials(all);
    target->SetMaterialIndices(std::move(indices));
    return object;
  }

  // The warm-up camera's renders in this frame's log.
  static int WarmupRenders() {
    int renders = 0;
    // Renders are matched by camera name, so this text has to stay equal to the name SetUp gives
    // the camera object; other cameras in the scene are left out of the count.
    for (const engine::GraphicsCommand& c : engine::GraphicsLog::Current()->Commands())
      if (c.kind == engine::GraphicsCommandKind::kCameraRender && c.camera == "WarmupCamera")
        ++renders;
    return renders;
  }

  // Declared before the materials that point at it: members are destroyed in reverse order, so the
  // shader outlives them.
  engine::Shader shader_{"Lit"};
  std::vector<std::unique_ptr<engine::Material>> materials_;
  engine::Camera* camera_ = nullptr;
  engine::Behaviour* first_ = nullptr;
  engine::Behaviour* second_ = nullptr;
  GameObject* quad_ = nullptr;
  ShaderWarmup* warmup_ = nullptr;
};

// Of the indices 2, 0 and 7 two are valid, and two behaviours make 2 * 2 = 4 renders. The marked
// object without a renderer adds nothing to either number.
TEST_F(ShaderWarmupTest, EachMaterialIsDrawnOncePerBehaviour) {
  Target("Listed", false, {2, 0, 7});  // 7 is past the renderer's materials: ignored
  GameObject::Create("NoRenderer")->AddComponent<ShaderWarmupTarget>()->SetAllMaterials(true);
  warmup_->SetBehaviours({first_, second_});
  Step();
  EXPECT_EQ(WarmupRenders(), 2 * 2);
  // The warm-up switches the behaviours and borrows the camera, so both must be back as they were:
  // behaviours on, camera off and without a target texture.
  EXPECT_TRUE(first_->Enabled());
  EXPECT_TRUE(second_->Enabled());
  EXPECT_FALSE(camera_->Enabled());
  EXPECT_EQ(camera_->TargetTexture(), nullptr);
  // The quad wore the last listed material.
  EXPECT_EQ(quad_->GetComponent<engine::Renderer>()->SharedMaterial()->Name(), "A (Instance)");
  EXPECT_TRUE(Logged().Contains("ShaderWarmup: 2 materials in "));
}

// The count in the message is of materials, not of draws: three materials times zero behaviours
// gives no render, yet three are reported.
TEST_F(ShaderWarmupTest, WithoutBehavioursNothingIsDrawn) {
  Target("All", true, {});
  Step();
  EXPECT_EQ(WarmupRenders(), 0);
  EXPECT_TRUE(Logged().Contains("ShaderWarmup: 3 materials in "));
}

// The setter is given material 1, but the cap lands on the shader, so it can be read through
// material 0 as well. Step alone brings the setter's default of 600; Apply then replaces it at
// once, without another frame.
TEST_F(ShaderWarmupTest, TheLodSetterCapsTheSharedShader) {
  GameObject* object = Target("Capped", true, {});
  auto* setter = object->AddComponent<ShaderMaxLodSetter>();
  setter->SetMaterialIndex(1);
  Step();
  EXPECT_EQ(shader_.MaximumLOD(), 600);
  setter->Apply(250);
  EXPECT_EQ(materials_[0]->GetShader()->MaximumLOD(), 250) << "every material of the shader";
  // Index 5 is beyond the three materials: the call logs and leaves the cap at 250 rather than
  // applying 100.
  setter->SetMaterialIndex(5);
  setter->Apply(100);
  EXPECT_EQ(shader_.MaximumLOD(), 250);
  EXPECT_TRUE(Logged().Contains("no shader at material 5"));
}

// Each case pairs the conditions a setter listens to with the settings in force. One chosen
// condition that holds is enough, a condition that holds without being chosen counts for nothing,
// and a setter that is not conditional caps regardless.
TEST_F(ShaderWarmupTest, TheQualitySetterCapsOnlyWhenAChosenConditionHolds) {
  struct Case {
    const char* name;
    bool conditional, when_goggles_off, when_low_end, when_no_dof;
    bool goggles_off, low_end;
    DepthOfFieldLevel dof;
    bool capped;
  };
  // In "no condition chosen" all three settings hold and still nothing is capped, because no
  // switch selects them. "low depth of field" shows that kLow does not count as off.
  const Case cases[] = {
      {"unconditional", false, false, false, false, false, false, DepthOfFieldLevel::kFull, true},
      {"no condition chosen", true, false, false, false, true, true, DepthOfFieldLevel::kOff,
       false},
      {"eyepiece effect off", true, true, false, false, true, false, DepthOfFieldLevel::kFull,
       true},
      {"eyepiece effect on", true, true, false, false, false, true, DepthOfFieldLevel::kOff, false},
      {"low end", true, false, true, false, false, true, DepthOfFieldLevel::kFull, true},
      {"no depth of field", true, false, false, true, false, false, DepthOfFieldLevel::kOff, true},
      {"low depth of field", true, false, false, true, false, false, DepthOfFieldLevel::kLow,
       false},
      {"one of several", true, true, true, true, false, false, DepthOfFieldLevel::kOff, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one shader, so the cap of the case before has to be cleared; 600 also
    // differs from the 150 under test, which makes an untouched shader recognisable.
    shader_.SetMaximumLOD(600);
    GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
    settings.goggles_effect_off = c.goggles_off;
    settings.low_end = c.low_end;
    settings.depth_of_field_level = c.dof;
    GameObject* object = Target(c.name, true, {});
    auto* setter = object->AddComponent<QualityShaderMaxLodSetter>();
    setter->SetMaxLod(150);
    setter->SetConditional(c.conditional);
    setter->SetWhenEyepieceEffectOff(c.when_goggles_off);
    setter->SetWhenLowEnd(c.when_low_end);
    setter->SetWhenNoDepthOfField(c.when_no_dof);
    Step();
    EXPECT_EQ(shader_.MaximumLOD(), c.capped ? 150 : 600);
    // Removed at once, so that this case's setter is gone before the next one changes the
    // settings.
    engine::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace cindral
