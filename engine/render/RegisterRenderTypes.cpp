#include "engine/render/RegisterRenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                          {{"Skybox", CameraClearFlags::kSkybox},
                                           {"SolidColor", CameraClearFlags::kSolidColor},
                                           {"Depth", CameraClearFlags::kDepth},
                                           {"Nothing", CameraClearFlags::kNothing}});
  registry.RegisterEnum<ScreenOrientation>(
      "ScreenOrientation", {{"Portrait", ScreenOrientation::kPortrait},
                            {"PortraitUpsideDown", ScreenOrientation::kPortraitUpsideDown},
                            {"LandscapeLeft", ScreenOrientation::kLandscapeLeft},
                            {"LandscapeRight", ScreenOrientation::kLandscapeRight},
                            {"AutoRotation", ScreenOrientation::kAutoRotation}});
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<RenderTexture>("RenderTexture");
  registry.Register<Renderer>("Renderer");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace engine
