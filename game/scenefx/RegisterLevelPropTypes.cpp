/*
 * Enters eleven types into the caller's type registry, seven prop components followed by four
 * script nodes, and touches no saved-state registry.
 */
#include "game/scenefx/RegisterLevelPropTypes.h"

#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"
#include "game/scenefx/levelprops/LevelCompleteInfo.h"
#include "game/scenefx/levelprops/LinkedAnimation.h"
#include "game/scenefx/levelprops/LinkedTransform.h"
#include "game/scenefx/levelprops/RotationAnimator.h"
#include "game/scenefx/nodes/IsInEditorNode.h"
#include "game/scenefx/nodes/MoveHeirarchyToLayer.h"
#include "game/scenefx/nodes/StopAudioEventSourceNode.h"
#include "game/scenefx/nodes/StopSavedAnimationNode.h"

namespace cindral {

// RegisterSceneFxTypes does not call this function, so a caller that runs just that one gets none
// of these types.
void RegisterLevelPropTypes(engine::TypeRegistry& registry) {
  registry.Register<RotationAnimator>("RotationAnimator");
  registry.Register<Journal>("Journal");
  registry.Register<JournalCover>("JournalCover");
  registry.Register<JournalPage>("JournalPage");
  registry.Register<LevelCompleteInfo>("LevelCompleteInfo");
  registry.Register<LinkedAnimation>("LinkedAnimation");
  registry.Register<LinkedTransform>("LinkedTransform");

  registry.Register<IsInEditorNode>("IsInEditorNode");
  // The string copies the class name letter by letter, Heirarchy included. Changing the spelling
  // in one place alone would leave the class registered under a name that no longer matches it.
  registry.Register<MoveHeirarchyToLayer>("MoveHeirarchyToLayer");
  registry.Register<StopAudioEventSourceNode>("StopAudioEventSourceNode");
  registry.Register<StopSavedAnimationNode>("StopSavedAnimationNode");
}

}  // namespace cindral
