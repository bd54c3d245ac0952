#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The graph that dresses the zoom into a miniature: Begin shows the effect object and plays its
// clip in (input blocked, the pose saved), then puts its material back to index 0 and raises
// Begin Finished; End plays the clip out, hides the object, and raises End Finished once the
// hide has been reported.
class ShowSuperZoomEffect : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/ShowSuperZoomEffect";
  static constexpr const char* kClipName = "SuperZoomEffect";
  static constexpr int kMaterialIndex = 0;
  // The external sockets a host links: the two entries with their one parameter, the events.
  static constexpr const char* kBeginInput = "BeginSuperZoomEffect";
  static constexpr const char* kEndInput = "EndSuperZoomEffect";
  static constexpr const char* kEffectParam = "SuperZoomEffect";
  static constexpr const char* kBeginFinished = "Begin Finished";
  static constexpr const char* kEndFinished = "End Finished";

  ShowSuperZoomEffect();
  ~ShowSuperZoomEffect() override;

  // External entries (parameter "SuperZoomEffect").
  void BeginSuperZoomEffect(engine::GameObject* super_zoom_effect);
  void EndSuperZoomEffect(engine::GameObject* super_zoom_effect);

  // External events "Begin Finished" and "End Finished" (sender: this logic).
  engine::Event<engine::EventArgs> BeginFinished;
  engine::Event<engine::EventArgs> EndFinished;

  void OnUpdate() override;

  static void RegisterType(engine::TypeBuilder<ShowSuperZoomEffect>& t) {
    t.Base<engine::ScriptGraph>();
  }

 private:
  void OnInFinished(engine::Object* sender, const engine::EventArgs& args);
  void OnOutFinished(engine::Object* sender, const engine::EventArgs& args);
  void OnTurnedOff(engine::Object* sender, const engine::EventArgs& args);

  ToggleVisibilityNode toggle_;
  PlaySavedAnimationNode in_player_;
  PlaySavedAnimationNode out_player_;
  engine::Ref<engine::GameObject> target_;
};

}  // namespace cindral
