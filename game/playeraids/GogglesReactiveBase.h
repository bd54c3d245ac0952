#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/camera/Face.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

struct GogglesEventArgs;

// Moves the camera into a dedicated eyepiece view of an object when the eyepiece is switched on
// at its normal face, and back when it is switched off there. A move holds an input block and
// stops eyepiece toggling until it ends, is stopped, or the component goes. Whether it listens
// is saved: a load subscribes it again (or stops it) without moving the camera, and a loaded
// choice wins over listen-on-start.
class GogglesReactiveBase : public SaveableBehaviour {
 public:
  static constexpr const char* kListeningField = "listening";

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  void Listen();
  void StopListening();
  // Listens, then brings the camera to the face that matches the eyepiece.
  void EnableAndSync();
  void OnGogglesActivated();
  void OnGogglesDeactivated();
  void EndReveal();

  bool IsListening() const { return listening_; }
  bool IsMoving() const { return moving_; }
  Face* NormalFace() const { return normal_face_.Get(); }
  void SetNormalFace(Face* face) { normal_face_ = face; }
  // The face on this object that the eyepiece brings the camera to (found at wake).
  Face* EyepieceFace() const { return eyepiece_face_.Get(); }
  void SetListenOnStart(bool listen) { listen_on_start_ = listen; }
  // The camera speed factors of the move made when the eyepiece comes on, and goes off.
  float ActivationSpeedFactor() const { return on_speed_factor_; }
  void SetActivationSpeedFactor(float factor) { on_speed_factor_ = factor; }
  float DeactivationSpeedFactor() const { return off_speed_factor_; }
  void SetDeactivationSpeedFactor(float factor) { off_speed_factor_ = factor; }

  engine::Event<engine::EventArgs> Finished;

  static void DescribeSockets(engine::NodeAdapter<GogglesReactiveBase>& a) {
    a.Raises("Finished", &GogglesReactiveBase::Finished);
  }

  static void RegisterType(engine::TypeBuilder<GogglesReactiveBase>& t);

 private:
  void Move(Face* target, engine::Transform* transition, float speed_factor);
  // Gives back the block and the toggle held by a running move.
  void ReleaseMove();

  engine::Ref<Face> normal_face_;
  float on_speed_factor_ = 1.0f;
  float off_speed_factor_ = 1.0f;
  engine::Ref<engine::GameObject> transition_object_;
  bool play_move_sound_ = false;
  bool listen_on_start_ = false;
  bool stop_after_finish_ = false;
  bool listening_ = false;
  // listening_ as the save holds it; applied through Listen and StopListening on a load.
  bool saved_listening_ = false;
  bool loaded_ = false;
  engine::Ref<Face> eyepiece_face_;
  bool moving_ = false;
  engine::Subscription activated_;
  engine::Subscription deactivated_;
};

}  // namespace cindral
