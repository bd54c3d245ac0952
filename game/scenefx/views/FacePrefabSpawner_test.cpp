// The face prefab spawner: the copy's face hangs below the parent face; a copy without a face is
// logged and left unlinked.
#include "game/scenefx/views/FacePrefabSpawner.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/Face.h"

namespace cindral {
namespace {

using engine::Vector3;

// CameraTest supplies the scene, MakeFace, Step and the captured log used below.
class FacePrefabSpawnerTest : public testing::CameraTest {};

// Checks both directions of the link as well as the copy's place: its parent is the slot, its way
// back is the Cabinet face, and the Cabinet lists it as a child.
TEST_F(FacePrefabSpawnerTest, TheCopysFaceGoesBackToTheParentFaceAndJoinsItsChildren) {
  Face* parent = MakeFace("Cabinet", {0, 0, 10}, {0, 0, -5});
  Face* prefab_face = MakeFace("Drawer", {0, 50, 0}, {0, 0, -2});
  prefab_face->GetGameObject()->SetActive(false);  // the template stays out of play
  engine::GameObject* slot = engine::GameObject::CreateIn(scene_, "DrawerSlot");
  slot->GetTransform()->SetPosition({1, 2, 3});
  auto* spawner = slot->AddComponent<FacePrefabSpawner>();
  spawner->SetParentFace(parent);
  spawner->SetPrefab(prefab_face->GetGameObject());
  // Counted before the spawn, so the check holds whatever number of children MakeFace leaves on a
  // face.
  size_t children = parent->ChildFaces().size();
  // The spawner's Start runs in this step, after both setters.
  Step();

  engine::GameObject* copy = spawner->Instance();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform()->Parent(), slot->GetTransform());
  // This is the slot's own position: the copy's local position was set to zero, so nothing of the
  // template's placement is left.
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
  Face* face = copy->GetComponent<Face>();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->ParentFace(), parent);
  EXPECT_TRUE(face->HasParent());
  ASSERT_EQ(parent->ChildFaces().size(), children + 1);
  // The child list holds transforms, not faces, and the new one goes to its end.
  EXPECT_EQ(parent->ChildFaces().back().Get(), copy->GetTransform());
}

// Covers two early exits of Start: a prefab without a Face, then no prefab at all.
TEST_F(FacePrefabSpawnerTest, ACopyWithoutAFaceIsLoggedAndNotLinked) {
  Face* parent = MakeFace("Cabinet", {0, 0, 10}, {0, 0, -5});
  engine::GameObject* plain = engine::GameObject::CreateIn(scene_, "Plain");
  plain->SetActive(false);
  auto* spawner = engine::GameObject::CreateIn(scene_, "Slot")->AddComponent<FacePrefabSpawner>();
  spawner->SetParentFace(parent);
  spawner->SetPrefab(plain);
  size_t children = parent->ChildFaces().size();
  Step();
  // The copy is still made and kept; just the linking is skipped.
  EXPECT_NE(spawner->Instance(), nullptr);
  EXPECT_EQ(parent->ChildFaces().size(), children);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no face"));

  // Neither prefab nor parent is set here. The prefab is checked first, so that is the error
  // logged and no instance exists.
  auto* empty = engine::GameObject::CreateIn(scene_, "Empty")->AddComponent<FacePrefabSpawner>();
  Step();
  EXPECT_EQ(empty->Instance(), nullptr);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no prefab"));
}

}  // namespace
}  // namespace cindral
