/*
 * Enters the save components and their saved records in two registries, each type under a name
 * string. Components go to the registry passed in, while records go to the global
 * SavedStateRegistry, so a component that saves its own record type needs an entry in both. The
 * blender, for example, is registered as a component and its LightPresetState as a record.
 */
#include "game/save/RegisterSaveTypes.h"

#include "game/save/AnimationPlayableSaver.h"
#include "game/save/AnimationPlaybackSaver.h"
#include "game/save/AnimationSaver.h"
#include "game/save/AreaAssetList.h"
#include "game/save/AreaSecondaryAssetList.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/save/LightPresetBlender.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SaveableEnabledBase.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/SceneSaveRegistration.h"
#include "game/save/TransformSaver.h"

namespace cindral {

void RegisterSaveTypes(engine::TypeRegistry& registry) {
  registry.Register<SaveableBehaviour>("SaveableBehaviour");
  registry.Register<SceneSaveRegistration>("SceneSaveRegistration");
  registry.Register<SaveManager>("SaveManager");
  registry.Register<SaveSlotManager>("SaveSlotManager");
  registry.Register<TransformSaver>("TransformSaver");
  registry.Register<ComponentEnabledSaver>("ComponentEnabledSaver");
  registry.Register<AnimationSaver>("AnimationSaver");
  registry.Register<AnimationPlayableSaver>("AnimationPlayableSaver");
  registry.Register<AnimationPlaybackSaver>("AnimationPlaybackSaver");
  registry.Register<SaveableEnabledBase>("SaveableEnabledBase");
  registry.Register<LightPresetBlender>("LightPresetBlender");
  registry.Register<AreaAssetList>("AreaAssetList");
  registry.Register<AreaSecondaryAssetList>("AreaSecondaryAssetList");

  // This registry is shared by the whole process and does not depend on the argument, so a call
  // with another TypeRegistry registers the records here again.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<TransformSaverState>("TransformSaverState");
  records.Register<ComponentEnabledSaverState>("ComponentEnabledSaverState");
  records.Register<AnimationSaverState>("AnimationSaverState");
  records.Register<AnimationPlayableSaverState>("AnimationPlayableSaverState");
  records.Register<SaveableEnabledState>("SaveableEnabledState");
  // The type that LightPresetBlender::CreateSavedState makes; its one own field is the preset
  // index.
  records.Register<LightPresetState>("LightPresetState");
}

}  // namespace cindral
