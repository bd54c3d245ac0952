#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the object's mesh.
class MeshRenderer : public Renderer {
 public:
  static void RegisterType(TypeBuilder<MeshRenderer>& t);
};

}  // namespace engine
