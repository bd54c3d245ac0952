// The stairs' graph on its skeleton scene: the three stages by real taps with their pauses,
// clips, sounds, states, savers, poses, hints and the examine exit; a save after stage two; the
// gaps that leave a stage undone.
#include "game/levels/kitchen/KIT_Stairs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/kitchen/KitchenTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/AnimationPlayableSaver.h"
#include "game/save/AnimationSaver.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/scenefx/animation/AnimationClipHolder.h"
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"

namespace cindral::levels {
namespace {

using S = KIT_Stairs;
using engine::Vector3;

// The hatch clip and both flight clips get this length, so the expected times below can be added
// up: stage one takes a 0.5 s pause and a 0.5 s clip, about one second in all.
constexpr float kClipSeconds = 0.5f;
// The indexes 0, 1 and 2 match the order in which Build defines the triggers, before any piece; a
// definition put ahead of them would call for new indexes.
const Vector3 kFirstAt = LevelSkeleton::ItemPosition(0);
const Vector3 kSecondAt = LevelSkeleton::ItemPosition(1);
const Vector3 kThirdAt = LevelSkeleton::ItemPosition(2);
// The two poses differ in every coordinate, so a position check shows which of the copies, N012 or
// N013, ran last.
const Vector3 kFirstPoseAt(0.25f, 0.5f, 0.75f);
const Vector3 kSecondPoseAt(-1, 2, -3);
constexpr const char* kPieces[] = {S::kStageOnePieceA, S::kStageOnePieceB, S::kStageTwoPieceA,
                                   S::kStageTwoPieceB};
// These are the targets of N018, N019 and N020, in that order.
constexpr const char* kHinted[] = {S::kSecondTrigger, S::kThirdTrigger, S::kLantern};

// Each test calls Build first, then taps or solves the triggers and steps frames. Helpers that
// look up scene objects or the graph need the skeleton and component that Build creates.
class KitStairsTest : public testing::KitchenGraphTest {
 protected:
  // `shape` adjusts the skeleton, `before_start` the game once it is made; a saved game scene
  // is applied before the first frame.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = {}, const std::function<void()>& before_start = nullptr) {
    // Triggers start active so that a tap can solve them, while the pieces start disabled so that
    // a stage's waking of them can be seen.
    for (const char* trigger : {S::kFirstTrigger, S::kSecondTrigger, S::kThirdTrigger})
      Define(trigger, PuzzleItem::kActive);
    for (const char* piece : kPieces) Define(piece, PuzzleItem::kDisabled);
    DefineItem(S::kLantern);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    if (shape) shape(*skeleton_);
    // The order inside this callback counts: Furnish adds the savers and hints first, then
    // before_start changes the game, and a save is applied last, onto components that already
    // exist.
    component_ = BuildGraph<KIT_StairsComponent, KIT_Stairs>(*skeleton_, [&](engine::GameObject&) {
      Furnish();
      if (before_start) before_start();
      if (!saved.empty()) LoadGameScene(saved);
    });
    // Stage three changes the lantern in the inventory, so it must be held; a restored game may
    // hold it already, and it is not collected twice.
    if (!inventory_->IsHeld(S::kLantern)) Collect(S::kLantern);
    // Whatever the setup logged or counted is dropped here, so the error and sound counts in a
    // test cover only what happens after Build.
    Logged().Clear();
    audio_.clear();
    heard_.clear();
    // Each sound node's Finished event raises a counter under its own label, so a test can tell
    // which stage's sound ran and how often. A label that never finished has no entry, which is
    // why an empty map means silence.
    for (const char* label : {"N015", "N016", "N017"}) {
      auto* node = component_->Graph()->NodeAs<PlayAudioEventSourceNode>(label);
      heard_.push_back(node->Finished.Add([this, label](engine::Object*, const engine::EventArgs&) {
        ++audio_[label];
      }));
    }
  }

  // What the level gives the stairs' objects beyond their kinds.
  void Furnish() {
    for (const char* piece : kPieces) {
      engine::GameObject* object = skeleton_->Find(piece);
      // A case may leave an object out of the skeleton, so each lookup here may find nothing and
      // is then skipped.
      if (object == nullptr) continue;
      // The switched component: a sound source, off until the saver switches it on.
      object->AddComponent<AudioEventSource>()->SetEnabled(false);
      // The saver is told by type name which component it switches. This is the sound source added
      // just above, so its enabled flag shows whether the saver was switched on.
      object->AddComponent<ComponentEnabledSaver>()->SetComponentTypeName("AudioEventSource");
    }
    for (const char* name : kHinted) {
      engine::GameObject* object = skeleton_->Find(name);
      if (object == nullptr) continue;
      object->AddComponent<HintLink>();
      // The hint is registered as not available, so HintOn turns true only after a stage has
      // offered it. HintOn builds its key in the same way.
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, name), false);
    }
    if (engine::GameObject* pose = skeleton_->Find(S::kFirstPose))
      pose->GetTransform()->SetLocalPosition(kFirstPoseAt);
    if (engine::GameObject* pose = skeleton_->Find(S::kSecondPose))
      pose->GetTransform()->SetLocalPosition(kSecondPoseAt);
    if (engine::GameObject* hatch = skeleton_->Find(S::kHatch)) {
      // The clip is given under the name that N011 plays; with another name the node would not
      // find it.
      GiveClip(hatch, S::kHatchClip, kClipSeconds);
      hatch->AddComponent<AnimationSaver>();
    }
    if (engine::GameObject* flight = skeleton_->Find(S::kFlight))
      flight->AddComponent<AnimationPlayableSaver>();
    int k = 0;
    for (const char* name : {S::kFirstClipHolder, S::kSecondClipHolder}) {
      // Counted before the null check, so the second holder keeps number 2 even if the first is
      // missing: its clip is then still "StairsFlight2" with an end value of 0.1 * 2 = 0.2.
      ++k;
      auto* holder = Item<AnimationClipHolder>(name);
      // The holder is null both when its object was left out and when only the component was taken
      // away; no clip is made in either case.
      if (holder == nullptr) continue;
      clips_.push_back(
          std::make_unique<engine::AnimationClip>("StairsFlight" + std::to_string(k), kClipSeconds));
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              engine::AnimationCurve::Linear(0, 0, kClipSeconds, 0.1f * k));
      // The holder gets a plain pointer; clips_ owns the clip and has to outlive its use by the
      // holder.
      holder->SetClip(clips_.back().get());
    }
  }

  PuzzleItem* Piece(const char* name) const { return Item<PuzzleItem>(name); }
  // Reads the sound source's flag and not the saver's own, so it shows the effect of the switch. A
  // missing object or source counts as off.
  bool SaverOn(const char* piece) const {
    auto* source = Item<AudioEventSource>(piece);
    return source != nullptr && source->Enabled();
  }
  bool HintOn(const char* name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, name));
  }
  Vector3 MovedAt() const { return skeleton_->Find(S::kMoved)->GetTransform()->LocalPosition(); }
  PlayAnimationPlayableNode* Player(const char* label) const {
    return component_->Graph()->NodeAs<PlayAnimationPlayableNode>(label);
  }
  // Looks up the hatch without a null check, so it is for builds that keep the hatch and its
  // Animation.
  bool HatchPlaying() const {
    return skeleton_->Find(S::kHatch)->GetComponent<engine::Animation>()->IsPlaying();
  }
  bool ExitAllowed() const { return inventory_->ExamineExitAllowed(); }
  // Steps until the checkpoint is reached; the examine exit must stay forbidden until then.
  int UntilCheckpointWithExitForbidden(const char* checkpoint, int* most_blocks = nullptr) {
    // The checkpoint is looked at before the exit, so the frame that releases the exit and saves
    // in one call is not counted against the rule. If the checkpoint never comes, the loop gives
    // up and returns 600.
    int frames = 0;
    // Sampled before the first step as well, so a block already in place at the call is part of
    // the maximum.
    if (most_blocks != nullptr) *most_blocks = Blocks();
    while (!Checkpointed(checkpoint) && frames < 600) {
      EXPECT_FALSE(ExitAllowed()) << "frame " << frames;
      Step();
      ++frames;
      if (most_blocks != nullptr) *most_blocks = std::max(*most_blocks, Blocks());
    }
    return frames;
  }

  // Returns once the checkpoint is reached, or when FramesUntil stops waiting; a test that depends
  // on the stage has to check the result itself.
  void StageOne() {
    Tap(kFirstAt);
    FramesUntil([&] { return Checkpointed(S::kStageOneCheckpoint); });
  }
  void StageTwo() {
    Tap(kSecondAt);
    FramesUntil([&] { return Checkpointed(S::kStageTwoCheckpoint); });
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  KIT_StairsComponent* component_ = nullptr;
  std::map<std::string, int> audio_;  // Finished of each audio node
  std::vector<engine::Subscription> heard_;
};

TEST_F(KitStairsTest, TheGraphHasItsTwentyFiveNodesThirteenStepsAndItsOwnFrameOrder) {
  // No scene is needed here, since the constructor alone declares the structure. The 38 nodes are
  // 25 nodes plus 13 method steps. The 7 scene events are two each for O002 and O003 and three for
  // O004. The 8 node events are four After Delay and four Finished; N004's After Delay counts once
  // although it has two links.
  KIT_Stairs graph;
  ExpectLines(
      Structure(graph),
      {"nodes 38\n", "  AnimateToPointWithinFaceNode x1: N014\n",
       "  CopyTransformNode x2: N012 N013\n",
       "  MethodStepNode x13: M001 M002 M003 M004 M005 M006 M007 M008 M009 M010 M011 M012 M013\n",
       "  PlayAnimationPlayableNode x3: N008 N009 N010\n",
       "  PlayAudioEventSourceNode x3: N015 N016 N017\n", "  PlaySavedAnimationNode x1: N011\n",
       "  SaveProgressAndCheckpointNode x3: N023 N024 N025\n",
       "  SetHintAvailableNode x3: N018 N019 N020\n",
       "  SetInventoryItemExtraDescriptionIndexNode x1: N022\n",
       "  SetInventoryItemStateNode x1: N021\n", "  SetPuzzleStateNode x3: N005 N006 N007\n",
       "  WaitNode x4: N001 N002 N003 N004\n", "bindings 20\n",
       "  O001 \"Inventory\" kind InventoryManager\n",
       "  O002 \"KIT_StairsStep1\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved, "
       "On Unsolved)\n",
       "  O004 \"KIT_StairsStep3\" kind PuzzleItemButton events PuzzleItem (On Solved, On "
       "UnSolved, LockedTouch)\n",
       "  O014 \"KIT_StairsFlight\" kind Animator\n", "  O020 \"KIT_Lantern\"\n",
       "variables 3\n",
       "per frame: N009 N011 N010 N008 N015 N016 N017 N001* N002* N003* N004*\n",
       "subscriptions: node events 8, scene events 7, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitStairsTest, TheThreeStagesRunInOrderByRealTaps) {
  Build();
  // Stage one: the pieces woken and the runner posed at once, then a blocked pause.
  Tap(kFirstAt);
  EXPECT_TRUE(Piece(S::kStageOnePieceA)->IsActive());
  EXPECT_TRUE(Piece(S::kStageOnePieceB)->IsActive());
  EXPECT_EQ(MovedAt(), kFirstPoseAt);
  EXPECT_EQ(Blocks(), 1);
  int most = 0;
  int frames = FramesUntil([&] { return Player("N008")->IsWatching(); }, &most);
  // The pause is measured in whole frames, so 0.5 s is met only to within two frames.
  EXPECT_NEAR(frames * kFrameTime, S::kPause, 2 * kFrameTime);
  EXPECT_EQ(Blocks(), 1) << "the first clip blocks in its turn";
  // The clip has just begun, and the savers wait for its Finished event.
  EXPECT_FALSE(SaverOn(S::kStageOnePieceA));
  frames = FramesUntil([&] { return Checkpointed(S::kStageOneCheckpoint); }, &most);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  // The pause gives up its block as the clip takes its own, so the two never add up to 2.
  EXPECT_EQ(most, 1);
  EXPECT_EQ(audio_["N015"], 1) << "stage one's sound";
  EXPECT_TRUE(SaverOn(S::kStageOnePieceA));
  EXPECT_TRUE(SaverOn(S::kStageOnePieceB));
  EXPECT_TRUE(HintOn(S::kSecondTrigger));
  EXPECT_FALSE(HintOn(S::kThirdTrigger));
  EXPECT_EQ(Blocks(), 0);

  // Stage two: the exit forbidden at once and until just before its checkpoint.
  ASSERT_TRUE(ExitAllowed());
  Tap(kSecondAt);
  EXPECT_FALSE(ExitAllowed());
  // The camera driver leaves idle when N014 starts the move, which marks the end of stage two's
  // first pause.
  frames = FramesUntil([&] { return !driver_->IsIdle(); });
  EXPECT_NEAR(frames * kFrameTime, S::kPause, 2 * kFrameTime);
  EXPECT_TRUE(HatchPlaying()) << "the hatch clip starts with the camera move";
  UntilCheckpointWithExitForbidden(S::kStageTwoCheckpoint, &most);
  EXPECT_TRUE(ExitAllowed());
  EXPECT_LE(most, 2) << "the second pause may start while the hatch clip still blocks";
  EXPECT_EQ(audio_["N016"], 1);
  EXPECT_TRUE(Piece(S::kStageTwoPieceA)->IsActive());
  EXPECT_TRUE(Piece(S::kStageTwoPieceB)->IsActive());
  EXPECT_TRUE(SaverOn(S::kStageTwoPieceA));
  EXPECT_TRUE(SaverOn(S::kStageTwoPieceB));
  EXPECT_EQ(MovedAt(), kSecondPoseAt);
  EXPECT_TRUE(HintOn(S::kThirdTrigger));
  EXPECT_EQ(Blocks(), 0);

  // Stage three: the second pieces retired, the lantern changed after the pause, the second
  // clip backwards from its end.
  Tap(kThirdAt);
  EXPECT_FALSE(ExitAllowed());
  // The pieces are retired in the same call as the tap, so no frame is stepped before this check.
  EXPECT_EQ(Piece(S::kStageTwoPieceA)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(Piece(S::kStageTwoPieceB)->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(Blocks(), 1);
  FramesUntil([&] { return Player("N010")->IsWatching(); });
  EXPECT_EQ(inventory_->FindItem(S::kLantern)->state_string, S::kLanternState);
  EXPECT_EQ(inventory_->FindItem(S::kLantern)->extra_description_index, 0);
  EXPECT_TRUE(HintOn(S::kLantern));
  EXPECT_DOUBLE_EQ(Player("N010")->ClipPlayable().GetSpeed(), -1.0);
  // A clip played backwards starts at 0.5 s and counts down; up to two frames of that may have
  // passed by now.
  EXPECT_GT(Player("N010")->ClipPlayable().GetTime(), kClipSeconds - 2 * kFrameTime)
      << "from its end";
  EXPECT_EQ(Blocks(), 0) << "the backwards clip does not block";
  frames = UntilCheckpointWithExitForbidden(S::kStageThreeCheckpoint);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  EXPECT_TRUE(ExitAllowed());
  EXPECT_EQ(audio_["N017"], 1);
  for (const char* checkpoint :
       {S::kStageOneCheckpoint, S::kStageTwoCheckpoint, S::kStageThreeCheckpoint})
    EXPECT_EQ(CheckpointCount(checkpoint), 1) << checkpoint;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after stage two, restored in a fresh World: the pieces' states and savers, the hatch's
// pose and the flight's played clips come back, nothing of stages one and two runs again, and
// stage three plays on.
TEST_F(KitStairsTest, TheStateAfterStageTwoComesBackFromASaveAndNoStageRepeats) {
  Build();
  StageOne();
  StageTwo();
  Step(2);
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const float hatch_y = skeleton_->Find(S::kHatch)->GetTransform()->LocalPosition().y;
  // The hatch stands at the end of its clip, 0.1 up, which gives the restored scene a value to be
  // compared with.
  ASSERT_NEAR(hatch_y, 0.1f, 1e-4f);
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  // Build defines every piece as disabled and every sound source as off, so being active and
  // switched on here can only come from the save.
  for (const char* piece : kPieces) {
    EXPECT_TRUE(Piece(piece)->IsActive()) << piece;
    EXPECT_TRUE(SaverOn(piece)) << piece;
  }
  EXPECT_NEAR(skeleton_->Find(S::kHatch)->GetTransform()->LocalPosition().y, hatch_y, 1e-4f);
  EXPECT_FALSE(
      skeleton_->Find(S::kFlight)->GetComponent<AnimationPlayableSaver>()->Records().empty());
  // Two seconds outlast a pause and a clip of 0.5 s each, so a stage that started again by itself
  // would leave a sound or a checkpoint behind.
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(CheckpointCount(S::kStageOneCheckpoint), 0);
  EXPECT_EQ(CheckpointCount(S::kStageTwoCheckpoint), 0);
  EXPECT_TRUE(audio_.empty());
  Tap(kThirdAt);
  FramesUntil([&] { return Checkpointed(S::kStageThreeCheckpoint); });
  EXPECT_TRUE(Checkpointed(S::kStageThreeCheckpoint));
  EXPECT_EQ(inventory_->FindItem(S::kLantern)->state_string, S::kLanternState);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitStairsTest, UnsolvesAndLockedTouchesChangeNothingAndASecondSolveRunsTheStageAgain) {
  Build();
  StageOne();
  auto* first = Item<PuzzleItem>(S::kFirstTrigger);
  auto* second = Item<PuzzleItem>(S::kSecondTrigger);
  auto* third = Item<PuzzleItem>(S::kThirdTrigger);
  Logged().Clear();
  audio_.clear();
  first->Unsolve();
  // The solved flag is set directly, which gives Unsolve a state to undo without the On Solved
  // event that would start stage three.
  third->SetSolvedFlag();
  third->Unsolve();
  third->SetState(PuzzleItem::kLocked);
  Tap(kThirdAt);  // a locked touch
  second->SetSolvedFlag();
  second->Unsolve();
  // One second is longer than the 0.5 s pause, so a stage started by mistake would have reached
  // its sound by now.
  StepSeconds(1.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(ExitAllowed());
  EXPECT_TRUE(audio_.empty());
  EXPECT_EQ(Logged().Entries().size(), 0u) << Logged().Dump();

  // Solved again: stage one from its start, its checkpoint included.
  for (const char* piece : {S::kStageOnePieceA, S::kStageOnePieceB})
    Piece(piece)->SetState(PuzzleItem::kDisabled);
  // The effects of the first run are undone by hand, pieces and position alike; otherwise the
  // checks below would pass on leftovers.
  skeleton_->Find(S::kMoved)->GetTransform()->SetLocalPosition({});
  first->ItemSolved();
  EXPECT_TRUE(Piece(S::kStageOnePieceA)->IsActive());
  EXPECT_EQ(MovedAt(), kFirstPoseAt);
  FramesUntil([&] { return CheckpointCount(S::kStageOneCheckpoint) == 1; });
  EXPECT_EQ(CheckpointCount(S::kStageOneCheckpoint), 1);
  EXPECT_EQ(audio_["N015"], 1);
}

// What each gap in the level leaves of the stage it stops. A missing pose, camera point, clip
// holder or inventory-manager object ends its stage there with an error naming graph and step;
// a holder without its clip link is named by the read that skips it; a clip that cannot play
// (an object without an animator, or no clip) never ends, so each such play is an error naming
// graph and node, and the exit stays forbidden.
TEST_F(KitStairsTest, EachGapEndsOnlyTheStageThatNeedsIt) {
  // Each case names one gap and what both stages should look like after it. Stage two is tapped
  // whatever became of stage one, as neither waits for the other.
  struct Case {
    const char* what;
    const char* left_out;
    const char* without_component;
    // Renames the inventory manager's object, so that O001 finds nothing under its name while the
    // manager itself still exists.
    bool inventory_elsewhere;
    std::vector<const char*> errors;  // the step or node each error names
    bool stage_one_done;
    // True if M001 ran. Without the inventory-manager object that step fails, and the exit was
    // never forbidden.
    bool stage_two_started;  // the exit forbidden
    bool stage_two_done;
  };
  // The last case shows how one gap can give two errors: M012 finds no holder component and goes
  // on, V002 stays null, and N009 then has no clip to play. The clip never finishes, so neither
  // the checkpoint nor the exit's release is reached.
  const Case cases[] = {
      {"no first clip holder", S::kFirstClipHolder, nullptr, false, {"step 'M011'"}, false, true,
       true},
      {"no second pose", S::kSecondPose, nullptr, false, {"step 'N013'"}, true, true, false},
      {"no camera point", S::kCameraPoint, nullptr, false, {"step 'N014'"}, true, true, false},
      {"no inventory-manager object", nullptr, nullptr, true, {"step 'M001'"}, true, false, false},
      {"a flight without its animator", nullptr, S::kFlight, false,
       {"node 'N008'", "node 'N009'"}, false, true, false},
      {"a second clip holder without its clip link", nullptr, S::kSecondClipHolder, false,
       {"step 'M012'", "node 'N009'"}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(
        [&](LevelSkeleton& skeleton) {
          if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
          if (c.without_component != nullptr) skeleton.WithoutComponent(c.without_component);
        },
        {},
        [&] {
          if (c.inventory_elsewhere) inventory_->GetGameObject()->SetName("ElsewhereInventory");
        });
    Tap(kFirstAt);
    // Enough for stage one's pause and clip, about 1.0 s together, with half a second to spare.
    StepSeconds(1.5f);
    EXPECT_EQ(Checkpointed(S::kStageOneCheckpoint), c.stage_one_done);
    EXPECT_EQ(Blocks(), 0);
    Tap(kSecondAt);
    // Stage two needs longer, for two pauses, the camera move and a clip.
    StepSeconds(4.0f);
    // The exit is open if stage two never forbade it or came to its end. With no camera point,
    // started is true and done is false, so it must be closed; with no first clip holder both are
    // true, so it is open again.
    EXPECT_EQ(ExitAllowed(), !c.stage_two_started || c.stage_two_done);
    EXPECT_EQ(Checkpointed(S::kStageTwoCheckpoint), c.stage_two_done);
    EXPECT_EQ(Blocks(), 0) << "no block is left behind";
    // The exact count matters as much as the texts: a further error from a step that should not
    // have run would fail here.
    EXPECT_EQ(Errors(), static_cast<int>(c.errors.size())) << Logged().Dump();
    for (const char* error : c.errors)
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                    std::string("'KIT_Stairs': ") + error))
          << Logged().Dump();
    // The subscriptions belong to this round's nodes, so they are dropped before Again replaces
    // the world for the next case.
    heard_.clear();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
