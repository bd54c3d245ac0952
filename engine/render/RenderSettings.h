#pragma once

#include "engine/math/Color.h"

namespace engine {

class Material;
class Scene;

// The lighting settings of each loaded scene. Every scene keeps its own; the active scene's are
// the ones a frame is lit with, so making an area scene active switches to the area's ambient
// light and making the main scene active again switches back. A scene starts with the default.
class RenderSettings {
 public:
  RenderSettings() = delete;

  static constexpr Color kDefaultAmbientLight{0.212f, 0.227f, 0.259f, 1.0f};

  // The active scene's; the default when no scene is active.
  static Color AmbientLight();
  // Sets the active scene's; ignored (with a warning) when no scene is active.
  static void SetAmbientLight(const Color& color);

  // The given scene's, whether or not it is active.
  static Color AmbientLightOf(const Scene* scene);
  static void SetAmbientLightOf(const Scene* scene, const Color& color);

  // The active scene's sky material, or null.
  static Material* Skybox();
  // Sets the active scene's; ignored (with a warning) when no scene is active.
  static void SetSkybox(Material* material);
  static Material* SkyboxOf(const Scene* scene);
  static void SetSkyboxOf(const Scene* scene, Material* material);
};

}  // namespace engine
