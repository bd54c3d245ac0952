/*
 * Turns face changes, eyepiece switches and the active flag into requests to the ambient audio
 * manager. Both event handlers and SetActive end in Evaluate, which picks the request to add and
 * the one to remove. The playing flag remembers that something was requested, so moving between
 * unlisted faces withdraws nothing twice. The stored controller and goggles references double as
 * the record of which subscriptions exist.
 */
#include "game/camera/FaceAmbience.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/audio/AmbientAudioManager.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

// The Lists check keeps the own face from being added again each time the component is re-enabled,
// or when it was already named in the list.
void FaceAmbience::OnEnable() {
  if (Face* own = GetComponent<Face>(); own != nullptr && !Lists(own)) faces_.push_back(own);
  Subscribe();
}

void FaceAmbience::Start() { Subscribe(); }

// An empty reference means not yet subscribed, so running this from both OnEnable and Start adds
// each handler once. A singleton that is still null in OnEnable gets its second try in Start.
void FaceAmbience::Subscribe() {
  CindralController* controller = CindralController::Instance();
  if (controller != nullptr && controller_.Get() == nullptr) {
    controller->FaceChanged.Add(this, &FaceAmbience::OnFaceChanged);
    controller_ = controller;
  }
  GogglesController* goggles = GogglesController::Instance();
  if (goggles != nullptr && goggles_.Get() == nullptr) {
    goggles->Activated.Add(this, &FaceAmbience::OnEyepieceSwitched);
    goggles->Deactivated.Add(this, &FaceAmbience::OnEyepieceSwitched);
    goggles_ = goggles;
  }
}

void FaceAmbience::OnDisable() {
  if (CindralController* controller = controller_.Get())
    controller->FaceChanged.Remove(this, &FaceAmbience::OnFaceChanged);
  if (GogglesController* goggles = goggles_.Get()) {
    goggles->Activated.Remove(this, &FaceAmbience::OnEyepieceSwitched);
    goggles->Deactivated.Remove(this, &FaceAmbience::OnEyepieceSwitched);
  }
  // Emptying both references is what lets the next OnEnable subscribe again.
  controller_.Reset();
  goggles_.Reset();
}

// Without a controller the face is null, which Lists rejects, so whatever was playing is
// withdrawn.
void FaceAmbience::SetActive(bool active) {
  active_ = active;
  CindralController* controller = CindralController::Instance();
  Evaluate(controller != nullptr ? controller->CurrentFace() : nullptr);
}

void FaceAmbience::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  Evaluate(args.face);
}

void FaceAmbience::OnEyepieceSwitched(engine::Object*, const GogglesEventArgs&) {
  CindralController* controller = CindralController::Instance();
  Evaluate(controller != nullptr ? controller->CurrentFace() : nullptr);
}

bool FaceAmbience::Lists(const Face* face) const {
  if (face == nullptr) return false;
  return std::any_of(faces_.begin(), faces_.end(),
                     [face](const engine::Ref<Face>& entry) { return entry.Get() == face; });
}

void FaceAmbience::Request(AmbientAudioRequest* request) {
  if (request == nullptr) return;
  if (AmbientAudioManager* manager = AmbientAudioManager::Instance()) manager->AddRequest(request);
}

void FaceAmbience::Withdraw(AmbientAudioRequest* request) {
  if (request == nullptr) return;
  if (AmbientAudioManager* manager = AmbientAudioManager::Instance())
    manager->RemoveRequest(request);
}

void FaceAmbience::Evaluate(const Face* face) {
  AmbientAudioRequest* normal = normal_.Get();
  AmbientAudioRequest* eyepiece = eyepiece_.Get();
  if (active_ && Lists(face)) {
    AmbientAudioRequest* to_play = normal;
    // Two different requests need the lens state. A single shared one skips this block, since
    // requesting it and then withdrawing it as the other would silence it.
    if (normal != eyepiece) {
      GogglesController* goggles = GogglesController::Instance();
      std::optional<std::string> lens;
      bool eyepiece_on = goggles != nullptr && goggles->TryGetActiveLens(lens);
      if (!eyepiece_on) {
        Request(normal);
        playing_ = true;
        Withdraw(eyepiece);
        return;
      }
      Withdraw(normal);
      to_play = eyepiece;
    }
    if (to_play != nullptr) {
      Request(to_play);
      playing_ = true;
    }
    return;
  }
  // Reached when inactive or on an unlisted face. Both requests are withdrawn, so it need not know
  // which one was playing.
  if (!playing_) return;
  Withdraw(normal);
  Withdraw(eyepiece);
  playing_ = false;
}

void FaceAmbience::SetAmbiences(AmbientAudioRequest* normal, AmbientAudioRequest* eyepiece) {
  normal_ = normal;
  eyepiece_ = eyepiece;
}

void FaceAmbience::RegisterType(engine::TypeBuilder<FaceAmbience>& t) {
  t.Base<engine::Behaviour>()
      .Field("Faces", &FaceAmbience::faces_)
      .Field("NormalAmbience", &FaceAmbience::normal_)
      .Field("EyepieceAmbience", &FaceAmbience::eyepiece_)
      .Field("Active", &FaceAmbience::active_);
}

}  // namespace cindral
