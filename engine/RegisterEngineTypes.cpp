/*
 * Passes one registry through the registration function of each engine library, scene types first,
 * then makes Texture2D the decoder of .png files in AssetStore. The decoder is set by a static
 * call and does not go through the registry, so it is not tied to the registry given here. A new
 * library needs its call added to this list.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/cutscene/RegisterCutsceneTypes.h"
#include "engine/io/AssetStore.h"
#include "engine/io/RegisterIoTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RegisterSceneTypes.h"
#include "engine/spline/RegisterSplineTypes.h"
#include "engine/text/RegisterTextTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/vscript/RegisterVscriptTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterUiTypes(registry);
  RegisterTextTypes(registry);
  RegisterIoTypes(registry);
  RegisterVscriptTypes(registry);
  RegisterAudioTypes(registry);
  RegisterAnimTypes(registry);
  RegisterSplineTypes(registry);
  RegisterCutsceneTypes(registry);
  // Image files are textures; the store and the textures know nothing of each other.
  AssetStore::RegisterFileDecoder(".png", &Texture2D::DecodeAsset);
}

}  // namespace engine
