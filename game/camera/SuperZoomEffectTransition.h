#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/DrivenNode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/nodes/WaitNode.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The graph that dresses the full-size copy of a miniature: Teleport Backwards switches the
// effect object's group on after 0.8 s and plays its clip in; Focussed On Face plays the clip
// out after 0.2 s and then switches the group off. Both delays block input while they run, and
// each entry has its own nodes, so one never cuts the other short.
class SuperZoomEffectTransition : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/SuperZoomEffectTransition";
  static constexpr const char* kClipName = "SuperZoomEffectTransition";
  static constexpr float kTeleportDelay = 0.8f;
  static constexpr float kFocusDelay = 0.2f;
  // The external entries a host links, with their one parameter.
  static constexpr const char* kTeleportInput = "TeleportBackwards";
  static constexpr const char* kFocusInput = "FocussedOnFace";
  static constexpr const char* kEffectParam = "SuperZoomEffect";

  SuperZoomEffectTransition();
  ~SuperZoomEffectTransition() override;

  // External entries (parameter "SuperZoomEffect").
  void TeleportBackwards(engine::GameObject* super_zoom_effect);
  void FocussedOnFace(engine::GameObject* super_zoom_effect);

  void OnUpdate() override;

  static void RegisterType(engine::TypeBuilder<SuperZoomEffectTransition>& t) {
    t.Base<engine::ScriptGraph>();
  }

 private:
  void AfterTeleportDelay();
  void AfterFocusDelay();
  void OnOutFinished(engine::Object* sender, const engine::EventArgs& args);
  void SetGroupActive(bool active);

  WaitNode teleport_delay_;
  WaitNode focus_delay_;
  engine::PlayAnimationNode out_player_;
  engine::PlayAnimationNode in_player_;
  engine::DrivenNode teleport_driven_{teleport_delay_, this,
                                      &SuperZoomEffectTransition::AfterTeleportDelay};
  engine::DrivenNode focus_driven_{focus_delay_, this, &SuperZoomEffectTransition::AfterFocusDelay};
  engine::Ref<engine::GameObject> target_;
};

}  // namespace cindral
