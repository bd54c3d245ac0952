/*
 * Adds noise offsets to a stored rest pose each frame between the face's arrival and unfocus
 * events. Arrival records the main camera's pose and hooks up the touch receiver; unfocusing
 * unhooks it and stops the updates. Two cameras are involved: position and rotation are written to
 * the main camera, the field of view to the face's view camera. A touch suspends the noise, and
 * its end makes the current pose the new centre.
 */
#include "game/camera/FaceCameraWobble.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

// Uses the assigned face, or else the one on the same object. With neither, nothing is subscribed
// and the component stays inactive. The rest position taken here is provisional, as arrival
// replaces it with the main camera's.
void FaceCameraWobble::Start() {
  if (face_.Get() == nullptr) face_ = GetComponent<Face>();
  Face* face = face_.Get();
  if (face == nullptr) return;
  view_camera_ = face->ViewCamera();
  rest_position_ = GetTransform()->LocalPosition();
  face->OnArrived.Add(this, &FaceCameraWobble::OnArrived);
  face->OnUnfocused.Add(this, &FaceCameraWobble::OnUnfocused);
  if (engine::Camera* view = view_camera_.Get()) base_fov_ = view->FieldOfView();
}

void FaceCameraWobble::OnDestroy() {
  if (Face* face = face_.Get()) {
    face->OnArrived.Remove(this, &FaceCameraWobble::OnArrived);
    face->OnUnfocused.Remove(this, &FaceCameraWobble::OnUnfocused);
  }
  UnsubscribeTouches();
}

void FaceCameraWobble::OnArrived(engine::Object*, const engine::EventArgs&) {
  camera_ = engine::Camera::Main();
  active_ = true;
  if (engine::Camera* camera = camera_.Get()) {
    rest_position_ = camera->GetTransform()->LocalPosition();
    rest_euler_ = camera->GetTransform()->LocalEulerAngles();
  }
  // Dropping the old subscription first keeps a second arrival without an unfocus in between from
  // adding the touch handlers twice.
  UnsubscribeTouches();
  CindralController* controller = CindralController::Instance();
  TouchInterface* receiver = controller != nullptr ? controller->CameraTouchReceiver() : nullptr;
  if (receiver != nullptr) {
    receiver->TouchStarted.Add(this, &FaceCameraWobble::OnTouchStart);
    receiver->TouchEnded.Add(this, &FaceCameraWobble::OnTouchEnd);
    touch_receiver_ = receiver;
  }
}

// Clearing the flag makes Update leave the main camera alone once the face has lost focus.
void FaceCameraWobble::OnUnfocused(engine::Object*, const engine::EventArgs&) {
  active_ = false;
  UnsubscribeTouches();
}

void FaceCameraWobble::UnsubscribeTouches() {
  if (TouchInterface* receiver = touch_receiver_.Get()) {
    receiver->TouchStarted.Remove(this, &FaceCameraWobble::OnTouchStart);
    receiver->TouchEnded.Remove(this, &FaceCameraWobble::OnTouchEnd);
  }
  touch_receiver_.Reset();
}

// The field of view jumps to its base at once, whereas the position eases back in Update.
void FaceCameraWobble::OnTouchStart(engine::Object*, const engine::EventArgs&) {
  if (!active_) return;
  touching_ = true;
  if (engine::Camera* view = view_camera_.Get()) view->SetFieldOfView(base_fov_);
}

void FaceCameraWobble::OnTouchEnd(engine::Object*, const engine::EventArgs&) {
  if (!active_) return;
  touching_ = false;
  // The position may not have got all the way back. Swayed 0.3 units out, a touch of 0.05 seconds
  // at return speed 2 recovers 0.1, so the new centre lies 0.2 from the old one.
  if (engine::Camera* camera = camera_.Get()) {
    rest_euler_ = camera->GetTransform()->LocalEulerAngles();
    rest_position_ = camera->GetTransform()->LocalPosition();
  }
  ResetChannels();
}

void FaceCameraWobble::ResetChannels() {
  for (auto& channel : position_channels_) channel.Reset();
  for (auto& channel : rotation_channels_) channel.Reset();
  for (auto& channel : fov_channels_) channel.Reset();
}

void FaceCameraWobble::Update() {
  engine::Camera* camera = camera_.Get();
  engine::Camera* view = view_camera_.Get();
  if (camera == nullptr || view == nullptr || !active_) return;
  float dt = engine::Time::DeltaTime();
  engine::Transform* t = camera->GetTransform();
  // Rotation is not written during a touch. At return speed 2 and a frame of 0.02 seconds the
  // position moves at most 0.04 units, while the field of view closes 4 percent of its remaining
  // gap.
  if (touching_) {
    t->SetLocalPosition(
        Vector3::MoveTowards(t->LocalPosition(), rest_position_, return_speed_ * dt));
    view->SetFieldOfView(Mathf::Lerp(view->FieldOfView(), base_fov_, return_speed_ * dt));
    return;
  }
  // Offsets are added to the stored rest values and not to the current pose, so the sway cannot
  // build up from frame to frame. A part that is switched off is neither sampled nor written.
  if (position_on_)
    t->SetLocalPosition(rest_position_ + PerlinChannel::SampleAll(position_channels_, dt));
  if (rotation_on_) {
    t->SetLocalRotation(
        engine::Quaternion::Euler(rest_euler_ + PerlinChannel::SampleAll(rotation_channels_, dt)));
  }
  if (fov_on_) view->SetFieldOfView(base_fov_ + PerlinScalarChannel::SampleAll(fov_channels_, dt));
}

void FaceCameraWobble::SetPositionAmplitude(int index, float x, float y, float z) {
  if (index < 0 || index >= static_cast<int>(position_channels_.size())) return;
  position_channels_[index].amplitude = Vector3(x, y, z);
}

void FaceCameraWobble::SetRotationAmplitude(int index, float x, float y, float z) {
  if (index < 0 || index >= static_cast<int>(rotation_channels_.size())) return;
  rotation_channels_[index].amplitude = Vector3(x, y, z);
}

void FaceCameraWobble::SetFovAmplitude(int index, float value) {
  if (index < 0 || index >= static_cast<int>(fov_channels_.size())) return;
  fov_channels_[index].amplitude = value;
}

// Takes effect only if called before Start, which is where the subscriptions, the view camera and
// the base field of view are taken from the face.
void FaceCameraWobble::SetFace(Face* face) { face_ = face; }

// Only the settings are registered; the rest pose and the cameras are filled in by Start and
// OnArrived.
void FaceCameraWobble::RegisterType(engine::TypeBuilder<FaceCameraWobble>& t) {
  using W = FaceCameraWobble;
  t.Base<engine::Behaviour>()
      .Field("Face", &W::face_)
      .Field("PositionOn", &W::position_on_)
      .Field("RotationOn", &W::rotation_on_)
      .Field("FovOn", &W::fov_on_)
      .Field("ReturnSpeed", &W::return_speed_)
      .Field("PositionChannels", &W::position_channels_)
      .Field("RotationChannels", &W::rotation_channels_)
      .Field("FovChannels", &W::fov_channels_);
}

}  // namespace cindral
