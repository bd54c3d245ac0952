/*
 * Keeps the pointer's lock state, visibility and image in CursorState, and forwards the static
 * Cursor calls to the CursorState inside the current InputState.
 */
#include "engine/input/Cursor.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {

void CursorState::SetLockState(CursorLockMode mode) {
  int value = static_cast<int>(mode);
  // An enum can hold any number cast to it, so the range is checked; a bad value leaves the
  // previous mode in force.
  if (value < 0 || value > static_cast<int>(CursorLockMode::kConfined)) {
    Log::Error(Str("Cursor: unknown lock mode ", value, "; the lock state is kept"));
    return;
  }
  lock_state_ = mode;
}

void CursorState::SetCursor(Object* texture, Vector2 hotspot, CursorMode mode) {
  // Stored as the current image and also appended to the record, even when it equals the image
  // before.
  image_ = ImageChange{Ref<Object>(texture), hotspot, mode};
  changes_.push_back(image_);
}

CursorLockMode Cursor::LockState() {
  InputState* input = Input::Current();
  return input != nullptr ? input->GetCursor().LockState() : CursorLockMode::kNone;
}
void Cursor::SetLockState(CursorLockMode mode) {
  if (InputState* input = Input::Current()) input->GetCursor().SetLockState(mode);
}
bool Cursor::Visible() {
  InputState* input = Input::Current();
  // With no input the pointer counts as visible, the same default as a new CursorState.
  return input == nullptr || input->GetCursor().Visible();
}
void Cursor::SetVisible(bool visible) {
  if (InputState* input = Input::Current()) input->GetCursor().SetVisible(visible);
}
void Cursor::SetCursor(Object* texture, Vector2 hotspot, CursorMode mode) {
  if (InputState* input = Input::Current()) input->GetCursor().SetCursor(texture, hotspot, mode);
}

}  // namespace engine
