#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::RegisterType(TypeBuilder<SkinnedMeshRenderer>& t) { t.Base<Renderer>(); }

}  // namespace engine
