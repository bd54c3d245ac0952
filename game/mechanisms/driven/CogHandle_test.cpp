// A cog handle turned by real touches, driving a train of cogs and a rack.
#include "game/mechanisms/driven/CogHandle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::Vector3;

const Vector3 kFront(0, 0, 4.5f);

class CogHandleTest : public testing::FamilyTest {
 protected:
  DrivenCog* MakeCog(const char* name) {
    return engine::GameObject::CreateIn(game_scene_, name)->AddComponent<DrivenCog>();
  }

  // The handle drives a cog of ratio 2 meshing with a second cog, and a rack of 10 teeth two
  // teeth from its start. Started.
  void BuildTrain() {
    handle_ = MakeItem<CogHandle>("Item");
    handle_->SetAxis({0, 0, 1});
    first_ = MakeCog("First");
    second_ = MakeCog("Second");
    first_->SetRatio(2);
    first_->SetDriven({second_});
    rack_ = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
    rack_->SetTrack({1, 0, 0}, 1.0f, 10);
    rack_->SetStartFraction(0.2f);
    handle_->SetDriven({first_, rack_});
    rack_->ReachedStart.Add([this](engine::Object*, const engine::EventArgs&) { ++ends_; });
    Step();
  }

  CogHandle* handle_ = nullptr;
  DrivenCog* first_ = nullptr;
  DrivenCog* second_ = nullptr;
  CogSlider* rack_ = nullptr;
  int ends_ = 0;
};

TEST_F(CogHandleTest, ADraggedHandleDrivesTwoMeshingCogsAndARackUntilTheRackEnds) {
  BuildTrain();
  CogHandle* handle = handle_;
  DrivenCog* first = first_;
  DrivenCog* second = second_;
  CogSlider* rack = rack_;
  const int& ends = ends_;

  DragArc(kFront, 0.4f, 0.0f, 30.0f, 20);  // one tooth of a 12-tooth handle
  Hold();
  float turned = handle->TotalAngle();
  EXPECT_NEAR(turned, 30.0f, 3.0f);
  float teeth = turned * 12.0f / 360.0f;
  // The handle passes -teeth; the first cog doubles it, the second takes it reversed.
  EXPECT_NEAR(first->Position(), 12.0f - 2.0f * teeth, 1e-2f);
  EXPECT_NEAR(second->Position(), 2.0f * teeth, 1e-2f);
  EXPECT_NEAR(rack->Fraction(), 0.2f - teeth / 10.0f, 1e-3f);
  Up();
  Hold(60);

  // On toward 120 degrees: the rack runs out after two teeth (60 degrees) and holds the handle.
  DragArc(kFront, 0.4f, handle->TotalAngle(), 120.0f, 40);
  Hold();
  EXPECT_NEAR(rack->Fraction(), 0.0f, 1e-4f);
  EXPECT_NEAR(handle->TotalAngle(), 60.0f, 0.5f);
  EXPECT_GE(ends, 1);
  Up();
}

TEST_F(CogHandleTest, TheTrainATurnLeftAgainstTheRacksEndComesBackFromASave) {
  BuildTrain();
  DragArc(kFront, 0.4f, 0.0f, 120.0f, 40);  // the rack stops the handle after 60 degrees
  Hold();
  Up();
  Hold(60);
  ASSERT_NEAR(rack_->Fraction(), 0.0f, 1e-4f);
  const float angle = handle_->TotalAngle();
  const float first = first_->Position();
  const float second = second_->Position();
  const Vector3 rack_at = rack_->GetTransform()->LocalPosition();
  manager_->FlushPending();
  const std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();

  Restart();
  MakeDefinitionsAndScene();
  BuildTrain();
  std::string error;
  std::unique_ptr<SceneSaveState> saved = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(saved, nullptr) << error;
  manager_->FlushPending();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_NEAR(handle_->TotalAngle(), angle, 1e-3f);
  EXPECT_NEAR(first_->Position(), first, 1e-4f);
  EXPECT_NEAR(second_->Position(), second, 1e-4f);
  EXPECT_NEAR(rack_->Fraction(), 0.0f, 1e-4f);
  EXPECT_LT((rack_->GetTransform()->LocalPosition() - rack_at).Magnitude(), 1e-5f);

  // Still against the end: the restored rack holds the handle.
  DragArc(kFront, 0.4f, angle, angle + 45.0f, 20);
  Hold();
  EXPECT_NEAR(handle_->TotalAngle(), angle, 0.5f);
  Up();
  Hold(60);
  // Back the other way the whole train turns from where it was saved.
  DragArc(kFront, 0.4f, angle, angle - 30.0f, 20);
  Hold();
  float teeth = (handle_->TotalAngle() - angle) * 12.0f / 360.0f;
  EXPECT_NEAR(teeth, -1.0f, 0.1f);
  EXPECT_NEAR(rack_->Fraction(), -teeth / 10.0f, 1e-3f);
  EXPECT_NEAR(first_->Position(), first - 2.0f * teeth, 1e-2f);
  EXPECT_NEAR(second_->Position(), second + 2.0f * teeth, 1e-2f);
  Up();
}

TEST_F(CogHandleTest, ADisengagedCogIsNeitherAskedNorTurnedAndDoesNotHoldTheHandle) {
  auto* handle = MakeItem<CogHandle>("Item");
  handle->SetAxis({0, 0, 1});
  auto* rack = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
  rack->SetEngaged(false);  // at its start: it would stop any positive turn
  handle->SetDriven({rack});
  Step();
  DragArc(kFront, 0.4f, 0.0f, 45.0f, 20);
  Hold();
  EXPECT_NEAR(handle->TotalAngle(), 45.0f, 3.0f);
  EXPECT_FLOAT_EQ(rack->Fraction(), 0.0f);
}

}  // namespace
}  // namespace cindral
