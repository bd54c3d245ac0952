#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GuiStyle.h"

namespace engine {

// A size rule for one automatically laid out control.
struct GuiLayoutOption {
  enum class Kind { kMinWidth, kWidth, kMinHeight, kHeight };
  Kind kind = Kind::kMinWidth;
  float value = 0.0f;
};

using GuiLayoutOptions = std::initializer_list<GuiLayoutOption>;

// Controls placed one after another in horizontal and vertical groups, for OnGui. Headless
// layout is done in one pass: a control takes its text's size (or its options' size) at the
// group's cursor; a group is as large as its contents and at least its minimum width.
class GuiLayout {
 public:
  GuiLayout() = delete;

  static GuiLayoutOption MinWidth(float width) { return {GuiLayoutOption::Kind::kMinWidth, width}; }
  static GuiLayoutOption Width(float width) { return {GuiLayoutOption::Kind::kWidth, width}; }
  static GuiLayoutOption MinHeight(float height) {
    return {GuiLayoutOption::Kind::kMinHeight, height};
  }
  static GuiLayoutOption Height(float height) { return {GuiLayoutOption::Kind::kHeight, height}; }

  static void BeginHorizontal(GuiLayoutOptions options = {});
  static void BeginHorizontal(const GuiStyle& style, GuiLayoutOptions options = {});
  static void EndHorizontal();
  static void BeginVertical(GuiLayoutOptions options = {});
  static void BeginVertical(const std::string& text, const GuiStyle& style,
                            GuiLayoutOptions options = {});
  static void EndVertical();
  // A vertical group that scrolls; returns the position (unchanged headless).
  static Vector2 BeginScrollView(const Vector2& position, GuiLayoutOptions options = {});
  static void EndScrollView(bool handle_scroll_wheel = true);

  static bool Button(const std::string& text, GuiLayoutOptions options = {});
  static void Box(const std::string& text, GuiLayoutOptions options = {});
  static void Label(const std::string& text, GuiLayoutOptions options = {});
  static bool Toggle(bool value, const std::string& text, GuiLayoutOptions options = {});
  // At least as wide as a few characters, so that an empty field can still be pressed.
  static std::string TextField(const std::string& text, GuiLayoutOptions options = {});

  // The rectangle of the last control or group; (0, 0, 1, 1) during the layout event.
  static Rect GetLastRect();

 private:
  static Rect Place(const std::string& text, const GuiStyle& style, GuiLayoutOptions options,
                    float min_width = 0.0f);
};

}  // namespace engine
