/*
 * Stores an ambient colour and a sky material for each scene in a module of the current World,
 * keyed by scene handle. Reads go through Lighting, which creates nothing and falls back to the
 * defaults; writes go through MutableLighting, which makes the module and the entry when needed.
 * The functions without a scene argument find the active scene and hand over to those that take
 * one.
 */
#include "engine/render/RenderSettings.h"

#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct SceneLighting {
  Color ambient_light = RenderSettings::kDefaultAmbientLight;
  // A Ref, so a material destroyed while it is still set reads as null.
  Ref<Material> skybox;
};

// Lighting per scene handle. Handles are never reused, so an unloaded scene's entry could only
// waste memory; it is dropped when the scene goes.
class SceneLightingStore : public WorldModule {
 public:
  SceneLightingStore() {
    if (World* world = World::Current()) {
      unloaded_ = world->Scenes().SceneUnloaded.Add([this](Object*, const SceneEventArgs& args) {
        if (args.scene != nullptr) by_scene_.erase(args.scene->Handle());
      });
    }
  }

  // The scene must not be null here or in Get; Lighting and MutableLighting check it beforehand.
  const SceneLighting* Find(const Scene* scene) const {
    auto it = by_scene_.find(scene->Handle());
    return it == by_scene_.end() ? nullptr : &it->second;
  }
  // Creates an entry with the default lighting on first use, so setting only the skybox leaves the
  // default ambient light.
  SceneLighting& Get(const Scene* scene) { return by_scene_[scene->Handle()]; }

 private:
  std::unordered_map<int, SceneLighting> by_scene_;
  // The handler captures this, so the subscription has to end with the store. Being declared after
  // the map, it is destroyed before it.
  ScopedSubscription unloaded_;
};

// The result refers to the shared default or to a stored entry that goes when its scene unloads,
// so callers copy what they need at once.
const SceneLighting& Lighting(const Scene* scene) {
  static const SceneLighting kDefault;
  World* world = World::Current();
  if (world == nullptr || scene == nullptr) return kDefault;
  const SceneLightingStore* store = world->FindModule<SceneLightingStore>();
  const SceneLighting* found = store != nullptr ? store->Find(scene) : nullptr;
  return found != nullptr ? *found : kDefault;
}

SceneLighting* MutableLighting(const Scene* scene) {
  World* world = World::Current();
  if (world == nullptr || scene == nullptr) return nullptr;
  return &world->Module<SceneLightingStore>().Get(scene);
}

}  // namespace

Color RenderSettings::AmbientLight() { return AmbientLightOf(SceneManager::GetActiveScene()); }

void RenderSettings::SetAmbientLight(const Color& color) {
  Scene* active = SceneManager::GetActiveScene();
  // Returning here keeps it to one warning; passing null on would log the one for a missing scene
  // instead.
  if (active == nullptr) {
    Log::Warning("The ambient light was set with no active scene; it is ignored");
    return;
  }
  SetAmbientLightOf(active, color);
}

Color RenderSettings::AmbientLightOf(const Scene* scene) { return Lighting(scene).ambient_light; }

void RenderSettings::SetAmbientLightOf(const Scene* scene, const Color& color) {
  if (SceneLighting* lighting = MutableLighting(scene)) {
    lighting->ambient_light = color;
  } else {
    Log::Warning("The ambient light was set for no scene; it is ignored");
  }
}

Material* RenderSettings::Skybox() { return SkyboxOf(SceneManager::GetActiveScene()); }

void RenderSettings::SetSkybox(Material* material) {
  Scene* active = SceneManager::GetActiveScene();
  if (active == nullptr) {
    Log::Warning("The skybox was set with no active scene; it is ignored");
    return;
  }
  SetSkyboxOf(active, material);
}

Material* RenderSettings::SkyboxOf(const Scene* scene) { return Lighting(scene).skybox.Get(); }

void RenderSettings::SetSkyboxOf(const Scene* scene, Material* material) {
  if (SceneLighting* lighting = MutableLighting(scene)) {
    lighting->skybox = material;
  } else {
    Log::Warning("The skybox was set for no scene; it is ignored");
  }
}

}  // namespace engine
