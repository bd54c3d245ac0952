#pragma once

#include "game/mechanisms/driven/DrivenSegmentRelay.h"

namespace cindral {

// The segment relay for segment items that rotate between limits.
class DrivenSegmentRelayBetweenPoints : public DrivenSegmentRelay {
 public:
  static void RegisterType(engine::TypeBuilder<DrivenSegmentRelayBetweenPoints>& t);

 protected:
  PuzzleItemRotatable* FindItem() const override;
  void Follow(PuzzleItemRotatable& driver, PuzzleItemRotatable& item) override;
};

}  // namespace cindral
