#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries against the colliders of the current World. Only enabled colliders on objects
// active in the hierarchy are hit, and only when their object's layer is in the mask (bit
// 1 << layer) and, for triggers, while QueriesHitTriggers(). A ray starting inside a box,
// sphere or capsule does not hit it; meshes are hit on their front faces only. Directions
// need not be unit length; a zero direction hits nothing. max_distance is inclusive.
// Without a World every query logs an error and finds nothing.
class Physics {
 public:
  Physics() = delete;

  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
  static constexpr int kAllLayers = -1;

  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float max_distance = Mathf::Infinity, int layer_mask = kDefaultRaycastLayers);
  // The nearest hit; hit is reset on a miss.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float max_distance = Mathf::Infinity, int layer_mask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance = Mathf::Infinity,
                      int layer_mask = kDefaultRaycastLayers);

  // Every hit, one a collider, sorted nearest first (equal distances in the colliders' order
  // of creation). Unlike the engine's, the order is part of the contract.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = Mathf::Infinity,
                                            int layer_mask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float max_distance = Mathf::Infinity,
                                            int layer_mask = kDefaultRaycastLayers);
  // The same into a caller's vector (cleared first), so a per-frame cast need not allocate.
  static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits,
                        float max_distance = Mathf::Infinity,
                        int layer_mask = kDefaultRaycastLayers);

  // Whether anything lies on the segment from start to end (both inclusive); hit is the
  // nearest, measured from start.
  static bool Linecast(const Vector3& start, const Vector3& end,
                       int layer_mask = kDefaultRaycastLayers);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int layer_mask = kDefaultRaycastLayers);

  // Colliders that touch or contain the ball, in order of creation. The pointers are valid
  // for the current call only.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                              int layer_mask = kAllLayers);
  static bool CheckSphere(const Vector3& position, float radius,
                          int layer_mask = kDefaultRaycastLayers);

  // Whether queries hit trigger colliders (default true); kept per World.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
