/*
 * Turns raycasts off at construction and registers WorldText under TextBase.
 */
#include "engine/text/WorldText.h"

namespace engine {

WorldText::WorldText() { SetRaycastTarget(false); }

void WorldText::RegisterType(TypeBuilder<WorldText>& t) { t.Base<TextBase>(); }

}  // namespace engine
