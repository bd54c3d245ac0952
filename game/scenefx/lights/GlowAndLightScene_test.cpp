// A small scene of the float targets and lights working together: a puzzle item whose solve
// fades a glow in through a three-state motion on a material float, and a lamp that flickers
// all the time and blends to its evening state when the camera walks through a doorway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/lights/LightBlend.h"
#include "game/scenefx/lights/LightBlendTrigger.h"
#include "game/scenefx/lights/LightFlicker.h"
#include "game/scenefx/materials/MaterialFloatProperty.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GameObject;

// The chest glow and the lamp share one scene, and the tests drive them frame by frame. SetUp
// gives the shader its properties before the materials use it, builds both objects and then runs a
// frame. The handlers on the chest and the motion write into steps_, so one list shows the order
// of events across both components.
class GlowAndLightSceneTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    shader_.AddProperty({"_Glow", engine::ShaderPropertyType::kFloat, 0.0f, {}, ""});
    shader_.AddProperty({"_Color", engine::ShaderPropertyType::kColor, 0.0f, {1, 1, 1, 1}, ""});
    glow_.SetShader(&shader_);
    shade_.SetShader(&shader_);
    shade_.SetColor("_Color", Color(1.0f, 0.8f, 0.6f, 1.0f));
    Define("Chest", 2);
    MakeGameScene();
    BuildChest();
    BuildLamp();
    // The first frame lets the Start methods run: the flicker captures the lamp's range of 8 and
    // the trigger stores the camera's position. Both must happen before a test moves the camera.
    Step();
  }

  void BuildChest() {
    chest_ = MakeItem<PuzzleItemSolveRelay>("Chest");
    GameObject* glow = GameObject::CreateIn(game_scene_, "ChestGlow");
    // The object stays inactive while its components are added, so they do not wake before the
    // property name and the material source are set.
    glow->SetActive(false);
    glow_renderer_ = glow->AddComponent<engine::MeshRenderer>();
    glow_renderer_->SetSharedMaterial(&glow_);
    auto* slot = glow->AddComponent<MaterialInstanceSlot>();
    auto* property = glow->AddComponent<MaterialFloatProperty>();
    property->SetPropertyName("_Glow");
    property->SetMaterialSource(slot);
    motion_ = glow->AddComponent<ThreeStateMotion>();
    motion_->SetScale(1.0f);
    motion_->SetTargetA(0.8f);
    motion_->SetSpeed(2.0f);
    glow->SetActive(true);
    // What the level's graph does with the item's events.
    chest_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) {
      steps_.push_back("solved");
      motion_->MoveToTargetA();
    });
    chest_->OnUnSolved.Add([this](engine::Object*, const engine::EventArgs&) {
      steps_.push_back("unsolved");
      motion_->MoveToTargetB();
    });
    motion_->ReachedA.Add(
        [this](engine::Object*, const engine::EventArgs&) { steps_.push_back("glow in"); });
    motion_->ReachedB.Add(
        [this](engine::Object*, const engine::EventArgs&) { steps_.push_back("glow out"); });
  }

  void BuildLamp() {
    GameObject* lamp = GameObject::CreateIn(game_scene_, "Lamp");
    lamp_ = lamp->AddComponent<engine::Light>();
    lamp_->SetIntensity(1.0f);
    lamp_->SetRange(8.0f);
    GameObject* shade = GameObject::CreateIn(game_scene_, "Shade");
    shade_renderer_ = shade->AddComponent<engine::MeshRenderer>();
    shade_renderer_->SetSharedMaterial(&shade_);
    flicker_ = lamp->AddComponent<LightFlicker>();
    flicker_->SetLights({lamp_});
    flicker_->SetAffectIntensity(false);  // the blend owns the intensity
    flicker_->SetAffectRange(true);
    flicker_->SetRendererObjects({shade});
    flicker_->SetColorProperties({"_Color"});
    flicker_->SetAmplitude(0.3f);
    flicker_->SetNoiseSpeed(2.0f);

    GameObject* blends = GameObject::CreateIn(game_scene_, "LampBlends");
    GameObject* dusk = GameObject::Create("Dusk");
    // The trigger searches the whole hierarchy under its root, so the blend may sit on a child of
    // LampBlends.
    dusk->GetTransform()->SetParent(blends->GetTransform());
    GameObject* evening = GameObject::Create("Evening");
    evening->GetTransform()->SetParent(dusk->GetTransform());
    // The target light has to exist before LightBlend is added below: its Awake searches the
    // children at once, switches the found light off and logs an error when there is none. The
    // colour and intensity are read later, at the first toggle.
    auto* target = evening->AddComponent<engine::Light>();
    target->SetColor(Color(1.0f, 0.5f, 0.2f, 1.0f));
    target->SetIntensity(2.0f);
    blend_ = dusk->AddComponent<LightBlend>();
    blend_->SetLight(lamp_);

    GameObject* doorway = GameObject::CreateIn(game_scene_, "Doorway");
    // The box is centred on z = 10, on the camera's path. Walking up in unit steps, the camera
    // enters it once from outside, which is a hit; a step that starts inside misses, so one
    // crossing toggles the blend once.
    doorway->GetTransform()->SetPosition({0, 0, 10});
    doorway->AddComponent<engine::BoxCollider>();
    auto* trigger = doorway->AddComponent<LightBlendTrigger>();
    trigger->SetRoot(blends->GetTransform());
    // Half a second is 30 frames of 1/60 s, which is why the tests step 30 frames after a
    // crossing.
    trigger->SetDuration(0.5f);
  }

  // Reads whatever material the renderer draws with at the moment: the shared asset before the
  // first write, the renderer's own copy after it.
  float DrawnGlow() const { return glow_renderer_->SharedMaterial()->GetFloat("_Glow"); }
  // The camera walks along z, one unit a frame.
  void WalkTo(float z) {
    engine::Transform* camera = camera_->GetTransform();
    // The loop ends on an exact comparison, so z must lie a whole number of units from the
    // camera's present z. From 8 to 8.5 it would swing between 9 and 8 for ever.
    while (camera->Position().z != z) {
      float step = z > camera->Position().z ? 1.0f : -1.0f;
      camera->SetPosition({0, 0, camera->Position().z + step});
      // A frame runs after each unit, so the trigger casts every step as its own short ray and the
      // flicker yields one range sample per step.
      Step();
      ranges_.push_back(lamp_->Range());
    }
  }

  // Members are destroyed in reverse order, so the shader, declared first, outlives the two
  // materials that point to it.
  engine::Shader shader_{"Glow"};
  engine::Material glow_;
  engine::Material shade_;
  PuzzleItemSolveRelay* chest_ = nullptr;
  engine::MeshRenderer* glow_renderer_ = nullptr;
  engine::MeshRenderer* shade_renderer_ = nullptr;
  ThreeStateMotion* motion_ = nullptr;
  engine::Light* lamp_ = nullptr;
  LightFlicker* flicker_ = nullptr;
  LightBlend* blend_ = nullptr;
  std::vector<std::string> steps_;
  std::vector<float> ranges_;
};

TEST_F(GlowAndLightSceneTest, SolvingTheChestFadesItsGlowInAndUnsolvingFadesItOut) {
  EXPECT_EQ(glow_renderer_->SharedMaterial(), &glow_);  // no copy until the first write
  chest_->SolveIfUnsolved();
  Step();
  EXPECT_NE(glow_renderer_->SharedMaterial(), &glow_);
  // One frame at speed 2 and scale 1 moves the glow by 2 * 1/60, about 0.033.
  EXPECT_NEAR(DrawnGlow(), 2.0f / 60.0f, 1e-5f);
  // The motion switches itself off on arrival. At the rate above, 0.8 takes 24 frames, so the
  // limit of 30 leaves some room.
  EXPECT_TRUE(StepUntil([&] { return !motion_->Enabled(); }, 30));
  EXPECT_FLOAT_EQ(DrawnGlow(), 0.8f);
  EXPECT_FLOAT_EQ(glow_.GetFloat("_Glow"), 0.0f) << "the shared asset is untouched";

  chest_->UnsolveIfAllowed();
  EXPECT_TRUE(StepUntil([&] { return !motion_->Enabled(); }, 30));
  // No target B was set, so the fade out is expected to end at 0, the glow the material started
  // with.
  EXPECT_FLOAT_EQ(DrawnGlow(), 0.0f);
  // Each arrival is recorded once and falls between the solve and the unsolve that surround it.
  EXPECT_EQ(steps_, (std::vector<std::string>{"solved", "glow in", "unsolved", "glow out"}));
}

TEST_F(GlowAndLightSceneTest, TheLampFlickersAndBlendsWhenTheCameraWalksThroughTheDoorway) {
  WalkTo(8.0f);
  EXPECT_FLOAT_EQ(lamp_->Intensity(), 1.0f);
  EXPECT_FALSE(blend_->Enabled());
  WalkTo(12.0f);  // through the doorway: the blend runs over half a second
  // The box is entered by the step to z = 10 at the latest, and only a few of the blend's 30
  // frames have passed by z = 12, so it still runs here.
  EXPECT_TRUE(blend_->Enabled());
  Step(30);
  EXPECT_FALSE(blend_->Enabled());
  EXPECT_FLOAT_EQ(lamp_->Intensity(), 2.0f);
  EXPECT_EQ(lamp_->Color(), Color(1.0f, 0.5f, 0.2f, 1.0f));
  WalkTo(20.0f);
  EXPECT_FLOAT_EQ(lamp_->Intensity(), 2.0f) << "walking on does not toggle";

  // The first crossing left the blend with its captured start stored, so this second one swaps the
  // ends and returns to intensity 1 and white instead of capturing the evening state.
  WalkTo(5.0f);  // back through: the lamp blends back
  Step(30);
  EXPECT_FLOAT_EQ(lamp_->Intensity(), 1.0f);
  EXPECT_EQ(lamp_->Color(), Color(1, 1, 1, 1));

  // The flicker ran all along on the range and the shade, from its captured values.
  float low = 100.0f;
  float high = 0.0f;
  for (float r : ranges_) {
    low = std::min(low, r);
    high = std::max(high, r);
  }
  // With base 1 and amplitude 0.3 the flicker value lies between 1 and 1.3 for noise from 0 to 1.
  // The flicker also scales the range by 0.75, which gives bounds of 6 and 7.8 for the authored 8.
  EXPECT_GE(low, 8.0f * 0.75f * 1.0f - 1e-3f);
  EXPECT_LE(high, 8.0f * 0.75f * 1.3f + 1e-3f);
  // The bounds alone would also hold for a constant range; the spread proves that it moved.
  EXPECT_GT(high - low, 0.1f);
  Color drawn = shade_renderer_->SharedMaterial()->GetColor("_Color");
  EXPECT_FLOAT_EQ(drawn.r, 1.0f) << "a flicker above 1 keeps the colour at its authored value";
  EXPECT_EQ(shade_.GetColor("_Color"), Color(1.0f, 0.8f, 0.6f, 1.0f));
}

}  // namespace
}  // namespace cindral
