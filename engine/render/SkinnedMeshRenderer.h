#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh deformed by bones and blend shapes. Culled by its local bounds, which default
// to the mesh's.
class SkinnedMeshRenderer : public Renderer {
 public:
  Mesh* SharedMesh() const { return shared_mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { shared_mesh_ = mesh; }

  // Blend shape weights (0..100 by convention) by the mesh's shape index. A bad index logs an
  // error; reading one gives 0.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // Set by hand or from the mesh's box when never set.
  engine::Bounds LocalBoundsBox() const;
  void SetLocalBounds(const engine::Bounds& bounds);

  static void RegisterType(TypeBuilder<SkinnedMeshRenderer>& t);

 protected:
  bool LocalBounds(engine::Bounds& out) const override;

 private:
  bool CheckShape(int index, const char* what) const;

  Ref<Mesh> shared_mesh_;
  std::vector<float> weights_;
  engine::Bounds local_bounds_;
  bool has_local_bounds_ = false;
};

}  // namespace engine
