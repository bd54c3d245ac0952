#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/InputBlockHold.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Focus On Face" node: an animated move of the camera onto a face, at a chosen speed,
// optionally through a transition point; Finished when the move (or the cutscene that stands
// for it) ends, or at once when the face is already shown. With Block Physical Input it holds
// one input block until then; a focus the controller refuses, or a target without a face,
// releases the block at once, and so do the owner being disabled, the node going, and another
// camera move replacing the node's (Finished is then not raised).
class FocusOnFaceNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Focus On Face";
  static constexpr const char* kDescription = "Focus on specified face";
  static constexpr const char* kCategory = "Actions/Cindral";

  FocusOnFaceNode();
  ~FocusOnFaceNode() override;

  // Sockets "Face", "Speed Factor", "Transition Transform", "Calculate cam radius", "Block
  // Physical Input", "Play zoom audio".
  void In(engine::GameObject* face, float speed_factor = 1.0f,
          engine::GameObject* transition_transform = nullptr, bool calculate_radius = false,
          bool block_input = true, bool play_zoom_audio = false);

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> Finished;

  bool HoldsBlock() const { return block_.IsHeld(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Input In with its six sockets; output Out; event Finished.

  static void DescribeSockets(engine::NodeAdapter<FocusOnFaceNode>& a);

  static void RegisterType(engine::TypeBuilder<FocusOnFaceNode>& t);

 private:
  void OnFocusFinished(int focus);

  InputBlockHold block_;
  // Callbacks hold it weakly: one that comes after the node has gone does nothing.
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
  // Numbers each focus, so that a late callback of an earlier one ends nothing of a newer one.
  int focuses_ = 0;
};

}  // namespace cindral
