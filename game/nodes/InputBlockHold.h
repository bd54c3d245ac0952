#pragma once

#include "engine/base/Ref.h"

namespace cindral {

class CindralController;

// The one input block a script node may hold on the game controller. The node says whether its
// work wants the block (Want on start, Release on completion or stop) and passes on its owner's
// enable and disable; the block is held exactly while both hold, so the controller's counter
// comes back down on every path: completion, stop, the owner disabled, the node destroyed.
// The release goes to the controller that took the block, never to a later one.
class InputBlockHold {
 public:
  InputBlockHold() = default;
  InputBlockHold(const InputBlockHold&) = delete;
  InputBlockHold& operator=(const InputBlockHold&) = delete;
  ~InputBlockHold();

  // A second Want while wanted keeps the one block.
  void Want();
  void Release();
  void SetOwnerActive(bool active);

  bool IsWanted() const { return wanted_; }
  bool IsHeld() const { return held_; }

 private:
  void Sync();

  bool wanted_ = false;
  bool owner_active_ = true;
  bool held_ = false;
  engine::Ref<CindralController> controller_;
};

}  // namespace cindral
