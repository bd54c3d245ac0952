/*
 * Gives controls their rectangles automatically and hands the drawing and input to Gui. A control
 * checks the pass, has Place work out a size from text, style and options, and passes the
 * rectangle from LayoutNext to its Gui counterpart. Groups and scroll views nest through the
 * GuiSystem, so each Begin call needs its matching End in reverse order.
 */
#include "engine/ui/GuiLayout.h"

#include <algorithm>

#include "engine/ui/Gui.h"
#include "engine/ui/GuiSystem.h"

namespace engine {
namespace {

GuiSystem* Pass(const char* what) {
  GuiSystem* gui = GuiSystem::Current();
  return gui != nullptr && gui->CheckInPass(what) ? gui : nullptr;
}

// Takes the largest of the minimum and fixed widths, in whatever order they come, and 0 when there
// are none; height options do not count for groups.
float MinWidthOf(GuiLayoutOptions options) {
  float width = 0.0f;
  for (const GuiLayoutOption& o : options) {
    if (o.kind == GuiLayoutOption::Kind::kMinWidth || o.kind == GuiLayoutOption::Kind::kWidth)
      width = std::max(width, o.value);
  }
  return width;
}

}  // namespace

// Callers must have passed the pass check first, since the system is used here without a null
// test.
Rect GuiLayout::Place(const std::string& text, const GuiStyle& style, GuiLayoutOptions options,
                      float min_width) {
  GuiSystem* gui = GuiSystem::Current();
  float width = std::max(style.TextWidth(text), min_width);
  float height = style.LineHeight();
  // Options apply in the order given, so a later one can override an earlier one: width 100 then
  // minimum 150 gives 150, but minimum 150 then width 100 gives 100.
  for (const GuiLayoutOption& o : options) {
    switch (o.kind) {
      case GuiLayoutOption::Kind::kMinWidth:
        width = std::max(width, o.value);
        break;
      case GuiLayoutOption::Kind::kWidth:
        width = o.value;
        break;
      case GuiLayoutOption::Kind::kMinHeight:
        height = std::max(height, o.value);
        break;
      case GuiLayoutOption::Kind::kHeight:
        height = o.value;
        break;
    }
  }
  return gui->LayoutNext(width, height);
}

void GuiLayout::BeginHorizontal(GuiLayoutOptions options) {
  if (GuiSystem* gui = Pass("GUILayout.BeginHorizontal"))
    gui->BeginGroup(true, MinWidthOf(options));
}
void GuiLayout::BeginHorizontal(const GuiStyle&, GuiLayoutOptions options) {
  BeginHorizontal(options);
}
void GuiLayout::EndHorizontal() {
  if (GuiSystem* gui = Pass("GUILayout.EndHorizontal")) gui->EndGroup();
}
void GuiLayout::BeginVertical(GuiLayoutOptions options) {
  if (GuiSystem* gui = Pass("GUILayout.BeginVertical")) gui->BeginGroup(false, MinWidthOf(options));
}
void GuiLayout::BeginVertical(const std::string&, const GuiStyle&, GuiLayoutOptions options) {
  BeginVertical(options);
}
void GuiLayout::EndVertical() {
  if (GuiSystem* gui = Pass("GUILayout.EndVertical")) gui->EndGroup();
}

Vector2 GuiLayout::BeginScrollView(const Vector2& position, GuiLayoutOptions options) {
  GuiSystem* gui = Pass("GUILayout.BeginScrollView");
  if (gui == nullptr) return position;
  // The position and bar width wait here until EndScrollView, because the view's rectangle is
  // known only when its group closes.
  gui->scroll_views.push_back({position, gui->Skin().VerticalScrollbar().FixedWidth()});
  gui->BeginGroup(false, MinWidthOf(options));
  return position;
}

void GuiLayout::EndScrollView(bool) {
  GuiSystem* gui = Pass("GUILayout.EndScrollView");
  // With no open view it leaves before EndGroup, so a stray call does not close some other group.
  if (gui == nullptr || gui->scroll_views.empty()) return;
  GuiSystem::OpenScrollView view = gui->scroll_views.back();
  gui->scroll_views.pop_back();
  GuiCommand c;
  c.kind = GuiCommand::Kind::kScrollView;
  // Closing the group yields the rectangle the command needs, so the view is recorded after the
  // controls inside it.
  c.rect = gui->EndGroup();
  c.scroll_position = view.position;
  c.scrollbar_width = view.scrollbar_width;
  gui->Record(std::move(c));
}

bool GuiLayout::Button(const std::string& text, GuiLayoutOptions options) {
  // Checked here although Gui::Button checks again, because Place runs first and needs the system.
  if (Pass("GUILayout.Button") == nullptr) return false;
  return Gui::Button(Place(text, Gui::Skin().Button(), options), text);
}
void GuiLayout::Box(const std::string& text, GuiLayoutOptions options) {
  if (Pass("GUILayout.Box") == nullptr) return;
  Gui::Box(Place(text, Gui::Skin().Box(), options), text);
}
void GuiLayout::Label(const std::string& text, GuiLayoutOptions options) {
  if (Pass("GUILayout.Label") == nullptr) return;
  Gui::Label(Place(text, Gui::Skin().Label(), options), text);
}

bool GuiLayout::Toggle(bool value, const std::string& text, GuiLayoutOptions options) {
  if (Pass("GUILayout.Toggle") == nullptr) return value;
  // Sized with the button style, the same one Gui::Toggle takes its font size from.
  return Gui::Toggle(Place(text, Gui::Skin().Button(), options), value, text);
}
std::string GuiLayout::TextField(const std::string& text, GuiLayoutOptions options) {
  if (Pass("GUILayout.TextField") == nullptr) return text;
  const GuiStyle& style = Gui::Skin().TextField();
  // The width of four capital Ms is a floor that keeps an empty field wide enough to press; a
  // fixed width option can still go below it.
  return Gui::TextField(Place(text, style, options, style.TextWidth("MMMM")), text);
}

Rect GuiLayout::GetLastRect() {
  GuiSystem* gui = GuiSystem::Current();
  // Not tied to a pass; without a GuiSystem the answer is a 1 by 1 rectangle at the origin.
  return gui != nullptr ? gui->LastRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace engine
