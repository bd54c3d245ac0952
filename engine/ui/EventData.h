#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class BaseRaycaster;
class EventSystem;

// One object under a pointer, as a raycaster found it.
struct RaycastResult {
  Ref<GameObject> game_object;
  BaseRaycaster* module = nullptr;  // valid for the frame it was made in
  float distance = 0.0f;
  int index = 0;  // position in the raycast's own list
  int depth = 0;  // draw order within the canvas: higher draws on top
  int sorting_order = 0;
  Vector3 world_position;
  Vector3 world_normal;
  Vector2 screen_position;

  bool IsValid() const { return game_object.Get() != nullptr && module != nullptr; }
};

// What an event handler is given.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* event_system) : event_system_(event_system) {}
  virtual ~BaseEventData() = default;
  EventSystem* GetEventSystem() const { return event_system_; }
  bool Used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  EventSystem* event_system_;
  bool used_ = false;
};

// A finger's or the mouse's state across a press: where it is, what it is over, pressed and
// dragging. Objects are held as references, so a handler may destroy any of them.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { kLeft = 0, kRight = 1, kMiddle = 2 };

  using BaseEventData::BaseEventData;

  int pointer_id = 0;  // the finger, or -1 for the left mouse button
  Vector2 position;
  Vector2 delta;
  Vector2 press_position;
  InputButton button = InputButton::kLeft;
  int click_count = 0;
  float click_time = 0.0f;
  bool eligible_for_click = false;
  bool dragging = false;
  bool use_drag_threshold = true;
  Ref<GameObject> pointer_enter;
  Ref<GameObject> pointer_press;  // the object that took the press
  Ref<GameObject> raw_pointer_press;
  Ref<GameObject> last_press;
  Ref<GameObject> pointer_drag;
  RaycastResult pointer_current_raycast;
  RaycastResult pointer_press_raycast;
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
