#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh deformed by bones.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void RegisterType(TypeBuilder<SkinnedMeshRenderer>& t);
};

}  // namespace engine
