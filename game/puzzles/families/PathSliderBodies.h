#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Ray.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace engine {
class Collider;
class GameObject;
class Object;
}  // namespace engine

namespace cindral {

class TouchRecord;

// The point a path-slider event reports.
struct PathSliderPointArgs : engine::EventArgs {
  engine::GameObject* point = nullptr;
};

// What the single and the multiple path slider share about their bodies: the collider a touch
// ray is tested against, and hooking a body's point reports.
class PathSliderBodies {
 public:
  // The collider on the body's object, else the one beside the first touch receiver among its
  // children; none when neither exists.
  static engine::Collider* ColliderOf(const PathFollower* body);
  // The ray of the touch's camera through its pixel position; false (logged) without a camera.
  static bool TouchRay(const TouchRecord& touch, engine::Ray& ray, const engine::Object* context);
  // Distance along the ray to its hit on the body's collider; false on a miss. A body without a
  // collider is a configuration error, logged once through `logged`.
  static bool HitDistance(const PathFollower* body, const engine::Ray& ray, float& distance,
                          bool& logged, const engine::Object* context);
  // Adds the item's point handlers after those already on the body, so other listeners stay.
  template <class Item>
  static void Hook(PathFollower* body, Item* item) {
    engine::Ref<Item> self(item);
    PathFollower::PointEventHandler over = body->SlidOverPoint;
    body->SlidOverPoint = [over, self](PathFollower* f, PathSliderPoint* p) {
      if (over) over(f, p);
      if (Item* i = self.Get()) i->OnSlidOverPoint(f, p);
    };
    PathFollower::PointEventHandler away = body->SlidAwayFromPoint;
    body->SlidAwayFromPoint = [away, self](PathFollower* f, PathSliderPoint* p) {
      if (away) away(f, p);
      if (Item* i = self.Get()) i->OnSlidAwayFromPoint(f, p);
    };
  }
  // Raises the event with the point's object.
  static void Raise(engine::Event<PathSliderPointArgs>& event, engine::Object* sender,
                    PathSliderPoint* point);
};

}  // namespace cindral
