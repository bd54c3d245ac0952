/*
 * Starts or stops an event source according to whether the controller's current face is on a list.
 * SetActive is the one switch: Start and LoadState both go through it, and it subscribes to face
 * changes and applies the current face at once. A flag of its own records the subscription, apart
 * from the saved active flag.
 */
#include "game/audio/AudioByFaces.h"

#include "game/camera/Face.h"
#include "game/core/CindralController.h"

namespace cindral {

void AudioByFaces::Start() {
  source_ = GetComponent<AudioEventSource>();
  // A restored component already has its saved state.
  if (start_active_ && !restored_) SetActive(true);
}

void AudioByFaces::SetActive(bool active) {
  if (is_active_ == active) return;
  is_active_ = active;
  if (active) {
    Subscribe();
    if (CindralController* controller = CindralController::Instance())
      HandleFace(controller->CurrentFace());
  } else {
    if (AudioEventSource* source = source_.Get()) source->Stop();
    Unsubscribe();
  }
}

void AudioByFaces::Subscribe() {
  // A restore can get here while already subscribed; a second handler would outlive one removal.
  if (subscribed_) return;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  controller->FaceChanged.Add(this, &AudioByFaces::OnFaceChanged);
  subscribed_ = true;
}

void AudioByFaces::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (CindralController* controller = CindralController::Instance())
    controller->FaceChanged.Remove(this, &AudioByFaces::OnFaceChanged);
}

void AudioByFaces::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  HandleFace(args.face);
}

void AudioByFaces::HandleFace(const Face* face) {
  // No face is no news: the source keeps playing or stays silent.
  if (face == nullptr) return;
  AudioEventSource* source = source_.Get();
  bool listed = false;
  for (const auto& f : faces_) {
    if (f.Get() == face) {
      listed = true;
      break;
    }
  }
  if (source == nullptr) return;
  if (listed) {
    // Going from one listed face to another must not restart the sound.
    if (!source->IsPlaying()) source->Play();
  } else if (source->IsPlaying()) {
    source->Stop();
  }
}

void AudioByFaces::LoadState(const SavedState& state, int version) {
  // The marked flag is restored already; bring the subscription in line with it.
  restored_ = true;
  bool active = is_active_;
  // SetActive returns early when the flag already matches, so the flag is inverted first. A
  // restored true becomes false, and SetActive(true) then subscribes and handles the current face.
  is_active_ = !active;
  if (!source_) source_ = GetComponent<AudioEventSource>();
  SetActive(active);
}

void AudioByFaces::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // Otherwise the controller would keep a handler into a destroyed component.
  Unsubscribe();
}

void AudioByFaces::RegisterType(engine::TypeBuilder<AudioByFaces>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Faces", &AudioByFaces::faces_)
      .Field("StartActive", &AudioByFaces::start_active_)
      .SaveField("IsActive", &AudioByFaces::is_active_);
}

}  // namespace cindral
