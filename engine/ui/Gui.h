#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/GuiSkin.h"
#include "engine/ui/GuiStyle.h"

namespace engine {

// The immediate-mode GUI's controls at given rectangles (GUI space: pixels from the top left),
// for OnGui. Outside a GUI pass they do nothing and log an error once a frame.
class Gui {
 public:
  Gui() = delete;

  // The running client's depth: lower draws on top.
  static int Depth();
  static void SetDepth(int depth);
  static Matrix4x4 Matrix();
  static void SetMatrix(const Matrix4x4& matrix);
  static engine::Color Color();
  static void SetColor(const engine::Color& color);
  // The World's skin (a shared default outside a World).
  static GuiSkin& Skin();

  static void Box(const Rect& rect, const std::string& text);
  static void Box(const Rect& rect, const std::string& text, const GuiStyle& style);
  static void Label(const Rect& rect, const std::string& text);
  // True in the event where a press that began on the button is released over it.
  static bool Button(const Rect& rect, const std::string& text);
  // The value, turned over in the event where the toggle is pressed as a button is.
  static bool Toggle(const Rect& rect, bool value, const std::string& text);
  // The text, edited by what is typed while the field has the keyboard focus (a press on it).
  static std::string TextField(const Rect& rect, const std::string& text);
  static void DrawTexture(const Rect& rect, Texture* texture);
};

// Changes of the GUI matrix.
class GuiUtility {
 public:
  GuiUtility() = delete;
  // Rotates what follows by angle degrees (clockwise on screen) about the GUI-space pivot.
  static void RotateAroundPivot(float angle, const Vector2& pivot);
};

}  // namespace engine
