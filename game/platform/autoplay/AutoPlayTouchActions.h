#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/platform/autoplay/AutoPlayAction.h"
#include "game/platform/autoplay/AutoPlayTouches.h"

namespace cindral {

// The action kinds that play as a player does: each hands a gesture to the automated touches
// (AutoPlayTouches), which feed it to the engine's input frame by frame; nothing is set
// directly. The runner's readiness holds the step's wait until the gesture has played.
class AutoPlayTouchAction : public AutoPlayAction {
 public:
  static void RegisterType(engine::TypeBuilder<AutoPlayTouchAction>& t) {
    t.Base<AutoPlayAction>();
  }
  // The gesture is told refused unless the game hands its touch to the target, when the target
  // is a puzzle item with a touch receiver (the only objects the game hands touches to).
  static void WatchTouchOf(engine::GameObject* target, AutoPlayGesture& gesture);
  // The gesture is told refused unless the target, when it is an inventory receiver, takes the
  // item awake and as one of its own.
  static void WatchDropOf(engine::GameObject* target, const std::string& item,
                          AutoPlayGesture& gesture);

 protected:
  // The object's point on the screen; none (logged) when it cannot be touched there.
  std::optional<engine::Vector2> PointOf(engine::GameObject* object) const;
  std::optional<engine::Vector2> UiPointOf(engine::GameObject* object) const;
  // A target is required: null (logged) without one.
  engine::GameObject* Required(engine::GameObject* target) const;
  // An active object by name or path; null (logged) when none.
  engine::GameObject* Named(const std::string& name_or_path, const char* what) const;
  bool Play(AutoPlayGesture gesture, const std::string& on) const;
  bool Fail(const std::string& why) const;
  // False (logged, naming the field) when a field lies outside the range it is registered
  // with; a script's prefabs are held to the same ranges as the file is read.
  bool FieldsInRange() const;
};

// A tap on the target, held `holdFrames` frames; with `taps` 2, a double tap on it (an item that
// answers a double tap, such as an area's entrance).
class AutoPlayTapObject : public AutoPlayTouchAction {
 public:
  void SetHoldFrames(int frames) { hold_frames_ = frames; }
  void SetTaps(int taps) { taps_ = taps; }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayTapObject>& t);

 private:
  int hold_frames_ = 2;
  int taps_ = 1;
};

// Two quick taps on the target face (the camera's double tap: focus that face).
class AutoPlayDoubleTapFace : public AutoPlayTouchAction {
 public:
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayDoubleTapFace>& t) {
    t.Base<AutoPlayTouchAction>();
  }
};

// Two fingers on the target face drawn together (scale below 1: the back gesture) or apart.
class AutoPlayPinchFace : public AutoPlayTouchAction {
 public:
  // Share of the screen width between the fingers as they go down.
  static constexpr float kSpread = 0.4f;
  // The scales a script may ask for.
  static constexpr float kMinScale = 0.01f;
  static constexpr float kMaxScale = 100.0f;
  void SetScale(float scale) { scale_ = scale; }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayPinchFace>& t);

 private:
  float scale_ = 0.3f;
  int frames_ = 6;
};

// A finger from the target to the object named `to`, in `frames` moves. With `with` named, a
// second finger comes down on that object and moves alongside (a handle held by two grips).
class AutoPlayDragObject : public AutoPlayTouchAction {
 public:
  void SetDestination(std::string name) { to_ = std::move(name); }
  void SetSecondFinger(std::string name) { with_ = std::move(name); }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayDragObject>& t);

 private:
  std::string to_;
  std::string with_;
  int frames_ = 8;
};

// The inventory item `item` dragged from its slot on the bar onto the target receiver. An item
// scrolled out of the bar's slots is first brought in by taps on the bar's arrow buttons (its
// children ScrollBack and ScrollForward), as a player holding more items than slots would. Both
// wait while the HUD fades, when it takes no touches. With `wrong` set, the drop is one the game
// must refuse (AutoPlayWrongDrop): shown refused over the target, the item still held after it
// and nothing of the place changed, else an error.
class AutoPlayDragInventory : public AutoPlayTouchAction {
 public:
  static constexpr const char* kScrollBack = "ScrollBack";
  static constexpr const char* kScrollForward = "ScrollForward";

  void SetItem(std::string item) { item_ = std::move(item); }
  void SetWrong(bool wrong) { wrong_ = wrong; }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayDragInventory>& t);

  // The arrow taps that scroll the bar to `item`, then the drag from its slot onto `target`,
  // each waiting for the HUD to settle; empty, with why, when the item is not on the bar or
  // the target cannot be touched.
  static std::vector<AutoPlayGesture> Gestures(const std::string& item, engine::GameObject* target,
                                               int frames, std::string* why);

 private:
  std::string item_;
  int frames_ = 8;
  bool wrong_ = false;
};

// A tap that closes the message box or the found-item prompt, whichever is up, once it is ready
// to close; the target is not used.
// The tap lands at (x, y), shares of the screen's width and height: like a player's, the
// closing touch also reaches what lies under it.
class AutoPlayDismissMessage : public AutoPlayTouchAction {
 public:
  void SetPoint(float x, float y) {
    x_ = x;
    y_ = y;
  }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayDismissMessage>& t);

 private:
  float x_ = 0.5f;
  float y_ = 0.5f;
};

// A tap on the interface button at `path` ("Canvas/Panels/Start/StartButton"), or on the
// target when the path is empty.
class AutoPlayPressFrontEndButton : public AutoPlayTouchAction {
 public:
  void SetPath(std::string path) { path_ = std::move(path); }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayPressFrontEndButton>& t);

 private:
  std::string path_;
};

// Types `text` on the keyboard, then return when `confirm` is set (a name entry); the target is
// not used.
class AutoPlayTypeText : public AutoPlayTouchAction {
 public:
  void SetText(std::string text) { text_ = std::move(text); }
  bool Execute(engine::GameObject* target) override;
  static void RegisterType(engine::TypeBuilder<AutoPlayTypeText>& t);

 private:
  std::string text_;
  bool confirm_ = true;
};

}  // namespace cindral
