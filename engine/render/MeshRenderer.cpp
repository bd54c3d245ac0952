#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::RegisterType(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

}  // namespace engine
