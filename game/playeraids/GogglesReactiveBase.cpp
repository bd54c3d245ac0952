/*
 * Moves the camera between a normal face and an eyepiece face as the eyepiece goes on and off.
 * Listen subscribes to the eyepiece's events, and their handlers check the current face before
 * leading into Move, which blocks toggling and input and asks the game controller to focus. The
 * focus callback arrives in EndReveal. Finishing, stopping, disabling and a failed start all give
 * the blocks back through ReleaseMove, with moving_ marking that they are held.
 */
#include "game/playeraids/GogglesReactiveBase.h"

#include "engine/base/Log.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void GogglesReactiveBase::Awake() {
  SaveableBehaviour::Awake();
  eyepiece_face_ = GetComponent<Face>();
}

void GogglesReactiveBase::Start() {
  // A load that carried the listening flag has already decided, so a restored stop is not
  // overridden here.
  if (listen_on_start_ && !loaded_) Listen();
}

// Copies the live flag into the field registered for saving. LoadState reads that field, so the
// registered fields must be restored before it runs.
void GogglesReactiveBase::SaveState(SavedState&) { saved_listening_ = listening_; }

void GogglesReactiveBase::LoadState(const SavedState& state, int) {
  // A save written before the flag was kept leaves the arming as the level starts it.
  if (state.FindField(kListeningField) == nullptr) return;
  loaded_ = true;
  if (saved_listening_) {
    Listen();
  } else {
    StopListening();
  }
}

// Only the running move is given up; the subscriptions and listening_ stay as they are.
void GogglesReactiveBase::OnDisable() { ReleaseMove(); }

void GogglesReactiveBase::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  StopListening();
}

void GogglesReactiveBase::Listen() {
  // Keeps a repeated call from subscribing the same handlers twice.
  if (listening_) return;
  GogglesController* goggles = GogglesController::Instance();
  // Switched on before there is an eyepiece it stays off, so that a later call subscribes.
  if (normal_face_ && goggles == nullptr) {
    engine::Log::Warning(
        "An eyepiece-reactive object was switched on without an eyepiece; it "
        "does not react until it is switched on again",
        this);
    return;
  }
  listening_ = true;
  // Without its face it counts as switched on and hears nothing.
  if (!normal_face_) return;
  activated_ = goggles->Activated.Add(this, [this](engine::Object*, const GogglesEventArgs&) {
    CindralController* controller = CindralController::Instance();
    if (controller != nullptr && controller->CurrentFace() == normal_face_.Get())
      OnGogglesActivated();
  });
  deactivated_ = goggles->Deactivated.Add(this, [this](engine::Object*, const GogglesEventArgs&) {
    CindralController* controller = CindralController::Instance();
    // Two null faces would compare equal, so the object's own face is tested as well; without one,
    // the event is ignored even when the controller has no current face.
    if (controller != nullptr && controller->CurrentFace() == eyepiece_face_.Get() &&
        eyepiece_face_)
      OnGogglesDeactivated();
  });
}

void GogglesReactiveBase::StopListening() {
  if (!listening_) return;
  ReleaseMove();
  listening_ = false;
  activated_.Remove();
  deactivated_.Remove();
}

void GogglesReactiveBase::EnableAndSync() {
  Listen();
  GogglesController* goggles = GogglesController::Instance();
  // Calls the reactions directly, without the handlers' check of the current face, so the camera
  // can be brought in from elsewhere. A missing eyepiece counts as switched off.
  if (goggles != nullptr && goggles->IsActive()) {
    OnGogglesActivated();
  } else {
    OnGogglesDeactivated();
  }
}

void GogglesReactiveBase::OnGogglesActivated() {
  Move(eyepiece_face_.Get(), transition_object_ ? transition_object_->GetTransform() : nullptr,
       on_speed_factor_);
}

void GogglesReactiveBase::OnGogglesDeactivated() {
  Move(normal_face_.Get(), nullptr, off_speed_factor_);
}

void GogglesReactiveBase::Move(Face* target, engine::Transform* transition, float speed_factor) {
  // A request during a running move is dropped, not queued.
  if (moving_) return;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("No game controller to move the camera for the eyepiece", this);
    return;
  }
  if (target == nullptr) {
    // Without the face the move would never end and its block never be released.
    engine::Log::Error("The eyepiece view has no face to move to; the move is refused", this);
    return;
  }
  // Already being there takes no blocks and does not raise Finished.
  if (controller->CurrentFace() == target) return;
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(true);
  controller->BlockInput();
  // Set before the focus call, so that a callback arriving during that call finds the move running
  // and can end it.
  moving_ = true;
  // The callback may outlive the component, so it holds a Ref and checks it instead of using this
  // directly.
  engine::Ref<GogglesReactiveBase> self(this);
  bool started = controller->FocusOnFace(
      target->GetGameObject(),
      [self] {
        if (GogglesReactiveBase* reactive = self.Get()) reactive->EndReveal();
      },
      false, transition, play_move_sound_);
  if (CameraController* driver = controller->GetCameraController())
    driver->SetSpeedFactor(speed_factor);
  if (!started && moving_) {
    engine::Log::Error("The camera did not move to the eyepiece view; the move is dropped", this);
    ReleaseMove();
  }
}

void GogglesReactiveBase::EndReveal() {
  // A callback that arrives after the move was released stops here and does not raise Finished.
  if (!moving_) return;
  // The blocks go back before Finished is raised, so its listeners can toggle the eyepiece or
  // start another move.
  ReleaseMove();
  Finished.Invoke(this, {});
  if (stop_after_finish_) StopListening();
}

void GogglesReactiveBase::ReleaseMove() {
  if (!moving_) return;
  moving_ = false;
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(false);
  if (CindralController* controller = CindralController::Instance()) controller->UnblockInput();
}

void GogglesReactiveBase::RegisterType(engine::TypeBuilder<GogglesReactiveBase>& t) {
  t.Base<SaveableBehaviour>()
      .Field("normalFace", &GogglesReactiveBase::normal_face_)
      .Field("onSpeedFactor", &GogglesReactiveBase::on_speed_factor_)
      .Field("offSpeedFactor", &GogglesReactiveBase::off_speed_factor_)
      .Field("transitionObject", &GogglesReactiveBase::transition_object_)
      .Field("playMoveSound", &GogglesReactiveBase::play_move_sound_)
      .Field("listenOnStart", &GogglesReactiveBase::listen_on_start_)
      .Field("stopAfterFinish", &GogglesReactiveBase::stop_after_finish_)
      .SaveField(kListeningField, &GogglesReactiveBase::saved_listening_)
      .Message("Listen", &GogglesReactiveBase::Listen)
      .Message("StopListening", &GogglesReactiveBase::StopListening)
      .Message("EnableAndSync", &GogglesReactiveBase::EnableAndSync);
}

}  // namespace cindral
