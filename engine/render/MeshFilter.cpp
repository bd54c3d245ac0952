/*
 * Makes a filter's private mesh on demand and registers the shared mesh as its one field.
 */
#include "engine/render/MeshFilter.h"

#include "engine/base/StringUtil.h"

namespace engine {

MeshFilter::MeshFilter() = default;
MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::GetMesh() {
  Mesh* shared = shared_mesh_.Get();
  if (shared == nullptr || shared == instance_.get()) return shared;
  // Replaces an earlier copy, destroying it, so pointers from before a SetSharedMesh go stale.
  instance_ = Mesh::Copy(*shared);
  instance_->SetName(Str(shared->Name(), " Instance"));
  // Later calls then return the copy at once.
  shared_mesh_ = instance_.get();
  return instance_.get();
}

void MeshFilter::RegisterType(TypeBuilder<MeshFilter>& t) {
  t.Base<Component>().Field("sharedMesh", &MeshFilter::shared_mesh_);
}

}  // namespace engine
