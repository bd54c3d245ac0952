// The proxy switch follows the controller's face events: a listed face as a target shows the
// detailed object at once, leaving waits until another face is current.
#include "game/scenefx/views/FaceProxySwitch.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/views/CameraFacingBillboard.h"

namespace cindral {
namespace {

using engine::GameObject;

// Stands in for the real controller so a test can fire the two face events separately and look at
// the switch in between.
class FaceMovingController : public CindralController {
 public:
  void BeginMove(Face* from, Face* to) {
    FaceChanging.Invoke(this, FaceChangingEventArgs{from, to});
  }
  void Arrive(Face* face) {
    // Set before the event goes out, so a listener that asks the controller sees the face it is
    // being told about.
    SetCurrentFaceValue(face);
    FaceChanged.Invoke(this, FaceEventArgs{face});
  }
  void MoveTo(Face* from, Face* to) {
    BeginMove(from, to);
    Arrive(to);
  }
};

// Faces Desk and Shelf are listed; Door is not.
class FaceProxySwitchTest : public engine::testing::EngineTest {
 protected:
  // Builds the controller before the step at the end, in which the switch's Start looks it up and
  // subscribes.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    scene_ = MakeScene("Game");
    controller_ = GameObject::CreateIn(scene_, "Controller")->AddComponent<FaceMovingController>();
    // The order gives the indexes used below: 0 is Desk, 1 is Shelf, 2 is Door.
    for (const char* name : {"Desk", "Shelf", "Door"})
      faces_.push_back(GameObject::CreateIn(scene_, name)->AddComponent<Face>());
    detailed_ = GameObject::CreateIn(scene_, "Clock")->AddComponent<VisibilityController>();
    GameObject* proxy = GameObject::CreateIn(scene_, "ClockProxy");
    proxy_ = proxy->AddComponent<VisibilityController>();
    billboard_ = proxy->AddComponent<CameraFacingBillboard>();
    switch_ = proxy->AddComponent<FaceProxySwitch>();
    switch_->SetDetailedObject(detailed_);
    switch_->SetActiveFaces({engine::Ref<Face>(faces_[0]), engine::Ref<Face>(faces_[1])});
    Step();
  }

  // These two ask the visibility controllers for the switch's own key, while switch_->ProxyShown()
  // reads the switch's flag. The two can differ until the first swap.
  bool ProxyShown() const { return proxy_->IsVisibleForSource(typeid(FaceProxySwitch)); }
  bool DetailShown() const { return detailed_->IsVisibleForSource(typeid(FaceProxySwitch)); }

  engine::Scene* scene_ = nullptr;
  FaceMovingController* controller_ = nullptr;
  std::vector<Face*> faces_;
  VisibilityController* detailed_ = nullptr;
  VisibilityController* proxy_ = nullptr;
  CameraFacingBillboard* billboard_ = nullptr;
  FaceProxySwitch* switch_ = nullptr;
};

// The flag is already false, so Start's SetProxyShown(false) touches neither controller. Both
// objects still count as visible under the key, and the billboard stays enabled.
TEST_F(FaceProxySwitchTest, StartChangesNothing) {
  EXPECT_FALSE(switch_->ProxyShown());
  EXPECT_TRUE(ProxyShown()) << "the scene is authored in its starting state";
  EXPECT_TRUE(DetailShown());
  EXPECT_TRUE(billboard_->Enabled());
}

// Desk to Door swaps at Arrive, Door to Shelf swaps at BeginMove; the checks between the two calls
// pin down which event did it.
TEST_F(FaceProxySwitchTest, LeavingSwitchesOnArrivalAndComingBackOnDeparture) {
  controller_->BeginMove(faces_[0], faces_[2]);
  EXPECT_FALSE(switch_->ProxyShown()) << "not while the camera is still on its way";
  controller_->Arrive(faces_[2]);
  EXPECT_TRUE(switch_->ProxyShown());
  EXPECT_TRUE(ProxyShown());
  EXPECT_FALSE(DetailShown());
  EXPECT_TRUE(billboard_->Enabled());

  controller_->BeginMove(faces_[2], faces_[1]);
  EXPECT_FALSE(switch_->ProxyShown()) << "at once when heading for a listed face";
  EXPECT_FALSE(ProxyShown());
  EXPECT_TRUE(DetailShown());
  EXPECT_FALSE(billboard_->Enabled());
  // Arriving at a listed face after the early swap has nothing left to do.
  controller_->Arrive(faces_[1]);
  EXPECT_FALSE(switch_->ProxyShown());
}

// Both targets are listed, so OnFaceChanging asks for the state already held and OnFaceChanged
// does not act.
TEST_F(FaceProxySwitchTest, ListedToListedNeverShowsTheProxy) {
  controller_->MoveTo(faces_[0], faces_[1]);
  controller_->MoveTo(faces_[1], faces_[0]);
  EXPECT_FALSE(switch_->ProxyShown());
  EXPECT_TRUE(DetailShown());
}

// The trip to Door and back hides and shows the detailed object under the switch's key. The
// "Script" key is separate, so its false outlives the trip and keeps the overall result hidden.
TEST_F(FaceProxySwitchTest, OtherHideReasonsStand) {
  detailed_->SetVisibleForKey(false, "Script");
  controller_->MoveTo(faces_[0], faces_[2]);
  controller_->MoveTo(faces_[2], faces_[0]);
  EXPECT_TRUE(DetailShown());
  EXPECT_FALSE(detailed_->IsVisible()) << "the script's hide stays";
}

// The controller outlives the switch here, as when an area scene is unloaded.
TEST_F(FaceProxySwitchTest, ADestroyedSwitchIsNoLongerCalled) {
  // Counts are compared with their earlier values, so other listeners on the controller do not
  // matter.
  int changing = controller_->FaceChanging.Count();
  int changed = controller_->FaceChanged.Count();
  engine::Destroy(switch_->GetGameObject());
  Step();
  EXPECT_EQ(controller_->FaceChanging.Count(), changing - 1);
  EXPECT_EQ(controller_->FaceChanged.Count(), changed - 1);
  // Door would hide the detailed object if the switch were still subscribed.
  controller_->MoveTo(faces_[0], faces_[2]);
  EXPECT_TRUE(DetailShown());
}

}  // namespace
}  // namespace cindral
