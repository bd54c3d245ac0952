// One frame of a beam of eight segments, bounced by seven mirrors onto a wall among 500 other
// colliders, beside its floor: the eight ray casts the trace cannot do without.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/beams/BeamReflector.h"
#include "game/scenefx/beams/BeamTracer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The number of straight runs in the beam: each of the kSegments - 1 mirrors ends one run and the
// wall ends the last. The scene, the recorded rays, both checks and the item rate all follow from
// it.
constexpr int kSegments = 8;
constexpr int kOthers = 500;
constexpr float kHalf = 0.2f;  // half the size of a mirror

// Builds the scene and, in the same loop, works out where the beam must travel, so that rays holds
// the path the tracer has to find for itself. The world is the first member because the
// constructor body creates objects through GameObject::Create, which is handed no world.
struct Bench {
  engine::World world;
  cindral::BeamTracer* beam = nullptr;
  std::vector<engine::Ray> rays;  // the trace's casts, for the floor

  // The box is a cube turned so that its local forward axis lies along the given vector; for a
  // mirror that axis is the normal of the reflecting face.
  GameObject* Box(const char* name, const Vector3& at, const Vector3& forward, float size) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetRotation(engine::Quaternion::LookRotation(forward));
    object->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
    return object;
  }

  Bench() {
    engine::Log::SetEchoEnabled(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    world.Scenes().CreateScene("Bench");
    // Others on a grid beside the beam's plane: every cast meets them in the broad phase.
    for (int i = 0; i < kOthers; ++i)
      Box("Other",
          {static_cast<float>(i % 25) * 0.8f - 4.0f, static_cast<float>(i / 25) * 0.8f - 4.0f,
           7.0f},
          {0, 0, -1}, 0.3f);
    // A staircase of mirrors: +x turns to +y and back; each one centred on the ray it meets.
    std::vector<engine::Ref<cindral::BeamReflector>> mirrors;
    // The beam runs in the plane z = 5, while the 0.3 cubes of the grid sit around z = 7, so they
    // add to the collider count without blocking a ray.
    Vector3 centre(0, 0, 5);
    Vector3 direction(1, 0, 0);
    GameObject* origin = GameObject::Create("Origin");
    origin->GetTransform()->SetPosition(centre - direction * 2.0f);
    origin->GetTransform()->SetRotation(engine::Quaternion::LookRotation(direction));
    rays.emplace_back(centre - direction * 2.0f, direction);
    for (int i = 0; i < kSegments - 1; ++i) {
      // The direction is exactly +x or +y, so 0.5 tells the two apart without an equality test on
      // floats.
      Vector3 next = direction.x > 0.5f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
      // A mirror's normal is the outgoing minus the incoming direction: turning +x to +y gives
      // (-1, 1, 0), halfway between the way back and the way out.
      GameObject* mirror = Box("Mirror", centre, next - direction, 2.0f * kHalf);
      auto* reflector = mirror->AddComponent<cindral::BeamReflector>();
      reflector->SetCollider(mirror->GetComponent<engine::Collider>());
      mirrors.emplace_back(reflector);
      // The cube stands at 45 degrees to the ray, so its surface is half a diagonal before its
      // centre: 0.2 * 1.414 is about 0.283, and the first hit lies at (-0.283, 0, 5). The next ray
      // starts there, not at the centre.
      Vector3 hit = centre - direction * (kHalf * 1.41421356f);
      direction = next;
      rays.emplace_back(hit, direction);
      centre = hit + direction * 1.5f;
    }
    // After the last turn, centre is the spot where an eighth mirror would stand, so the wall
    // closes the path there and faces the incoming beam.
    GameObject* wall = Box("Wall", centre, -direction, 0.4f);
    GameObject* prefab = GameObject::Create("Segment");
    prefab->AddComponent<engine::MeshRenderer>();
    prefab->SetActive(false);
    GameObject* end = GameObject::Create("End");
    end->AddComponent<engine::Light>();
    end->SetActive(false);
    beam = GameObject::Create("Beam")->AddComponent<cindral::BeamTracer>();
    beam->SetOrigin(origin->GetTransform());
    beam->SetSegmentPrefab(prefab);
    beam->SetEndPrefab(end);
    // One more than the beam needs, so that the wall ends it and not the limit; a beam that missed
    // the wall could then show a count other than eight.
    beam->SetMaxSegments(kSegments + 1);
    beam->SetReflectors(mirrors);
    beam->SetBlockers({wall->GetComponent<engine::Collider>()});
    world.Step(1.0f / 60.0f);  // starts it
    beam->SetBeamActive(true);
    if (beam->SegmentIndex() != kSegments) cindral_bench::Fail("the beam does not take 8 segments");
  }
};

void BM_BeamTracerFrame(benchmark::State& state) {
  Bench b;
  std::vector<engine::RaycastHit> hits;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        b.beam->Update();
        benchmark::DoNotOptimize(b.beam->SegmentIndex());
      },
      [&] {
        int n = 0;
        // The longest run is the first, about 1.72 from origin to mirror, so a range of 5 reaches
        // the end of each one.
        for (const engine::Ray& ray : b.rays) n += engine::Physics::RaycastAll(ray, hits, 5.0f);
        benchmark::DoNotOptimize(n);
      });
  // Checked again after timing, so that a beam that broke off during the run is not reported as a
  // fast one.
  if (b.beam->SegmentIndex() != kSegments) cindral_bench::Fail("the beam lost its segments");
  state.SetItemsProcessed(state.iterations() * kSegments);
}
BENCHMARK(BM_BeamTracerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
