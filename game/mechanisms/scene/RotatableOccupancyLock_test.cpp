/*
 * Drives the lock through real trigger contacts: bodies are moved into and out of holders, frames
 * are stepped, and the state of the driver_ rotatable is checked. The occupancy rule is also
 * tested directly through IsOccupied, and the choice of angle with a lock that has no holders.
 */
#include "game/mechanisms/scene/RotatableOccupancyLock.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/scene/ListHolder.h"

namespace cindral {
namespace {

using engine::Vector3;

// Two trigger holders side by side far from the items, and bodies dropped into them.
class OccupancyLockTest : public testing::DrivenTest {
 protected:
  // The box is a trigger, so bodies can overlap it without being pushed out, and the ListHolder
  // sits on the same object to receive its contacts.
  ListHolder* Holder(const std::string& name, const Vector3& at) {
    engine::GameObject* object = MakeDriven(name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return object->AddComponent<ListHolder>();
  }
  // The body is kinematic, so it stays where the test puts it instead of falling.
  engine::Collider* Body(const std::string& name, const Vector3& at) {
    engine::GameObject* object = MakeDriven(name);
    object->GetTransform()->SetPosition(at);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.2f, 0.2f, 0.2f});
    return collider;
  }
  // The new lock has no objects yet, so it stays unoccupied until the test sets some.
  RotatableOccupancyLock* Make() {
    lock_ = MakeDriven("Lock")->AddComponent<RotatableOccupancyLock>();
    lock_->SetRotatable(driver_);
    return lock_;
  }

  RotatableOccupancyLock* lock_ = nullptr;
};

TEST_F(OccupancyLockTest, AHolderListsEachColliderOnceWhileItIsInside) {
  ListHolder* holder = Holder("Bowl", {10, 0, 0});
  engine::Collider* ball = Body("Ball", {20, 0, 0});
  // Contacts are found while stepping, so each change of position needs steps before Contains can
  // reflect it.
  Step(2);
  EXPECT_FALSE(holder->Contains(ball));
  ball->GetTransform()->SetPosition({10, 0, 0});
  Step(2);
  EXPECT_TRUE(holder->Contains(ball));
  holder->OnTriggerEnter(ball);  // entering twice without leaving: listed once
  EXPECT_EQ(holder->Inside().size(), 1u);
  ball->GetTransform()->SetPosition({20, 0, 0});
  Step(2);
  EXPECT_FALSE(holder->Contains(ball));
  EXPECT_FALSE(holder->Contains(nullptr));
}

TEST_F(OccupancyLockTest, OccupiedOnlyWhenOneObjectIsInEveryHolder) {
  ListHolder* a = Holder("A", {10, 0, 0});
  ListHolder* b = Holder("B", {12, 0, 0});
  engine::Collider* x = Body("X", {10, 0, 0});
  engine::Collider* y = Body("Y", {12, 0, 0});
  // No objects are set before stepping, so the lock leaves the driver alone; the cases below call
  // IsOccupied without a further frame.
  Make();
  Step(2);
  struct Case {
    std::vector<engine::Ref<ListHolder>> holders;
    std::vector<engine::Ref<engine::Collider>> objects;
    bool occupied;
  };
  // With {y, x} the first object fails and the second passes, so the search must go on past a
  // failure. In the last case x is inside A, but the null holder still makes the answer false.
  const Case cases[] = {
      {{a, b}, {x, y}, false},                   // each in one holder only
      {{a}, {y, x}, true},     {{}, {y}, true},  // no holders: any object counts
      {{a, b}, {}, false},                       // no objects: never
      {{}, {}, false},         {{a, nullptr}, {x}, false},
  };
  for (const Case& c : cases) {
    lock_->SetHolders(c.holders);
    lock_->SetObjects(c.objects);
    EXPECT_EQ(lock_->IsOccupied(), c.occupied) << c.holders.size() << " " << c.objects.size();
  }
}

TEST_F(OccupancyLockTest, ItLocksAndHoldsTheAngleAndFreesTheItemOnceWhenEmptied) {
  ListHolder* bowl = Holder("Bowl", {10, 0, 0});
  engine::Collider* ball = Body("Ball", {20, 0, 0});
  Make();
  lock_->SetHolders({bowl});
  lock_->SetObjects({ball});
  Turn(40);
  Step();
  EXPECT_EQ(driver_->GetState(), PuzzleItem::kActive);

  ball->GetTransform()->SetPosition({10, 0, 0});
  // Two steps let the lock see the ball even if its update runs before the contact is found in the
  // first one.
  Step(2);
  EXPECT_TRUE(lock_->Locked());
  EXPECT_EQ(driver_->GetState(), PuzzleItem::kLocked);
  EXPECT_FALSE(driver_->Enabled());
  EXPECT_FLOAT_EQ(lock_->HeldAngle(), 40.0f);
  // The lock writes the held 40 again in its next update, so this change lasts only until then.
  driver_->SetAngle(100);
  Step();
  EXPECT_FLOAT_EQ(driver_->Angle(), 40.0f);  // held

  ball->GetTransform()->SetPosition({20, 0, 0});
  Step(2);
  EXPECT_FALSE(lock_->Locked());
  EXPECT_EQ(driver_->GetState(), PuzzleItem::kActive);
  EXPECT_FLOAT_EQ(lock_->HeldAngle(), -1.0f);
  // Free from now on: a state or a sleep that others set is left alone.
  driver_->SetState(PuzzleItem::kDisabled);
  driver_->SetEnabled(false);
  // A lock that freed the item on each unoccupied frame would make it active and enabled again
  // within these steps.
  Step(5);
  EXPECT_EQ(driver_->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(driver_->Enabled());
}

TEST_F(OccupancyLockTest, ASourceRotatableOrAFixedAngleDrivesTheLockedItem) {
  Make();
  lock_->SetObjects({Body("Ball", {20, 0, 0})});  // no holders: occupied at once
  lock_->SetFixedAngle(true, 120.0f);
  // The item is turned to 40, but the lock holds the fixed 120 in place of the item's own angle.
  Turn(40);
  EXPECT_FLOAT_EQ(driver_->Angle(), 120.0f);

  auto* source = MakeItem<PuzzleItemRotatable>("Other", {3, 0, 5});
  // A source takes precedence over an angle already held: 120 stays stored but is not applied
  // while the source exists.
  lock_->SetSourceRotatable(source);
  Step();
  source->SetAngle(250);
  // The lock copies the source's angle in its own Update, so a new angle needs a step to arrive.
  Step();
  EXPECT_FLOAT_EQ(driver_->Angle(), 250.0f);
}

}  // namespace
}  // namespace cindral
