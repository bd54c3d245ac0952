#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/text/FontMetrics.h"

namespace engine {

// The text kit's per-World state: the default metrics and the on-screen keyboard.
class TextSystem : public WorldModule {
 public:
  // The current World's, or null.
  static TextSystem* Current();

  const FontMetrics& DefaultMetrics() const { return metrics_; }
  // Non-finite or negative values are refused with an error.
  void SetDefaultMetrics(const FontMetrics& metrics);

  // The on-screen keyboard, recorded: whether it shows its own input line, whether it is
  // open, and the texts it was opened with.
  bool HideInput() const { return hide_input_; }
  void SetHideInput(bool hide) { hide_input_ = hide; }
  bool KeyboardVisible() const { return keyboard_visible_; }
  void OpenKeyboard(const std::string& text);
  void CloseKeyboard() { keyboard_visible_ = false; }
  const std::vector<std::string>& KeyboardOpenings() const { return openings_; }

 private:
  FontMetrics metrics_;
  bool hide_input_ = false;
  bool keyboard_visible_ = false;
  std::vector<std::string> openings_;
};

}  // namespace engine
