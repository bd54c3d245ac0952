/*
 * Checks the shared helpers one group at a time: sounds, geometry, time, text, lists, handler
 * chains, graphics, component finders and item picking. Most tests need only a bare scene from the
 * first fixture, while the picking tests build items, a face and colliders along one ray with the
 * second. The sound and text helpers keep state between calls, so those tests depend on scene
 * changes and on the lookup being cleared at teardown. Where time matters, Step moves the engine
 * by whole frames and results are read afterwards.
 */
#include "game/core/GameUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/Face.h"
#include "game/core/PickLink.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives a test the registered game types and one scene, which is where objects made without naming
// a scene end up.
class GameUtilsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }
  void TearDown() override {
    // The lookup is static and would outlive the test. Localise must find none installed at the
    // start of its own test, whatever ran before.
    GameUtils::SetTextLookup(nullptr);
    EngineTest::TearDown();
  }

  engine::BoxCollider* Box(const Vector3& position, const Vector3& size) {
    GameObject* object = GameObject::Create("Box");
    object->GetTransform()->SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
};

// The second sound starts while the first still plays, so the pool has to grow to two. The third
// finds the first source idle again and must reuse it.
TEST_F(GameUtilsTest, OneShotsReuseAStoppedSourceAndGrowOnlyForOverlaps) {
  engine::AudioClip short_clip("Tick", 0.3f);
  engine::AudioClip long_clip("Hum", 10.0f);
  GameUtils::PlayOneShot(&short_clip, nullptr, 0.5f);
  GameUtils::PlayOneShot(&long_clip, nullptr, 1.0f);
  // This list is a copy made at this moment, so the pool is asked for again after the later sound.
  std::vector<engine::AudioSource*> sources = GameUtils::Sources2D();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0]->Clip(), &short_clip);
  EXPECT_EQ(sources[0]->Volume(), 0.5f);
  EXPECT_EQ(sources[0]->SpatialBlend(), 0.0f);
  EXPECT_TRUE(sources[1]->IsPlaying());
  ASSERT_NE(GameUtils::SoundObject(), nullptr);
  EXPECT_EQ(GameUtils::SoundObject()->Name(), GameUtils::kSoundObjectName);

  // Two frames of 0.25 s make 0.5 s, past the 0.3 s clip but well within the 10 s one.
  Step(2, 0.25f);  // the short clip has ended, the long one plays on
  engine::AudioMixerGroup group;
  GameUtils::PlayOneShotWithGroup(&short_clip, &group, 1.0f);
  ASSERT_EQ(GameUtils::Sources2D().size(), 2u);
  // The new group on source 0 shows that the stopped source took the third sound, since its first
  // sound had no group.
  EXPECT_EQ(GameUtils::Sources2D()[0]->OutputAudioMixerGroup(), &group);
  EXPECT_TRUE(GameUtils::Sources2D()[0]->IsPlaying());
  // The 2D and 3D pools are separate: sounds without a position must leave the 3D one empty.
  EXPECT_TRUE(GameUtils::Sources3D().empty());
}

TEST_F(GameUtilsTest, PositionedOneShotsPlayOnChildObjectsAtThePoint) {
  // Ten seconds long, so the first sound is still playing at the second call and a second child
  // object is needed.
  engine::AudioClip clip("Clack", 10.0f);
  GameUtils::PlayOneShotAt(&clip, nullptr, Vector3(1, 2, 3), 1.0f);
  GameUtils::PlayOneShotAt(&clip, nullptr, Vector3(4, 5, 6), 1.0f);
  std::vector<engine::AudioSource*> sources = GameUtils::Sources3D();
  ASSERT_EQ(sources.size(), 2u);
  for (engine::AudioSource* source : sources) {
    EXPECT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_EQ(source->GetGameObject()->Name(), GameUtils::kSoundChildName);
    EXPECT_EQ(source->GetGameObject()->Parent(), GameUtils::SoundObject());
  }
  // Each source keeps its own point: the second stands at the second position.
  EXPECT_EQ(sources[1]->GetTransform()->Position(), Vector3(4, 5, 6));
  EXPECT_TRUE(GameUtils::Sources2D().empty());
}

// The pools belong to a scene, so sources from an unloaded scene must not be handed out again.
TEST_F(GameUtilsTest, TheSoundObjectIsRebuiltAfterItsSceneHasGone) {
  engine::Scene* first = engine::SceneManager::GetActiveScene();
  engine::AudioClip clip("Tick", 10.0f);
  GameUtils::PlayOneShot(&clip, nullptr, 1.0f);
  GameObject* old_object = GameUtils::SoundObject();
  ASSERT_NE(old_object, nullptr);
  EXPECT_EQ(old_object->GetScene(), first);

  // Made before the first scene is unloaded, so that an active scene is there to take the new
  // sound object.
  engine::Scene* second = MakeScene("Second");
  engine::SceneManager::UnloadSceneAsync(first);
  // The unload is asynchronous, so it is given a frame before its effect is checked. From here
  // old_object must not be dereferenced.
  Step();
  EXPECT_EQ(GameUtils::SoundObject(), nullptr);
  GameUtils::PlayOneShot(&clip, nullptr, 1.0f);
  ASSERT_NE(GameUtils::SoundObject(), nullptr);
  EXPECT_EQ(GameUtils::SoundObject()->GetScene(), second);
  // One source and not two: the pool started afresh and did not carry over the entry from the old
  // scene.
  EXPECT_EQ(GameUtils::Sources2D().size(), 1u);
}

TEST_F(GameUtilsTest, GetInterfaceGivesTheFirstStateOrNone) {
  auto* animation = GameObject::Create("Door")->AddComponent<engine::Animation>();
  // The animation exists but has no clips yet, which is a different case from the null animation
  // at the end.
  EXPECT_EQ(GameUtils::GetInterface(animation), nullptr);
  engine::AnimationClip open("Open", 1.0f);
  engine::AnimationClip shut("Shut", 1.0f);
  animation->AddClip(&open);
  animation->AddClip(&shut);
  engine::AnimationState* first = GameUtils::GetInterface(animation);
  ASSERT_NE(first, nullptr);
  // Two clips are added so that the first can be told from the last: Open went in before Shut.
  EXPECT_EQ(first, animation->GetState("Open"));
  EXPECT_EQ(GameUtils::GetInterface(nullptr), nullptr);
  // The clips are locals that die when this body returns, before TearDown runs, so the object that
  // refers to them cannot be left for TearDown.
  engine::DestroyImmediate(animation->GetGameObject());  // before the clips go
}

TEST_F(GameUtilsTest, PointInsideCollider) {
  // Covers 9 to 11 along x and -1 to 1 along y and z. The last case has the centre's x but lies
  // outside on the other two axes.
  engine::BoxCollider* box = Box(Vector3(10, 0, 0), Vector3(2, 2, 2));
  struct Case {
    Vector3 point;
    bool inside;
  } cases[] = {
      {{13, 0, 0}, false},    // outside
      {{10.5f, 0, 0}, true},  // between the surface and the centre
      {{10, 0, 0}, true},     // the centre itself
      {{10, 5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.ToString());
    EXPECT_EQ(GameUtils::PointInsideCollider(box, c.point), c.inside);
  }
  GameObject* ball = GameObject::Create("Ball");
  // Left at its default size and centre, so the two points are chosen well inside and well
  // outside.
  auto* sphere = ball->AddComponent<engine::SphereCollider>();
  EXPECT_TRUE(GameUtils::PointInsideCollider(sphere, Vector3(0.2f, 0, 0)));
  EXPECT_FALSE(GameUtils::PointInsideCollider(sphere, Vector3(2, 0, 0)));
  EXPECT_FALSE(GameUtils::PointInsideCollider(nullptr, Vector3()));
}

TEST_F(GameUtilsTest, PointInBoxColliderIsStrictAndFollowsTheTransform) {
  engine::BoxCollider* box = Box(Vector3(0, 0, 0), Vector3(2, 4, 2));
  box->SetCenter(Vector3(0, 1, 0));
  // With this scale the box reaches from -2 to 2 along x, from -1 to 3 along y because of the
  // centre's offset, and from -1 to 1 along z. World x = 1.9 is 0.95 in local space, under the
  // half size of 1, while x = 2 is exactly 1 and so outside.
  box->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
  struct Case {
    Vector3 point;
    bool inside;
  } cases[] = {
      {{0, 1, 0}, true},     {{1.9f, 1, 0}, true},  // scaled to 4 wide
      {{2, 1, 0}, false},                           // exactly on a face
      {{0, 3, 0}, false},                           // on the top face, through the centre's offset
      {{0, -0.9f, 0}, true}, {{0, 0, 1.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.ToString());
    EXPECT_EQ(GameUtils::PointInBoxCollider(box, c.point), c.inside);
  }
}

TEST_F(GameUtilsTest, SortHitsByDistanceGivesANewNearestFirstList) {
  std::vector<engine::RaycastHit> hits(3);
  hits[0].distance = 5.0f;
  hits[1].distance = 1.0f;
  hits[2].distance = 3.0f;
  std::vector<engine::RaycastHit> sorted = GameUtils::SortHitsByDistance(hits);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].distance, 1.0f);
  EXPECT_EQ(sorted[1].distance, 3.0f);
  EXPECT_EQ(sorted[2].distance, 5.0f);
  // The input list keeps its order; only the returned copy is sorted.
  EXPECT_EQ(hits[0].distance, 5.0f);
}

// A period of 1 gives a cycle of 0.8 s with its peak at 0.4 s. At 0.2 s the wave is halfway up, at
// 0.6 s halfway down, and 1.0 s is 0.2 s into the second cycle, so 0.5 again. At the 0.8 s wrap a
// rounding error does no harm, because the wave is close to 0 on both sides.
TEST_F(GameUtilsTest, PingPongRisesAndFallsOverFourFifthsOfThePeriod) {
  struct Case {
    int frames;  // of 0.1 s from the start
    float value;
  } cases[] = {{2, 0.5f}, {4, 1.0f}, {6, 0.5f}, {8, 0.0f}, {10, 0.5f}};
  int stepped = 0;
  for (const Case& c : cases) {
    // The table counts frames from the start, so only the difference is stepped: 2, then 2 more to
    // reach 4.
    Step(c.frames - stepped, 0.1f);
    stepped = c.frames;
    float now = engine::Time::CurrentTime();
    SCOPED_TRACE(now);
    // Guards the table itself: were the clock not at the expected time, the wave values below
    // would mean nothing.
    ASSERT_NEAR(now, 0.1f * c.frames, 1e-4f);
    EXPECT_NEAR(GameUtils::PingPong(1.0f), c.value, 1e-3f);
  }
  EXPECT_EQ(GameUtils::PingPong(0.0f), 0.0f);  // no cycle, no division by it
}

TEST_F(GameUtilsTest, LocaliseFallsBackUntilALookupIsInstalled) {
  EXPECT_EQ(GameUtils::Localise("TITLE"), GameUtils::kMissingLookupText);
  GameUtils::SetTextLookup([](const std::string& key) { return "<" + key + ">"; });
  EXPECT_EQ(GameUtils::Localise("TITLE"), "<TITLE>");
}

TEST_F(GameUtilsTest, RandomElementAndShuffle) {
  // An empty list gives a value-initialised element, 0 for int and an empty string for
  // std::string, without drawing an index.
  EXPECT_EQ(GameUtils::RandomElement(std::vector<int>{}), 0);
  EXPECT_EQ(GameUtils::RandomElement(std::vector<std::string>{}), "");
  // With one element the index can only be 0. The repeats would catch a range that included its
  // upper end.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GameUtils::RandomElement(std::vector<int>{7}), 7);
  std::vector<int> seen;
  // Evenly drawn, the chance that one of three values is missing after 200 draws is far below one
  // in a billion, so the check is stable without a fixed seed.
  for (int i = 0; i < 200; ++i) seen.push_back(GameUtils::RandomElement(std::vector<int>{1, 2, 3}));
  for (int value : {1, 2, 3}) EXPECT_NE(std::count(seen.begin(), seen.end(), value), 0);

  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  GameUtils::Shuffle(list);
  // The shuffled order is random, so the test can only compare contents: sorting a copy shows that
  // no element was lost or doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> one{9};
  // The loop runs only while more than one element is left, so a single element stays put.
  GameUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

// Ordered by key only, so that equal elements can be told apart.
struct Keyed {
  int key;
  char tag;
  // Sorted insertion needs nothing but this operator: two elements count as equal when neither is
  // less than the other.
  bool operator<(const Keyed& other) const { return key < other.key; }
};

TEST_F(GameUtilsTest, SortedInsertion) {
  std::vector<Keyed> list{{1, 'a'}, {3, 'b'}, {5, 'c'}};
  // lower_bound stops at the first element not less than 3, which is index 1, so x lands there and
  // b moves to index 2.
  GameUtils::InsertSorted(list, Keyed{3, 'x'});
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1].tag, 'x');  // in front of the equal element
  EXPECT_EQ(list[2].tag, 'b');
  GameUtils::InsertSorted(list, Keyed{0, 'y'});
  // No element is 9 or more, so the search returns the end and the item is appended.
  GameUtils::InsertSorted(list, Keyed{9, 'z'});
  EXPECT_EQ(list.front().tag, 'y');
  EXPECT_EQ(list.back().tag, 'z');

  std::vector<int> unique{2, 4};
  // The search stops at the 4 already there, and 4 < 4 is false, so the item counts as present and
  // the list is left alone.
  EXPECT_FALSE(GameUtils::InsertSortedUnique(unique, 4));
  EXPECT_EQ(unique, (std::vector<int>{2, 4}));
  EXPECT_TRUE(GameUtils::InsertSortedUnique(unique, 3));
  EXPECT_EQ(unique, (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(GameUtils::ContainsSorted(unique, 3));
  EXPECT_FALSE(GameUtils::ContainsSorted(unique, 5));
}

// Empty bodies will do, since the chain compares function addresses and calls nothing.
void HandlerA() {}
void HandlerB() {}

TEST_F(GameUtilsTest, CombineDelegateKeepsEachHandlerOnce) {
  using Handler = void (*)();
  std::vector<Handler> chain = GameUtils::CombineDelegate(std::vector<Handler>{}, &HandlerA);
  EXPECT_EQ(chain, std::vector<Handler>{&HandlerA});
  chain = GameUtils::CombineDelegate(chain, &HandlerB);
  EXPECT_EQ(chain, (std::vector<Handler>{&HandlerA, &HandlerB}));
  // The chain is passed by value, so the result can be compared with the untouched original: same
  // handlers, same order.
  EXPECT_EQ(GameUtils::CombineDelegate(chain, &HandlerA), chain);
  // A value-initialised function pointer is null, which counts as no handler.
  EXPECT_EQ(GameUtils::CombineDelegate(chain, Handler{}), chain);
}

// Stands for an interface graphic.
struct FakeGraphic {
  // Three different channel values, so that a lost or swapped one shows in the comparison.
  engine::Color colour{0.2f, 0.4f, 0.6f, 1.0f};
  engine::Color Color() const { return colour; }
  void SetColor(const engine::Color& c) { colour = c; }
};

TEST_F(GameUtilsTest, SetGraphicAlphaKeepsTheColour) {
  FakeGraphic graphic;
  GameUtils::SetGraphicAlpha(&graphic, 0.35f);
  EXPECT_EQ(graphic.colour, engine::Color(0.2f, 0.4f, 0.6f, 0.35f));
  // A bare nullptr gives the compiler nothing to deduce the type from, so it is named. The call
  // must log and return before using the pointer.
  GameUtils::SetGraphicAlpha<FakeGraphic>(nullptr, 0.5f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no graphic"));
}

TEST_F(GameUtilsTest, ComponentFinders) {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // The tree is A with a box on its child, B with a box on an inactive child, and C with a box on
  // itself.
  GameObject* root_a = GameObject::Create("A");
  GameObject* child = GameObject::Create("Child", root_a->GetTransform());
  auto* child_box = child->AddComponent<engine::BoxCollider>();
  GameObject* root_b = GameObject::Create("B");
  GameObject* hidden = GameObject::Create("Hidden", root_b->GetTransform());
  auto* hidden_box = hidden->AddComponent<engine::BoxCollider>();
  hidden->SetActive(false);
  GameObject* root_c = GameObject::Create("C");
  auto* root_box = root_c->AddComponent<engine::BoxCollider>();

  EXPECT_EQ(GameUtils::FindComponentsInScene<engine::BoxCollider>(scene, false),
            (std::vector<engine::BoxCollider*>{child_box, root_box}));
  // The hidden box comes second because B is the second root: results follow root order, not
  // active state.
  EXPECT_EQ(GameUtils::FindComponentsInScene<engine::BoxCollider>(scene, true),
            (std::vector<engine::BoxCollider*>{child_box, hidden_box, root_box}));
  // Only roots themselves count.
  EXPECT_EQ(GameUtils::FindInSceneRoots<engine::BoxCollider>(scene), root_box);
  EXPECT_EQ(GameUtils::FindInSceneRoots<engine::SphereCollider>(scene), nullptr);

  GameObject* grandchild = GameObject::Create("Grandchild", child->GetTransform());
  // The grandchild has no box of its own, so the search climbs one step to its parent's.
  EXPECT_EQ(GameUtils::FindInParents<engine::BoxCollider>(grandchild), child_box);
  // The search goes upwards only, so the box on A's child is not found.
  EXPECT_EQ(GameUtils::FindInParents<engine::BoxCollider>(root_a), nullptr);
  EXPECT_EQ(GameUtils::FindInParents<engine::BoxCollider>(nullptr), nullptr);
}

// Items in a row along the camera's view (+z), on a face that contains everything.
class PickUnderRayTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // Items in these tests use one of the four names defined here, and the name decides whether
    // the item starts active or disabled.
    for (const char* name : {"Front", "Back", "Remote"}) Define(name, PuzzleItem::kActive);
    Define("Sleeping", PuzzleItem::kDisabled);
    MakeGameScene();
    face_ = GameObject::CreateIn(game_scene_, "Face")->AddComponent<Face>();
    // Face membership then rejects nothing, unless a test turns this off to check it.
    face_->SetContainsAll(true);
  }

  // Sits on the z axis, so the ray cast by Pick passes through it and z alone decides which item
  // is nearer.
  PuzzleItemEmpty* Item(const std::string& name, float z) {
    return MakeItem<PuzzleItemEmpty>(name, Vector3(0, 0, z));
  }
  PuzzleItemEmpty* Pick(const Face* face) {
    // A mask of -1 has all its bits set, so no layer is filtered out.
    return GameUtils::PickUnderRay<PuzzleItemEmpty>(face, engine::Ray({0, 0, 0}, {0, 0, 1}), -1, 4);
  }

  Face* face_ = nullptr;
};

TEST_F(PickUnderRayTest, TheNearestTouchableItemIsPicked) {
  // The farther item is made first, so creation order cannot give the right answer by accident.
  Item("Back", 10);
  PuzzleItemEmpty* front = Item("Front", 5);
  Step();
  EXPECT_EQ(Pick(face_), front);
  EXPECT_EQ(Pick(nullptr), nullptr);  // no face, no pick
}

TEST_F(PickUnderRayTest, ADisabledItemInFrontLetsTheRayGoOn) {
  PuzzleItemEmpty* back = Item("Back", 10);
  PuzzleItemEmpty* sleeping = Item("Sleeping", 5);
  Step();
  // Done after the step, because a sleeping item's collider is off. Without it the ray would miss
  // the item and the test would pass without reaching the disabled case.
  sleeping->GetComponent<engine::BoxCollider>()->SetEnabled(true);  // hit, but disabled
  EXPECT_EQ(Pick(face_), back);
}

TEST_F(PickUnderRayTest, AnItemOffTheCurrentFaceLetsTheRayGoOn) {
  PuzzleItemEmpty* back = Item("Back", 10);
  Item("Front", 5);
  Step();
  face_->SetContainsAll(false);
  // Only Back is listed, so Front at 5 is hit first but passed over, and the pick is Back at 10.
  face_->PuzzleObjects().push_back(back->GetTransform());
  face_->OnCameraArrived();
  EXPECT_EQ(Pick(face_), back);
}

TEST_F(PickUnderRayTest, ABlockerInFrontEndsThePick) {
  Item("Back", 10);
  GameObject* wall = GameObject::CreateIn(game_scene_, "Wall");
  wall->GetTransform()->SetPosition(Vector3(0, 0, 5));
  wall->AddComponent<engine::BoxCollider>();
  auto* blocker = wall->AddComponent<BlockPuzzleItemCollision>();
  Step();
  EXPECT_EQ(Pick(face_), nullptr);
  // The wall's collider stays in place, which shows that the blocking flag, not the collider,
  // ended the pick.
  blocker->SetBlocking(false);
  EXPECT_NE(Pick(face_), nullptr);
}

TEST_F(PickUnderRayTest, APickLinkStandsForItsTarget) {
  PuzzleItemEmpty* remote = Item("Remote", 20);
  // With its own collider off, the target can be reached only through the handle's link.
  remote->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  GameObject* handle = GameObject::CreateIn(game_scene_, "Handle");
  handle->GetTransform()->SetPosition(Vector3(0, 0, 5));
  handle->AddComponent<engine::BoxCollider>();
  handle->AddComponent<PickLink>()->SetTarget(remote);
  Step();
  EXPECT_EQ(Pick(face_), remote);
}

}  // namespace
}  // namespace cindral
