/*
 * Answers the game's static input queries from one shared InputState pointer. SetCurrent() chooses
 * the state; each query then forwards to it, or gives a neutral answer while the pointer is null.
 * Edges such as "down this frame" are worked out in InputState, not here.
 */
#include "engine/input/Input.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

// Borrowed: nothing here creates or deletes the state, so whoever sets it must reset the pointer
// before the state goes away.
InputState* current = nullptr;

}  // namespace

void Input::SetCurrent(InputState* state) { current = state; }
InputState* Input::Current() { return current; }

int Input::TouchCount() { return current ? current->TouchCount() : 0; }

Touch Input::GetTouch(int index) {
  if (current) return current->GetTouch(index);
  // With no state set there are no touches, so whatever the index, it is out of range.
  Log::Error(Str("Input.GetTouch(", index, "): index out of range (no input this frame)"));
  return Touch();
}

const std::vector<Touch>& Input::Touches() {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::vector<Touch> kNone;
  return current ? current->Touches() : kNone;
}

Vector3 Input::MousePosition() { return current ? current->MousePosition() : Vector3::Zero(); }
// The null test comes first, so a missing state reads as a button that is up.
bool Input::GetMouseButton(int button) { return current && current->GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) {
  return current && current->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) { return current && current->GetMouseButtonUp(button); }

DeviceOrientation Input::GetDeviceOrientation() {
  return current ? current->GetDeviceOrientation() : DeviceOrientation::kUnknown;
}
bool Input::GetKey(int code) { return current && current->Keys().GetKey(code); }
bool Input::GetKeyDown(int code) { return current && current->Keys().GetKeyDown(code); }
bool Input::GetKeyUp(int code) { return current && current->Keys().GetKeyUp(code); }
bool Input::AnyKey() { return current && current->Keys().AnyKey(); }
bool Input::AnyKeyDown() { return current && current->Keys().AnyKeyDown(); }
std::string Input::InputString() { return current ? current->Keys().InputString() : std::string(); }

Vector3 Input::Acceleration() { return current ? current->Acceleration() : Vector3::Zero(); }

bool Input::TouchSupported() { return current && current->TouchSupported(); }
bool Input::MousePresent() { return current && current->MousePresent(); }

}  // namespace engine
