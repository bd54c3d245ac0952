#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"

namespace cindral {

// A spring slider that, once armed, stays at the end of its travel when pulled to its
// solution: it lets go of its fingers, disables itself and raises Pulled once.
class PuzzleItemPullSlider : public PuzzleItemSpringSlider {
 public:
  using PulledEventHandler = engine::Event<engine::EventArgs>::Handler;

  engine::Event<engine::EventArgs> Pulled;

  void Start() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  void OnItemSolved(engine::Object* sender, const engine::EventArgs& args);

  bool Armed() const { return armed_; }
  void SetArmed(bool armed) { armed_ = armed; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemPullSlider>& a) {
    a.Raises("Pulled", &PuzzleItemPullSlider::Pulled).InheritsEvents<PuzzleItemSlider>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPullSlider>& t);

 private:
  // Out at the end of its travel, with no spring to pull it back.
  void HoldOut();

  bool armed_ = false;
  engine::ScopedSubscription solved_;
};

}  // namespace cindral
