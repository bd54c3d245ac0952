/*
 * Passes the clip's event name to the cross-scene event manager when playback enters the clip.
 * What has been sent is not taken back by this class on reverse.
 */
#include "game/nodes/CutsceneCrossSceneEventClip.h"

#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CutsceneClipCategory.h"

namespace cindral {

std::string CutsceneCrossSceneEventClip::Info() const {
  return engine::Str("Send event ", event_name_);
}

void CutsceneCrossSceneEventClip::OnEnter() {
  if (event_name_.empty()) return;
  // Without a manager the event is dropped silently; nothing is queued for later.
  if (CrossSceneEventManager* manager = CrossSceneEventManager::Instance())
    manager->SendEvent(event_name_);
}

void CutsceneCrossSceneEventClip::RegisterType(
    engine::TypeBuilder<CutsceneCrossSceneEventClip>& t) {
  t.Base<engine::CutsceneClip>()
      .Category(kCutsceneClipCategory)
      .Description("Trigger an QM Event")
      .Field("eventName", &CutsceneCrossSceneEventClip::event_name_);
}

}  // namespace cindral
