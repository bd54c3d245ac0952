// A pick ray against many colliders, as every new finger casts one, beside the least such a
// query can cost: a brute-force loop of the exact shape tests over plain arrays of the same
// shapes (slab tests against the rotated boxes, ray/sphere tests against the spheres).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using engine::Vector3;

struct PlainBox {
  Vector3 center;
  engine::Quaternion inverse_rotation;
  Vector3 half_extents;
};
struct PlainSphere {
  Vector3 center;
  float radius;
};

// The nearest entry of the ray into any of the shapes, or infinity.
float BruteForceNearest(const std::vector<PlainBox>& boxes, const std::vector<PlainSphere>& spheres,
                        const Vector3& origin, const Vector3& direction) {
  float best = engine::Mathf::Infinity;
  for (const PlainBox& b : boxes) {
    Vector3 o = b.inverse_rotation * (origin - b.center);
    Vector3 d = b.inverse_rotation * direction;
    float t_near = -engine::Mathf::Infinity;
    float t_far = engine::Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
      float inv = 1.0f / d[axis];
      float t0 = (-b.half_extents[axis] - o[axis]) * inv;
      float t1 = (b.half_extents[axis] - o[axis]) * inv;
      if (t0 > t1) std::swap(t0, t1);
      t_near = std::max(t_near, t0);
      t_far = std::min(t_far, t1);
    }
    if (t_near >= 0.0f && t_near <= t_far && t_near < best) best = t_near;
  }
  for (const PlainSphere& s : spheres) {
    Vector3 m = origin - s.center;
    float b = Vector3::Dot(m, direction);
    float c = Vector3::Dot(m, m) - s.radius * s.radius;
    if (c > 0.0f && b > 0.0f) continue;
    float discriminant = b * b - c;
    if (discriminant < 0.0f) continue;
    float t = -b - std::sqrt(discriminant);
    if (t >= 0.0f && t < best) best = t;
  }
  return best;
}

void BM_RaycastAgainstColliders(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::Random::InitState(7);
  const int count = static_cast<int>(state.range(0));
  std::vector<PlainBox> boxes;
  std::vector<PlainSphere> spheres;
  // Colliders under a few parents, as puzzle pieces sit under their boxes.
  std::vector<engine::Transform*> parents;
  for (int p = 0; p < 10; ++p)
    parents.push_back(engine::GameObject::Create("group")->GetTransform());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o =
        engine::GameObject::Create("piece", parents[static_cast<size_t>(i) % parents.size()]);
    engine::Transform* t = o->GetTransform();
    t->SetPosition(Vector3(engine::Random::Range(-20.0f, 20.0f),
                           engine::Random::Range(-20.0f, 20.0f),
                           engine::Random::Range(5.0f, 50.0f)));
    if (i % 2 == 0) {
      t->SetRotation(engine::Random::Rotation());
      auto* box = o->AddComponent<engine::BoxCollider>();
      engine::Quaternion q = t->Rotation();
      boxes.push_back({t->TransformPoint(box->Center()), engine::Quaternion(-q.x, -q.y, -q.z, q.w),
                       Vector3::Scale(box->Size(), t->LossyScale()) * 0.5f});
    } else {
      auto* sphere = o->AddComponent<engine::SphereCollider>();
      spheres.push_back({t->TransformPoint(sphere->Center()), sphere->Radius()});
    }
  }
  world.Step(1.0f / 60.0f);
  engine::Ray ray(Vector3::Zero(), Vector3(0.05f, 0.02f, 1.0f));
  engine::RaycastHit hit;
  // Both sides must find the same nearest shape, or the floor is not the same work.
  bool found = engine::Physics::Raycast(ray, hit);
  float nearest = BruteForceNearest(boxes, spheres, ray.Origin(), ray.Direction());
  if (!found || std::fabs(hit.distance - nearest) > 1e-3f) {
    cindral_bench::Fail("the ray cast and the brute-force loop disagree");
  }
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        bool any = engine::Physics::Raycast(ray, hit);
        benchmark::DoNotOptimize(any);
      },
      [&] {
        float d = BruteForceNearest(boxes, spheres, ray.Origin(), ray.Direction());
        benchmark::DoNotOptimize(d);
      });
  state.counters["hit_distance"] = hit.distance;
}
// x_floor at most 3.
BENCHMARK(BM_RaycastAgainstColliders)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
