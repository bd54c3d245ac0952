#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace cindral {

// Draws an editor gizmo circle around its object, and offers the gizmo helpers other
// components draw with.
class GizmoMath : public engine::Behaviour {
 public:
  // Degrees of the 2D vector from +Y: 0 along +Y, -90 along +X; above -270, at most 90.
  static float AngleDegrees(const engine::Vector2& v);
  // A circle of the given segments in the transform's local XZ plane around its origin, from
  // local +Z toward -X, with a small solid cube at its centre. No segments: only the cube.
  static void DrawCircle(const engine::Transform& transform, int segments, float radius,
                         const engine::Color& colour);

  void OnDrawGizmos();

  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  int Segments() const { return segments_; }
  void SetSegments(int segments) { segments_ = segments; }
  const engine::Color& GetColour() const { return colour_; }
  void SetColour(const engine::Color& colour) { colour_ = colour; }

  static void RegisterType(engine::TypeBuilder<GizmoMath>& t);

 private:
  float radius_ = 1.0f;
  int segments_ = 50;
  engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace cindral
