/*
 * Drives a body along segments between joined points with simulated fingers and frames, then
 * checks which segment it is on, where it stands and what it reported. The fixture places points,
 * joins them, and wakes a body whose start segment is already set. A test then drags with DragLine
 * or Down and MoveTo, settles with Hold, releases with Up and lets time pass with Step. Point
 * occupancy, the body's segment and the recorded points carry over within a test, so loops over a
 * case table reset what the next case depends on.
 */
#include "game/mechanisms/path/PathFollower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Points lie in the plane z = 5 in front of the camera; the body is dragged by fingers there.
class PathFollowerTest : public testing::FamilyTest {
 protected:
  // The type parameter lets the same helper place a PathSliderNetwork. The position is set before
  // the component is added, so whatever the component reads on being added is already the final
  // place.
  template <class T = PathSliderPoint>
  T* MakePoint(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
  }
  // A neighbour entry leads one way, so both points need one for a body to travel in either
  // direction. Nothing checks for repeats here: joining a pair twice would list it twice.
  static void Join(PathSliderPoint* a, PathSliderPoint* b) {
    a->Neighbours().emplace_back(b);
    b->Neighbours().emplace_back(a);
  }
  // A touchable body on its start segment; `configure` runs before it wakes.
  template <class F>
  PathFollower* MakeBody(PathSliderPoint* from, PathSliderPoint* to, F&& configure,
                         const std::string& name = "Body") {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    // The object stays inactive while its components and settings go in, so waking sees the
    // finished set-up, start segment and `configure` changes included.
    object->SetActive(false);
    object->GetTransform()->SetPosition(from->GetTransform()->Position());
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<TouchInterface>();
    auto* body = object->AddComponent<PathFollower>();
    body->SetStartPoints(from, to);
    body->SetMaxDragSpeed(30.0f);
    configure(*body);
    object->SetActive(true);
    Step();
    // Attached after the first frame, so reports from waking up are not recorded. Bodies made in
    // one test share the list, the one named Other included.
    body->SlidOverPoint = [this](PathFollower*, PathSliderPoint* p) { slid_over_.push_back(p); };
    return body;
  }
  PathFollower* MakeBody(PathSliderPoint* from, PathSliderPoint* to) {
    return MakeBody(from, to, [](PathFollower&) {});
  }
  static Vector3 At(const engine::Component* c) { return c->GetTransform()->Position(); }
  static float Gap(const engine::Component* a, const engine::Component* b) {
    return (At(a) - At(b)).Magnitude();
  }

  // The points reported, repeats in a row folded.
  std::vector<PathSliderPoint*> Passed() const {
    // Folding removes just adjacent repeats: a, a, junction, a becomes a, junction, a, so a second
    // visit to a point still shows.
    std::vector<PathSliderPoint*> out;
    for (PathSliderPoint* p : slid_over_)
      if (out.empty() || out.back() != p) out.push_back(p);
    return out;
  }

  // Raw reports in order of arrival, repeats included. Clear it between two drags that are to be
  // judged apart.
  std::vector<PathSliderPoint*> slid_over_;
};

// Right is joined to the junction before Up, so a body that took the first onward neighbour would
// go right. Ending at Up shows that the finger's place decides the turn.
TEST_F(PathFollowerTest, ADraggedBodyTurnsAtAJunctionTowardsTheFinger) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderPoint* junction = MakePoint("Junction", {0, 0, 5});
  PathSliderPoint* up = MakePoint("Up", {0, 2, 5});
  PathSliderPoint* right = MakePoint("Right", {2, 0, 5});
  Join(a, junction);
  Join(junction, right);
  Join(junction, up);
  PathFollower* body = MakeBody(a, junction);

  // The finger passes the junction well above it: the body takes the upward segment there.
  DragLine({-2, 0, 5}, {0.5f, 2.5f, 5}, 25);
  Hold();
  // Held on a point, the body reports it every frame; passing one reports it once.
  EXPECT_EQ(Passed(), (std::vector<PathSliderPoint*>{a, junction, up}));
  // The raw list is counted here, not the folded one, because folding would hide repeated reports
  // of the junction.
  EXPECT_EQ(std::count(slid_over_.begin(), slid_over_.end(), junction), 1);
  EXPECT_LT(Gap(body, up), 0.05f);
  // At the dead end the only way on is back.
  EXPECT_EQ(body->FromPoint(), up);
  EXPECT_EQ(body->ToPoint(), junction);
  Up();

  // Down through the junction and on to the right.
  slid_over_.clear();
  // The finger ends at (2.5, -0.5), beyond Right and below it. The body is bound to its segment,
  // so it comes to rest on Right itself.
  DragLine({0, 2, 5}, {2.5f, -0.5f, 5}, 25);
  Hold();
  EXPECT_EQ(Passed(), (std::vector<PathSliderPoint*>{up, junction, right}));
  EXPECT_LT(Gap(body, right), 0.05f);
  EXPECT_EQ(body->FromPoint(), right);
  Up();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// The path runs from A to B and then turns down to C at (1, -3). A target at x = 0.5 projects to
// 0.5 on the segment A-B; look-ahead may raise that to 1, which sends the body to B so that it can
// go on to C.
TEST_F(PathFollowerTest, TheLookAheadCommitsWhenFreePointsLeadCloserToTheFinger) {
  PathSliderPoint* a = MakePoint("A", {0, 0, 5});
  PathSliderPoint* b = MakePoint("B", {1, 0, 5});
  PathSliderPoint* c = MakePoint("C", {1, -3, 5});
  Join(a, b);
  Join(b, c);
  PathFollower* body = MakeBody(a, b, [](PathFollower& f) {
    f.SetLookAhead(true);
    f.SetIgnoredAxis(2);
  });
  PathFollower* other = MakeBody(
      c, b, [](PathFollower&) {}, "Other");
  // Other starts on C and may hold it from waking, so the point is freed before the table decides
  // its occupant.
  c->SetOccupant(nullptr);
  struct Case {
    const char* name;
    bool look_ahead;
    bool c_useable;
    bool c_occupied;
    Vector3 target;
    // Expected place on the segment, from 0 at the from point to 1 at the to point.
    float fraction;
  };
  // For the target (0.5, -3), C is 0.5 away while A and B are about 3.04 away, so the chain leads
  // closer and the fraction becomes 1. For (0.5, -1), C is about 2.06 away but A and B about 1.12,
  // so the plain projection of 0.5 stands. The middle rows keep the good target and take away one
  // condition at a time.
  const Case cases[] = {
      {"a chain of free points leads closer", true, true, false, {0.5f, -3, 5}, 1.0f},
      {"look-ahead off", false, true, false, {0.5f, -3, 5}, 0.5f},
      {"the next point is unusable", true, false, false, {0.5f, -3, 5}, 0.5f},
      {"the next point is occupied", true, true, true, {0.5f, -3, 5}, 0.5f},
      {"the finger is near the from point", true, true, false, {0.5f, -1, 5}, 0.5f},
  };
  for (const Case& c_ : cases) {
    body->SetLookAhead(c_.look_ahead);
    c->SetUseable(c_.c_useable);
    // Occupant and useability are written for every row, so nothing set by the row before can
    // decide the result.
    c->SetOccupant(c_.c_occupied ? other : nullptr);
    EXPECT_FLOAT_EQ(body->ProjectOnSegment(c_.target), c_.fraction) << c_.name;
  }
}

TEST_F(PathFollowerTest, ProjectionAndFractionEdgeCases) {
  PathSliderPoint* a = MakePoint("A", {0, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  PathSliderPoint* same = MakePoint("Same", {0, 0, 5});
  Join(a, b);
  PathFollower* body = MakeBody(a, b, [](PathFollower& f) { f.SetAvoidOccupiedPoints(true); });
  PathFollower* other = MakeBody(
      b, a, [](PathFollower&) {}, "Other");
  // The span runs from x = 0 to x = 2, so x = 1 gives 1 / 2 = 0.5. The next two targets would give
  // 2.5 and -2.5 and are clamped to 1 and 0.
  EXPECT_FLOAT_EQ(body->ProjectOnSegment({1, 0, 5}), 0.5f);
  EXPECT_FLOAT_EQ(body->ProjectOnSegment({5, 0, 5}), 1.0f);
  EXPECT_FLOAT_EQ(body->ProjectOnSegment({-5, 0, 5}), 0.0f);
  b->SetOccupant(other);  // the body keeps to its from end
  EXPECT_FLOAT_EQ(body->ProjectOnSegment({1, 0, 5}), 0.0f);
  b->SetOccupant(nullptr);

  body->GetTransform()->SetPosition({1, 0, 5});
  // This is a ratio of squared distances: 1 from A over a span of 2 gives 1 / 4, not 0.5. The
  // rotation blend tested further down works from the same quarter.
  EXPECT_FLOAT_EQ(body->GetSquaredFraction(), 0.25f);
  // Ends at one place: no division, fraction 0.
  body->SetSegment(a, same);
  EXPECT_EQ(body->ProjectOnSegment({1, 0, 5}), 0.0f);
  EXPECT_EQ(body->GetSquaredFraction(), 0.0f);
  // A missing end gives 0 from both methods, like a segment of no length.
  body->SetSegment(a, nullptr);
  EXPECT_EQ(body->ProjectOnSegment({1, 0, 5}), 0.0f);
  EXPECT_EQ(body->GetSquaredFraction(), 0.0f);

  // The order of the two points does not matter: Other is on the segment from B to A and matches
  // both ways round. A null body counts as being between no points.
  EXPECT_TRUE(PathFollower::IsBetweenPoints(other, a, b));
  EXPECT_TRUE(PathFollower::IsBetweenPoints(other, b, a));
  EXPECT_FALSE(PathFollower::IsBetweenPoints(other, a, same));
  EXPECT_FALSE(PathFollower::IsBetweenPoints(nullptr, a, b));

  // The target moves on only while it is within the lead of the body.
  body->SetMaxTargetLead(0.75f);
  // The body stands at x = 1, so this target leads by 0.5, under the limit of 0.75, and the first
  // step is accepted. At 2.0 the lead is 1.0 and the second step is refused. The lead is checked
  // before the step, so a target can end up beyond the limit.
  body->SetTargetLocalPosition({1.5f, 0, 5});
  body->AddToTarget({0.5f, 0, 0});
  EXPECT_FLOAT_EQ(body->TargetLocalPosition().x, 2.0f);
  body->AddToTarget({0.5f, 0, 0});
  EXPECT_FLOAT_EQ(body->TargetLocalPosition().x, 2.0f);
}

TEST_F(PathFollowerTest, ReleasedInSnapModeTheBodyTravelsToAFreeEnd) {
  PathSliderPoint* a = MakePoint("A", {-1, 0, 5});
  PathSliderPoint* b = MakePoint("B", {1, 0, 5});
  Join(a, b);
  PathFollower* body = MakeBody(a, b, [](PathFollower& f) {
    f.SetSnapToPoints(true);
    f.SetAutoMoveSpeed(4.0f);
  });
  // A body takes hold of its start point on waking, before any touch.
  EXPECT_EQ(a->Occupant(), body);
  // Comparing this list with a single point checks both where the body arrived and that the event
  // fired just once.
  std::vector<PathSliderPoint*> arrived;
  body->ArrivedAtPoint.Add(
      [&](engine::Object*, const PathPointEventArgs& e) { arrived.push_back(e.point); });

  struct Case {
    const char* name;
    float release_x;
    bool b_held;
    PathSliderPoint* expected;
  };
  PathFollower* other = MakeBody(
      b, a, [](PathFollower&) {}, "Other");
  other->SetSegment(b, a);
  // The midpoint is x = 0. Released at 0.4, the body is 0.6 from B and 1.4 from A, so it goes to
  // B; when Other holds B, it turns back to A although that is farther.
  const Case cases[] = {
      {"nearer to B", 0.4f, false, b},
      {"nearer to A", -0.4f, false, a},
      {"nearer to B but B is held by another body", 0.4f, true, a},
  };
  for (const Case& c : cases) {
    body->GetTransform()->SetPosition(At(a));
    body->SetSegment(a, b);
    // Occupants are set after SetSegment, so the table has the last word whatever the change of
    // segment does to them. A is freed because an earlier case may have left the body there.
    b->SetOccupant(c.b_held ? other : nullptr);
    a->SetOccupant(nullptr);
    arrived.clear();
    DragLine(At(a), {c.release_x, 0, 5}, 6);
    Hold(5);
    Up();
    // Travel must have begun with the release itself, before the frames that carry it out. The
    // longest trip is 1.4 units at speed 4.
    EXPECT_TRUE(body->IsMovingToPoint()) << c.name;
    Step(60);
    EXPECT_FALSE(body->IsMovingToPoint()) << c.name;
    EXPECT_LT(Gap(body, c.expected), 1e-4f) << c.name;
    EXPECT_EQ(arrived, std::vector<PathSliderPoint*>{c.expected}) << c.name;
    EXPECT_EQ(c.expected->Occupant(), body) << c.name;
  }
}

// A graph taking the body away ends the current drag at once; the next touch grabs it again.
TEST_F(PathFollowerTest, AForcedReleaseEndsTheDragUntilTheNextTouch) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  Join(a, b);
  PathFollower* body = MakeBody(a, b);
  DragLine(At(a), {-1, 0, 5}, 6);
  Hold(5);
  // The place is measured and not assumed, because the body may trail the finger. The check below
  // makes sure that the drag moved it at all.
  const float reached = At(body).x;
  EXPECT_GT(reached, -1.8f);
  EXPECT_FALSE(body->Released());
  body->ForceRelease();
  EXPECT_TRUE(body->Released());
  for (int k = 1; k <= 6; ++k) {
    // The finger is still down and goes on from x = -0.6 to x = 1.4, so a body still held would
    // follow it well past `reached`.
    MoveTo({-1.0f + 0.4f * static_cast<float>(k), 0, 5});
    Step();
  }
  Hold(5);
  EXPECT_NEAR(At(body).x, reached, 0.05f) << "the finger no longer drags it";
  Up();
  Step();
  // The new touch starts where the body stands now, since a finger has to land on the body to grab
  // it.
  DragLine(At(body), {1, 0, 5}, 8);
  Hold(5);
  EXPECT_FALSE(body->Released());
  EXPECT_GT(At(body).x, reached + 0.5f);
  Up();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PathFollowerTest, ASwitchableEndCapturesTheReleasedBody) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderNetwork* hub = MakePoint<PathSliderNetwork>("Hub", {2, 0, 5});
  PathSliderPoint* home = MakePoint("Home", {2, 2, 5});
  // No Join is needed here: switching on a link writes the neighbour entry on both ends, so A also
  // gets the hub.
  hub->AddLink(a);
  hub->AddLink(home);
  // The network's Start applies its links, so a frame has to pass before a body relies on them.
  Step();
  PathFollower* body = MakeBody(a, hub, [](PathFollower& f) { f.SetAutoMoveSpeed(4.0f); });
  struct Case {
    const char* name;
    float release_x;
    float radius;
    PathSliderPoint* capture_target;
    PathSliderPoint* expected;  // null: the body stays where it was let go
  };
  // The hub is at x = 2 and the midpoint of the segment at x = 0. Released at 1.8 the body is 0.2
  // away, inside 0.5; at 1.0 it is 1.0 away, outside. With a capture target, 0.5 is far outside
  // the radius of 0.1 but on the hub's half, so the body goes to Home. At -1.0 the nearer end is
  // A, and nothing takes it.
  const Case cases[] = {
      {"inside the radius", 1.8f, 0.5f, nullptr, hub},
      {"outside the radius", 1.0f, 0.5f, nullptr, nullptr},
      {"a capture target takes it from afar", 0.5f, 0.1f, home, home},
      {"but only from the nearer end", -1.0f, 0.1f, home, nullptr},
  };
  // IsWithinCaptureRadius answers false for any radius while capture is off.
  hub->SetCaptureEnabled(true);
  for (const Case& c : cases) {
    body->GetTransform()->SetPosition(At(a));
    body->SetSegment(a, hub);
    hub->SetCaptureRadius(c.radius);
    hub->SetCaptureTarget(c.capture_target);
    DragLine(At(a), {c.release_x, 0, 5}, 6);
    Hold(5);
    Up();
    Step(120);
    if (c.expected != nullptr) {
      EXPECT_LT(Gap(body, c.expected), 1e-4f) << c.name;
      EXPECT_EQ(c.expected->Occupant(), body) << c.name;
      // The captured body holds the point; it is freed so that the next case does not find it
      // occupied.
      c.expected->SetOccupant(nullptr);
    } else {
      EXPECT_NEAR(At(body).x, c.release_x, 1e-3f) << c.name;
      EXPECT_FALSE(body->IsMovingToPoint()) << c.name;
    }
  }
}

TEST_F(PathFollowerTest, TheReturnToStartWalksHomeAndEndsAtADeadEnd) {
  PathSliderPoint* start = MakePoint("Start", {-2, 0, 5});
  PathSliderPoint* mid = MakePoint("Mid", {0, 0, 5});
  PathSliderPoint* far = MakePoint("Far", {2, 0, 5});
  PathSliderPoint* island = MakePoint("Island", {2, 2, 5});
  Join(start, mid);
  Join(mid, far);
  PathFollower* body = MakeBody(start, mid, [](PathFollower& f) {
    f.SetReturnToStartOnRelease(true);
    f.SetReturnSpeed(6.0f);
  });
  // Counts the end of a return. Passing Mid on the way home must not raise it, so one walk gives
  // 1.
  int snapped = 0;
  body->SnappedToPoint.Add([&](engine::Object*, const engine::EventArgs&) { ++snapped; });

  DragLine(At(start), At(far), 20);
  Hold();
  // On reaching the dead end Far the segment is reversed, so the walk home starts with Far as its
  // from point.
  EXPECT_EQ(body->FromPoint(), far);
  Up();
  EXPECT_TRUE(body->IsReturning());
  Step(120);
  EXPECT_FALSE(body->IsReturning());
  EXPECT_EQ(snapped, 1);
  EXPECT_LT(Gap(body, start), 1e-4f);
  EXPECT_EQ(body->FromPoint(), start);
  EXPECT_EQ(body->ToPoint(), mid);

  // A current point without neighbours away from the start would cancel touches for ever.
  body->GetTransform()->SetPosition(At(island));
  body->SetCurrentPoint(island);
  // Island is joined to nothing, so there is no route to walk. The body is put on Start within two
  // frames, and the event is raised as it is for a walked return.
  body->ForceReturn();
  Step(2);
  EXPECT_FALSE(body->IsReturning());
  EXPECT_EQ(snapped, 2);
  EXPECT_LT(Gap(body, start), 1e-4f);
  EXPECT_EQ(body->CurrentPoint(), start);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PathFollowerTest, TheSegmentAndPlaceSurviveASaveWithADeletedPointKey) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderPoint* b = MakePoint("B", {0, 0, 5});
  PathSliderPoint* c = MakePoint("C", {2, 0, 5});
  Join(a, b);
  Join(b, c);
  PathFollower* body = MakeBody(a, b);
  DragLine(At(a), {1, 0, 5}, 20);
  Hold();
  Up();
  // The drag to x = 1 passes B at x = 0, so the saved segment is B to C with the body half way
  // along it, unlike the start segment.
  ASSERT_EQ(body->FromPoint(), b);
  ASSERT_EQ(body->ToPoint(), c);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();

  // Segment and place are both changed, so the values checked after loading can come just from the
  // saved state.
  body->SetSegment(a, b);
  body->GetTransform()->SetPosition(At(a));
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(body->FromPoint(), b);
  EXPECT_EQ(body->ToPoint(), c);
  EXPECT_NEAR(At(body).x, 1.0f, 1e-3f);

  // The from point's object is gone: the start point takes its end, the to end is kept.
  engine::DestroyImmediate(b->GetGameObject());
  // The same saved state is applied again, now that the object behind its from key no longer
  // exists. The result is A to C, a pair that was not joined directly.
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(body->FromPoint(), a);
  EXPECT_EQ(body->ToPoint(), c);
}

TEST_F(PathFollowerTest, ADraggedBodyStopsJustShortOfAnObstacleSphere) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  Join(a, b);
  auto* obstacle =
      engine::GameObject::CreateIn(game_scene_, "Obstacle")->AddComponent<engine::SphereCollider>();
  // The obstacle sits on the path. With two radii of 0.25 the spheres touch when the centres are
  // 0.5 apart, which puts the body at x = 0.5.
  obstacle->GetTransform()->SetPosition({1, 0, 5});
  obstacle->SetRadius(0.25f);
  PathFollower* body = MakeBody(a, b);
  auto* sphere = body->GetGameObject()->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(0.25f);
  body->SetBodySphere(sphere);
  body->AddObstacleSphere(obstacle);

  DragLine(At(a), {2, 0, 5}, 20);
  Hold();
  // Contact at 0.5; the body keeps 5 % of its radius clear and the target is pulled back.
  EXPECT_NEAR(At(body).x, 0.5f - 0.0125f, 1e-3f);
  // The finger is at x = 2, yet the target is held at 0.5 - 0.05 * 0.25 = 0.4875, so no hidden
  // lead builds up behind the obstacle.
  EXPECT_NEAR(body->TargetLocalPosition().x, 0.5f - 0.0125f, 1e-3f);
  Up();
  // Dragging away is free.
  DragLine(At(body), {-1, 0, 5}, 10);
  Hold();
  EXPECT_NEAR(At(body).x, -1.0f, 0.05f);
  Up();
}

TEST_F(PathFollowerTest, ProbeRaysStopTheBodyAtAColliderAndTheSkinReachesBehindTheProbe) {
  // A wall whose face is at x = 1; the probe leads the body by 0.25.
  struct Case {
    const char* name;
    float skin;
    float start_x;    // where the body stands when the wall is there
    float expected_x;
  };
  // The face at 1 less the probe's lead of 0.25 gives 0.75. From 0.8 the probe is at 1.05, already
  // past the face; a skin of 0.1 starts the ray at 0.95, finds the face and brings the body back
  // to 0.75. Without a skin the ray starts inside, misses the face, and the body runs on to B at
  // 1.5.
  const Case cases[] = {
      {"no skin, from clear of the wall", 0.0f, -2.0f, 0.75f},
      {"a skin, from clear of the wall", 0.1f, -2.0f, 0.75f},
      // The probe already 0.05 inside: only a skin reaches behind it to the face.
      {"a skin, the probe inside the wall", 0.1f, 0.8f, 0.75f},
      {"no skin, the probe inside the wall", 0.0f, 0.8f, 1.5f},
  };
  for (const Case& c : cases) {
    PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
    PathSliderPoint* b = MakePoint("B", {1.5f, 0, 5});
    Join(a, b);
    PathFollower* body = MakeBody(a, b);
    // The probe is a child of the body, so it keeps its lead as the body moves.
    engine::GameObject* probe = engine::GameObject::Create("Probe", body->GetTransform());
    probe->GetTransform()->SetLocalPosition({0.25f, 0, 0});
    body->SetBodyCollider(body->GetComponent<engine::BoxCollider>());
    body->SetProbePoints({probe->GetTransform()}, c.skin);
    // The body is dragged to its place before the wall exists, since the wall would stop it on the
    // way. A start of -2 is where it already stands.
    if (c.start_x != -2.0f) {
      DragLine(At(a), {c.start_x, 0, 5}, 20);
      Hold();
      Up();
      ASSERT_NEAR(At(body).x, c.start_x, 1e-3f) << c.name;
    }
    auto* wall =
        engine::GameObject::CreateIn(game_scene_, "Wall")->AddComponent<engine::BoxCollider>();
    // Centre 1.25 with a width of 0.5 puts the wall from x = 1.0 to x = 1.5.
    wall->GetTransform()->SetPosition({1.25f, 0, 5});
    wall->SetSize({0.5f, 1.0f, 0.2f});
    body->AddObstacleCollider(wall);
    DragLine(At(body), {1.5f, 0, 5}, 20);
    Hold();
    EXPECT_NEAR(At(body).x, c.expected_x, 1e-3f) << c.name;
    Up();
    // Each case builds its own scene, so the old parts go first; the probe goes with the body as
    // its child. The frame after it lets the removal finish before the next case.
    for (engine::Component* part : std::initializer_list<engine::Component*>{a, b, body, wall})
      engine::Destroy(part->GetGameObject());
    Step();
  }
}

TEST_F(PathFollowerTest, ADraggedBodyLeftOnAMovingSwitchablePointRidesWithIt) {
  engine::GameObject* carrier = engine::GameObject::CreateIn(game_scene_, "Carrier");
  carrier->GetTransform()->SetPosition({-1, 0, 5});
  // Carrier at x = -1 plus a local offset of 1 puts the mount at (0, 0, 5), where the hub is made.
  // Moving the carrier therefore moves the hub by the same amount.
  engine::GameObject* mount = engine::GameObject::Create("Mount", carrier->GetTransform());
  mount->GetTransform()->SetLocalPosition({1, 0, 0});
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderNetwork* hub = MakePoint<PathSliderNetwork>("Hub", {0, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  Join(a, hub);
  hub->AddLink(b);
  hub->SetFollowTransform(mount->GetTransform());
  Step();
  PathFollower* body = MakeBody(a, hub, [](PathFollower& f) { f.SetFollowMovingPoints(true); });

  // Dragged onto the switchable point and let go there: it rides the point up.
  DragLine(At(a), {0, 0, 5}, 20);
  Hold();
  Up();
  ASSERT_LT(Gap(body, hub), 1e-3f);
  ASSERT_EQ(body->FromPoint(), hub);
  carrier->GetTransform()->SetPosition({-1, 1, 5});
  Step();
  EXPECT_LT((At(body) - Vector3(0, 1, 5)).Magnitude(), 1e-3f);

  // Dragged on toward B and let go half way: it keeps its place beside the moving point.
  DragLine(At(body), {1, 1, 5}, 20);
  Hold();
  Up();
  ASSERT_EQ(body->FromPoint(), hub);
  // The segment now runs from (0, 1) to (2, 0). The finger at (1, 1) projects to 2 / 5 of it, so
  // the offset from the hub is about (0.8, -0.4), and that offset has to survive the next move.
  Vector3 beside = At(body) - At(hub);
  EXPECT_GT(beside.x, 0.5f);
  carrier->GetTransform()->SetPosition({-1, -1, 5});
  Step();
  EXPECT_LT((At(body) - At(hub) - beside).Magnitude(), 1e-3f);
  EXPECT_NEAR(At(hub).y, -1.0f, 1e-4f);
}

TEST_F(PathFollowerTest, ABodyRidesAMovingSwitchablePoint) {
  engine::GameObject* carrier = engine::GameObject::CreateIn(game_scene_, "Carrier");
  carrier->GetTransform()->SetPosition({-1, 0, 5});
  engine::GameObject* mount = engine::GameObject::Create("Mount", carrier->GetTransform());
  mount->GetTransform()->SetLocalPosition({1, 0, 0});
  PathSliderNetwork* hub = MakePoint<PathSliderNetwork>("Hub", {0, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  hub->AddLink(b);
  hub->SetFollowTransform(mount->GetTransform());
  Step();
  PathFollower* body = MakeBody(hub, b, [](PathFollower& f) { f.SetFollowMovingPoints(true); });
  Step();
  // The hub and the body must both arrive within a single frame of the carrier's move, upwards or
  // downwards.
  for (float y : {0.5f, 1.0f, -2.0f}) {
    carrier->GetTransform()->SetPosition({-1, y, 5});
    Step();
    EXPECT_LT((At(body) - Vector3(0, y, 5)).Magnitude(), 1e-4f) << y;
    EXPECT_LT(Gap(body, hub), 1e-4f) << y;
  }
  // With following off, the hub goes on to y = 3 while the body stays at -2, where it last rode.
  body->SetFollowMovingPoints(false);
  carrier->GetTransform()->SetPosition({-1, 3, 5});
  Step();
  EXPECT_NEAR(At(body).y, -2.0f, 1e-4f);
}

TEST_F(PathFollowerTest, TheBodyTurnsByItsRotationMode) {
  PathSliderNetwork* hub = MakePoint<PathSliderNetwork>("Hub", {0, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  PathSliderPoint* plain = MakePoint("Plain", {-2, 0, 5});
  // The returned link is changed at once, because the reference may not outlast a later AddLink.
  hub->AddLink(b).rotation = {0, 90, 0};
  Join(plain, hub);
  b->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
  Step();
  PathFollower* body = MakeBody(hub, b);
  body->GetTransform()->SetPosition({1, 0, 5});
  struct Case {
    const char* name;
    int mode;
    PathSliderPoint* from;
    PathSliderPoint* to;
    Vector3 expected_euler;
  };
  // The order of the rows matters: the second expects the 90 degrees left by the first, and the
  // last keeps the result of the third. For the third, the body at x = 1 of 2 gives weight 0.25;
  // blending z = 0.25 * 0.7071 = 0.1768 and w = 0.75 + 0.1768 = 0.9268 gives 2 * atan(0.1768 /
  // 0.9268), about 21.6 degrees.
  const Case cases[] = {
      {"link rotation", 3, hub, b, {0, 90, 0}},
      {"no switchable from point: unchanged", 3, plain, hub, {0, 90, 0}},
      // A quarter of the squared span: the normalised blend of 0 and 90 degrees at 0.25.
      {"halfway to a turned end", 1, hub, b, {0, 0, 21.60f}},
      {"none", 0, hub, b, {0, 0, 21.60f}},
  };
  for (const Case& c : cases) {
    body->SetSegment(c.from, c.to);
    body->SetRotation(true, c.mode);
    Step();
    Vector3 euler = body->GetTransform()->EulerAngles();
    EXPECT_LT((euler - c.expected_euler).Magnitude(), 0.05f) << c.name;
  }
}

TEST_F(PathFollowerTest, TheMovingSoundFollowsTheDragAndAFrameOfNoTimeKeepsItsVolume) {
  PathSliderPoint* a = MakePoint("A", {-2, 0, 5});
  PathSliderPoint* b = MakePoint("B", {2, 0, 5});
  Join(a, b);
  AudioEventReference loop = MakeSound("Slide");
  AudioEventReference stop = MakeSound("SlideStop");
  PathFollower* body = MakeBody(a, b, [&](PathFollower& f) {
    f.SetMoveAudio(loop, AudioEventReference(), stop);
    f.SetMaxDragSpeed(3.0f);
  });
  ASSERT_TRUE(body->MoveLoop().Exists());
  Down(At(a));
  // The finger jumps 4 units ahead while the drag speed is held to 3, so the body is still sliding
  // when the sound is checked.
  MoveTo({2, 0, 5});
  Step(5);
  EXPECT_TRUE(body->MoveLoop().IsPlaying());
  float volume = body->MoveLoop().Volume();
  EXPECT_GT(volume, 0.0f);
  // Speed is distance over time and has no value in a frame of zero length, so the volume of the
  // frame before has to stand.
  Step(1, 0.0f);
  EXPECT_FLOAT_EQ(body->MoveLoop().Volume(), volume);
  Up();
  Step(2);
  EXPECT_FALSE(body->MoveLoop().IsPlaying());
  ASSERT_NE(body->StopSource(), nullptr);
  EXPECT_TRUE(body->StopSource()->IsPlaying());
}

// A script letting go of the body: a held body is released as a lifted finger releases it
// (in snap mode it travels to the nearer point) and the finger's touch is cancelled; an
// untouched body is left where it is.
TEST_F(PathFollowerTest, AForcedReleaseLetsGoOfTheDragAsAFingerWould) {
  PathSliderPoint* a = MakePoint("A", {-1, 0, 5});
  PathSliderPoint* b = MakePoint("B", {1, 0, 5});
  Join(a, b);
  PathFollower* body = MakeBody(a, b, [](PathFollower& f) {
    f.SetSnapToPoints(true);
    f.SetAutoMoveSpeed(4.0f);
  });
  TouchInterface* touch = body->GetGameObject()->GetComponent<TouchInterface>();
  body->ForceRelease();
  EXPECT_FALSE(body->IsMovingToPoint()) << "untouched: nothing to let go of";
  DragLine(At(a), {0.4f, 0, 5}, 6);
  Hold(5);
  // The finger is still down at this point, so the count dropping to 0 below is the work of
  // ForceRelease and not of a lifted finger.
  ASSERT_EQ(touch->TouchCount(), 1);
  body->ForceRelease();
  EXPECT_EQ(touch->TouchCount(), 0);
  EXPECT_TRUE(body->IsMovingToPoint());
  Step(60);
  EXPECT_LT(Gap(body, b), 1e-4f);
  // The real finger lifts after its touch was cancelled. That late end must not count as a second
  // release or move the body off B.
  Up();
  Step(5);
  EXPECT_LT(Gap(body, b), 1e-4f) << "the lifted finger no longer drags it";
}

}  // namespace
}  // namespace cindral
