#pragma once

// Shared by the liquid tests: a flat grid surface in front of the test camera.
#include <memory>
#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral::testing {

// side x side vertices one unit apart in the object's x-y plane, centred on it, z = 0.
inline std::unique_ptr<engine::Mesh> MakeGoopGrid(int side) {
  auto mesh = std::make_unique<engine::Mesh>("Pool");
  std::vector<engine::Vector3> vertices;
  float half = 0.5f * static_cast<float>(side - 1);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      vertices.emplace_back(static_cast<float>(x) - half, static_cast<float>(y) - half, 0.0f);
  std::vector<int> triangles;
  for (int y = 0; y + 1 < side; ++y) {
    for (int x = 0; x + 1 < side; ++x) {
      int i = y * side + x;
      triangles.insert(triangles.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
    }
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// A surface object at the position, facing the camera at the origin (its z towards -z), not
// yet started. The surface is configured by the caller before the next frame.
inline GoopSurface* MakeGoopSurface(engine::Scene* scene, engine::Mesh* mesh,
                                    engine::Material* material,
                                    const engine::Vector3& position = {0, 0, 10}) {
  engine::GameObject* object = engine::GameObject::CreateIn(scene, "Pool");
  object->GetTransform()->SetPosition(position);
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return object->AddComponent<GoopSurface>();
}

}  // namespace cindral::testing
