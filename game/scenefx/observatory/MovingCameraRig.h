#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/observatory/GizmoPath.h"

namespace cindral {

class Face;

// The observatory's camera: it glides from node to node of a GizmoPath network and turns on
// the spot in quarter turns, speeding up over a fixed time and braking so that it stops where
// it is sent; after each arrival it leans on by itself to a node lying ahead. A loop sound
// follows the speed and a slow noise wobble, scaled by the node, makes it look hand-held.
// Commands are taken only while it is idle; it runs and renders only while switched on and
// its face is focused.
class MovingCameraRig : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kMoving = 1;
  static constexpr int kTurning = 2;
  static constexpr int kLookingAhead = 3;
  static constexpr int kReturning = 4;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MoveToNode(GizmoPath* node);
  void TurnLeft();
  void TurnRight();
  // Placed at once above the node, looking along the heading; renders one frame. Before the
  // first frame it is kept and applied at start, once the rig knows its height and forward.
  void Begin(GizmoPath* node, int heading);
  void SetModeActive(bool active);
  void ResetToStartNode() { current_node_ = start_node_; }
  void RenderCamera();

  GizmoPath* Target() const { return current_node_.Get(); }
  GizmoPath* LookAheadNode() const { return look_ahead_node_.Get(); }
  int Heading() const { return heading_; }
  int MotionState() const { return state_; }
  bool IsModeActive() const { return mode_active_; }
  bool IsFaceFocused() const { return face_focused_; }
  float MoveFactor() const { return move_factor_; }
  float TurnFactor() const { return turn_factor_; }
  // The rig's position without its wobble.
  const engine::Vector3& BasePosition() const { return base_position_; }
  // The direction of a heading: the start's forward turned by quarter turns about world up.
  engine::Vector3 HeadingDirection() const;

  void SetStartNode(GizmoPath* node) { start_node_ = node; }
  void SetSpeeds(float max_speed, float max_turn_speed) {
    max_speed_ = max_speed;
    max_turn_speed_ = max_turn_speed;
  }
  void SetAccelerationTime(float seconds) { acceleration_time_ = seconds; }
  void SetWobble(float vertical, float horizontal) {
    vertical_wobble_ = vertical;
    horizontal_wobble_ = horizontal;
  }
  void SetFace(Face* face);

  static void RegisterType(engine::TypeBuilder<MovingCameraRig>& t);

 private:
  engine::Vector3 StandPoint(const GizmoPath* node) const;
  float SpeedFactor() const;
  // One frame of motion toward the point; true on arrival (then it stands exactly there).
  bool MoveStep(const engine::Vector3& point);
  // One frame of turning toward the direction; true once it looks along it.
  bool TurnStep(const engine::Vector3& direction);
  // After an arrival or a turn: the node is told, and the rig leans on to a node ahead.
  void AfterArrival();
  void StopAudio();
  void StartAudio();
  void Refresh();
  void Place(GizmoPath* node, int heading);
  void Wobble(float dt);
  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);

  engine::Ref<GizmoPath> start_node_;
  float max_speed_ = 5.0f;
  float max_turn_speed_ = 90.0f;
  float acceleration_time_ = 1.0f;
  float vertical_wobble_ = 1.0f;
  float horizontal_wobble_ = 0.5f;
  float wobble_frequency_ = 5.0f;
  float wobble_smoothing_ = 10.0f;
  engine::Ref<Face> face_;

  bool mode_active_ = false;
  bool face_focused_ = false;
  bool started_ = false;
  float move_factor_ = 0.0f;
  float turn_factor_ = 0.0f;
  float height_offset_ = 0.0f;
  engine::Ref<GizmoPath> current_node_;
  engine::Ref<GizmoPath> look_ahead_node_;
  int heading_ = 0;
  int state_ = kIdle;
  engine::Vector3 initial_forward_{0.0f, 0.0f, 1.0f};
  engine::Vector3 base_position_;
  float vertical_amplitude_ = 0.0f;
  float horizontal_amplitude_ = 0.0f;
  float brake_distance_ = 0.0f;
  float brake_angle_ = 0.0f;
  engine::Ref<engine::AudioSource> audio_;
  // A Begin that came before the first frame.
  engine::Ref<GizmoPath> pending_node_;
  int pending_heading_ = 0;
  bool has_pending_begin_ = false;
  engine::ScopedSubscription focused_;
  engine::ScopedSubscription unfocused_;
};

}  // namespace cindral
