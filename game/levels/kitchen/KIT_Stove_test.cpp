// The stove's graph on its skeleton scene, in the tutorial's game: the knobs, the drops, the
// ignition, the arming, the flash, the reward and both pickups by real taps, drags, scripted
// solves, eyepiece switches and frames; a save after the ignition; the gaps and commands that
// leave a chain undone.
#include "game/levels/kitchen/KIT_Stove.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/kitchen/KIT_StoveData.h"
#include "game/levels/kitchen/KitchenAreaTestSupport.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace stove;
using engine::Vector3;

constexpr float kClipSeconds = 0.5f;
constexpr const char* kKettle = "KIT_Kettle";
constexpr const char* kReward = "KIT_StoveReward";
constexpr const char* kExpectedWrong = "KIT_Poker";  // a receiver takes it, the graph does not
constexpr const char* kUnexpected = "KIT_Spoon";     // no receiver takes it
const Vector3 kSliderSolvedAt(0.3f, 0, 0);
const Vector3 kSliderUnsolvedAt(-0.3f, 0, 0);
const Vector3 kSwingUpperAt(0, 0.4f, 0);
const Vector3 kSwingUnsolvedAt(0, -0.4f, 0);

std::vector<std::string> Items() {
  return {kKettle, kReward, kFirstCorrectItem, kSecondCorrectItem, kExpectedWrong, kUnexpected};
}

bool StartsActive(const std::string& name) {
  for (const char* active :
       {kStartingA, kStartingB, kStartingC, kFirstSlider, kSwing, kFirstReceiver})
    if (name == active) return true;
  return false;
}

class KitStoveTest : public testing::KitchenAreaTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& prepare = nullptr,
             const std::string& saved = {}, const std::function<void()>& before_start = nullptr) {
    for (const std::string& item : Items()) DefineItem(item);
    component_ = BuildArea<KIT_StoveComponent, KIT_Stove>(
        [](const std::string& name) {
          return StartsActive(name) ? PuzzleItem::kActive : PuzzleItem::kDisabled;
        },
        [&](LevelSkeleton& skeleton) {
          ItemKind<PuzzleItemSlider>(skeleton, "PuzzleItemSlider");
          ItemKind<PuzzleItemFlintMultiSpark>(skeleton, "PuzzleItemFlintMultiSpark");
          // The stove's own face is its eyepiece view; it comes back to the desk.
          skeleton.Kind("GogglesReactiveBase", [this](engine::GameObject& object) {
            MakeFaceOn(object);
            object.AddComponent<GogglesReactiveBase>()->SetNormalFace(desk_);
          });
          if (prepare) prepare(skeleton);
        },
        saved,
        [&] {
          Furnish();
          if (before_start) before_start();
        });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    external_ = graph_->ExternalOutputEvent(KIT_Stove::kExternalOutput)
                    ->Add([this](engine::Object*, const engine::EventArgs&) { ++external_raised_; });
    Step();  // the solved-event components the graph added relay from their start
  }

  // What the level gives the stove's objects beyond their kinds.
  void Furnish() {
    auto clip = [this](const char* name, const char* clip_name) {
      if (engine::GameObject* object = Object(name)) {
        AddClip(object, clip_name, kClipSeconds);
        object->AddComponent<AnimationSaver>();
      }
    };
    clip(kSecondSlider, kFirstClip);
    clip(kAnimatedItem, kSecondClip);
    clip(kLatch, kLatchClip);
    if (engine::GameObject* latch = Object(kLatch)) latch->AddComponent<engine::BoxCollider>();
    for (const char* name : {kFirstSlider, kSecondSlider}) {
      if (auto* slider = Get<PuzzleItemSlider>(name)) {
        slider->SetSlideAxis({1, 0, 0});
        slider->SetLength(0.5f);
      }
    }
    // The receivers too: a correct drop shows its receiver again.
    std::vector<std::string> shown = {kFlashTrigger, kSwing,          kSwingSuccessor,
                                      kFirstSlider,  kSliderSuccessor, kGlow,
                                      kFirstReceiver, kSecondReceiver};
    for (const char* name : kFlashObjects) shown.push_back(name);
    for (const std::string& name : shown)
      if (engine::GameObject* object = Object(name)) object->AddComponent<VisibilityController>();
    // Waiting in the wings, hidden from the start: the glow and the two successors.
    for (const char* name : {kGlow, kSwingSuccessor, kSliderSuccessor})
      if (auto* visibility = Get<VisibilityController>(name))
        SetField(visibility, "InitialHiddenReasons",
                 engine::Variant(static_cast<int>(VisibilityReason::kScript)));
    for (const char* name : {kFlint, kSliderSuccessor, kWaterPitWayIn}) LinkHint(name);
    hints_->AddHint(std::string(kCrossHintScene) + "::" + kCrossHintTarget, false);
    int k = 0;
    for (auto [name, item] : {std::pair{kFirstPickup, kKettle}, std::pair{kSecondPickup, kReward}}) {
      if (engine::GameObject* object = Object(name)) {
        object->AddComponent<VisibilityController>();
        object->GetComponent<InventoryItemPickup>()->SetItemName(item);
        PlaceAt(name, {-2.0f + 1.0f * static_cast<float>(k), 1.6f, 5});
      }
      ++k;
    }
    k = 0;
    for (auto [name, item] : {std::pair{kFirstReceiver, kFirstCorrectItem},
                              std::pair{kSecondReceiver, kSecondCorrectItem}}) {
      if (auto* receiver = Get<PuzzleItemReceiveInventory>(name)) {
        receiver->SetExpectedItems({item, kExpectedWrong});
        PlaceAt(name, {1.0f + 1.0f * static_cast<float>(k), 1.6f, 5});
      }
      ++k;
    }
    for (const char* name : {kFirstLit, kSecondLit}) {
      if (engine::GameObject* object = Object(name)) {
        object->AddComponent<engine::Light>()->SetEnabled(false);
        object->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
      }
    }
    for (const char* name : kFlipBooks)
      if (auto* book = Get<ImageSequencePlayer>(name)) book->SetEnabled(false);
    for (auto [name, at] : {std::pair{kSliderSolvedPose, kSliderSolvedAt},
                            std::pair{kSliderUnsolvedPose, kSliderUnsolvedAt},
                            std::pair{kSwingUpperPose, kSwingUpperAt},
                            std::pair{kSwingUnsolvedPose, kSwingUnsolvedAt}})
      if (engine::GameObject* object = Object(name)) object->GetTransform()->SetLocalPosition(at);
  }

  GogglesReactiveBase* Stove() const { return Get<GogglesReactiveBase>(kStove); }
  bool Flag(const char* label) const { return graph_->VariableValue(label)->AsBool(); }
  std::string Text(const char* label) const { return graph_->VariableValue(label)->AsString(); }
  bool Playing(const char* name) const {
    auto* animation = Get<engine::Animation>(name);
    return animation != nullptr && animation->IsPlaying();
  }
  Vector3 LocalAt(const char* name) const {
    return Object(name)->GetTransform()->LocalPosition();
  }
  Face* FaceOf(const char* name) const { return Get<Face>(name); }
  void Settle() {
    StepThroughBlocks(1200);
    StepUntilIdleCamera();
  }

  // Knobs A, B and C by taps: the flue's clip and face, the dial's clip and face, the flint's
  // face after its pause.
  void Knobs() {
    Tap(At(kStartingA));
    EXPECT_EQ(Blocks(), 1) << "knob A's pause";
    int frames = FramesUntil([&] { return Playing(kSecondSlider); });
    EXPECT_NEAR(frames * kFrameTime, 0.5f, 2 * kFrameTime);
    FramesUntil([&] { return StateOf(kSecondSlider) == PuzzleItem::kActive; });
    EXPECT_EQ(StateOf(kSecondSlider), PuzzleItem::kActive);
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(kSecondSliderFace));

    Tap(At(kStartingB));
    EXPECT_TRUE(Playing(kAnimatedItem)) << "at once, without a pause";
    FramesUntil([&] { return StateOf(kAnimatedItem) == PuzzleItem::kActive; });
    EXPECT_EQ(StateOf(kAnimatedItem), PuzzleItem::kActive);
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(kAnimatedItemFace));

    Tap(At(kStartingC));
    frames = FramesUntil([&] { return Locked(kFlintApproachFace); });
    EXPECT_NEAR(frames * kFrameTime, 0.6f, 2 * kFrameTime);
    EXPECT_FALSE(Locked(kFlintFace));
    FramesUntil([&] { return Checkpointed(kFlintFaceCheckpoint); });
    EXPECT_EQ(StateOf(kFlint), PuzzleItem::kActive);
    EXPECT_EQ(StateOf(kSecondReceiver), PuzzleItem::kActive);
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(kFlintFace));
    EXPECT_EQ(Blocks(), 0);
  }

  // Wrong items change only the stored name; the right ones wake the grate and arm the flint.
  void Drops() {
    for (const char* item : {kUnexpected, kExpectedWrong, kFirstCorrectItem, kSecondCorrectItem})
      Collect(item);
    for (const char* wrong : {kUnexpected, kExpectedWrong}) {
      DropOn(wrong, kFirstReceiver);
      EXPECT_EQ(Text("V005"), wrong);
      EXPECT_TRUE(inventory_->IsHeld(wrong));
      EXPECT_EQ(StateOf(kFirstReceiver), PuzzleItem::kActive);
      EXPECT_EQ(StateOf(kDropUnlocked), PuzzleItem::kDisabled);
    }
    DropOn(kFirstCorrectItem, kFirstReceiver);
    EXPECT_EQ(Text("V005"), kFirstCorrectItem);
    EXPECT_FALSE(inventory_->IsHeld(kFirstCorrectItem));
    EXPECT_EQ(StateOf(kFirstReceiver), PuzzleItem::kDisabled);
    EXPECT_EQ(StateOf(kDropUnlocked), PuzzleItem::kActive);
    FramesUntil([&] { return Checkpointed(kFirstDropCheckpoint); });
    EXPECT_TRUE(Checkpointed(kFirstDropCheckpoint));
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(kDropFace));

    ASSERT_FALSE(Get<PuzzleItemFlintMultiSpark>(kFlint)->Armed());
    DropOn(kSecondCorrectItem, kSecondReceiver);
    EXPECT_EQ(Text("V006"), kSecondCorrectItem);
    EXPECT_EQ(StateOf(kSecondReceiver), PuzzleItem::kDisabled);
    EXPECT_TRUE(Get<PuzzleItemFlintMultiSpark>(kFlint)->Armed());
    EXPECT_TRUE(HintOn(kFlint));
    EXPECT_TRUE(Checkpointed(kSecondDropCheckpoint));
    EXPECT_EQ(Blocks(), 0);
  }

  // The flint solved: its hint withdrawn, the fire's effects, cutscene 1 to the hob, then the
  // ash slider swapped for the pot lid and the kettle woken.
  void Ignite() {
    Get<PuzzleItemFlintMultiSpark>(kFlint)->ItemSolved();
    EXPECT_FALSE(HintOn(kFlint));
    ExpectFireLit();
    EXPECT_TRUE(Locked(kIgnitionFaceA));
    EXPECT_TRUE(Locked(kIgnitionFaceB));
    EXPECT_TRUE(controller_->IsCutscenePlaying());
    FramesUntil([&] { return Checkpointed(kIgnitionCheckpoint); });
    ExpectIgnitionFollowUp();
    Settle();
  }
  void ExpectFireLit() {
    EXPECT_TRUE(Get<ObjectGroupToggle>(kObjectGroup)->IsPlaying());
    for (const char* book : kFlipBooks) EXPECT_TRUE(Get<ImageSequencePlayer>(book)->IsPlaying());
    for (const char* lit : {kFirstLit, kSecondLit}) {
      EXPECT_TRUE(Get<engine::Light>(lit)->Enabled()) << lit;
      EXPECT_TRUE(Get<engine::MeshRenderer>(lit)->Enabled()) << lit;
    }
    EXPECT_TRUE(Shown(kGlow));
  }
  void ExpectIgnitionFollowUp() {
    EXPECT_TRUE(Checkpointed(kIgnitionCheckpoint));
    EXPECT_FALSE(Locked(kCookingFace));
    EXPECT_FALSE(Shown(kFirstSlider));
    EXPECT_EQ(StateOf(kFirstSlider), PuzzleItem::kDisabled);
    EXPECT_TRUE(Shown(kSliderSuccessor));
    EXPECT_EQ(StateOf(kSliderSuccessor), PuzzleItem::kActive);
    EXPECT_EQ(StateOf(kFirstPickup), PuzzleItem::kActive);
    EXPECT_TRUE(Flag("V001")) << "the slider retired";
  }

  // The grate tapped with the eyepiece on: the stove armed, its move at the armed speed and
  // both factors back at once; the move's end saves once, the next move nothing.
  void Arm() {
    goggles_->Activate(false);
    Step();
    ASSERT_FALSE(Stove()->IsMoving()) << "not listening before it is armed";
    Tap(At(kDropUnlocked));
    EXPECT_TRUE(Locked(kEyepieceChainFace));
    for (const char* woken : {kFlashTrigger, kThirdActivated, kFourthActivated})
      EXPECT_EQ(StateOf(woken), PuzzleItem::kActive) << woken;
    EXPECT_FALSE(Locked(kSideFaceA));
    EXPECT_FALSE(Locked(kSideFaceB));
    EXPECT_TRUE(Stove()->IsMoving());
    EXPECT_FLOAT_EQ(driver_->SpeedFactor(), kArmedSpeedFactor) << "the move it starts";
    EXPECT_FLOAT_EQ(Stove()->ActivationSpeedFactor(), 1.0f) << "and no other";
    EXPECT_FLOAT_EQ(Stove()->DeactivationSpeedFactor(), 1.0f);
    EXPECT_TRUE(Flag("V002"));
    FramesUntil([&] { return !Stove()->IsMoving(); });
    EXPECT_TRUE(Checkpointed(kEyepieceCheckpoint));
    EXPECT_FALSE(Flag("V002"));
    goggles_->Deactivate(false);
    EXPECT_TRUE(Stove()->IsMoving()) << "still listening";
    Settle();
    EXPECT_EQ(CheckpointCount(kEyepieceCheckpoint), 1) << "saved once";
  }

  // The damper tapped with the eyepiece on: the latch's clip, and the white flash after which
  // the eyepiece is off, six objects toggled and cutscene 2 starts with the fade-in; then the
  // hatch swapped for the oven door.
  void Flash() {
    goggles_->Activate(false);
    Settle();  // the armed stove reacts
    ASSERT_TRUE(goggles_->IsActive());
    Tap(At(kFlashTrigger));
    EXPECT_FALSE(Get<engine::BoxCollider>(kLatch)->Enabled());
    EXPECT_TRUE(Playing(kLatch));
    EXPECT_FALSE(Stove()->IsListening()) << "the stove no longer reacts";
    EXPECT_TRUE(FadeManager::Instance()->IsFadingOut());
    int frames = FramesUntil([&] { return !FadeManager::Instance()->IsFadingOut(); });
    EXPECT_NEAR(frames * kFrameTime, 0.4f, 3 * kFrameTime);
    EXPECT_FALSE(goggles_->IsActive()) << "the eyepiece off";
    for (const char* name : kFlashObjects) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_FALSE(Shown(kFlashTrigger));
    EXPECT_TRUE(FadeManager::Instance()->IsFadingIn());
    EXPECT_TRUE(controller_->IsCutscenePlaying()) << "cutscene 2 while the screen is white";
    FramesUntil([&] { return StateOf(kSwingSuccessor) == PuzzleItem::kActive; });
    EXPECT_TRUE(Locked(kStove));
    FramesUntil([&] { return StateOf(kSwing) == PuzzleItem::kDisabled; });
    EXPECT_FALSE(Shown(kSwing));
    EXPECT_TRUE(Shown(kSwingSuccessor));
    Settle();
  }

  // The oven door tapped: a pause, the reward face, the reward pickup.
  void Reward() {
    Tap(At(kSwingSuccessor));
    FramesUntil([&] { return Locked(kRewardChainFaceA); });
    EXPECT_TRUE(Locked(kRewardChainFaceB));
    EXPECT_FALSE(Locked(kRewardFace));
    FramesUntil([&] { return Checkpointed(kRewardCheckpoint); });
    EXPECT_EQ(StateOf(kSecondPickup), PuzzleItem::kActive);
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(kRewardFace));
  }

  void Pickups() {
    TakePickup(kFirstPickup);
    EXPECT_TRUE(HintOn(kWaterPitWayIn));
    EXPECT_FALSE(HintOn(kSliderSuccessor));
    EXPECT_TRUE(Locked(kCookingFace));
    EXPECT_TRUE(Checkpointed(kCookingCheckpoint));
    TakePickup(kSecondPickup);
    EXPECT_TRUE(hints_->IsHintAvailableInScene(kCrossHintScene, kCrossHintTarget));
    EXPECT_TRUE(Checkpointed(kCrossHintCheckpoint));
    Settle();
  }

  KIT_StoveComponent* component_ = nullptr;
  KIT_Stove* graph_ = nullptr;
  engine::Subscription external_;
  int external_raised_ = 0;
};

TEST_F(KitStoveTest, TheWholeStoveByTapsDropsSolvesAndTheEyepiece) {
  Build();
  Knobs();
  Drops();
  Ignite();
  Arm();
  Flash();
  Reward();
  Pickups();
  for (const char* checkpoint :
       {kRewardCheckpoint, kFlintFaceCheckpoint, kIgnitionCheckpoint, kFirstDropCheckpoint,
        kSecondDropCheckpoint, kEyepieceCheckpoint, kCrossHintCheckpoint, kCookingCheckpoint})
    EXPECT_EQ(CheckpointCount(checkpoint), 1) << checkpoint;
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(external_raised_, 0) << "the host never hears from the stove";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the ignition, restored in a fresh World: the states, visibilities and clips come
// back and nothing runs again; the slider-retired flag starts false again, so the ash slider's
// tray follows it once more.
TEST_F(KitStoveTest, TheStateAfterTheIgnitionComesBackFromASaveAndNoChainRepeats) {
  Build();
  Knobs();
  Drops();
  Ignite();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  std::string saved = SavedGameScene();

  Again(Items());
  // Applied once the scene has started: an object whose visibility controller hides it at start
  // would otherwise hide again after a load that came first.
  Build();
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(StateOf(kSecondSlider), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kAnimatedItem), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kFirstReceiver), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(kSecondReceiver), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(kDropUnlocked), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kFirstSlider), PuzzleItem::kDisabled);
  EXPECT_FALSE(Shown(kFirstSlider));
  EXPECT_TRUE(Shown(kSliderSuccessor));
  EXPECT_EQ(StateOf(kSliderSuccessor), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(kFirstPickup), PuzzleItem::kActive);
  EXPECT_TRUE(Get<PuzzleItemFlintMultiSpark>(kFlint)->Armed());
  EXPECT_NEAR(LocalAt(kSecondSlider).x, 1.0f, 1e-4f) << "the flue's clip at its end";
  EXPECT_NEAR(LocalAt(kAnimatedItem).x, 1.0f, 1e-4f) << "the dial's clip at its end";
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(controller_->IsCutscenePlaying());
  for (const char* checkpoint : {kFlintFaceCheckpoint, kIgnitionCheckpoint, kFirstDropCheckpoint,
                                 kSecondDropCheckpoint})
    EXPECT_EQ(CheckpointCount(checkpoint), 0) << checkpoint;
  EXPECT_FALSE(Flag("V001"));
  Get<PuzzleItemSlider>(kFirstSlider)->ItemSolved();
  EXPECT_EQ(LocalAt(kSliderFollower), kSliderSolvedAt) << "the retired slider's tray follows";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The reveal-pending flag is not saved: a stove armed before the save does not record its
// eyepiece checkpoint for the first move after the reload.
TEST_F(KitStoveTest, AnArmedStoveSavedBeforeItsFirstMoveRecordsNoCheckpointAfterAReload) {
  Build();
  Get<PuzzleItem>(kDropUnlocked)->SetState(PuzzleItem::kActive);
  Tap(At(kDropUnlocked));
  ASSERT_TRUE(Flag("V002"));
  ASSERT_FALSE(Stove()->IsMoving()) << "the eyepiece is off: nothing to reveal yet";
  std::string saved = SavedGameScene();

  Again(Items());
  Build(nullptr, saved);
  EXPECT_FALSE(Flag("V002"));
  Stove()->EnableAndSync();  // as the stove's own listening would
  goggles_->Activate(false);
  Settle();
  EXPECT_FALSE(Checkpointed(kEyepieceCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Armed with the eyepiece off, saved, restored in a fresh World and not armed again: the
// eyepiece switched on at the desk still takes the camera into the stove's view, and the damper
// reached there works.
TEST_F(KitStoveTest, AnArmedStoveStaysArmedAfterARestoreAndItsDamperIsReachedThroughTheEyepiece) {
  Build();
  Get<PuzzleItem>(kDropUnlocked)->SetState(PuzzleItem::kActive);
  Tap(At(kDropUnlocked));
  ASSERT_TRUE(Stove()->IsListening());
  ASSERT_FALSE(Stove()->IsMoving());
  std::string saved = SavedGameScene();

  Again(Items());
  Build(nullptr, saved);
  EXPECT_TRUE(Stove()->IsListening());
  goggles_->Activate(false);
  EXPECT_TRUE(Stove()->IsMoving());
  Settle();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(kStove));
  Flash();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Before the slider is retired its tray follows its solve and unsolve; the hatch's handle
// follows its upper limit and its unsolve, and no other of their events.
TEST_F(KitStoveTest, TheFollowersTakeTheirPosesFromTheSliderAndTheHatch) {
  Build();
  auto* slider = Get<PuzzleItemSlider>(kFirstSlider);
  slider->ItemSolved();
  EXPECT_EQ(LocalAt(kSliderFollower), kSliderSolvedAt);
  slider->Unsolve();
  EXPECT_EQ(LocalAt(kSliderFollower), kSliderUnsolvedAt);
  auto* swing = Get<PuzzleItemFreeRotateBetweenPoints>(kSwing);
  swing->HitLowerLimit.Invoke(swing);
  swing->LeftUpperLimit.Invoke(swing);
  EXPECT_EQ(LocalAt(kSwingFollower), Vector3(0, 0, 0));
  swing->HitUpperLimit.Invoke(swing);
  EXPECT_EQ(LocalAt(kSwingFollower), kSwingUpperAt);
  swing->ItemSolved();
  swing->Unsolve();
  EXPECT_EQ(LocalAt(kSwingFollower), kSwingUnsolvedAt);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A developer command with another text does nothing; the stove's own text repeats the
// ignition's effects and cutscene 1 without touching the flint's hint.
TEST_F(KitStoveTest, TheDeveloperCommandRepeatsTheIgnitionWithoutTheFlintsHint) {
  Build();
  hints_->SetHintAvailable(Get<HintLink>(kFlint), true);
  Command("Something else");
  Step(10);
  EXPECT_FALSE(Get<ObjectGroupToggle>(kObjectGroup)->IsPlaying());
  EXPECT_FALSE(controller_->IsCutscenePlaying());
  Command(kCommand);
  EXPECT_EQ(Text("V007"), kCommand);
  ExpectFireLit();
  EXPECT_TRUE(controller_->IsCutscenePlaying());
  FramesUntil([&] { return Checkpointed(kIgnitionCheckpoint); });
  ExpectIgnitionFollowUp();
  EXPECT_TRUE(HintOn(kFlint)) << "the flint's hint is left alone";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitStoveTest, ASecondSolveRunsItsChainAgainAndThePotLidsSolveWithdrawsItsHint) {
  Build();
  auto* knob = Get<PuzzleItem>(kStartingB);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Get<PuzzleItem>(kAnimatedItem)->SetState(PuzzleItem::kDisabled);
    knob->ClearSolvedFlag();
    knob->ItemSolved();
    EXPECT_TRUE(Playing(kAnimatedItem));
    FramesUntil([&] { return StateOf(kAnimatedItem) == PuzzleItem::kActive; });
    EXPECT_EQ(StateOf(kAnimatedItem), PuzzleItem::kActive);
    Settle();
  }
  hints_->SetHintAvailable(Get<HintLink>(kSliderSuccessor), true);
  Get<PuzzleItem>(kSliderSuccessor)->ItemSolved();
  EXPECT_FALSE(HintOn(kSliderSuccessor));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Where an object is missing a method step, or a pose its copy, the chain ends there with an
// error naming the graph and the step; a cutscene that cannot start leaves its follow-up undone.
TEST_F(KitStoveTest, EachGapEndsOnlyTheChainThatNeedsIt) {
  struct Case {
    const char* what;
    const char* left_out;
    const char* without_component;
    std::function<void()> act;
    std::function<void()> expect;
    const char* error;  // the step the one error names, or none
  };
  auto arm = [this] {
    Get<PuzzleItem>(kDropUnlocked)->SetState(PuzzleItem::kActive);
    Tap(At(kDropUnlocked));
  };
  auto ignite = [this] { Get<PuzzleItem>(kFlint)->ItemSolved(); };
  const Case cases[] = {
      {"no stove: arming ends at its call, before the flag; the reads give 0", kStove, nullptr,
       arm,
       [this] {
         EXPECT_EQ(StateOf(kFlashTrigger), PuzzleItem::kActive) << "the steps before it run";
         EXPECT_FALSE(Flag("V002"));
         EXPECT_FLOAT_EQ(graph_->VariableValue("V003")->AsFloat(), 0.0f);
       },
       "'KIT_Stove': step 'M002'"},
      {"a stove without its eyepiece reaction: the calls are skipped, the flag set", nullptr,
       kStove, arm,
       [this] {
         EXPECT_TRUE(Flag("V002"));
         EXPECT_FLOAT_EQ(graph_->VariableValue("V004")->AsFloat(), 0.0f);
       },
       "step 'M002' finds no GogglesReactiveBase on"},
      {"no flint: the tinder slot retires, then the chain ends", kFlint, nullptr,
       [this] {
         Get<PuzzleItem>(kSecondReceiver)->SetState(PuzzleItem::kActive);
         Collect(kSecondCorrectItem);
         DropOn(kSecondCorrectItem, kSecondReceiver);
       },
       [this] {
         EXPECT_EQ(StateOf(kSecondReceiver), PuzzleItem::kDisabled);
         EXPECT_FALSE(Checkpointed(kSecondDropCheckpoint));
       },
       "'KIT_Stove': step 'M004'"},
      {"no third flip-book: the later ones and the cutscene never start", kFlipBooks[2], nullptr,
       ignite,
       [this] {
         EXPECT_TRUE(Get<ImageSequencePlayer>(kFlipBooks[1])->IsPlaying());
         EXPECT_FALSE(Get<ImageSequencePlayer>(kFlipBooks[3])->IsPlaying());
         EXPECT_FALSE(Locked(kIgnitionFaceA));
         EXPECT_FALSE(Checkpointed(kIgnitionCheckpoint));
       },
       "'KIT_Stove': step 'M008'"},
      {"a cutscene object without its cutscene: the ignition's follow-up never comes", nullptr,
       kFirstCutscene, ignite,
       [this] {
         EXPECT_TRUE(Locked(kIgnitionFaceA));
         StepSeconds(2.0f);
         EXPECT_EQ(StateOf(kFirstPickup), PuzzleItem::kDisabled);
         EXPECT_FALSE(Flag("V001"));
         EXPECT_FALSE(Checkpointed(kIgnitionCheckpoint));
       },
       "Graph 'KIT_Stove': node 'N049' (Trigger Cutscene): "
       "the object KIT_StoveIgnitionCutscene has no cutscene"},
      {"no slider pose: the tray's copy ends its chain", kSliderSolvedPose, nullptr,
       [this] { Get<PuzzleItem>(kFirstSlider)->ItemSolved(); },
       [this] { EXPECT_EQ(LocalAt(kSliderFollower), Vector3(0, 0, 0)); },
       "'KIT_Stove': step 'N058'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build([&](LevelSkeleton& skeleton) {
      if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
      if (c.without_component != nullptr) skeleton.WithoutComponent(c.without_component);
    });
    Logged().Clear();
    c.act();
    c.expect();
    Settle();
    EXPECT_EQ(Blocks(), 0);
    if (c.error != nullptr) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                    c.error))
          << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    external_.Remove();
    Again(Items());
  }
}

}  // namespace
}  // namespace cindral::levels
