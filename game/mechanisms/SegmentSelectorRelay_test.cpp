// Segment items mirrored into the blackboard and put back from it.
#include "game/mechanisms/SegmentSelectorRelay.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using Item = PuzzleItemRotateBetweenPointsWithSegments;

// Two rings of five positions ("Item" and "Other") in one relay, and the game's blackboard.
class SegmentSelectorRelayTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    blackboard_ = engine::GameObject::CreateIn(game_scene_, "Blackboard")
                      ->AddComponent<ObjectSyncBlackboard>();
    first_ = MakeRing("Item", 2, 2);
    second_ = MakeRing("Other", 1, 3);
    relay_ =
        engine::GameObject::CreateIn(game_scene_, "Relay")->AddComponent<SegmentSelectorRelay>();
    relay_->SetSegmentItems({first_, second_});
    relay_->Changed.Add([this](engine::Object*, const engine::EventArgs&) { ++changed_; });
  }

  Item* MakeRing(const char* name, int start, int solution) {
    auto* ring = MakeItem<Item>(name);
    ring->SetAxis({0, 0, 1});
    ring->SetSegmentCount(4);
    ring->SetStartSegment(start);
    ring->SetSolutionSegment(solution);
    // A listener, so that a notified segment change is raised and solves or unsolves.
    ring->SegmentChanged.Add([](engine::Object*, const Item::SegmentEventArgs&) {});
    return ring;
  }

  int StoredSegment(size_t i) const {
    return blackboard_->GetValue<int>(SegmentSelectorRelay::kBlackboardObject,
                                      SegmentSelectorRelay::SegmentVariable(i), -1);
  }
  const engine::Variant* StoredSolved(size_t i) const {
    return blackboard_->FindValue(SegmentSelectorRelay::kBlackboardObject,
                                  SegmentSelectorRelay::SolvedVariable(i));
  }

  ObjectSyncBlackboard* blackboard_ = nullptr;
  Item* first_ = nullptr;
  Item* second_ = nullptr;
  SegmentSelectorRelay* relay_ = nullptr;
  int changed_ = 0;
};

TEST_F(SegmentSelectorRelayTest, FromAnEmptyBlackboardEachItemTakesItsStartSegment) {
  Step(2);
  first_->SetAngleAndSolve(0, false);
  second_->SetAngleAndSolve(4, false);
  second_->SetSolvedFlag();
  blackboard_->EnsureObject(SegmentSelectorRelay::kBlackboardObject);
  relay_->RestoreFromBlackboard();
  struct Case {
    Item* item;
    int segment;
    bool solved;  // exactly when the start segment is the solution
  };
  const Case cases[] = {{first_, 2, true}, {second_, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.item->CurrentSegment(), c.segment) << c.item->GetGameObject()->Name();
    EXPECT_FLOAT_EQ(c.item->Angle(), c.segment * c.item->SegmentAngle());
    EXPECT_EQ(c.item->IsSolved(), c.solved) << c.item->GetGameObject()->Name();
  }
  EXPECT_EQ(changed_, 1);
}

TEST_F(SegmentSelectorRelayTest, ChangesFromTheFrameAfterStartAreMirrored) {
  Step();  // the relay starts; it listens from the next frame
  first_->SetAngleAndSolve(3, true);
  EXPECT_EQ(StoredSegment(0), -1);
  Step();
  first_->SetAngleAndSolve(3, true);
  second_->SetAngleAndSolve(3, true);
  EXPECT_EQ(StoredSegment(0), 3);
  EXPECT_EQ(StoredSegment(1), 3);
  ASSERT_NE(StoredSolved(0), nullptr);
  EXPECT_EQ(StoredSolved(0)->AsBool(), false);
  EXPECT_EQ(StoredSolved(1)->AsBool(), true);
  first_->SetAngleAndSolve(2, true);
  EXPECT_EQ(StoredSegment(0), 2);
  EXPECT_EQ(StoredSolved(0)->AsBool(), true);
  EXPECT_EQ(changed_, 0);  // only a restore raises it
}

TEST_F(SegmentSelectorRelayTest, RestoringOnStartTakesTheStoredStateWithoutWritingItBack) {
  const char* object = SegmentSelectorRelay::kBlackboardObject;
  blackboard_->Set(object, SegmentSelectorRelay::SegmentVariable(1), engine::Variant(4));
  blackboard_->Set(object, SegmentSelectorRelay::SolvedVariable(1), engine::Variant(true));
  relay_->SetRestoreOnStart(true);
  Step(2);
  EXPECT_EQ(second_->CurrentSegment(), 4);
  EXPECT_TRUE(second_->IsSolved());  // the stored flag, though 4 is not its solution
  EXPECT_EQ(first_->CurrentSegment(), 2);
  EXPECT_EQ(StoredSegment(0), -1);  // restored before it listened
  EXPECT_EQ(changed_, 1);
}

}  // namespace
}  // namespace cindral
