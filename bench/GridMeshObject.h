#pragma once

// A flat square grid of vertices on an object of its own, for benchmarks of items that work
// per vertex.
#include <memory>
#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral_bench {

// side x side vertices 0.01 apart in the object's plane; the mesh is kept by the caller.
inline engine::GameObject* MakeGridMeshObject(const char* name, int side,
                                              std::unique_ptr<engine::Mesh>& mesh) {
  mesh = std::make_unique<engine::Mesh>(name);
  std::vector<engine::Vector3> vertices;
  vertices.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      vertices.emplace_back(0.01f * static_cast<float>(x), 0.01f * static_cast<float>(y), 0);
  mesh->SetVertices(std::move(vertices));
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetPosition({1, 2, 3});
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
  return object;
}

}  // namespace cindral_bench
