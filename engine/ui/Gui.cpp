/*
 * Implements the controls as calls on the current GuiSystem: each checks that a GUI pass is
 * running, records a GuiCommand describing what to draw, and, if interactive, lets the system
 * match the event against its rectangle. Controls keep no state here, so the caller must store the
 * returned value and pass it in again. Matrix, colour and depth live in the GuiSystem, and their
 * getters also work outside a pass.
 */
#include "engine/ui/Gui.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/GuiSystem.h"

namespace engine {
namespace {

// Null both without a GuiSystem and outside a pass, so callers need one test; the name tells
// CheckInPass which call was made.
GuiSystem* Pass(const char* what) {
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr && gui->CheckInPass(what) ? gui : nullptr;
}

void RecordText(GuiSystem& gui, GuiCommand::Kind kind, const Rect& rect, const std::string& text,
                const GuiStyle& style) {
  GuiCommand c;
  c.kind = kind;
  c.rect = rect;
  c.text = text;
  c.texture = style.Background();
  c.font_size = style.FontSize();
  c.word_wrap = style.WordWrap();
  // The style's values are copied into the command here, so later changes of the style's settings
  // do not alter what was recorded.
  c.clipping = style.Clipping();
  gui.Record(std::move(c));
}

}  // namespace

int Gui::Depth() {
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr ? gui->Depth() : 0;
}
void Gui::SetDepth(int depth) {
  if (GuiSystem* gui = Pass("GUI.depth")) gui->SetDepth(depth);
}
Matrix4x4 Gui::Matrix() {
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr ? gui->matrix : Matrix4x4::Identity();
}
void Gui::SetMatrix(const Matrix4x4& matrix) {
  if (GuiSystem* gui = Pass("GUI.matrix")) gui->matrix = matrix;
}
engine::Color Gui::Color() {
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr ? gui->color : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}
void Gui::SetColor(const engine::Color& color) {
  if (GuiSystem* gui = Pass("GUI.color")) gui->color = color;
}
GuiSkin& Gui::Skin() {
  // One instance shared by all callers without a GuiSystem; changes made to it persist between
  // calls.
  static GuiSkin fallback;
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr ? gui->Skin() : fallback;
}

// Skin() is evaluated before the pass check, which works because it always returns a skin.
void Gui::Box(const Rect& rect, const std::string& text) { Box(rect, text, Skin().Box()); }
void Gui::Box(const Rect& rect, const std::string& text, const GuiStyle& style) {
  if (GuiSystem* gui = Pass("GUI.Box")) RecordText(*gui, GuiCommand::Kind::kBox, rect, text, style);
}
void Gui::Label(const Rect& rect, const std::string& text) {
  if (GuiSystem* gui = Pass("GUI.Label"))
    RecordText(*gui, GuiCommand::Kind::kLabel, rect, text, gui->Skin().Label());
}
bool Gui::Button(const Rect& rect, const std::string& text) {
  GuiSystem* gui = Pass("GUI.Button");
  if (gui == nullptr) return false;
  RecordText(*gui, GuiCommand::Kind::kButton, rect, text, gui->Skin().Button());
  // The command is recorded whatever the event, and the press is decided afterwards.
  return gui->HandleButton(rect);
}
bool Gui::Toggle(const Rect& rect, bool value, const std::string& text) {
  GuiSystem* gui = Pass("GUI.Toggle");
  if (gui == nullptr) return value;
  GuiCommand c;
  c.kind = GuiCommand::Kind::kToggle;
  c.rect = rect;
  c.text = text;
  c.on = value;
  c.font_size = gui->Skin().Button().FontSize();
  gui->Record(std::move(c));
  // The command already holds the incoming value: a press on a toggle that is on records on = true
  // and returns false, so the change shows once the caller passes false back in.
  return gui->HandleButton(rect) ? !value : value;
}
std::string Gui::TextField(const Rect& rect, const std::string& text) {
  GuiSystem* gui = Pass("GUI.TextField");
  if (gui == nullptr) return text;
  bool focused = false;
  // Runs before the command is built, unlike in Button, because the command must carry the edited
  // text and the focus state.
  std::string result = gui->HandleTextField(rect, text, focused);
  GuiCommand c;
  c.kind = GuiCommand::Kind::kTextField;
  c.rect = rect;
  c.text = result;
  c.on = focused;
  const GuiStyle& style = gui->Skin().TextField();
  c.texture = style.Background();
  c.font_size = style.FontSize();
  gui->Record(std::move(c));
  return result;
}
void Gui::DrawTexture(const Rect& rect, Texture* texture) {
  GuiSystem* gui = Pass("GUI.DrawTexture");
  if (gui == nullptr || texture == nullptr) return;
  GuiCommand c;
  c.kind = GuiCommand::Kind::kTexture;
  c.rect = rect;
  c.texture = texture;
  gui->Record(std::move(c));
}

void GuiUtility::RotateAroundPivot(float angle, const Vector2& pivot) {
  GuiSystem* gui = Pass("GUIUtility.RotateAroundPivot");
  if (gui == nullptr) return;
  Vector3 p(pivot.x, pivot.y, 0.0f);
  // Read right to left: the existing matrix applies first, then the pivot moves to the origin, the
  // rotation runs and the pivot moves back. With pivot (100, 50) and 90 degrees, (110, 50) becomes
  // (10, 0), then (0, 10), then (100, 60). The pivot is therefore in the space the existing matrix
  // maps to.
  gui->matrix = Matrix4x4::Translate(p) * Matrix4x4::Rotate(Quaternion::Euler(0.0f, 0.0f, angle)) *
                Matrix4x4::Translate(-p) * gui->matrix;
}

}  // namespace engine
