/*
 * Registers the abstract animator type as a behaviour without fields or messages.
 */
#include "game/scenefx/materials/MaterialAnimatorBase.h"

namespace cindral {

void MaterialAnimatorBase::RegisterType(engine::TypeBuilder<MaterialAnimatorBase>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
