#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

class PuzzleItemRotatable;

// Raises Stopped when a rotating item that was turning comes to rest and nobody holds it any
// more; with disableAfterFiring it then switches itself off.
class RotatableStoppedEvent : public engine::Behaviour {
 public:
  engine::Event<engine::EventArgs> Stopped;

  void Update() override;

  PuzzleItemRotatable* Rotatable() const;
  void SetRotatable(PuzzleItemRotatable* rotatable);
  void SetDisableAfterFiring(bool disable) { disable_after_firing_ = disable; }
  bool WasMoving() const { return was_moving_; }

  static void DescribeSockets(engine::NodeAdapter<RotatableStoppedEvent>& a) {
    a.Raises("Stopped", &RotatableStoppedEvent::Stopped);
  }

  static void RegisterType(engine::TypeBuilder<RotatableStoppedEvent>& t);

 private:
  engine::Ref<PuzzleItemRotatable> rotatable_;
  bool disable_after_firing_ = true;
  bool was_moving_ = false;
  bool missing_logged_ = false;
};

}  // namespace cindral
