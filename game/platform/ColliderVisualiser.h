#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Material;
class Transform;
}  // namespace engine

namespace cindral {

// A developer drawing library: physics colliders drawn with immediate-mode lines and polygons,
// outlines in one colour and faces in another, each pass with its own transparency. Boxes,
// capsules and meshes each have their entry point taking colliders of that kind (others in the
// list are skipped). The geometry buffers and the two line materials belong to the World and
// are made once, so drawing allocates nothing.
class ColliderVisualiser {
 public:
  ColliderVisualiser() = delete;

  // The shaders of the two line materials: depth-tested (flag false) and drawn over everything.
  static constexpr const char* kShaderName = "Cindral/Collider Lines";
  static constexpr const char* kOverlayShaderName = "Cindral/Collider Lines Overlay";
  // Meshes with at least this many vertices are drawn as their bounds.
  static constexpr int kMeshVertexCapacity = 4096;

  static void DrawBoxColliders(const std::vector<engine::Collider*>& colliders, bool flag,
                               const engine::Color& edge_colour, float edge_alpha,
                               const engine::Color& face_colour, float face_alpha);
  static void DrawCapsuleColliders(const std::vector<engine::Collider*>& colliders, bool flag,
                                   const engine::Color& edge_colour, float edge_alpha,
                                   const engine::Color& face_colour, float face_alpha);
  // These three draw with the material the caller set with SetMaterial.
  static void DrawMeshColliderEdges(const std::vector<engine::Collider*>& colliders);
  static void DrawMeshColliderTriangles(const std::vector<engine::Collider*>& colliders);
  static void DrawMeshColliderBounds(const std::vector<engine::Collider*>& colliders);

  // Activates the material of the flag in the colour with the alpha (the colour's own alpha
  // is not used); false, touching nothing, when the alpha is about 0. The same set-up twice in
  // a frame activates once.
  static bool SetMaterial(bool flag, const engine::Color& colour, float alpha);
  // The material of the flag, made on first use; null outside a World.
  static engine::Material* MaterialOf(bool flag);

  // Vertices into an open GL block: quad and triangle tables are read in groups of 4 and 3.
  static void DrawQuadEdges(std::span<const engine::Vector3> points, std::span<const int> quads);
  static void DrawQuads(std::span<const engine::Vector3> points, std::span<const int> quads);
  static void DrawTriangleEdges(std::span<const engine::Vector3> points,
                                std::span<const int> triangles);
  static void DrawTriangles(std::span<const engine::Vector3> points,
                            std::span<const int> triangles);
  static void DrawQuadEdges2D(std::span<const engine::Vector2> points, std::span<const int> quads);
  static void DrawQuads2D(std::span<const engine::Vector2> points, std::span<const int> quads);
  static void DrawClosedPolyline2D(std::span<const engine::Vector2> points);

  static float MaxScale(const engine::Transform& transform);
  static bool HasFlag(int value, int flag) { return (value & flag) != 0; }

  // The unit shapes and their tables (outward winding), for tests and tools.
  static std::span<const engine::Vector3> UnitBoxCorners();
  static std::span<const int> BoxFaces();
  static std::span<const engine::Vector3> UnitCylinder();
  static std::span<const int> CylinderQuads();
  static std::span<const engine::Vector3> UnitHemisphere();
  static std::span<const int> HemisphereQuads();
  static std::span<const int> PoleTriangles();

  // The world points of one capsule: 32 on the cylinder, 65 on each hemisphere. False for a
  // collider that is not a capsule.
  static bool CapsulePoints(const engine::Collider& collider, std::span<engine::Vector3> cylinder,
                            std::span<engine::Vector3> upper, std::span<engine::Vector3> lower);
};

}  // namespace cindral
