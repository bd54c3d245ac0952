/*
 * Checks switchable path points, and the plain points they join, through what the rest of the game
 * can see: neighbour lists, link flags, the active-link lookup, arrival sounds and the count of
 * logged errors. The fixture puts each point and body on an object of its own. Links and flags are
 * usually set first, then Step() lets the components start and run their frame, and only then are
 * the lists compared. The derived fixture builds one small hub network that is saved, restored and
 * compared again.
 */
#include "game/mechanisms/path/PathSliderNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

class PathNetworkTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The helpers below create their objects in game_scene_, so it has to exist before a test body
    // runs.
    MakeGameScene();
  }

  // The object is placed before the component is added, and the component has not started when it
  // is returned, so a test can still give it links, neighbours or audio before the first Step().
  template <class T = PathSliderPoint>
  T* MakePoint(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
  }
  PathSliderNetwork* MakeSwitch(const std::string& name, const Vector3& position) {
    return MakePoint<PathSliderNetwork>(name, position);
  }
  // Either end may be null for a body that is on no segment. The body's object is not moved to the
  // segment; tests that measure a distance place it themselves.
  PathFollower* MakeBody(PathSliderPoint* from, PathSliderPoint* to,
                         const std::string& name = "Body") {
    auto* body = engine::GameObject::CreateIn(game_scene_, name)->AddComponent<PathFollower>();
    body->SetSegment(from, to);
    return body;
  }

  // Turns the references into plain pointers so that whole lists compare at once. Order and
  // duplicates count: an entry added twice or in another place fails the comparison.
  static std::vector<const PathSliderPoint*> NeighboursOf(const PathSliderPoint* point) {
    std::vector<const PathSliderPoint*> out;
    for (const auto& entry : point->Neighbours()) out.push_back(entry.Get());
    return out;
  }
  using List = std::vector<const PathSliderPoint*>;
};

TEST_F(PathNetworkTest, LinksJoinAndSeparateTheirEndsOnceWhateverTheRepeats) {
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  PathSliderPoint* east = MakePoint("East", {1, 0, 5});
  PathSliderPoint* west = MakePoint("West", {-1, 0, 5});
  hub->AddLink(east);
  // The flag is written straight into the link before the point starts, so the first Step()
  // applies a disabled link: west gets no neighbour and no error is logged.
  hub->AddLink(west).enabled = false;
  Step();
  EXPECT_EQ(NeighboursOf(hub), (List{east}));
  EXPECT_EQ(NeighboursOf(east), (List{hub}));
  EXPECT_TRUE(NeighboursOf(west).empty());

  struct Case {
    int index;
    bool enabled;
    List hub, east, west;
  };
  // The rows build on each other, each starting from the lists the previous one left. After the
  // third row the hub holds east and west, so switching link 0 off must leave exactly west, and
  // the repeat must leave it there.
  const Case cases[] = {
      {0, true, {east}, {hub}, {}},           // enabling an enabled link adds nothing
      {1, true, {east, west}, {hub}, {hub}},  // enabling joins both ends
      {1, true, {east, west}, {hub}, {hub}},
      {0, false, {west}, {}, {hub}},  // disabling separates both ends
      {0, false, {west}, {}, {hub}},  // and again changes nothing
  };
  for (const Case& c : cases) {
    hub->SetLink(c.index, c.enabled);
    EXPECT_EQ(NeighboursOf(hub), c.hub) << c.index << c.enabled;
    EXPECT_EQ(NeighboursOf(east), c.east) << c.index << c.enabled;
    EXPECT_EQ(NeighboursOf(west), c.west) << c.index << c.enabled;
    EXPECT_EQ(hub->Links()[static_cast<size_t>(c.index)].enabled, c.enabled);
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  // Only link 1 is on at this point, so the call has to change both flags: link 0 goes on, link 1
  // goes off, and the hub's list turns from west to east.
  hub->SetExclusiveLink(0, true);
  EXPECT_TRUE(hub->Links()[0].enabled);
  EXPECT_FALSE(hub->Links()[1].enabled);
  EXPECT_EQ(NeighboursOf(hub), (List{east}));
}

TEST_F(PathNetworkTest, BadIndicesAndLinksWithoutAnEndAreLoggedAndChangeNothing) {
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  PathSliderPoint* east = MakePoint("East", {1, 0, 5});
  hub->AddLink(east);
  hub->AddEmptyLink();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);  // the empty link, applied at start
  Logged().Clear();
  // The hub has two links, so valid indices are 0 and 1. The values cover one below the range, the
  // first one past it and one far outside, with one error expected for each.
  for (int index : {-1, 2, 100}) {
    hub->SetLink(index, false);
    EXPECT_TRUE(hub->Links()[0].enabled) << index;
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
  // Index 1 is in range, but that link has a missing end. The request itself fails, raising the
  // count from 3 to 4 while the hub keeps its one neighbour.
  hub->SetLink(1, true);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 4);
  EXPECT_EQ(NeighboursOf(hub), (List{east}));
}

TEST_F(PathNetworkTest, ASwitchablePointForgetsItsAuthoredNeighboursWhenItWakes) {
  PathSliderPoint* east = MakePoint("East", {1, 0, 5});
  engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Hub");
  // The component is added while its object is inactive, which holds its waking back until the
  // neighbours are set. Were it to wake on being added, the list would be filled after the
  // clearing and the test would prove nothing.
  object->SetActive(false);
  auto* hub = object->AddComponent<PathSliderNetwork>();
  hub->SetNeighbours({engine::Ref<PathSliderPoint>(east)});
  object->SetActive(true);
  Step();
  EXPECT_TRUE(NeighboursOf(hub).empty());
  // With no transform assigned, the point ends up following its own.
  EXPECT_EQ(hub->FollowTransform(), hub->GetTransform());
}

// Two enabled links over one pair stay as they are: disabling either separates the points,
// although the other link still reads enabled.
TEST_F(PathNetworkTest, TwoLinksOverOnePairShareTheNeighbourEntries) {
  PathSliderNetwork* a = MakeSwitch("A", {0, 0, 5});
  PathSliderNetwork* b = MakeSwitch("B", {1, 0, 5});
  a->AddLink(b);
  b->AddLink(a);
  Step();
  // Both links are on over the same pair, yet each list holds the other point once, not twice.
  EXPECT_EQ(NeighboursOf(a), (List{b}));
  EXPECT_EQ(NeighboursOf(b), (List{a}));
  b->SetLink(0, false);
  EXPECT_TRUE(a->Links()[0].enabled);
  EXPECT_TRUE(NeighboursOf(a).empty());
  EXPECT_TRUE(NeighboursOf(b).empty());
}

TEST_F(PathNetworkTest, DistanceTriggeredLinksFollowTheGapStrictly) {
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  PathSliderPoint* mover = MakePoint("Mover", {1, 0, 5});
  // The link starts enabled by default, and the trigger is set before the first frame, so the 1.0
  // gap of the first row already has to switch it off.
  PathSliderNetwork::Link& link = hub->AddLink(mover);
  link.distance_triggered = true;
  link.distance_threshold = 0.5f;
  struct Case {
    float gap;
    bool joined;
  };
  // Each row flips the state the previous one left, so a trigger that stopped working would fail
  // at the next row. A gap of 0.5 equals the threshold and separates the ends, while 0.49 joins
  // them.
  const Case cases[] = {{1.0f, false}, {0.25f, true}, {0.5f, false}, {0.49f, true}, {2.0f, false}};
  for (const Case& c : cases) {
    mover->GetTransform()->SetPosition({c.gap, 0, 5});
    Step();
    EXPECT_EQ(hub->Links()[0].enabled, c.joined) << c.gap;
    EXPECT_EQ(hub->Contains(mover), c.joined) << c.gap;
    EXPECT_EQ(mover->Contains(hub), c.joined) << c.gap;
  }
}

TEST_F(PathNetworkTest, DirectionTriggeredLinksAreReassertedEveryFrame) {
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  PathSliderPoint* below = MakePoint("Below", {0, -1, 5});
  hub->AddLink(below).direction_triggered = true;
  Step();
  EXPECT_TRUE(hub->Contains(below));

  // Turned on its side, the far end no longer lies below along the point's up.
  hub->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
  Step();
  EXPECT_FALSE(hub->Contains(below));
  hub->SetLink(0, true);  // a graph's enable holds only until the next frame
  EXPECT_TRUE(hub->Contains(below));
  Step();
  EXPECT_FALSE(hub->Contains(below));

  // Upside down the end lies along +up: still not below.
  hub->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
  Step();
  EXPECT_FALSE(hub->Links()[0].enabled);
  // This angle and the next bracket the default direction_tolerance of 0.01. At 5 degrees the dot
  // product is 0.004 away from -1 and the link goes on; at 10 degrees it is 0.015 away and the
  // link goes off.
  hub->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 5));  // dot -0.996
  Step();
  EXPECT_TRUE(hub->Links()[0].enabled);
  hub->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 10));  // dot -0.985
  Step();
  EXPECT_FALSE(hub->Links()[0].enabled);
}

TEST_F(PathNetworkTest, TheFarthestUsableNeighbourInsideTheConeIsFound) {
  PathSliderPoint* centre = MakePoint("Centre", {0, 0, 5});
  PathSliderPoint* near_up = MakePoint("NearUp", {0, 1, 5});
  PathSliderPoint* far_tilted = MakePoint("FarTilted", {0.5f, 2, 5});  // dot 0.970
  PathSliderPoint* far_down = MakePoint("FarDown", {0, -5, 5});
  // The distances from the centre are 1 for near_up, about 2.06 for far_tilted and 5 for far_down.
  // The farthest point of all lies in the opposite direction, so distance alone must not decide.
  centre->SetNeighbours({engine::Ref<PathSliderPoint>(near_up),
                         engine::Ref<PathSliderPoint>(far_tilted),
                         engine::Ref<PathSliderPoint>(far_down)});
  Step();
  struct Case {
    const char* name;
    Vector3 direction;
    float minimum_dot;
    bool tilted_useable;
    const PathSliderPoint* expected;
  };
  // The first direction has length 3 to show that it need not be normalised. Both upper points
  // pass 0.9 there and 2.06 beats 1; at 0.99 the tilted point's 0.970 drops out and the nearer one
  // is left.
  const Case cases[] = {
      {"farther wins over better aligned", {0, 3, 0}, 0.9f, true, far_tilted},
      {"an unusable one is skipped", {0, 1, 0}, 0.9f, false, near_up},
      {"a narrow cone keeps the aligned one", {0, 1, 0}, 0.99f, true, near_up},
      {"nothing inside the cone", {1, 0, 0}, 0.9f, true, nullptr},
      {"down", {0, -1, 0}, 0.9f, true, far_down},
  };
  for (const Case& c : cases) {
    far_tilted->SetUseable(c.tilted_useable);
    EXPECT_EQ(centre->FindNeighbourInDirection(c.direction, c.minimum_dot), c.expected) << c.name;
  }
  // Only far_down is still usable, and its dot product with up is -1, which even a minimum of 0
  // rejects.
  near_up->SetUseable(false);
  far_tilted->SetUseable(false);
  EXPECT_EQ(centre->FindNeighbourInDirection({0, 1, 0}, 0.0f), nullptr);
}

TEST_F(PathNetworkTest, APointIsAvailableUnlessAnotherBodyLeavesOrReachesIt) {
  PathSliderPoint* p = MakePoint("P", {0, 0, 5});
  PathSliderPoint* q = MakePoint("Q", {1, 0, 5});
  PathSliderPoint* r = MakePoint("R", {2, 0, 5});
  PathFollower* asking = MakeBody(p, q, "Asking");
  PathFollower* other = MakeBody(nullptr, nullptr, "Other");
  struct Case {
    PathFollower* occupant;
    PathSliderPoint* from;
    PathSliderPoint* to;
    bool available;
  };
  // The asking body runs from p to q throughout, so the second row shows that a body does not
  // block itself even while leaving the point. The other body blocks p from either end of its
  // segment, but holding p while travelling from q to r does not count.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, true},
      {asking, nullptr, nullptr, true},
      {other, p, q, false},
      {other, q, p, false},
      {other, q, r, true},  // merely passing elsewhere
  };
  for (const Case& c : cases) {
    other->SetSegment(c.from, c.to);
    p->SetOccupant(c.occupant);
    EXPECT_EQ(p->IsAvailableTo(asking), c.available);
  }
}

TEST_F(PathNetworkTest, TheActiveLinkIsLookedUpFromTheFromPointThenBack) {
  PathSliderNetwork* a = MakeSwitch("A", {0, 0, 5});
  PathSliderNetwork* b = MakeSwitch("B", {1, 0, 5});
  PathSliderPoint* plain = MakePoint("Plain", {2, 0, 5});
  PathSliderNetwork::Link& ab = a->AddLink(b);
  b->AddLink(plain);
  // Links are stored in a vector, where adding one may move the others. This reference comes from
  // the last AddLink on b, and a gets no second link, so both kept references stay valid for the
  // comparisons by address.
  PathSliderNetwork::Link& ba = b->AddLink(a);
  Step();
  PathFollower* body = MakeBody(a, b);
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), &ab);
  // With ab off, the search through a's links finds nothing and goes on to b's, where entry 1
  // leads back to a. Once that is off too, only b's link to plain is left, which does not join
  // this pair.
  a->SetLink(0, false);
  b->SetLink(1, true);
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), &ba);  // the to point's link back
  b->SetLink(1, false);
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), nullptr);

  body->SetSegment(plain, b);  // a plain from point: none, though B links to it
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), nullptr);
  body->SetSegment(b, plain);
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), &b->Links()[0]);
  // The link from b to plain is still on, but a body without a to point is travelling on no link.
  body->SetSegment(b, nullptr);
  EXPECT_EQ(PathSliderNetwork::FindActiveLink(body), nullptr);
}

TEST_F(PathNetworkTest, CaptureIsStrictlyInsideTheRadius) {
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  PathFollower* body = MakeBody(nullptr, nullptr);
  hub->SetCaptureRadius(0.5f);
  struct Case {
    bool enabled;
    float distance;
    bool captured;
  };
  // Hub and body share y and z, so the x value is the whole distance. At 0.5 it equals the radius
  // and is not captured, and 0.1 is well inside but capture is switched off.
  const Case cases[] = {{true, 0.25f, true}, {true, 0.5f, false}, {false, 0.1f, false}};
  for (const Case& c : cases) {
    hub->SetCaptureEnabled(c.enabled);
    body->GetTransform()->SetPosition({c.distance, 0, 5});
    EXPECT_EQ(hub->IsWithinCaptureRadius(body), c.captured) << c.distance;
  }
}

// The rotation delta is the plain difference of the two reported Euler triples: a turn across
// 0 degrees reads as nearly a full turn, which inheriting bodies rely on as it is.
TEST_F(PathNetworkTest, AFollowingPointRidesAlongAndReportsTheEulerDelta) {
  engine::GameObject* carrier = engine::GameObject::CreateIn(game_scene_, "Carrier");
  engine::GameObject* mount = engine::GameObject::Create("Mount", carrier->GetTransform());
  // The offset lies along the carrier's y axis, so turning the carrier about y does not move the
  // mount. With the carrier at (3, 0, 5) the mount, and the hub following it, must be at (3, 1,
  // 5).
  mount->GetTransform()->SetLocalPosition({0, 1, 0});
  PathSliderNetwork* hub = MakeSwitch("Hub", {0, 0, 5});
  hub->SetFollowTransform(mount->GetTransform());
  carrier->GetTransform()->SetPosition({3, 0, 5});
  carrier->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 20, 0));
  Step();
  EXPECT_NEAR((hub->GetTransform()->Position() - Vector3(3, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(hub->RotationDelta().y, 20.0f, 1e-3f);
  EXPECT_NEAR((hub->GetFollowedPosition() - Vector3(3, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  // The local position is read in the space of the carrier, the mount's parent, which gives (3, 2,
  // 5). Read in the mount's own space it would come out one higher, at (3, 3, 5).
  EXPECT_NEAR((hub->FollowedLocalToWorld({0, 2, 0}) - Vector3(3, 2, 5)).Magnitude(), 0.0f, 1e-4f);
  // Nothing turned since the last frame, so the delta must fall back to zero instead of keeping
  // the 20 degrees.
  Step();
  EXPECT_EQ(hub->RotationDelta(), Vector3::Zero());

  carrier->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 340, 0));
  Step();
  // From 20 to 340 the difference is 320, although the short way round is -40. The turn from 340
  // to 10 below likewise gives -330, not 30.
  EXPECT_NEAR(hub->RotationDelta().y, 320.0f, 1e-2f);
  carrier->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 10, 0));
  Step();
  EXPECT_NEAR(hub->RotationDelta().y, -330.0f, 1e-2f);
}

TEST_F(PathNetworkTest, TheArrivalSoundPlaysOnlyAtADeadEndWhenAskedTo) {
  AudioEventReference sound = MakeSound("Clunk");
  PathSliderPoint* end = MakePoint("End", {0, 0, 5});
  PathSliderPoint* mid = MakePoint("Mid", {1, 0, 5});
  PathSliderPoint* silent = MakePoint("Silent", {2, 0, 5});
  // The sounds are assigned before the first Step() because a point spawns its source when it
  // starts.
  end->SetArrivalAudio(sound);
  mid->SetArrivalAudio(sound);
  // End gets one neighbour and so is a dead end, while mid gets two. Both keep the default of
  // sounding only at ends.
  end->SetNeighbours({engine::Ref<PathSliderPoint>(mid)});
  mid->SetNeighbours({engine::Ref<PathSliderPoint>(end), engine::Ref<PathSliderPoint>(silent)});
  Step();
  ASSERT_NE(end->ArrivalAudioSource(), nullptr);
  ASSERT_NE(mid->ArrivalAudioSource(), nullptr);
  EXPECT_EQ(silent->ArrivalAudioSource(), nullptr);
  silent->PlayArrivalSound(1.0f);  // no sound, nothing logged

  end->PlayArrivalSound(0.5f);
  EXPECT_TRUE(end->ArrivalAudioSource()->IsPlaying());
  EXPECT_FLOAT_EQ(end->ArrivalAudioSource()->Volume(), 0.5f);
  end->PlayArrivalSound(0.8f);  // still playing: left alone
  EXPECT_FLOAT_EQ(end->ArrivalAudioSource()->Volume(), 0.5f);

  // Mid has two neighbours, so the call returns before it touches the source; only after the
  // restriction is lifted does the same call play.
  mid->PlayArrivalSound(1.0f);
  EXPECT_FALSE(mid->ArrivalAudioSource()->IsPlaying());
  mid->SetArrivalAudioOnlyAtEnds(false);
  mid->PlayArrivalSound(1.0f);
  EXPECT_TRUE(mid->ArrivalAudioSource()->IsPlaying());
  EXPECT_EQ(end->PathKey(), "/End#PathSliderPoint");
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// Building is left to the tests instead of SetUp, because the save file test needs the network
// after its slot is made and once more after the restart.
class PathNetworkSaveTest : public PathNetworkTest {
 protected:
  // Hub with links to East and West, and a plain point North.
  void Build() {
    hub_ = MakeSwitch("Hub", {0, 0, 5});
    east_ = MakePoint("East", {1, 0, 5});
    west_ = MakePoint("West", {-1, 0, 5});
    north_ = MakePoint("North", {0, 1, 5});
    hub_->AddLink(east_);
    hub_->AddLink(west_);
    Step();
  }
  // These point to the objects of the latest Build(), which overwrites them.
  PathSliderNetwork* hub_ = nullptr;
  PathSliderPoint* east_ = nullptr;
  PathSliderPoint* west_ = nullptr;
  PathSliderPoint* north_ = nullptr;
};

TEST_F(PathNetworkSaveTest, LinkStatesAndUseableFlagsSurviveASaveFile) {
  StartSlots();
  MakeCurrentSlot("One");
  Build();
  hub_->SetLink(0, false);
  hub_->SetUseable(false);
  north_->SetUseable(false);
  slots_->RequestSave();
  manager_->ProcessRequests();
  // The save has to be fully written before the restart, as the second half of the test reads it
  // back.
  manager_->WaitForWriter();

  Restart();
  StartSlots();
  MakeGameScene();
  // The new network has the same names but its flags are at their defaults, with both links on, so
  // a false read below can only have come from the save.
  Build();
  slots_->SelectSlot("One");
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  EXPECT_FALSE(hub_->Links()[0].enabled);
  EXPECT_TRUE(hub_->Links()[1].enabled);
  // Restoring a flag must also update the lists: link 0 was joined again by Build(), and loading
  // has to separate the hub and east.
  EXPECT_EQ(NeighboursOf(hub_), (List{west_}));
  EXPECT_TRUE(NeighboursOf(east_).empty());
  EXPECT_FALSE(hub_->Useable());
  EXPECT_FALSE(north_->Useable());
  EXPECT_TRUE(east_->Useable());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PathNetworkSaveTest, ASavedLinkListOfAnotherLengthRestoresWhatItHas) {
  Build();
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  PathSliderNetworkState* state = nullptr;
  // The hub is the one switchable point in the scene, so the type name is enough to pick out its
  // record.
  for (auto& record : saved->states) {
    if (record->type_name == "PathSliderNetwork") {
      state = dynamic_cast<PathSliderNetworkState*>(record.get());
    }
  }
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(state->link_states, (std::vector<bool>{true, true}));

  struct Case {
    std::vector<bool> saved;
    bool first, second;
  };
  // The rows apply to the same hub in turn. The first sets link 0 off and leaves link 1 on from
  // Build(); the second sets both from its first two entries; the empty list then changes nothing,
  // so the second row's result stands.
  const Case cases[] = {
      {{false}, false, true},                      // shorter: the second keeps its flag
      {{true, false, false, false}, true, false},  // longer: extra entries ignored
      {{}, true, false},
  };
  for (const Case& c : cases) {
    // The record is still owned by the captured scene, so changing it here changes what
    // ApplySceneState restores.
    state->link_states = c.saved;
    RegistrationOf(game_scene_)->ApplySceneState(*saved);
    EXPECT_EQ(hub_->Links()[0].enabled, c.first);
    EXPECT_EQ(hub_->Links()[1].enabled, c.second);
    EXPECT_EQ(hub_->Contains(east_), c.first);
    EXPECT_EQ(hub_->Contains(west_), c.second);
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
