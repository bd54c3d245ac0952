#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/GizmoPath.h"

namespace cindral {

// The observatory's camera: it glides from node to node of a GizmoPath network and turns on
// the spot in quarter turns. Commands are taken only while it is idle; its camera runs only
// while switched on.
class MovingCameraRig : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kMoving = 1;
  static constexpr int kTurning = 2;

  void Start() override;
  void Update() override;

  void MoveToNode(GizmoPath* node);
  void TurnLeft();
  void TurnRight();
  // Placed at once above the node, looking along the heading; renders one frame.
  void Begin(GizmoPath* node, int heading);
  void SetModeActive(bool active);
  void ResetToStartNode() { current_node_ = start_node_; }
  void RenderCamera();

  GizmoPath* Target() const { return current_node_.Get(); }
  int Heading() const { return heading_; }
  int MotionState() const { return state_; }
  bool IsModeActive() const { return mode_active_; }
  // The direction of a heading: the start's forward turned by quarter turns about world up.
  engine::Vector3 HeadingDirection() const;

  void SetStartNode(GizmoPath* node) { start_node_ = node; }
  void SetSpeeds(float max_speed, float max_turn_speed) {
    max_speed_ = max_speed;
    max_turn_speed_ = max_turn_speed;
  }

  static void RegisterType(engine::TypeBuilder<MovingCameraRig>& t);

 private:
  engine::Vector3 StandPoint(const GizmoPath* node) const;
  void Arrived();

  engine::Ref<GizmoPath> start_node_;
  float max_speed_ = 5.0f;
  float max_turn_speed_ = 90.0f;

  bool mode_active_ = false;
  bool started_ = false;
  float height_offset_ = 0.0f;
  engine::Ref<GizmoPath> current_node_;
  int heading_ = 0;
  int state_ = kIdle;
  engine::Vector3 initial_forward_{0.0f, 0.0f, 1.0f};
};

}  // namespace cindral
