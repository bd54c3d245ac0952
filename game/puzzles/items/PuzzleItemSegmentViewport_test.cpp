// The segment viewport and its tracer, driven by real touches: the dial re-links the node
// network per segment, touches on the dot go to the tracer and others to the dial, the dot
// follows the finger along live links to the goal, and the tint shows whether the dial rests.
#include "game/puzzles/items/PuzzleItemSegmentViewport.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/camera/StateMarker.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/puzzles/items/PuzzleItemScreenSpace.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Two fixtures build small node networks ten units in front of the camera and drive them with
// simulated touches. SegmentViewportTest wires a dial, a tracer and four nodes to a viewport, so
// that a drag on the dial decides which links the dot may then follow. TracerTest sets its nodes
// live by hand and leaves out dial and viewport, which isolates the dot's own rules for snapping,
// fading, sound and saving. Both SetUp methods place the dot at x = -1, halfway along the link
// from N0 to N1, and the expected positions in the tests follow from that.
const Vector3 kDial(3, -2, 12);
const Vector3 kDialFront(3, -2, 11.5f);
const Color kGreen(0, 1, 0, 1);
const Color kRed(1, 0, 0, 1);

class SegmentViewportTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The camera's own receiver, for touches no item keeps.
    engine::GameObject* rig = camera_->GetGameObject();
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    auto* controller =
        RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
    controller->SetCameraRig(rig->GetTransform());
    controller->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);
    // The viewport's collider stands in front of everything it routes.
    viewport_ = MakeItem<PuzzleItemSegmentViewport>("Item", {0, 0, 4});
    viewport_->GetGameObject()->GetComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});
    dial_ = MakeItem<PuzzleItemRotateSegments>("Other", kDial);
    // Four segments of 90 degrees fill the circle, so an angle of 90 rests on segment 1.
    dial_->SetSegmentCount(4);
    dial_->SetSegmentAngle(90.0f);
    // Without momentum the dial ends near the angle the finger gave it, so a test can name the
    // segment it will reach.
    dial_->SetAllowMomentum(false);
    dial_->GetGameObject()->GetComponent<engine::BoxCollider>()->SetSize({3, 3, 0.2f});
    tracer_ = MakeItem<PuzzleItemScreenSpace>("Combo", {-1, 0, 10});
    for (int i = 0; i < 4; ++i) {
      GameObject* node = GameObject::CreateIn(game_scene_, "Node" + std::to_string(i));
      node->GetTransform()->SetParent(viewport_->GetTransform());
      nodes_.push_back(node->AddComponent<StateMarker>());
    }
    nodes_[0]->GetTransform()->SetPosition({-2, 0, 10});
    nodes_[1]->GetTransform()->SetPosition({0, 0, 10});
    nodes_[2]->GetTransform()->SetPosition({2, 0, 10});
    nodes_[3]->GetTransform()->SetPosition({0, 2, 10});
    // Segment 0 links N0-N1; segment 1 links N0-N1-N2.
    nodes_[0]->SetCandidates({}, {nodes_[1], nodes_[1]});
    // The candidate lists are indexed by segment. N1 has no next node at index 0 and N2 at index
    // 1, so the same node ends the chain in segment 0 and carries it on in segment 1.
    nodes_[1]->SetCandidates({nodes_[0], nodes_[0]}, {Ref<StateMarker>(), nodes_[2]});
    nodes_[2]->SetCandidates({Ref<StateMarker>(), nodes_[1]}, {});
    // N3 appears in no connection and has no candidates, though the tracer is given it below. It
    // is the control that has to stay unset when the dial turns.
    viewport_->SetConnections({{0, {nodes_[0], nodes_[1]}}, {1, {nodes_[0], nodes_[1], nodes_[2]}}});
    viewport_->SetDial(dial_);
    viewport_->SetTracer(tracer_);
    viewport_->SetGoalNode(nodes_[2]);
    tint_ = GameObject::CreateIn(game_scene_, "Tint")->AddComponent<engine::SpriteRenderer>();
    viewport_->SetTint(tint_);
    viewport_->SetTintColours(kGreen, kRed);
    tracer_->SetStartLink(nodes_[0], nodes_[1]);
    tracer_->SetNodes({nodes_[0], nodes_[1], nodes_[2], nodes_[3]});
    tracer_->SetDial(dial_);
    Step();
  }

  // A finger turns the dial by the angle (through the viewport's routing) and lets it settle.
  void TurnDial(float degrees) {
    // The arc starts at the dial's present angle, so the argument is a relative turn: from 0,
    // TurnDial(90) sweeps 0 to 90.
    float from = dial_->TotalAngle();
    DragArc(kDialFront, 0.6f, from, from + degrees, 30);
    Hold(10);
    Up();
    // The wait is bounded, so a dial that never settles cannot hang the run; the caller asserts
    // the segment afterwards.
    StepUntil([&] { return !dial_->IsMoving() && dial_->IsOnSegment(); }, 300);
  }

  Vector3 Dot() const { return tracer_->GetTransform()->Position(); }

  TouchInterface* camera_receiver_ = nullptr;
  PuzzleItemSegmentViewport* viewport_ = nullptr;
  PuzzleItemRotateSegments* dial_ = nullptr;
  PuzzleItemScreenSpace* tracer_ = nullptr;
  std::vector<StateMarker*> nodes_;
  engine::SpriteRenderer* tint_ = nullptr;
};

TEST_F(SegmentViewportTest, TheDialRelinksTheNetworkAndTheTracerFollowsTheFingerToTheGoal) {
  for (StateMarker* node : nodes_) EXPECT_FLOAT_EQ(node->Amount(), 10.0f);
  // Nothing is live before the dial has turned: a touch on the dot does not move it.
  Vector3 start = Dot();
  DragLine(start, start + Vector3(1.0f, 0, 0), 5);
  EXPECT_FALSE(tracer_->IsDragging());
  // The finger is still down here, which is why the count is read before Up: the touch that the
  // tracer declined has gone to the camera's receiver.
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  EXPECT_EQ(Dot(), start);
  Up();

  TurnDial(90.0f);
  ASSERT_EQ(dial_->CurrentSegment(), 1);
  EXPECT_TRUE(nodes_[0]->IsSet() && nodes_[1]->IsSet() && nodes_[2]->IsSet());
  EXPECT_FALSE(nodes_[3]->IsSet());
  // Index 1 of N1's next list, the entry that is empty for segment 0.
  EXPECT_EQ(nodes_[1]->NextLink(), nodes_[2]);
  EXPECT_TRUE(tracer_->IsOnLiveLink());

  Down(start);
  ASSERT_TRUE(tracer_->IsDragging());
  EXPECT_EQ(tracer_->ReachableChain().size(), 3u);
  // The finger goes from x = -0.75 to x = 1 and so passes N1 at x = 0 without being lifted. Its
  // height of 0.1 must not reach the dot.
  for (int i = 1; i <= 8; ++i) {
    MoveTo(start + Vector3(0.25f * static_cast<float>(i), 0.1f, 0));  // a little off the line
    EXPECT_NEAR(Dot().y, 0.0f, 1e-4f);  // the dot stays on the link
  }
  EXPECT_EQ(tracer_->NodeA(), nodes_[1]);  // past N1 it runs on the next link
  EXPECT_EQ(tracer_->NodeB(), nodes_[2]);
  EXPECT_FALSE(viewport_->IsSolved());
  // N2 lies at x = 2, so this finger position overshoots. The dot has to stop on the last node of
  // the chain instead of following the finger beyond it.
  MoveTo({2.5f, 0, 10});
  EXPECT_TRUE(viewport_->IsSolved());
  EXPECT_NEAR((Dot() - nodes_[2]->GetTransform()->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(tracer_->GetTouchInterface()->TouchCount(), 0);  // the touch was cancelled
}

TEST_F(SegmentViewportTest, ASegmentChangeClearsEveryLiveFlagAndAllEntriesOfTheSegmentApply) {
  // Segment 1 is split over two entries with segment 0 between them. A lookup that stopped at the
  // first match would leave N1 unset.
  viewport_->SetConnections({{1, {nodes_[0]}}, {0, {nodes_[3]}}, {1, {nodes_[1]}}});
  // N3 and N2 are set by hand and belong to no entry of segment 1, so only a clearing of the old
  // flags can unset them.
  nodes_[3]->SetIsSet(true);
  nodes_[2]->SetIsSet(true);
  ReleaseAt(dial_, 90.0f);
  EXPECT_TRUE(nodes_[0]->IsSet());
  EXPECT_TRUE(nodes_[1]->IsSet());
  EXPECT_FALSE(nodes_[2]->IsSet());
  EXPECT_FALSE(nodes_[3]->IsSet());
  EXPECT_EQ(nodes_[0]->SelectedIndex(), 1);
}

TEST_F(SegmentViewportTest, TheTintFadesTowardTheColourOfWhetherTheDialRestsOnASegment) {
  Step(60);
  EXPECT_EQ(viewport_->TintFade(), 1.0f);
  EXPECT_EQ(tint_->Color(), kGreen);
  // 30 degrees lies between the segment angles 0 and 90. Thirty frames then take the fade from 1
  // to about 0.5, and the tolerance of 0.02 leaves room for roughly one frame of 1/60 second.
  dial_->SetAngle(30.0f);
  Step(30);  // half a second off a segment
  EXPECT_NEAR(viewport_->TintFade(), 0.5f, 0.02f);
  // The blend is computed from the measured fade and not from 0.5, so the colours can be compared
  // exactly. A fade of 1 is green and 0 is red.
  Color half = Color::Lerp(kRed, kGreen, viewport_->TintFade());
  EXPECT_EQ(tint_->Color(), half);
}

// The tracer on its own: a network of nodes in the plane 10 in front of the camera.
class TracerTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    tracer_ = MakeItem<PuzzleItemScreenSpace>("Item", {-1, 0, 10});
    for (int i = 0; i < 3; ++i) {
      GameObject* node = GameObject::CreateIn(game_scene_, "Node" + std::to_string(i));
      node->GetTransform()->SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0, 10});
      auto* marker = node->AddComponent<StateMarker>();
      // No viewport manages the flags in this fixture, so the nodes are made live here and stay so
      // until a test changes them.
      marker->SetIsSet(true);
      nodes_.push_back(marker);
    }
    // A chain N0 - N1 - N2, selected as index 0.
    nodes_[0]->SetCandidates({}, {nodes_[1]});
    nodes_[1]->SetCandidates({nodes_[0]}, {nodes_[2]});
    nodes_[2]->SetCandidates({nodes_[1]}, {});
    for (StateMarker* node : nodes_) node->SelectIndex(0);
    tracer_->SetStartLink(nodes_[0], nodes_[1]);
    tracer_->SetNodes({nodes_[0], nodes_[1], nodes_[2]});
    tracer_->SetGoal(nodes_[2]);
    tracer_->SetDragClip(&scrape_);
    follower_ = GameObject::CreateIn(game_scene_, "Follower")->GetTransform();
    tracer_->SetFollower(follower_);
    sprite_ = GameObject::CreateIn(game_scene_, "Sprite")->AddComponent<engine::SpriteRenderer>();
    tracer_->SetSprite(sprite_);
    Step();
  }

  Vector3 Dot() const { return tracer_->GetTransform()->Position(); }
  // Through the tracer's load: the link and the dot's place.
  void PutOn(StateMarker* a, StateMarker* b, const Vector3& at) {
    // Loading a record sets both ends of the link and the dot's position in one call, without a
    // drag that could itself change the link. The nodes are named by component path, as the record
    // stores them.
    PuzzleItemScreenSpaceState state;
    state.node_a = SaveableBehaviour::GetComponentPath(a);
    state.node_b = SaveableBehaviour::GetComponentPath(b);
    state.position = at;
    tracer_->LoadState(state, 1);
  }

  // The tracer is given this clip's address, so it is a member that lasts through the test body
  // and not a local of SetUp.
  engine::AudioClip scrape_{"Scrape", 10.0f};
  PuzzleItemScreenSpace* tracer_ = nullptr;
  std::vector<StateMarker*> nodes_;
  engine::Transform* follower_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
};

TEST_F(TracerTest, ReachingTheGoalWithNoSubscriberKeepsTheTouch) {
  // This fixture subscribes nothing to the tracer, so reaching the goal only stops the dot at N2.
  // With the viewport attached, the same move also cancels the touch.
  DragLine(Dot(), {2.5f, 0, 10}, 12);
  EXPECT_NEAR((Dot() - Vector3(2, 0, 10)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(tracer_->GetTouchInterface()->TouchCount(), 1);
  EXPECT_TRUE(tracer_->IsDragging());
  // The sound lasts as long as the drag: it still plays while the dot is held at the goal and
  // stops with the release.
  EXPECT_TRUE(tracer_->DragSource()->IsPlaying());
  Up();
  EXPECT_FALSE(tracer_->DragSource()->IsPlaying());
}

TEST_F(TracerTest, TheReachableChainOfANetworkThatClosesOnItselfEnds) {
  // The links now run N0 - N1 - N2 - N0. A walk that did not stop at a node it had already met
  // would never return, and the expected size of 3 counts each node once.
  nodes_[2]->SetCandidates({nodes_[1]}, {nodes_[0]});
  nodes_[0]->SetCandidates({nodes_[2]}, {nodes_[1]});
  for (StateMarker* node : nodes_) node->SelectIndex(0);
  Down(Dot());
  ASSERT_TRUE(tracer_->IsDragging());
  EXPECT_EQ(tracer_->ReachableChain().size(), 3u);
  Up();
}

TEST_F(TracerTest, ReleasedOnASnappingNodeTheDotSettlesOnTheNearerEnd) {
  nodes_[0]->SetSnapOnRelease(true);
  struct Case {
    float x;
    StateMarker* a;
    StateMarker* b;
    Vector3 at;
  };
  // The link runs from x = -2 to x = 0, so -1.4 is 0.6 / 2 = 0.3 along it and -0.6 is 1.4 / 2 =
  // 0.7. Settling on the near end makes it the second node of the link before, which for N0 has no
  // first node; settling on the far end makes it the first node of the link after, N1 - N2.
  const Case cases[] = {{-1.4f, nullptr, nodes_[0], {-2, 0, 10}},     // fraction 0.3
                        {-0.6f, nodes_[1], nodes_[2], {0, 0, 10}}};  // fraction 0.7
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The case before leaves the tracer on another link, so each one starts again from the middle
    // of N0 - N1.
    PutOn(nodes_[0], nodes_[1], {-1, 0, 10});
    DragLine(Dot(), {c.x, 0, 10}, 4);
    Up();
    EXPECT_EQ(tracer_->NodeA(), c.a);
    EXPECT_EQ(tracer_->NodeB(), c.b);
    EXPECT_NEAR((Dot() - c.at).Magnitude(), 0.0f, 1e-4f);
  }
}

TEST_F(TracerTest, OffALiveLinkTheSpriteFadesAndTheFollowerIsDrawnTowardTheCamera) {
  engine::Color rest = sprite_->Color();
  tracer_->SetFadedColour({0, 0, 0, 0});
  tracer_->SetPullIn(2.0f);
  // All eight values are equal, so the expected distance does not depend on which of them the
  // tracer picks.
  nodes_[0]->SetPullIn({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  // One unset end is enough to make the link count as not live.
  nodes_[1]->SetIsSet(false);
  Step(30);
  EXPECT_NEAR(tracer_->Fade(), 0.5f, 0.02f);
  EXPECT_EQ(sprite_->Color(), engine::Color::Lerp({0, 0, 0, 0}, rest, tracer_->Fade()));
  // Pulled 2 x 0.5 toward the camera at the origin.
  Vector3 toward = (Vector3::Zero() - Dot()).Normalized();
  EXPECT_NEAR((follower_->Position() - (Dot() + toward)).Magnitude(), 0.0f, 1e-4f);
  // Ninety frames in all would take 1.5 off a fade that began at 1, so an exact 0 shows that it is
  // clamped.
  Step(60);
  EXPECT_EQ(tracer_->Fade(), 0.0f);
}

TEST_F(TracerTest, AMoveInAFrameWithoutTimeLeavesTheDragVolume) {
  DragLine(Dot(), Dot() + Vector3(0.5f, 0, 0), 5);
  float volume = tracer_->DragSource()->Volume();
  // A volume of 0 would let the comparison below pass without proving anything.
  ASSERT_GT(volume, 0.0f);
  Touches().TouchMove(0, ScreenOf(Dot() + Vector3(0.5f, 0, 0)));
  // The finger has moved but the frame lasts zero seconds. A speed taken as distance over frame
  // time would divide by zero, so the earlier volume has to stand.
  Step(1, 0.0f);
  EXPECT_EQ(tracer_->DragSource()->Volume(), volume);
  EXPECT_TRUE(std::isfinite(tracer_->DragSource()->Volume()));
  Up();
}

TEST_F(TracerTest, TheLinkAndTheDotRoundTripAndAPathThatFindsNothingKeepsTheStartLink) {
  DragLine(Dot(), {0.8f, 0, 10}, 8);
  Up();
  ASSERT_EQ(tracer_->NodeA(), nodes_[1]);
  Vector3 at = Dot();
  std::string xml = SavedGameScene();
  // Brings the dot back to the first link, so that the load has a different link and position to
  // undo.
  DragLine(Dot(), {-1.5f, 0, 10}, 8);
  Up();
  ASSERT_EQ(tracer_->NodeA(), nodes_[0]);
  LoadGameScene(xml);
  EXPECT_EQ(tracer_->NodeA(), nodes_[1]);
  EXPECT_EQ(tracer_->NodeB(), nodes_[2]);
  EXPECT_NEAR((Dot() - at).Magnitude(), 0.0f, 1e-5f);

  PuzzleItemScreenSpaceState lost;
  lost.node_a = "/Gone#StateMarker";
  // Only the first path is broken. The tracer must not combine the valid N2 with a missing node;
  // it returns to the whole start link, N0 - N1.
  lost.node_b = SaveableBehaviour::GetComponentPath(nodes_[2]);
  lost.position = at;
  tracer_->LoadState(lost, 1);
  EXPECT_EQ(tracer_->NodeA(), nodes_[0]);
  EXPECT_EQ(tracer_->NodeB(), nodes_[1]);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "/Gone#StateMarker"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral
