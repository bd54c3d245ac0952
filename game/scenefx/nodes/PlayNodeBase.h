#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/vscript/GraphLogic.h"
#include "game/nodes/InputBlockHold.h"

namespace cindral {

// What the game's play nodes share: Out, the Finished event, and at most one input block on the
// controller, taken when a run asks for it and let go when the watched run ends, when an In
// starts nothing, while the owner is disabled and when the node goes.
class PlayNodeBase : public engine::GraphLogic {
 public:
  bool Out() const { return true; }
  engine::Event<engine::EventArgs> Finished;

  bool HoldsBlock() const { return block_.IsHeld(); }

  void OnEnable() override { block_.SetOwnerActive(true); }
  void OnDisable() override { block_.SetOwnerActive(false); }
  void OnDestroy() override { block_.Release(); }

  static void RegisterType(engine::TypeBuilder<PlayNodeBase>& t) { t.Base<engine::GraphLogic>(); }

 protected:
  // A looping run never ends by itself: blocking for it would lock the game, so it is dropped
  // with a warning naming what plays.
  static bool BlockAllowed(bool block_input, engine::WrapMode wrap_mode, const char* node,
                           const std::string& what);
  // A second take while held keeps the one block.
  void TakeBlock() { block_.Want(); }
  void ReleaseBlock() { block_.Release(); }
  // The watched run ended: the block goes, then Finished is raised.
  void FinishRun();

 private:
  InputBlockHold block_;
};

}  // namespace cindral
