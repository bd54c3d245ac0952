/*
 * Checks how a face decides whether it is locked, pickable and open to going back, and how it
 * passes through focus, camera arrival and unfocus. Each test builds its faces in the scene of the
 * shared camera fixture and calls them directly, with no camera flight. A face gathers its
 * colliders, view variant and layer neighbours when it wakes, so tests of these set up the objects
 * first and wake or add the face last. The save test covers the lock flag and the parent, which is
 * stored as a path.
 */
#include "game/camera/Face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/FaceLink.h"
#include "game/camera/FaceSavedState.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Records what its face tells it, and in which order relative to the face's events.
class ArrivalProbe : public PuzzleItem {
 public:
  // Writes through log without a check, so a test has to set the pointer before its face can
  // report an arrival.
  void OnFaceArrived(bool arrived) override { log->push_back(arrived ? "arrived" : "left"); }
  // Not owned: it points to a vector in the test, which the event handlers also write to, so that
  // one list shows the order of both.
  std::vector<std::string>* log = nullptr;
};

class FaceTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<ArrivalProbe>("FaceTestArrivalProbe");
  }

  GogglesController* MakeGoggles() {
    return GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
  }
};

TEST_F(FaceTest, LockedByFlagAndByEyepieceMode) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -5});
  GogglesController* goggles = MakeGoggles();
  struct Case {
    int mode;
    bool locked;
    bool eyepiece_on;
    bool expected;
  };
  // A set flag locks whatever the eyepiece does; with the flag clear, the mode and the eyepiece
  // decide. The last row passes a bare 7 as the mode, and the face counts as locked even with the
  // flag clear.
  const Case cases[] = {
      {Face::kEyepieceIgnored, false, true, false},
      {Face::kEyepieceIgnored, true, false, true},
      {Face::kLockedWithoutEyepiece, false, false, true},
      {Face::kLockedWithoutEyepiece, false, true, false},
      {Face::kLockedWithEyepiece, false, true, true},
      {Face::kLockedWithEyepiece, false, false, false},
      {Face::kLockedWithEyepiece, true, false, true},
      {7, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << c.mode << " locked " << c.locked << " eyepiece " << c.eyepiece_on);
    // One face serves all rows, so each row sets the mode, the flag and the eyepiece anew and
    // inherits nothing from the row before.
    face->SetEyepieceLockMode(c.mode);
    if (c.locked) {
      face->Lock();
    } else {
      face->Unlock();
    }
    if (c.eyepiece_on) {
      goggles->Activate(false);
    } else {
      goggles->Deactivate(false);
    }
    EXPECT_EQ(face->IsLocked(), c.expected);
    // The flag is reported as it was set, without the eyepiece rule: in the third row IsLocked is
    // true while the flag is false.
    EXPECT_EQ(face->LockedFlag(), c.locked);
  }
}

TEST_F(FaceTest, ANewFaceStartsLocked) {
  // Without this argument MakeFace hands out an unlocked face, which the save test further down
  // relies on.
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -5}, nullptr, /*locked=*/true);
  EXPECT_TRUE(face->IsLocked());
}

TEST_F(FaceTest, FocusEnablesTheChildFacesCollidersOnlyWhileFocused) {
  Face* parent = MakeFace("Parent", {0, 0, 0}, {0, 0, -10});
  // A child face with a collider object below it that stands for it in picks.
  GameObject* object = GameObject::CreateIn(scene_, "Child");
  object->SetActive(false);  // woken whole, as a loaded scene is
  auto* own = object->AddComponent<engine::BoxCollider>();
  GameObject* handle = GameObject::Create("Handle", object->GetTransform());
  auto* handle_collider = handle->AddComponent<engine::BoxCollider>();
  // The link makes the handle's collider count as the child's own, and the child fills in the
  // link's face when it wakes.
  handle->AddComponent<FaceLink>();
  Face* child = object->AddComponent<Face>();
  object->SetActive(true);
  parent->ChildFaces().push_back(object->GetTransform());
  // The face's own collider and the one on the handle.
  ASSERT_EQ(child->FaceColliders().size(), 2u);
  EXPECT_EQ(handle->GetComponent<FaceLink>()->GetFace(), child);

  // Off even before the first focus, so a child cannot be picked until its parent is the focused
  // face.
  EXPECT_FALSE(own->Enabled());
  EXPECT_FALSE(handle_collider->Enabled());
  parent->Focus();
  EXPECT_TRUE(own->Enabled());
  EXPECT_TRUE(handle_collider->Enabled());
  EXPECT_TRUE(parent->Enabled());
  parent->Unfocus();
  EXPECT_FALSE(own->Enabled());
  EXPECT_FALSE(handle_collider->Enabled());
  // The parent's own component goes to sleep with the focus as well, not just the colliders below
  // it.
  EXPECT_FALSE(parent->Enabled());
}

TEST_F(FaceTest, ArrivalReachesThePuzzleItemsBeforeTheEvent) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -5});
  GameObject* item_object = GameObject::CreateIn(scene_, "Item");
  auto* item = item_object->AddComponent<ArrivalProbe>();
  std::vector<std::string> log;
  item->log = &log;
  face->PuzzleObjects().push_back(item_object->GetTransform());
  face->OnArrived.Add(
      [&log](engine::Object*, const engine::EventArgs&) { log.push_back("OnArrived"); });
  face->OnUnfocused.Add(
      [&log](engine::Object*, const engine::EventArgs&) { log.push_back("OnUnfocused"); });

  face->Focus();
  // Focus alone is not enough: between focus and arrival the camera is still on its way, and the
  // face claims no objects.
  EXPECT_FALSE(face->Contains(item_object));  // not before the camera arrives
  face->OnCameraArrived();
  EXPECT_TRUE(face->Contains(item_object));
  EXPECT_FALSE(face->Contains(GameObject::CreateIn(scene_, "Stranger")));
  face->Unfocus();
  EXPECT_FALSE(face->Contains(item_object));
  // Items hear of a change before the event handlers do, on leaving as well as on arrival, so a
  // handler can count on items that are already up to date.
  EXPECT_EQ(log, (std::vector<std::string>{"arrived", "OnArrived", "left", "OnUnfocused"}));
  // The face is unfocused at this point, so this also shows that the setting overrides the need
  // for an arrival.
  face->SetContainsAll(true);
  EXPECT_TRUE(face->Contains(item_object));
}

TEST_F(FaceTest, ViewAngleIsStrict) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -5});
  face->SetMaxViewAngle(45.0f);
  EXPECT_TRUE(face->IsWithinViewAngle(Vector3(0, 0, 1)));
  // The view looks along +z, so (1, 0, 1) is off by exactly the 45 degrees set as the maximum, and
  // only smaller angles pass.
  EXPECT_FALSE(face->IsWithinViewAngle(Vector3(1, 0, 1)));  // exactly 45 degrees
  face->SetIgnoreViewAngle(true);
  // The opposite direction, 180 degrees off, passes once the angle is ignored.
  EXPECT_TRUE(face->IsWithinViewAngle(Vector3(0, 0, -1)));

  // Without a view a face is never picked.
  Face* blind = GameObject::CreateIn(scene_, "Blind")->AddComponent<Face>();
  // Ignoring the angle must not let this face through, as the missing view is checked regardless.
  blind->SetIgnoreViewAngle(true);
  EXPECT_EQ(blind->ViewCamera(), nullptr);
  EXPECT_FALSE(blind->IsWithinViewAngle(Vector3(0, 0, 1)));
}

TEST_F(FaceTest, GoingBackNeedsBothFlags) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -5});
  EXPECT_TRUE(face->CanGoBack());
  face->SetCanZoom(false);
  EXPECT_FALSE(face->CanGoBack());
  face->SetCanZoom(true);
  face->SetCanGoBack(false);
  EXPECT_FALSE(face->CanGoBack());
}

TEST_F(FaceTest, TheViewVariantFollowsTheScreenKind) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "tablet");
    // Set before the face is added, because the variant is chosen when the face wakes.
    GraphicsQualitySettings::Current().is_phone = phone;
    GameObject* object = GameObject::CreateIn(scene_, "Face");
    GameObject* tablet = GameObject::Create("Tablet", object->GetTransform());
    tablet->AddComponent<engine::Camera>();
    tablet->AddComponent<CameraLimitsPitch>();
    GameObject* mobile = GameObject::Create("Mobile", object->GetTransform());
    mobile->AddComponent<engine::Camera>();
    mobile->AddComponent<CameraLimitsPitch>()->SetMobileCamera(true);
    // Added last, on an active object: it wakes at once and has to find both variants, with the
    // mobile one already marked.
    Face* face = object->AddComponent<Face>();
    GameObject* chosen = phone ? mobile : tablet;
    GameObject* other = phone ? tablet : mobile;
    EXPECT_EQ(face->FocusSettings()->GetGameObject(), chosen);
    EXPECT_TRUE(chosen->ActiveSelf());
    // The variant not chosen is switched off, so only one view object stays active below the face.
    EXPECT_FALSE(other->ActiveSelf());
  }
  // No matching variant: the first one.
  GraphicsQualitySettings::Current().is_phone = true;
  GameObject* object = GameObject::CreateIn(scene_, "Tablets");
  GameObject* first = GameObject::Create("First", object->GetTransform());
  first->AddComponent<CameraLimitsPitch>();
  // Neither variant is marked as mobile although the screen is a phone's, which forces the
  // fallback.
  GameObject::Create("Second", object->GetTransform())->AddComponent<CameraLimitsPitch>();
  EXPECT_EQ(object->AddComponent<Face>()->FocusSettings()->GetGameObject(), first);
  EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(FaceTest, SavesTheLockAndRestoresTheParentByPath) {
  Face* home = MakeFace("Home", {0, 0, 0}, {0, 0, -10});
  Face* face = MakeFace("Face", {3, 0, 0}, {0, 0, -3});
  face->SetSaveParentFace(true);
  face->SetParentFace(home);

  FaceSavedState saved;
  face->SaveState(saved);
  EXPECT_FALSE(saved.locked);
  // The path names the parent's object first and then, after the hash sign, the component type on
  // it.
  EXPECT_EQ(saved.parent_face, "/Home#Face");

  FaceSavedState load;
  load.locked = true;
  load.parent_face = "/Nowhere#Face";  // names no face: the parent stays
  face->LoadState(load, 1);
  EXPECT_TRUE(face->LockedFlag());
  EXPECT_EQ(face->ParentFace(), home);

  // This value means that there was no parent, unlike a path that leads nowhere, and so it does
  // clear the parent.
  load.parent_face = SaveableBehaviour::kNullPath;
  face->LoadState(load, 1);
  EXPECT_EQ(face->ParentFace(), nullptr);
  EXPECT_TRUE(face->HasParent());  // clearing by a save keeps the has-parent flag

  // Clearing by a call, in contrast to a load, drops the has-parent flag too.
  face->SetParentFace(nullptr);
  EXPECT_FALSE(face->HasParent());
}

TEST_F(FaceTest, FacesOnTheSameLayerAreCollected) {
  Face* same = MakeFace("Same", {0, 0, 0}, {0, 0, -5});
  same->GetGameObject()->SetLayer(9);
  MakeFace("Other", {3, 0, 0}, {0, 0, -5});
  GameObject* object = GameObject::CreateIn(scene_, "Collector");
  object->SetActive(false);  // wakes once set up
  // The layer and the collecting flag must both be set before the object wakes, since that is when
  // the faces are gathered.
  object->SetLayer(9);
  Face* collector = object->AddComponent<Face>();
  collector->SetCollectFacesOnLayer(true);
  object->SetActive(true);
  // The collector is on layer 9 itself but must not list itself as a child; the face left on its
  // own layer is passed over.
  ASSERT_EQ(collector->ChildFaces().size(), 1u);
  EXPECT_EQ(collector->ChildFaces()[0].Get(), same->GetTransform());
}

}  // namespace
}  // namespace cindral
