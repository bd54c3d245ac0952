/*
 * Rotates points about a centre and casts length-limited rays whose hits compete through a
 * caller-held nearest distance, so one value can run through several casts.
 */
#include "game/puzzles/families/RotorSweep.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace cindral {

using engine::Vector3;

Vector3 RotorSweep::Turned(const Vector3& p, const Vector3& centre, const Vector3& axis,
                           float degrees) {
  return centre + engine::Quaternion::AngleAxis(degrees, axis) * (p - centre);
}

bool RotorSweep::CastNearer(const engine::Collider& collider, const Vector3& origin,
                            const Vector3& direction, float length, float& nearest,
                            Vector3& hit_point) {
  // The negated comparison also turns away a NaN length, and a zero direction has no heading to
  // normalise.
  if (!(length > 0.0f) || direction.SqrMagnitude() <= 0.0f) return false;
  engine::RaycastHit hit;
  if (!collider.Raycast(engine::Ray(origin, direction.Normalized()), hit, length)) return false;
  // Strict, so an equally distant later hit leaves the earlier point in place.
  if (!(hit.distance < nearest)) return false;
  nearest = hit.distance;
  hit_point = hit.point;
  return true;
}

}  // namespace cindral
