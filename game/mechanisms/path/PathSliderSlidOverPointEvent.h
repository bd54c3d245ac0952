#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

struct PathSliderPointArgs;

// "Puzzle Item Path Slider Slid Over Point": relays to the level graphs the point reports of
// the path-slider item on its object (the single item when both kinds are there).
class PathSliderSlidOverPointEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath =
      "Cindral/uScript/Events/Path Slider Slid Over Point Event";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Puzzle Item Path Slider Slid Over Point";
  static constexpr const char* kDescription =
      "Fired when the attached PuzzleItemPathSlider or PuzzleItemPathSliderMultiple has slid over "
      "one of the puzzle points";

  struct PointEventArgs : engine::EventArgs {
    engine::GameObject* point = nullptr;
    engine::GameObject* Point() const { return point; }
  };

  engine::Event<PointEventArgs> SlidOverPoint;      // output "Slid Over Point"
  engine::Event<PointEventArgs> SlidAwayFromPoint;  // output "Slid Away from  Point"

  void Start() override;

  static void DescribeSockets(engine::NodeAdapter<PathSliderSlidOverPointEvent>& a) {
    auto point = [](const PointEventArgs& e) { return engine::Variant(e.point); };
    a.Requires("PuzzleItemPathSlider|PuzzleItemPathSliderMultiple");
    a.Raises<PointEventArgs>("Slid Over Point", &PathSliderSlidOverPointEvent::SlidOverPoint,
                             {{"Point", point}})
        .Raises<PointEventArgs>("Slid Away from  Point",
                                &PathSliderSlidOverPointEvent::SlidAwayFromPoint,
                                {{"Point", point}});
  }

  static void RegisterType(engine::TypeBuilder<PathSliderSlidOverPointEvent>& t);

 private:
  void Relay(engine::Event<PointEventArgs>& output, const PathSliderPointArgs& args);

  engine::ScopedSubscription over_;
  engine::ScopedSubscription away_;
};

}  // namespace cindral
