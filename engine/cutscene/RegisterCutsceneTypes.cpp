/*
 * Enters the cutscene components, and the one enum they need by name, into a type registry under
 * fixed strings.
 */
#include "engine/cutscene/RegisterCutsceneTypes.h"

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/cutscene/CutsceneAudioClip.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/cutscene/CutsceneClip.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneShotClip.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/cutscene/DirectorCamera.h"

namespace engine {

void RegisterCutsceneTypes(TypeRegistry& registry) {
  // The strings are given apart from the C++ names, so renaming an enumerator or a class leaves
  // its registered name as it was. A new cutscene type has to be added to this list by hand to be
  // known to the registry.
  registry.RegisterEnum<CutsceneUpdateMode>(
      "CutsceneUpdateMode",
      {{"Scaled", CutsceneUpdateMode::kScaled}, {"Unscaled", CutsceneUpdateMode::kUnscaled}});
  registry.Register<Cutscene>("Cutscene");
  registry.Register<CutsceneGroup>("CutsceneGroup");
  registry.Register<CutsceneTrack>("CutsceneTrack");
  registry.Register<CutsceneCameraTrack>("CutsceneCameraTrack");
  registry.Register<CutsceneClip>("CutsceneClip");
  registry.Register<CutsceneShotClip>("CutsceneShotClip");
  registry.Register<CutsceneAnimationClip>("CutsceneAnimationClip");
  registry.Register<CutsceneAudioClip>("CutsceneAudioClip");
  registry.Register<DirectorCamera>("DirectorCamera");
}

}  // namespace engine
