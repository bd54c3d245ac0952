/*
 * Samples points on a circle with MathUtil and joins each one to the last with a gizmo line;
 * OnDrawGizmos does this with the component's own registered fields. The gizmo colour is shared
 * state, so DrawCircle saves it before drawing and restores it at the end.
 */
#include "game/platform/GizmoMath.h"

#include <cmath>

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

float GizmoMath::AngleDegrees(const engine::Vector2& v) {
  // atan2 in degrees lies in (-180, 180], and taking off 90 puts zero at +Y: (-1, 0) gives 180 -
  // 90 = 90.
  return std::atan2(v.y, v.x) * 57.29578f - 90.0f;
}

void GizmoMath::DrawCircle(const engine::Transform& transform, int segments, float radius,
                           const engine::Color& colour) {
  engine::Color saved = engine::Gizmos::Color();
  engine::Gizmos::SetColor(colour);
  engine::Gizmos::DrawCube(transform.Position(), engine::Vector3(0.1f, 0.1f, 0.1f));
  engine::Vector2 start = MathUtil::AngleToDirection2D(0.0f, radius);
  for (int i = 1; i <= segments; ++i) {
    // Step 0 is the start point, so 4 segments end at 90, 180, 270 and 360 degrees.
    float degrees = static_cast<float>(i) * 360.0f / static_cast<float>(segments);
    engine::Vector2 end = MathUtil::AngleToDirection2D(degrees, radius);
    engine::Gizmos::DrawLine(transform.TransformPoint(engine::Vector3(start.x, 0.0f, start.y)),
                             transform.TransformPoint(engine::Vector3(end.x, 0.0f, end.y)));
    start = end;
  }
  engine::Gizmos::SetColor(saved);
}

void GizmoMath::OnDrawGizmos() { DrawCircle(*GetTransform(), segments_, radius_, colour_); }

void GizmoMath::RegisterType(engine::TypeBuilder<GizmoMath>& t) {
  t.Base<engine::Behaviour>()
      .Field("radius", &GizmoMath::radius_)
      .Field("segments", &GizmoMath::segments_)
      .Field("colour", &GizmoMath::colour_)
      .Message("OnDrawGizmos", &GizmoMath::OnDrawGizmos);
}

}  // namespace cindral
