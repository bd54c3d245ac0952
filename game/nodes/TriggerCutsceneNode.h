#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class Cutscene;
class GameObject;
}  // namespace engine

namespace cindral {

// The "Trigger Cutscene" node: plays a transition cutscene through the controller, after which
// the camera eases into the end face (and onto the end transform); Finished when the cutscene
// this node started has finished, never for another one. Asked while another cutscene plays,
// the controller queues it, so Finished still comes once it has played; a queued start that
// cannot happen ends the wait without Finished. An In while it waits is ignored. The graph's
// state saver keeps which steps still wait (queued or playing) and runs their In again after a
// load.
class TriggerCutsceneNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Trigger Cutscene";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Cutscene", "EndFace", "End Transform".
  void In(engine::GameObject* cutscene, engine::GameObject* end_face,
          engine::GameObject* end_transform = nullptr);

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> Finished;

  engine::Cutscene* StartedCutscene() const { return cutscene_.Get(); }
  // Between a start the controller took (queued or playing) and its Finished; a cutscene
  // destroyed meanwhile is waited for no more.
  bool AwaitsFinished() const { return awaiting_ && cutscene_.Get() != nullptr; }

  // Input In (Cutscene, EndFace, End Transform); output Out; event Finished.

  static void DescribeSockets(engine::NodeAdapter<TriggerCutsceneNode>& a);

  static void RegisterType(engine::TypeBuilder<TriggerCutsceneNode>& t);

 private:
  void OnCutsceneFinished(engine::Cutscene* finished);

  engine::Ref<engine::Cutscene> cutscene_;
  bool awaiting_ = false;
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
};

}  // namespace cindral
