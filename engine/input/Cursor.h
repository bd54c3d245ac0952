#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputState;

// How the pointer is held to the window (values as the game stores them).
enum class CursorLockMode { kNone = 0, kLocked = 1, kConfined = 2 };
// How a cursor image is drawn.
enum class CursorMode { kAuto = 0, kForceSoftware = 1 };

// The desktop pointer's state. Headless, nothing is shown: the state is kept and every image
// change is recorded for tests and tools.
class CursorState {
 public:
  struct ImageChange {
    Ref<Object> texture;  // null: the system's arrow
    Vector2 hotspot;
    CursorMode mode = CursorMode::kAuto;
  };

  CursorLockMode LockState() const { return lock_state_; }
  void SetLockState(CursorLockMode mode);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetCursor(Object* texture, Vector2 hotspot, CursorMode mode);
  // The image now shown, and every change in order.
  const ImageChange& Image() const { return image_; }
  const std::vector<ImageChange>& ImageChanges() const { return changes_; }

 private:
  CursorLockMode lock_state_ = CursorLockMode::kNone;
  bool visible_ = true;
  ImageChange image_;
  std::vector<ImageChange> changes_;
};

// Static access to the current World's cursor. Without a World, reads give the defaults and
// writes do nothing.
class Cursor {
 public:
  Cursor() = delete;
  static CursorLockMode LockState();
  static void SetLockState(CursorLockMode mode);
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetCursor(Object* texture, Vector2 hotspot, CursorMode mode);
};

}  // namespace engine
