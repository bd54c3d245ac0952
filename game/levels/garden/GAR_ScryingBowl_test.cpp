// The scrying bowl's graph alone on its skeleton scene: its structure, the first focus, the
// hints that follow the first item, the closing run to the white flash, and the first-focus
// flag kept by the saver across a reload.
#include "game/levels/garden/GAR_ScryingBowl.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "game/levels/garden/GardenGraphsTestSupport.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using Bowl = GAR_ScryingBowl;

class ScryingBowlTest : public testing::GardenGraphsTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    Define(Bowl::kFirstItem, PuzzleItem::kDisabled);
    Define(Bowl::kSecondItem, PuzzleItem::kDisabled);
    Define(Bowl::kReward, PuzzleItem::kDisabled);
    skeleton_ = MakeSkeleton();
    for (const std::string& name : left_out_) skeleton_->LeaveOut(name);
    skeleton_->Kind("VisibilityController", [this](engine::GameObject& object) {
      object.AddComponent<VisibilityController>()->SetInitialHiddenReasons(
          static_cast<int>(VisibilityReason::kScript));
      if (object.Name() != Bowl::kReward) return;
      object.GetTransform()->SetPosition(PickupAt(0));
      object.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      object.AddComponent<TouchInterface>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(object.Name());
    });
    component_ = BuildGraph<GAR_ScryingBowlComponent, Bowl>(
        *skeleton_, [&](engine::GameObject& holder) {
          PrepareScene(holder, *skeleton_);
          GiveClip(Find(7), Bowl::kBowlClip, kClipSeconds);
          AddHint(Bowl::kFirstItem);
          AddHint(Bowl::kSecondItem);
        });
    bowl_ = component_->Graph();
    ASSERT_NE(bowl_, nullptr);
    if (!saved.empty()) {
      LoadGameScene(saved);
      Step();
    }
    ExpectAllNamesPresent(*bowl_, left_out_);
  }

  engine::GameObject* Find(int o) const { return skeleton_->Find(Bowl::ObjectName(o)); }
  PuzzleItem* ItemOf(int o) const { return Find(o)->GetComponent<PuzzleItem>(); }
  Face* FaceOf(int o) const { return Find(o)->GetComponent<Face>(); }
  bool Shown(int o) const { return Find(o)->GetComponent<VisibilityController>()->IsVisible(); }
  bool FirstFocusDone() const { return bowl_->VariableValue(Bowl::kFirstFocusFlag)->AsBool(); }
  void Tap(int o) { InventoryTest::Tap(Find(o)->GetTransform()->Position()); }

  // The second item, armed as the columns leave it, solved, and the close run to its end.
  void CloseTheBowl() {
    Find(2)->GetComponent<ScryingPortal>()->RegisterGogglesEvents();
    ItemOf(4)->SetState(PuzzleItem::kActive);
    Tap(4);
    ASSERT_TRUE(ItemOf(4)->IsSolved());
    ASSERT_LT(FramesUntil([&] { return ItemOf(5)->IsActive(); }, nullptr, 900), 900);
    FramesUntil([&] { return Blocks() == 0; }, nullptr, 120);
  }

  std::vector<std::string> left_out_;
  std::unique_ptr<LevelSkeleton> skeleton_;
  GAR_ScryingBowlComponent* component_ = nullptr;
  Bowl* bowl_ = nullptr;
};

TEST_F(ScryingBowlTest, NineteenNodesThirteenNamesOneDelayAndTheExposedFlag) {
  Bowl graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  for (const char* line : {
           "nodes 22\n",
           "  CompareBoolNode x1: N014\n",
           "  LockFaceNode x1: N018\n",
           "  LogNode x1: N001\n",
           "  MethodStepNode x3: M001 M002 M003\n",
           "  PlaySavedAnimationNode x1: N009\n",
           "  ScreenFlashNode x1: N003\n",
           "  SetBoolNode x1: N010\n",
           "  SetHintAvailableNode x5: N007 N008 N011 N012 N013\n",
           "  SetPuzzleStateNode x3: N002 N004 N006\n",
           "  ToggleVisibilityNode x2: N015 N017\n",
           "  TriggerCutsceneNode x1: N016\n",
           "  UnlockFaceNode x1: N019\n",
           "  WaitNode x1: N005\n",
           "bindings 20\n",
           "O003_1 \"GAR_ScryingBowlItemA\" kind PuzzleItemButton events PuzzleItem (On Solved, "
           "On UnSolved, LockedTouch)\n",
           "O004_1 \"GAR_ScryingBowlItemB\" kind PuzzleItemButton events PuzzleItemSolvedEvent "
           "(On Solved, On Unsolved)\n",
           "O006 \"GAR_BowlFace\" kind Face events Face (On Focused, On Unfocused, On Arrived)\n",
           "variables 1\n  V001 bool false exposed firstFocusDone\n",
           "external output X001 \"External_1\"\n",
           "per frame: N009 N005*\n",
           "subscriptions: node events 10, scene events 8, shared events 0\n",
       })
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
  std::set<std::string> names;
  for (const engine::GraphTable::Binding& binding : graph.Table()->Bindings())
    names.insert(binding.object->BindingName());
  EXPECT_EQ(names.size(), 13u);
  for (int o = 1; o <= Bowl::kObjectCount; ++o) EXPECT_EQ(names.count(Bowl::ObjectName(o)), 1u);
  graph.OnDestroy();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ScryingBowlTest, OnlyTheFirstFocusActivatesTheFirstItemAndOffersItsHint) {
  Build();
  FaceOf(6)->Focus();
  EXPECT_TRUE(FirstFocusDone());
  EXPECT_TRUE(ItemOf(3)->IsActive());
  EXPECT_TRUE(HintAvailable(Bowl::kFirstItem));
  // Taken back by hand: a second focus must not give them again.
  ItemOf(3)->SetState(PuzzleItem::kDisabled);
  hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, Bowl::kFirstItem), false);
  FaceOf(6)->Unfocus();
  FaceOf(6)->Focus();
  EXPECT_TRUE(ItemOf(3)->IsDisabled());
  EXPECT_FALSE(HintAvailable(Bowl::kFirstItem));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ScryingBowlTest, TheOfferedHintFollowsTheFirstItemSecondItemsFirst) {
  Build();
  FaceOf(6)->Focus();
  for (int round = 0; round < 2; ++round) {
    ItemOf(3)->ItemSolved();
    EXPECT_TRUE(HintAvailable(Bowl::kSecondItem)) << round;
    EXPECT_FALSE(HintAvailable(Bowl::kFirstItem)) << round;
    ItemOf(3)->Unsolve();
    EXPECT_FALSE(HintAvailable(Bowl::kSecondItem)) << round;
    EXPECT_TRUE(HintAvailable(Bowl::kFirstItem)) << round;
  }
}

TEST_F(ScryingBowlTest, TheSecondItemClosesTheBowlUnderTheWhiteFlash) {
  Build();
  FaceOf(6)->Focus();
  Find(2)->GetComponent<ScryingPortal>()->RegisterGogglesEvents();
  ItemOf(4)->SetState(PuzzleItem::kActive);
  Tap(4);
  ASSERT_TRUE(ItemOf(4)->IsSolved());
  // D: both items off, the eyepiece switch blocked, the cutscene.
  EXPECT_TRUE(ItemOf(4)->IsDisabled());
  EXPECT_TRUE(ItemOf(3)->IsDisabled());
  EXPECT_FALSE(goggles_->AllowToggle());
  auto* cutscene = Find(8)->GetComponent<engine::Cutscene>();
  EXPECT_TRUE(cutscene->IsPlaying());
  // E: the cutscene over, the shown object, the clip and the 4 s wait side by side.
  ASSERT_LT(FramesUntil([&] { return Shown(10); }), 600);
  EXPECT_TRUE(Find(7)->GetComponent<engine::Animation>()->IsPlaying(Bowl::kBowlClip));
  EXPECT_FALSE(Shown(5));
  int most = 0;
  const int frames = FramesUntil([&] { return Shown(5); }, &most, 900);
  EXPECT_NEAR(frames * kFrameTime, Bowl::kWait + Bowl::kFlash / 2, 0.1f);
  EXPECT_GT(most, 0) << "the wait blocks input";
  // G, while white: the reward, the portal closed, the faces, the eyepiece free, the reward on.
  EXPECT_FALSE(Find(2)->GetComponent<ScryingPortal>()->GogglesRegistered());
  EXPECT_TRUE(FaceOf(11)->IsLocked());
  EXPECT_TRUE(FaceOf(12)->IsLocked());
  EXPECT_FALSE(FaceOf(13)->IsLocked());
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(ItemOf(5)->IsActive());
  EXPECT_TRUE(Recorded(Find(7), Bowl::kBowlClip));
  FramesUntil([&] { return Blocks() == 0; }, nullptr, 120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ScryingBowlTest, TheSecondItemBeforeAnyFocusStillClosesTheBowl) {
  Build();
  CloseTheBowl();
  EXPECT_TRUE(ItemOf(5)->IsActive());
  EXPECT_TRUE(Shown(5));
  EXPECT_FALSE(FirstFocusDone());
}

// The flag is kept by the saver beside the component: after a reload, focusing the face of a
// finished bowl gives neither the first item nor its hint back.
TEST_F(ScryingBowlTest, AFinishedBowlReloadedHandsOutNothingOnItsNextFocus) {
  Build();
  FaceOf(6)->Focus();
  ItemOf(3)->ItemSolved();
  CloseTheBowl();
  ASSERT_TRUE(ItemOf(3)->IsDisabled());
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  EXPECT_TRUE(FirstFocusDone());
  EXPECT_TRUE(ItemOf(3)->IsDisabled());
  EXPECT_TRUE(ItemOf(5)->IsActive());
  EXPECT_TRUE(Shown(5));
  FaceOf(6)->Focus();
  Step(5);
  EXPECT_TRUE(ItemOf(3)->IsDisabled());
  EXPECT_FALSE(HintAvailable(Bowl::kFirstItem));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without its cutscene the closing run stops at the cutscene step, and the eyepiece switch
// stays blocked. Level data must hold the cutscene, as the name check of the other tests makes
// sure.
TEST_F(ScryingBowlTest, WithoutItsCutsceneTheCloseStopsWithTheEyepieceSwitchBlocked) {
  left_out_ = {Bowl::kCutscene};
  Build();
  ItemOf(4)->SetState(PuzzleItem::kActive);
  Tap(4);
  ASSERT_TRUE(ItemOf(4)->IsSolved());
  EXPECT_TRUE(ItemOf(3)->IsDisabled());
  StepSeconds(Bowl::kWait + 2.0f);
  EXPECT_FALSE(Shown(10));
  EXPECT_FALSE(Shown(5));
  EXPECT_FALSE(goggles_->AllowToggle());
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
