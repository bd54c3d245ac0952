/*
 * Turns lists of colliders into GL vertices. Unit shapes built once are sized and placed for one
 * collider at a time in buffers held by the current World, and index tables then pick points from
 * these into an open GL block. The box and capsule entry points run this whole chain, with
 * SetMaterial ahead of the edges and again ahead of the faces; the mesh ones leave SetMaterial to
 * the caller. As the buffers are shared, a collider's points have to be emitted before the next
 * one is filled in.
 */
#include "game/platform/ColliderVisualiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kSteps = 16;  // around the axis, 22.5 degrees apart
constexpr int kRings = 4;   // of a hemisphere, 22.5 degrees apart from the pole
constexpr int kCylinderPoints = 2 * kSteps;
// The rings come first and the single pole point last, so the pole has index 64 of 65.
constexpr int kHemispherePoints = kSteps * kRings + 1;
constexpr int kPole = kSteps * kRings;

// The unit shapes: the same for every World, made once.
struct Geometry {
  // Corners 0 to 3 are the bottom square and corner i + 4 lies straight above corner i; box_faces
  // depends on this order.
  std::array<Vector3, 8> box_corners{{{0.5f, -0.5f, -0.5f},
                                      {0.5f, -0.5f, 0.5f},
                                      {-0.5f, -0.5f, 0.5f},
                                      {-0.5f, -0.5f, -0.5f},
                                      {0.5f, 0.5f, -0.5f},
                                      {0.5f, 0.5f, 0.5f},
                                      {-0.5f, 0.5f, 0.5f},
                                      {-0.5f, 0.5f, -0.5f}}};
  // Bottom, top, +X, -X, +Z, -Z; each quad turns anticlockwise seen from outside.
  std::array<int, 24> box_faces{0, 1, 2, 3, 4, 7, 6, 5, 0, 4, 5, 1,
                                3, 2, 6, 7, 1, 5, 6, 2, 0, 3, 7, 4};
  std::array<Vector3, kCylinderPoints> cylinder;
  std::array<int, 4 * kSteps> cylinder_quads;
  std::array<Vector3, kHemispherePoints> hemisphere;
  // Four rings leave three bands between them, 48 quads in all; the gap around the pole is closed
  // by pole_triangles.
  std::array<int, 4 * kSteps*(kRings - 1)> hemisphere_quads;
  std::array<int, 3 * kSteps> pole_triangles;

  Geometry() {
    const float step = 22.5f * engine::Mathf::Deg2Rad;
    for (int k = 0; k < kSteps; ++k) {
      float s = std::sin(step * static_cast<float>(k));
      float c = std::cos(step * static_cast<float>(k));
      cylinder[2 * k] = Vector3(s, -0.5f, -c);
      cylinder[2 * k + 1] = Vector3(s, 0.5f, -c);
      // The modulo closes the ring: for k = 15 next is 0, which gives the quad 30, 31, 1, 0.
      int next = (k + 1) % kSteps;
      int* q = &cylinder_quads[4 * k];
      q[0] = 2 * k;
      q[1] = 2 * k + 1;
      q[2] = 2 * next + 1;
      q[3] = 2 * next;
      for (int r = 0; r < kRings; ++r) {
        // With r + 1 no ring falls on the pole: they lie 22.5, 45, 67.5 and 90 degrees from it,
        // the last one where the hemisphere meets the cylinder.
        float polar = step * static_cast<float>(r + 1);
        hemisphere[kRings * k + r] =
            Vector3(std::sin(polar) * s, std::cos(polar), -std::sin(polar) * c);
      }
      for (int r = 0; r + 1 < kRings; ++r) {
        // Each step owns kRings - 1 quads: step 2, ring 1 starts at 4 * (3 * 2 + 1) = 28 and joins
        // the points 9, 13, 14 and 10.
        int* h = &hemisphere_quads[4 * ((kRings - 1) * k + r)];
        h[0] = kRings * k + r;
        h[1] = kRings * next + r;
        h[2] = kRings * next + r + 1;
        h[3] = kRings * k + r + 1;
      }
      int* t = &pole_triangles[3 * k];
      // The next step is named before this one to keep the triangle wound outward.
      t[0] = kPole;
      t[1] = kRings * next;
      t[2] = kRings * k;
    }
    hemisphere[kPole] = Vector3(0.0f, 1.0f, 0.0f);
  }
};

// Built by the first call and kept until the program exits, so the spans returned by the accessors
// stay valid while it runs.
const Geometry& Shapes() {
  static const Geometry geometry;
  return geometry;
}

// What the visualiser keeps per World: its materials, the last set-up and the world buffers.
struct VisualiserState : engine::WorldModule {
  // Declared before the materials and therefore destroyed after them, so a material does not
  // outlive a fallback shader it was made from.
  std::unique_ptr<engine::Shader> own_shaders[2];
  std::unique_ptr<engine::Material> materials[2];
  int frame = -1;
  engine::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
  float alpha = 0.0f;
  bool flag = false;
  // These buffers hold one collider at a time; every fill overwrites the one before.
  std::array<Vector3, 8> corners;
  std::array<Vector3, kCylinderPoints> cylinder;
  std::array<Vector3, kHemispherePoints> upper;
  std::array<Vector3, kHemispherePoints> lower;
  // Sized once and not grown later, so only meshes that DrawnAsBounds has turned down may be
  // written here.
  std::vector<Vector3> vertices = std::vector<Vector3>(ColliderVisualiser::kMeshVertexCapacity);

  // Fills one slot of materials. A shader that was found is only borrowed, while a fallback is
  // owned by the slot with the same index, since the material is given a plain pointer.
  engine::Material* Make(int index, const char* shader_name) {
    engine::Shader* shader = engine::Shader::Find(shader_name);
    if (shader == nullptr) {
      // Headless worlds ship no such shader: a plain one of that name stands in.
      engine::Log::Warning(engine::Str("Collider visualiser: no shader '", shader_name,
                                       "'; drawing with a plain one"));
      own_shaders[index] = std::make_unique<engine::Shader>(shader_name);
      shader = own_shaders[index].get();
    }
    materials[index] = std::make_unique<engine::Material>(shader);
    return materials[index].get();
  }
};

// Null when there is no current World; callers have to test for that first.
VisualiserState* State() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<VisualiserState>() : nullptr;
}

// Centre and size are applied in the box's local space and the transform after them, so a turned
// object gives a turned box.
void FillBoxCorners(const engine::BoxCollider& box, std::array<Vector3, 8>& out) {
  const engine::Transform* transform = box.GetTransform();
  const auto& unit = Shapes().box_corners;
  for (size_t i = 0; i < unit.size(); ++i)
    out[i] = transform->TransformPoint(box.Center() + Vector3::Scale(unit[i], box.Size()));
}

// No transform is applied: the bounds are taken as being in world space already, and the box stays
// aligned to the world axes.
void FillBoundsCorners(const engine::Collider& collider, std::array<Vector3, 8>& out) {
  const engine::Bounds& bounds = collider.Bounds();
  const auto& unit = Shapes().box_corners;
  for (size_t i = 0; i < unit.size(); ++i)
    out[i] = bounds.Center() + Vector3::Scale(unit[i], bounds.Size());
}

// Runs draw on each collider of kind T in the list, inside one GL block of the mode.
template <class T, class F>
void DrawBlock(int mode, const std::vector<engine::Collider*>& colliders, F&& draw) {
  // Begin and End run even if no collider matches, which leaves a block without vertices. Null
  // entries are skipped too, as dynamic_cast of a null pointer gives null.
  engine::GL::Begin(mode);
  for (engine::Collider* collider : colliders)
    if (auto* c = dynamic_cast<T*>(collider)) draw(*c);
  engine::GL::End();
}

// The mesh's vertices in world space, into the World's buffer; the filled part.
std::span<const Vector3> WorldVertices(const engine::MeshCollider& collider,
                                       VisualiserState& state) {
  // Nothing is checked here: DrawnAsBounds must have returned false first, which rules out a null
  // mesh and one larger than the buffer. The returned span views the shared buffer, so the next
  // mesh overwrites it.
  const engine::Mesh* mesh = collider.SharedMesh().Get();
  const engine::Transform* transform = collider.GetTransform();
  const auto& vertices = mesh->Vertices();
  for (size_t i = 0; i < vertices.size(); ++i)
    state.vertices[i] = transform->TransformPoint(vertices[i]);
  return std::span<const Vector3>(state.vertices.data(), vertices.size());
}

// No mesh, or too many vertices for the buffer. Triangle indices that reach past the
// vertices would read outside it, so such a mesh is drawn as its bounds too.
bool DrawnAsBounds(const engine::MeshCollider& collider) {
  const engine::Mesh* mesh = collider.SharedMesh().Get();
  if (mesh == nullptr) return true;
  const size_t n = mesh->Vertices().size();
  if (n >= static_cast<size_t>(ColliderVisualiser::kMeshVertexCapacity)) return true;
  // One bad index is enough to fall back to the bounds. A mesh without triangles passes, as all_of
  // is true for an empty range, and then draws nothing.
  return !std::all_of(mesh->Triangles().begin(), mesh->Triangles().end(),
                      [n](int i) { return i >= 0 && static_cast<size_t>(i) < n; });
}

// An index outside the points emits nothing. The sign is tested before the cast, because -1 as a
// size_t would be a huge number.
void Emit(std::span<const Vector3> points, int index) {
  if (index < 0 || static_cast<size_t>(index) >= points.size()) return;
  engine::GL::Vertex(points[static_cast<size_t>(index)]);
}

void Emit2D(std::span<const Vector2> points, int index) {
  if (index < 0 || static_cast<size_t>(index) >= points.size()) return;
  const Vector2& p = points[static_cast<size_t>(index)];
  engine::GL::Vertex3(p.x, p.y, 0.0f);
}

}  // namespace

std::span<const Vector3> ColliderVisualiser::UnitBoxCorners() { return Shapes().box_corners; }
std::span<const int> ColliderVisualiser::BoxFaces() { return Shapes().box_faces; }
std::span<const Vector3> ColliderVisualiser::UnitCylinder() { return Shapes().cylinder; }
std::span<const int> ColliderVisualiser::CylinderQuads() { return Shapes().cylinder_quads; }
std::span<const Vector3> ColliderVisualiser::UnitHemisphere() { return Shapes().hemisphere; }
std::span<const int> ColliderVisualiser::HemisphereQuads() { return Shapes().hemisphere_quads; }
std::span<const int> ColliderVisualiser::PoleTriangles() { return Shapes().pole_triangles; }

engine::Material* ColliderVisualiser::MaterialOf(bool flag) {
  VisualiserState* s = State();
  if (s == nullptr) return nullptr;
  // Both materials are made together, so testing slot 0 answers for slot 1 as well.
  if (!s->materials[0]) {
    s->Make(0, kShaderName);
    s->Make(1, kOverlayShaderName);
  }
  return s->materials[flag ? 1 : 0].get();
}

bool ColliderVisualiser::SetMaterial(bool flag, const engine::Color& colour, float alpha) {
  if (engine::Mathf::Approximately(alpha, 0.0f)) return false;
  VisualiserState* s = State();
  if (s == nullptr) return false;
  int frame = engine::Time::FrameCount();
  // A repeat still returns true, because the caller may draw with the material already active. The
  // frame is part of the match, so the first pass of a new frame activates the material again even
  // with unchanged values.
  if (s->frame == frame && s->colour == colour && s->alpha == alpha && s->flag == flag) return true;
  s->frame = frame;
  s->colour = colour;
  s->alpha = alpha;
  s->flag = flag;
  engine::Material* material = MaterialOf(flag);
  material->SetColor("_Color", engine::Color(colour.r, colour.g, colour.b, alpha));
  material->SetPass(0);
  return true;
}

// Each quad becomes four separate lines, 8 vertices, for a block opened with kLines. An edge
// shared by two quads comes out twice.
void ColliderVisualiser::DrawQuadEdges(std::span<const Vector3> points,
                                       std::span<const int> quads) {
  // Written as i + 3 < size, this drops an incomplete last group and avoids the unsigned
  // wrap-around of size - 3 on an empty table.
  for (size_t i = 0; i + 3 < quads.size(); i += 4) {
    int a = quads[i], b = quads[i + 1], c = quads[i + 2], d = quads[i + 3];
    Emit(points, a), Emit(points, b);
    Emit(points, b), Emit(points, c);
    Emit(points, c), Emit(points, d);
    Emit(points, d), Emit(points, a);
  }
}

void ColliderVisualiser::DrawQuads(std::span<const Vector3> points, std::span<const int> quads) {
  for (size_t i = 0; i + 3 < quads.size(); i += 4)
    for (size_t j = 0; j < 4; ++j) Emit(points, quads[i + j]);
}

void ColliderVisualiser::DrawTriangleEdges(std::span<const Vector3> points,
                                           std::span<const int> triangles) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    Emit(points, a), Emit(points, b);
    Emit(points, b), Emit(points, c);
    Emit(points, c), Emit(points, a);
  }
}

void ColliderVisualiser::DrawTriangles(std::span<const Vector3> points,
                                       std::span<const int> triangles) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    for (size_t j = 0; j < 3; ++j) Emit(points, triangles[i + j]);
}

void ColliderVisualiser::DrawQuadEdges2D(std::span<const Vector2> points,
                                         std::span<const int> quads) {
  for (size_t i = 0; i + 3 < quads.size(); i += 4) {
    for (size_t j = 0; j < 4; ++j) {
      Emit2D(points, quads[i + j]);
      // For j = 3 the modulo leads back to the first corner and closes the outline.
      Emit2D(points, quads[i + (j + 1) % 4]);
    }
  }
}

void ColliderVisualiser::DrawQuads2D(std::span<const Vector2> points, std::span<const int> quads) {
  for (size_t i = 0; i + 3 < quads.size(); i += 4)
    for (size_t j = 0; j < 4; ++j) Emit2D(points, quads[i + j]);
}

// Gives as many segments as points. An empty list never enters the loop, so there is no modulo by
// zero; a single point is joined to itself.
void ColliderVisualiser::DrawClosedPolyline2D(std::span<const Vector2> points) {
  for (size_t i = 0; i < points.size(); ++i) {
    Emit2D(points, static_cast<int>(i));
    Emit2D(points, static_cast<int>((i + 1) % points.size()));
  }
}

// Compares signed values: (1, 7, 3) gives 7 and (-5, 1, 2) gives 2.
float ColliderVisualiser::MaxScale(const engine::Transform& transform) {
  Vector3 s = transform.LossyScale();
  return std::max(s.x, std::max(s.y, s.z));
}

void ColliderVisualiser::DrawBoxColliders(const std::vector<engine::Collider*>& colliders,
                                          bool flag, const engine::Color& edge_colour,
                                          float edge_alpha, const engine::Color& face_colour,
                                          float face_alpha) {
  VisualiserState* s = State();
  if (colliders.empty() || s == nullptr) return;
  const Geometry& g = Shapes();
  if (SetMaterial(flag, edge_colour, edge_alpha)) {
    DrawBlock<engine::BoxCollider>(engine::GL::kLines, colliders, [&](engine::BoxCollider& box) {
      FillBoxCorners(box, s->corners);
      DrawQuadEdges(s->corners, g.box_faces);
    });
  }
  if (SetMaterial(flag, face_colour, face_alpha)) {
    DrawBlock<engine::BoxCollider>(engine::GL::kQuads, colliders, [&](engine::BoxCollider& box) {
      // The corners are worked out again, since the buffer still holds the last box of the edge
      // block.
      FillBoxCorners(box, s->corners);
      DrawQuads(s->corners, g.box_faces);
    });
  }
}

// Turns the unit shapes from the Y axis to the capsule's axis, sizes them by r and h, then rotates
// and moves them into the world. It also returns false, with nothing written, when a buffer is too
// short.
bool ColliderVisualiser::CapsulePoints(const engine::Collider& collider,
                                       std::span<Vector3> cylinder, std::span<Vector3> upper,
                                       std::span<Vector3> lower) {
  auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider);
  if (capsule == nullptr || cylinder.size() < kCylinderPoints || upper.size() < kHemispherePoints ||
      lower.size() < kHemispherePoints)
    return false;
  const engine::Transform* transform = capsule->GetTransform();
  Vector3 scale = transform->LossyScale();
  // As the engine sizes a capsule's drawing: radius from X and Z, length from Y, whatever
  // the axis.
  float radius_factor = std::max(scale.x, scale.z);
  float height_factor = scale.y;
  float r = capsule->Radius() * radius_factor;
  // Half the length of the straight part: r = 1.5 with height 4 and factor 1 gives 4 * 0.5 - 1.5 =
  // 0.5. A height under twice the radius would turn negative and is held at 0, so the two
  // hemispheres touch.
  float h = std::max(0.0f, capsule->Height() * 0.5f * height_factor - r);
  // Keeps the index inside the three-entry tables below: 0 is X, 1 is Y and 2 is Z.
  int direction = std::clamp(capsule->Direction(), 0, 2);
  static const Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Vector3& axis = kAxes[direction];
  Vector3 offset = axis * h;
  Vector3 size(r, r, r);
  // The unit cylinder is 1 long but has radius 1, so its axis takes the full length 2 * h and the
  // other two take r.
  size[direction] = 2.0f * h;
  static const Vector3 kTurnAxes[3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  engine::Quaternion turn = engine::Quaternion::AngleAxis(90.0f, kTurnAxes[direction]);
  engine::Quaternion upper_turn;
  engine::Quaternion lower_turn;
  // The upper turn brings the pole from +Y to the positive end of the axis, the lower one to the
  // negative end. Both are rotations and not mirrorings, so the hemisphere tables stay wound
  // outward on either half.
  switch (direction) {
    case 0:
      upper_turn = engine::Quaternion::AngleAxis(270.0f, Vector3(0, 0, 1));
      lower_turn = engine::Quaternion::AngleAxis(-270.0f, Vector3(0, 0, 1));
      break;
    case 1:
      upper_turn = engine::Quaternion::AngleAxis(0.0f, Vector3(1, 0, 0));
      lower_turn = engine::Quaternion::AngleAxis(180.0f, Vector3(1, 0, 0));
      break;
    default:
      upper_turn = engine::Quaternion::AngleAxis(-270.0f, Vector3(1, 0, 0));
      lower_turn = engine::Quaternion::AngleAxis(270.0f, Vector3(1, 0, 0));
      break;
  }
  Vector3 p = transform->Position();
  engine::Quaternion q = transform->Rotation();
  const Vector3& c = capsule->Center();
  const Geometry& g = Shapes();
  // The turn has to come before Scale, because size is laid out along the capsule's axis and not
  // along the unit cylinder's Y.
  for (int i = 0; i < kCylinderPoints; ++i)
    cylinder[i] = p + q * (c + Vector3::Scale(turn * g.cylinder[i], size));
  for (int i = 0; i < kHemispherePoints; ++i) {
    upper[i] = p + q * (c + offset + (upper_turn * g.hemisphere[i]) * r);
    lower[i] = p + q * (c - offset + (lower_turn * g.hemisphere[i]) * r);
  }
  return true;
}

void ColliderVisualiser::DrawCapsuleColliders(const std::vector<engine::Collider*>& colliders,
                                              bool flag, const engine::Color& edge_colour,
                                              float edge_alpha, const engine::Color& face_colour,
                                              float face_alpha) {
  VisualiserState* s = State();
  if (colliders.empty() || s == nullptr) return;
  const Geometry& g = Shapes();
  // The result can be ignored: DrawBlock hands over capsules only, and the three buffers have
  // exactly the sizes CapsulePoints asks for.
  auto fill = [s](const engine::CapsuleCollider& capsule) {
    CapsulePoints(capsule, s->cylinder, s->upper, s->lower);
  };
  using engine::CapsuleCollider;
  if (SetMaterial(flag, edge_colour, edge_alpha)) {
    DrawBlock<CapsuleCollider>(engine::GL::kLines, colliders, [&](CapsuleCollider& capsule) {
      fill(capsule);
      DrawQuadEdges(s->cylinder, g.cylinder_quads);
      DrawQuadEdges(s->upper, g.hemisphere_quads);
      DrawQuadEdges(s->lower, g.hemisphere_quads);
      DrawTriangleEdges(s->upper, g.pole_triangles);
      DrawTriangleEdges(s->lower, g.pole_triangles);
    });
  }
  // A block has one mode, so the faces take two, quads for the sides and bands and triangles for
  // the poles, both under this one SetMaterial.
  if (SetMaterial(flag, face_colour, face_alpha)) {
    DrawBlock<CapsuleCollider>(engine::GL::kQuads, colliders, [&](CapsuleCollider& capsule) {
      fill(capsule);
      DrawQuads(s->cylinder, g.cylinder_quads);
      DrawQuads(s->upper, g.hemisphere_quads);
      DrawQuads(s->lower, g.hemisphere_quads);
    });
    DrawBlock<CapsuleCollider>(engine::GL::kTriangles, colliders, [&](CapsuleCollider& capsule) {
      fill(capsule);
      DrawTriangles(s->upper, g.pole_triangles);
      DrawTriangles(s->lower, g.pole_triangles);
    });
  }
}

void ColliderVisualiser::DrawMeshColliderEdges(const std::vector<engine::Collider*>& colliders) {
  VisualiserState* s = State();
  if (s == nullptr) return;
  DrawBlock<engine::MeshCollider>(engine::GL::kLines, colliders, [s](engine::MeshCollider& mesh) {
    // Outlines of triangles and of bounds are both lines, so one block serves the whole list.
    if (DrawnAsBounds(mesh)) {
      FillBoundsCorners(mesh, s->corners);
      DrawQuadEdges(s->corners, Shapes().box_faces);
    } else {
      DrawTriangleEdges(WorldVertices(mesh, *s), mesh.SharedMesh()->Triangles());
    }
  });
}

void ColliderVisualiser::DrawMeshColliderTriangles(
    const std::vector<engine::Collider*>& colliders) {
  VisualiserState* s = State();
  if (s == nullptr) return;
  DrawBlock<engine::MeshCollider>(
      engine::GL::kTriangles, colliders, [s](engine::MeshCollider& mesh) {
        // Bounds are quads and can't go into a block of triangles, so DrawMeshColliderBounds fills
        // these meshes; a full picture needs both calls.
        if (DrawnAsBounds(mesh)) return;
        DrawTriangles(WorldVertices(mesh, *s), mesh.SharedMesh()->Triangles());
      });
}

void ColliderVisualiser::DrawMeshColliderBounds(const std::vector<engine::Collider*>& colliders) {
  VisualiserState* s = State();
  if (s == nullptr) return;
  DrawBlock<engine::MeshCollider>(engine::GL::kQuads, colliders, [s](engine::MeshCollider& mesh) {
    // The exact opposite of the test in DrawMeshColliderTriangles: changing only one of them would
    // fill a mesh twice or not at all.
    if (!DrawnAsBounds(mesh)) return;
    FillBoundsCorners(mesh, s->corners);
    DrawQuads(s->corners, Shapes().box_faces);
  });
}

}  // namespace cindral
