// The dragon's flows case by case, each on a fresh World: the order one event's flows run in,
// the thresholds, the gates on the mouths and the latches, the two delays of one frame, the
// developer command, the external input, the lookups that retry, a disabled graph, and the
// faults of a scene that lacks objects or their components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/levels/japan/JPN_DragonTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/ReceiverSlotsController.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::levels {
namespace {

using namespace dragon;

// Target H's sound, which says when it is switched off.
class JournalAudioSource : public engine::AudioSource {
 public:
  static constexpr const char* kOff = "target H switched off";
  void OnDisable() override {
    engine::Log::Info(kOff);
    AudioSource::OnDisable();
  }
  static void RegisterType(engine::TypeBuilder<JournalAudioSource>& t) {
    t.Base<engine::AudioSource>();
  }
};

class DragonFlowsTest : public testing::DragonTest {
 protected:
  // A fresh World and scene for each case after the first.
  void Fresh() {
    if (built_) Again();
    Build();
    built_ = true;
  }

  float YawMin() const { return Of<CameraLimitsPitchAndYaw>(3)->YawMin(); }
  float YawMax() const { return Of<CameraLimitsPitchAndYaw>(3)->YawMax(); }
  bool Flashed() const { return Of<engine::Animation>(63)->IsPlaying(kFlashClip); }
  const std::vector<int>& Reached() const { return slots_->CurrentSlot()->checkpoints; }

  bool built_ = false;
};

// A mouth let go of its tower: mouth A's three listeners on that event run in their order,
// each leaving its mark (slider B's and slider A's objects are left out, so their steps end
// their chains with an error naming them; target H's sound says when it is switched off).
TEST_F(DragonFlowsTest, MouthALeavingItsTowerRunsItsFirstSecondAndFourthFlowsInOrder) {
  engine::TypeRegistry::Global().Register<JournalAudioSource>("TestDragonJournalAudioSource");
  prepare_ = [](LevelSkeleton& skeleton) {
    skeleton.Kind("AudioSource",
                  [](engine::GameObject& object) { object.AddComponent<JournalAudioSource>(); });
  };
  left_out_ = {Obj(4), Obj(7)};
  Build();
  Clamp(2, 0);
  ASSERT_TRUE(Of<engine::AudioSource>(88)->Enabled());
  Logged().Clear();
  Unclamp(2);
  std::vector<std::string> marks;
  for (const engine::LogEntry& entry : Logged().Entries()) {
    if (entry.message.find("'M01'") != std::string::npos) marks.push_back("D2");
    if (entry.message.find("'R14'") != std::string::npos) marks.push_back("D3");
    if (entry.message == JournalAudioSource::kOff) marks.push_back("F13");
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"D2", "D3", "F13"})) << Logged().Dump();
  EXPECT_EQ(State(6), PuzzleItem::kActive) << "D2 ran before its chain ended";
}

// Slider A springs back when a mouth leaves its tower only while the other mouth is idle, the
// first receiver has nothing and slider A is out at all.
TEST_F(DragonFlowsTest, SliderASpringsBackOnlyWhileTheOtherMouthIsIdleAndNothingIsPlaced) {
  struct Case {
    const char* name;
    bool other_busy;
    bool placed;
    float out;
    bool springs_back;
  };
  const Case cases[] = {
      {"mouth A idle, nothing placed, slider A out", false, false, 0.3f, true},
      {"mouth A on its tower", true, false, 0.3f, false},
      {"receiver A's item placed", false, true, 0.3f, false},
      {"slider A home already", false, false, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (c.other_busy) Clamp(2, 0);
    if (c.placed) graph_->SetVariableValue("ReceiverAItemPlaced", true);
    Clamp(1, 0);
    Slider(4)->SetPosition(c.out);
    Unclamp(1);
    EXPECT_EQ(Slider(4)->AutoMoveMode() == PuzzleItemSlider::kAutoMoveCancellingTouches,
              c.springs_back);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// Mouth A off its tower always turns pad C on again and sends slider B home; the hints move on
// only while mouth B is idle.
TEST_F(DragonFlowsTest, MouthAOffItsTowerAlwaysFreesPadCButChangesHintsOnlyWhileBIsIdle) {
  for (bool b_busy : {false, true}) {
    SCOPED_TRACE(b_busy ? "mouth B busy" : "mouth B idle");
    Fresh();
    if (b_busy) Clamp(1, 0);
    const int set_before = HintSet(43);
    Clamp(2, 0);
    EXPECT_EQ(State(6), PuzzleItem::kDisabled);
    Slider(7)->SetPosition(0.4f);
    Unclamp(2);
    EXPECT_EQ(State(6), PuzzleItem::kActive);
    EXPECT_LT(FramesUntil([&] { return Slider(7)->NormalisedPosition() < 0.01f; }), 300);
    EXPECT_EQ(HintSet(43), b_busy ? set_before : 3);
  }
}

// Mouth B on its tower with mouth A idle: the same hint set and availability the first time and
// afterwards; the latch is set the first time.
TEST_F(DragonFlowsTest, MouthBOnItsTowerGivesTheSameHintTheFirstTimeAndAfterwards) {
  Build();
  Clamp(1, 0);
  EXPECT_TRUE(Flag("SelectorBTowerClampSeen"));
  EXPECT_EQ(HintSet(43), 2);
  EXPECT_TRUE(HintOn(43));
  Unclamp(1);
  EXPECT_EQ(HintSet(43), 1) << "off the tower before slider A's sequence";
  Clamp(1, 0);
  EXPECT_EQ(HintSet(43), 2);
  EXPECT_TRUE(HintOn(43));
  Unclamp(1);
  // While mouth A is on its tower, mouth B's tower events change no hint.
  Clamp(2, 0);
  Clamp(1, 0);
  EXPECT_EQ(HintSet(43), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver A's drops: the name is copied before anything else on each of its three events; the
// two known wrong items show the message, any other does nothing; a drop on the locked receiver
// only copies the name.
TEST_F(DragonFlowsTest, ReceiverACopiesEveryDroppedNameAndWarnsOnlyOfTheTwoKnownWrongItems) {
  struct Case {
    const char* item;
    bool inactive;
    bool message;
  };
  const Case cases[] = {
      {kWrongItemA, false, true},
      {kWrongItemB, false, true},
      {kPickupItems[0], false, false},
      {kReceiverAItem, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Fresh();
    if (c.inactive) Of<PuzzleItem>(9)->SetState(PuzzleItem::kLocked);
    DropOn(c.item, 9);
    EXPECT_EQ(graph_->VariableValue("DroppedItemNameA")->AsString(), c.item);
    EXPECT_EQ(box_->MessageKey(), c.message ? kWrongItemMessage : "");
    EXPECT_TRUE(inventory_->IsHeld(c.item));
    EXPECT_FALSE(Shown(10));
    EXPECT_EQ(Blocks(), 0);
  }
}

// Slider A's threshold: at exactly 0.62 nothing, a hair past it the sequence once; a later
// return below changes nothing.
TEST_F(DragonFlowsTest, SliderAStartsItsSequenceOnlyPast062AndOnce) {
  Build();
  Slider(4)->SetPosition(0.62f);
  Step(3);
  EXPECT_FALSE(Flag("SliderAPastThreshold"));
  EXPECT_TRUE(Shown(68));
  Slider(4)->SetPosition(0.6201f);
  Step();
  EXPECT_TRUE(Flag("SliderAPastThreshold"));
  EXPECT_FALSE(Shown(68));
  // The flash: out at once, back in 0.2 s; the checkpoint 2.5 s after.
  const int frames = FramesUntil([&] { return Checkpointed(kCheckpoints[9]); });
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 2.7f, 0.1f);
  Slider(4)->SetPosition(0.2f);
  Step(3);
  Slider(4)->SetPosition(0.9f);
  Step(30);
  EXPECT_FALSE(Shown(68)) << "not toggled back";
  EXPECT_FALSE(Flashed());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Slider B past 0.55 before slider A's sequence starts nothing; once it has run, slider B's
// starts at the first update that finds it past 0.55; neither test runs after that.
TEST_F(DragonFlowsTest, SliderBStartsItsSequenceOnlyAfterSliderAs) {
  Build();
  Slider(7)->SetPosition(0.7f);
  Step(10);
  EXPECT_FALSE(Flag("SliderBPastThreshold"));
  EXPECT_TRUE(Shown(72));
  Slider(4)->SetPosition(0.8f);
  Step(2);
  EXPECT_TRUE(Flag("SliderAPastThreshold"));
  EXPECT_TRUE(Flag("SliderBPastThreshold"));
  EXPECT_FALSE(Shown(72));
  EXPECT_FLOAT_EQ(Slider(7)->Length(), 1.5f);
  ASSERT_LT(FramesUntil([&] { return Checkpointed(kCheckpoints[2]); }), 300);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Let go before its threshold, a slider goes home with its touch cancelled; slider A after its
// sequence stays where it was left.
TEST_F(DragonFlowsTest, ASliderLetGoBeforeItsThresholdGoesHome) {
  for (int slider : {4, 7}) {
    SCOPED_TRACE(Obj(slider));
    Fresh();
    Pull(slider, 0.4f);
    EXPECT_EQ(Slider(slider)->AutoMoveMode(), PuzzleItemSlider::kAutoMoveCancellingTouches);
    EXPECT_LT(FramesUntil([&] { return Slider(slider)->NormalisedPosition() < 0.01f; }), 300);
  }
  Fresh();
  graph_->SetVariableValue("SliderAPastThreshold", true);
  Pull(4, 0.4f);
  Step(30);
  EXPECT_NEAR(Slider(4)->NormalisedPosition(), 0.4f, 0.05f);
}

// Face F's yaw range: the cage tower at a tenth of its travel or more allows 145 degrees each
// way, below that 180; it is set when the face gains focus, not while the tower moves.
TEST_F(DragonFlowsTest, FaceFsYawRangeFollowsTheCageTowerWhenItGainsFocus) {
  Build();
  struct Case {
    float out;
    float range;
  };
  for (const Case& c : {Case{0.1f, 145.0f}, Case{0.0999f, 180.0f}, Case{1.0f, 145.0f}}) {
    SCOPED_TRACE(c.out);
    Curve(24)->SetPosition(c.out);
    FocusOn(28);
    EXPECT_FLOAT_EQ(YawMin(), -c.range);
    EXPECT_FLOAT_EQ(YawMax(), c.range);
    FocusOn(25);
  }
  Curve(24)->SetPosition(0.0f);
  Step(5);
  EXPECT_FLOAT_EQ(YawMax(), 145.0f) << "unchanged until face F is focused again";
}

// A mouth that clamps on the cage tower is marked busy only once its event's handlers have run,
// so the cage tower's hint reads it idle then and takes set 1, as it does when the mouth leaves;
// an event raised while the mouth is busy takes set 2. After the chains no mouth changes it.
TEST_F(DragonFlowsTest, TheCageTowersHintFollowsTheMouthsUntilTheChainsBreak) {
  Build();
  for (int mouth : {1, 2}) {
    SCOPED_TRACE(Obj(mouth));
    Clamp(mouth, 1);
    EXPECT_TRUE(Mouth(mouth)->IsBusy());
    EXPECT_EQ(HintSet(24), 1);
    Mouth(mouth)->EventC.Invoke(Mouth(mouth));
    EXPECT_EQ(HintSet(24), 2) << "busy";
    Unclamp(mouth);
    EXPECT_EQ(HintSet(24), 1);
  }
  Curve(24)->Pulled.Invoke(Curve(24));
  Clamp(1, 1);
  Mouth(1)->EventC.Invoke(Mouth(1));
  EXPECT_EQ(HintSet(24), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The first pad release and the first dial turn, in either order: whichever comes second moves
// target A's hint to set 1; the pad first offers dial 3's hint, which the dial then withdraws.
TEST_F(DragonFlowsTest, PadsAndDialsMoveTheHintsOnWhicheverComesSecond) {
  for (bool pad_first : {true, false}) {
    SCOPED_TRACE(pad_first ? "pad first" : "dial first");
    Fresh();
    Of<PuzzleItem>(22)->SetState(PuzzleItem::kActive);
    if (pad_first) {
      TapOn(22);
      EXPECT_TRUE(HintOn(14));
      EXPECT_EQ(HintSet(43), 0);
      TurnDial(11);
      EXPECT_FALSE(HintOn(14));
    } else {
      TurnDial(12);
      EXPECT_FALSE(HintOn(14));
      EXPECT_EQ(HintSet(43), 0) << "nothing until a pad";
      TapOn(22);
      EXPECT_FALSE(HintOn(14));
    }
    EXPECT_EQ(HintSet(43), 1);
    EXPECT_TRUE(HintOn(43));
    EXPECT_TRUE(Flag("PadTouched"));
    EXPECT_TRUE(Flag("DialTurned"));
  }
  // Every dial's turn counts as the first; a touch that moves on a pad without ending does not.
  for (int dial : {11, 12, 13, 14}) {
    SCOPED_TRACE(Obj(dial));
    Fresh();
    TurnDial(dial);
    EXPECT_TRUE(Flag("DialTurned"));
  }
  Fresh();
  Of<PuzzleItem>(23)->SetState(PuzzleItem::kActive);
  const engine::Vector2 at = ScreenOf(Find(23)->GetTransform()->Position());
  Touches().TouchDown(0, at);
  Step();
  Touches().TouchMove(0, at + engine::Vector2{30, 0});
  Step(3);
  EXPECT_FALSE(Flag("PadTouched"));
  Touches().TouchUp(0);
  Step();
  EXPECT_TRUE(Flag("PadTouched"));
}

// The chains break once, even when pulled again after the dials hid; the second curve slider
// completes the tower only while the tower is solved, as often as it is solved.
TEST_F(DragonFlowsTest, TheChainsBreakOnceAndTheTowerCompletesOnlyWhenSolved) {
  Build();
  PuzzleItemCurveSlider* tower = Curve(24);
  tower->Pulled.Invoke(tower);
  EXPECT_FALSE(Shown(18));
  tower->FacesUnlocked.Invoke(tower);
  tower->FacesLocked.Invoke(tower);
  tower->Pulled.Invoke(tower);
  EXPECT_FALSE(Shown(18)) << "not toggled back";

  Curve(21)->ItemSolved();
  Step();
  EXPECT_TRUE(Shown(90)) << "the tower is not solved";
  EXPECT_EQ(State(22), PuzzleItem::kDisabled) << "as the level starts it";
  Curve(21)->Unsolve();
  tower->ItemSolved();
  Curve(21)->ItemSolved();
  Step();
  EXPECT_FALSE(Shown(90));
  EXPECT_TRUE(Checkpointed(kCheckpoints[4]));
  Of<VisibilityController>(90)->SetVisibleForReason(true, VisibilityReason::kScript);
  Curve(21)->Unsolve();
  tower->ItemSolved();  // its completion disabled, and so unsolved, it
  Curve(21)->ItemSolved();
  Step();
  EXPECT_FALSE(Shown(90)) << "no once-flag of its own";
}

// Slider B solved while pickup C is already collected changes its faces only; unsolved, it
// always disables the pickup.
TEST_F(DragonFlowsTest, SliderBsSolveLeavesACollectedPickupCAlone) {
  for (bool collected : {false, true}) {
    SCOPED_TRACE(collected ? "pickup C collected" : "pickup C not collected");
    Fresh();
    if (collected) Of<PuzzleItem>(8)->ItemSolved();
    const bool d_hint = HintOn(48);
    Slider(7)->ItemSolved();
    EXPECT_TRUE(Locked(80));
    EXPECT_FALSE(Locked(82));
    EXPECT_EQ(State(8), collected ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    EXPECT_EQ(HintOn(48), collected ? d_hint : true);
    Slider(7)->Unsolve();
    EXPECT_FALSE(Locked(80));
    EXPECT_TRUE(Locked(82));
    EXPECT_EQ(State(8), PuzzleItem::kDisabled);
  }
}

// Pickup C's hints: with the pagoda's stand showing its piece, target B's set 4 whatever target
// E's state; otherwise target E's hint when E is solved, else target B's set 3.
TEST_F(DragonFlowsTest, PickupCsHintFollowsThePagodasStandThenTargetE) {
  struct Case {
    const char* name;
    bool piece_shown;
    bool e_solved;
    int hinted;
    int set;
  };
  const Case cases[] = {
      {"stand showing, E solved", true, true, 44, 4},
      {"stand showing, E unsolved", true, false, 44, 4},
      {"stand empty, E solved", false, true, 49, 1},
      {"stand empty, E unsolved", false, false, 44, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    with_pagoda_slots_ = true;
    prepare_ = [this](LevelSkeleton& skeleton) {
      skeleton.Kind("ReceiverSlotsController", [](engine::GameObject& object) {
        object.SetActive(false);
        auto* slots = object.AddComponent<ReceiverSlotsController>();
        engine::GameObject* body = engine::GameObject::Create("PagodaBody", object.GetTransform());
        slots->SetBody(body->AddComponent<PathFollower>());
        engine::GameObject* slot = engine::GameObject::Create("PagodaSlot1", object.GetTransform());
        auto* receiver = slot->AddComponent<PuzzleItemReceiveInventory>();
        receiver->SetStateDefinition(Definition(kGameScene, slot->Name()));
        receiver->SetExpectedItems({"JPN_PagodaPiece"});
        slots->SlotAt(0).receiver = receiver;
        object.SetActive(true);
      });
    };
    Define("PagodaSlot1", PuzzleItem::kActive);
    DefineItem("JPN_PagodaPiece");
    Fresh();
    if (c.piece_shown) {
      auto* receiver =
          engine::GameObject::Find("PagodaSlot1")->GetComponent<PuzzleItemReceiveInventory>();
      receiver->ItemDropped.Invoke(receiver, ItemDroppedArgs{"JPN_PagodaPiece"});
      ASSERT_TRUE(Of<ReceiverSlotsController>(50)->Carrying());
    }
    if (c.e_solved) Of<PuzzleItem>(49)->ItemSolved();
    Of<PuzzleItem>(8)->SetState(PuzzleItem::kActive);
    TapOn(8);
    EXPECT_FALSE(HintOn(48));
    EXPECT_TRUE(HintOn(c.hinted));
    EXPECT_EQ(HintSet(c.hinted), c.set);
    EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// Two delays that end in one frame go on in the graph's update order, not in the order they
// were started: checkpoint J's wait before checkpoint H's.
TEST_F(DragonFlowsTest, TwoDelaysEndingInOneFrameGoOnInUpdateOrder) {
  Build();
  const size_t before = Reached().size();
  graph_->Table()->RunInput(JPN_Dragon::NodeLabel(192), "In");
  graph_->Table()->RunInput(JPN_Dragon::NodeLabel(163), "In");
  StepSeconds(2.6f);
  ASSERT_EQ(Reached().size(), before + 2);
  EXPECT_EQ(Reached()[before], SaveSlotInfo::CheckpointHash(kCheckpoints[9]));
  EXPECT_EQ(Reached()[before + 1], SaveSlotInfo::CheckpointHash(kCheckpoints[7]));
}

// The developer command with the graph's text runs receiver B's placed flow though nothing was
// dropped; any other text does nothing.
TEST_F(DragonFlowsTest, OnlyTheDevelopersTextRunsReceiverBsFlow) {
  Build();
  Command("dragon place receiver a");
  Step(90);
  EXPECT_EQ(graph_->VariableValue("DeveloperCommandText")->AsString(), "dragon place receiver a");
  EXPECT_EQ(State(30), PuzzleItem::kActive);
  EXPECT_EQ(Blocks(), 0);
  Command(kDeveloperCommand);
  EXPECT_EQ(State(30), PuzzleItem::kDisabled);
  EXPECT_EQ(Blocks(), 1);
  ASSERT_LT(FramesUntil([&] { return Checkpointed(kCheckpoints[0]); }), 300);
  EXPECT_TRUE(Shown(89));
  EXPECT_FALSE(Shown(26)) << "nothing was placed";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The external input writes one empty line and changes nothing; the reverse zoom clip plays
// the forward clip from its end.
TEST_F(DragonFlowsTest, TheExternalInputOnlyLogsAndTheReverseClipRunsFromTheEnd) {
  Build();
  const int infos = Logged().Count(engine::LogLevel::kInfo);
  ASSERT_TRUE(graph_->RunExternalInput(JPN_Dragon::kExternalInput));
  std::vector<std::string> lines = Logged().Messages(engine::LogLevel::kInfo);
  ASSERT_EQ(static_cast<int>(lines.size()), infos + 1);
  EXPECT_EQ(lines.back(), "");

  graph_->Table()->RunInput(JPN_Dragon::NodeLabel(81), "In");
  engine::AnimationState* state = Of<engine::Animation>(46)->GetState(kZoomTargetClip);
  ASSERT_NE(state, nullptr);
  EXPECT_LT(state->Speed(), 0.0f);
  EXPECT_NEAR(state->Time(), state->Length(), 1e-4f);
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(0.4f);
  EXPECT_EQ(Blocks(), 0);
}

// The cage tower is looked for every frame until it exists; switching the graph off takes every
// scene and shared handler, and on again gives each back once.
TEST_F(DragonFlowsTest, TheCageTowerIsFoundWhenItComesAndADisableTakesTheHandlers) {
  left_out_ = {Obj(24)};
  Build();
  Step(5);
  engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, Obj(24));
  late->GetTransform()->SetPosition({0, 100, 0});
  auto* tower = late->AddComponent<PuzzleItemCurveSlider>();
  tower->SetStateDefinition(Definition(kGameScene, Obj(24)));
  tower->SetSlideAxis({1, 0, 0});
  tower->SetLengths(1.0f, 2.0f);
  Step(2);
  EXPECT_EQ(tower->Pulled.Count(), 1);
  tower->Pulled.Invoke(tower);
  EXPECT_TRUE(Flag("ChainsBrokenSeen"));

  PuzzleItemSelector* mouth = Mouth(2);
  EXPECT_EQ(mouth->EventB.Count(), 4);
  component_->SetEnabled(false);
  EXPECT_EQ(mouth->EventB.Count(), 0);
  EXPECT_EQ(tower->Pulled.Count(), 0);
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(mouth->EventB.Count(), 4);
  EXPECT_EQ(tower->Pulled.Count(), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A step whose object the scene lacks ends its chain with an error naming the graph and the
// step; an object without its component skips the step with an error naming what it lacks, and
// a read keeps its last value.
TEST_F(DragonFlowsTest, AMissingObjectEndsItsChainAndAMissingComponentIsSkipped) {
  left_out_ = {Obj(54)};
  bare_ = {Obj(1)};
  Build();
  // The hook-up tells of the mouth without its selector, whose events it hears.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "'DragonSelectorB', which has no PuzzleItemSelector"))
      << Logged().Dump();
  const int at_start = Errors();
  // Pickup A's message dismissed: the zoom-out's view is missing, so the HUD and cutscene C
  // after it are not reached.
  auto* pickup = Of<InventoryItemPickup>(39);
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_FALSE(Shown(40));
  StepSeconds(0.5f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'M08'")) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "JPN_Dragon"));
  EXPECT_EQ(Errors(), at_start + 1);
  EXPECT_NE(LastHudClip(), kHudHide);
  EXPECT_EQ(Blocks(), 0);
  // Mouth B has no selector: its busy flag reads as the last value, false, so mouth A's release
  // treats it as idle, and its target lists read empty and are not written; each skipped step
  // says so.
  Clamp(2, 0);
  Unclamp(2);
  EXPECT_EQ(HintSet(43), 3);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "finds no PuzzleItemSelector on 'DragonSelectorB'"))
      << Logged().Dump();
  const int after_release = Errors();
  EXPECT_GT(after_release, at_start + 1);
  graph_->SetVariableValue("SliderAPastThreshold", false);
  Slider(4)->SetPosition(0.9f);
  Step(2);
  EXPECT_TRUE(Flag("SliderAPastThreshold"));
  // The target lists are read and written through the accessors, which cope without a word.
  EXPECT_EQ(Errors(), after_release) << Logged().Dump();
}

// Broken data: a cutscene object without its cutscene ends its chain with one error naming the
// graph and the cutscene, so the HUD it hid stays hidden and what its end would do never
// happens. The test scene therefore carries every cutscene and end face the flows start.
TEST_F(DragonFlowsTest, ACutsceneWithoutItsComponentEndsItsChainWithAnError) {
  Build();
  for (int o : {27, 34, 53}) EXPECT_NE(Of<engine::Cutscene>(o), nullptr) << Obj(o);
  for (int o : {28, 32}) EXPECT_NE(Of<Face>(o), nullptr) << Obj(o);

  Again();
  bare_ = {Obj(27)};
  Build();
  Command(kDeveloperCommand);
  StepSeconds(3.0f);
  EXPECT_EQ(LastHudClip(), kHudHide);
  EXPECT_FALSE(Checkpointed(kCheckpoints[0]));
  EXPECT_EQ(State(22), PuzzleItem::kDisabled) << "cutscene A's end never comes";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "' (Trigger Cutscene): "))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                std::string("the object ") + Obj(27) + " has no cutscene"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
