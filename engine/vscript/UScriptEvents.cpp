/*
 * Raises the start event, then the late-start event from the first Update after it.
 */
#include "engine/vscript/UScriptEvents.h"

namespace engine {

void UScriptEvents::Start() {
  started_ = true;
  Raise(OnGraphStart);
}

void UScriptEvents::Update() {
  if (!started_ || late_started_) return;
  late_started_ = true;
  Raise(OnGraphLateStart);
}

}  // namespace engine
