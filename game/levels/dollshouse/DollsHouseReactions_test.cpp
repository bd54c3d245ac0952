// The doll's house's reactions past the placement threads, by drops, taps and events: the
// lighting flash after the facade's clip with its hand-off to the swap, the solved items and
// pickup #77 with their cutscenes, the catch-up on the first cross-scene event and the developer
// shortcuts that send it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace dollshouse;

class DollsHouseReactionsTest : public testing::DollsHouseRunTest {
 protected:
  // The hint steps need the game's hint manager.
  void Build(const std::string& saved = std::string(), bool running = false) {
    DollsHouseRunTest::Build(saved, nullptr, running);
    AddHints();
    // The nested tutorial's clips on the house's objects, which the cross-scene events of the
    // shortcuts play, as the tutorial's own tests dress them.
    for (auto [o, clip] :
         {std::pair{41, 1}, {24, 13}, {41, 19}, {36, 24}, {51, 36}, {3, 37}, {88, 43}})
      if (GameObject* object = GameObject::Find(Obj(o))) {
        auto* animation = object->GetComponent<engine::Animation>();
        if (animation == nullptr || animation->GetClip(Lit(clip)) == nullptr)
          AddClip(object, Lit(clip), kClipSeconds);
      }
  }
  bool SwapRequested() const { return graph_->VariableValue("V081")->AsBool(); }
  // Each firing of the fade-animation source: the facade's texture set and whether the screen
  // was covered then. The graph heard it first.
  void WatchThePeak() {
    auto* source = Component<FadeAnimationEventSource>(3);
    auto* swapper = Component<MaterialTextureSwapper>(1);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(swapper, nullptr);
    peaks_.clear();
    source->Fired.Add(nullptr, [this, swapper](engine::Object*, const engine::EventArgs&) {
      FadeManager* fade = FadeManager::Instance();
      peaks_.push_back({swapper->CurrentSet(), fade != nullptr && fade->IsCovered()});
    });
  }
  std::vector<std::pair<int, bool>> peaks_;
};

class DollsHouseLightingTest : public DollsHouseReactionsTest,
                               public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DollsHouseReactionsTest::SetUp();
    was_metal_ = GraphicsQualitySettings::Current().use_metal;
  }
  void TearDown() override {
    GraphicsQualitySettings::Current().use_metal = was_metal_;
    DollsHouseReactionsTest::TearDown();
  }
  bool was_metal_ = false;
};

// Receiver #16's opening plays the facade's clip; when it ends the features are set by the
// graphics quality (all on, or all but the first), the flash's clip is named for it and the
// white flash runs 0.1 s out and in. At its peak, with the screen covered, the pending request
// is cleared and the swap runs once: set 2, the seven lights, the loop clip. A second firing
// without a request swaps nothing.
TEST_P(DollsHouseLightingTest, TheFacadeClipFlashesAndSwapsOnceAtThePeak) {
  const bool metal = GetParam();
  GraphicsQualitySettings::Current().use_metal = metal;
  Build();
  auto* stack = Component<QMPostFXStack>(3);
  auto* source = Component<FadeAnimationEventSource>(3);
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(stack, nullptr);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(swapper, nullptr);
  for (int k = 43; k <= 49; ++k) Component<engine::Light>(k)->SetEnabled(false);
  swapper->SetTextureSet(0);
  WatchThePeak();

  Place(5);
  EXPECT_TRUE(SwapRequested());
  ASSERT_TRUE(StepUntil([&] { return Playing(1, kAnimations[9]); }, 120));
  EXPECT_TRUE(peaks_.empty());
  EXPECT_EQ(swapper->CurrentSet(), 0) << "not before the flash";
  ASSERT_TRUE(StepUntil([&] { return !peaks_.empty(); }, 600));
  EXPECT_EQ(source->ClipName(), kSetStrings[metal ? 1 : 2]);
  EXPECT_EQ(stack->BloomOn(), metal);
  EXPECT_TRUE(stack->SaturationOn());
  EXPECT_TRUE(stack->VignettingOn());
  EXPECT_TRUE(stack->FisheyeOn());
  EXPECT_TRUE(stack->ChromaticAberrationOn());
  EXPECT_EQ(source->Colour(), engine::Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(source->FadeOutTime(), 0.1f);
  EXPECT_FLOAT_EQ(source->FadeInTime(), 0.1f);
  EXPECT_EQ(peaks_[0], (std::pair{2, true})) << "swapped under the white screen";
  EXPECT_FALSE(SwapRequested());
  for (int k = 43; k <= 49; ++k) EXPECT_TRUE(Component<engine::Light>(k)->Enabled()) << k;
  EXPECT_TRUE(Playing(1, kAnimations[8]));
  ASSERT_TRUE(StepUntil([&] { return FadeManager::Instance()->IsClear(); }, 120));

  swapper->SetTextureSet(1);
  Object(3)->GetComponent<engine::Animation>()->Stop();
  source->PlayDefault();
  ASSERT_TRUE(StepUntil([&] { return peaks_.size() == 2; }, 120));
  EXPECT_EQ(peaks_[1].first, 1) << "no request, no swap";
  EXPECT_EQ(swapper->CurrentSet(), 1);
  ASSERT_TRUE(SettlesOn(6));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

INSTANTIATE_TEST_SUITE_P(ByGraphicsQuality, DollsHouseLightingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Enhanced" : "Plain";
                         });

// The house's custom event has a name of its own: it swaps the facade without running the
// tutorial's reveal, and the tutorial's reveal event does not run the house's swap.
TEST_F(DollsHouseReactionsTest, TheHousesCustomEventIsNotTheTutorialsReveal) {
  Build();
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(swapper, nullptr);
  EXPECT_STRNE(kCustomEvents[0], "TutorialReveal");
  SendCustom(kCustomEvents[0]);
  EXPECT_EQ(swapper->CurrentSet(), 2);
  EXPECT_FALSE(graph_->NestedTutorial().Flag("RevealDone"));
  Component<engine::Light>(43)->SetEnabled(false);
  SendCustom("TutorialReveal");
  EXPECT_TRUE(graph_->NestedTutorial().Flag("RevealDone"));
  EXPECT_FALSE(Component<engine::Light>(43)->Enabled()) << "the house's swap did not run";
}

// With no fade-animation source held by the controller the flash is refused with an error and
// the swap request stays; the next firing of the source, once it is back, still swaps.
TEST_F(DollsHouseReactionsTest, AFlashWithoutItsSourceKeepsTheSwapRequestForTheNextFiring) {
  Build();
  auto* source = Component<FadeAnimationEventSource>(3);
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(swapper, nullptr);
  swapper->SetTextureSet(0);
  controller_->SetLightingEffect(nullptr);
  WatchThePeak();
  Place(5);
  ASSERT_TRUE(StepUntil([&] { return Playing(1, kAnimations[9]); }, 120));
  ASSERT_TRUE(SettlesOn(6));
  EXPECT_GE(Errors(), 1) << "the refused flash is logged";
  EXPECT_TRUE(peaks_.empty());
  EXPECT_TRUE(SwapRequested());
  EXPECT_EQ(swapper->CurrentSet(), 0);
  Logged().Clear();

  controller_->SetLightingEffect(source);
  source->PlayDefault();
  ASSERT_TRUE(StepUntil([&] { return !peaks_.empty(); }, 120));
  EXPECT_EQ(peaks_[0], (std::pair{2, true}));
  EXPECT_FALSE(SwapRequested());
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Back from area 1 the camera moves to face #17 after its hold; message M1 shows only once the
// move has ended.
TEST_F(DollsHouseReactionsTest, ReturningFromAreaOneShowsItsMessageAfterTheMove) {
  Build();
  FaceOf(17)->Unlock();
  controller_->AreaCompleteClosed.Invoke(controller_, SubLevelEventArgs{DollsHouse::AreaName(1)});
  Step();
  EXPECT_EQ(Message(), "");
  bool shown_before_arrival = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!Message().empty() && CurrentFace() != FaceOf(17)) shown_before_arrival = true;
        return CurrentFace() == FaceOf(17) && driver_->IsIdle();
      },
      1200));
  EXPECT_FALSE(shown_before_arrival);
  ASSERT_TRUE(StepUntil([&] { return Message() == kMessages[1]; }, 30));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The weather vane's fourth switch solves it: area 7 locks, #177 hides, and after the half-second
// hold the HUD goes and cutscene #138 plays; at its end face #63 opens and #64 closes, the HUD
// is back and checkpoint 12 saved, with the camera on #63.
TEST_F(DollsHouseReactionsTest, TheVaneSolvedLocksAreaSevenRoundCutscene138) {
  Build();
  auto* vane = Component<PuzzleItemWeatherVane>(62);
  ASSERT_NE(vane, nullptr);
  ASSERT_NE(Component<VisibilityController>(177), nullptr);
  Component<VisibilityController>(177)->SetVisibleForReason(true, VisibilityReason::kScript);
  FaceOf(63)->Lock();
  for (int k = 0; k < 3; ++k) vane->CountSwitch();
  EXPECT_FALSE(AreaLocked(7));
  vane->CountSwitch();
  ASSERT_TRUE(vane->IsSolved());
  EXPECT_TRUE(AreaLocked(7));
  EXPECT_FALSE(Visible(177));
  EXPECT_EQ(Blocks(), 1) << "the half-second hold";
  EXPECT_TRUE(HudShown());
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(138); }, 60));
  EXPECT_TRUE(Started(138, false));
  EXPECT_FALSE(Checkpointed(Checkpoint(12)));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(138); }, 600));
  EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  EXPECT_FALSE(Locked(63));
  EXPECT_TRUE(Locked(64));
  EXPECT_TRUE(Checkpointed(Checkpoint(12)));
  EXPECT_TRUE(SettlesOn(63));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Item #69 solved plays both clips at once; 2.5 s after A10 ends cutscene #71 plays, and at its
// end faces #15 and #72 open, item #73 and receiver #14 wake, #158 hides and checkpoint 29 is
// saved, with the camera on face #17. Item #73 solved then holds half a second, moves the
// camera to face #75, opens it and closes #72, plays #74's clip and, after it, wakes pickup #57.
TEST_F(DollsHouseReactionsTest, ItemsSixtyNineAndSeventyThreeLeadToPickupFiftySeven) {
  Build();
  SetState(73, 0);
  SetState(14, 0);
  SetState(57, 0);
  for (int face : {15, 72, 75}) FaceOf(face)->Lock();
  ASSERT_NE(Component<VisibilityController>(158), nullptr);
  TapItem(69);
  EXPECT_TRUE(Playing(158, kAnimations[23]));
  EXPECT_TRUE(Playing(70, kAnimations[10]));
  EXPECT_EQ(Blocks(), 2) << "both clips hold the input";
  ASSERT_TRUE(StepUntil([&] { return !Playing(70, kAnimations[10]); }, 120));
  StepSeconds(2.4f);
  EXPECT_FALSE(CutscenePlaying(71)) << "the 2.5 s hold";
  EXPECT_GE(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(71); }, 30));
  EXPECT_EQ(StateOf(73), 0);
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(71); }, 600));
  EXPECT_FALSE(Locked(15));
  EXPECT_FALSE(Locked(72));
  EXPECT_EQ(StateOf(73), 2);
  EXPECT_EQ(StateOf(14), 2);
  EXPECT_FALSE(Visible(158));
  EXPECT_TRUE(Checkpointed(Checkpoint(29)));
  ASSERT_TRUE(SettlesOn(17));

  TapItem(73);
  EXPECT_EQ(Blocks(), 1) << "the half-second hold";
  ASSERT_TRUE(StepUntil([&] { return Playing(74, kAnimations[11]); }, 600));
  EXPECT_EQ(CurrentFace(), FaceOf(75));
  EXPECT_FALSE(Locked(75));
  EXPECT_TRUE(Locked(72));
  EXPECT_EQ(StateOf(57), 0) << "woken once the clip has played";
  ASSERT_TRUE(StepUntil([&] { return StateOf(57) == 2; }, 120));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Pickup #77's message dismissed plays #76's clip; at its end face #165 closes, #15 opens and
// checkpoint 15 is saved. The pickup's other events start nothing.
TEST_F(DollsHouseReactionsTest, PickupSeventySevensMessagePlaysItsClipThenSaves) {
  Build();
  FaceOf(15)->Lock();
  auto* pickup = Component<InventoryItemPickup>(77);
  ASSERT_NE(pickup, nullptr);
  pickup->OnSolved.Invoke(pickup, {});
  Step();
  EXPECT_FALSE(Playing(76, kAnimations[12]));
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_TRUE(Playing(76, kAnimations[12]));
  EXPECT_EQ(Blocks(), 1);
  EXPECT_FALSE(Locked(165));
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(15)); }, 120));
  EXPECT_TRUE(Locked(165));
  EXPECT_FALSE(Locked(15));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Command D9 sends X3 at once, then X5, X12 and X1 each a frame after the one before, and so
// ends in the catch-up: item I1 given without its message, the tutorial's area marked seen,
// face #54's eyepiece reaction off, #51, #50 and #53 hidden, receivers #14 and #16 and #34
// shown, faces #52, #54, #56 locked and #55 open, the four toggled, #132 locked and #27 open,
// #70's clips run through, the camera on face #6 with no move, the facade swapped, then face #6
// open and #17 closed, receiver #4 awake and checkpoint 11. A second X1 stops at its guard.
TEST_F(DollsHouseReactionsTest, CommandD9EndsInTheCatchUpWhichRunsOnce) {
  Build();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* reactive = Component<GogglesReactiveBase>(54);
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(commands, nullptr);
  ASSERT_NE(reactive, nullptr);
  ASSERT_NE(swapper, nullptr);
  reactive->Listen();
  ASSERT_TRUE(reactive->IsListening());
  swapper->SetTextureSet(0);
  SetState(4, 0);
  for (int face : {6, 55, 27}) FaceOf(face)->Lock();
  for (int face : {17, 52, 54, 56, 132}) FaceOf(face)->Unlock();
  for (int k : {14, 16, 34}) Hide(k);
  const bool toggled_before = Visible(142);
  const char* const x1 = kCrossSceneEvents[kSentEvent[2]];
  const char* const x3 = kCrossSceneEvents[kSentEvent[3]];
  const char* const x5 = kCrossSceneEvents[kSentEvent[5]];
  const char* const x12 = kCrossSceneEvents[kSentEvent[12]];

  commands->Fire(CompareStringB(9));
  EXPECT_TRUE(events_->HasFired(x3));
  EXPECT_FALSE(events_->HasFired(x5));
  // The frame each of the others is first seen.
  int seen[3] = {-1, -1, -1};
  for (int frame = 1; frame <= 20 && seen[2] < 0; ++frame) {
    Step();
    const char* const names[] = {x5, x12, x1};
    for (int i = 0; i < 3; ++i)
      if (seen[i] < 0 && events_->HasFired(names[i])) seen[i] = frame;
  }
  ASSERT_GT(seen[2], 0) << "X1 sent";
  EXPECT_GE(seen[0], 1);
  EXPECT_GT(seen[1], seen[0]);
  EXPECT_GT(seen[2], seen[1]);

  EXPECT_TRUE(component_->GetFlag("firstEventHandled"));
  EXPECT_TRUE(component_->GetFlag("progressFlag"));
  EXPECT_TRUE(inventory_->IsHeld(dollshouse::kItems[1]));
  EXPECT_FALSE(reactive->IsListening());
  for (int k : {51, 50, 53}) EXPECT_FALSE(Visible(k)) << k;
  for (int k : {14, 16, 34}) EXPECT_TRUE(Visible(k)) << k;
  for (int face : {52, 54, 56, 132}) EXPECT_TRUE(Locked(face)) << face;
  for (int face : {55, 27}) EXPECT_FALSE(Locked(face)) << face;
  EXPECT_NE(Visible(142), toggled_before);
  ASSERT_TRUE(StepUntil([&] { return StateOf(4) == 2; }, 120));
  EXPECT_EQ(CurrentFace(), FaceOf(6));
  EXPECT_EQ(swapper->CurrentSet(), 2);
  EXPECT_FALSE(Locked(6));
  EXPECT_TRUE(Locked(17));
  for (int face : {27, 35, 163, 55}) EXPECT_EQ(FaceOf(face)->ParentFace(), FaceOf(6)) << face;
  EXPECT_TRUE(Checkpointed(Checkpoint(11)));
  StepThroughBlocks();

  FaceOf(55)->Lock();
  SetState(4, 0);
  events_->SendEvent(x1);
  Step();
  EXPECT_TRUE(Locked(55)) << "a second X1 does nothing";
  EXPECT_EQ(StateOf(4), 0);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Command D10 sends X3 and, a frame later, X5; D11 sends X3 only; another text sends nothing.
// None reaches the catch-up.
TEST_F(DollsHouseReactionsTest, CommandsD10AndD11SendTheirEvents) {
  struct Case {
    std::string command;
    bool x3;
    bool x5;
  };
  const Case cases[] = {{CompareStringB(10), true, true},
                        {CompareStringB(11), true, false},
                        {"no_such_command", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Build();
    auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(commands, nullptr);
    commands->Fire(c.command);
    EXPECT_FALSE(events_->HasFired(kCrossSceneEvents[kSentEvent[4]])) << "not in the same frame";
    Step(5);
    EXPECT_EQ(events_->HasFired(kCrossSceneEvents[kSentEvent[3]]), c.x3);
    EXPECT_EQ(events_->HasFired(kCrossSceneEvents[kSentEvent[4]]), c.x5);
    EXPECT_FALSE(events_->HasFired(kCrossSceneEvents[kSentEvent[2]]));
    EXPECT_FALSE(component_->GetFlag("firstEventHandled"));
    StepThroughBlocks();  // the tutorial's own answer to X3 plays its clips
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The four compass switches by taps: #95 holds 0.8 s, the others half a second; #94 and #95 move
// the camera to face #78, #96 and #97 cut to it behind a black fade; each then plays
// its clip and counts one switch. The first three counts save, the fourth solves the vane and
// saves nothing. A switch solved again counts again.
TEST_F(DollsHouseReactionsTest, FourVaneSwitchesSaveThriceAndTheFourthSolves) {
  Build(std::string(), true);  // the game saves only while it runs
  StepThroughBlocks();
  auto* vane = Component<PuzzleItemWeatherVane>(62);
  SaveManager* saves = SaveManager::Instance();
  ASSERT_NE(vane, nullptr);
  ASSERT_NE(saves, nullptr);
  // What the last save wrote for the game scene.
  const auto stored = [&] {
    Step();
    saves->WaitForWriter();
    const SceneSaveEntry* entry = saves->Store().FindEntry(kGameScene);
    return entry != nullptr ? entry->data : std::string();
  };
  // Every sequence shows face #78 and plays its own clip on #98.
  struct Switch {
    int item;
    float hold;
    int clip;
  };
  const Switch switches[] = {{94, 0.5f, 13}, {95, 0.8f, 14}, {96, 0.5f, 15}, {97, 0.5f, 16}};
  std::string before = stored();
  for (const Switch& sw : switches) {
    SCOPED_TRACE(sw.item);
    const int count = sw.item - 93;
    TapItem(sw.item);
    EXPECT_EQ(Blocks(), 1);
    StepSeconds(sw.hold - 0.1f);
    EXPECT_EQ(CurrentFace(), desk_) << "the hold";
    ASSERT_TRUE(StepUntil([&] { return Playing(98, kAnimations[sw.clip]); }, 600));
    EXPECT_EQ(CurrentFace(), FaceOf(78));
    ASSERT_TRUE(StepUntil([&] { return vane->SwitchCount() == count; }, 600));
    const std::string after = stored();
    if (count < 4) {
      EXPECT_NE(after, before) << "saved";
      EXPECT_FALSE(graph_->VariableValue("V082")->AsBool());
      StepThroughBlocks();
    } else {
      EXPECT_EQ(after, before) << "the solving count saves nothing";
      EXPECT_TRUE(graph_->VariableValue("V082")->AsBool());
    }
    before = after;
  }
  EXPECT_TRUE(vane->IsSolved());
  EXPECT_TRUE(AreaLocked(7)) << "the vane's own reaction follows";
  ASSERT_TRUE(SettlesOn(63));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #110's placement puts the four dials back: with nothing written they go to 2, 7, 5
// and 6; a turn of the second dial is written under its own name and read back for it alone.
TEST_F(DollsHouseReactionsTest, ThePlacementOnReceiver110RestoresTheDialsFromTheBlackboard) {
  struct Case {
    int turned;  // the segment the second dial is turned to; -1: not turned
    int expected[4];
  };
  const Case cases[] = {{-1, {2, 7, 5, 6}}, {3, {2, 3, 5, 6}}};
  const int dials[] = {102, 111, 112, 113};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turned);
    Build();
    for (int k : dials) {
      auto* ring = Component<PuzzleItemRotateSegments>(k);
      ASSERT_NE(ring, nullptr) << k;
      ring->SetSegmentCount(10);
      ring->SetSegment(0);
    }
    if (c.turned >= 0) {
      auto* ring = Component<PuzzleItemRotateSegments>(111);
      ring->SetSegment(c.turned);
      ring->SegmentChange.Invoke(ring, {0, c.turned});
      ring->SetSegment(0);
    }
    Place(14);
    EXPECT_FALSE(Held(14));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Component<PuzzleItemRotateSegments>(dials[i])->CurrentSegment(), c.expected[i])
          << dials[i];
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Receiver #100: its item placed, after the half-second hold area 1 locks and cutscene #103
// plays; at its end face #105 closes, #104 opens, the receiver retires, the lock of area 1's
// final item wakes there (it slept till now, through the cutscene too) and checkpoint 17 saves.
TEST_F(DollsHouseReactionsTest, ReceiverOneHundredLocksAreaOneRoundCutscene103) {
  Build();
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  ASSERT_NE(registry, nullptr);
  auto lock = [&] {
    return registry->GetStateByName(DollsHouse::AreaName(1), dollshouse::kReopenedAreaTarget);
  };
  FaceOf(104)->Lock();
  EXPECT_EQ(lock(), 0);
  Place(12);
  EXPECT_FALSE(Held(12));
  EXPECT_EQ(Blocks(), 1);
  EXPECT_FALSE(AreaLocked(1));
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(103); }, 60));
  EXPECT_TRUE(AreaLocked(1));
  EXPECT_EQ(lock(), 0);
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(103); }, 600));
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(17)); }, 60));
  EXPECT_TRUE(Locked(105));
  EXPECT_FALSE(Locked(104));
  EXPECT_EQ(StateOf(100), 0);
  EXPECT_EQ(lock(), 2);
  EXPECT_TRUE(SettlesOn(104));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #108: the item in the wrong state shows the message and stays; in its state, after
// the hold the HUD goes, the receiver retires, #116 and #114 show and cutscene #106 plays; at
// its end the HUD is back, #115 and #117 hide and face #104 locks.
TEST_F(DollsHouseReactionsTest, ReceiverOneHundredEightPlaysCutscene106WithTheHudAway) {
  Build();
  for (int k : {116, 114}) Hide(k);
  FaceOf(104)->Unlock();
  Place(13, "not its state");
  EXPECT_TRUE(Held(13));
  ASSERT_TRUE(StepUntil([&] { return Message() == kMessages[3]; }, 30));
  EXPECT_EQ(StateOf(108), 2);
  Dismiss();
  StepThroughBlocks();

  Place(13, kItemStates[1]);
  EXPECT_FALSE(Held(13));
  EXPECT_TRUE(HudShown());
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(106); }, 60));
  EXPECT_TRUE(Started(106, false));
  EXPECT_EQ(StateOf(108), 0);
  for (int k : {116, 114}) EXPECT_TRUE(Visible(k)) << k;
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(106); }, 600));
  ASSERT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  for (int k : {115, 117}) EXPECT_FALSE(Visible(k)) << k;
  EXPECT_TRUE(Locked(104));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #110: the receiver retires at once, and after the half-second hold face #141 opens
// and cutscene #91 plays; at its end items #101 and #92 wake and the hint in the other area
// becomes available.
TEST_F(DollsHouseReactionsTest, ReceiverOneHundredTenWakesItsTwoItemsAfterCutscene91) {
  Build();
  const HintRow& hint = kHints[3];
  const std::string area = DollsHouse::AreaName(hint.area);
  HintManager::Instance()->AddHint(area + "::" + kHintTargets[hint.target], false);
  FaceOf(141)->Lock();
  SetState(101, 0);
  SetState(92, 0);
  Place(14);
  EXPECT_EQ(StateOf(110), 0);
  EXPECT_TRUE(Locked(141)) << "the hold";
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(91); }, 60));
  EXPECT_FALSE(Locked(141));
  EXPECT_EQ(StateOf(101), 0);
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(91); }, 600));
  ASSERT_TRUE(StepUntil([&] { return StateOf(92) == 2; }, 60));
  EXPECT_EQ(StateOf(101), 2);
  EXPECT_TRUE(HintManager::Instance()->IsHintAvailableInScene(area, kHintTargets[hint.target]));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Command 5 sends its two events a frame apart and then the controller's event, which runs the
// sequence once: #118 and #119 hidden, faces #52 and #56 locked and #55 open, face #54's eyepiece
// reaction off, area 8 locked, #98's clip at speed, the camera on face #6 at once and the item
// given. The event heard again changes nothing.
TEST_F(DollsHouseReactionsTest, CommandFiveEndsInTheControllersEventWhichRunsOnce) {
  Build();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* reactive = Component<GogglesReactiveBase>(54);
  ASSERT_NE(commands, nullptr);
  ASSERT_NE(reactive, nullptr);
  reactive->Listen();
  FaceOf(55)->Lock();
  for (int face : {52, 56}) FaceOf(face)->Unlock();
  const char* const heard = kCrossSceneEvents[kSentEvent[11]];
  commands->Fire(CompareStringB(14));
  EXPECT_TRUE(events_->HasFired(kCrossSceneEvents[kSentEvent[9]]));
  EXPECT_FALSE(events_->HasFired(heard));
  Step();
  EXPECT_FALSE(events_->HasFired(heard)) << "two frames after the first";
  ASSERT_TRUE(StepUntil([&] { return events_->HasFired(heard); }, 5));
  EXPECT_TRUE(component_->GetFlag("o224SequenceDone"));
  for (int k : {118, 119}) EXPECT_FALSE(Visible(k)) << k;
  for (int face : {52, 56}) EXPECT_TRUE(Locked(face)) << face;
  EXPECT_FALSE(Locked(55));
  EXPECT_FALSE(reactive->IsListening());
  EXPECT_TRUE(AreaLocked(8));
  EXPECT_EQ(CurrentFace(), FaceOf(6));
  EXPECT_TRUE(inventory_->IsHeld(dollshouse::kItems[10]));
  StepThroughBlocks();

  FaceOf(55)->Lock();
  events_->SendEvent(heard);
  Step();
  EXPECT_TRUE(Locked(55)) << "once only";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Command 6 hides #120 and sends the tutorial's reveal, and a frame later the house's custom
// event, which swaps the facade. Command 7 plays cutscene #121 once, after which face #122 opens.
TEST_F(DollsHouseReactionsTest, CommandsSixAndSevenSendTheSwapAndPlayCutscene121Once) {
  Build();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(commands, nullptr);
  ASSERT_NE(swapper, nullptr);
  swapper->SetTextureSet(0);
  commands->Fire(CompareStringB(15));
  EXPECT_FALSE(Visible(120));
  EXPECT_NE(swapper->CurrentSet(), 2) << "the house's swap waits a frame";
  ASSERT_TRUE(StepUntil([&] { return swapper->CurrentSet() == 2; }, 3));
  StepThroughBlocks();

  FaceOf(122)->Lock();
  commands->Fire(CompareStringB(16));
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(121); }, 30));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(121); }, 600));
  ASSERT_TRUE(StepUntil([&] { return !Locked(122); }, 60));
  ASSERT_TRUE(SettlesOn(122));
  started_cutscenes_.clear();
  commands->Fire(CompareStringB(16));
  Step(5);
  EXPECT_TRUE(started_cutscenes_.empty()) << "once only";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Command 6's first custom event is the tutorial's reveal: a developer who skipped the tutorial
// sees the ten objects it reveals, once; the command again reveals nothing more.
TEST_F(DollsHouseReactionsTest, CommandSixShowsWhatTheSkippedTutorialReveals) {
  Build();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(commands, nullptr);
  Tutorial& tutorial = graph_->NestedTutorial();
  const int kRevealed[] = {65, 68, 71, 73, 72, 51, 74, 75, 76, 77};
  auto visibility = [](int o) {
    engine::GameObject* object = engine::GameObject::Find(Tutorial::ObjectName(o));
    return object != nullptr ? object->GetComponent<VisibilityController>() : nullptr;
  };
  for (int o : kRevealed) {
    ASSERT_NE(visibility(o), nullptr) << Tutorial::ObjectName(o);
    visibility(o)->SetVisibleForReason(false, VisibilityReason::kScript);
  }
  ASSERT_FALSE(tutorial.Flag("RevealDone"));
  commands->Fire(CompareStringB(15));
  EXPECT_TRUE(tutorial.Flag("RevealDone"));
  for (int o : kRevealed) EXPECT_TRUE(visibility(o)->IsVisible()) << Tutorial::ObjectName(o);
  StepThroughBlocks();

  visibility(kRevealed[0])->SetVisibleForReason(false, VisibilityReason::kScript);
  commands->Fire(CompareStringB(15));
  Step(3);
  EXPECT_FALSE(visibility(kRevealed[0])->IsVisible()) << "the reveal runs once";
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// One area's completion: its event's name, its cutscene and end face, its checkpoint.
struct AreaEnd {
  int receiver;  // 0-6, in the receivers' order
  int cutscene;
  int end_face;
  int checkpoint;
};
constexpr AreaEnd kAreaEnds[] = {{0, 146, 75, 22}, {1, 145, 63, 23}, {2, 147, 27, 20},
                                 {3, 148, 17, 21}, {4, 148, 55, 24}, {5, 150, 6, 19},
                                 {6, 160, 161, 18}};
std::string AreaEvent(const AreaEnd& area) { return CompareStringB(18 + area.receiver); }
std::string PlayedFlag(const AreaEnd& area) { return DollsHouse::kFlags[3 + area.receiver]; }

// Each area's event plays its cutscene a frame later, marks it played only at its end and saves
// its checkpoint; the art room's also wakes #183 and #184 and locks face #136, the curiosity
// area's sends the event that opens area 8. The same event sent again starts nothing, and a
// name of no area starts nothing.
TEST_F(DollsHouseReactionsTest, EachAreasEventPlaysItsCutsceneOnceWithItsCheckpoint) {
  for (const AreaEnd& area : kAreaEnds) {
    SCOPED_TRACE(AreaEvent(area));
    Build();
    if (area.receiver == 1) {
      SetState(183, 0);
      SetState(184, 0);
      FaceOf(136)->Unlock();
    }
    events_->SendEvent("NoSuchAreaEvent");
    events_->SendEvent(AreaEvent(area));
    EXPECT_FALSE(CutscenePlaying(area.cutscene)) << "a frame later";
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(area.cutscene); }, 5));
    EXPECT_EQ(started_cutscenes_.size(), 1u) << "one cutscene";
    EXPECT_FALSE(component_->GetFlag(PlayedFlag(area))) << "marked at its end";
    EXPECT_FALSE(Checkpointed(Checkpoint(area.checkpoint)));
    EXPECT_FALSE(events_->HasFired(kHouseOpeningEvent)) << "only after the cutscene";
    ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(area.cutscene); }, 600));
    ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(area.checkpoint)); }, 60));
    EXPECT_TRUE(component_->GetFlag(PlayedFlag(area)));
    // The curiosity area's cutscene, played at the hub, is followed by the event that opens
    // area 8, and the house's sequence for it runs there.
    const bool opens = area.receiver == 5;
    EXPECT_EQ(events_->HasFired(kHouseOpeningEvent), opens);
    EXPECT_EQ(component_->GetFlag("o224SequenceDone"), opens);
    EXPECT_EQ(AreaLocked(8), opens);
    EXPECT_EQ(inventory_->IsHeld(kHouseGivenItem), opens);
    if (area.receiver == 1) {
      EXPECT_EQ(StateOf(183), 2);
      EXPECT_EQ(StateOf(184), 2);
      EXPECT_TRUE(Locked(136));
    }
    StepThroughBlocks();
    started_cutscenes_.clear();
    events_->SendEvent(AreaEvent(area));
    Step(5);
    EXPECT_TRUE(started_cutscenes_.empty()) << "once";
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The game scene saved while the garden's cutscene plays and loaded in a fresh World: the load
// plays the cutscene once and records its checkpoint, whether the graph-state saver takes its
// step up again before the game's load event (restored before the first frame) or the house's
// replay after it does (loaded into the started game, the event in the same frame). Saved after
// it, the event is kept fired and the cutscene marked played, and the load replays nothing.
class AreaCutsceneLoadTest : public DollsHouseReactionsTest {
 protected:
  void Run(bool during, bool into_started) {
    const AreaEnd& garden = kAreaEnds[0];
    Build({}, true);
    StepThroughBlocks();
    events_->SendEvent(AreaEvent(garden));
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(garden.cutscene); }, 5));
    if (!during) {
      ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(garden.checkpoint)); }, 600));
      StepThroughBlocks();
    }
    const std::string saved = SavedGameScene();
    Again();
    if (into_started) {
      Build({}, true);
      StepThroughBlocks();
    }
    int starts = 0;
    engine::ScopedSubscription counted =
        engine::Cutscene::AnyStarted().Add([&](engine::Object*, const engine::CutsceneArgs& e) {
          starts += e.cutscene != nullptr &&
                    e.cutscene == Component<engine::Cutscene>(garden.cutscene);
        });
    if (into_started) {
      LoadGameScene(saved);
    } else {
      Build(saved);
    }
    EXPECT_TRUE(events_->HasFired(AreaEvent(garden)));
    SaveManager::Instance()->GameLoaded.Invoke(SaveManager::Instance(), {});
    StepThroughBlocks();
    StepSeconds(1.0f);
    StepThroughBlocks();
    EXPECT_EQ(starts, during ? 1 : 0) << "from the load on";
    EXPECT_TRUE(Checkpointed(Checkpoint(garden.checkpoint)));
    EXPECT_TRUE(component_->GetFlag(PlayedFlag(garden)));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
};

TEST_F(AreaCutsceneLoadTest, SavedDuringAndRestoredBeforeTheFirstFrameItPlaysOnce) {
  Run(true, false);
}

TEST_F(AreaCutsceneLoadTest, SavedDuringAndLoadedIntoTheStartedGameItPlaysOnce) {
  Run(true, true);
}

TEST_F(AreaCutsceneLoadTest, SavedAfterItsEndTheLoadReplaysNothing) { Run(false, false); }

// The catch-up and the controller's sequence saved and loaded in a fresh World keep their
// guards: the events heard again run neither.
TEST_F(DollsHouseReactionsTest, TheOnceGuardsSurviveASaveAndLoad) {
  Build();
  const char* const x1 = kCrossSceneEvents[kSentEvent[2]];
  const char* const heard = kCrossSceneEvents[kSentEvent[11]];
  events_->SendEvent(x1);
  events_->SendEvent(heard);
  StepThroughBlocks();
  ASSERT_TRUE(component_->GetFlag("firstEventHandled"));
  ASSERT_TRUE(component_->GetFlag("o224SequenceDone"));
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  EXPECT_TRUE(component_->GetFlag("firstEventHandled"));
  EXPECT_TRUE(component_->GetFlag("o224SequenceDone"));
  FaceOf(55)->Lock();
  SetState(4, 0);
  for (int k : {118, 119})
    Component<VisibilityController>(k)->SetVisibleForReason(true, VisibilityReason::kScript);
  events_->SendEvent(x1);
  events_->SendEvent(heard);
  Step(5);
  EXPECT_TRUE(Locked(55));
  EXPECT_EQ(StateOf(4), 0);
  for (int k : {118, 119}) EXPECT_TRUE(Visible(k)) << k;
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
