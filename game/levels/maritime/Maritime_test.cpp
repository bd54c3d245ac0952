// The maritime area graph on the area's skeleton scene (its machines nested inside): its
// structure, the placement with and without the move to face B, the pull, the finale once per
// pull, the doll's house's reveal event, and a save after the pull restored in a fresh World
// with the area's one state saver beside the host's component.
#include "game/levels/maritime/Maritime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {
namespace {

using namespace maritime;
using M = Maritime;
constexpr float kCutsceneSeconds = 1.0f;
constexpr float kClipSeconds = 0.5f;
constexpr const char* kChart = "MAR_Chart";

// Runs the graph in one small scene. A test calls Build first, since the helpers below reach
// through skeleton_ and component_ without a null check; the structure test needs neither and
// makes its own graph.
class MaritimeTest : public testing::MaritimeGraphTest {
 protected:
  // An empty `saved` starts a new game; otherwise the scene is loaded from it. `shape` runs after
  // the default kinds and omissions are set and before anything is built, so a test can still
  // leave an object out or replace a kind.
  void Build(const std::string& saved = std::string(),
             const std::function<void(LevelSkeleton&)>& shape = nullptr) {
    // The state definitions come before the skeleton is built because the kinds below look them up
    // by scene and object name. The strongbox's receiver starts disabled, so finding it active
    // later shows that the finale ran to its end.
    Define(M::kReceiver, PuzzleItem::kActive);
    Define(M::kFinalMechanism, PuzzleItem::kActive);
    Define(M::kActivatedItem, PuzzleItem::kDisabled);
    Define(M::kPullHandle, PuzzleItem::kActive);
    DefineItem(kChart);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kControllerObject);  // the game's own
    // The machines' own objects stay out: their runs are their own tests'; here only the
    // nesting counts. The strongbox's receiver is the area graph's too: the finale wakes it.
    for (const std::string& name : MachineNames())
      if (name != M::kActivatedItem) skeleton_->LeaveOut(name);
    skeleton_->Kind("Face", [](engine::GameObject& object) { MakeFaceOn(object); });
    // One camera shot spans the whole cutscene, from 0 to 1.0 second, so the cutscene has a view
    // for its full length.
    skeleton_->Kind("Cutscene", [](engine::GameObject& object) {
      auto* cutscene = object.AddComponent<engine::Cutscene>();
      cutscene->SetLength(kCutsceneSeconds);
      engine::GameObject* shot =
          engine::GameObject::Create(object.Name() + "Shot", object.GetTransform());
      shot->GetTransform()->SetPosition({0, 0, 0});
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, kCutsceneSeconds);
    });
    // The shared animated object has to own the clip the finale plays by name; any other animated
    // object only gets a clip called "Idle".
    skeleton_->Kind("Animation", [this](engine::GameObject& object) {
      GiveClip(&object, object.Name() == M::kSharedAnimated ? M::kFinaleClip : "Idle",
               kClipSeconds);
      object.AddComponent<AnimationSaver>();
      object.AddComponent<VisibilityController>();
    });
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
    // The drop is a real finger drag that ends at the receiver's position on the screen, so the
    // receiver needs a place in view, a collider to be hit and a touch interface. The chart must
    // be among its expected items.
    skeleton_->Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({1.5f, -1.2f, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({kChart});
    });
    // The handle stands at height 100, far from the receiver at (1.5, -1.2, 5), so the drags and
    // taps aimed at the other objects don't meet it. Pull() raises its event directly and needs no
    // touch.
    skeleton_->Kind("PuzzleItemPullSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<TouchInterface>();
      auto* handle = object.AddComponent<PuzzleItemPullSlider>();
      handle->SetStateDefinition(Definition(kGameScene, object.Name()));
      handle->SetSlideAxis({0, -1, 0});
      handle->SetLength(1.0f);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<MaritimeComponent, Maritime>(*skeleton_, [&](engine::GameObject& holder) {
      // The graph binds the controller by object name. With the skeleton's own left out, the
      // game's controller has to carry that name or the binding finds nothing.
      controller_->GetGameObject()->SetName(kControllerObject);
      saver_ = holder.AddComponent<UScriptStateSaver>();
      FadeManager::EnsureInstance();
      GiveHudPanel();
      // The controller's flash is the fade object's: the flash plays the clip written into it.
      if (engine::GameObject* fade = skeleton_->Find(M::kFadeObject)) {
        GiveClip(fade, M::kFadeClip, kClipSeconds);
        controller_->SetLightingEffect(fade->GetComponent<FadeAnimationEventSource>());
      }
      ArrangeButtons(*skeleton_);
      // Both start hidden for the script reason, so a later Shown() of true comes from the graph
      // and not from how the scene was built.
      for (const char* hidden : {M::kPlacedPart, M::kFinaleObject})
        if (auto* shown = Item<VisibilityController>(hidden))
          shown->SetInitialHiddenReasons(static_cast<int>(VisibilityReason::kScript));
      // Loading comes last in the setup: the state saver must already be on the holder to take
      // back the flag, and the starting visibility set above must not overwrite what the save
      // brings.
      if (!saved.empty()) LoadGameScene(saved);
    });
    ASSERT_NE(component_->Graph(), nullptr);
    HearNestedOutputs();
    Step();
  }

  static std::vector<std::string> MachineNames() { return testing::MachineBindingNames(); }

  // Every nested graph's external output, which must never come.
  // The nested machines with the names of their external outputs.
  std::vector<std::pair<engine::ScriptGraph*, const char*>> NestedOutputs() const {
    Maritime* g = component_->Graph();
    return {{&g->strongbox, MAR_Strongbox::kExternalOutput},
            {&g->dumbwaiter, MAR_Dumbwaiter::kExternalOutput},
            {&g->submarine, MAR_Submarine::kExternalOutput},
            {&g->radio, MAR_Radio::kExternalOutput}};
  }
  // Listens beside the area graph's own handler. The count is not reset by Build, so after a
  // restore a zero covers the graphs of both Worlds.
  void HearNestedOutputs() {
    for (const auto& [graph, name] : NestedOutputs()) {
      engine::Event<engine::EventArgs>* event = graph->ExternalOutputEvent(name);
      ASSERT_NE(event, nullptr) << name;
      event->Add([this](engine::Object*, const engine::EventArgs&) { ++nested_outputs_; });
    }
  }

  Face* FaceOf(const char* name) const { return Item<Face>(name); }
  bool HintOffered(const char* name) const { return hints_->IsHintAvailable(Item<HintLink>(name)); }
  PuzzleItemPullSlider* Handle() const { return Item<PuzzleItemPullSlider>(M::kPullHandle); }
  // Raises the slider's event with the handle as its sender instead of dragging it. Whether the
  // handle is armed is therefore not tested here; the graph's answer to the event is.
  void Pull() {
    engine::GameObject* handle = skeleton_->Find(M::kPullHandle);
    Handle()->Pulled.Invoke(handle);
    Step();
  }
  // Clearing the solved flag and setting the state back to active lets the same button be solved
  // repeatedly. The long run below does it three times: before the pull, after it, and again once
  // the finale has cleared the flag.
  void SolveFinal() {
    auto* wheel = Item<PuzzleItemButton>(M::kFinalMechanism);
    wheel->ClearSolvedFlag();
    wheel->SetState(PuzzleItem::kActive);
    Tap(wheel->GetTransform()->Position());
    Step();
  }
  bool Shown(const char* name) const { return Item<VisibilityController>(name)->IsVisible(); }
  int GraphErrors() { return testing::MaritimeGraphErrors(Logged()); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  MaritimeComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  int nested_outputs_ = 0;
};

// The 28 nodes are N001 to N028; the dump's count of 31 adds the three method steps M001 to M003.
// The four machines are listed apart, under "nested", and are not part of either number.
TEST_F(MaritimeTest, TheGraphHasItsTwentyEightNodesAndNestsItsFourMachinesInNodeOrder) {
  Maritime graph;
  const std::string dump = Structure(graph);
  ExpectLines(
      dump,
      {"nodes 31\n", "  CheckIncomingEventNode x1: N001\n", "  PlaceInventoryItemNode x1: N002\n",
       "  SetPuzzleStateNode x2: N003 N004\n", "  SetHintAvailableNode x4: N005 N006 N007 N008\n",
       "  LockFaceNode x3: N009 N010 N011\n", "  UnlockFaceNode x2: N012 N013\n",
       "  CompareGameObjectsNode x1: N014\n", "  FocusOnFaceNode x1: N015\n",
       "  ToggleVisibilityNode x3: N016 N017 N018\n", "  TriggerCutsceneNode x1: N019\n",
       "  PlaySavedAnimationNode x1: N020\n", "  SetBoolNode x2: N021 N022\n",
       "  CompareBoolNode x1: N023\n", "  SetStringNode x1: N024\n",
       "  FireLightingBlowoutEffect x1: N025\n",
       "  SaveProgressAndCheckpointNode x3: N026 N027 N028\n",
       "  MethodStepNode x3: M001 M002 M003\n", "bindings 22\n",
       "  R001 \"CindralController\" shared kind ReceiveCrossSceneEventNode events "
       "ReceiveCrossSceneEventNode (Event Received)\n",
       "  Pulled bool false exposed Pulled\n", "properties 1\n", "  P001 on O002\n",
       "nested 4\n  G001 MAR_Strongbox\n  G002 MAR_Dumbwaiter\n  G003 MAR_Submarine\n  G004 MAR_Radio\n",
       "per frame: N020 G001 G002 G003 G004\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MaritimeTest, PlacingAtFaceAMovesToFaceBThenThePullAndTheFinaleRunOncePerPull) {
  Build();
  // Standing at face A is what makes the graph choose the move to face B; the next test leaves
  // this out and gets the other branch.
  ASSERT_TRUE(controller_->SetCurrentFace(skeleton_->Find(M::kFaceA)));
  Step(2);
  Logged().Clear();
  DropOnObject(kChart, skeleton_->Find(M::kReceiver));
  EXPECT_FALSE(inventory_->IsHeld(kChart));
  EXPECT_FALSE(Item<PuzzleItem>(M::kReceiver)->IsActive());
  EXPECT_TRUE(Handle()->Armed());
  EXPECT_TRUE(FaceOf(M::kFaceA)->IsLocked());
  EXPECT_FALSE(FaceOf(M::kFaceB)->IsLocked());
  // The faces' locks change at once, but the checkpoint waits for the camera to arrive, so it is
  // absent here and is then waited for frame by frame.
  EXPECT_FALSE(Checkpointed(M::kCheckpoints[0])) << "after the move to face B";
  FramesUntil([&] { return Checkpointed(M::kCheckpoints[0]); });
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(M::kFaceB));
  EXPECT_TRUE(HintOffered(M::kPullHandle));

  // The wheel is solved with the pulled flag still false, so the graph's comparison stops the
  // finale. The solve is not remembered either: the pull alone does not start the finale, and the
  // wheel has to be solved again.
  SolveFinal();
  EXPECT_FALSE(Shown(M::kFinaleObject)) << "not before the pull";

  Pull();
  EXPECT_TRUE(component_->GetPulled());
  EXPECT_FALSE(HintOffered(M::kPullHandle));
  EXPECT_TRUE(HintOffered(M::kFinalMechanism));
  // The pull reverses the placement's locks: face B closes and face A opens again, while the hint
  // passes from the handle to the wheel.
  EXPECT_TRUE(FaceOf(M::kFaceB)->IsLocked());
  EXPECT_FALSE(FaceOf(M::kFaceA)->IsLocked());
  EXPECT_TRUE(Checkpointed(M::kCheckpoints[1]));

  SolveFinal();
  // The finale clears the flag as it starts, which is what limits it to one run for each pull.
  EXPECT_FALSE(component_->GetPulled());
  EXPECT_FALSE(HintOffered(M::kFinalMechanism));
  EXPECT_TRUE(Shown(M::kFinaleObject));
  EXPECT_TRUE(Item<engine::Animation>(M::kSharedAnimated)->IsPlaying()) << "with the cutscene";
  EXPECT_EQ(Item<FadeAnimationEventSource>(M::kFadeObject)->ClipName(), M::kFadeClip);
  EXPECT_TRUE(Item<engine::Animation>(M::kFadeObject)->IsPlaying(M::kFadeClip))
      << "the flash plays the clip just written";
  EXPECT_FALSE(Checkpointed(M::kCheckpoints[2])) << "only after the cutscene";
  EXPECT_FALSE(Item<PuzzleItem>(M::kActivatedItem)->IsActive());
  StepSeconds(kCutsceneSeconds + 0.5f);
  EXPECT_TRUE(Checkpointed(M::kCheckpoints[2]));
  EXPECT_TRUE(Item<PuzzleItem>(M::kActivatedItem)->IsActive());
  EXPECT_EQ(skeleton_->Find(M::kLitGroup)->GetComponent<ObjectGroupToggle>() != nullptr, true);

  // A second solve without a new pull plays nothing.
  Logged().Clear();
  // Stopped by hand so that the animation can be playing afterwards only if the graph started it
  // again.
  Item<engine::Animation>(M::kSharedAnimated)->Stop();
  SolveFinal();
  EXPECT_FALSE(Item<engine::Animation>(M::kSharedAnimated)->IsPlaying());
  EXPECT_EQ(CheckpointCount(M::kCheckpoints[2]), 0);
  EXPECT_EQ(GraphErrors(), 0) << Logged().Dump();
  EXPECT_EQ(nested_outputs_, 0);
}

// No face is set first, so the current face is not face A. The graph skips the move, and with no
// arrival to wait for the checkpoint is there straight after the drop.
TEST_F(MaritimeTest, PlacingAwayFromFaceAMakesNoMoveAndSavesAtOnce) {
  Build();
  DropOnObject(kChart, skeleton_->Find(M::kReceiver));
  EXPECT_TRUE(Checkpointed(M::kCheckpoints[0]));
  EXPECT_TRUE(HintOffered(M::kPullHandle));
  EXPECT_NE(controller_->CurrentFaceObject(), skeleton_->Find(M::kFaceB));
  EXPECT_EQ(GraphErrors(), 0) << Logged().Dump();
}

// Saved after the pull, restored in a fresh World: the saver beside the host brings the pulled
// flag back, so the finale still plays.
TEST_F(MaritimeTest, ASaveAfterThePullKeepsTheFlagAndTheFinalePlaysAfterTheRestore) {
  Build();
  DropOnObject(kChart, skeleton_->Find(M::kReceiver));
  Pull();
  ASSERT_TRUE(Checkpointed(M::kCheckpoints[1]));
  ASSERT_TRUE(component_->GetPulled());
  // The nested graphs' latches, as their runs leave them.
  Maritime* g = component_->Graph();
  // Only latch 1 is set, so that reading latch 0 as false after the restore also shows that the
  // two are saved separately.
  g->dumbwaiter.SetLatch(1, true);
  g->radio.SetItemPlaced(true);
  g->radio.SetFirstSolve(false);
  g->submarine.SetCounter(2);
  g->strongbox.SetOpeningStarted(true);
  // The save is taken as text before Again() discards this World. The graph pointer goes with that
  // World and is fetched again after the second Build.
  const std::string saved = SavedGameScene();
  Again({kChart});
  Build(saved);
  EXPECT_TRUE(component_->GetPulled()) << "kept by the area's saver";
  g = component_->Graph();
  EXPECT_FALSE(g->dumbwaiter.Latch(0));
  EXPECT_TRUE(g->dumbwaiter.Latch(1));
  EXPECT_TRUE(g->radio.ItemPlaced());
  EXPECT_FALSE(g->radio.FirstSolve()) << "the first solve does not reset the timer again";
  EXPECT_EQ(g->submarine.Counter(), 2);
  EXPECT_TRUE(g->strongbox.OpeningStarted());
  // There is no Pull() in this World, so the finale can only run on the flag that came out of the
  // save.
  SolveFinal();
  EXPECT_TRUE(Shown(M::kFinaleObject));
  StepSeconds(kCutsceneSeconds + 0.5f);
  EXPECT_TRUE(Checkpointed(M::kCheckpoints[2]));
  EXPECT_TRUE(Item<PuzzleItem>(M::kActivatedItem)->IsActive());
  EXPECT_EQ(GraphErrors(), 0) << Logged().Dump();
  EXPECT_EQ(nested_outputs_, 0);
}

// The doll's house's reveal event hides one object and locks one face; another name does
// nothing.
TEST_F(MaritimeTest, TheRevealEventHidesItsObjectAndLocksItsFaceAndNoOtherNameDoes) {
  Build();
  // The unknown name goes first: once the reveal event has hidden the object and locked the face,
  // a wrong reaction to another name could no longer be seen.
  events_->SendEvent("DOL_SomethingElse");
  Step();
  EXPECT_TRUE(Shown(M::kEventHidden));
  EXPECT_FALSE(FaceOf(M::kEventLockedFace)->IsLocked());
  events_->SendEvent(M::kRevealEvent);
  Step();
  EXPECT_FALSE(Shown(M::kEventHidden));
  EXPECT_TRUE(FaceOf(M::kEventLockedFace)->IsLocked());
  EXPECT_EQ(GraphErrors(), 0) << Logged().Dump();
}

// The graph hears each nested machine's external output: a line naming the machine, and
// nothing else follows.
TEST_F(MaritimeTest, EachNestedMachinesExternalOutputIsHeardAndLeadsNowhere) {
  Build();
  int raised = 0;
  for (const auto& [graph, name] : NestedOutputs()) {
    SCOPED_TRACE(graph->GraphName());
    Logged().Clear();
    graph->ExternalOutputEvent(name)->Invoke(graph);
    Step();
    // Each turn raises one output, so the count must go 1, 2, 3, 4. This also shows that the
    // listeners are connected, which gives the zero expected in the other tests its meaning.
    EXPECT_EQ(nested_outputs_, ++raised);
    const std::vector<std::string> lines = Logged().Messages(engine::LogLevel::kInfo);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) {
                              return line.find("external output of " + graph->GraphName()) !=
                                     std::string::npos;
                            }),
              1)
        << Logged().Dump();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
  EXPECT_FALSE(component_->GetPulled());
  EXPECT_FALSE(Handle()->Armed());
}

// A missing pull handle ends the placement right after the receiver's state, with an error
// naming the graph and the step; the nested graphs go on.
TEST_F(MaritimeTest, AMissingPullHandleEndsThePlacementAfterTheReceiversState) {
  // The handle keeps its state definition but has no object, so Handle() is null in this test and
  // neither it nor Pull() may be used.
  Build(std::string(), [](LevelSkeleton& skeleton) { skeleton.LeaveOut(M::kPullHandle); });
  DropOnObject(kChart, skeleton_->Find(M::kReceiver));
  Step(30);
  EXPECT_FALSE(Item<PuzzleItem>(M::kReceiver)->IsActive());
  // Face A still being open and the checkpoint missing after 30 more frames show that the chain
  // stopped at the arming step and did not merely run late.
  EXPECT_FALSE(FaceOf(M::kFaceA)->IsLocked());
  EXPECT_FALSE(Checkpointed(M::kCheckpoints[0]));
  // Exactly one error is expected because GraphErrors() leaves out the start-up message about an
  // object that isn't found; what remains is the failed step itself.
  EXPECT_EQ(GraphErrors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Maritime': step 'M001'"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
