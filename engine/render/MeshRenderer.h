#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
 public:
  static void RegisterType(TypeBuilder<MeshRenderer>& t);

 protected:
  bool LocalBounds(engine::Bounds& out) const override;
};

}  // namespace engine
