#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace cindral {

// One line of a developer debug-menu page. The base kind is a button; other kinds (toggles,
// steppers, text fields) override Draw and keep the name, user data and callback.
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

 private:
  std::string name_;
  EntryCallback callback_;
  engine::Ref<engine::Object> user_data_;
};

}  // namespace cindral
