/*
 * Appends the held events to the frame's queue, then empties the hold.
 */
#include "engine/scene/InjectedInput.h"

namespace engine {

void InjectedInput::MoveInto(InputEventQueue& out) {
  for (const InputEvent& event : pending_.Events()) out.Push(event);
  pending_.Clear();
}

}  // namespace engine
