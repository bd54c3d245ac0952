/*
 * Registers the primary flag as a field named isPrimary, on top of Component's.
 */
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {

void ScriptMasterComponent::RegisterType(TypeBuilder<ScriptMasterComponent>& t) {
  t.Base<Component>().Field("isPrimary", &ScriptMasterComponent::primary_);
}

}  // namespace engine
