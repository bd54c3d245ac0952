/*
 * Forwards the static physics queries to the PhysicsWorld of the current World. Overloads taking
 * an origin and a direction build a ray first and then join the Ray overloads, and Linecast
 * becomes a ray cast limited to the segment's length. No state is kept here: the world is looked
 * up again for each forwarded call, and its absence is turned into an empty result.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Returns null after logging, so each caller still has to check the pointer and choose its own
// empty answer.
PhysicsWorld* CurrentOrLog(const char* query) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (physics == nullptr) Log::Error(std::string("Physics.") + query + " called without a World");
  return physics;
}

// Ray's own normalising treats lengths up to 1e-5 as zero; a short direction is still one.
Ray MakeRay(const Vector3& origin, const Vector3& direction) {
  // The forward direction is only a placeholder until SetDirection below.
  Ray ray(origin, Vector3::Forward());
  float length = direction.Magnitude();
  // Dividing first turns (0, 0, 0.000001) into (0, 0, 1), which SetDirection accepts. A NaN length
  // fails the comparison and gives the zero direction, which hits nothing.
  ray.SetDirection(length > 0.0f ? direction / length : Vector3::Zero());
  return ray;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float max_distance,
                      int layer_mask) {
  return Raycast(MakeRay(origin, direction), max_distance, layer_mask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float max_distance, int layer_mask) {
  return Raycast(MakeRay(origin, direction), hit, max_distance, layer_mask);
}

bool Physics::Raycast(const Ray& ray, float max_distance, int layer_mask) {
  PhysicsWorld* physics = CurrentOrLog("Raycast");
  return physics != nullptr && physics->Raycast(ray, max_distance, layer_mask, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float max_distance, int layer_mask) {
  PhysicsWorld* physics = CurrentOrLog("Raycast");
  if (physics == nullptr) {
    // Cleared as on an ordinary miss, so a caller reusing one hit cannot read the previous result.
    hit = RaycastHit();
    return false;
  }
  return physics->Raycast(ray, max_distance, layer_mask, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, int layer_mask) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, hits, max_distance, layer_mask);
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float max_distance, int layer_mask) {
  return RaycastAll(MakeRay(origin, direction), max_distance, layer_mask);
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float max_distance,
                        int layer_mask) {
  // Cleared before the lookup, so that without a World the caller gets 0 and an empty vector, not
  // old hits.
  hits.clear();
  PhysicsWorld* physics = CurrentOrLog("RaycastAll");
  if (physics != nullptr) physics->RaycastAll(ray, max_distance, layer_mask, hits);
  return static_cast<int>(hits.size());
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layer_mask) {
  RaycastHit hit;
  return Linecast(start, end, hit, layer_mask);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layer_mask) {
  Vector3 segment = end - start;
  float length = segment.Magnitude();
  // Negated so that a NaN length ends here too. Equal end points give no direction to cast along,
  // so this returns before any World is looked up and logs nothing.
  if (!(length > 0.0f)) {
    hit = RaycastHit();
    return false;
  }
  // The ray has unit direction, so the segment's length serves as the limit: from (0,0,0) to
  // (0,0,5) it is 5, and a surface exactly at the end still counts.
  return Raycast(MakeRay(start, segment), hit, length, layer_mask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              int layer_mask) {
  std::vector<Collider*> colliders;
  PhysicsWorld* physics = CurrentOrLog("OverlapSphere");
  if (physics != nullptr) physics->OverlapSphere(position, radius, layer_mask, colliders);
  return colliders;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layer_mask) {
  PhysicsWorld* physics = CurrentOrLog("CheckSphere");
  return physics != nullptr && physics->CheckSphere(position, radius, layer_mask);
}

bool Physics::QueriesHitTriggers() {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // Without a World this gives the default, true, and logs nothing; the setter below logs and
  // drops the value.
  return physics == nullptr || physics->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  PhysicsWorld* physics = CurrentOrLog("queriesHitTriggers");
  if (physics != nullptr) physics->SetQueriesHitTriggers(hit);
}

}  // namespace engine
