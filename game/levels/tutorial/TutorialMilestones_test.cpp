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
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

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
                           const std::function<void()>& before_start = nullptr,
                           const std::function<void()>& before_graph = nullptr) {
    BuildTutorial(
        saved,
        [&](LevelSkeleton& skeleton) {
          MakeRotatables(skeleton);
          if (before_graph) before_graph();
        },
        [&] {
          // The dust the first milestone hides is shown and hidden through its controller.
          GameObject* dust = Find(88);
          if (dust != nullptr && dust->GetComponent<VisibilityController>() == nullptr)
            dust->AddComponent<VisibilityController>();
          if (before_start) before_start();
        });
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
  bool Visible(int o) const { return Find(o)->GetComponent<VisibilityController>()->IsVisible(); }
  // What the house's milestone leaves, however it was reached.
  void ExpectTheHouseDone() {
    ExpectFlags({"FirstActionDone", "SecondStepDone", "RevealEventDone", "PickupMessageDone",
                 "RevealDone"},
                true);
    EXPECT_FALSE(Visible(88)) << "the dust is gone";
    EXPECT_TRUE(Visible(65)) << "the hidden objects are revealed";
    EXPECT_TRUE(Find(67)->GetComponent<engine::Light>()->Enabled()) << "the reveal's light";
    EXPECT_EQ(Find(3)->GetComponent<MaterialTextureSwapper>()->CurrentSet(), 1);
    EXPECT_FLOAT_EQ(Rotatable(42)->TotalAngle(), -35.0f);
    EXPECT_FLOAT_EQ(Rotatable(53)->TotalAngle(), 75.0f);
    EXPECT_FALSE(Locked(26));
  }
  // What the eyepiece milestone leaves.
  void ExpectTheEyepieceDone() {
    ExpectFlags({"ArrivalMessageDone", "EyepieceFirstUseDone", "EyepieceEventDone",
                 "TimedLineDone"},
                true);
    EXPECT_TRUE(Goggles()->HasGoggles());
    for (int o : {30, 31, 28})
      EXPECT_FLOAT_EQ(Rotatable(o)->TotalAngle(), RangeOf(Obj(o))->max) << Obj(o);
    EXPECT_TRUE(Locked(27));
    EXPECT_FALSE(Locked(33));
    EXPECT_FALSE(Locked(47));
  }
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

// The lesson hands the eyepiece over itself (the letter examined and put away, the cutscene
// played): the eyepiece milestone that comes after it, as the house's lens box sends it when it
// is opened later, finds the lesson done and changes nothing, not even a while later.
TEST_F(TutorialMilestonesTest, TheEyepieceMilestoneAfterTheLessonsOwnHandOverChangesNothing) {
  BuildWithRotatables();
  Collect(Lit(28));
  graph_->SetVariableValue("V258", true);
  inventory_->ExitExamined.Invoke(inventory_, {Lit(28)});
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  Step();
  ASSERT_TRUE(Goggles()->HasGoggles());
  EXPECT_TRUE(Flag("EyepieceEventDone"));
  StepThroughBlocks();
  for (int face : {33, 47}) FaceOf(face)->Lock();
  Snap before = Snapshot();
  SendFromArea(Lit(39));
  StepSeconds(2.0f);
  EXPECT_EQ(Changes(before, Snapshot()), Snap());
  EXPECT_FALSE(Find(51)->GetComponent<engine::Animation>()->IsPlaying(Lit(36)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// In the game's level data the roof's two dials and the attic's dial are buttons, which the
// opening taps: the eyepiece milestone, which the house's lens box sends in play, leaves them as
// they are, without an error, and does the rest of its work.
TEST_F(TutorialMilestonesTest, TheEyepieceMilestoneLeavesTheLevelsButtonsAsTheyAre) {
  BuildTutorial();
  for (int o : {30, 31, 28}) ASSERT_NE(Find(o)->GetComponent<PuzzleItemButton>(), nullptr) << o;
  for (int face : {33, 47}) FaceOf(face)->Lock();
  Snap before = Snapshot();
  SendFromArea(Lit(39));
  StepThroughBlocks();
  EXPECT_EQ(Changes(before, Snapshot()), (Snap{{Obj(27) + " locked", "yes"},
                                               {Obj(33) + " locked", "no"},
                                               {Obj(47) + " locked", "no"}}));
  ExpectFlags({"ArrivalMessageDone", "EyepieceFirstUseDone", "EyepieceEventDone", "TimedLineDone"},
              true);
  EXPECT_TRUE(Goggles()->HasGoggles());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The house's milestone heard from another area during the first steps: the steps up to the
// reveal count as done, the house is revealed, the opening's reminder and the pickup's step
// stay away, the face hints are over; the replay when another area is entered changes nothing.
TEST_F(TutorialMilestonesTest, TheHousesMilestoneDuringTheFirstStepsFinishesThemOnce) {
  BuildWithRotatables();
  StartDirectly();
  StepUntilIdleCamera();
  ASSERT_EQ(Line(), Lit(2));
  TapItem(39);
  ASSERT_TRUE(ItemOf(39)->IsSolved());
  ASSERT_TRUE(StepUntil([&] { return Active(42); }, 600));
  StepUntilIdleCamera();
  ASSERT_TRUE(Spinning(17));
  FaceOf(26)->Lock();

  SendFromArea(Lit(38));
  ExpectTheHouseDone();
  EXPECT_TRUE(Active(42));
  EXPECT_FALSE(ItemOf(42)->IsSolved()) << "the knob waits at its lower end";
  EXPECT_TRUE(Spinning(17)) << "the knob's marker belongs to the first steps";
  StepThroughBlocks();  // the facade's reveal clip

  StepSeconds(14.0f);
  EXPECT_EQ(Message(), "") << "the opening's reminder finds the first action done";
  DismissPickup(45);
  StepSeconds(1.0f);
  EXPECT_NE(Line(), Lit(32)) << "the pickup's step is not replayed";
  EXPECT_FALSE(Locked(14));
  EXPECT_FALSE(Spinning(66));
  hint_text_->ShowText("OTHER", "", 0.0f);
  Arrive(46);
  StepSeconds(7.0f);
  EXPECT_EQ(Line(), "OTHER") << "no face hint after the reveal";

  FaceOf(26)->Lock();
  Snap before = Snapshot();
  EnterArea("Foyer");
  EXPECT_EQ(Changes(before, Snapshot()), Snap()) << "heard again, done once";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(first_outputs_, 0);
  EXPECT_EQ(second_outputs_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The eyepiece milestone during the attic lesson: the eyepiece is handed over, the attic's
// dials turned, the way opened to the roof hatch and the mirror; the attic's second handler
// now acts and its first does not, and the roof hatch's message stays away.
TEST_F(TutorialMilestonesTest, TheEyepieceMilestoneDuringTheAtticLessonSkipsItsRest) {
  BuildWithRotatables();
  Find(78)->AddComponent<engine::Light>();
  SendFromArea(Lit(38));
  StepThroughBlocks();
  Arrive(26);
  ASSERT_EQ(Line(), Lit(16));
  ASSERT_TRUE(Active(28));
  FaceOf(33)->Lock();
  FaceOf(47)->Lock();

  SendFromArea(Lit(39));
  ExpectTheEyepieceDone();
  EXPECT_TRUE(Active(28));
  EXPECT_FALSE(ItemOf(28)->IsSolved()) << "turned, not solved";
  EXPECT_EQ(Blocks(), 0) << "the vane's clip leaves input free";
  EXPECT_TRUE(Find(51)->GetComponent<engine::Animation>()->IsPlaying(Lit(36)));
  StepSeconds(1.0f);

  hint_text_->ShowText("OTHER", "", 0.0f);
  Arrive(20);
  Arrive(26);
  EXPECT_EQ(Line(), "OTHER") << "the attic's line not again";
  EXPECT_TRUE(Locked(14));
  EXPECT_TRUE(Locked(34));
  EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForceVertex);
  EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForcePixel);
  Arrive(33);
  StepSeconds(1.0f);
  EXPECT_EQ(Message(), "") << "the roof hatch's message belongs to the skipped lesson";
  // The eyepiece put on at its face does not start the lesson's first-use steps.
  Arrive(46);
  GogglesOn();
  StepSeconds(6.0f);
  EXPECT_EQ(Message(), "");

  Snap before = Snapshot();
  SendFromArea(Lit(39), "Cellar");
  EnterArea("Foyer");
  EXPECT_EQ(Changes(before, Snapshot()), Snap()) << "heard again, done once";
  EXPECT_EQ(first_outputs_, 0);
  EXPECT_EQ(second_outputs_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The house's milestone after the blow-out has revealed the house: the flags and the turned
// items follow, the reveal is not played again and the first output is not raised again.
// Saved then and restored in a fresh World, the next area's replay finds it done.
TEST_F(TutorialMilestonesTest, TheHousesMilestoneAfterTheRevealAndItsSave) {
  BuildWithRotatables();
  component_->SetFlag("LightingSequenceStarted", true);
  auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(source, nullptr);
  source->Fired.Invoke(source, {});
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 8 * 60));
  Dismiss();
  ASSERT_EQ(first_outputs_, 1);
  ASSERT_TRUE(Flag("RevealDone"));
  ASSERT_FALSE(Flag("RevealEventDone"));
  StepThroughBlocks();
  ASSERT_FALSE(Find(3)->GetComponent<engine::Animation>()->IsPlaying());

  SendFromArea(Lit(38));
  ExpectTheHouseDone();
  EXPECT_FALSE(Find(3)->GetComponent<engine::Animation>()->IsPlaying())
      << "the facade's reveal is not replayed";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Line(), Lit(15));
  StepSeconds(2.0f);
  EXPECT_EQ(first_outputs_, 1);
  EXPECT_EQ(Message(), "");
  Snap done = Snapshot();
  std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  BuildWithRotatables(saved);
  RaiseGameLoaded();
  ExpectTheHouseDone();
  EXPECT_TRUE(Flag("FinaleStarted"));
  // The load's own step: the latch is not solved, so its marker spins again.
  EXPECT_EQ(Changes(done, Snapshot()), (Snap{{Obj(16) + " spinning", "yes"}}));
  FaceOf(26)->Lock();
  Snap before = Snapshot();
  EnterArea("Foyer");
  EXPECT_EQ(Changes(before, Snapshot()), Snap()) << "the replay after the load finds it done";
  EXPECT_TRUE(Locked(26));
  EXPECT_EQ(first_outputs_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Milestones fired while the tutorial was not listening (another level's scene, say) are kept
// by the manager and saved with the game; after the load the first area entered replays them:
// each sets its flags and finished state once, and the next area's replay changes nothing.
TEST_F(TutorialMilestonesTest, MilestonesRecordedBeforeALoadAreHeardOnceAfterIt) {
  BuildWithRotatables(std::string(), [this] {
    SendFromArea(Lit(38));
    SendFromArea(Lit(39));
  });
  ASSERT_TRUE(CrossSceneEventManager::Instance()->HasFired(Lit(39)));
  ExpectFlags({"RevealEventDone", "EyepieceEventDone"}, false);
  std::string saved = SavedGameScene();

  Again();
  BuildWithRotatables(saved);
  ExpectFlags({"RevealEventDone", "EyepieceEventDone"}, false);
  ASSERT_TRUE(CrossSceneEventManager::Instance()->HasFired(Lit(38)));
  for (int face : {26, 33, 47}) FaceOf(face)->Lock();
  EnterArea("Foyer");
  ExpectTheHouseDone();
  ExpectTheEyepieceDone();
  StepThroughBlocks();
  for (int face : {26, 33}) FaceOf(face)->Lock();
  FaceOf(27)->Unlock();
  Snap before = Snapshot();
  EnterArea("Cellar");
  EXPECT_EQ(Changes(before, Snapshot()), Snap());
  EXPECT_EQ(first_outputs_, 0);
  EXPECT_EQ(second_outputs_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A level whose controller is not where the graph looks for it. Graphs find their objects
// through the controller's named lookup, by the object's name; the shared events are looked
// up already when the graph's component is enabled, so the object is renamed after the game is
// made (which names it) and before the graph is placed. While it is
// missing the graph has no shared events and makes no controller call, and it looks again on
// every frame without a word in the log; once the object is there the shared events are taken
// up on the next frame, once. Its other bindings are looked up at the graph's start only, so
// the controller's own area event and the milestones' receivers stay unbound.
TEST_F(TutorialMilestonesTest, WithoutItsControllerTheGraphKeepsLookingAndTakesItUpLater) {
  GameObject* controller_object = nullptr;
  BuildWithRotatables(std::string(), nullptr, [&] {
    controller_object = controller_->GetGameObject();
    controller_object->SetName("NotYetThere");
  });
  ASSERT_EQ(Find(1), nullptr);
  EXPECT_EQ(controller_object->GetComponent<GameLoadedEvent>(), nullptr);
  EXPECT_EQ(controller_object->GetComponent<SubLevelLoadedEvent>(), nullptr);
  EXPECT_EQ(controller_object->GetComponent<ReceiveCrossSceneEventNode>(), nullptr);

  // The direct start's question is never asked, so the opening is the front end's; the HUD's
  // fade is a controller call and does not happen.
  StartDirectly();
  EXPECT_TRUE(controller_->IsCutscenePlaying());
  StepSeconds(1.0f);
  EXPECT_GT(hud_group_->Alpha(), 0.99f) << "no controller call fades the HUD";
  SendFromArea(Lit(38));
  EXPECT_FALSE(Flag("RevealEventDone")) << "the receivers live on the controller";
  int warnings = Warnings();
  Step(120);
  EXPECT_EQ(controller_object->GetComponent<GameLoadedEvent>(), nullptr);
  EXPECT_EQ(Warnings(), warnings) << "looking every frame is silent\n" << Logged().Dump();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  // The controller's object appears.
  controller_object->SetName(LevelSkeleton::kControllerObject);
  Step();
  auto* loaded = controller_object->GetComponent<GameLoadedEvent>();
  ASSERT_NE(loaded, nullptr) << "the shared events are taken up";
  ASSERT_NE(controller_object->GetComponent<SubLevelLoadedEvent>(), nullptr);
  Step(30);
  EXPECT_EQ(loaded->GameLoaded.Count(), 1) << "taken up once, not on every frame";
  EXPECT_EQ(controller_object->GetComponent<SubLevelLoadedEvent>()->OnLevelLoaded.Count(), 1);
  Find(15)->GetComponent<RotationAnimator>()->SetRunning(true);
  RaiseGameLoaded();
  EXPECT_FALSE(Spinning(15)) << "the load's marker step runs";
  EXPECT_TRUE(Spinning(16));
  hint_text_->ShowText("OTHER", "", 0.0f);
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_FALSE(hint_text_->IsShowing()) << "an area entered hides the opening's line";
  EXPECT_EQ(second_outputs_, 0) << "the controller's own area event was bound at start only";
  SendFromArea(Lit(39));
  EXPECT_FALSE(Flag("EyepieceEventDone"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A milestone sent while the tutorial's component is disabled is not heard; enabled again the
// graph has its two receivers' handlers once each, and the next area's replay brings the
// milestone in, once.
TEST_F(TutorialMilestonesTest, AMilestoneMissedWhileDisabledArrivesWithTheNextAreaOnce) {
  BuildWithRotatables();
  auto* receiver = Find(1)->GetComponent<ReceiveCrossSceneEventNode>();
  ASSERT_NE(receiver, nullptr);
  ASSERT_EQ(receiver->EventReceived.Count(), 2) << "one handler per receiver binding";
  component_->SetEnabled(false);
  EXPECT_EQ(receiver->EventReceived.Count(), 0);
  FaceOf(26)->Lock();
  SendFromArea(Lit(38));
  EXPECT_FALSE(Flag("RevealEventDone"));
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(receiver->EventReceived.Count(), 2);
  EXPECT_FALSE(Flag("RevealEventDone")) << "enabling replays nothing";
  EXPECT_TRUE(Locked(26));

  EnterArea("Foyer");
  ExpectTheHouseDone();
  StepThroughBlocks();
  FaceOf(26)->Lock();
  Snap before = Snapshot();
  EnterArea("Cellar");
  EXPECT_EQ(Changes(before, Snapshot()), Snap());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The knob's lower end is read when the milestone arrives: a range another step has narrowed
// meanwhile is the one it goes to.
TEST_F(TutorialMilestonesTest, TheKnobGoesToTheLowerEndItHasWhenTheMilestoneArrives) {
  BuildWithRotatables();
  Rotatable(42)->SetMinAngle(-20.0f);
  SendFromArea(Lit(38));
  EXPECT_FLOAT_EQ(Rotatable(42)->TotalAngle(), -20.0f);
  EXPECT_FALSE(ItemOf(42)->IsSolved());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
