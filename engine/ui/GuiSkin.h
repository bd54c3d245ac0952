#pragma once

#include "engine/ui/GuiStyle.h"

namespace engine {

// The styles of the immediate-mode controls. Each World has one, which code changes in place
// (and is expected to put back).
class GuiSkin {
 public:
  GuiSkin();

  GuiStyle& Box() { return box_; }
  GuiStyle& Button() { return button_; }
  GuiStyle& Label() { return label_; }
  GuiStyle& TextField() { return text_field_; }
  GuiStyle& TextArea() { return text_area_; }
  GuiStyle& VerticalScrollbar() { return vertical_scrollbar_; }
  GuiStyle& VerticalScrollbarThumb() { return vertical_scrollbar_thumb_; }

 private:
  GuiStyle box_{"box"};
  GuiStyle button_{"button"};
  GuiStyle label_{"label"};
  GuiStyle text_field_{"textfield"};
  GuiStyle text_area_{"textarea"};
  GuiStyle vertical_scrollbar_{"verticalscrollbar"};
  GuiStyle vertical_scrollbar_thumb_{"verticalscrollbarthumb"};
};

}  // namespace engine
