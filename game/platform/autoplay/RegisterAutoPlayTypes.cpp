/*
 * Enters the automated play's types in a type registry, each under a string equal to its class
 * name. It is one flat run of calls on the caller's registry, with no condition, no result and no
 * state of its own, so each run makes the same registrations. The class and its string are written
 * separately and have to be kept in step by hand.
 */
#include "game/platform/autoplay/RegisterAutoPlayTypes.h"

#include "game/platform/autoplay/AutoPlayAction.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayDriveSlider.h"
#include "game/platform/autoplay/AutoPlayEnterArea.h"
#include "game/platform/autoplay/AutoPlayExitExamine.h"
#include "game/platform/autoplay/AutoPlayGiveEyepiece.h"
#include "game/platform/autoplay/AutoPlayGiveItems.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/platform/autoplay/AutoPlayItemHook.h"
#include "game/platform/autoplay/AutoPlayLogError.h"
#include "game/platform/autoplay/AutoPlayNoAction.h"
#include "game/platform/autoplay/AutoPlayPressButton.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlaySetAreaPuzzleState.h"
#include "game/platform/autoplay/AutoPlaySetBehaviourEnabled.h"
#include "game/platform/autoplay/AutoPlaySetBlackboardBool.h"
#include "game/platform/autoplay/AutoPlaySetGoggles.h"
#include "game/platform/autoplay/AutoPlaySetMaterialIndex.h"
#include "game/platform/autoplay/AutoPlaySetPuzzleState.h"
#include "game/platform/autoplay/AutoPlaySetRotatorAngle.h"
#include "game/platform/autoplay/AutoPlaySpinObject.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"
#include "game/platform/autoplay/AutoPlayTouchEverything.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/platform/autoplay/AutoPlayWakeRotatable.h"
#include "game/platform/autoplay/AutoPlayWrongDrops.h"

namespace cindral {

// Nothing here finds types by itself: a new one needs its header among the includes and its own
// line in this list.
void RegisterAutoPlayTypes(engine::TypeRegistry& registry) {
  // The compiler checks the template argument but not the string. If this class were renamed, the
  // old argument would stop the build, while the old name in quotes would still compile and be
  // handed to the registry.
  registry.Register<AutoPlayRunner>("AutoPlayRunner");
  registry.Register<AutoPlayAction>("AutoPlayAction");
  registry.Register<AutoPlayDriveSlider>("AutoPlayDriveSlider");
  registry.Register<AutoPlayEnterArea>("AutoPlayEnterArea");
  registry.Register<AutoPlayExitExamine>("AutoPlayExitExamine");
  registry.Register<AutoPlayGiveEyepiece>("AutoPlayGiveEyepiece");
  registry.Register<AutoPlayGiveItems>("AutoPlayGiveItems");
  registry.Register<AutoPlayItemHook>("AutoPlayItemHook");
  registry.Register<AutoPlayLogError>("AutoPlayLogError");
  registry.Register<AutoPlayNoAction>("AutoPlayNoAction");
  registry.Register<AutoPlayPressButton>("AutoPlayPressButton");
  registry.Register<AutoPlaySetAreaPuzzleState>("AutoPlaySetAreaPuzzleState");
  registry.Register<AutoPlaySetBehaviourEnabled>("AutoPlaySetBehaviourEnabled");
  registry.Register<AutoPlaySetBlackboardBool>("AutoPlaySetBlackboardBool");
  registry.Register<AutoPlaySetGoggles>("AutoPlaySetGoggles");
  registry.Register<AutoPlaySetMaterialIndex>("AutoPlaySetMaterialIndex");
  // A different type from AutoPlaySetAreaPuzzleState above; the names differ by one word, so take
  // care that argument and string are changed on the same line.
  registry.Register<AutoPlaySetPuzzleState>("AutoPlaySetPuzzleState");
  registry.Register<AutoPlaySetRotatorAngle>("AutoPlaySetRotatorAngle");
  registry.Register<AutoPlayWakeRotatable>("AutoPlayWakeRotatable");
  registry.Register<AutoPlayTouches>("AutoPlayTouches");
  // From here on a type's name often differs from its header's: this one, the touch, tap, pinch
  // and drag types, and the message, front-end button and text types have no include named exactly
  // after them. Search for the class name rather than for a file.
  registry.Register<AutoPlayToucher>("AutoPlayToucher");
  registry.Register<AutoPlayTouchAction>("AutoPlayTouchAction");
  registry.Register<AutoPlayTapObject>("AutoPlayTapObject");
  registry.Register<AutoPlayDoubleTapFace>("AutoPlayDoubleTapFace");
  registry.Register<AutoPlayPinchFace>("AutoPlayPinchFace");
  registry.Register<AutoPlayDragObject>("AutoPlayDragObject");
  registry.Register<AutoPlayDragInventory>("AutoPlayDragInventory");
  registry.Register<AutoPlaySpinObject>("AutoPlaySpinObject");
  registry.Register<AutoPlayDismissMessage>("AutoPlayDismissMessage");
  registry.Register<AutoPlayPressFrontEndButton>("AutoPlayPressFrontEndButton");
  registry.Register<AutoPlayTypeText>("AutoPlayTypeText");
  registry.Register<AutoPlayAreaLog>("AutoPlayAreaLog");
  // The class ends in 'Asker' while the include is AutoPlayHintAsk.h; likewise
  // AutoPlayWrongDropper below and AutoPlayWrongDrops.h. The string follows the class, not the
  // header.
  registry.Register<AutoPlayHintAsker>("AutoPlayHintAsker");
  registry.Register<AutoPlayWrongDropper>("AutoPlayWrongDropper");
}

}  // namespace cindral
