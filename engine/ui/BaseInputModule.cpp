/*
 * Registers the input module base as a Behaviour, without fields.
 */
#include "engine/ui/BaseInputModule.h"

namespace engine {

void BaseInputModule::RegisterType(TypeBuilder<BaseInputModule>& t) { t.Base<Behaviour>(); }

}  // namespace engine
