/*
 * Enters the platform folder's types into the engine's type registry under their names, then
 * passes the same registry on for the autoplay types. One entry goes elsewhere: TelemetryState is
 * put into the global SavedStateRegistry, so calling this has an effect beyond the registry it is
 * given.
 */
#include "game/platform/RegisterPlatformTypes.h"

#include "game/platform/AchievementService.h"
#include "game/platform/AsyncPrefabLoader.h"
#include "game/platform/BundleManager.h"
#include "game/platform/CursorController.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/GizmoMath.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/platform/QMFacebook.h"
#include "game/platform/SlotOptionsScreen.h"
#include "game/platform/StartupSceneLoader.h"
#include "game/platform/TelemetryReporter.h"
#include "game/platform/TwitterShare.h"
#include "game/platform/ValueEventRelay.h"
#include "game/platform/autoplay/RegisterAutoPlayTypes.h"

namespace cindral {

void RegisterPlatformTypes(engine::TypeRegistry& registry) {
  registry.Register<AchievementService>("AchievementService");
  registry.Register<AsyncPrefabLoader>("AsyncPrefabLoader");
  registry.Register<BundleManager>("BundleManager");
  registry.Register<CursorController>("CursorController");
  registry.Register<DebugMenu>("DebugMenu");
  registry.Register<GizmoMath>("GizmoMath");
  registry.Register<ImageSequencePlayer>("ImageSequencePlayer");
  registry.Register<SlotOptionsScreen>("SlotOptionsScreen");
  registry.Register<StartupSceneLoader>("StartupSceneLoader");
  registry.Register<TelemetryReporter>("TelemetryReporter");
  // Saved state has its own registry, so this line does not depend on the argument as its
  // neighbours do.
  SavedStateRegistry::Global().Register<TelemetryState>("TelemetryState");
  registry.Register<TwitterShare>("TwitterShare");
  // Sharing itself goes through static functions and does not need this entry; scenes that name
  // the component do.
  registry.Register<QMFacebook>("QMFacebook");
  registry.Register<ValueEventRelay>("ValueEventRelay");
  RegisterAutoPlayTypes(registry);
}

}  // namespace cindral
