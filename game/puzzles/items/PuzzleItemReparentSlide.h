#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

// A slider and the item it is slid onto.
struct SlidePair {
  engine::Ref<PuzzleItemCollidingSlider> slider;
  engine::Ref<PuzzleItem> target;
  // Run time.
  bool reparented = false;
  engine::Vector3 pinned_local_position;

  static void RegisterStruct(engine::StructBuilder<SlidePair>& b);
};

// The saved record: per pair, whether its slider sits on its target and where.
struct ReparentSlideState : PuzzleItemState {
  std::vector<bool> reparented;
  std::vector<engine::Vector3> pinned_positions;

  static void RegisterFields(SavedStateBuilder<ReparentSlideState>& b);
};

// Chains sliders onto their targets: a slider slid home is moved under its target, pinned
// there and locked, and the target becomes active and carries it from then on. Solved when
// every target is solved; AllSlid is raised when every slider has been slid home.
class PuzzleItemReparentSlide : public PuzzleItem {
 public:
  engine::Event<engine::EventArgs> AllSlid;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const std::vector<SlidePair>& Pairs() const { return pairs_; }
  void SetPairs(std::vector<SlidePair> pairs) { pairs_ = std::move(pairs); }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemReparentSlide>& a) {
    a.Raises("AllSlid", &PuzzleItemReparentSlide::AllSlid).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemReparentSlide>& t);

 private:
  void OnSliderSolved(engine::Object* sender, const engine::EventArgs& args);
  static void Reparent(SlidePair& pair, PuzzleItemCollidingSlider& slider, PuzzleItem& target);
  void LogMissingOnce();

  std::vector<SlidePair> pairs_;
  std::vector<engine::ScopedSubscription> subscriptions_;
  bool missing_logged_ = false;
};

}  // namespace cindral
