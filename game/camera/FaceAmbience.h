#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

class AmbientAudioRequest;
class CindralController;
class Face;
class GogglesController;
struct GogglesEventArgs;

// Plays an ambience while the current face is one of its faces, with a second ambience while
// the eyepiece is on. It follows the controller's face changes and the eyepiece's switching
// while it is enabled.
class FaceAmbience : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Active = value, then the evaluation with the current face.
  void SetActive(bool active);
  bool IsPlaying() const { return playing_; }

  void SetFaces(std::vector<engine::Ref<Face>> faces) { faces_ = std::move(faces); }
  void SetAmbiences(AmbientAudioRequest* normal, AmbientAudioRequest* eyepiece);

  static void RegisterType(engine::TypeBuilder<FaceAmbience>& t);

 private:
  void Evaluate(const Face* face);
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);
  void OnEyepieceSwitched(engine::Object* sender, const GogglesEventArgs& args);
  bool Lists(const Face* face) const;
  // Subscribes to the controller and the eyepiece where not done yet (either may wake later).
  void Subscribe();
  static void Request(AmbientAudioRequest* request);
  static void Withdraw(AmbientAudioRequest* request);

  std::vector<engine::Ref<Face>> faces_;
  engine::Ref<AmbientAudioRequest> normal_;
  engine::Ref<AmbientAudioRequest> eyepiece_;
  bool playing_ = false;
  bool active_ = true;
  engine::Ref<CindralController> controller_;
  engine::Ref<GogglesController> goggles_;
};

}  // namespace cindral
