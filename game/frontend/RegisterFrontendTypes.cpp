/*
 * Enters the components of menus, pause screen, localisation, page viewer and remote texts in the
 * type registry the caller passes, each under a fixed name. The saved state of the page collection
 * goes to a separate, global registry in the same call.
 */
#include "game/frontend/RegisterFrontendTypes.h"

#include "game/frontend/CanvasGroupPulse.h"
#include "game/frontend/CanvasGroupTween.h"
#include "game/frontend/CreateSlotScreen.h"
#include "game/frontend/Credits.h"
#include "game/frontend/DelayedCanvasFadeIn.h"
#include "game/frontend/DeviceInfoPanel.h"
#include "game/frontend/LocalizationCategorySet.h"
#include "game/frontend/LocalizationSourceAsset.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/LocalizeTexture.h"
#include "game/frontend/LocalizedLabel.h"
#include "game/frontend/LocalizedSprite.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/NewsBanner.h"
#include "game/frontend/NoteConsole.h"
#include "game/frontend/OptionsScreen.h"
#include "game/frontend/PageBookViewer.h"
#include "game/frontend/PageCollection.h"
#include "game/frontend/PauseHomePanel.h"
#include "game/frontend/PauseScreen.h"
#include "game/frontend/RemoteTextLoader.h"
#include "game/frontend/RemoteTextOverrides.h"
#include "game/frontend/ReturnToMenuPanel.h"
#include "game/frontend/ScreenshotCapture.h"
#include "game/frontend/SelectGameScreen.h"
#include "game/frontend/SelectSlotScreen.h"
#include "game/frontend/SignedRemoteTextLoader.h"
#include "game/frontend/StaggeredReveal.h"
#include "game/frontend/UiSoundTrigger.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/screen/FrontEndStartPanel.h"

namespace cindral {

// The names are string literals, independent of the C++ identifiers: renaming a class leaves its
// registered name as it was until the string is edited too. A new component needs both its include
// above and a line here.
void RegisterFrontendTypes(engine::TypeRegistry& registry) {
  registry.Register<LocalizationCategorySet>("LocalizationCategorySet");
  registry.Register<LocalizationSourceAsset>("LocalizationSourceAsset");
  registry.Register<LocalizeText>("LocalizeText");
  registry.Register<LocalizedLabel>("LocalizedLabel");
  registry.Register<LocalizedSprite>("LocalizedSprite");
  registry.Register<LocalizeTexture>("LocalizeTexture");
  registry.Register<OptionsScreen>("OptionsScreen");
  registry.Register<MainMenu>("MainMenu");
  registry.Register<SelectSlotScreen>("SelectSlotScreen");
  registry.Register<CreateSlotScreen>("CreateSlotScreen");
  registry.Register<SelectGameScreen>("SelectGameScreen");
  registry.Register<Credits>("Credits");
  registry.Register<DeviceInfoPanel>("DeviceInfoPanel");
  registry.Register<FrontEndStartPanel>("FrontEndStartPanel");
  registry.Register<ReturnToMenuPanel>("ReturnToMenuPanel");
  registry.Register<PageCollection>("PageCollection");
  registry.Register<PageBookViewer>("PageBookViewer");
  // This one ignores the registry parameter and goes to the process-wide SavedStateRegistry, so a
  // call with a private registry still changes global state. It registers the state type,
  // PageCollectionState, while the component PageCollection is registered above.
  SavedStateRegistry::Global().Register<PageCollectionState>("PageCollectionState");
  registry.Register<PauseHomePanel>("PauseHomePanel");
  registry.Register<PauseScreen>("PauseScreen");
  registry.Register<CanvasGroupPulse>("CanvasGroupPulse");
  registry.Register<CanvasGroupTween>("CanvasGroupTween");
  registry.Register<DelayedCanvasFadeIn>("DelayedCanvasFadeIn");
  registry.Register<UiSoundTrigger>("UiSoundTrigger");
  registry.Register<NoteConsole>("NoteConsole");
  registry.Register<NewsBanner>("NewsBanner");
  registry.Register<StaggeredReveal>("StaggeredReveal");
  registry.Register<ScreenshotCapture>("ScreenshotCapture");
  // RemoteTextLoader's static functions add this component and the signed one to objects at run
  // time; each is a type of its own here, and registering one does not cover the other.
  registry.Register<RemoteTextLoader>("RemoteTextLoader");
  registry.Register<SignedRemoteTextLoader>("SignedRemoteTextLoader");
  registry.Register<RemoteTextOverrides>("RemoteTextOverrides");
}

}  // namespace cindral
