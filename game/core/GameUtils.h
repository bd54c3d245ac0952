#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
class Animation;
class AnimationState;
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class BoxCollider;
class Collider;
class Component;
class Ray;
}  // namespace engine

namespace cindral {

class Face;
class PuzzleItem;

// The game's helpers close to the engine: fire-and-forget sounds on pooled audio sources,
// point-in-collider tests, hit sorting, a triangle-wave pulse, the global text lookup, and the
// type-parameterised list, random and component-finding helpers.
//
// The sound pools live on one object of the scene that was active when the first sound played;
// once that scene has gone, the next sound builds a new object and new pools.
class GameUtils {
 public:
  using TextLookup = std::function<std::string(const std::string& key)>;

  static constexpr const char* kSoundObjectName = "GameUtilsSounds";
  static constexpr const char* kSoundChildName = "OneShot3D";
  static constexpr const char* kMissingLookupText = "???";

  // ---- text ----
  // Installed by the scene loader's wake with the localisation lookup; null removes it.
  static void SetTextLookup(TextLookup lookup);
  // The lookup's text, or kMissingLookupText before one is installed.
  static std::string Localise(const std::string& key);

  // ---- sounds ----
  // Once, not positioned, on the first idle 2D source (a new one when all play).
  static void PlayOneShot(engine::AudioClip* clip, engine::AudioMixerGroup* group, float volume);
  static void PlayOneShotWithGroup(engine::AudioClip* clip, engine::AudioMixerGroup* group,
                                   float volume) {
    PlayOneShot(clip, group, volume);
  }
  // Once at a world position, on the first idle 3D source.
  static void PlayOneShotAt(engine::AudioClip* clip, engine::AudioMixerGroup* group,
                            const engine::Vector3& position, float volume);
  // The pools as they stand (tests and tools).
  static engine::GameObject* SoundObject();
  static std::vector<engine::AudioSource*> Sources2D();
  static std::vector<engine::AudioSource*> Sources3D();

  // ---- geometry ----
  // A ray from the point to the centre of the collider's bounds meets the collider's surface
  // unless the point is inside (exact for convex shapes).
  static bool PointInsideCollider(const engine::Collider* collider, const engine::Vector3& point);
  // Strictly inside the box: a point on a face is outside.
  static bool PointInBoxCollider(const engine::BoxCollider* box, const engine::Vector3& point);
  // Nearest first; the order of equal distances is not defined.
  static std::vector<engine::RaycastHit> SortHitsByDistance(
      const std::vector<engine::RaycastHit>& hits);

  // ---- time ----
  // Triangle wave 0 -> 1 -> 0 on the scaled game time over a cycle of 0.8 x period.
  static float PingPong(float period);

  // ---- animation ----
  // The animation's first state, or null without an animation or states.
  static engine::AnimationState* GetInterface(engine::Animation* animation);

  // ---- lists and random choices ----
  // The default of T for an empty list.
  template <class T>
  static T RandomElement(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
  }
  // In place, Fisher-Yates.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = engine::Random::Range(0, n);
      --n;
      std::swap(list[k], list[n]);
    }
  }
  // Keeps the list sorted; a duplicate goes in front of the equal element.
  template <class T>
  static void InsertSorted(std::vector<T>& list, const T& item) {
    list.insert(std::lower_bound(list.begin(), list.end(), item), item);
  }
  // False, and nothing inserted, when an equal item is there.
  template <class T>
  static bool InsertSortedUnique(std::vector<T>& list, const T& item) {
    auto at = std::lower_bound(list.begin(), list.end(), item);
    if (at != list.end() && !(item < *at)) return false;
    list.insert(at, item);
    return true;
  }
  template <class T>
  static bool ContainsSorted(const std::vector<T>& list, const T& item) {
    return std::binary_search(list.begin(), list.end(), item);
  }

  // ---- handler chains ----
  // The chain with the handler appended, unless the handler is in it already (the chain then
  // comes back as it was) or is empty. H compares with ==: function pointers, or a handler
  // record naming its object and member.
  template <class H>
  static std::vector<H> CombineDelegate(std::vector<H> chain, const H& handler) {
    if (handler == H{}) return chain;
    if (std::find(chain.begin(), chain.end(), handler) == chain.end()) chain.push_back(handler);
    return chain;
  }

  // ---- interface graphics ----
  // Replaces the alpha of a graphic's colour, keeping red, green and blue. G is any interface
  // graphic with Color() and SetColor().
  template <class G>
  static void SetGraphicAlpha(G* graphic, float alpha) {
    if (graphic == nullptr) {
      engine::Log::Error("GameUtils.SetGraphicAlpha was given no graphic");
      return;
    }
    engine::Color colour = graphic->Color();
    colour.a = alpha;
    graphic->SetColor(colour);
  }

  // ---- item picking ----
  // The touchable puzzle item of kind T under the ray: the hits of the mask nearest first; a
  // blocking collider (BlockPuzzleItemCollision that blocks items) ends the pick with none; a
  // PickLink stands for its target; a disabled item lets the ray go on behind it; the first
  // candidate that the face contains and that can be touched in this mode is the pick. The
  // controller passes its current pick mask and face.
  template <class T>
  static T* PickUnderRay(const Face* current_face, const engine::Ray& ray, int layer_mask,
                         int pick_mode) {
    PuzzleItem* item = PickUnderRay(
        current_face, ray, layer_mask, pick_mode,
        [](engine::Component* target) -> PuzzleItem* { return dynamic_cast<T*>(target); },
        [](engine::GameObject* object) -> PuzzleItem* { return object->GetComponent<T>(); });
    return static_cast<T*>(item);
  }
  using ItemOfTarget = PuzzleItem* (*)(engine::Component* target);
  using ItemOfObject = PuzzleItem* (*)(engine::GameObject* object);
  static PuzzleItem* PickUnderRay(const Face* current_face, const engine::Ray& ray, int layer_mask,
                                  int pick_mode, ItemOfTarget of_target, ItemOfObject of_object);
  // The nearest asleep (disabled) puzzle item of the face under the ray, by its collider's
  // bounds (a sleeping item's collider is off, so no pick sees it): why a touch there reached
  // no item. Null when none lies there.
  static PuzzleItem* AsleepItemUnderRay(Face* current_face, const engine::Ray& ray);

  // ---- component finders ----
  // Every T under every root of the scene, in root order.
  template <class T>
  static std::vector<T*> FindComponentsInScene(const engine::Scene* scene, bool include_inactive) {
    std::vector<T*> found;
    if (scene == nullptr) return found;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      std::vector<T*> more = root->GetComponentsInChildren<T>(include_inactive);
      found.insert(found.end(), more.begin(), more.end());
    }
    return found;
  }
  // The T of the first root that has one itself; children are not searched.
  template <class T>
  static T* FindInSceneRoots(const engine::Scene* scene) {
    if (scene == nullptr) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if (T* component = root->GetComponent<T>()) return component;
    return nullptr;
  }
  // Its own T, else the nearest ancestor's.
  template <class T>
  static T* FindInParents(const engine::GameObject* object) {
    for (const engine::GameObject* at = object; at != nullptr; at = at->Parent())
      if (T* component = at->GetComponent<T>()) return component;
    return nullptr;
  }

 private:
  static engine::AudioSource* FreeSource(bool positioned);
};

}  // namespace cindral
