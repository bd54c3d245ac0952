#pragma once

#include "game/mechanisms/driven/DrivenRelayGroup.h"

namespace cindral {

class PuzzleItemRotatable;

// Keeps a group of segment rings in step with the ring last touched: a touch makes this ring
// the leader (relay disabled) and every linked ring a follower (relay enabled) that copies the
// leader's segment and angle each frame.
class DrivenSegmentRelay : public DrivenRelayGroup<PuzzleItemRotatable> {
 public:
  static void RegisterType(engine::TypeBuilder<DrivenSegmentRelay>& t);

 protected:
  // The segment item of this relay's kind on the object (null when there is none).
  PuzzleItemRotatable* FindItem() const override;
  // The relay of this relay's kind on the object.
  DrivenSegmentRelay* RelayOn(engine::GameObject* object) const override;
  // Puts the own item on the driver's segment and angle.
  void Follow(PuzzleItemRotatable& driver, PuzzleItemRotatable& item) override;
};

}  // namespace cindral
