#include "engine/vscript/InputEvents.h"

#include "engine/input/Input.h"

namespace engine {

void InputEvents::Update() {
  bool keys = Input::AnyKey() || Input::AnyKeyDown();
  bool raise = keys || keys_last_frame_;
  keys_last_frame_ = keys;
  if (raise) Raise(OnInputEvent);
}

}  // namespace engine
