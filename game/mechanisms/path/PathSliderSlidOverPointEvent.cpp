/*
 * Listens to the path-slider item on the same object and raises this node's own events in answer,
 * passing on just the point.
 */
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"

#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"

namespace cindral {

void PathSliderSlidOverPointEvent::Start() {
  engine::Event<PathSliderPointArgs>* over = nullptr;
  engine::Event<PathSliderPointArgs>* away = nullptr;
  // The single item is asked for first, so when both kinds are present the multiple's events are
  // never subscribed to.
  if (auto* single = GetComponent<PuzzleItemPathSlider>()) {
    over = &single->SlidOverPoint;
    away = &single->SlidAwayFromPoint;
  } else if (auto* multiple = GetComponent<PuzzleItemPathSliderMultiple>()) {
    over = &multiple->SlidOverPoint;
    away = &multiple->SlidAwayFromPoint;
  }
  // Without a path-slider item the component stays silent.
  if (over == nullptr) return;
  // The handlers capture this component, and the subscriptions are kept in its members. Inside
  // them the event names mean this node's outputs, not the item's.
  over_ = over->Add(this, [this](engine::Object*, const PathSliderPointArgs& args) {
    Relay(SlidOverPoint, args);
  });
  away_ = away->Add(this, [this](engine::Object*, const PathSliderPointArgs& args) {
    Relay(SlidAwayFromPoint, args);
  });
}

void PathSliderSlidOverPointEvent::Relay(engine::Event<PointEventArgs>& output,
                                         const PathSliderPointArgs& args) {
  // With no graph listening, nothing is built or raised.
  if (!output.HasHandlers()) return;
  PointEventArgs relayed;
  relayed.point = args.point;
  Raise(output, relayed);
}

void PathSliderSlidOverPointEvent::RegisterType(
    engine::TypeBuilder<PathSliderSlidOverPointEvent>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
