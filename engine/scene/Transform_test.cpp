/*
 * Checks Transform's pose arithmetic, reparenting, rotation and sibling order on live GameObjects.
 * The fixture gives the tests a parent at x = 10, turned 90 degrees about y and scaled by 2, with
 * a child under it, so a dropped step or a wrong order in the pose sum shows up as a different
 * number. Results are compared within 1e-4, as the rotations leave rounding error. Error cases are
 * checked through the log as well as by the result.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    parent_ = GameObject::Create("parent")->GetTransform();
    child_ = GameObject::Create("child", parent_)->GetTransform();
    parent_->SetPosition(Vector3(10, 0, 0));
    parent_->SetRotation(Quaternion::Euler(0, 90, 0));
    parent_->SetLocalScale(Vector3(2, 2, 2));
  }
  Transform* parent_ = nullptr;
  Transform* child_ = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, PointsDirectionsAndVectorsHonourScale) {
  child_->SetLocalPosition(Vector3(0, 0, 1));
  // Turned 90 degrees about y, +z becomes +x, scaled by 2.
  ExpectNear(child_->Position(), Vector3(12, 0, 0));
  ExpectNear(parent_->TransformPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
  ExpectNear(parent_->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 1));
  // Directions keep length 1 under the scale of 2; the vector below becomes length 2, and neither
  // picks up the offset of 10.
  ExpectNear(parent_->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
  ExpectNear(parent_->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
  ExpectNear(parent_->InverseTransformVector(Vector3(2, 0, 0)), Vector3(0, 0, 1));
  ExpectNear(parent_->InverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1));
  ExpectNear(child_->Forward(), Vector3(1, 0, 0));
  ExpectNear(child_->LossyScale(), Vector3(2, 2, 2));
  ExpectNear(parent_->LocalToWorldMatrix().MultiplyPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Transform* other = GameObject::Create("other")->GetTransform();
  other->SetPosition(Vector3(0, 5, 0));
  child_->SetLocalPosition(Vector3(0, 0, 1));
  Vector3 world = child_->Position();
  // The new parent is unrotated and unscaled at (0, 5, 0), so keeping world (12, 0, 0) makes the
  // local position (12, -5, 0).
  child_->SetParent(other);
  ExpectNear(child_->Position(), world);
  EXPECT_EQ(child_->Parent(), other);
  EXPECT_EQ(parent_->ChildCount(), 0);
  Vector3 local = child_->LocalPosition();
  child_->SetParent(parent_, false);  // keeps the local pose instead
  ExpectNear(child_->LocalPosition(), local);
  // Local (12, -5, 0) doubles to (24, -10, 0), turns to (0, -10, -24) and lands at (10, -10, -24).
  ExpectNear(child_->Position(), parent_->TransformPoint(local));
  Vector3 under_parent = child_->Position();
  child_->SetParent(nullptr);
  EXPECT_EQ(child_->Parent(), nullptr);
  ExpectNear(child_->Position(), under_parent);
  // A parent cannot become the child of its own child.
  child_->SetParent(parent_);
  parent_->SetParent(child_);
  EXPECT_EQ(parent_->Parent(), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "children"));
}

TEST_F(TransformTest, RotateInSelfAndWorldSpaceAndRotateAround) {
  Transform* t = GameObject::Create("t")->GetTransform();
  t->SetRotation(Quaternion::Euler(90, 0, 0));  // forward now points down
  t->Rotate(Vector3(0, 90, 0), Space::kSelf);   // about its own up (world +z)
  // Self space multiplies the new turn on the right, giving +x here; world order would leave
  // forward at (0, -1, 0).
  ExpectNear(t->Forward(),
             Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0) * Vector3::Forward());
  Transform* w = GameObject::Create("w")->GetTransform();
  w->Rotate(Vector3(0, 90, 0), Space::kWorld);
  ExpectNear(w->Forward(), Vector3(1, 0, 0));
  w->Rotate(Vector3::Up(), -90.0f, Space::kWorld);
  ExpectNear(w->Forward(), Vector3(0, 0, 1));
  w->SetPosition(Vector3(1, 0, 0));
  w->RotateAround(Vector3::Zero(), Vector3::Up(), 90.0f);
  // A quarter turn about y takes +x to -z, and RotateAround turns the object as well as moving it.
  ExpectNear(w->Position(), Vector3(0, 0, -1));
  ExpectNear(w->Forward(), Vector3(1, 0, 0));
  w->LookAt(Vector3(0, 0, 5));
  ExpectNear(w->Forward(), Vector3(0, 0, 1));
  w->LookAt(w->Position());  // no direction: unchanged
  ExpectNear(w->Forward(), Vector3(0, 0, 1));
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  Transform* a = GameObject::Create("a", parent_)->GetTransform();
  Transform* b = GameObject::Create("b", parent_)->GetTransform();
  EXPECT_EQ(parent_->GetChild(0), child_);
  // Creation order gives child, a, b; moving b first shifts the others to 1 and 2.
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  b->SetAsFirstSibling();
  EXPECT_EQ(parent_->GetChild(0), b);
  EXPECT_EQ(parent_->GetChild(2), a);
  EXPECT_EQ(parent_->Find("a"), a);
  EXPECT_EQ(parent_->GetChild(7), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "out of bounds"));
}

}  // namespace
}  // namespace engine
