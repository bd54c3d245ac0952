/*
 * Finds how far along a touch's camera ray a path slider's body is hit, and reports path points as
 * events. TouchRay makes the ray, and HitDistance tests it against the collider that ColliderOf
 * picks. No state is kept here between calls: the ray, the distance and the flag for reporting
 * once all belong to the caller.
 */
#include "game/puzzles/families/PathSliderBodies.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

engine::Collider* PathSliderBodies::ColliderOf(const PathFollower* body) {
  if (body == nullptr) return nullptr;
  engine::GameObject* object = body->GetGameObject();
  // A collider on the body itself wins, and the children are then not searched.
  if (engine::Collider* own = object->GetComponent<engine::Collider>()) return own;
  engine::Transform* t = object->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    TouchInterface* part = child->GetGameObject()->GetComponentInChildren<TouchInterface>();
    // The first child with a receiver at or below it decides. If that receiver has no collider
    // beside it the result is null, and later children are not tried.
    if (part != nullptr) return part->GetGameObject()->GetComponent<engine::Collider>();
  }
  return nullptr;
}

bool PathSliderBodies::TouchRay(const TouchRecord& touch, engine::Ray& ray,
                                const engine::Object* context) {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) {
    engine::Log::Error("A touch on a path slider has no camera; it is ignored", context);
    // The ray is left as it was, so the caller may use it only after true.
    return false;
  }
  const engine::Vector2& p = touch.PixelPosition();
  ray = camera->ScreenPointToRay(engine::Vector3(p.x, p.y, 0.0f));
  return true;
}

bool PathSliderBodies::HitDistance(const PathFollower* body, const engine::Ray& ray,
                                   float& distance, bool& logged, const engine::Object* context) {
  if (body == nullptr) return false;
  engine::Collider* collider = ColliderOf(body);
  if (collider == nullptr) {
    if (!logged)
      engine::Log::Error(engine::Str("The path slider body ", body->GetGameObject()->Name(),
                                     " has no collider: touches never reach it"),
                         context);
    // The flag is the caller's; bodies that shared one would get a single message between them.
    logged = true;
    return false;
  }
  engine::RaycastHit hit;
  // The ray has no length limit, and on a miss distance keeps its old value.
  if (!collider->Raycast(ray, hit, engine::Mathf::Infinity)) return false;
  distance = hit.distance;
  return true;
}

void PathSliderBodies::Raise(engine::Event<PathSliderPointArgs>& event, engine::Object* sender,
                             PathSliderPoint* point) {
  PathSliderPointArgs args;
  // A null point still raises the event, with a null object in it.
  args.point = point != nullptr ? point->GetGameObject() : nullptr;
  event.Invoke(sender, args);
}

}  // namespace cindral
