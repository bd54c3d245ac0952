// The tutorial's two milestones on the rotatables they turn, delivered while the tutorial runs
// and through a load, and the tutorial on a level whose controller is not there yet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/PuzzleItemButton.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/scenefx/MaterialTextureSwapper.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"

namespace cindral::levels {
namespace {

using engine::GameObject;

// The range of each item the milestones turn: the first milestone puts the door knob at its
// lower end and the gallery wheel at its upper one, the second the two roof dials and the
// attic dial at their upper ends (one range more than a turn).
struct Range {
  int object;
  float min;
  float max;
};
constexpr Range kRanges[] = {{42, -35, 35}, {53, 0, 75}, {30, 0, 45}, {31, 0, 400}, {28, -20, 130}};

const Range* RangeOf(const std::string& name) {
  for (const Range& range : kRanges)
    if (Obj(range.object) == name) return &range;
  return nullptr;
}

std::string Text(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", value);
  return text;
}

class TutorialMilestonesTest : public TutorialGraphTest {
 protected:
  using Snap = std::map<std::string, std::string>;

  // The tutorial with real rotatables between points where its milestones turn items; every
  // other item stays the skeleton's tap-solved button.
  void BuildWithRotatables(const std::string& saved = std::string(),
                           const std::function<void()>& before_start = nullptr) {
    BuildTutorial(
        saved, [](LevelSkeleton& skeleton) { MakeRotatables(skeleton); }, before_start);
  }

  static void MakeRotatables(LevelSkeleton& skeleton) {
    skeleton.Kind("PuzzleItemButton", [](GameObject& object) {
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      PuzzleItem* item = nullptr;
      if (const Range* range = RangeOf(object.Name())) {
        // Above the buttons' grid, in front of the camera.
        int k = static_cast<int>(range - kRanges);
        object.GetTransform()->SetPosition({-2.8f + 0.8f * static_cast<float>(k), 1.2f, 5});
        object.GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto* rotatable = object.AddComponent<PuzzleItemRotateBetweenPoints>();
        SetField(rotatable, "MinAngle", engine::Variant(range->min));
        SetField(rotatable, "MaxAngle", engine::Variant(range->max));
        item = rotatable;
      } else {
        item = object.AddComponent<PuzzleItemButton>();
      }
      item->SetStateDefinition(Definition(kGameScene, object.Name()));
    });
  }

  PuzzleItemRotateBetweenPoints* Rotatable(int o) const {
    GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<PuzzleItemRotateBetweenPoints>() : nullptr;
  }

  // What the milestones may change, and what they must leave: face locks, the items' states
  // and solves, the rotatables' angles and the markers.
  Snap Snapshot() const {
    Snap snap;
    for (const std::string& name : skeleton_made_) {
      GameObject* object = GameObject::Find(name);
      if (object == nullptr) continue;
      if (auto* face = object->GetComponent<Face>())
        snap[name + " locked"] = face->IsLocked() ? "yes" : "no";
      if (auto* item = object->GetComponent<PuzzleItem>()) {
        snap[name + " solved"] = item->IsSolved() ? "yes" : "no";
        snap[name + " state"] = std::to_string(item->GetState());
      }
      if (auto* rotatable = object->GetComponent<PuzzleItemRotatable>())
        snap[name + " angle"] = Text(rotatable->TotalAngle());
      if (auto* marker = object->GetComponent<RotationAnimator>())
        snap[name + " spinning"] = marker->IsRunning() ? "yes" : "no";
    }
    return snap;
  }
  // The entries of `after` that differ from `before`.
  static Snap Changes(const Snap& before, const Snap& after) {
    Snap changed;
    for (const auto& [key, value] : after) {
      auto was = before.find(key);
      if (was == before.end() || was->second != value) changed[key] = value;
    }
    return changed;
  }

  // An area scene, made once per World.
  engine::Scene* Area(const std::string& name) {
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(name)) return scene;
    return MakeScene(name);
  }
  // A milestone sent by a graph of another scene while that scene is the active one, as the
  // cross-scene manager hears it from there.
  void SendFromArea(const std::string& event_name, const std::string& area = "Attic") {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(Area(area));
    SendCrossSceneEventNode send;
    send.In(event_name);
    engine::SceneManager::SetActiveScene(active);
  }
  // Another area becomes the active scene: the manager replays what it has not had.
  void EnterArea(const std::string& area) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(Area(area));
    ASSERT_NE(CrossSceneEventManager::Instance(), nullptr);
    CrossSceneEventManager::Instance()->DeliverPending();
    engine::SceneManager::SetActiveScene(active);
  }

  static constexpr const char* kRevealFlags[] = {"FirstActionDone", "SecondStepDone",
                                                 "RevealEventDone", "PickupMessageDone"};
  static constexpr const char* kEyepieceFlags[] = {"ArrivalMessageDone", "EyepieceFirstUseDone",
                                                   "EyepieceEventDone", "TimedLineDone"};
  void ExpectFlags(std::initializer_list<const char*> flags, bool set) {
    for (const char* flag : flags) EXPECT_EQ(Flag(flag), set) << flag;
  }
  int Warnings() { return Logged().Count(engine::LogLevel::kWarning); }
};

// Each milestone turns its items to the ends the level data gives them, and changes no other
// angle, lock, item or marker than the ones it names; the turned items are not solved by it,
// not even a while later, and the angles, turns and poses come back from a save.
TEST_F(TutorialMilestonesTest, EachMilestoneTurnsItsItemsToTheirEndsAndNothingElse) {
  struct Case {
    const char* what;
    int event;
    std::vector<int> locked_first;
    Snap changes;
  };
  const std::vector<Case> cases = {
      {"the house's milestone",
       38,
       {26},
       {{Obj(26) + " locked", "no"}, {Obj(42) + " angle", "-35.0"}, {Obj(53) + " angle", "75.0"}}},
      {"the eyepiece milestone",
       39,
       {33, 47},
       {{Obj(27) + " locked", "yes"},
        {Obj(33) + " locked", "no"},
        {Obj(47) + " locked", "no"},
        {Obj(30) + " angle", "45.0"},
        {Obj(31) + " angle", "400.0"},
        {Obj(28) + " angle", "130.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildWithRotatables();
    for (const Range& range : kRanges) ASSERT_NE(Rotatable(range.object), nullptr) << range.object;
    for (int face : c.locked_first) FaceOf(face)->Lock();
    Snap before = Snapshot();
    SendFromArea(Lit(c.event));
    EXPECT_EQ(Changes(before, Snapshot()), c.changes);
    StepThroughBlocks();
    StepSeconds(2.0f);
    Snap after = Snapshot();
    EXPECT_EQ(Changes(before, after), c.changes) << "nothing follows later";
    if (c.event == 39) {
      EXPECT_EQ(Rotatable(31)->Turns(), 1);
      EXPECT_NEAR(Rotatable(31)->Angle(), 40.0f, 0.01f);
    }
    std::map<int, engine::Quaternion> poses;
    for (const Range& range : kRanges)
      poses[range.object] = Find(range.object)->GetTransform()->LocalRotation();
    std::string saved = SavedGameScene();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();

    Again();
    BuildWithRotatables(saved);
    EXPECT_EQ(Changes(after, Snapshot()), Snap()) << "all of it comes back";
    for (const Range& range : kRanges) {
      engine::Quaternion pose = Find(range.object)->GetTransform()->LocalRotation();
      EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(pose, poses[range.object])), 1.0f, 1e-4f)
          << Obj(range.object);
    }
    EXPECT_EQ(Rotatable(31)->Turns(), c.event == 39 ? 1 : 0);
    for (const char* flag : c.event == 38 ? kRevealFlags : kEyepieceFlags)
      EXPECT_TRUE(Flag(flag)) << flag;
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
