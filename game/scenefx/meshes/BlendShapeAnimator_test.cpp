/*
 * Drives a BlendShapeAnimator on a small three-shape mesh, along with a BlendShapeSaver that keeps
 * the weights themselves. Stepping is checked through the chosen index, animation through the
 * weights after a number of frames. The save test writes the scene to XML, builds a fresh world
 * and applies the XML there. Tests that animate first call the fixture's Start helper, so that the
 * component's own start is over before they measure anything.
 */
#include "game/scenefx/meshes/BlendShapeAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"
#include "game/scenefx/meshes/BlendShapeSaver.h"
#include "game/scenefx/meshes/BlendShapeSaverState.h"

namespace cindral {
namespace {

// A mesh of one vertex with the shapes "Smile", "Frown" and "Wink".
std::unique_ptr<engine::Mesh> MakeFace() {
  auto mesh = std::make_unique<engine::Mesh>("Face");
  mesh->SetVertices({engine::Vector3(0, 0, 0)});
  // The order of adding gives the indices the tests count on: Smile 0, Frown 1, Wink 2.
  for (const char* name : {"Smile", "Frown", "Wink"})
    mesh->AddBlendShapeFrame(name, 100.0f, {engine::Vector3(0, 1, 0)});
  return mesh;
}

class BlendShapeTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  }

  engine::SkinnedMeshRenderer* MakeMesh(const std::string& name) {
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, name);
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    // The renderers share one mesh, but each has weights of its own, so a mask and a cloth can
    // differ in the same scene.
    renderer->SetSharedMesh(mesh_.get());
    return renderer;
  }

  // The animator is off after its wake; its start runs the first time it is switched on.
  void Start(BlendShapeAnimator* animator) {
    Step();
    // Brings the start forward. Left to a test's first animated call, it would set the weights at
    // once and switch the component off, and there would be no easing to measure.
    animator->SetEnabled(true);
    Step();
  }

  static std::vector<float> Weights(engine::SkinnedMeshRenderer* renderer) {
    std::vector<float> out;
    for (int i = 0; i < 3; ++i) out.push_back(renderer->GetBlendShapeWeight(i));
    return out;
  }

  std::unique_ptr<engine::Mesh> mesh_ = MakeFace();
  engine::Scene* scene_ = nullptr;
};

TEST_F(BlendShapeTest, StepsCycleThroughNoShapeAndEveryShape) {
  auto* animator = MakeMesh("Mask")->GetGameObject()->AddComponent<BlendShapeAnimator>();
  Step();
  std::vector<int> forward;
  for (int i = 0; i < 5; ++i) {
    animator->NextImmediate();
    forward.push_back(animator->ShapeIndex());
  }
  // Begins at -1, the default, and passes through it again after the last of the three shapes.
  EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, -1, 0}));
  std::vector<int> back;
  for (int i = 0; i < 5; ++i) {
    animator->PreviousImmediate();
    back.push_back(animator->ShapeIndex());
  }
  // The forward run ended on 0, so the first step back already gives no shape.
  EXPECT_EQ(back, (std::vector<int>{-1, 2, 1, 0, -1}));
  EXPECT_EQ(animator->CurrentShapeName(), BlendShapeAnimator::kNoShapeName);
  animator->SetShapeImmediate("Wink");
  EXPECT_EQ(animator->CurrentShapeName(), "Wink");
  animator->SetShapeImmediate("");
  EXPECT_EQ(animator->ShapeIndex(), -1);
}

TEST_F(BlendShapeTest, AnimatesTowardsTheShapeAndSwitchesOffOnArrival) {
  engine::SkinnedMeshRenderer* renderer = MakeMesh("Mask");
  auto* animator = renderer->GetGameObject()->AddComponent<BlendShapeAnimator>();
  Start(animator);
  // The start showed the default of no shape and switched the component off again, although the
  // helper had just switched it on.
  EXPECT_FALSE(animator->Enabled());
  // Gives the easing a known beginning, with Smile at 100 and Frown at 0.
  animator->SetIndexImmediate(0);
  animator->AnimateToShape("Frown");
  EXPECT_TRUE(animator->Enabled());
  Step();
  std::vector<float> first = Weights(renderer);
  EXPECT_NEAR(first[0], 90.0f, 1e-3f);  // a tenth of the way each frame
  EXPECT_NEAR(first[1], 10.0f, 1e-3f);
  // At 60 frames a second the lerp takes about 46 frames to come within 0.83 units, and the floor
  // speed about ten more, so 200 is ample.
  EXPECT_TRUE(StepUntil([&] { return !animator->Enabled(); }, 200));
  // Exact equality is fair here, as the last move lands on the target and does not merely come
  // close.
  EXPECT_EQ(Weights(renderer), (std::vector<float>{0.0f, 100.0f, 0.0f}));
  // An unknown name means no shape: everything eases off.
  animator->AnimateToShape("Scowl");
  EXPECT_EQ(animator->ShapeIndex(), -1);
  EXPECT_TRUE(StepUntil([&] { return !animator->Enabled(); }, 200));
  EXPECT_EQ(Weights(renderer), (std::vector<float>{0.0f, 0.0f, 0.0f}));
}

TEST_F(BlendShapeTest, NearTheTargetTheFloorSpeedFinishesInsteadOfCreeping) {
  engine::SkinnedMeshRenderer* renderer = MakeMesh("Mask");
  auto* animator = renderer->GetGameObject()->AddComponent<BlendShapeAnimator>();
  Start(animator);
  animator->SetIndexImmediate(0);
  // Leaves 1.5 units to go, just what the floor speed covers in the single long frame below.
  renderer->SetBlendShapeWeight(0, 98.5f);
  // SetIndexImmediate switched the animator off. Stepping to shape 1 and back switches it on
  // without changing the choice, and no frame passes in between, so the weight stays at 98.5.
  animator->Next();
  animator->Previous();  // back on shape 0, running
  Step(1, 0.3f);         // 1.5 units at the floor speed of 5, against 0.15 by the lerp
  EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100.0f);
}

TEST_F(BlendShapeTest, TheChosenShapeAndEveryWeightSurviveASaveInAFreshWorld) {
  engine::SkinnedMeshRenderer* renderer = MakeMesh("Mask");
  auto* animator = renderer->GetGameObject()->AddComponent<BlendShapeAnimator>();
  engine::SkinnedMeshRenderer* cloth = MakeMesh("Cloth");
  cloth->GetGameObject()->AddComponent<BlendShapeSaver>();
  Step();
  animator->SetShapeImmediate("Wink");
  // Set directly on the renderer with no animator involved, so these weights depend on the
  // BlendShapeSaver alone.
  cloth->SetBlendShapeWeight(0, 25.0f);
  cloth->SetBlendShapeWeight(2, 60.0f);
  manager_->FlushPending();
  std::string xml = RegistrationOf(scene_)->CaptureScene()->ToXml();

  // The text in xml is what carries the state over; the scene, renderer and component pointers are
  // all assigned anew below.
  RestartWorld();
  scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  renderer = MakeMesh("Mask");
  animator = renderer->GetGameObject()->AddComponent<BlendShapeAnimator>();
  cloth = MakeMesh("Cloth");
  cloth->GetGameObject()->AddComponent<BlendShapeSaver>();
  manager_->FlushPending();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(scene_)->ApplySceneState(*read);
  // No frame is stepped after the state is applied, so loading itself must have shown the shape,
  // without waiting for the animator's start.
  EXPECT_EQ(animator->ShapeIndex(), 2);
  EXPECT_EQ(Weights(renderer), (std::vector<float>{0.0f, 0.0f, 100.0f}));
  EXPECT_EQ(Weights(cloth), (std::vector<float>{25.0f, 0.0f, 60.0f}));
}

TEST_F(BlendShapeTest, ARecordWithFewerWeightsLeavesTheRemainingShapes) {
  engine::SkinnedMeshRenderer* cloth = MakeMesh("Cloth");
  auto* saver = cloth->GetGameObject()->AddComponent<BlendShapeSaver>();
  Step();
  // The third shape gets a weight that the two-entry record below does not mention, so it has to
  // stay at 40.
  cloth->SetBlendShapeWeight(2, 40.0f);
  auto record = saver->CreateSavedState();
  // The cast relies on the saver creating its own state type behind the base pointer.
  static_cast<BlendShapeSaverState&>(*record).weights = {10.0f, 20.0f};
  saver->LoadState(*record, 0);
  EXPECT_EQ(Weights(cloth), (std::vector<float>{10.0f, 20.0f, 40.0f}));
}

}  // namespace
}  // namespace cindral
