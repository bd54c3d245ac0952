/*
 * Enters the driven mechanisms into two registries under fixed names: components into the registry
 * passed in, saved states into the global one. It then hands the same component registry on to the
 * scene mechanisms, the machines and the graph nodes. One call to this function therefore covers
 * those groups as well.
 */
#include "game/mechanisms/driven/RegisterDrivenTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/driven/CogHandle.h"
#include "game/mechanisms/driven/CogMotor.h"
#include "game/mechanisms/driven/CogReceiver.h"
#include "game/mechanisms/driven/CogReceiverEvent.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/save/SavedStateRegistry.h"
#include "game/mechanisms/driven/DrivenRelativeTransform.h"
#include "game/mechanisms/driven/DrivenRotation.h"
#include "game/mechanisms/driven/DrivenRotationScaled.h"
#include "game/mechanisms/driven/DrivenRotationScaledAbsolute.h"
#include "game/mechanisms/driven/DrivenRotationSpeedClamped.h"
#include "game/mechanisms/driven/DrivenSegmentRelay.h"
#include "game/mechanisms/driven/DrivenSegmentRelayBetweenPoints.h"
#include "game/mechanisms/driven/EmptyFX.h"
#include "game/mechanisms/driven/LeverDrivenAnimation.h"
#include "game/mechanisms/driven/LocalPositionMover.h"
#include "game/mechanisms/driven/RotationDrivenAnimation.h"
#include "game/mechanisms/driven/RotationDrivenAnimationOnChange.h"
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"
#include "game/mechanisms/driven/RotationDrivenMaterial.h"
#include "game/mechanisms/driven/RotationDrivenTranslation.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/mechanisms/driven/TranslationDrivenAnimation.h"
#include "game/mechanisms/driven/TranslationDrivenAnimationPlayable.h"
#include "game/mechanisms/driven/TranslationDrivenAudio.h"
#include "game/mechanisms/driven/TranslationDrivenBase.h"
#include "game/mechanisms/driven/TranslationDrivenRotation.h"
#include "game/mechanisms/driven/TranslationDrivenSlider.h"
#include "game/mechanisms/driven/TranslationDrivenTranslation.h"
#include "game/mechanisms/driven/TranslationDrivenTranslationFlattened.h"
#include "game/mechanisms/machines/RegisterMachineTypes.h"
#include "game/mechanisms/nodes/RegisterMechanismNodeTypes.h"
#include "game/mechanisms/scene/RegisterMechanismSceneTypes.h"

namespace cindral {

// The argument decides just where the components go. Saved states reach the global registry
// whichever registry is passed, so a second call with another registry registers the same state
// names again.
void RegisterDrivenTypes(engine::TypeRegistry& registry) {
  // The states of the cogs, the slider, the receiver and the lever animation come first; that of
  // SteamRumble is registered further down, beside its component.
  SavedStateRegistry::Global().Register<DrivenCogState>("DrivenCogState");
  SavedStateRegistry::Global().Register<CogSliderState>("CogSliderState");
  SavedStateRegistry::Global().Register<CogReceiverState>("CogReceiverState");
  SavedStateRegistry::Global().Register<LeverDrivenAnimationState>("LeverDrivenAnimationState");

  // A name is a string of its own, not derived from the template argument. Renaming a class leaves
  // its registered name as it was, and the compiler does not notice when the two differ.
  // RotationDrivenAnimationBase has no entry here: RotationDrivenAnimation and
  // RotationDrivenAnimationOnChange name engine::Behaviour as their base and take in the shared
  // fields through RegisterSettings.
  registry.Register<RotationDrivenAnimation>("RotationDrivenAnimation");
  registry.Register<RotationDrivenAnimationOnChange>("RotationDrivenAnimationOnChange");
  registry.Register<RotationDrivenAnimationPlayable>("RotationDrivenAnimationPlayable");
  registry.Register<RotationDrivenTranslation>("RotationDrivenTranslation");
  registry.Register<RotationDrivenMaterial>("RotationDrivenMaterial");
  // Unlike the rotation base, this one is registered under a name of its own, as is DrivenCogBase
  // below.
  registry.Register<TranslationDrivenBase>("TranslationDrivenBase");
  registry.Register<TranslationDrivenAnimation>("TranslationDrivenAnimation");
  registry.Register<TranslationDrivenAnimationPlayable>("TranslationDrivenAnimationPlayable");
  registry.Register<TranslationDrivenAudio>("TranslationDrivenAudio");
  registry.Register<TranslationDrivenRotation>("TranslationDrivenRotation");
  registry.Register<TranslationDrivenTranslation>("TranslationDrivenTranslation");
  registry.Register<TranslationDrivenTranslationFlattened>(
      "TranslationDrivenTranslationFlattened");
  registry.Register<TranslationDrivenSlider>("TranslationDrivenSlider");
  // Has no state type registered here: its one saved value, the current step, is declared with
  // SaveField in its own RegisterType.
  registry.Register<LocalPositionMover>("LocalPositionMover");
  registry.Register<DrivenRotation>("DrivenRotation");
  registry.Register<DrivenRotationScaled>("DrivenRotationScaled");
  registry.Register<DrivenRotationScaledAbsolute>("DrivenRotationScaledAbsolute");
  registry.Register<DrivenRotationSpeedClamped>("DrivenRotationSpeedClamped");
  registry.Register<DrivenRelativeTransform>("DrivenRelativeTransform");
  registry.Register<DrivenSegmentRelay>("DrivenSegmentRelay");
  registry.Register<DrivenSegmentRelayBetweenPoints>("DrivenSegmentRelayBetweenPoints");
  registry.Register<DrivenCogBase>("DrivenCogBase");
  registry.Register<DrivenCog>("DrivenCog");
  // CogHandle, CogMotor and CogReceiverEvent have no state type of their own name in this
  // function, while CogSlider and CogReceiver do.
  registry.Register<CogHandle>("CogHandle");
  registry.Register<CogSlider>("CogSlider");
  registry.Register<CogMotor>("CogMotor");
  registry.Register<CogReceiver>("CogReceiver");
  registry.Register<CogReceiverEvent>("CogReceiverEvent");
  registry.Register<LeverDrivenAnimation>("LeverDrivenAnimation");
  registry.Register<EmptyFX>("EmptyFX");
  // Goes to the global registry like the states at the top, although it stands among the
  // components.
  SavedStateRegistry::Global().Register<SteamRumbleState>("SteamRumbleState");
  registry.Register<SteamRumble>("SteamRumble");

  // The rotation watchers and other scene mechanisms that read or drive these parts.
  RegisterMechanismSceneTypes(registry);
  // The level machines built on the items and the path network.
  RegisterMachineTypes(registry);
  // The level graphs' nodes and event components for touches, inventory and rotation.
  RegisterMechanismNodeTypes(registry);
}

}  // namespace cindral
