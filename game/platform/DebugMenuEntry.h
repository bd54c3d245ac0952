#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace cindral {

// One line of a developer debug-menu page. The base kind is a button; the other kinds below
// (a toggle, an integer stepper, a text field with a button) override Draw and keep the name,
// user data and callback.
class DebugMenuEntry {
 public:
  // What the menu does after an entry ran.
  enum Action { kStay = 0, kClose = 1, kBack = 2 };
  using EntryCallback = std::function<int(DebugMenuEntry& entry)>;

  DebugMenuEntry(std::string name, EntryCallback callback);
  DebugMenuEntry(std::string name, EntryCallback callback, engine::Object* user_data);
  virtual ~DebugMenuEntry();
  DebugMenuEntry(const DebugMenuEntry&) = delete;
  DebugMenuEntry& operator=(const DebugMenuEntry&) = delete;

  const std::string& Name() const { return name_; }
  // Null unless given, or once it is destroyed.
  engine::Object* UserData() const { return user_data_.Get(); }
  bool HasCallback() const { return static_cast<bool>(callback_); }

  // Draws the entry in the current GUI layout; the action code of what was pressed, else 0.
  virtual int Draw();
  // The callback's action code without drawing; 0, with an error, when there is none.
  int Invoke();

 protected:
  // The callback's action code, or 0 without one.
  int Run() { return callback_ ? callback_(*this) : static_cast<int>(kStay); }

 private:
  std::string name_;
  EntryCallback callback_;
  engine::Ref<engine::Object> user_data_;
};

// A switch labelled with the entry's name; pressing it turns the value over and runs the
// callback, which reads the new value from the entry.
class DebugMenuToggleEntry : public DebugMenuEntry {
 public:
  DebugMenuToggleEntry(std::string name, bool value, EntryCallback changed,
                       engine::Object* user_data = nullptr);

  bool Value() const { return value_; }
  // Without running the callback (for a page that shows a state changed elsewhere).
  void SetValue(bool value) { value_ = value; }

  int Draw() override;

 private:
  bool value_;
};

// An integer between a lowest and a highest value, shown with the entry's name and stepped by
// a minus and a plus button; each step that changes the value runs the callback.
class DebugMenuStepperEntry : public DebugMenuEntry {
 public:
  static constexpr const char* kDownText = "-";
  static constexpr const char* kUpText = "+";

  DebugMenuStepperEntry(std::string name, int value, int lowest, int highest, int step,
                        EntryCallback changed, engine::Object* user_data = nullptr);

  int Value() const { return value_; }
  void SetValue(int value);
  // The label drawn beside the buttons: the name and the value.
  std::string Label() const;

  int Draw() override;

 private:
  int value_;
  int lowest_;
  int highest_;
  int step_;
};

// A text field followed by a button with the entry's name; the button runs the callback, which
// reads the text from the entry.
class DebugMenuTextFieldEntry : public DebugMenuEntry {
 public:
  DebugMenuTextFieldEntry(std::string name, std::string text, EntryCallback pressed,
                          engine::Object* user_data = nullptr);

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int Draw() override;

 private:
  std::string text_;
};

}  // namespace cindral
