#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws. The shared mesh is an asset; GetMesh gives
// this filter its own copy on first access ("<name> Instance"), which lives as long as the
// filter.
class MeshFilter : public Component {
 public:
  MeshFilter();
  ~MeshFilter() override;

  Mesh* SharedMesh() const { return shared_mesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { shared_mesh_ = mesh; }
  // The filter's own copy; null when there is no mesh.
  Mesh* GetMesh();
  // Sets the shared mesh, without copying.
  void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

  static void RegisterType(TypeBuilder<MeshFilter>& t);

 private:
  Ref<Mesh> shared_mesh_;
  std::unique_ptr<Mesh> instance_;
};

}  // namespace engine
