#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

// The kinds of immediate-mode GUI events.
enum class GuiEventType { kMouseDown = 0, kMouseUp = 1, kKeyDown = 4, kRepaint = 7, kLayout = 8 };

// The event the GUI pass is handling, in GUI space: pixels from the top left.
class GuiEvent {
 public:
  GuiEventType Type() const { return type_; }
  const Vector2& MousePosition() const { return mouse_position_; }
  // A key-down event: the text typed this frame (backspace as '\b', return as '\n').
  const std::string& Characters() const { return characters_; }

  // The event of the running GUI pass; a layout event outside one.
  static const GuiEvent& Current();

 private:
  friend class GuiSystem;
  GuiEventType type_ = GuiEventType::kLayout;
  Vector2 mouse_position_;
  std::string characters_;
};

}  // namespace engine
