/*
 * Confines and shows the pointer at start, then works out its visibility and image on every
 * update. Events from the desktop back-end only set a flag, which Update combines with the
 * caller's own hide request. The engine is given an image in Start and when the index changes, so
 * a list set in between shows from the next change on.
 */
#include "game/platform/CursorController.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "game/core/ControlManagerPC.h"

namespace cindral {

void CursorController::CursorEntry::RegisterStruct(engine::StructBuilder<CursorEntry>& b) {
  b.Field("texture", &CursorEntry::texture).Field("hotspot", &CursorEntry::hotspot);
}

void CursorController::Start() {
  engine::Cursor::SetLockState(engine::CursorLockMode::kConfined);
  engine::Cursor::SetVisible(true);
  current_index_ = 0;
  Apply(0);
  // Any other back-end fails the cast, so nothing is subscribed.
  if (auto* desktop = dynamic_cast<ControlManagerPC*>(ControlManagerBase::Instance())) {
    mouse_detected_ = desktop->MouseDetected.Add(this, &CursorController::OnMouseDetected);
    touch_detected_ = desktop->TouchDetected.Add(this, &CursorController::OnTouchDetected);
  }
}

void CursorController::Update() {
  engine::Cursor::SetVisible(!hidden_for_touch_ && !hidden_on_request_);
  // With two entries a press gives 1 and the release 0; with fewer it stays 0, so no missing entry
  // is asked for.
  int wanted = engine::Input::GetMouseButton(0) && cursors_.size() >= 2 ? 1 : 0;
  if (wanted != current_index_) {
    current_index_ = wanted;
    Apply(wanted);
  }
}

void CursorController::OnDestroy() {
  // Gone with the back-end's events if it went first.
  mouse_detected_.Reset();
  touch_detected_.Reset();
}

void CursorController::OnMouseDetected(engine::Object*, const engine::EventArgs&) {
  hidden_for_touch_ = false;
}

void CursorController::OnTouchDetected(engine::Object*, const engine::EventArgs&) {
  hidden_for_touch_ = true;
}

void CursorController::Apply(int index) {
  // With an empty list even index 0 returns here, and the engine keeps the cursor it had.
  if (index < 0 || index >= static_cast<int>(cursors_.size())) return;
  const CursorEntry& entry = cursors_[static_cast<size_t>(index)];
  engine::Cursor::SetCursor(entry.texture.Get(), entry.hotspot, engine::CursorMode::kAuto);
}

void CursorController::RegisterType(engine::TypeBuilder<CursorController>& t) {
  t.Base<engine::Behaviour>().Field("cursors", &CursorController::cursors_);
}

}  // namespace cindral
