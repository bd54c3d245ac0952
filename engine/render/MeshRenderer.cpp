/*
 * Takes a mesh renderer's local bounds from the shared mesh of the MeshFilter on the same object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool MeshRenderer::LocalBounds(engine::Bounds& out) const {
  const GameObject* object = GetGameObject();
  const MeshFilter* filter = object != nullptr ? object->GetComponent<MeshFilter>() : nullptr;
  const Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
  // Without an object, filter or mesh, out is left untouched.
  if (mesh == nullptr) return false;
  out = mesh->Bounds();
  return true;
}

void MeshRenderer::RegisterType(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

}  // namespace engine
