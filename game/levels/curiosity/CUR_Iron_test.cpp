// The iron on its skeleton scene: the opening by a real tap, the main slider's limits heard by
// the four listeners through the custom events, the two locks, and the reward examined and
// saved.
#include "game/levels/curiosity/CUR_Iron.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using I = CUR_Iron;
constexpr float kClipSeconds = 0.5f;

class CurIronTest : public testing::CuriosityGraphTest {
 protected:
  // `listener_is_owner`: the graph's own object carries the listeners' name, so the events it
  // sends upwards reach them.
  void Build(bool listener_is_owner = true) {
    for (const char* item : {I::kOpeningTrigger, I::kFirstCollider, I::kSecondCollider,
                             I::kMainSlider, I::kRing, I::kRewardPickup, I::kRewardRelease})
      Define(item, item == I::kOpeningTrigger ? PuzzleItem::kActive : PuzzleItem::kLocked);
    for (const char* item : {I::kGivenItem, I::kSpentItem}) DefineItem(item);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityInventoryHost);  // the game's own
    if (listener_is_owner) skeleton_->LeaveOut(I::kListener);
    skeleton_->Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemCollidingSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetAxis({1, 0, 0});
      slider->SetLength(1.0f);
      slider->SetLockWhenSolved(false);
    });
    skeleton_->Kind("PuzzleItemSlider", [](engine::GameObject& object) {
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLength(1.0f);
    });
    skeleton_->Kind("PuzzleItemRotateSegments", [](engine::GameObject& object) {
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PuzzleItemRotateSegments>()->SetStateDefinition(
          Definition(kGameScene, object.Name()));
    });
    component_ = BuildGraph<CUR_IronComponent, CUR_Iron>(
        *skeleton_, [&](engine::GameObject& holder) {
          if (listener_is_owner) holder.SetName(I::kListener);
          hints_->AddHint(std::string(kKitchenScene) + "::" + I::kKitchenHintTarget, false);
          for (const char* hinted : {I::kRewardRelease, I::kRewardPickup}) {
            engine::GameObject* object = skeleton_->Find(hinted);
            object->AddComponent<HintLink>();
            hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, hinted), false);
          }
          for (const char* shown : {I::kFirstCollider, I::kSecondCollider, I::kCounterpart1,
                                    I::kCounterpart2, I::kRewardPickup}) {
            engine::GameObject* object = skeleton_->Find(shown);
            object->AddComponent<engine::MeshRenderer>();
            auto* visibility = object->AddComponent<VisibilityController>();
            // The fixed counterparts stand in only once their slider is locked.
            if (shown == I::kCounterpart1 || shown == I::kCounterpart2)
              visibility->SetVisibleForReason(false, VisibilityReason::kScript);
          }
          for (const char* geared : {I::kSwitched1, I::kSwitched2, I::kSwitched3})
            skeleton_->Find(geared)->AddComponent<engine::BoxCollider>();
          // Each pose source stands apart, so that a copy shows.
          float x = 1.0f;
          for (const char* pose : {I::kPoseSource1, I::kPoseSource2, I::kRest2, I::kLocked2,
                                   I::kRest3, I::kLocked3, I::kOpeningPose})
            skeleton_->Find(pose)->GetTransform()->SetLocalPosition({x++, 7, 0});
          engine::GameObject* body = skeleton_->Find(I::kAnimated);
          body_ = GiveClip(body, I::kOpeningClip, kClipSeconds);
          body->AddComponent<AnimationSaver>();
        });
    Step();
    Collect(I::kSpentItem);
    Logged().Clear();
  }

  template <class T>
  T* Of(const char* name) const {
    return Item<T>(name);
  }
  bool GearOn(const char* name) const {
    return Of<engine::BoxCollider>(name)->Enabled();
  }
  float PoseX(const char* name) const {
    return skeleton_->Find(name)->GetTransform()->LocalPosition().x;
  }
  bool Shown(const char* name) const { return Of<VisibilityController>(name)->IsVisible(); }
  void Raise() { Of<PuzzleItemSlider>(I::kMainSlider)->UpperLimitHit.Invoke(nullptr); }
  void Lower() { Of<PuzzleItemSlider>(I::kMainSlider)->LowerLimitHit.Invoke(nullptr); }
  void Open() {
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(Of<PuzzleItemButton>(I::kOpeningTrigger)->IsSolved());
    StepSeconds(I::kPause + kClipSeconds + 0.1f);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CUR_IronComponent* component_ = nullptr;
  engine::Animation* body_ = nullptr;
};

TEST_F(CurIronTest, TheGraphHasItsFortyNineNodesItsStepsAndItsListenersInTheSharedPass) {
  CUR_Iron graph;
  ExpectLines(Structure(graph),
              {"nodes 63\n", "  WaitNode x6: N002 N003 N004 N005 N006 N007\n",
               "  SetPuzzleStateNode x3: N008 N009 N010\n", "  CompareIntNode x2: N011 N012\n",
               "  CompareBoolNode x7: N013 N014 N015 N016 N017 N018 N019\n",
               "  SetBoolNode x2: N020 N021\n",
               "  ToggleComponentNode x5: N022 N023 N024 N025 N026\n",
               "  CopyTransformNode x7: N027 N028 N029 N030 N031 N032 N033\n",
               "  SendCustomEventNode x3: N034 N035 N036\n",
               "  CompareStringNode x4: N037 N038 N039 N040\n",
               "  ToggleVisibilityNode x3: N041 N042 N043\n",
               "  SetHintAvailableNode x3: N046 N047 N048\n",
               "  MethodStepNode x14: M001 M002 M003 M004 M005 M006 M007 M008 M009 M010 M011 "
               "M012 M013 M014\n",
               "variables 20\n", "per frame: N001 N002* N003* N004* N005* N006* N007*\n",
               "subscriptions: node events 26, scene events 12, shared events 4\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The opening: input held through the pause and the clip; then the inner items active, the
// next hint, the lid posed, and the lowered arrangement: the first gear on, the other two off
// and, a frame later, at rest.
TEST_F(CurIronTest, TheOpeningActivatesTheInnerItemsAndLowersTheArrangement) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  int most = 0;
  FramesUntil([&] { return body_->IsPlaying(); }, &most);
  EXPECT_EQ(most, 1);
  EXPECT_EQ(Blocks(), 1);
  FramesUntil([&] { return Of<PuzzleItem>(I::kRing)->IsActive(); });
  EXPECT_TRUE(Of<PuzzleItem>(I::kFirstCollider)->IsActive());
  EXPECT_TRUE(Of<PuzzleItem>(I::kSecondCollider)->IsActive());
  EXPECT_TRUE(hints_->IsHintAvailable(Of<HintLink>(I::kRewardRelease)));
  EXPECT_FLOAT_EQ(PoseX(I::kOpeningPart), PoseX(I::kOpeningPose));
  EXPECT_TRUE(GearOn(I::kSwitched1));
  EXPECT_FALSE(GearOn(I::kSwitched2));
  EXPECT_FALSE(GearOn(I::kSwitched3));
  EXPECT_NE(PoseX(I::kSwitched2), PoseX(I::kRest2)) << "not in the frame of the switch";
  Step(3);
  EXPECT_FLOAT_EQ(PoseX(I::kSwitched2), PoseX(I::kRest2));
  EXPECT_FLOAT_EQ(PoseX(I::kSwitched3), PoseX(I::kRest3));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CurIronTest, TheSlidersLimitsSwitchTheGearsAndPoseAFrameLaterLeavingASolvedSlidersGear) {
  Build();
  Open();
  Step(3);
  Raise();
  EXPECT_FALSE(GearOn(I::kSwitched1));
  EXPECT_TRUE(GearOn(I::kSwitched2));
  EXPECT_TRUE(GearOn(I::kSwitched3));
  EXPECT_NE(PoseX(I::kPosed1), PoseX(I::kPoseSource1));
  Step(3);
  EXPECT_FLOAT_EQ(PoseX(I::kPosed1), PoseX(I::kPoseSource1));
  EXPECT_FLOAT_EQ(PoseX(I::kPosed2), PoseX(I::kPoseSource2));
  // The first collider solved (the main slider not: no lock): its gear follows no more.
  // (in the same frame: the slider's own update reads its solve from where it stands)
  Of<PuzzleItem>(I::kFirstCollider)->ItemSolved();
  Lower();
  EXPECT_TRUE(GearOn(I::kSwitched1));
  EXPECT_TRUE(GearOn(I::kSwitched2)) << "a solved slider's gear is left alone";
  EXPECT_FALSE(GearOn(I::kSwitched3));
  Step(3);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CurIronTest, WithTheListenersOutsideTheOwnersAncestorsTheLimitsChangeNoGear) {
  Build(/*listener_is_owner=*/false);
  Open();
  Step(3);
  const bool gears[] = {GearOn(I::kSwitched1), GearOn(I::kSwitched2), GearOn(I::kSwitched3)};
  Raise();
  Step(3);
  EXPECT_EQ(GearOn(I::kSwitched1), gears[0]);
  EXPECT_EQ(GearOn(I::kSwitched2), gears[1]);
  EXPECT_EQ(GearOn(I::kSwitched3), gears[2]);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each lock runs only with the main slider solved and the ring on its segment: its gear off
// and, a frame later, in its locked pose, the slider swapped for its counterpart, disabled,
// and the first slider set moving by itself.
TEST_F(CurIronTest, EachLockNeedsTheMainSliderSolvedAndItsSegment) {
  struct Case {
    const char* what;
    const char* collider;
    bool main_solved;
    int segment;
    bool locks;
  };
  const Case cases[] = {
      {"first, segment 6", I::kFirstCollider, true, 6, true},
      {"first, segment 2", I::kFirstCollider, true, 2, false},
      {"first, main unsolved", I::kFirstCollider, false, 6, false},
      {"second, segment 2", I::kSecondCollider, true, 2, true},
      {"second, segment 6", I::kSecondCollider, true, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Open();
    Step(3);
    if (c.main_solved) Of<PuzzleItem>(I::kMainSlider)->ItemSolved();
    Of<PuzzleItemRotateSegments>(I::kRing)->SetSegment(c.segment);
    const bool first = c.collider == I::kFirstCollider;
    const char* gear = first ? I::kSwitched2 : I::kSwitched3;
    const char* locked = first ? I::kLocked2 : I::kLocked3;
    const char* counterpart = first ? I::kCounterpart1 : I::kCounterpart2;
    Of<PuzzleItem>(c.collider)->ItemSolved();
    Step(3);
    EXPECT_EQ(PoseX(gear) == PoseX(locked), c.locks);
    EXPECT_EQ(Of<PuzzleItem>(c.collider)->GetState() == PuzzleItem::kDisabled, c.locks);
    EXPECT_EQ(Shown(c.collider), !c.locks);
    EXPECT_EQ(Shown(counterpart), c.locks);
    EXPECT_EQ(Of<PuzzleItemCollidingSlider>(I::kFirstCollider)->AutoMove(), c.locks);
    EXPECT_FALSE(Of<PuzzleItemCollidingSlider>(I::kSecondCollider)->AutoMove());
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The reward: the release item offers the pickup's hint; the pickup hidden gives the item,
// and only the dismissed message examines it, takes the spent item away, offers the kitchen's
// hint and saves.
TEST_F(CurIronTest, TheRewardIsExaminedAndSavedOnlyOnceItsMessageIsDismissed) {
  Build();
  Of<PuzzleItem>(I::kRewardRelease)->ItemSolved();
  EXPECT_TRUE(hints_->IsHintAvailable(Of<HintLink>(I::kRewardPickup)));
  Of<PuzzleItem>(I::kRewardPickup)->ItemSolved();
  EXPECT_FALSE(Shown(I::kRewardPickup));
  EXPECT_TRUE(inventory_->IsHeld(I::kGivenItem));
  EXPECT_FALSE(Checkpointed(I::kCheckpoint)) << "not before the message goes";
  EXPECT_TRUE(inventory_->IsHeld(I::kSpentItem));
  DismissPrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(I::kSpentItem));
  EXPECT_TRUE(hints_->IsHintAvailableInScene(kKitchenScene, I::kKitchenHintTarget));
  EXPECT_TRUE(Checkpointed(I::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
