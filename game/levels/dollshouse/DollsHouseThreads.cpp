// The doll's house graph's threads past their entry points: the start of play and the tutorial's
// hand-over, the camera's return after an area, and the placements that open the areas.
#include <initializer_list>
#include <string>

#include "game/levels/dollshouse/DollsHouseBuilder.h"

namespace cindral::levels {

using namespace dollshouse;

void DollsHouse::Builder::Chain(std::initializer_list<std::string> steps) {
  std::string previous;
  for (const std::string& step : steps) {
    if (!previous.empty()) L(previous + ".Out", step);
    previous = step.substr(0, step.find('.'));
  }
}

// Game started: with the tutorial's area seen the camera is placed as after a developer load;
// with only its finale seen the camera jumps to the drop text's face and shows the text; with
// neither the nested tutorial starts. The tutorial's two outputs set those flags and save.
void DollsHouse::Builder::StartOfPlay() {
  const std::string area_flag = FlagLabel("progressFlag");
  const std::string finale_flag = FlagLabel("dropTextPending");
  const std::string area_test = N("CompareBoolNode", 1);
  const std::string finale_test = N("CompareBoolNode", 16);
  L(area_flag, area_test + ".Bool");
  L(area_test + ".True", In("IsInSubLevel01"));
  L(area_test + ".False", In(finale_test));
  L(finale_flag, finale_test + ".Bool");
  L(finale_test + ".True", In(N("FocusOnFaceInstantNode", 7)));
  Chain({In(N("FocusOnFaceInstantNode", 7)), In(N("ShowTextNode", 2))});
  L(finale_test + ".False", std::string(kTutorialLabel) + ".ExternalInput");

  // The camera placement: nothing while inside an area; else face #6 while face #17 is locked,
  // face #17 itself when it is not. A missing component leaves the last value read.
  const std::string in_area = N("CompareBoolNode", 3);
  const std::string locked = N("CompareBoolNode", 2);
  L("IsInSubLevel01.Result", kInArea);
  L(kInArea, in_area + ".Bool");
  L("IsInSubLevel01.Out", In(in_area));
  L(in_area + ".False", In("IsLocked01"));
  L("IsLocked01.Result", kFaceLocked);
  L(kFaceLocked, locked + ".Bool");
  L("IsLocked01.Out", In(locked));
  L(locked + ".True", In(N("FocusOnFaceInstantNode", 1)));
  L(locked + ".False", In(N("FocusOnFaceInstantNode", 2)));

  L(N("SetBoolNode", 16) + ".Target", finale_flag);
  Chain({N("SetBoolNode", 16) + ".Set True", In(N("SaveProgressAndCheckpointNode", 27))});
  L(N("SetBoolNode", 1) + ".Target", area_flag);
  Chain({N("SetBoolNode", 1) + ".Set True", In(N("SaveProgressAndCheckpointNode", 2))});
}

// An area's completion screen closed: all eight names are compared, in order, and the one that
// matches moves the camera back after a short hold (the first area also swaps two face locks).
void DollsHouse::Builder::AreaReturns() {
  L("H001.Closed Area Name", kCompletedArea);
  const int kHolds[kAreaCount + 1] = {0, 6, 15, 23, 26, 27, 28, 25, 29};
  for (int area = 1; area <= kAreaCount; ++area) {
    const std::string compare = N("CompareStringNode", area);
    L(kCompletedArea, compare + ".A");
    const std::string hold = In(N("WaitNode", kHolds[area]));
    if (area == 1) {
      L(compare + ".Same", In(N("LockFaceNode", 6)));
      Chain({In(N("LockFaceNode", 6)), In(N("UnlockFaceNode", 8)), hold});
    } else {
      L(compare + ".Same", hold);
    }
  }
}

}  // namespace cindral::levels
