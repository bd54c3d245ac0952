#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class ControlManagerPC;

// For desktop play: keeps the pointer in the window, shows a custom cursor that changes while
// the left button is held, and hides it while the player uses a touch screen (as the desktop
// back-end reports) or while hidden on request.
class CursorController : public engine::Behaviour {
 public:
  struct CursorEntry {
    engine::Ref<engine::Texture2D> texture;
    engine::Vector2 hotspot;  // the image pixel at the pointer

    static void RegisterStruct(engine::StructBuilder<CursorEntry>& b);
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HideCursor() { hidden_on_request_ = true; }
  void ShowCursor() { hidden_on_request_ = false; }
  void OnMouseDetected(engine::Object* sender, const engine::EventArgs& args);
  void OnTouchDetected(engine::Object* sender, const engine::EventArgs& args);

  // Entry 0 is the normal cursor, entry 1 the one shown while the left button is held.
  void SetCursors(std::vector<CursorEntry> cursors) { cursors_ = std::move(cursors); }
  int CurrentIndex() const { return current_index_; }
  bool HiddenForTouch() const { return hidden_for_touch_; }

  static void RegisterType(engine::TypeBuilder<CursorController>& t);

 private:
  void Apply(int index);

  std::vector<CursorEntry> cursors_;
  int current_index_ = 0;
  bool hidden_on_request_ = false;
  bool hidden_for_touch_ = false;
  engine::ScopedSubscription mouse_detected_;
  engine::ScopedSubscription touch_detected_;
};

}  // namespace cindral
