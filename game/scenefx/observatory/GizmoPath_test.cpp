// The path nodes: which link lies in a direction, where a run through a corridor stops, the
// forward node, and the Skip flag through the save system.
#include "game/scenefx/observatory/GizmoPath.h"

#include <gtest/gtest.h>

#include "engine/render/Gizmos.h"
#include "engine/render/GraphicsLog.h"
#include "game/scenefx/observatory/ObservatoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class GizmoPathTest : public testing::ObservatoryTest {
 protected:
  void SetUp() override {
    ObservatoryTest::SetUp();
    MakeObservatory();
    o_ = Node("O", {0, 0, 0});
  }
  GizmoPath* o_ = nullptr;
};

TEST_F(GizmoPathTest, TheFirstUnskippedLinkStrictlyWithinTheDirectionIsFound) {
  GizmoPath* ahead = Node("Ahead", {0, 0, 4});
  GizmoPath* ahead_far = Node("AheadFar", {0, 0, 9});
  GizmoPath* here = Node("Here", {0, 0, 0});  // on top of O: no direction at all
  GizmoPath* right = Node("Right", {3, 0, 0});
  o_->Links() = {engine::Ref<GizmoPath>(here), engine::Ref<GizmoPath>(ahead),
                 engine::Ref<GizmoPath>(ahead_far), engine::Ref<GizmoPath>(right)};
  struct Case {
    Vector3 direction;
    bool skip_ahead;
    GizmoPath* found;
  };
  // Ahead lies exactly along +z, so the dot is the direction's z: 0.9 itself is refused.
  const Case cases[] = {
      {{0, 0, 1}, false, ahead},
      {{0.43588989f, 0, 0.9f}, false, nullptr},
      {{0.43588989f, 0, 0.90001f}, false, ahead},
      {{0, 0, 1}, true, ahead_far},  // the skipped one is passed over
      {{1, 0, 0}, false, right},
      {{-1, 0, 0}, false, nullptr},
      {{0, 1, 0}, false, nullptr},
  };
  for (const Case& c : cases) {
    ahead->SetSkip(c.skip_ahead);
    EXPECT_EQ(o_->FindLinkInDirection(c.direction), c.found)
        << c.direction.x << ", " << c.direction.z << " skip " << c.skip_ahead;
  }
  // The only link that way skipped: none.
  ahead_far->SetSkip(true);
  ahead->SetSkip(true);
  EXPECT_EQ(o_->FindLinkInDirection({0, 0, 1}), nullptr);
  // A destroyed link is no link.
  engine::DestroyImmediate(right->GetGameObject());
  EXPECT_EQ(o_->FindLinkInDirection({1, 0, 0}), nullptr);
}

TEST_F(GizmoPathTest, PassingThroughNeedsEveryLinkAlongTheDirection) {
  EXPECT_TRUE(o_->IsPassThrough({0, 0, 1}));  // no links
  GizmoPath* back = Node("Back", {0, 0, -2});
  GizmoPath* ahead = Node("Ahead", {0, 0, 2});
  Link(o_, back);
  Link(o_, ahead);
  EXPECT_TRUE(o_->IsPassThrough({0, 0, 1}));
  EXPECT_TRUE(o_->IsPassThrough({0, 0, -1}));
  EXPECT_FALSE(o_->IsPassThrough({1, 0, 0}));
  Link(o_, Node("Side", {2, 0, 0}));
  EXPECT_FALSE(o_->IsPassThrough({0, 0, 1}));
}

TEST_F(GizmoPathTest, ARunThroughACorridorStopsAtTheFirstNodeWithASideLink) {
  // O - C1 - C2 - C3 (with a side link to S) - C4, and a dead end E beyond O backwards.
  GizmoPath* c1 = Node("C1", {0, 0, 2});
  GizmoPath* c2 = Node("C2", {0, 0, 4});
  GizmoPath* c3 = Node("C3", {0, 0, 6});
  GizmoPath* c4 = Node("C4", {0, 0, 8});
  GizmoPath* s = Node("S", {2, 0, 6});
  GizmoPath* e1 = Node("E1", {0, 0, -2});
  GizmoPath* e2 = Node("E2", {0, 0, -4});
  Link(o_, c1);
  Link(c1, c2);
  Link(c2, c3);
  Link(c3, c4);
  Link(c3, s);
  Link(o_, e1);
  Link(e1, e2);
  EXPECT_EQ(o_->FindStopInDirection({0, 0, 1}), c3);
  EXPECT_EQ(c3->FindStopInDirection({0, 0, 1}), c4);  // the chain's end
  EXPECT_EQ(o_->FindStopInDirection({0, 0, -1}), e2);
  EXPECT_EQ(s->FindStopInDirection({0, 0, 1}), nullptr);  // no first link
  // A skipped node ends the run where the links give out.
  c2->SetSkip(true);
  EXPECT_EQ(o_->FindStopInDirection({0, 0, 1}), c1);
}

TEST_F(GizmoPathTest, TheForwardNodeCountsOnlyWhenItFacesRoughlyTheSameWay) {
  EXPECT_EQ(o_->GetForwardNode({0, 0, 1}), nullptr);
  GizmoPath* lean = Node("Lean", {0, 0, 1});
  o_->SetForwardNode(lean);
  struct Case {
    float yaw;
    bool found;
  };
  // dot = cos(yaw): 0.2 at about 78.46 degrees.
  for (const Case& c : {Case{0, true}, Case{78, true}, Case{79, false}, Case{180, false}}) {
    lean->GetTransform()->SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
    EXPECT_EQ(o_->GetForwardNode({0, 0, 1}) == lean, c.found) << c.yaw;
  }
}

TEST_F(GizmoPathTest, ReachedIsRaisedOnlyToSubscribersAndSkipRoundTripsThroughTheSaveSystem) {
  o_->RaiseReached();  // nobody listening
  int reached = 0;
  engine::ScopedSubscription s =
      o_->Reached.Add([&](engine::Object*, const engine::EventArgs&) { ++reached; });
  o_->RaiseReached();
  EXPECT_EQ(reached, 1);

  GizmoPath* other = Node("Other", {0, 0, 3});
  o_->SetSkip(true);
  std::string saved = SavedGameScene();
  o_->SetSkip(false);
  other->SetSkip(true);
  LoadGameScene(saved);
  EXPECT_TRUE(o_->Skip());
  EXPECT_FALSE(other->Skip());
}

TEST_F(GizmoPathTest, InTheEditorANodeDrawsASphereAndALineToEachLiveLink) {
  GetWorld().MutableSettings().platform = "OSXEditor";  // gizmos exist in the editor only
  Step();
  GizmoPath* a = Node("A", {0, 0, 2});
  GizmoPath* b = Node("B", {2, 0, 0});
  Link(o_, a);
  Link(o_, b);
  engine::DestroyImmediate(b->GetGameObject());
  o_->OnDrawGizmos();
  auto drawn = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kGizmo);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->mode, engine::Gizmos::kSphere);
  EXPECT_EQ(drawn[1]->mode, engine::Gizmos::kLine);
  EXPECT_EQ(drawn[1]->vertices[1], testing::kNetworkOrigin + Vector3(0, 0, 2));
}

}  // namespace
}  // namespace cindral
