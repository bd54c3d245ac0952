// The observatory set piece as a scene file describes it: nodes, rig, driver, controls and map
// wired by their registered field names, then driven by a real touch.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/StringUtil.h"
#include "engine/physics/BoxCollider.h"
#include "game/scenefx/observatory/ObservatoryControls.h"
#include "game/scenefx/observatory/ObservatoryMapMarker.h"
#include "game/scenefx/observatory/ObservatoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// A comma-separated run of objects without the enclosing list, which the test adds. A, B and C
// stand 3 units apart along +z, each link written at both ends. The forward button's local (0, 1,
// -2) under Controls at z 6 puts it at (0, 1, 4) in the world. The map's reference points make 6
// world units into 1 map unit.
const char* kObservatory = R"(
  {"name": "Observatory", "components": [{"type": "ObservatoryViewRig",
       "fields": {"CameraRig": "/Rig#MovingCameraRig", "ContinueThroughNodes": true}}],
   "children": [
     {"name": "A", "transform": {"position": [100, 0, 0]}, "components": [{"type": "GizmoPath",
         "fields": {"Links": ["/Observatory/B#GizmoPath"], "Level": 0}}]},
     {"name": "B", "transform": {"position": [100, 0, 3]}, "components": [{"type": "GizmoPath",
         "fields": {"Links": ["/Observatory/A#GizmoPath", "/Observatory/C#GizmoPath"],
                    "SpeedScale": 2.0}}]},
     {"name": "C", "transform": {"position": [100, 0, 6]}, "components": [{"type": "GizmoPath",
         "fields": {"Links": ["/Observatory/B#GizmoPath"], "Level": 2}}]}]},
  {"name": "Rig", "transform": {"position": [100, 1, 0]},
   "components": [{"type": "Camera", "enabled": false},
                  {"type": "MovingCameraRig", "fields": {"startNode": "/Observatory/A#GizmoPath",
                   "maxSpeed": 6.0, "verticalWobble": 0, "horizontalWobble": 0}}]},
  {"name": "Controls", "transform": {"position": [0, 0, 6]},
   "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 0.1]}},
                  {"type": "TouchInterface"},
                  {"type": "ObservatoryControls", "fields": {
                     "StateDefinition": "PuzzleStates/Game_Controls",
                     "ViewRig": "/Observatory#ObservatoryViewRig",
                     "ForwardButton": "/Controls/Forward#BoxCollider",
                     "PressDepth": 0.1}}],
   "children": [{"name": "Forward", "transform": {"position": [0, 1, -2]},
                 "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.1]}}]}]},
  {"name": "Map", "components": [{"type": "ObservatoryMapMarker", "fields": {
     "Marker": "/MapMarker", "Rig": "/Rig#MovingCameraRig",
     "MapOrigin": "/B0", "MapAxis1": "/B1", "MapAxis2": "/B2",
     "WorldOrigin": "/A0", "WorldAxis1": "/A1", "WorldAxis2": "/A2"}}]},
  {"name": "MapMarker"},
  {"name": "B0", "transform": {"position": [0, 0, 0]}},
  {"name": "B1", "transform": {"position": [1, 0, 0]}},
  {"name": "B2", "transform": {"position": [0, 1, 0]}},
  {"name": "A0", "transform": {"position": [100, 0, 0]}},
  {"name": "A1", "transform": {"position": [106, 0, 0]}},
  {"name": "A2", "transform": {"position": [100, 0, 6]}})";

// The scene text builds the rig here, not MakeRig(), so rig_ stays null and helpers that use it,
// such as Settle(), are out of reach.
class ObservatorySceneTest : public testing::ObservatoryTest {};

TEST_F(ObservatorySceneTest, AFileBuiltObservatoryRunsThroughItsCorridorAndShowsItOnTheMap) {
  // Starting locked makes the later switch to active a real change of state, which is what turns
  // the rig on; an item that merely starts active leaves it off.
  Define("Controls", PuzzleItem::kLocked);
  MakeGameScene();
  engine::Scene* scene =
      LoadSceneText("ObservatoryFile", engine::Str(R"({"objects": [)", kObservatory, "]}"));
  ASSERT_NE(scene, nullptr);
  // One frame lets the components start; the map builds its mapping then.
  Step();
  auto* rig = engine::GameObject::Find("Rig")->GetComponent<MovingCameraRig>();
  auto* controls = engine::GameObject::Find("Controls")->GetComponent<ObservatoryControls>();
  auto* map = engine::GameObject::Find("Map")->GetComponent<ObservatoryMapMarker>();
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(controls, nullptr);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(rig->Target()->GetGameObject()->Name(), "A");
  // Differs from the 0.06 that buttons sink when no depth is set, so a field that was not read
  // would show.
  EXPECT_EQ(controls->PressDepth(), 0.1f);
  // Holds only if all six reference points were found by their paths.
  EXPECT_TRUE(map->HasMapping());
  controls->SetState(PuzzleItem::kActive);
  ASSERT_TRUE(rig->IsModeActive());

  // B only passes on: one press runs the rig through to C.
  Tap(Vector3(0, 1, 4));
  // Checked first because a rig that never left would already be idle and end the wait below at
  // once.
  ASSERT_EQ(rig->MotionState(), MovingCameraRig::kMoving);
  ASSERT_TRUE(StepUntil([&] { return rig->MotionState() == MovingCameraRig::kIdle; }, 900));
  // A rig that stopped at B would be idle as well; the target tells the two apart.
  EXPECT_EQ(rig->Target()->GetGameObject()->Name(), "C");
  // Exact equality works because both wobbles are 0 in the scene text. The height of 1 is the one
  // the rig began with.
  EXPECT_EQ(rig->GetTransform()->Position(), Vector3(100, 1, 6));
  // This map has no face, so nothing else would show or place the marker.
  map->Show();
  // The rig is 6 units along the second world axis and 0 along the first, and each unit there is
  // worth (0, 1/6, 0) on the map: the marker lands on B2.
  EXPECT_LT((engine::GameObject::Find("MapMarker")->GetTransform()->Position() - Vector3(0, 1, 0))
                .Magnitude(),
            1e-5f);
}

}  // namespace
}  // namespace cindral
