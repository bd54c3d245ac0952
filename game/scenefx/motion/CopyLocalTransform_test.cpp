// The local copiers, the direction marker and the ray-cast beam markers.
#include "game/scenefx/motion/CopyLocalTransform.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/beams/DirectionMarker.h"
#include "game/scenefx/beams/RayBeamMarkers.h"
#include "game/scenefx/motion/CopyLocalRotation.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Gives each test a source at (1, 2, 3), turned 45 degrees about y and scaled by 2, and a second
// object to receive the copies. The source's values all differ from the default pose, so a part
// that was not copied shows.
class TransformCopierTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    source_ = engine::GameObject::Create("Source")->GetTransform();
    source_->SetLocalPosition({1, 2, 3});
    source_->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    source_->SetLocalScale({2, 2, 2});
    copy_ = engine::GameObject::Create("Copy")->GetTransform();
  }
  engine::Transform* source_ = nullptr;
  engine::Transform* copy_ = nullptr;
};

// Runs all flags together, none, and each one alone, so that a flag wired to the wrong part fails
// in at least one case.
TEST_F(TransformCopierTest, EachFlagCopiesItsPartAndNoneCopiesNothing) {
  struct Case {
    bool position, rotation, scale;
  };
  const Case cases[] = {{true, true, true},
                        {false, false, false},
                        {true, false, false},
                        {false, true, false},
                        {false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.position << c.rotation << c.scale);
    // The first case leaves all three parts equal to the source's; without this reset the case
    // with no flags would find them still there and fail.
    copy_->SetLocalPosition({});
    copy_->SetLocalRotation(Quaternion::Identity());
    copy_->SetLocalScale({1, 1, 1});
    auto* copier = copy_->GetGameObject()->AddComponent<CopyLocalTransform>();
    copier->SetSource(source_);
    copier->SetCopies(c.position, c.rotation, c.scale);
    Step();
    EXPECT_EQ(copy_->LocalPosition(), c.position ? Vector3(1, 2, 3) : Vector3());
    // The result of the comparison must equal the flag. The source's 45 degrees do not match the
    // identity set above, so a rotation copied without its flag fails as well as one left out.
    EXPECT_EQ(copy_->LocalRotation() == source_->LocalRotation(), c.rotation);
    EXPECT_EQ(copy_->LocalScale(), c.scale ? Vector3(2, 2, 2) : Vector3(1, 1, 1));
    // Removed at once, or the copiers of earlier cases would go on writing their parts during the
    // later ones.
    engine::DestroyImmediate(copier);
  }
}

// The source turns again between the two steps, so a copy taken just once at the start would fail.
// The position must stay at the origin although the source stands at (1, 2, 3).
TEST_F(TransformCopierTest, TheRotationCopierFollowsEveryFrame) {
  copy_->GetGameObject()->AddComponent<CopyLocalRotation>()->SetSource(source_);
  Step();
  EXPECT_TRUE(copy_->LocalRotation() == source_->LocalRotation());
  source_->SetLocalRotation(Quaternion::Euler(10, 0, 0));
  Step();
  EXPECT_TRUE(copy_->LocalRotation() == source_->LocalRotation());
  EXPECT_EQ(copy_->LocalPosition(), Vector3());
}

TEST_F(TransformCopierTest, TheDirectionMarkerShowsNothingInItsFirstFrameThenTheFullLength) {
  engine::GameObject* prefab = engine::GameObject::Create("Stick");
  prefab->SetActive(false);
  auto* marker = copy_->GetGameObject()->AddComponent<DirectionMarker>();
  marker->SetMarkerPrefab(prefab);
  marker->SetSource(source_);
  marker->SetLength(4.0f);
  marker->SetWidth(0.5f);
  Step();
  engine::GameObject* shown = marker->Marker();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetTransform()->Parent(), copy_);
  EXPECT_TRUE(shown->ActiveSelf());
  // The marker already exists and is active in this frame, but a z scale of 0 gives it no length
  // until the next step.
  EXPECT_EQ(shown->GetTransform()->LocalScale().z, 0.0f);
  Step();
  EXPECT_EQ(shown->GetTransform()->LocalScale(), Vector3(0.5f, 0.5f, 4.0f));
  Vector3 centre = shown->GetTransform()->Position();
  // The stick is placed by its middle: with a length of 4 it lies 2 ahead of the source along its
  // forward.
  Vector3 expected = source_->Position() + source_->Forward() * 2.0f;
  EXPECT_NEAR((centre - expected).Magnitude(), 0.0f, 1e-5f);
}

class RayBeamMarkersTest : public engine::testing::EngineTest {};

// One emitter at the origin faces the wall and the other faces away from it, so a hit and a miss
// are checked in the same frame.
TEST_F(RayBeamMarkersTest, BeamsRunToTheHitMeasuredFromTheOffsetAndStopAtTheEmitterOnAMiss) {
  MakeScene();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->GetTransform()->SetPosition({0, 0, 3});
  wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 0.2f});  // face at z = 2.9
  engine::GameObject* hitting = engine::GameObject::Create("Hitting");
  engine::GameObject* missing = engine::GameObject::Create("Missing");
  missing->GetTransform()->SetPosition({0, 0, 0});
  missing->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));  // away from the wall
  engine::GameObject* beam = engine::GameObject::Create("BeamPrefab");
  beam->SetActive(false);
  engine::GameObject* end = engine::GameObject::Create("EndPrefab");
  end->SetActive(false);

  engine::GameObject* holder = engine::GameObject::Create("Beams");
  // Held inactive until the prefabs, emitters and sizes are set. The beams are expected right
  // after activation, before any step, so their inputs must be in place by then.
  holder->SetActive(false);
  auto* markers = holder->AddComponent<RayBeamMarkers>();
  markers->SetBeamPrefab(beam);
  markers->SetEndPrefab(end);
  markers->SetEmitters({hitting->GetTransform(), missing->GetTransform()});
  markers->SetMaxDistance(5.0f);
  markers->SetStartOffset(0.5f);
  markers->SetBeamWidth(0.2f);
  markers->SetEndScale(2.0f);
  holder->SetActive(true);
  EXPECT_FALSE(markers->Enabled());  // waits until scene logic enables it
  ASSERT_EQ(markers->Beams().size(), 2u);
  engine::GameObject* first = markers->Beams()[0].Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform()->Parent(), holder->GetTransform());

  markers->SetEnabled(true);
  Step();
  // From 0.5 to the face at 2.9: 2.4, drawn from the emitter.
  EXPECT_NEAR(first->GetTransform()->LocalScale().z, 2.4f, 1e-4f);
  // A beam 2.4 long that starts at the emitter has its middle at 1.2.
  EXPECT_NEAR(first->GetTransform()->Position().z, 1.2f, 1e-4f);
  engine::GameObject* first_end = markers->Ends()[0].Get();
  // The end marker sits where the drawn beam ends, at 0 + 2.4, and so not on the wall's face at
  // 2.9: the start offset shortens the length but does not move the beam.
  EXPECT_NEAR(first_end->GetTransform()->Position().z, 2.4f, 1e-4f);
  // The end's size is the beam width times the end scale, 0.2 x 2 = 0.4.
  EXPECT_NEAR(first_end->GetTransform()->LocalScale().x, 0.4f, 1e-6f);

  engine::GameObject* second = markers->Beams()[1].Get();
  // On a miss the beam object stays active with length 0, and its end marker goes to the emitter,
  // here the origin.
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_EQ(second->GetTransform()->LocalScale().z, 0.0f);
  EXPECT_NEAR((markers->Ends()[1].Get()->GetTransform()->Position()).Magnitude(), 0.0f, 1e-6f);
}

TEST_F(RayBeamMarkersTest, WithoutABeamPrefabItLogsAndDrawsNothing) {
  MakeScene();
  engine::GameObject* emitter = engine::GameObject::Create("Emitter");
  engine::GameObject* holder = engine::GameObject::Create("Beams");
  holder->SetActive(false);
  auto* markers = holder->AddComponent<RayBeamMarkers>();
  // The list mixes a real emitter with a null one, and neither prefab is set.
  markers->SetEmitters({emitter->GetTransform(), nullptr});
  holder->SetActive(true);
  markers->SetEnabled(true);
  Step();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no beam prefab"));
  // The emitter still has its slot in the list, with no object in it.
  EXPECT_EQ(markers->Beams()[0].Get(), nullptr);
}

}  // namespace
}  // namespace cindral
