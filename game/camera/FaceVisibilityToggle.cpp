#include "game/camera/FaceVisibilityToggle.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

void FaceVisibilityToggle::Awake() { visibility_ = GetComponent<VisibilityController>(); }

void FaceVisibilityToggle::Start() {
  VisibilityController::RegisterKey(typeid(FaceVisibilityToggle), false);
  if (visibility_.Get() == nullptr) visibility_ = GetComponent<VisibilityController>();
}

void FaceVisibilityToggle::Evaluate(const Face* face) {
  if (face == nullptr) return;
  bool listed = std::any_of(faces_.begin(), faces_.end(),
                            [face](const engine::Ref<Face>& entry) { return entry.Get() == face; });
  bool wanted = listed == visible_on_listed_faces_;
  if (VisibilityController* visibility = visibility_.Get()) {
    if (wanted == visibility->IsVisibleForSource(typeid(FaceVisibilityToggle))) {
      countdown_ = -1.0f;
      SetEnabled(false);
    } else {
      countdown_ = wanted ? show_delay_ : hide_delay_;
      SetEnabled(true);
    }
    return;
  }
  if (!wanted) {
    countdown_ = -1.0f;
    SetEnabled(false);
  } else {
    countdown_ = show_delay_;
    SetEnabled(true);
  }
}

void FaceVisibilityToggle::Update() {
  if (countdown_ >= 0.0f) {
    countdown_ -= engine::Time::DeltaTime();
    if (countdown_ < 0.0f) {
      if (VisibilityController* visibility = visibility_.Get())
        visibility->ToggleForSource(typeid(FaceVisibilityToggle));
      SetEnabled(false);
    }
    return;
  }
  // The first frame after start: subscribe once, then rest until a face change.
  Unsubscribe();
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanged.Add(this, &FaceVisibilityToggle::OnFaceChanged);
    controller->FaceChanging.Add(this, &FaceVisibilityToggle::OnFaceChanging);
    controller_ = controller;
  }
  SetEnabled(false);
}

void FaceVisibilityToggle::Unsubscribe() {
  if (CindralController* controller = controller_.Get()) {
    controller->FaceChanged.Remove(this, &FaceVisibilityToggle::OnFaceChanged);
    controller->FaceChanging.Remove(this, &FaceVisibilityToggle::OnFaceChanging);
  }
  controller_.Reset();
}

void FaceVisibilityToggle::OnDestroy() { Unsubscribe(); }

void FaceVisibilityToggle::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  Evaluate(args.face);
}

void FaceVisibilityToggle::OnFaceChanging(engine::Object*, const FaceChangingEventArgs& args) {
  if (react_when_face_changing_) Evaluate(args.new_face);
}

void FaceVisibilityToggle::RegisterType(engine::TypeBuilder<FaceVisibilityToggle>& t) {
  VisibilityController::RegisterKey(typeid(FaceVisibilityToggle), false);
  t.Base<engine::Behaviour>()
      .Field("Faces", &FaceVisibilityToggle::faces_)
      .Field("VisibleOnListedFaces", &FaceVisibilityToggle::visible_on_listed_faces_)
      .Field("ShowDelay", &FaceVisibilityToggle::show_delay_)
      .Field("HideDelay", &FaceVisibilityToggle::hide_delay_)
      .Field("ReactWhenFaceChanging", &FaceVisibilityToggle::react_when_face_changing_);
}

}  // namespace cindral
