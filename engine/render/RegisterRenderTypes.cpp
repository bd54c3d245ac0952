/*
 * Fills a type registry with the rendering enums and classes under the text names that data uses
 * for them. A scene file saying "type": "ParticleSystem" or "simulationSpace": "World" depends on
 * these strings, so changing one breaks files that hold the old text. Enum names are paired with
 * their enumerators by hand, so a new enumerator needs an entry here as well. For classes only the
 * name is given here; their fields and properties are described by the class, as in
 * ParticleSystemRenderer::RegisterType.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture3D.h"

namespace engine {

// Enums used by the particle system come before it, and Renderer comes before
// ParticleSystemRenderer, which names it as its base. Keeping that order when adding a type means
// a name is already registered when a later type refers to it.
void RegisterRenderTypes(TypeRegistry& registry) {
  // The text leaves out the k of the enumerator, so kSolidColor is written SolidColor. The two are
  // tied only by this table: renaming an enumerator in code leaves the text, and the data that
  // uses it, unchanged.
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
  registry.RegisterEnum<ShaderPropertyType>("ShaderPropertyType",
                                            {{"Color", ShaderPropertyType::kColor},
                                             {"Vector", ShaderPropertyType::kVector},
                                             {"Float", ShaderPropertyType::kFloat},
                                             {"Range", ShaderPropertyType::kRange},
                                             {"Texture", ShaderPropertyType::kTexture},
                                             {"Int", ShaderPropertyType::kInt}});
  registry.RegisterEnum<FilterMode>("FilterMode", {{"Point", FilterMode::kPoint},
                                                   {"Bilinear", FilterMode::kBilinear},
                                                   {"Trilinear", FilterMode::kTrilinear}});
  registry.RegisterEnum<TextureWrapMode>("TextureWrapMode",
                                         {{"Repeat", TextureWrapMode::kRepeat},
                                          {"Clamp", TextureWrapMode::kClamp},
                                          {"Mirror", TextureWrapMode::kMirror},
                                          {"MirrorOnce", TextureWrapMode::kMirrorOnce}});
  registry.RegisterEnum<LightType>("LightType", {{"Spot", LightType::kSpot},
                                                 {"Directional", LightType::kDirectional},
                                                 {"Point", LightType::kPoint}});
  registry.RegisterEnum<LightRenderMode>("LightRenderMode",
                                         {{"Auto", LightRenderMode::kAuto},
                                          {"ForcePixel", LightRenderMode::kForcePixel},
                                          {"ForceVertex", LightRenderMode::kForceVertex}});
  registry.Register<Shader>("Shader");
  registry.Register<Material>("Material");
  registry.RegisterEnum<TextureFormat>("TextureFormat", {{"Alpha8", TextureFormat::kAlpha8},
                                                         {"RGB24", TextureFormat::kRGB24},
                                                         {"RGBA32", TextureFormat::kRGBA32}});
  // The text here is sRGB while the enumerator is kSRGB, so a name cannot always be derived by
  // dropping the k.
  registry.RegisterEnum<RenderTextureReadWrite>("RenderTextureReadWrite",
                                                {{"Default", RenderTextureReadWrite::kDefault},
                                                 {"Linear", RenderTextureReadWrite::kLinear},
                                                 {"sRGB", RenderTextureReadWrite::kSRGB}});
  registry.Register<Texture>("Texture");
  registry.Register<Texture2D>("Texture2D");
  registry.Register<Texture3D>("Texture3D");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<RenderTexture>("RenderTexture");
  // The base that ParticleSystemRenderer::RegisterType refers to through Base<Renderer>.
  registry.Register<Renderer>("Renderer");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  // Particles and lines
  registry.RegisterEnum<ParticleSystemSimulationSpace>(
      "ParticleSystemSimulationSpace", {{"Local", ParticleSystemSimulationSpace::Local},
                                        {"World", ParticleSystemSimulationSpace::World}});
  // The values are 0, 1, 4 and 5, so they are not positions in this list: Cone is the third entry
  // but has the value 4. Pairing each name with its enumerator keeps the gap harmless. These names
  // appear in the type field of a system's shape.
  registry.RegisterEnum<ParticleSystemShapeType>(
      "ParticleSystemShapeType", {{"Sphere", ParticleSystemShapeType::Sphere},
                                  {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                  {"Cone", ParticleSystemShapeType::Cone},
                                  {"Box", ParticleSystemShapeType::Box}});
  // Unlike the two enums above, this one is not a setting of the system but an argument of
  // ParticleSystem::Stop.
  registry.RegisterEnum<ParticleSystemStopBehavior>(
      "ParticleSystemStopBehavior",
      {{"StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear},
       {"StopEmitting", ParticleSystemStopBehavior::StopEmitting}});
  // In a scene file the shape is an object nested in this type's fields. Its members are named in
  // ParticleSystemShape::RegisterStruct, so a new shape member is added there and not here.
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  // The scene file test loads this type and the two before it by these exact names, so renaming
  // one of them has to be matched there.
  registry.Register<LineRenderer>("LineRenderer");
}

}  // namespace engine
