// The shelves graph's chains one by one on the dressed skeleton: the edge cases of each chain as
// tables, the faults where an object the level provides is missing at a method step (an error
// naming the graph and the step, only that chain ends), what is kept as it is, the external
// input and the handlers across a disable and an enable.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/japan/JPN_ShelvesTestSupport.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

namespace cindral::levels {
namespace {

using namespace shelves;

class ShelvesFlowsTest : public testing::ShelvesTest {
 protected:
  PuzzleItemRotateBetweenPoints* Rotary() const {
    return Of<PuzzleItemRotateBetweenPoints>(kRotary);
  }
  void Settle(int frames = 120) {
    FramesUntil([&] { return Blocks() == 0; }, nullptr, frames);
    Step(30);
  }
  void Solve(int o) {
    TapOn(o);
    Step();
  }
  bool Variable(const char* name) const { return graph_->VariableValue(name)->AsBool(); }
  std::string Text(const char* name) const { return graph_->VariableValue(name)->AsString(); }
  bool Logs(const std::string& text) { return Logged().Dump().find(text) != std::string::npos; }
  // One error, naming the graph and the step.
  void ExpectStepError(const std::string& step) {
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    EXPECT_TRUE(Logs("Graph 'JPN_Shelves': step '" + step + "'")) << Logged().Dump();
  }
};

TEST_F(ShelvesFlowsTest, TheExternalInputWritesOneEmptyInformationLineAndNothingElse) {
  Build();
  Settle();
  Logged().Clear();
  const int counter = component_->GetShelvesCounter();
  EXPECT_TRUE(graph_->RunExternalInput(JPN_Shelves::kExternalInput));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kInfo), 1) << Logged().Dump();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(component_->GetShelvesCounter(), counter);
  EXPECT_FALSE(component_->GetShelvesExposedFlagA());
}

// A disable detaches every scene, touch and command handler; the enable attaches each once.
TEST_F(ShelvesFlowsTest, ADisableAndAnEnableLeaveEachHandlerAttachedOnce) {
  Build();
  struct Source {
    const char* what;
    std::function<int()> count;
    int sets;
  };
  auto* master = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  const std::vector<Source> sources = {
      {"item 15", [&] { return Of<PuzzleItemSolvedEvent>(SW(15))->OnSolved.Count(); }, 2},
      {"item 2", [&] { return Of<PuzzleItemSolvedEvent>(SW(2))->OnSolved.Count(); }, 1},
      {"receiver 3",
       [&] { return Of<InventoryDroppedOnReceiverEvent>(RCV(3))->ValidItemDropped.Count(); }, 1},
      {"the rotary item", [&] { return Rotary()->HitUpperLimit.Count(); }, 2},
      {"pickup 4", [&] { return Of<InventoryItemPickup>(PK(4))->OnMessageDismissed.Count(); }, 1},
      {"puzzle item 1", [&] { return Of<PuzzleItem>(kPuzzleItem1)->OnSolved.Count(); }, 1},
      {"face object 3", [&] { return Of<Face>(FO(3))->OnFocused.Count(); }, 1},
      {"the zoom view", [&] { return Of<FaceZoomView>(kZoomView)->ZoomedOut.Count(); }, 1},
      {"the sequence", [&] { return Of<FaceSequenceController>(kSequence)->ThirdEvent.Count(); },
       1},
      {"the touch source", [&] { return Of<TouchInterface>(kColliding2)->TouchStarted.Count(); },
       1},
      {"the command", [&] { return master->Fired.Count(); }, 1},
  };
  std::vector<int> before;
  for (const Source& s : sources) before.push_back(s.count());
  component_->SetEnabled(false);
  Step();
  for (size_t k = 0; k < sources.size(); ++k)
    EXPECT_EQ(sources[k].count(), before[k] - sources[k].sets) << sources[k].what;
  component_->SetEnabled(true);
  Step(3);
  for (size_t k = 0; k < sources.size(); ++k)
    EXPECT_EQ(sources[k].count(), before[k]) << sources[k].what;
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  for (size_t k = 0; k < sources.size(); ++k)
    EXPECT_EQ(sources[k].count(), before[k]) << sources[k].what;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The rotary item's flag makes its two clips alternate, whatever the arrivals.
TEST_F(ShelvesFlowsTest, TheRotaryItemsClipPlaysOnceEachWayInTurn) {
  struct Case {
    const char* arrivals;  // U up, D down
    const char* plays;     // per arrival: + forwards, - backwards, . nothing
  };
  const Case kCases[] = {{"D", "."}, {"UU", "+."}, {"UDU", "+-+"}, {"UDDU", "+-.+"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arrivals);
    Again();
    Build();
    for (size_t k = 0; c.arrivals[k] != '\0'; ++k) {
      auto& event = c.arrivals[k] == 'U' ? Rotary()->HitUpperLimit : Rotary()->HitLowerLimit;
      event.Invoke(Rotary(), {});
      auto* animation = Of<engine::Animation>(SO(2));
      const bool playing = animation->IsPlaying(kClips[0]);
      EXPECT_EQ(playing, c.plays[k] != '.') << k;
      if (playing) {
        EXPECT_EQ(animation->GetState(kClips[0])->Speed() < 0, c.plays[k] == '-') << k;
      }
      Settle();
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// The developer command runs the reveal at once, without item 10 or the face locks; any other
// text does nothing.
TEST_F(ShelvesFlowsTest, TheDeveloperCommandRunsTheRevealAtOnce) {
  for (const char* text : {kDeveloperCommand, "shelves", ""}) {
    SCOPED_TRACE(text);
    const bool reveal = std::string(text) == kDeveloperCommand;
    Again();
    Build();
    Command(text);
    EXPECT_EQ(Text("ShelvesCommandText"), text);
    EXPECT_EQ(Of<engine::Cutscene>(SO(61))->IsPlaying() ||
                  FramesUntil([&] { return Of<engine::Cutscene>(SO(61))->IsPlaying(); }, nullptr,
                              10) < 10,
              reveal);
    EXPECT_EQ(engine::GameObject::Find(kListObjects[0])
                  ->GetComponent<VisibilityController>()
                  ->IsVisible(),
              reveal);
    EXPECT_FALSE(Locked(SO(6))) << "the faces of item 10's chain stay";
    EXPECT_FALSE(Locked(SO(8)));
    EXPECT_EQ(UntilCheckpoint(9, 300) < 300, reveal);
  }
}

// A drop records the dropped name on that receiver's variable only; a wrong item stays.
TEST_F(ShelvesFlowsTest, ADropRecordsTheNameOnItsReceiverOnly) {
  Build();
  Of<PuzzleItem>(RCV(3))->SetState(PuzzleItem::kActive);
  Step();
  DropOn(kOtherItem, RCV(3));
  EXPECT_EQ(Text("ShelvesReceiver3ItemName"), kOtherItem);
  for (int r : {1, 2, 4, 5})
    EXPECT_EQ(Text(("ShelvesReceiver" + std::to_string(r) + "ItemName").c_str()), "") << r;
  EXPECT_TRUE(inventory_->IsHeld(kOtherItem));
  EXPECT_FALSE(box_->IsShown());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The three matching items in any order raise the switch's outputs 1, 2 and 3 in turn.
TEST_F(ShelvesFlowsTest, TheMatchingItemsInAnyOrderSelectTheHintStagesInTurn) {
  const int kOrders[][3] = {{12, 13, 14}, {14, 12, 13}, {13, 14, 12}};
  for (const auto& order : kOrders) {
    SCOPED_TRACE(order[0]);
    Again();
    Build();
    hints_->SetHintAvailableInScene(kGameScene, Obj(SO(46)), true);
    Solve(SW(order[0]));
    EXPECT_EQ(HintSet(SO(46)), 1);
    Solve(SW(order[1]));
    EXPECT_EQ(HintSet(SO(46)), 2);
    EXPECT_TRUE(HintOn(SO(46)));
    Solve(SW(order[2]));
    EXPECT_FALSE(HintOn(SO(46)));
    EXPECT_EQ(component_->GetShelvesCounter(), 3);
  }
}

// A step that completes the sequence plays its clip without a camera move; the first step's
// finale waits for that clip, the others start it in the same call.
TEST_F(ShelvesFlowsTest, TheCompletingStepStartsTheFinaleAfterOrWithItsClip) {
  struct Case {
    int step;
    int object;
    bool finale_at_once;
  };
  const Case kCases[] = {{0, 66, false}, {1, 71, true}, {2, 67, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.step);
    Again();
    Build();
    auto* sequence = Of<testing::QuietFaceSequence>(kSequence);
    SetField(sequence, "Complete", engine::Variant(true));
    engine::Event<engine::EventArgs>* events[3] = {&sequence->FirstEvent, &sequence->SecondEvent,
                                                   &sequence->ThirdEvent};
    events[c.step]->Invoke(sequence);
    EXPECT_TRUE(Played(SO(c.object), kClips[7]));
    EXPECT_EQ(Played(SO(2), kClips[8]), c.finale_at_once);
    EXPECT_LT(FramesUntil([&] { return Played(SO(2), kClips[8]); }, nullptr, 60), 60);
    EXPECT_TRUE(Played(SO(2), kClips[5]));
    EXPECT_EQ(UntilCheckpoint(25, 300) < 300, true);
    EXPECT_FALSE(Reached(19 + c.step)) << "no step checkpoint";
    EXPECT_EQ(State(PK(5)), PuzzleItem::kActive);
  }
}

// The finale's first clip to end changes nothing; the second makes pickup 5 active, unlocks
// shelf object 39 and saves, once; a later finale does it all again.
TEST_F(ShelvesFlowsTest, TheFinaleJoinWaitsForBothClips) {
  clip_seconds_[kClips[5]] = 0.75f;  // Play Saved Animation 12's
  Build();
  Of<Face>(SO(39))->Lock();
  auto* sequence = Of<testing::QuietFaceSequence>(kSequence);
  SetField(sequence, "Complete", engine::Variant(true));
  // Until the first finale clip has ended.
  auto finale = [&] {
    sequence->SecondEvent.Invoke(sequence);
    ASSERT_TRUE(Played(SO(2), kClips[8]));
    ASSERT_LT(FramesUntil([&] { return !Played(SO(2), kClips[8]); }, nullptr, 60), 60);
    Step();
  };
  finale();
  EXPECT_FALSE(Variable("ShelvesFinaleClip2Ended"));
  EXPECT_EQ(State(PK(5)), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(SO(39)));
  EXPECT_FALSE(Reached(25));
  UntilCheckpoint(25, 120);
  EXPECT_EQ(State(PK(5)), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(SO(39)));
  Settle();
  auto saves = [&] {
    const std::string log = Logged().Dump();
    int n = 0;
    for (size_t at = log.find("Checkpoint reached: " + std::string(kCheckpoints[24]));
         at != std::string::npos;
         at = log.find("Checkpoint reached: " + std::string(kCheckpoints[24]), at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(saves(), 1);
  Of<PuzzleItem>(PK(5))->SetState(PuzzleItem::kDisabled);
  Of<Face>(SO(39))->Lock();
  finale();
  EXPECT_EQ(State(PK(5)), PuzzleItem::kActive) << "both flags stay true: the first end joins";
  Settle(120);
  EXPECT_EQ(saves(), 3) << "each end of either clip joins again";
}

// Pickup 3 with the slots empty: its hint, no hint set, no checkpoint; face object 4 before
// pickup 6 is taken: nothing.
TEST_F(ShelvesFlowsTest, TheReadsDecideThePickupAndFaceChains) {
  Build();
  Of<PuzzleItem>(PK(3))->SetState(PuzzleItem::kActive);
  TapOn(PK(3));
  DismissPrompt();
  EXPECT_TRUE(HintOn(SO(42)));
  EXPECT_NE(HintSet(SO(42)), 1);
  EXPECT_FALSE(Reached(3));
  FocusOn(FO(4));
  const HintEntry* garden = HintOf(kCrossScene2, kCrossTarget2);
  ASSERT_NE(garden, nullptr);
  EXPECT_FALSE(garden->available);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Item 18's clip waits for the item placed on receiver 5; item 17's plays either way.
TEST_F(ShelvesFlowsTest, TheCombinedItemsClips) {
  Build();
  TapPart(SW(18));
  Step();
  EXPECT_TRUE(Of<PuzzleItem>(SW(18))->IsSolved());
  EXPECT_FALSE(Played(SO(2), kClips[9]));
  EXPECT_FALSE(Variable("ShelvesFifthClipForward"));
  Of<PuzzleItem>(SW(17))->SetState(PuzzleItem::kActive);
  Step();
  TapPart(SW(17));
  Step();
  EXPECT_TRUE(Played(SO(2), kClips[10]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Item 15's one solve runs both of its listener sets' chains, in the same call; the four-object
// list holds list object 1 first and fourth.
TEST_F(ShelvesFlowsTest, Item15sSolveRunsBothChainsAndTheListHoldsItsFirstObjectTwice) {
  with_camera_tracks_ = true;
  Build();
  Of<PuzzleItem>(SW(15))->ItemSolved();
  EXPECT_EQ(controller_->RunningCutscene(), Of<engine::Cutscene>(SO(74)));
  EXPECT_TRUE(HintOn(SW(3)));
  EXPECT_TRUE(HintOn(SW(16)));
  const engine::VariantList* list = graph_->VariableValue("ShelvesObjectListA")->AsList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 4u);
  EXPECT_EQ((*list)[0].AsObject(), engine::GameObject::Find(kListObjects[0]));
  EXPECT_EQ((*list)[3].AsObject(), (*list)[0].AsObject());
  EXPECT_EQ((*list)[1].AsObject(), engine::GameObject::Find(kListObjects[1]));
}

// Items 6 and 9 move the camera in the call of their solve; item 7 half a second later, input
// blocked meanwhile.
TEST_F(ShelvesFlowsTest, TheFaceMovesStartAtOnceOrAfterTheDelay) {
  struct Case {
    int item;
    int locked;
    int face;
    bool delayed;
  };
  const Case kCases[] = {{6, 5, 6, false}, {7, 3, 4, true}, {9, 11, 8, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.item);
    Again();
    Build();
    Of<PuzzleItem>(SW(c.item))->ItemSolved();
    EXPECT_EQ(Locked(SO(c.locked)), !c.delayed);
    EXPECT_GE(Blocks(), 1);
    if (c.delayed) {
      StepSeconds(0.4f);
      EXPECT_FALSE(Locked(SO(c.locked)));
      StepSeconds(0.2f);
      EXPECT_TRUE(Locked(SO(c.locked)));
    }
    EXPECT_FALSE(Locked(SO(c.face)));
    EXPECT_LT(FramesUntil([&] { return controller_->CurrentFaceObject() == Find(SO(c.face)); }),
              600);
    Settle();
    EXPECT_EQ(Blocks(), 0);
  }
}

// Pickup 6's cutscene ending with shelf object 56 not yet taken: the lists hidden and the faces
// locked, but no hint change and no checkpoint.
TEST_F(ShelvesFlowsTest, Pickup6sCutsceneEndingWithoutObject56SavesNothing) {
  Build();
  Of<PuzzleItem>(PK(6))->SetState(PuzzleItem::kActive);
  Step();
  TapOn(PK(6));
  DismissPrompt();
  ASSERT_LT(FramesUntil([&] { return LastHudClip() == testing::kHudShowClip; }, nullptr, 300), 300);
  Step(30);
  EXPECT_TRUE(Locked(SO(14)));
  EXPECT_TRUE(Locked(SO(70)));
  EXPECT_FALSE(
      engine::GameObject::Find(kListObjects[6])->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_NE(HintSet(SO(42)), 3);
  EXPECT_FALSE(HintOn(SO(42)));
  EXPECT_FALSE(Reached(23));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// With item 10's combination solved, the item placed back shows no message and the group stays
// disarmed.
TEST_F(ShelvesFlowsTest, TheItemPlacedBackWithItem10SolvedShowsNoMessage) {
  Build();
  TapPart(SW(10));
  Settle(300);
  StepSeconds(2.0f);
  ASSERT_TRUE(Of<PuzzleItem>(SW(10))->IsSolved());
  Of<PuzzleItem>(SW(11))->ItemSolved();
  Settle();
  DropOn(kInventoryItems[3], RCV(5));
  Step(60);
  EXPECT_TRUE(Variable("ShelvesReceiver5Placed"));
  EXPECT_TRUE(Shown(SW(11)));
  EXPECT_FALSE(box_->IsShown());
  EXPECT_EQ(State(SO(18)), PuzzleItem::kDisabled) << "no rearm";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Two clips that end in one frame report in member order, whatever order they started in; two
// delays that run out in one frame continue in their order too.
TEST_F(ShelvesFlowsTest, WhatEndsInOneFrameGoesOnInMemberOrder) {
  Build();
  std::vector<std::string> order;
  std::vector<engine::Subscription> subscriptions;
  for (int k : {11, 12, 21}) {
    const std::string label = JPN_Shelves::NodeLabel("Anim", k);
    subscriptions.push_back(graph_->NodeAs<PlaySavedAnimationNode>(label)->Finished.Add(
        [&order, label](engine::Object*, const engine::EventArgs&) { order.push_back(label); }));
  }
  // The completing second step starts Play Saved Animation 21, then 11 and 12, in one call.
  auto* sequence = Of<testing::QuietFaceSequence>(kSequence);
  SetField(sequence, "Complete", engine::Variant(true));
  sequence->SecondEvent.Invoke(sequence);
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"ShelvesAnim11", "ShelvesAnim12", "ShelvesAnim21"}));

  // Delay 5 (item 10) started before delay 1 (item 7): delay 1's chain locks shelf object 3
  // before delay 5's reveal shows the list.
  bool locked_before_reveal = false;
  subscriptions.push_back(graph_->NodeAs<ToggleVisibilityNode>("ShelvesVisibility08")
                              ->TurnedOn.Add([&](engine::Object*, const engine::EventArgs&) {
                                locked_before_reveal = Locked(SO(3));
                              }));
  engine::GameObject::Find(PartOf(SW(10)))->GetComponent<PuzzleItem>()->ItemSolved();
  ASSERT_TRUE(Locked(SO(6))) << "item 10's chain is at its delay";
  Of<PuzzleItem>(SW(7))->ItemSolved();
  Settle(200);
  EXPECT_TRUE(locked_before_reveal);
  for (engine::Subscription& subscription : subscriptions) subscription.Remove();
}

// Colliding slider 2 is sought again every frame while missing: once it is there, its touches
// are heard.
TEST_F(ShelvesFlowsTest, ALateTouchSourceIsFoundAndHeard) {
  left_out_ = {Obj(kColliding2)};
  Build();
  Step(5);
  engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, Obj(kColliding2));
  late->GetTransform()->SetPosition({2.2f, -2.0f, 5});
  late->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.3f});
  late->AddComponent<TouchInterface>();
  Step();
  auto* touch = late->GetComponent<TouchInterface>();
  EXPECT_EQ(touch->TouchStarted.Count(), 1);
  touch->TouchStarted.Invoke(touch, EventArgs{});
  Step(3);
  EXPECT_EQ(touch->TouchStarted.Count(), 1) << "not sought again once found";
  EXPECT_TRUE(HintOn(SW(2)));
  EXPECT_TRUE(HintOn(SW(15)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- Faults: a method step on an object the level provides but this scene lacks.

TEST_F(ShelvesFlowsTest, WithoutTheControllersObjectTheRevealEndsAtTheHudStep) {
  controller_named_ = false;
  Build();
  Command(kDeveloperCommand);
  Step(60);
  ExpectStepError("M03");
  EXPECT_FALSE(Of<engine::Cutscene>(SO(61))->IsPlaying()) << "the cutscene is not started";
  EXPECT_TRUE(
      engine::GameObject::Find(kListObjects[0])->GetComponent<VisibilityController>()->IsVisible())
      << "the steps before it ran";
  // Other chains go on.
  Solve(SW(2));
  EXPECT_LT(UntilCheckpoint(15), 900);
}

TEST_F(ShelvesFlowsTest, WithoutSlider1TheSecondClipsFollowUpEndsAtTheSlideLength) {
  left_out_ = {Obj(kSlider1)};
  Build();
  Solve(SW(5));
  Settle();
  ExpectStepError("M09");
  EXPECT_FALSE(HintOn(SW(1)));
  EXPECT_FALSE(HintOn(SO(40)));
  EXPECT_FALSE(Reached(16));
}

TEST_F(ShelvesFlowsTest, WithoutTheSlotsObjectPickup3sChainEndsAtTheRead) {
  left_out_ = {Obj(SO(47))};
  Build();
  Of<PuzzleItem>(PK(3))->SetState(PuzzleItem::kActive);
  TapOn(PK(3));
  DismissPrompt();
  ExpectStepError("R04");
  EXPECT_TRUE(HintOn(SO(42))) << "made available before the read";
  EXPECT_FALSE(Reached(3));
}

TEST_F(ShelvesFlowsTest, WithoutCollidingSlider2Item15sCutsceneEndingChangesNeitherSlider) {
  left_out_ = {Obj(kColliding2)};
  Build();
  Of<PuzzleItemCollidingSlider>(kColliding1)->SetAutoMoveToStart(true);
  const float length = Of<PuzzleItemCollidingSlider>(kColliding1)->Length();
  Solve(SW(15));
  StepSeconds(2.0f);
  Settle();
  ExpectStepError("M10");
  EXPECT_FLOAT_EQ(Of<PuzzleItemCollidingSlider>(kColliding1)->Length(), length);
  EXPECT_TRUE(Of<PuzzleItemCollidingSlider>(kColliding1)->AutoMoveToStart());
  EXPECT_FALSE(Reached(12));
}

// The item is taken by the placing node before the chain reaches the missing object; it is not
// given back.
TEST_F(ShelvesFlowsTest, WithoutItem11ThePlacedBackChainEndsAtTheSegmentStep) {
  left_out_ = {Obj(SW(11))};
  Build();
  Of<PuzzleItem>(RCV(5))->SetState(PuzzleItem::kActive);
  Step();
  DropOn(kInventoryItems[3], RCV(5));
  Step(30);
  ExpectStepError("M24");
  EXPECT_FALSE(inventory_->IsHeld(kInventoryItems[3]));
  EXPECT_FALSE(Variable("ShelvesReceiver5Placed"));
  EXPECT_FALSE(box_->IsShown());
}

// --- Two cutscenes meeting.

// A reveal asked for while another cutscene holds the camera waits its turn: it plays once the
// other one has ended, then the HUD comes back and the reveal's ending (faces, states,
// checkpoint) comes, as without the other one.
TEST_F(ShelvesFlowsTest, ARevealAskedForWhileAnotherCutsceneRunsPlaysAfterItAndEnds) {
  with_camera_tracks_ = true;
  Build();
  Solve(SW(2));
  ASSERT_EQ(controller_->RunningCutscene(), Of<engine::Cutscene>(SO(59)));
  Command(kDeveloperCommand);
  EXPECT_FALSE(Of<engine::Cutscene>(SO(61))->IsPlaying()) << "waits its turn";
  EXPECT_EQ(controller_->QueuedCutscenes(),
            std::vector<engine::Cutscene*>{Of<engine::Cutscene>(SO(61))});
  EXPECT_LT(UntilCheckpoint(15), 900) << "the other one ends first";
  EXPECT_LT(UntilCheckpoint(9), 900);
  EXPECT_EQ(LastHudClip(), testing::kHudShowClip);
  EXPECT_EQ(State(SW(6)), PuzzleItem::kActive);
  EXPECT_TRUE(controller_->QueuedCutscenes().empty());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The private flags are the graph's own: a reload starts them false whatever the clips show.
TEST_F(ShelvesFlowsTest, ThePrivateFlagsStartFalseAfterAReload) {
  Build();
  Solve(SW(11));
  Settle();
  DropOn(kInventoryItems[3], RCV(5));
  Step(5);
  ASSERT_TRUE(Variable("ShelvesReceiver5Placed"));
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  EXPECT_FALSE(Variable("ShelvesReceiver5Placed"));
  EXPECT_FALSE(Variable("ShelvesFifthClipForward"));
  TapPart(SW(18));
  Step();
  EXPECT_FALSE(Played(SO(2), kClips[9])) << "item 18's clip waits for a placement again";
}

}  // namespace
}  // namespace cindral::levels
