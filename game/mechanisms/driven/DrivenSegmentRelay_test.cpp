/*
 * Builds groups of three linked rings, touches them through simulated input and checks which
 * relays are on and what the followers copy. The touched ring's relay must be off and the other
 * two on, with the touched ring as their driver. MakeGroup and Front share the same spacing of -2,
 * 0 and 2 along x, so a change to one needs the same change in the other. The last test uses the
 * scene without rings to check DrivenRelativeTransform.
 */
#include "game/mechanisms/driven/DrivenSegmentRelay.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenRelativeTransform.h"
#include "game/mechanisms/driven/DrivenSegmentRelayBetweenPoints.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {
namespace {

using engine::Vector3;

// Three rings side by side in front of the camera, each linked to the other two.
class DrivenSegmentRelayTest : public testing::FamilyTest {
 protected:
  template <class Ring, class Relay>
  void MakeGroup() {
    const char* names[] = {"Item", "Other", "Combo"};
    for (int i = 0; i < 3; ++i) {
      rings_[i] = MakeItem<Ring>(names[i], {-2.0f + 2.0f * i, 0, 5});
      relays_[i] = rings_[i]->GetGameObject()->template AddComponent<Relay>();
    }
    // A second pass, because each list names the other two rings and all three must exist first.
    for (int i = 0; i < 3; ++i) {
      std::vector<engine::Ref<engine::Component>> linked;
      for (int j = 0; j < 3; ++j) {
        if (j != i) linked.emplace_back(rings_[j]);
      }
      relays_[i]->SetLinked(std::move(linked));
    }
    // Lets the new components start before a test touches a ring.
    Step();
  }
  // A touch point half a unit nearer than the ring's centre at z = 5.
  Vector3 Front(int i) const { return {-2.0f + 2.0f * i, 0, 4.5f}; }

  PuzzleItemRotatable* rings_[3] = {};
  DrivenSegmentRelay* relays_[3] = {};
};

TEST_F(DrivenSegmentRelayTest, TheTouchedRingLeadsAndTheOthersFollowIt) {
  MakeGroup<PuzzleItemRotateSegments, DrivenSegmentRelay>();
  // Before the first touch there is no leader, so no relay is on.
  for (DrivenSegmentRelay* relay : relays_) EXPECT_FALSE(relay->Enabled());

  DragArc(Front(0), 0.4f, 0.0f, 80.0f, 30);
  Hold();
  Up();
  // A second's worth of frames gives the leader time to come to rest, so that followers and leader
  // are compared in a steady state.
  Hold(60);
  auto* leader = static_cast<PuzzleItemRotateSegments*>(rings_[0]);
  EXPECT_FALSE(relays_[0]->Enabled());
  for (int i : {1, 2}) {
    auto* ring = static_cast<PuzzleItemRotateSegments*>(rings_[i]);
    EXPECT_TRUE(relays_[i]->Enabled());
    EXPECT_EQ(relays_[i]->Driver(), leader);
    EXPECT_EQ(ring->CurrentSegment(), leader->CurrentSegment());
    EXPECT_NEAR(ring->TotalAngle(), leader->TotalAngle(), 1e-3f);
  }

  // A touch on a follower makes it the leader; the old leader follows it.
  Down(Front(2));
  Up();
  // A press and release without any turn is enough to swap the roles.
  EXPECT_FALSE(relays_[2]->Enabled());
  EXPECT_TRUE(relays_[0]->Enabled());
  EXPECT_EQ(relays_[0]->Driver(), rings_[2]);
}

TEST_F(DrivenSegmentRelayTest, BetweenPointsRelaysCopyTheirOwnKind) {
  MakeGroup<PuzzleItemRotateBetweenPointsWithSegments, DrivenSegmentRelayBetweenPoints>();
  auto* leader = static_cast<PuzzleItemRotateBetweenPointsWithSegments*>(rings_[1]);
  Down(Front(1));
  Up();
  // The leader is moved by code after the touch has ended, so the followers can only match it by
  // copying its state in later frames.
  leader->SetSegment(2, 40.0f);
  Step(2);
  for (int i : {0, 2}) {
    auto* ring = static_cast<PuzzleItemRotateBetweenPointsWithSegments*>(rings_[i]);
    EXPECT_EQ(relays_[i]->Driver(), leader);
    EXPECT_EQ(ring->CurrentSegment(), leader->CurrentSegment());
    EXPECT_NEAR(ring->TotalAngle(), leader->TotalAngle(), 1e-3f);
    EXPECT_GT(ring->TotalAngle(), 30.0f);  // moved off 0 with the leader
  }
}

TEST_F(DrivenSegmentRelayTest, RelativeTransformPlacesTheObjectInTheTargetFrame) {
  auto make = [this](const char* name) {
    return engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
  };
  engine::Transform* driver = make("Driver");
  engine::Transform* reference = make("Reference");
  engine::Transform* target = make("Target");
  reference->SetPosition({1, 0, 0});
  target->SetPosition({0, 10, 0});
  // A quarter turn about y points the target's forward axis, +z, along +x.
  target->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  driver->SetPosition({1, 0, 2});  // two ahead of the reference
  auto* copy = engine::GameObject::CreateIn(game_scene_, "Copy")->AddComponent<DrivenRelativeTransform>();
  copy->SetFrames(driver, reference, target);
  copy->SetOffsets({0, 0, 0}, {0, 1, 0});
  Step();
  // Seen from the reference the driver is at (0, 0, 2). The target's turn makes that (2, 0, 0),
  // its position adds (0, 10, 0) and the second offset lifts y by 1, which gives (2, 11, 0).
  Vector3 p = copy->GetTransform()->Position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);  // two ahead of the target, which faces +x
  EXPECT_NEAR(p.y, 11.0f, 1e-4f);
  EXPECT_NEAR(p.z, 0.0f, 1e-4f);

  copy->SetFrames(driver, nullptr, target);  // a missing frame: logged, nothing written
  // The driver moves too, so that a copy still being placed would leave x = 2.
  driver->SetPosition({5, 5, 5});
  Step(3);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "needs a driver"));
  EXPECT_NEAR(copy->GetTransform()->Position().x, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
