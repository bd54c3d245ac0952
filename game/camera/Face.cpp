#include "game/camera/Face.h"

namespace cindral {

void Face::RegisterType(engine::TypeBuilder<Face>& t) { t.Base<engine::Behaviour>(); }

}  // namespace cindral
