// The water pit on its skeleton scene, in the tutorial's game: the supply switched on as the
// kitchen does it, the flow selector settling on its segments, the plug and the two other
// receivers by real drags, the puzzle items by taps, the bells solved, both pickups taken; a
// save with the state saver beside the component restored in a fresh World, and without it.
#include "game/levels/kitchen/KIT_WaterPit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "game/levels/kitchen/KIT_WaterPitData.h"
#include "game/levels/kitchen/KIT_WaterPitTestSupport.h"
#include "game/nodes/UScriptStateSaver.h"

namespace cindral::levels {
namespace {

using namespace waterpit;

class KitWaterPitTest : public testing::WaterPitScene {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& prepare = nullptr, bool with_saver = true) {
    for (const std::string& item : PitItems()) DefineItem(item);
    DefinePitExtras();
    component_ = BuildArea<KIT_WaterPitComponent, KIT_WaterPit>(
        PitState,
        [&](LevelSkeleton& skeleton) {
          PitKinds(skeleton);
          if (prepare) prepare(skeleton);
        },
        std::string(),
        [&] {
          FurnishPit();
          if (with_saver) holder_->AddComponent<UScriptStateSaver>();
        });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    WatchSelector();
    Step();  // the event components the graph added relay from their start
  }
  // A saved game scene applied once the area has started, as the save manager restores it.
  void Restore(const std::string& saved, bool with_saver = true) {
    Again(PitItems());
    Build(nullptr, with_saver);
    LoadGameScene(saved);
    Step();
    Logged().Clear();
  }

  bool Flag(const char* name) const { return graph_->VariableValue(name)->AsBool(); }
  std::string FlowText() const {
    return graph_->VariableValue(KIT_WaterPit::kFlowText)->AsString();
  }
  Face* FaceOf(int k) const { return Get<Face>(kFaces[k - 1]); }

  void Supply() {
    graph_->ActivateWaterSupply();
    Step();
  }
  // Closes the found-item prompt once it takes a touch.
  void Dismiss() {
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "no prompt";
    StepSeconds(1.0f);
    Touches().TouchDown(0, engine::Vector2{1000, 700});
    Step();
    Touches().TouchUp(0);
    Step(2);
  }
  // The plug dropped on receiver 3; its chain runs at once.
  void Plug() {
    Collect(kItem3);
    DropOn(kItem3, kReceiver3);
  }

  KIT_WaterPitComponent* component_ = nullptr;
  KIT_WaterPit* graph_ = nullptr;
};

// The supply, the first diversion with its cutscene and 9 s delay saved once, a later one at
// once, the return before the plug, the plug flooding the pit, the return after it.
TEST_F(KitWaterPitTest, TheWaterFlowsInIsDivertedReturnsAndFloodsThePitOnceThePlugIsIn) {
  Build();
  ASSERT_FALSE(Shown(kPitWater));
  ASSERT_FALSE(Shown(kSurface));
  Supply();
  EXPECT_EQ(StateOf(kPickup1), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kSideD), PuzzleItem::kDisabled);
  EXPECT_TRUE(PlayingClip(kPickup1, kLoopClip));
  EXPECT_TRUE(Shown(kPitWater));
  EXPECT_TRUE(Shown(kSurface));
  EXPECT_TRUE(Streaming(1));
  EXPECT_FLOAT_EQ(Waves(), 0.2f);
  EXPECT_TRUE(SurfaceOn());
  EXPECT_TRUE(Sounding(kSound1));
  EXPECT_EQ(Saves(), 0) << "the supply saves nothing";
  StepSeconds(2.0f);
  EXPECT_TRUE(PlayingClip(kPickup1, kLoopClip)) << "the bucket's sway loops";

  // The first diversion.
  hints_->SetHintAvailable(Get<HintLink>(kSideB), true);
  Logged().Clear();
  Turn(1);
  const int turned_at = engine::Time::FrameCount() - 1;  // the frame it settled in
  EXPECT_TRUE(Record(kFlowVariable));
  EXPECT_TRUE(RemoteHintOn(kFirstOtherArea, kRemoteHint2));
  EXPECT_FALSE(HintOn(kSideB));
  EXPECT_FALSE(RemoteHintOn(kSecondOtherArea, kRemoteHint3));
  EXPECT_TRUE(PlayingClip(kPitWater, kPitWaterClip));
  EXPECT_TRUE(PlayingClip(kFlowAnimated, kFlowClip));
  EXPECT_FLOAT_EQ(ClipSpeed(kPitWater, kPitWaterClip), -1.5f) << "backwards";
  EXPECT_FLOAT_EQ(ClipSpeed(kFlowAnimated, kFlowClip), -0.5f);
  EXPECT_TRUE(Shown(kPitWater));
  EXPECT_FALSE(Streaming(1));
  EXPECT_FALSE(Streaming(4));
  EXPECT_TRUE(Streaming(3));
  EXPECT_TRUE(Streaming(5));
  EXPECT_FLOAT_EQ(Waves(), 0.06f);
  EXPECT_FALSE(SurfaceOn());
  EXPECT_EQ(FlowText(), kTextB);
  EXPECT_TRUE(Flag(KIT_WaterPit::kFirstDiversionDone));
  EXPECT_TRUE(Cutscene());
  Step();
  EXPECT_FALSE(Sounding(kSound1));
  EXPECT_FALSE(Streaming(2)) << "the second stream waits for the delay";
  FramesUntil([&] { return !Cutscene(); });
  Step(2);
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(5)) << "the diversion cutscene ends at face 5";
  EXPECT_EQ(Saves(), 0) << "the delay has not ended";
  FramesUntil([&] { return Streaming(2); }, nullptr, 700);
  EXPECT_NEAR(static_cast<float>(engine::Time::FrameCount() - turned_at) * kFrameTime,
              kDiversionDelay, 0.1f);
  Step();
  EXPECT_TRUE(Sounding(kSound2));
  EXPECT_EQ(Saves(), 1) << "once, when the later of the cutscene and the delay ends";

  // A later diversion: the second stream and sound at once, no cutscene.
  Logged().Clear();
  Turn(2);
  EXPECT_FALSE(Cutscene());
  EXPECT_TRUE(Streaming(2));
  Step();
  EXPECT_EQ(Saves(), 1);

  // The return before the plug: the water flows into the pit again.
  Logged().Clear();
  Turn(0);
  EXPECT_FALSE(Record(kFlowVariable));
  EXPECT_FALSE(Streaming(2));
  EXPECT_FALSE(Streaming(3));
  EXPECT_FALSE(Streaming(5));
  EXPECT_EQ(FlowText(), kIdleText);
  EXPECT_TRUE(Streaming(1));
  EXPECT_TRUE(Shown(kPitWater));
  EXPECT_TRUE(PlayingClip(kPitWater, kPitWaterClip));
  EXPECT_FLOAT_EQ(ClipSpeed(kPitWater, kPitWaterClip), 1.0f);
  EXPECT_FLOAT_EQ(ClipSpeed(kFlowAnimated, kFlowClip), 2.0f);
  Step();
  EXPECT_TRUE(Sounding(kSound1));
  EXPECT_FALSE(Sounding(kSound2));
  EXPECT_TRUE(HintOn(kSideB)) << "the first other area can load";
  FramesUntil([&] { return SurfaceOn(); });
  EXPECT_FLOAT_EQ(Waves(), 0.2f);
  Step();
  EXPECT_EQ(Saves(), 1) << "once the pit's water has risen";

  // The plug while the water flows in: the pit floods.
  Logged().Clear();
  Plug();
  EXPECT_EQ(StateOf(kReceiver3), PuzzleItem::kDisabled);
  EXPECT_TRUE(Shown(kReceiver3)) << "the plug in place";
  EXPECT_TRUE(Flag(KIT_WaterPit::kPlugPlaced));
  EXPECT_FALSE(Shown(kPitWater));
  EXPECT_FALSE(Streaming(1));
  EXPECT_TRUE(Streaming(4));
  EXPECT_FLOAT_EQ(Waves(), 0.06f);
  EXPECT_TRUE(Cutscene());
  // The test game's cutscenes hand the camera over on the next frame: their end has come.
  FramesUntil([&] { return Checkpointed(kReceiver3Checkpoint); });
  EXPECT_TRUE(Flag(KIT_WaterPit::kPitCutscenePlayed));
  EXPECT_TRUE(Record(kPitVariable));
  EXPECT_TRUE(RemoteHintOn(kSecondOtherArea, kRemoteHint3));
  for (int k : {1, 2, 3}) EXPECT_TRUE(Locked(kFaces[k - 1])) << "face " << k;
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(4)) << "the pit cutscene ends at face 4";

  // Diverted and back with the plug in: text A, no second pit cutscene, a save.
  Turn(1);
  EXPECT_EQ(FlowText(), kTextB);
  EXPECT_FALSE(Cutscene()) << "not the first diversion";
  Settle();
  hints_->SetHintAvailable(Get<HintLink>(kFlowSelector), true);
  Logged().Clear();
  Turn(0);
  EXPECT_EQ(FlowText(), kTextA);
  EXPECT_FALSE(HintOn(kFlowSelector));
  EXPECT_TRUE(Streaming(4));
  EXPECT_FALSE(Cutscene()) << "the pit has flooded already";
  Step();
  EXPECT_FALSE(Sounding(kSound2));
  EXPECT_EQ(Saves(), 1);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A diversion cutscene longer than the 9 s delay: the second stream and sound start while it
// plays, and the one save comes when it ends.
TEST_F(KitWaterPitTest, AFirstDiversionCutsceneLongerThanTheDelaySavesWhenItEnds) {
  Build();
  Shoot(kDiversionCutscene, kDiversionDelay + 1.0f);
  Supply();
  Logged().Clear();
  Turn(1);
  StepSeconds(kDiversionDelay + 0.1f);
  EXPECT_TRUE(Cutscene());
  EXPECT_TRUE(Streaming(2));
  EXPECT_TRUE(Sounding(kSound2));
  EXPECT_EQ(Saves(), 0) << "the cutscene has not ended";
  FramesUntil([&] { return Flag("V005"); });
  Step();
  EXPECT_EQ(Saves(), 1);
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(5));
  EXPECT_EQ(Saves(), 1) << "once";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The plug placed while the water is diverted only offers the selector's hint and saves; the
// next return floods the pit with its cutscene, once.
TEST_F(KitWaterPitTest, ThePlugPlacedWhileDivertedFloodsThePitOnTheNextReturnOnly) {
  Build();
  Supply();
  Turn(1);
  Settle();
  StepSeconds(kDiversionDelay);
  Logged().Clear();
  Plug();
  EXPECT_FALSE(Cutscene());
  EXPECT_TRUE(HintOn(kFlowSelector));
  ASSERT_NE(hints_->FindHint(HintKey(kFlowSelector)), nullptr);
  EXPECT_EQ(hints_->FindHint(HintKey(kFlowSelector))->set_index, 1);
  EXPECT_TRUE(Checkpointed(kReceiver3Checkpoint));
  for (int k : {1, 2, 3}) EXPECT_FALSE(Locked(kFaces[k - 1])) << "face " << k;
  Turn(0);
  EXPECT_EQ(FlowText(), kTextA);
  EXPECT_TRUE(Cutscene()) << "the pit cutscene on the return";
  EXPECT_TRUE(Flag(KIT_WaterPit::kPitCutscenePlayed)) << "set as it starts";
  FramesUntil([&] { return Record(kPitVariable); });
  Step();
  for (int k : {1, 2, 3}) EXPECT_TRUE(Locked(kFaces[k - 1])) << "face " << k;
  Settle();
  Turn(1);
  Settle();
  Turn(0);
  EXPECT_FALSE(Cutscene()) << "once per scene life";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Back into the pit before the first diversion's delay has run out: the delay stops, so its
// late stream and drain sound never start over the flowing pit (where a save would keep them).
TEST_F(KitWaterPitTest, AReturnBeforeTheFirstDiversionsDelayEndsStopsItsLateStreamAndSound) {
  Build();
  Shoot(kDiversionCutscene, 1.0f);
  Supply();
  Turn(1);
  Settle();
  ASSERT_FALSE(Streaming(2)) << "the delay still runs";
  Turn(0);
  Settle();
  ASSERT_EQ(FlowText(), kIdleText);
  ASSERT_FALSE(Streaming(2));
  Logged().Clear();
  StepSeconds(kDiversionDelay);
  EXPECT_FALSE(Streaming(2));
  EXPECT_FALSE(Sounding(kSound2));
  EXPECT_TRUE(Streaming(1)) << "the pit's own stream flows";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The plug placed while the pit is still dry floods nothing; the supply, when it comes, fills the
// pit and the plug floods it.
TEST_F(KitWaterPitTest, ThePlugOnADryPitFloodsItOnlyOnceTheWaterComes) {
  Build();
  ASSERT_EQ(FlowText(), kDryText);
  Plug();
  Step();
  EXPECT_FALSE(Cutscene());
  EXPECT_FALSE(Record(kPitVariable));
  EXPECT_EQ(FlowText(), kDryText);
  for (int k : {1, 2, 3}) EXPECT_FALSE(Locked(kFaces[k - 1])) << "face " << k;
  Supply();
  EXPECT_TRUE(Cutscene()) << "the pit cutscene once the water comes";
  FramesUntil([&] { return Record(kPitVariable); });
  Step();
  for (int k : {1, 2, 3}) EXPECT_TRUE(Locked(kFaces[k - 1])) << "face " << k;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the first diversion and the flood with the saver beside the component, restored
// in a fresh World: the four variables come back, so the next return floods nothing and plays
// no cutscene, and the next diversion is not a first one.
TEST_F(KitWaterPitTest, TheSaverKeepsTheFourVariablesSoNothingReplaysAfterAReload) {
  Build();
  Supply();
  Turn(1);
  Settle();
  StepSeconds(kDiversionDelay + 0.5f);
  Turn(0);
  Settle();
  Plug();
  Settle();
  Turn(1);
  Settle();
  ASSERT_EQ(FlowText(), kTextB);
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();

  Restore(saved);
  EXPECT_TRUE(Flag(KIT_WaterPit::kFirstDiversionDone));
  EXPECT_TRUE(Flag(KIT_WaterPit::kPitCutscenePlayed));
  EXPECT_EQ(FlowText(), kTextB);
  EXPECT_TRUE(Flag(KIT_WaterPit::kPlugPlaced));
  EXPECT_TRUE(Shown(kReceiver3));
  EXPECT_EQ(StateOf(kReceiver3), PuzzleItem::kDisabled);
  EXPECT_TRUE(Record(kPitVariable));
  StepSeconds(1.0f);
  EXPECT_FALSE(Cutscene());
  EXPECT_EQ(Saves(), 0) << "nothing replays";
  Turn(0);
  EXPECT_FALSE(Cutscene()) << "the pit has flooded";
  EXPECT_EQ(FlowText(), kTextA);
  Settle();
  Turn(1);
  EXPECT_FALSE(Cutscene()) << "not a first diversion";
  EXPECT_TRUE(Streaming(2)) << "the second stream at once";
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without a saver the four start again after a load: the next diversion replays its cutscene
// and a return takes the branch without the plug, though the plug is in.
TEST_F(KitWaterPitTest, WithoutASaverTheFlagsStartAgainAndTheDiversionCutsceneReplays) {
  Build(nullptr, false);
  Supply();
  Turn(1);
  Settle();
  StepSeconds(kDiversionDelay + 0.5f);
  Turn(0);
  Settle();
  Plug();
  Settle();
  Turn(1);
  Settle();
  const std::string saved = SavedGameScene();

  Restore(saved, false);
  EXPECT_FALSE(Flag(KIT_WaterPit::kFirstDiversionDone));
  EXPECT_FALSE(Flag(KIT_WaterPit::kPitCutscenePlayed));
  EXPECT_EQ(FlowText(), kDryText) << "its start value";
  EXPECT_FALSE(Flag(KIT_WaterPit::kPlugPlaced));
  EXPECT_TRUE(Shown(kReceiver3)) << "the scene keeps the plug";
  Turn(0);
  EXPECT_EQ(FlowText(), kIdleText) << "the branch without the plug";
  EXPECT_TRUE(Streaming(1));
  Settle();
  Turn(1);
  EXPECT_TRUE(Cutscene()) << "the diversion cutscene again";
  Settle();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The water pit's edges and gaps, each on a fresh scene.
TEST_F(KitWaterPitTest, EdgesAndGapsOfTheSupplyTheFlowAndThePickups) {
  struct Case {
    const char* what;
    std::function<void(LevelSkeleton&)> prepare;
    std::function<void()> act;
    const char* error;  // the step the one error names, or none
  };
  const Case cases[] = {
      {"the supply twice runs its whole chain twice", nullptr,
       [this] {
         Supply();
         Get<ObjectGroupToggle>(kGroups[0])->SetActive(false, true);
         Get<PuzzleItem>(kPickup1)->SetState(PuzzleItem::kDisabled);
         Get<GoopSurface>(kSurface)->SetEnabled(false);
         Get<engine::Animation>(kPickup1)->Stop();
         Supply();
         EXPECT_TRUE(Streaming(1));
         EXPECT_EQ(StateOf(kPickup1), PuzzleItem::kActive);
         EXPECT_TRUE(SurfaceOn());
         EXPECT_TRUE(PlayingClip(kPickup1, kLoopClip));
       },
       nullptr},
      {"a supply after a diversion leaves text B", nullptr,
       [this] {
         Supply();
         Turn(1);
         Supply();
         EXPECT_EQ(FlowText(), kTextB);
       },
       nullptr},
      {"a negative segment runs neither branch", nullptr,
       [this] {
         Supply();
         ASSERT_TRUE(graph_->SetVariableValue("V010", -1));
         ASSERT_TRUE(graph_->Table()->RunInput("N005", "In"));
         EXPECT_FALSE(Cutscene());
         EXPECT_FALSE(Flag(KIT_WaterPit::kFirstDiversionDone));
         EXPECT_TRUE(Streaming(1));
         EXPECT_EQ(FlowText(), kIdleText);
       },
       nullptr},
      {"a cutscene object without its cutscene: the delay's stream comes, no save",
       [](LevelSkeleton& skeleton) { skeleton.WithoutComponent(kDiversionCutscene); },
       [this] {
         Supply();
         Turn(1);
         StepSeconds(kDiversionDelay + 0.5f);
         EXPECT_TRUE(Streaming(2));
         EXPECT_TRUE(Sounding(kSound2));
         EXPECT_TRUE(Flag("V006"));
         EXPECT_FALSE(Flag("V005"));
         EXPECT_EQ(Saves(), 0);
       },
       "Graph 'KIT_WaterPit': node 'N017' (Trigger Cutscene): "
       "the object KIT_PitDiversionCutscene has no cutscene"},
      {"the first other area cannot load: the sluice's hint is left alone", nullptr,
       [this] {
         areas_->SubLevels().back().state = SubLevelEntry::kUnreached;
         Supply();
         Turn(1);
         Settle();
         Turn(0);
         EXPECT_FALSE(HintOn(kSideB));
         EXPECT_EQ(hints_->FindHint(HintKey(kSideB))->set_index, 0);
         EXPECT_FALSE(Flag("V011"));
       },
       nullptr},
      {"no first stream: the supply ends at its step, after the pit is shown",
       [](LevelSkeleton& skeleton) { skeleton.LeaveOut(kGroups[0]); },
       [this] {
         Supply();
         EXPECT_TRUE(Shown(kPitWater));
         EXPECT_FALSE(SurfaceOn());
         EXPECT_FALSE(Sounding(kSound1));
       },
       "'KIT_WaterPit': step 'M001'"},
      {"a wrong item on the plug's receiver keeps only its name", nullptr,
       [this] {
         Supply();
         Collect(kWrongItem);
         DropOn(kWrongItem, kReceiver3);
         EXPECT_EQ(graph_->VariableValue("V009")->AsString(), kWrongItem);
         EXPECT_FALSE(Flag(KIT_WaterPit::kPlugPlaced));
         EXPECT_TRUE(Streaming(1));
       },
       nullptr},
      {"a pickup's message twice runs its chain twice", nullptr,
       [this] {
         auto* bucket = Get<InventoryItemPickup>(kPickup1);
         bucket->OnMessageDismissed.Invoke(bucket);
         bucket->OnMessageDismissed.Invoke(bucket);
         EXPECT_EQ(CheckpointCount(kPickup1Checkpoint), 2);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.prepare);
    Logged().Clear();
    c.act();
    Settle();
    EXPECT_EQ(Blocks(), 0);
    if (c.error != nullptr) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(
          Logged().Contains(engine::LogLevel::kError, c.error))
          << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    Again(PitItems());
  }
}

// The placements, the puzzle items in their order, the bells and both pickups: each chain's
// faces, camera, states, hints, clips and checkpoint; all nine checkpoints once, input free.
TEST_F(KitWaterPitTest, TheReceiversPuzzleItemsBellsAndPickupsPlayThroughInTheirOrder) {
  Build();
  for (int k : {2, 6, 7, 9, 10}) FaceOf(k)->Lock();
  Supply();
  for (const char* item : {kItem1, kWrongItem}) Collect(item);
  Logged().Clear();

  // A wrong item on receiver 1 changes only the stored name.
  DropOn(kWrongItem, kReceiver1);
  EXPECT_EQ(graph_->VariableValue("V007")->AsString(), kWrongItem);
  EXPECT_EQ(StateOf(kReceiver1), PuzzleItem::kActive);
  EXPECT_TRUE(inventory_->IsHeld(kWrongItem));
  DropOn(kItem1, kReceiver1);
  EXPECT_TRUE(Shown(kPlaced1));
  EXPECT_FALSE(inventory_->IsHeld(kItem1));
  EXPECT_EQ(StateOf(kReceiver1), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(kFaces[0]));
  EXPECT_FALSE(Locked(kFaces[1]));
  EXPECT_EQ(StateOf(kSideA), PuzzleItem::kDisabled) << "after the camera arrives";
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(2));
  EXPECT_EQ(StateOf(kSideA), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kSideB), PuzzleItem::kActive);
  EXPECT_TRUE(Checkpointed(kReceiver1Checkpoint));

  // Puzzle item 1: the wheel given; nothing more until its message is dismissed.
  Tap(At(kPuzzle1));
  EXPECT_FALSE(Shown(kRewardCover));
  EXPECT_TRUE(inventory_->IsHeld(kItem2));
  ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(StateOf(kPuzzle2), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(kFaces[5]));
  Dismiss();
  EXPECT_TRUE(Locked(kFaces[7]));
  EXPECT_FALSE(Locked(kFaces[5]));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(6));
  EXPECT_EQ(StateOf(kPuzzle2), PuzzleItem::kActive);
  EXPECT_TRUE(HintOn(kReceiver2));
  EXPECT_TRUE(Checkpointed(kPuzzle1Checkpoint));

  Tap(At(kPuzzle2));
  EXPECT_TRUE(Locked(kFaces[5]));
  EXPECT_FALSE(Locked(kFaces[6]));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(7));
  EXPECT_TRUE(Checkpointed(kPuzzle2Checkpoint));

  // Receiver 2 takes the wheel: the bells woken, but deaf until puzzle item 3.
  DropOn(kItem2, kReceiver2);
  EXPECT_TRUE(Shown(kPlaced2));
  EXPECT_EQ(StateOf(kReceiver2), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(kSideC), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kCodePuzzle), PuzzleItem::kActive);
  EXPECT_TRUE(HintOn(kPuzzle3));
  EXPECT_TRUE(Checkpointed(kReceiver2Checkpoint));
  auto* bells = Get<PuzzleItemBells>(kCodePuzzle);
  EXPECT_FALSE(bells->IsListening());

  // Puzzle item 3: hidden; face 9 after 0.2 s, the drawer and the bells after 0.4 s.
  Tap(At(kPuzzle3));
  EXPECT_FALSE(Shown(kPuzzle3));
  EXPECT_EQ(Blocks(), 1) << "the first reveal delay";
  int frames = FramesUntil([&] { return !Locked(kFaces[8]); });
  EXPECT_NEAR(static_cast<float>(frames) * kFrameTime, kRevealDelay, 2 * kFrameTime);
  EXPECT_GE(Blocks(), 1) << "the second delay and the camera move";
  EXPECT_FALSE(bells->IsListening());
  frames += FramesUntil([&] { return bells->IsListening(); });
  EXPECT_NEAR(static_cast<float>(frames) * kFrameTime, 2 * kRevealDelay, 2 * kFrameTime);
  EXPECT_TRUE(PlayingClip(kRewardAnimated, kRewardClip1));
  EXPECT_TRUE(HintOn(kCodePuzzle));
  EXPECT_TRUE(HintOn(kHintObject));
  EXPECT_TRUE(Checkpointed(kPuzzle3Checkpoint));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(9));
  EXPECT_FALSE(Locked(kFaces[8])) << "locked and at once unlocked";

  // The bells rung: the drawer opens under blocked input, then face 10 and the second pickup.
  bells->ItemSolved();
  EXPECT_TRUE(PlayingClip(kRewardAnimated, kRewardClip2));
  EXPECT_EQ(Blocks(), 1);
  FramesUntil([&] { return Locked(kFaces[8]); });
  EXPECT_FALSE(Locked(kFaces[9]));
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(10));
  EXPECT_EQ(StateOf(kPickup2), PuzzleItem::kActive);
  EXPECT_FALSE(HintOn(kHintObject));
  EXPECT_TRUE(Checkpointed(kCodeCheckpoint));

  TakePickup(kPickup1);
  EXPECT_TRUE(Checkpointed(kPickup1Checkpoint));
  TakePickup(kPickup2);
  EXPECT_TRUE(RemoteHintOn(kFirstOtherArea, kRemoteHint1));
  EXPECT_TRUE(Checkpointed(kPickup2Checkpoint));
  Plug();
  Settle();
  for (const char* checkpoint : {kReceiver1Checkpoint, kReceiver2Checkpoint, kReceiver3Checkpoint,
                                 kPuzzle1Checkpoint, kPuzzle2Checkpoint, kPuzzle3Checkpoint,
                                 kCodeCheckpoint, kPickup1Checkpoint, kPickup2Checkpoint})
    EXPECT_EQ(CheckpointCount(checkpoint), 1) << checkpoint;
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
