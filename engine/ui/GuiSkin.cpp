/*
 * Sets the control styles' starting values: two wrap, two are 15 wide.
 */
#include "engine/ui/GuiSkin.h"

namespace engine {

GuiSkin::GuiSkin() {
  label_.SetWordWrap(true);
  text_area_.SetWordWrap(true);
  vertical_scrollbar_.SetFixedWidth(15.0f);
  vertical_scrollbar_thumb_.SetFixedWidth(15.0f);
}

}  // namespace engine
