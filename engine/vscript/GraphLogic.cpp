#include "engine/vscript/GraphLogic.h"

namespace engine {

GraphLogic::GraphLogic() = default;

GraphLogic::~GraphLogic() = default;

void GraphLogic::SetOwner(GameObject* owner) { owner_ = owner; }

}  // namespace engine
