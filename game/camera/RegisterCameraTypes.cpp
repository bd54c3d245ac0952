/*
 * Enters the component, data and node types of the camera area, with a few from neighbouring
 * areas, under their text names. Two registries are filled: scene types go into the one passed in,
 * while saved-state types go into the global SavedStateRegistry whatever the argument is. The
 * function has no branches and returns nothing, so a single call makes the whole list known.
 */
#include "game/camera/RegisterCameraTypes.h"

#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/CameraAngleVisibility.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraFacer.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraLimitsFixed.h"
#include "game/camera/CameraLimitsOutward.h"
#include "game/camera/CameraLimitsOutwardPitch.h"
#include "game/camera/CameraLimitsOutwardPitchAndYaw.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraLimitsPitchAndRadial.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/camera/CameraLimitsRadial.h"
#include "game/camera/CameraPath.h"
#include "game/camera/CameraShakeData.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/CameraTransitionSettings.h"
#include "game/camera/Face.h"
#include "game/camera/FaceAmbience.h"
#include "game/camera/FaceCameraWobble.h"
#include "game/camera/FaceLink.h"
#include "game/camera/FaceSavedState.h"
#include "game/camera/FaceVisibilityToggle.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/MotionValueDriver.h"
#include "game/camera/PerlinMaterialScroller.h"
#include "game/camera/PerlinRotationWobble.h"
#include "game/camera/PerlinWobble.h"
#include "game/camera/ShowSuperZoomEffectComponent.h"
#include "game/camera/StateMarker.h"
#include "game/camera/SuperZoomEffectTransitionComponent.h"
#include "game/camera/TimedHintPrompt.h"
#include "game/mechanisms/FaceAnchorList.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/rendering/PostFXEffect.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/lights/AmbientLightFader.h"
#include "game/scenefx/lights/LightIntensityFader.h"
#include "game/scenefx/materials/SaveableMaterialIndex.h"
#include "game/scenefx/materials/SharedMaterialSwapper.h"
#include "game/scenefx/motion/ThreeStateMotion.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"
#include "game/scenefx/textures/MaterialTimeAnimator.h"

namespace cindral {

// Each name is a string typed beside its class, and here the two agree throughout. The compiler
// cannot check that, so a renamed class needs a decision on whether its text name should follow. A
// new entry also needs its header included above, because the template is instantiated with the
// class itself.
void RegisterCameraTypes(engine::TypeRegistry& registry) {
  // The camera limit variants are separate entries, each with its own name, so registering the
  // plain CameraLimits does not stand in for the others.
  registry.Register<CameraLimits>("CameraLimits");
  registry.Register<CameraLimitsFixed>("CameraLimitsFixed");
  registry.Register<CameraLimitsOutward>("CameraLimitsOutward");
  registry.Register<CameraLimitsOutwardPitch>("CameraLimitsOutwardPitch");
  registry.Register<CameraLimitsOutwardPitchAndYaw>("CameraLimitsOutwardPitchAndYaw");
  registry.Register<CameraLimitsPitch>("CameraLimitsPitch");
  registry.Register<CameraLimitsPitchAndRadial>("CameraLimitsPitchAndRadial");
  registry.Register<CameraLimitsPitchAndYaw>("CameraLimitsPitchAndYaw");
  registry.Register<CameraLimitsRadial>("CameraLimitsRadial");
  registry.Register<CameraTransitionSettings>("CameraTransitionSettings");
  registry.Register<CameraPath>("CameraPath");
  registry.Register<CameraTransition>("CameraTransition");
  registry.Register<CameraController>("CameraController");
  registry.Register<CameraShakeData>("CameraShakeData");
  registry.Register<CameraShakeHelper>("CameraShakeHelper");
  registry.Register<CameraAngleVisibility>("CameraAngleVisibility");
  registry.Register<Face>("Face");
  registry.Register<FaceZoomView>("FaceZoomView");
  // The component is what gets registered, not the ShowSuperZoomEffect graph; the component's
  // constructor creates the graph itself.
  registry.Register<ShowSuperZoomEffectComponent>("ShowSuperZoomEffectComponent");
  registry.Register<SuperZoomEffectTransitionComponent>("SuperZoomEffectTransitionComponent");
  registry.Register<BlockPuzzleItemCollision>("BlockPuzzleItemCollision");
  registry.Register<FaceLink>("FaceLink");
  registry.Register<FaceAmbience>("FaceAmbience");
  registry.Register<FaceVisibilityToggle>("FaceVisibilityToggle");
  registry.Register<CameraFacer>("CameraFacer");
  registry.Register<MotionValueDriver>("MotionValueDriver");
  registry.Register<FaceCameraWobble>("FaceCameraWobble");
  // Registration leads to PerlinWobble's RegisterType, which exposes its noise channels under the
  // name Channels.
  registry.Register<PerlinWobble>("PerlinWobble");
  registry.Register<PerlinRotationWobble>("PerlinRotationWobble");
  registry.Register<StateMarker>("StateMarker");
  registry.Register<TimedHintPrompt>("TimedHintPrompt");
  // Goes to the global saved-state registry, not to the registry argument. A caller that passes a
  // registry of its own, as a test might, still changes this shared one.
  SavedStateRegistry::Global().Register<FaceSavedState>("FaceSavedState");

  // Services of other subsystems, in least form.
  registry.Register<AmbientLightFader>("AmbientLightFader");
  registry.Register<LightIntensityFader>("LightIntensityFader");
  registry.Register<SaveableMaterialIndex>("SaveableMaterialIndex");
  // The state type is listed straight after the component it is named for. The two live in
  // different registries, so one entry does not cover the other, and both lines belong together
  // when either is moved or removed.
  SavedStateRegistry::Global().Register<SaveableMaterialIndexState>("SaveableMaterialIndexState");
  registry.Register<SharedMaterialSwapper>("SharedMaterialSwapper");
  // Same pairing as above: the swapper in the passed registry, its state in the global one.
  SavedStateRegistry::Global().Register<SharedMaterialSwapperState>("SharedMaterialSwapperState");
  // A graph node rather than a scene component; ShowSuperZoomEffect holds two of them as plain
  // members.
  registry.Register<PlaySavedAnimationNode>("PlaySavedAnimationNode");
  registry.Register<FadeAnimationEventSource>("FadeAnimationEventSource");
  registry.Register<ThreeStateMotion>("ThreeStateMotion");
  registry.Register<MessageBox>("MessageBox");
  registry.Register<FoundItemPopup>("FoundItemPopup");
  registry.Register<MaterialTimeAnimator>("MaterialTimeAnimator");
  registry.Register<PerlinMaterialScroller>("PerlinMaterialScroller");
  registry.Register<FaceAnchorList>("FaceAnchorList");
  registry.Register<ObjectGroupToggle>("ObjectGroupToggle");
  registry.Register<SegmentSelectorRelay>("SegmentSelectorRelay");
  // Belongs to the ObjectGroupToggle entry a little further up; take both along if that type gets
  // registered elsewhere.
  SavedStateRegistry::Global().Register<ObjectGroupToggleState>("ObjectGroupToggleState");
}

}  // namespace cindral
