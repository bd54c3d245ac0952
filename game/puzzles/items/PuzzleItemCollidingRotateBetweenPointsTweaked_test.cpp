// The colliding lid turned by real touches: stopped dead and flashed while held against an
// obstacle, bouncing back when it runs into one on its own; hit points that trail are never
// tested; groups follow their angle ranges; and the two objects shown below an angle.
#include "game/puzzles/items/PuzzleItemCollidingRotateBetweenPointsTweaked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Color;
using engine::Vector3;

// Touches land on a plane half a unit in front of the lid, whose centre is at z = 10.
const Vector3 kLidFront(0, 0, 9.5f);
const Color kFlash(1, 0, 0, 1);
// The base has no red and the flash is full red, so the red channel of the shown colour is
// directly the share of flash in the blend.
const Color kBase(0, 0, 1, 1);
// The hit point on the circle of radius 0.5 meets the obstacle's lower face here.
constexpr float kContactAngle = 36.2f;

class CollidingLidTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    Build();
  }

  // Makes one lid with two groups and the given number of obstacles. It can run again after a
  // restart, since every scene pointer the tests use is reassigned here.
  void Build(int obstacles = 1) {
    lid_ = MakeItem<PuzzleItemCollidingRotateBetweenPointsTweaked>("Item", {0, 0, 10});
    lid_->SetMinAngle(0.0f);
    lid_->SetMaxAngle(300.0f);
    lid_->SetSolveAtLimit(false);
    // Without damping the speed at impact is the speed that was set, so the bounce test can
    // compare it exactly.
    lid_->SetDamping(0.0f);
    lid_->SetCollisionEnabled(true);
    lid_->SetFlashColour(kFlash);
    bump_ = MakeSound("Bump");
    lid_->SetCollisionSound(bump_);
    // Both points sit at the same spot and differ only in their side, so they would meet the
    // obstacle at the same angle. Which of them is tested depends on the direction of turning
    // alone.
    hit_point_ = Child("HitPoint", lid_->GetTransform(), {0.5f, 0, 10});
    trailing_point_ = Child("Trailing", lid_->GetTransform(), {0.5f, 0, 10});

    material_.SetColor(PuzzleItemCollidingRotateBetweenPointsTweaked::kColourPropertyA, kBase);
    engine::GameObject* part = engine::GameObject::CreateIn(game_scene_, "Part");
    part->GetTransform()->SetParent(lid_->GetTransform(), false);
    part_renderer_ = part->AddComponent<engine::MeshRenderer>();
    part_renderer_->SetSharedMaterial(&material_);
    colour_ = part->AddComponent<MaterialValueAnimator>();
    colour_->SetKind(MaterialValueAnimator::kColour);
    colour_->SetPropertyName(PuzzleItemCollidingRotateBetweenPointsTweaked::kColourPropertyA);

    engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, "LatePart");
    late_renderer_ = late->AddComponent<engine::MeshRenderer>();
    late_renderer_->SetSharedMaterial(&material_);
    late_collider_ = late->AddComponent<engine::BoxCollider>();
    late->GetTransform()->SetPosition({0, 0, 40});
    auto* late_colour = late->AddComponent<MaterialValueAnimator>();

    // The near group keeps the default range of 0 to 720, which covers all of the lid's 0 to 300,
    // so its renderer should never go off.
    CollidingHitGroup near;
    near.colour_a = colour_;
    near.hit_points = {{hit_point_, false}, {trailing_point_, true}};
    CollidingHitGroup later;
    later.colour_a = late_colour;
    later.collider = late_collider_;
    // This group has a range but no hit points: it can switch its renderer and collider, yet never
    // cause a collision.
    later.min_angle = 100.0f;
    lid_->SetHitGroups({near, later});

    std::vector<engine::Ref<engine::Collider>> list;
    for (int i = 0; i < obstacles; ++i) {
      engine::GameObject* obstacle =
          engine::GameObject::CreateIn(game_scene_, "Obstacle" + std::to_string(i));
      // The box's lower face is at y = 0.32 - 0.025 = 0.295. A point at radius 0.5 reaches that
      // height at asin(0.295 / 0.5), about 36.2 degrees, where x is about 0.40 and so within the
      // box's 0.23 to 0.53. Change the position, the size or the radius and kContactAngle must
      // change too. Several obstacles share this one place, so they add to the count without
      // moving the contact.
      obstacle->GetTransform()->SetPosition({0.38f, 0.32f, 10.0f});
      auto* box = obstacle->AddComponent<engine::BoxCollider>();
      box->SetSize({0.3f, 0.05f, 0.2f});
      list.emplace_back(box);
    }
    lid_->SetObstacles(list);
    lid_->OnCollision.Add([this](engine::Object*, const engine::EventArgs&) { ++collisions_; });
    // One frame at angle 0 lets the groups take their first on or off state, which the range test
    // reads before it turns anything.
    Step();
  }

  engine::Transform* Child(const std::string& name, engine::Transform* parent,
                           const Vector3& world) {
    engine::Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    // The world position is set before parenting, so callers can give hit points in world
    // coordinates.
    t->SetPosition(world);
    t->SetParent(parent, true);
    return t;
  }

  float Flash() const { return lid_->HitGroups()[0].flash_level; }

  PuzzleItemCollidingRotateBetweenPointsTweaked* lid_ = nullptr;
  engine::Transform* hit_point_ = nullptr;
  engine::Transform* trailing_point_ = nullptr;
  engine::Shader shader_{"Lid"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* part_renderer_ = nullptr;
  engine::MeshRenderer* late_renderer_ = nullptr;
  engine::BoxCollider* late_collider_ = nullptr;
  MaterialValueAnimator* colour_ = nullptr;
  AudioEventReference bump_;
  int collisions_ = 0;
};

// The finger goes to 80 degrees in steps of 4, far past the contact, so it keeps pushing after the
// lid has stopped. The highest angle is taken after every move, because a brief pass through the
// obstacle would not show in the final angle.
TEST_F(CollidingLidTest, HeldAgainstAnObstacleItStopsDeadFlashesAndSounds) {
  Down(OnCircle(kLidFront, 0.4f, 0.0f));
  float highest = 0.0f;
  for (int i = 1; i <= 20; ++i) {
    MoveTo(OnCircle(kLidFront, 0.4f, 80.0f * i / 20.0f));
    highest = std::max(highest, lid_->TotalAngle());
  }
  EXPECT_LT(highest, kContactAngle);
  // The margin of 3 degrees leaves room for the back-off of 0.5 and for where the last free step
  // ended.
  EXPECT_GT(lid_->TotalAngle(), kContactAngle - 3.0f);
  EXPECT_GT(collisions_, 0);
  EXPECT_FLOAT_EQ(lid_->AngularVelocity(), 0.0f);
  EXPECT_GT(Flash(), 0.9f);
  EXPECT_NEAR(lid_->UpperCollisionAngle(), kContactAngle, 1.0f);
  // The finger is still down here, so the colour is read while the lid is held.
  Step();
  Color shown = colour_->ColourValue();
  EXPECT_GT(shown.r, 0.9f);  // mostly the flash colour
  EXPECT_GT(Plays(bump_), 0);
  Up();
}

// From 20 degrees at 60 per second the contact is about 16 degrees or 0.27 s away. With the
// default bounce of 1 the speed comes back whole with its sign turned.
TEST_F(CollidingLidTest, LetGoItBouncesBackAtFullSpeedWithoutFlashOrSound) {
  lid_->SetAngle(20.0f);
  lid_->SetAngularVelocity(60.0f);
  lid_->Wake();
  EXPECT_TRUE(StepUntil([&] { return collisions_ > 0; }, 120));
  EXPECT_FLOAT_EQ(lid_->AngularVelocity(), -60.0f);
  EXPECT_LT(lid_->TotalAngle(), kContactAngle);
  EXPECT_FLOAT_EQ(Flash(), 0.0f);
  EXPECT_EQ(Plays(bump_), 0);
  Step(10);
  EXPECT_LT(lid_->TotalAngle(), kContactAngle - 5.0f);
  // Still one collision after ten more frames: moving away must not count the same obstacle again.
  EXPECT_EQ(collisions_, 1);
}

// At 35.9 degrees and turning down, the point that leads is the trailing one, and its path goes
// away from the box. The other point, next to the box, must not be tested.
TEST_F(CollidingLidTest, TurningAwayFromAnObstacleItTouchesIsFree) {
  lid_->SetAngle(kContactAngle - 0.3f);  // touching, from below
  lid_->SetAngularVelocity(-30.0f);
  lid_->Wake();
  Step(20);
  EXPECT_EQ(collisions_, 0);
  EXPECT_LT(lid_->TotalAngle(), kContactAngle - 5.0f);
}

TEST_F(CollidingLidTest, WithCollisionOffItPassesThrough) {
  lid_->SetCollisionEnabled(false);
  lid_->SetAngle(20.0f);
  lid_->SetAngularVelocity(60.0f);
  lid_->Wake();
  Step(60);
  EXPECT_EQ(collisions_, 0);
  EXPECT_GT(lid_->TotalAngle(), 60.0f);
  // The upper collision angle keeps its initial 360, as no obstacle has been found.
  EXPECT_FLOAT_EQ(lid_->UpperCollisionAngle(), 360.0f);
}

TEST_F(CollidingLidTest, AGroupsRendererAndColliderFollowItsRangeWithNoObstacleNear) {
  EXPECT_FALSE(late_renderer_->Enabled());  // its range begins at 100
  EXPECT_FALSE(late_collider_->Enabled());
  struct Case {
    float angle;
    bool on;
  };
  // Each case reverses the state before it, so a group that failed to switch would show. The last
  // one, exactly 100, proves that the lower end belongs to the range.
  for (const Case& c : {Case{150.0f, true}, Case{50.0f, false}, Case{100.0f, true}}) {
    SCOPED_TRACE(c.angle);
    lid_->SetAngle(c.angle);
    lid_->Wake();
    Step();
    EXPECT_EQ(late_renderer_->Enabled(), c.on);
    EXPECT_EQ(late_collider_->Enabled(), c.on);
    EXPECT_TRUE(part_renderer_->Enabled());
  }
}

TEST_F(CollidingLidTest, TheFlashFadesOncePerObstacleInAFrame) {
  for (int obstacles : {1, 2}) {
    SCOPED_TRACE(obstacles);
    // SetUp has already built a lid with one obstacle, so each pass starts again from a fresh
    // scene.
    Restart();
    MakeDefinitionsAndScene();
    Build(obstacles);
    Down(OnCircle(kLidFront, 0.4f, 0.0f));
    for (int i = 1; i <= 20; ++i) MoveTo(OnCircle(kLidFront, 0.4f, 80.0f * i / 20.0f));
    // The finger is lifted before measuring, since a held lid could light the flash again during
    // the fade.
    Up();
    ASSERT_GT(Flash(), 0.9f);
    float start = Flash();
    Step(6);
    // A fade rate of 1 per second of fixed time step, once for each obstacle.
    EXPECT_NEAR(start - Flash(), 6.0f * obstacles * engine::Time::FixedDeltaTime(), 1e-4f);
  }
}

TEST_F(CollidingLidTest, TheTwoObjectsAreShownUpToTheAngleAndHiddenAbove) {
  auto* a = engine::GameObject::CreateIn(game_scene_, "A")->AddComponent<VisibilityController>();
  auto* b = engine::GameObject::CreateIn(game_scene_, "B")->AddComponent<VisibilityController>();
  lid_->SetShowBelow(a, b, 207.0f);
  lid_->SetCollisionEnabled(false);
  // The limit itself counts as shown, 207.5 is hidden, and 100 shows that the objects come back.
  for (float angle : {207.0f, 207.5f, 100.0f}) {
    SCOPED_TRACE(angle);
    lid_->SetAngle(angle);
    lid_->Wake();
    Step();
    bool shown = angle <= 207.0f;
    EXPECT_EQ(a->IsVisibleForReason(VisibilityReason::kScript), shown);
    EXPECT_EQ(b->IsVisibleForReason(VisibilityReason::kScript), shown);
  }
  // A was last shown at 100 degrees and has to keep that state at 250 while its partner is null.
  lid_->SetShowBelow(a, nullptr, 207.0f);  // both are needed
  lid_->SetAngle(250.0f);
  Step();
  EXPECT_TRUE(a->IsVisibleForReason(VisibilityReason::kScript));
}

}  // namespace
}  // namespace cindral
