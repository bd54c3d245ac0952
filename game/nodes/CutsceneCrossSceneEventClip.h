#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace cindral {

// Sends a cross-scene event when playback enters the clip; an empty name sends nothing.
class CutsceneCrossSceneEventClip : public engine::CutsceneClip {
 public:
  const std::string& EventName() const { return event_name_; }
  void SetEventName(std::string name) { event_name_ = std::move(name); }

  std::string Info() const override;

  static void RegisterType(engine::TypeBuilder<CutsceneCrossSceneEventClip>& t);

 protected:
  void OnEnter() override;

 private:
  std::string event_name_;
};

}  // namespace cindral
