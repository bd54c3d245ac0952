// The laser beam: casting through listed mirrors by real turns of a mirror item, solving and
// unsolving its targets, the marker pools, and the re-fire after a restore through the save
// system.
#include "game/scenefx/beams/LaserBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

const float kR = 1.0f / std::sqrt(2.0f);

// In the plane z = 6 facing the camera: the emitter shoots along +x at y = 1 into mirror A,
// which sends the beam down to mirror B ("Item", turned by touch about the view axis), which
// sends it along +x into the target ("Other").
class LaserBeamTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    Build();
  }

  void Build() {
    GameObject* root = GameObject::CreateIn(game_scene_, "Laser");
    emitter_ = GameObject::Create("Emitter", root->GetTransform());
    emitter_->GetTransform()->SetPosition({-3, 1, 6});
    emitter_->GetTransform()->SetRotation(Quaternion::LookRotation({1, 0, 0}));
    segment_ = GameObject::CreateIn(game_scene_, "SegmentPrefab");
    segment_->SetActive(false);
    spot_ = GameObject::CreateIn(game_scene_, "SpotPrefab");
    spot_->SetActive(false);

    mirror_a_ =
        MakeMirror(GameObject::CreateIn(game_scene_, "MirrorA"), {0, 1, 6}, Vector3(-kR, -kR, 0));
    mirror_b_ = MakeItem<PuzzleItemFreeRotate>("Item", {0, -1, 6});
    mirror_b_->SetAxis({0, 1, 0});  // the view axis, with the mirror's up along +z
    mirror_b_->SetDamping(1.0f);
    MakeMirror(mirror_b_->GetGameObject(), {0, -1, 6}, Vector3(kR, kR, 0));
    target_ = MakeItem<PuzzleItemSolveRelay>("Other", {3, -1, 6});

    laser_ = root->AddComponent<LaserBeam>();
    laser_->SetEmitter(emitter_->GetTransform());
    laser_->SetSegmentPrefab(segment_);
    laser_->SetSpotPrefab(spot_);
    laser_->SetMaxSegments(4);
    laser_->SetMaxDistance(10.0f);
    laser_->SetMirrors({mirror_a_, mirror_b_->GetComponent<engine::BoxCollider>()});
    laser_->SetTargets({target_->GetComponent<engine::BoxCollider>()});
    laser_->SetTargetItems({engine::Ref<PuzzleItem>(target_)});
    Step();
  }

  // A thin mirror facing `forward` in the plane of the beam, up towards the back.
  static engine::BoxCollider* MakeMirror(GameObject* object, const Vector3& at,
                                         const Vector3& forward) {
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetRotation(Quaternion::LookRotation(forward, {0, 0, 1}));
    auto* box = object->GetComponent<engine::BoxCollider>();
    if (box == nullptr) box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 0.1f});
    return box;
  }

  void Fire() { laser_->GetGameObject()->SendMessage("Fire"); }
  int ActiveSegments() const {
    int n = 0;
    for (const auto& m : laser_->SegmentMarkers())
      if (m.Get() != nullptr && m->ActiveSelf()) ++n;
    return n;
  }

  GameObject* emitter_ = nullptr;
  GameObject* segment_ = nullptr;
  GameObject* spot_ = nullptr;
  engine::BoxCollider* mirror_a_ = nullptr;
  PuzzleItemFreeRotate* mirror_b_ = nullptr;
  PuzzleItemSolveRelay* target_ = nullptr;
  LaserBeam* laser_ = nullptr;
};

TEST_F(LaserBeamTest, StartFillsBothPoolsHiddenUnderTheBeamAndSleeps) {
  EXPECT_FALSE(laser_->Enabled());
  ASSERT_EQ(laser_->SegmentMarkers().size(), 4u);
  ASSERT_EQ(laser_->SpotMarkers().size(), 4u);
  for (const auto& marker : laser_->SegmentMarkers()) {
    ASSERT_NE(marker.Get(), nullptr);
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(marker->GetTransform()->Parent(), laser_->GetTransform());
  }
}

TEST_F(LaserBeamTest, TwoMirrorsCarryTheBeamToTheTargetAndTurningOneAwayUnsolvesIt) {
  Fire();
  EXPECT_EQ(laser_->SegmentCount(), 3);
  EXPECT_EQ(ActiveSegments(), 3);
  EXPECT_TRUE(target_->IsSolved());
  // The last segment runs along +x from mirror B into the target's face at x = 2.5.
  GameObject* last = laser_->SegmentMarkers()[2].Get();
  EXPECT_NEAR(last->GetTransform()->LocalScale().z, 2.5f + 0.0707f, 0.01f);
  GameObject* spot = laser_->SpotMarkers()[2].Get();
  EXPECT_TRUE(spot->ActiveSelf());
  EXPECT_NEAR(spot->GetTransform()->Position().x, 2.5f, 1e-3f);
  EXPECT_NEAR(spot->GetTransform()->LocalScale().x, 0.1f, 1e-5f);

  // A finger turns mirror B by about 30 degrees about the view axis.
  const Vector3 front(0, -1, 5.5f);
  DragArc(front, 0.3f, 135.0f, 165.0f, 15);
  Up();
  Hold();
  ASSERT_GT(std::fabs(mirror_b_->TotalAngle()), 15.0f);
  Fire();
  EXPECT_FALSE(target_->IsSolved());
  // Turned back, the beam finds the target again.
  mirror_b_->SetAngle(0.0f);
  Fire();
  EXPECT_TRUE(target_->IsSolved());
}

TEST_F(LaserBeamTest, SegmentLimitsMirrorsFromBehindAndUnlistedCollidersEndTheBeamEarly) {
  struct Case {
    const char* what;
    int max_segments;
    Vector3 mirror_a_forward;
    bool list_mirror_a;
    int segments;
    float first_length;
  };
  const Case cases[] = {
      // One segment never reflects: it ends on mirror A.
      {"one segment", 1, Vector3(-kR, -kR, 0), true, 1, 2.93f},
      // Struck from behind: the beam ends on mirror A without reflecting.
      {"from behind", 4, Vector3(kR, kR, 0), true, 1, 2.93f},
      // Not listed: the beam passes it and runs its full length.
      {"not listed", 4, Vector3(-kR, -kR, 0), false, 1, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    laser_->SetMaxSegments(c.max_segments);
    MakeMirror(mirror_a_->GetGameObject(), {0, 1, 6}, c.mirror_a_forward);
    if (c.list_mirror_a)
      laser_->SetMirrors({mirror_a_, mirror_b_->GetComponent<engine::BoxCollider>()});
    else
      laser_->SetMirrors({mirror_b_->GetComponent<engine::BoxCollider>()});
    Fire();
    EXPECT_EQ(laser_->SegmentCount(), c.segments);
    EXPECT_EQ(ActiveSegments(), c.segments);
    EXPECT_NEAR(laser_->SegmentMarkers()[0]->GetTransform()->LocalScale().z, c.first_length, 0.01f);
    EXPECT_FALSE(target_->IsSolved());
  }
}

TEST_F(LaserBeamTest, AnObjectStruckByTwoSegmentsIsSolvedAndListedOnceAndAKeptSolveStays) {
  // Mirror A's object is a target too: its second box stands in the last segment's way.
  GameObject* a = mirror_a_->GetGameObject();
  auto* relay = a->AddComponent<PuzzleItemSolveRelay>();
  relay->SetStateDefinition(Definition(kGameScene, "Combo"));
  auto* second = a->AddComponent<engine::BoxCollider>();
  second->SetCenter(a->GetTransform()->InverseTransformPoint({1.5f, -0.86f, 6}));
  second->SetSize({0.3f, 0.3f, 0.3f});
  laser_->SetTargets({second});
  laser_->SetTargetItems({engine::Ref<PuzzleItem>(relay), engine::Ref<PuzzleItem>(relay)});
  Step();
  int solves = 0;
  relay->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solves; });
  Fire();
  EXPECT_EQ(laser_->SegmentCount(), 3);
  EXPECT_EQ(solves, 1);
  EXPECT_EQ(laser_->PreviousHitItems().size(), 1u);

  // Missed by the next firing: unsolved, unless it is to stay solved.
  relay->SetKeepSolved(true);
  laser_->SetMirrors({});
  Fire();
  EXPECT_TRUE(relay->IsSolved());
  relay->SetKeepSolved(false);
  laser_->SetMirrors({mirror_a_, mirror_b_->GetComponent<engine::BoxCollider>()});
  Fire();
  EXPECT_TRUE(relay->IsSolved());
  laser_->SetMirrors({});
  Fire();
  EXPECT_FALSE(relay->IsSolved());
}

TEST_F(LaserBeamTest, AReflectionThatStartsOnItsOwnMirrorIsNotStoppedThere) {
  // Mirror A thin across its face: the reflected ray starts on its side and points into it.
  mirror_a_->SetSize({0.1f, 1, 1});
  GameObject* below = GameObject::CreateIn(game_scene_, "Below");
  below->GetTransform()->SetPosition({0, -4, 6});
  auto* box = below->AddComponent<engine::BoxCollider>();
  laser_->SetTargets({box});
  laser_->SetMirrors({mirror_a_});
  // A beam height at which the physics reports the reflected ray's own start on the mirror.
  const Vector3 along(1, 0, 0);
  const Vector3 n = mirror_a_->GetTransform()->Forward();
  const Vector3 reflected = along - n * (2.0f * Vector3::Dot(along, n));
  float height = 0.0f;
  bool found = false;
  for (int i = 0; i <= 120 && !found; ++i) {
    height = 0.7f + 0.005f * static_cast<float>(i);
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(engine::Ray({-3, height, 6}, along), 10.0f)) {
      if (hit.collider.Get() != mirror_a_) continue;
      for (const engine::RaycastHit& again :
           engine::Physics::RaycastAll(engine::Ray(hit.point, reflected), 10.0f))
        found = found || (again.collider.Get() == mirror_a_ && again.distance < 1e-4f);
    }
  }
  ASSERT_TRUE(found) << "no beam height makes the physics report the ray's own origin";
  emitter_->GetTransform()->SetPosition({-3, height, 6});
  Fire();
  ASSERT_EQ(laser_->SegmentCount(), 2);
  // The second segment runs from mirror A's side down to the top of the box below.
  EXPECT_GT(laser_->SegmentMarkers()[1]->GetTransform()->LocalScale().z, 4.0f);
  EXPECT_NEAR(laser_->SpotMarkers()[1]->GetTransform()->Position().y, -3.5f, 1e-3f);
}

TEST_F(LaserBeamTest, ClearBeamHidesEveryMarker) {
  Fire();
  laser_->GetGameObject()->SendMessage("ClearBeam");
  EXPECT_EQ(laser_->SegmentCount(), 0);
  EXPECT_EQ(ActiveSegments(), 0);
  for (const auto& spot : laser_->SpotMarkers()) EXPECT_FALSE(spot->ActiveSelf());
}

TEST_F(LaserBeamTest, ARestoredLaserFiresAgainShortlyAfterTheLoad) {
  laser_->GetGameObject()->SendMessage("set_FireOnRestore", engine::Variant(true));
  std::string saved = SavedGameScene();

  Restart();
  MakeDefinitionsAndScene();
  Build();
  EXPECT_FALSE(laser_->FireOnRestore());
  LoadGameScene(saved);
  EXPECT_TRUE(laser_->FireOnRestore());
  EXPECT_TRUE(laser_->IsInvoking(LaserBeam::kFireMessage));
  Step();  // a sixtieth of a second: not yet due
  EXPECT_EQ(ActiveSegments(), 0);
  Step(2);
  EXPECT_EQ(laser_->SegmentCount(), 3);
  EXPECT_EQ(ActiveSegments(), 3);
  EXPECT_TRUE(target_->IsSolved());
}

TEST_F(LaserBeamTest, WithoutFireOnRestoreALoadSchedulesNothing) {
  std::string saved = SavedGameScene();
  LoadGameScene(saved);
  EXPECT_FALSE(laser_->IsInvoking());
  Step(5);
  EXPECT_EQ(ActiveSegments(), 0);
}

TEST_F(LaserBeamTest, DestroyingTheLaserTakesItsMarkersAndAMissingEmitterFiresNothing) {
  Fire();
  engine::Ref<GameObject> marker = laser_->SegmentMarkers()[0];
  laser_->SetEmitter(nullptr);
  Fire();
  EXPECT_TRUE(Logged().Contains("no emitter"));
  engine::Destroy(laser_);
  Step(2);  // the laser goes at the end of a frame, its markers at the end of the next
  EXPECT_EQ(marker.Get(), nullptr);
}

}  // namespace
}  // namespace cindral
