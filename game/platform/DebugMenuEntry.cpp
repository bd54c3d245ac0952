/*
 * Draws the kinds of debug menu line and turns a press or a changed value into an action code for
 * the page. The kinds that hold a value store it before they run the callback, because the
 * callback is given only the entry and reads the new value from it. Without a press or a change,
 * or without a callback, Draw returns kStay.
 */
#include "game/platform/DebugMenuEntry.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/GuiLayout.h"

namespace cindral {

DebugMenuEntry::DebugMenuEntry(std::string name, EntryCallback callback)
    : name_(std::move(name)), callback_(std::move(callback)) {}

DebugMenuEntry::DebugMenuEntry(std::string name, EntryCallback callback, engine::Object* user_data)
    : name_(std::move(name)), callback_(std::move(callback)), user_data_(user_data) {}

DebugMenuEntry::~DebugMenuEntry() = default;

int DebugMenuEntry::Draw() {
  // A press without a callback passes silently here, while Invoke logs an error for it.
  if (engine::GuiLayout::Button(name_) && callback_) return callback_(*this);
  return kStay;
}

DebugMenuToggleEntry::DebugMenuToggleEntry(std::string name, bool value, EntryCallback changed,
                                           engine::Object* user_data)
    : DebugMenuEntry(std::move(name), std::move(changed), user_data), value_(value) {}

int DebugMenuToggleEntry::Draw() {
  bool value = engine::GuiLayout::Toggle(value_, Name());
  if (value == value_) return kStay;
  value_ = value;
  return Run();
}

// Bounds given the wrong way round are swapped, since std::clamp needs a low bound that is not
// above the high one. A step below 1 becomes 1, so plus cannot lower the value.
DebugMenuStepperEntry::DebugMenuStepperEntry(std::string name, int value, int lowest, int highest,
                                             int step, EntryCallback changed,
                                             engine::Object* user_data)
    : DebugMenuEntry(std::move(name), std::move(changed), user_data),
      value_(value),
      lowest_(std::min(lowest, highest)),
      highest_(std::max(lowest, highest)),
      step_(std::max(step, 1)) {
  // Done in the body because value_ is declared, and so initialised, before the bounds.
  value_ = std::clamp(value_, lowest_, highest_);
}

// Runs no callback, unlike a press that changes the value.
void DebugMenuStepperEntry::SetValue(int value) { value_ = std::clamp(value, lowest_, highest_); }

std::string DebugMenuStepperEntry::Label() const { return engine::Str(Name(), ": ", value_); }

int DebugMenuStepperEntry::Draw() {
  engine::GuiLayout::BeginHorizontal();
  engine::GuiLayout::Label(Label());
  int wanted = value_;
  if (engine::GuiLayout::Button(kDownText)) wanted = value_ - step_;
  if (engine::GuiLayout::Button(kUpText)) wanted = value_ + step_;
  engine::GuiLayout::EndHorizontal();
  // From 9 with a step of 3 and a highest of 10, plus wants 12 and gets 10, which runs the
  // callback; the next plus wants 13, gets 10 again and runs nothing.
  wanted = std::clamp(wanted, lowest_, highest_);
  if (wanted == value_) return kStay;
  value_ = wanted;
  return Run();
}

DebugMenuTextFieldEntry::DebugMenuTextFieldEntry(std::string name, std::string text,
                                                 EntryCallback pressed, engine::Object* user_data)
    : DebugMenuEntry(std::move(name), std::move(pressed), user_data), text_(std::move(text)) {}

int DebugMenuTextFieldEntry::Draw() {
  engine::GuiLayout::BeginHorizontal();
  // Stored on each draw, pressed or not, so typing carries over to the next one.
  text_ = engine::GuiLayout::TextField(text_);
  bool pressed = engine::GuiLayout::Button(Name());
  engine::GuiLayout::EndHorizontal();
  return pressed ? Run() : static_cast<int>(kStay);
}

int DebugMenuEntry::Invoke() {
  if (!callback_) {
    engine::Log::Error(engine::Str("The debug menu entry '", name_, "' has no callback"));
    return kStay;
  }
  return callback_(*this);
}

}  // namespace cindral
