/*
 * Logs a fixed error line yet returns true, so the runner counts the step as run and not as
 * failed.
 */
#include "game/platform/autoplay/AutoPlayLogError.h"

namespace cindral {

bool AutoPlayLogError::Execute(engine::GameObject* /*target*/) {
  engine::Log::Error("Automated play reached an error step", this);
  return true;
}

void AutoPlayLogError::RegisterType(engine::TypeBuilder<AutoPlayLogError>& t) {
  t.Base<AutoPlayAction>().Field("text", &AutoPlayLogError::text_);
}

}  // namespace cindral
