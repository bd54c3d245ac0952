/*
 * Listens to the game controller's face events and flips one flag, which decides whether the
 * detailed object or the proxy is visible. The two events do opposite halves of the work:
 * FaceChanging can only hide the proxy, FaceChanged can only show it. Start subscribes and
 * OnDestroy unsubscribes, with subscribed_ recording whether there is anything to undo.
 */
#include "game/scenefx/views/FaceProxySwitch.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"
#include "game/scenefx/views/CameraFacingBillboard.h"

namespace cindral {

void FaceProxySwitch::Start() {
  // A function-local static, so the key is registered once however many switches start.
  static const bool registered = [] {
    VisibilityController::RegisterKey(typeid(FaceProxySwitch), false);
    return true;
  }();
  (void)registered;
  companion_ = GetComponent<CameraFacingBillboard>();
  visibility_ = GetComponent<VisibilityController>();
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanging.Add(this, &FaceProxySwitch::OnFaceChanging);
    controller->FaceChanged.Add(this, &FaceProxySwitch::OnFaceChanged);
    subscribed_ = true;
  } else {
    engine::Log::Warning("The face proxy switch found no game controller to follow", this);
  }
  // With the flag at its default of false this returns at once and the scene stays as authored; a
  // flag loaded as true is switched back here.
  SetProxyShown(false);
}

void FaceProxySwitch::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  // An area scene can go while the controller stays: it must not call a destroyed switch.
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanging.Remove(this, &FaceProxySwitch::OnFaceChanging);
    controller->FaceChanged.Remove(this, &FaceProxySwitch::OnFaceChanged);
  }
}

// A null face counts as unlisted, so arriving at no face shows the proxy.
bool FaceProxySwitch::IsActiveFace(const Face* face) const {
  if (face == nullptr) return false;
  for (const auto& ref : active_faces_)
    if (ref.Get() == face) return true;
  return false;
}

// Swaps before the camera arrives, so the detailed object is already there during the approach.
// Leaving is left to OnFaceChanged.
void FaceProxySwitch::OnFaceChanging(engine::Object*, const FaceChangingEventArgs& args) {
  if (IsActiveFace(args.new_face)) SetProxyShown(false);
}

void FaceProxySwitch::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  if (!IsActiveFace(args.face)) SetProxyShown(true);
}

void FaceProxySwitch::SetProxyShown(bool shown) {
  // Repeated events for the same outcome stop here; going from one listed face to another changes
  // nothing.
  if (shown == proxy_shown_) return;
  if (VisibilityController* detailed = detailed_object_.Get()) {
    detailed->SetVisible(!shown, typeid(FaceProxySwitch));
  } else {
    engine::Log::Error("The face proxy switch has no detailed object", this);
  }
  if (VisibilityController* own = visibility_.Get())
    own->SetVisible(shown, typeid(FaceProxySwitch));
  if (CameraFacingBillboard* companion = companion_.Get()) companion->SetEnabled(shown);
  // Recorded even when the detailed object was missing, so that error comes once per change and
  // not once per event.
  proxy_shown_ = shown;
}

void FaceProxySwitch::RegisterType(engine::TypeBuilder<FaceProxySwitch>& t) {
  VisibilityController::RegisterKey(typeid(FaceProxySwitch), false);
  t.Base<engine::Behaviour>()
      .Field("DetailedObject", &FaceProxySwitch::detailed_object_)
      .Field("ActiveFaces", &FaceProxySwitch::active_faces_)
      .Field("proxyShown", &FaceProxySwitch::proxy_shown_);
}

}  // namespace cindral
