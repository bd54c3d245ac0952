/*
 * Returns true without looking at its target, so the runner goes straight to the step's own wait
 * and capture.
 */
#include "game/platform/autoplay/AutoPlayNoAction.h"

namespace cindral {

bool AutoPlayNoAction::Execute(engine::GameObject* /*target*/) { return true; }

void AutoPlayNoAction::RegisterType(engine::TypeBuilder<AutoPlayNoAction>& t) {
  t.Base<AutoPlayAction>()
      .Field("note", &AutoPlayNoAction::note_)
      .Field("detail", &AutoPlayNoAction::detail_);
}

}  // namespace cindral
