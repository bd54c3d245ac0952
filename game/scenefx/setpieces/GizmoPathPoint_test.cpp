// Entry to path points: occupancy by the asking piece or another, and the free-standing rule.
#include "game/scenefx/setpieces/GizmoPathPoint.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class GizmoPathPointTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    // Plain transforms serve as pieces, since CanEnter compares component pointers and asks
    // nothing of the piece itself. piece_ is the asker throughout, other_ the rival.
    piece_ = engine::GameObject::Create("Piece")->GetTransform();
    other_ = engine::GameObject::Create("Other")->GetTransform();
  }
  GizmoPathPoint* MakePoint(bool free_standing) {
    auto* point = engine::GameObject::Create("Point")->AddComponent<GizmoPathPoint>();
    point->SetFreeStanding(free_standing);
    return point;
  }

  engine::Component* piece_ = nullptr;
  engine::Component* other_ = nullptr;
};

TEST_F(GizmoPathPointTest, CanEnterFollowsOccupancyAndFreeStandingNeighbours) {
  enum Who { kNobody, kAsker, kOther };
  struct Case {
    const char* what;
    bool free_standing;
    Who on_point;
    bool neighbour_free_standing;
    Who on_neighbour;
    bool can_enter;
  };
  // Each row sets one occupant on the point and one on its single real neighbour. The first row
  // shows that a free-standing point ignores a neighbour that would block a pass-through one.
  const Case cases[] = {
      {"empty free-standing point", true, kNobody, true, kOther, true},
      {"occupied by the asker", true, kAsker, true, kNobody, true},
      {"occupied by another", true, kOther, true, kNobody, false},
      {"pass-through, neighbours empty", false, kNobody, true, kNobody, true},
      {"pass-through, free-standing neighbour holds another", false, kNobody, true, kOther, false},
      {"pass-through, free-standing neighbour holds the asker", false, kNobody, true, kAsker, true},
      {"pass-through, pass-through neighbour holds another", false, kNobody, false, kOther, true},
      {"pass-through, occupied by another", false, kOther, false, kNobody, false},
  };
  auto who = [this](Who w) -> engine::Component* {
    return w == kAsker ? piece_ : w == kOther ? other_ : nullptr;
  };
  for (const Case& c : cases) {
    GizmoPathPoint* point = MakePoint(c.free_standing);
    GizmoPathPoint* neighbour = MakePoint(c.neighbour_free_standing);
    // The null entry makes each case also cover the skipping of empty links. The neighbour gets no
    // link back, as CanEnter looks from the asked point outward.
    point->SetNeighbours({neighbour, nullptr});
    point->SetTarget(who(c.on_point), c.on_point != kNobody);
    // SetOccupant forwards to SetTarget, so the two calls cover both ways of recording a piece.
    neighbour->SetOccupant(who(c.on_neighbour), c.on_neighbour != kNobody);
    EXPECT_EQ(GizmoPathPoint::CanEnter(point, piece_), c.can_enter) << c.what;
  }
  EXPECT_FALSE(GizmoPathPoint::CanEnter(nullptr, piece_));
}

TEST_F(GizmoPathPointTest, LeavingAPointEmptiesItWhoeverStoodThere) {
  GizmoPathPoint* point = MakePoint(true);
  point->SetTarget(other_, true);
  EXPECT_EQ(point->Occupant(), other_);
  // piece_ never stood here, yet its leaving clears other_ from the point.
  point->SetTarget(piece_, false);
  EXPECT_EQ(point->Occupant(), nullptr);
  // A piece that is destroyed no longer stands anywhere.
  point->SetTarget(other_, true);
  // The point still refers to the destroyed transform; its reference must then read as null, which
  // makes the point enterable. other_ is a raw pointer and is cleared so that nothing uses it
  // afterwards.
  engine::DestroyImmediate(other_->GetGameObject());
  other_ = nullptr;
  EXPECT_EQ(point->Occupant(), nullptr);
  EXPECT_TRUE(GizmoPathPoint::CanEnter(point, piece_));
}

}  // namespace
}  // namespace cindral
