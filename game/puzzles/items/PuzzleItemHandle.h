#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A joystick for machinery: dragging tilts the handle two ways from its rest pose in proportion
// to the finger's travel on screen, and it springs back when let go. The tilt is reduced to one
// of up to eight compass sectors (or none), and every change is announced for the machinery
// that reads it. Solves nothing by itself. Needs a TouchInterface on its object.
class PuzzleItemHandle : public PuzzleItem {
 public:
  // Joystick modes.
  static constexpr int kFourWay = 0;
  static constexpr int kEightWay = 1;
  static constexpr int kVertical = 2;
  static constexpr int kHorizontal = 3;
  // The direction while the tilt is below the threshold.
  static constexpr int kNoDirection = 9;

  // Raised on every change of direction, except a clear in a gap between sectors.
  engine::Event<engine::EventArgs> DirectionChanged;

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // The current direction: sector 0..7 (0 toward -y, 2 toward +x, 4 toward +y, 6 toward -x),
  // or kNoDirection.
  int Mode() const { return direction_; }
  bool IsMode(int direction) const { return direction_ == direction; }
  const engine::Vector2& GetTilt() const { return tilt_; }
  engine::Vector2 GetTiltDirection() const { return tilt_.Normalized(); }
  float GetTiltMagnitude() const { return tilt_.Magnitude(); }

  // Clamps the sensitivity to 0..1000 and the deadzone to what the joystick mode allows.
  void Validate();

  void SetSensitivity(const engine::Vector2& sensitivity);
  void SetReturnSpeed(float speed) { return_speed_ = speed; }
  void SetMaxTilt(float degrees) { max_tilt_ = degrees; }
  void SetInvertX(bool invert) { invert_x_ = invert; }
  void SetInvertY(bool invert) { invert_y_ = invert; }
  void SetThreshold(float degrees) { threshold_ = degrees; }
  void SetDeadzone(float degrees);
  void SetClearInGaps(bool clear) { clear_in_gaps_ = clear ? 1 : 0; }
  int JoystickMode() const { return mode_; }
  void SetJoystickMode(int mode);

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemHandle>& a) {
    a.Raises("DirectionChanged", &PuzzleItemHandle::DirectionChanged).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemHandle>& t);

 private:
  void UpdatePose();
  void UpdateDirection();
  void SetDirection(int direction);

  // Movement settings.
  engine::Vector2 sensitivity_{100.0f, 100.0f};
  float return_speed_ = 1.0f;
  float max_tilt_ = 75.0f;
  bool invert_x_ = false;
  bool invert_y_ = false;
  // State settings.
  float threshold_ = 10.0f;
  float deadzone_ = 0.0f;
  int clear_in_gaps_ = 0;
  int mode_ = kFourWay;

  engine::Vector2 tilt_;
  engine::Vector3 rest_right_;
  engine::Quaternion rest_rotation_ = engine::Quaternion::Identity();
  engine::Vector2 touch_start_;
  int direction_ = kNoDirection;
};

}  // namespace cindral
