/*
 * Collects helpers for text lookup, pooled sounds, collider tests, picking under a ray and a
 * time-driven wave. The sound calls share one holder object and two lists of sources, through
 * which FreeSource finds an idle source or adds one. The two ray searches complement each other:
 * one finds disabled items on a face, the other the nearest item that can be touched. The text
 * lookup and the sound pools are function-local statics that last for the whole run.
 */
#include "game/core/GameUtils.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/Face.h"
#include "game/core/PickLink.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

namespace {

GameUtils::TextLookup& Lookup() {
  static GameUtils::TextLookup lookup;
  return lookup;
}

// Flat sources are all components of the holder object itself; positioned ones sit on children of
// it. The lists hold references that may go null when the scene is unloaded.
struct SoundPools {
  engine::Ref<engine::GameObject> object;
  std::vector<engine::Ref<engine::AudioSource>> flat;
  std::vector<engine::Ref<engine::AudioSource>> positioned;
};

SoundPools& Pools() {
  static SoundPools pools;
  return pools;
}

std::vector<engine::AudioSource*> Live(const std::vector<engine::Ref<engine::AudioSource>>& list) {
  std::vector<engine::AudioSource*> out;
  for (const auto& source : list)
    if (engine::AudioSource* s = source.Get()) out.push_back(s);
  return out;
}

// A reused source still carries the settings of its last sound, so group, clip and volume are
// replaced before it starts.
void Play(engine::AudioSource* source, engine::AudioClip* clip, engine::AudioMixerGroup* group,
          float volume) {
  source->SetOutputAudioMixerGroup(group);
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
}

}  // namespace

void GameUtils::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

// Until a lookup has been set, a fixed text is returned and the empty lookup is not called.
std::string GameUtils::Localise(const std::string& key) {
  if (!Lookup()) return kMissingLookupText;
  return Lookup()(key);
}

engine::GameObject* GameUtils::SoundObject() { return Pools().object.Get(); }

// With the holder gone the lists may still hold old entries until FreeSource clears them, so the
// answer is empty straight away.
std::vector<engine::AudioSource*> GameUtils::Sources2D() {
  if (!Pools().object) return {};
  return Live(Pools().flat);
}

std::vector<engine::AudioSource*> GameUtils::Sources3D() {
  if (!Pools().object) return {};
  return Live(Pools().positioned);
}

// Returns an idle source of the wanted kind, or adds one when they are all busy. Three overlapping
// sounds leave three sources, and a later sound reuses one that has finished. The lists do not
// shrink while the holder lives.
engine::AudioSource* GameUtils::FreeSource(bool positioned) {
  SoundPools& pools = Pools();
  if (!pools.object) {
    // The scene it lived in has gone: start again in the active one.
    pools.object = engine::GameObject::Create(kSoundObjectName);
    pools.flat.clear();
    pools.positioned.clear();
  }
  auto& list = positioned ? pools.positioned : pools.flat;
  for (const auto& source : list) {
    engine::AudioSource* s = source.Get();
    if (s != nullptr && !s->IsPlaying()) return s;
  }
  engine::GameObject* holder = pools.object.Get();
  // A positioned source needs a transform of its own, as moving a shared one would shift sounds
  // that are still playing.
  if (positioned) holder = engine::GameObject::Create(kSoundChildName, holder->GetTransform());
  engine::AudioSource* created = holder->AddComponent<engine::AudioSource>();
  list.emplace_back(created);
  return created;
}

void GameUtils::PlayOneShot(engine::AudioClip* clip, engine::AudioMixerGroup* group, float volume) {
  engine::AudioSource* source = FreeSource(false);
  source->SetSpatialBlend(0.0f);
  Play(source, clip, group, volume);
}

void GameUtils::PlayOneShotAt(engine::AudioClip* clip, engine::AudioMixerGroup* group,
                              const engine::Vector3& position, float volume) {
  engine::AudioSource* source = FreeSource(true);
  source->GetTransform()->SetPosition(position);
  source->SetSpatialBlend(1.0f);
  Play(source, clip, group, volume);
}

// Casts from the point to the centre of the bounds and takes a miss as inside, relying on a ray
// that starts within a collider not hitting it. For a sphere of radius 1 at the origin, a ray from
// x = 3 hits after 2, so the point is outside; from x = 0.5 there is no hit, so it is inside.
bool GameUtils::PointInsideCollider(const engine::Collider* collider,
                                    const engine::Vector3& point) {
  if (collider == nullptr) {
    engine::Log::Error("GameUtils.PointInsideCollider was given no collider");
    return false;
  }
  engine::Vector3 centre = collider->Bounds().Center();
  engine::Vector3 to_centre = centre - point;
  float distance = to_centre.Magnitude();
  engine::RaycastHit hit;
  return !collider->Raycast(engine::Ray(point, to_centre), hit, distance);
}

// Compares in the box's local space, so rotation and scale need no extra handling. The bounds are
// strict: with a size of 2 the half is 1, so an offset of 0.99 is inside and 1 is not.
bool GameUtils::PointInBoxCollider(const engine::BoxCollider* box, const engine::Vector3& point) {
  if (box == nullptr) {
    engine::Log::Error("GameUtils.PointInBoxCollider was given no box");
    return false;
  }
  engine::Vector3 q = box->GetTransform()->InverseTransformPoint(point) - box->Center();
  engine::Vector3 half = box->Size() * 0.5f;
  return -half.x < q.x && q.x < half.x && -half.y < q.y && q.y < half.y && -half.z < q.z &&
         q.z < half.z;
}

// Sorts a copy and leaves the input as it was. Hits at equal distances may come out in either
// order.
std::vector<engine::RaycastHit> GameUtils::SortHitsByDistance(
    const std::vector<engine::RaycastHit>& hits) {
  std::vector<engine::RaycastHit> sorted = hits;
  std::sort(sorted.begin(), sorted.end(),
            [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
              return a.distance < b.distance;
            });
  return sorted;
}

// Finds the nearest disabled item on the face. It tests the ray against collider bounds and not
// through the physics query, so a ray may match an item whose exact shape it misses.
PuzzleItem* GameUtils::AsleepItemUnderRay(Face* current_face, const engine::Ray& ray) {
  if (current_face == nullptr) return nullptr;
  PuzzleItem* nearest = nullptr;
  float nearest_distance = 0.0f;
  for (const engine::Ref<engine::Transform>& entry : current_face->PuzzleObjects()) {
    engine::Transform* t = entry.Get();
    if (t == nullptr || !t->GetGameObject()->ActiveInHierarchy()) continue;
    auto* item = t->GetGameObject()->GetComponent<PuzzleItem>();
    if (item == nullptr || !item->IsDisabled() || item->Collider() == nullptr) continue;
    float distance = 0.0f;
    if (!item->Collider()->Bounds().IntersectRay(ray, distance)) continue;
    // The strict comparison keeps the earlier item of the face's list when two are equally far
    // away.
    if (nearest == nullptr || distance < nearest_distance) {
      nearest = item;
      nearest_distance = distance;
    }
  }
  return nearest;
}

// Returns the nearest enabled item on the current face that accepts the touch, or null. The two
// callbacks decide how an item is found from a link's target or from the hit object.
PuzzleItem* GameUtils::PickUnderRay(const Face* current_face, const engine::Ray& ray,
                                    int layer_mask, int pick_mode, ItemOfTarget of_target,
                                    ItemOfObject of_object) {
  // The walk must go from near to far, so that a blocker hides only what lies behind it.
  std::vector<engine::RaycastHit> hits =
      SortHitsByDistance(engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, layer_mask));
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) continue;
    engine::GameObject* object = collider->GetGameObject();
    auto* blocker = object->GetComponent<BlockPuzzleItemCollision>();
    // A blocker that is switched on ends the search, even if a valid item lies further along the
    // ray.
    if (blocker != nullptr && blocker->BlocksPuzzleItems()) return nullptr;
    PuzzleItem* candidate = nullptr;
    auto* link = object->GetComponent<PickLink>();
    // The link's target is asked first; the hit object itself is the fallback, also when the
    // target yields no item.
    if (link != nullptr && link->Target() != nullptr) candidate = of_target(link->Target());
    if (candidate == nullptr) candidate = of_object(object);
    // A disabled or misconfigured item lets the ray go on to what lies behind it.
    if (candidate == nullptr || candidate->IsDisabled() || candidate->IsMisconfigured()) continue;
    // With no current face nothing can be picked. An item of another face, or one that refuses the
    // touch, does not stop the ray either.
    if (current_face != nullptr && current_face->Contains(candidate->GetGameObject()) &&
        candidate->CanBeTouched(ray, pick_mode))
      return candidate;
  }
  return nullptr;
}

engine::AnimationState* GameUtils::GetInterface(engine::Animation* animation) {
  if (animation == nullptr || animation->StateCount() == 0) return nullptr;
  return animation->StateAt(0);
}

// Rises from 0 to 1 and falls back over 0.8 of the period. A period of 5 gives a cycle of 4 and a
// half of 2, so times 1, 2 and 3 give 0.5, 1 and 0.5.
float GameUtils::PingPong(float period) {
  float cycle = 0.8f * period;
  // Written as a negation so that NaN is caught along with zero and negative periods, before the
  // divisions below.
  if (!(cycle > 0.0f)) return 0.0f;
  float half = cycle * 0.5f;
  float t = std::fmod(engine::Time::CurrentTime(), cycle);
  return t < half ? t / half : 1.0f - (t - half) / half;
}

}  // namespace cindral
