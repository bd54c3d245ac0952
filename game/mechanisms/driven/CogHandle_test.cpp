// A cog handle turned by real touches, driving a train of cogs and a rack.
#include "game/mechanisms/driven/CogHandle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

const Vector3 kFront(0, 0, 4.5f);

class CogHandleTest : public testing::FamilyTest {
 protected:
  DrivenCog* MakeCog(const char* name) {
    return engine::GameObject::CreateIn(game_scene_, name)->AddComponent<DrivenCog>();
  }
};

TEST_F(CogHandleTest, ADraggedHandleDrivesTwoMeshingCogsAndARackUntilTheRackEnds) {
  auto* handle = MakeItem<CogHandle>("Item");
  handle->SetAxis({0, 0, 1});
  DrivenCog* first = MakeCog("First");
  DrivenCog* second = MakeCog("Second");
  first->SetRatio(2);
  first->SetDriven({second});
  auto* rack = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
  rack->SetTrack({1, 0, 0}, 1.0f, 10);
  rack->SetStartFraction(0.2f);  // two teeth from its start
  handle->SetDriven({first, rack});
  int ends = 0;
  rack->ReachedStart.Add([&](engine::Object*, const engine::EventArgs&) { ++ends; });
  Step();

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
