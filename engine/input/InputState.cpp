/*
 * Turns one frame's raw events into the touches, mouse buttons, keys and sensor values that the
 * game reads until the next frame. BeginFrame() advances the clock, clears the per-frame flags,
 * applies events in arrival order, then builds the touch list. Touches live in active_ across
 * frames, with live_ mapping a finger to its index there. Touches from earlier frames report
 * through carried_, one slot each, while those begun this frame report through began_.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

bool ValidButton(int button) { return button >= 0 && button < InputState::kMouseButtonCount; }

bool ValidOrientation(DeviceOrientation o) {
  int value = static_cast<int>(o);
  return value >= static_cast<int>(DeviceOrientation::kUnknown) &&
         value <= static_cast<int>(DeviceOrientation::kFaceDown);
}

}  // namespace

void InputState::BeginFrame(InputEventQueue& events, float unscaled_delta) {
  BeginFrame(events.Events(), unscaled_delta);
  // Cleared only after the events were applied, because the span passed above views the queue's
  // own storage.
  events.Clear();
}

void InputState::BeginFrame(std::span<const InputEvent> events, float unscaled_delta) {
  // Advanced before the events, so all events of a frame share one time and tap intervals are
  // measured in whole frames.
  time_ += unscaled_delta;
  std::fill(std::begin(mouse_down_), std::end(mouse_down_), false);
  std::fill(std::begin(mouse_up_), std::end(mouse_up_), false);
  keys_.BeginFrame();

  carried_.assign(active_.size(), std::nullopt);
  // Must precede the events: an index of 0 or more marks a touch from an earlier frame and names
  // its slot in carried_.
  for (size_t i = 0; i < active_.size(); ++i) active_[i].carried_index = static_cast<int>(i);
  began_.clear();

  for (const InputEvent& event : events) Apply(event);

  // Carried touches without an up or cancel this frame report their merged moves, or stand.
  for (ActiveTouch& touch : active_) {
    // A touch begun this frame keeps its pending move. Down at (0, 0) and a move to (5, 0) in one
    // frame report kBegan now and kMoved by (5, 0) in the next.
    if (touch.ended || touch.carried_index < 0) continue;
    Touch entry(touch.finger_id, touch.position, touch.position - touch.reported_position,
                static_cast<float>(time_ - touch.last_change_time), touch.tap_count,
                touch.move_pending ? TouchPhase::kMoved : TouchPhase::kStationary);
    // Stationary frames leave this time alone, so the reported time since the last change keeps
    // growing until the finger moves.
    if (touch.move_pending) touch.last_change_time = time_;
    touch.reported_position = touch.position;
    touch.move_pending = false;
    carried_[touch.carried_index] = entry;
  }

  touches_.clear();
  // Older touches come first in their lasting order, then this frame's new ones.
  for (const std::optional<Touch>& entry : carried_) {
    if (entry) touches_.push_back(*entry);
  }
  touches_.insert(touches_.end(), began_.begin(), began_.end());

  // Ended touches stay in active_ until here, since removing one earlier would shift the indices
  // held by live_. The map is rebuilt below for the same reason.
  std::erase_if(active_, [](const ActiveTouch& t) { return t.ended; });
  live_.clear();
  for (size_t i = 0; i < active_.size(); ++i) live_[active_[i].finger_id] = i;
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::kTouchDown:
      TouchDown(event.finger_id, event.position);
      break;
    case InputEventType::kTouchMove:
      TouchMove(event.finger_id, event.position);
      break;
    case InputEventType::kTouchUp:
      TouchEnd(event.finger_id, event.position, TouchPhase::kEnded);
      break;
    case InputEventType::kTouchCancel:
      TouchEnd(event.finger_id, event.position, TouchPhase::kCanceled);
      break;
    case InputEventType::kMouseMove:
      mouse_position_ = event.position;
      break;
    case InputEventType::kMouseDown:
      PressMouse(event.button);
      break;
    case InputEventType::kMouseUp:
      ReleaseMouse(event.button);
      break;
    case InputEventType::kOrientation:
      if (ValidOrientation(event.orientation)) {
        orientation_ = event.orientation;
      } else {
        Log::Warning(Str("input: unknown device orientation ", static_cast<int>(event.orientation),
                         "; ignored"));
      }
      break;
    case InputEventType::kAcceleration:
      acceleration_ = event.acceleration;
      break;
    case InputEventType::kKeyDown:
      keys_.Press(event.key_code);
      break;
    case InputEventType::kKeyUp:
      keys_.Release(event.key_code);
      break;
    case InputEventType::kCharacter:
      keys_.Type(event.character);
      break;
  }
}

// The pointer goes into active_, so it must not be used after a touch has been added there.
InputState::ActiveTouch* InputState::FindLive(int finger_id) {
  auto it = live_.find(finger_id);
  return it != live_.end() ? &active_[it->second] : nullptr;
}

void InputState::TouchDown(int finger_id, Vector2 position) {
  if (ActiveTouch* old = FindLive(finger_id)) {
    Log::Warning(
        Str("input: finger ", finger_id, " went down while already down; ending the old touch"));
    // Done before the new touch is added, while `old` is still valid; it also frees the finger's
    // entry in live_ and the mouse if this finger held it.
    EndTouch(*old, TouchPhase::kEnded);
  }

  ActiveTouch touch;
  touch.finger_id = finger_id;
  touch.position = position;
  touch.reported_position = position;
  touch.start_position = position;
  touch.last_change_time = time_;
  // The interval runs from the end of the last tap to this down, both limits included. A second
  // tap soon after and close to the first gets count 2, a third gets 3; otherwise counting
  // restarts at 1.
  bool multi_tap = has_last_tap_ && time_ - last_tap_time_ <= kMultiTapInterval &&
                   (position - last_tap_position_).Magnitude() <= kTapRadius;
  touch.tap_count = multi_tap ? last_tap_count_ + 1 : 1;
  live_[finger_id] = active_.size();
  active_.push_back(touch);
  began_.emplace_back(finger_id, position, Vector2::Zero(), 0.0f, touch.tap_count,
                      TouchPhase::kBegan);

  // The first finger down drives the mouse until it ends. A second finger already down does not
  // take over then; only a new touch does.
  if (simulate_mouse_ && mouse_finger_ < 0) {
    mouse_finger_ = finger_id;
    mouse_position_ = position;
    PressMouse(0);
  }
}

void InputState::TouchMove(int finger_id, Vector2 position) {
  ActiveTouch* touch = FindLive(finger_id);
  if (touch == nullptr) {
    Log::Warning(Str("input: move for finger ", finger_id, ", which is not down; ignored"));
    return;
  }
  // Several moves in one frame only overwrite the position, so they are reported as a single move
  // from the last reported place.
  touch->position = position;
  touch->move_pending = true;
  if (simulate_mouse_ && mouse_finger_ == finger_id) mouse_position_ = position;
}

void InputState::TouchEnd(int finger_id, Vector2 position, TouchPhase phase) {
  ActiveTouch* touch = FindLive(finger_id);
  if (touch == nullptr) {
    Log::Warning(Str("input: ", phase == TouchPhase::kEnded ? "up" : "cancel", " for finger ",
                     finger_id, ", which is not down; ignored"));
    return;
  }
  touch->position = position;
  EndTouch(*touch, phase);
}

void InputState::EndTouch(ActiveTouch& touch, TouchPhase phase) {
  Touch entry(touch.finger_id, touch.position, touch.position - touch.reported_position,
              static_cast<float>(time_ - touch.last_change_time), touch.tap_count, phase);
  // An older touch fills its slot, which keeps its place in the list. One that began this frame
  // gets a second entry, so a quick tap shows both kBegan and kEnded.
  if (touch.carried_index >= 0) {
    carried_[touch.carried_index] = entry;
  } else {
    began_.push_back(entry);
  }
  touch.ended = true;
  live_.erase(touch.finger_id);

  // Only start and end are compared, so a finger that wanders off and comes back still counts as a
  // tap, however long it took. A cancelled touch never does.
  if (phase == TouchPhase::kEnded &&
      (touch.position - touch.start_position).Magnitude() <= kTapRadius) {
    has_last_tap_ = true;
    last_tap_position_ = touch.position;
    last_tap_time_ = time_;
    last_tap_count_ = touch.tap_count;
  }

  if (mouse_finger_ == touch.finger_id) {
    mouse_position_ = touch.position;
    ReleaseMouse(0);
    mouse_finger_ = -1;
  }
}

void InputState::PressMouse(int button) {
  if (!ValidButton(button)) {
    Log::Warning(Str("input: mouse button ", button, " pressed; only 0..2 exist; ignored"));
    return;
  }
  if (mouse_held_[button]) {
    Log::Warning(Str("input: mouse button ", button, " pressed while already held; ignored"));
    return;
  }
  // The held flag lasts until release, while the down flag lasts for the frame. A press and
  // release in one frame therefore leave down and up both true and held false.
  mouse_held_[button] = true;
  mouse_down_[button] = true;
}

void InputState::ReleaseMouse(int button) {
  if (!ValidButton(button)) {
    Log::Warning(Str("input: mouse button ", button, " released; only 0..2 exist; ignored"));
    return;
  }
  if (!mouse_held_[button]) {
    Log::Warning(Str("input: mouse button ", button, " released while not held; ignored"));
    return;
  }
  mouse_held_[button] = false;
  mouse_up_[button] = true;
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Error(Str("Input.GetTouch(", index, "): index out of range (", TouchCount(),
                   " touches this frame)"));
    return Touch();
  }
  return touches_[static_cast<size_t>(index)];
}

// The button is checked before it is used as an index; an unknown one reads as false without a log
// entry.
bool InputState::GetMouseButton(int button) const {
  return ValidButton(button) && mouse_held_[button];
}
bool InputState::GetMouseButtonDown(int button) const {
  return ValidButton(button) && mouse_down_[button];
}
bool InputState::GetMouseButtonUp(int button) const {
  return ValidButton(button) && mouse_up_[button];
}

}  // namespace engine
