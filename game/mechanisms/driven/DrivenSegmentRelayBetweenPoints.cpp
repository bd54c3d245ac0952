/*
 * Fits the segment relay to items that rotate between limits by replacing the item lookup and the
 * copy; the search for matching relays is inherited and still works by exact class.
 */
#include "game/mechanisms/driven/DrivenSegmentRelayBetweenPoints.h"

#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"

namespace cindral {

PuzzleItemRotatable* DrivenSegmentRelayBetweenPoints::FindItem() const {
  return GetComponent<PuzzleItemRotateBetweenPointsWithSegments>();
}

void DrivenSegmentRelayBetweenPoints::Follow(PuzzleItemRotatable& driver,
                                             PuzzleItemRotatable& item) {
  auto* from = dynamic_cast<PuzzleItemRotateBetweenPointsWithSegments*>(&driver);
  auto* to = dynamic_cast<PuzzleItemRotateBetweenPointsWithSegments*>(&item);
  // The base class's copy expects another item type, so both ends are checked against this one,
  // and a mismatch changes nothing.
  if (from == nullptr || to == nullptr) return;
  to->SetSegment(from->CurrentSegment(), from->TotalAngle());
}

void DrivenSegmentRelayBetweenPoints::RegisterType(
    engine::TypeBuilder<DrivenSegmentRelayBetweenPoints>& t) {
  t.Base<DrivenSegmentRelay>();
}

}  // namespace cindral
