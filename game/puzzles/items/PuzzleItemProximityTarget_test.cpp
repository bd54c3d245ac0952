// The proximity target, approached by a target carried on an arm turned by real touches.
#include "game/puzzles/items/PuzzleItemProximityTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Radius of the circle the finger follows when it turns the arm, unrelated to the item's proximity
// radius.
constexpr float kRadius = 0.3f;
// The arm turns about (0, 0, 5); its target rides 0.4 out along its x; a quarter turn brings
// it onto the proximity target.
const Vector3 kTargetAt(0, 0.4f, 5);

// Keeps one proximity target, the arm and the rider it carries, plus counters for the solved and
// unsolved events. The arm serves both as the carrier of the watched transform and as the rest
// item, so holding it delays the solution.
class ProximityTargetTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Arm", PuzzleItem::kActive);
    Define("Target", PuzzleItem::kActive);
    MakeGameScene();
  }

  // Builds the whole rig and ends with a Step, so the target has started and read its base value
  // when this returns. Settings changed afterwards apply from the next update.
  PuzzleItemProximityTarget* MakeTarget() {
    arm_ = MakeItem<PuzzleItemFreeRotate>("Arm");
    arm_->SetDamping(1.0f);
    rider_ = engine::GameObject::CreateIn(game_scene_, "Rider")->GetTransform();
    rider_->SetParent(arm_->GetTransform());
    rider_->SetLocalPosition(Vector3(0.4f, 0, 0));
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Target");
    object->GetTransform()->SetPosition(kTargetAt);
    // Set before the first Step, because Start takes this 0.1 as the base value that the tests
    // later expect back.
    material_.SetFloat(PuzzleItemProximityTarget::kDefaultGlowProperty, 0.1f);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    target_ = object->AddComponent<PuzzleItemProximityTarget>();
    target_->SetStateDefinition(Definition(kGameScene, "Target"));
    target_->SetTargets({engine::Ref<engine::Transform>(rider_)});
    target_->SetEnterClip(&clip_);
    target_->SetRestItems({engine::Ref<PuzzleItemRotatable>(arm_)});
    target_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
    target_->OnUnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++unsolved_; });
    Step();
    return target_;
  }
  // Reads through the renderer's Material(), the same call the item writes through, and not
  // through material_, which was handed over as the shared material.
  float Glow() {
    return target_->GetComponent<engine::MeshRenderer>()->Material()->GetFloat(
        PuzzleItemProximityTarget::kDefaultGlowProperty);
  }

  engine::Shader shader_{"Target"};
  engine::Material material_{&shader_};
  engine::AudioClip clip_{"Enter", 10.0f};
  PuzzleItemFreeRotate* arm_ = nullptr;
  engine::Transform* rider_ = nullptr;
  PuzzleItemProximityTarget* target_ = nullptr;
  int solved_ = 0;
  int unsolved_ = 0;
};

TEST_F(ProximityTargetTest, CloseItGlowsAndIsSolvedOnceTheArmRests) {
  MakeTarget();
  EXPECT_FLOAT_EQ(target_->BaseValue(), 0.1f);
  Down(OnCircle(kFront, kRadius, 0.0f));
  // Wide enough for the arm's swing past the finger's stop.
  target_->SetProximityRadius(0.25f);
  TurnTo(arm_, kFront, kRadius, 90.0f);
  ASSERT_LT((rider_->Position() - kTargetAt).Magnitude(), 0.05f);
  EXPECT_TRUE(target_->IsClose());
  EXPECT_FLOAT_EQ(Glow(), 0.8f);
  EXPECT_EQ(testing::PuzzleTest::ClipPlays(clip_), 1);
  EXPECT_FALSE(target_->IsSolved()) << "a finger holds the arm";
  Up();
  // The release alone changes nothing in the item; its next Update has to see the arm at rest
  // before it solves.
  Step();
  EXPECT_TRUE(target_->IsSolved());
  // Turned away: dark and unsolved; the clip played once for the one approach.
  Down(OnCircle(kFront, kRadius, 90.0f));
  TurnTo(arm_, kFront, kRadius, 180.0f);
  Up();
  EXPECT_FALSE(target_->IsClose());
  EXPECT_FLOAT_EQ(Glow(), 0.1f);
  EXPECT_FALSE(target_->IsSolved());
  EXPECT_EQ(solved_, 1);
  // The item calls Unsolve on each update spent outside the radius, yet the event is expected
  // once, for the one real change.
  EXPECT_EQ(unsolved_, 1);
  EXPECT_EQ(testing::PuzzleTest::ClipPlays(clip_), 1);
}

// Runs at the default radius of 0.14, which MakeTarget leaves alone. The offset lies along x,
// where kTargetAt is 0, so the middle case compares equal squares and must come out as not close.
TEST_F(ProximityTargetTest, CloseMeansStrictlyInsideTheRadius) {
  struct Case {
    float distance;
    bool close;
  };
  MakeTarget();
  // Without rest items the solved flag follows closeness alone, so both expectations can share one
  // column.
  target_->SetRestItems({});
  engine::Transform* free = engine::GameObject::CreateIn(game_scene_, "Free")->GetTransform();
  target_->SetTargets({engine::Ref<engine::Transform>(free)});
  for (const Case& c : {Case{0.13f, true}, Case{0.14f, false}, Case{0.15f, false}}) {
    free->SetPosition(kTargetAt + Vector3(c.distance, 0, 0));
    Step();
    EXPECT_EQ(target_->IsClose(), c.close) << c.distance;
    EXPECT_EQ(target_->IsSolved(), c.close) << c.distance;
  }
}

// Only the nearest distance counts, so two targets inside the radius make one approach, and three
// frames spent there still play one clip.
TEST_F(ProximityTargetTest, TwoTargetsCloseAtOncePlayOneClip) {
  MakeTarget();
  engine::Transform* second = engine::GameObject::CreateIn(game_scene_, "Second")->GetTransform();
  second->SetPosition(kTargetAt);
  rider_->SetPosition(kTargetAt);
  target_->SetTargets({engine::Ref<engine::Transform>(rider_), second});
  Step(3);
  EXPECT_EQ(testing::PuzzleTest::ClipPlays(clip_), 1);
  // Passing through: in for a frame and out, the clip on entry and unsolved on exit.
  second->SetPosition(kTargetAt + Vector3(1, 0, 0));
  rider_->SetPosition(kTargetAt + Vector3(1, 0, 0));
  Step();
  EXPECT_FALSE(target_->IsSolved());
  rider_->SetPosition(kTargetAt);
  // One frame inside is enough for the second clip and for a solution, which the following frame
  // outside takes back.
  Step();
  rider_->SetPosition(kTargetAt + Vector3(1, 0, 0));
  Step();
  EXPECT_EQ(testing::PuzzleTest::ClipPlays(clip_), 2);
  EXPECT_FALSE(target_->IsSolved());
}

TEST_F(ProximityTargetTest, OutsideTheActiveStateItIsDarkAndStill) {
  MakeTarget();
  rider_->SetPosition(kTargetAt);
  Step();
  ASSERT_FLOAT_EQ(Glow(), 0.8f);
  target_->SetState(PuzzleItem::kLocked);
  // Checked before any Step: the base value comes back from the state change itself, not from a
  // later Update.
  EXPECT_FLOAT_EQ(Glow(), 0.1f);
  EXPECT_FALSE(target_->Enabled());
  // The rider still sits on the target, so a running Update would light it again within these
  // frames.
  Step(5);
  EXPECT_FLOAT_EQ(Glow(), 0.1f);
  // A restored active state wakes it again.
  target_->SetState(PuzzleItem::kActive);
  Step();
  EXPECT_FLOAT_EQ(Glow(), 0.8f);
}

// Covers a restore that reaches the item before its Start. If the state change wrote the glow
// then, it would write the default base_value_ of 0, and Start would later read that 0 instead of
// 0.1.
TEST_F(ProximityTargetTest, ALockedTargetRestoredBeforeItsStartKeepsItsBaseValue) {
  MakeTarget();
  target_->SetState(PuzzleItem::kLocked);
  std::string xml = SavedGameScene();
  Restart();
  SetUp();
  // Built by hand because MakeTarget ends with a Step, which would let the item start before the
  // load.
  engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Target");
  object->GetTransform()->SetPosition(kTargetAt);
  material_.SetFloat(PuzzleItemProximityTarget::kDefaultGlowProperty, 0.1f);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&material_);
  target_ = object->AddComponent<PuzzleItemProximityTarget>();
  target_->SetStateDefinition(Definition(kGameScene, "Target"));
  LoadGameScene(xml);
  Step();
  EXPECT_FALSE(target_->Enabled());
  EXPECT_FLOAT_EQ(Glow(), 0.1f) << "the material is left as it was";
  // Activated later, it starts and takes the untouched value as its base.
  target_->SetState(PuzzleItem::kActive);
  Step();
  EXPECT_FLOAT_EQ(target_->BaseValue(), 0.1f);
  // No targets were set on this rebuilt item, so the active update finds nothing close and writes
  // the base value.
  EXPECT_FLOAT_EQ(Glow(), 0.1f);
}

}  // namespace
}  // namespace cindral
