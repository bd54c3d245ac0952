#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class PathFollowerLocal;
class PuzzleItemRotateBetweenPointsWithSegments;
class VisibilityController;

// One body of a segment path mover and the selector segment that picks it.
struct PathMoverEntry {
  static constexpr int kAtFrom = 0;
  static constexpr int kAtTo = 1;
  static constexpr int kInMiddle = 2;

  engine::Ref<PathFollowerLocal> follower;
  int segment_index = 0;
  // Run time.
  bool selected_by_a = false;
  bool selected_by_b = false;
  int position = kInMiddle;

  static void RegisterStruct(engine::StructBuilder<PathMoverEntry>& b);
};

// An arrangement to reach: the expected position of each body, in the order of the bodies.
struct PathMoverSolution {
  std::vector<int> positions = std::vector<int>(4, 0);
  // Run time; saved by the item.
  bool reached = false;

  static void RegisterStruct(engine::StructBuilder<PathMoverSolution>& b);
};

struct PathMoverSolutionEventArgs {
  int index = 0;
  int Index() const { return index; }
};

struct SegmentPathMoverState : PuzzleItemState {
  // One flag per arrangement, in order.
  std::vector<bool> reached;

  static void RegisterFields(SavedStateBuilder<SegmentPathMoverState>& b) {
    b.Base<PuzzleItemState>().Field("Reached", &SegmentPathMoverState::reached);
  }
};

// Two segment selectors and a set of bodies on single path segments: the body picked by
// selector A is pulled to its segment's to-end, the one picked by B to its from-end, and a body
// picked by both to the middle. Arrangements the bodies come to rest in are reported once each;
// when all have been reached the item is solved and both selectors are disabled.
class PuzzleItemSegmentPathMover : public PuzzleItem {
 public:
  static constexpr int kForceOfA = 0;
  static constexpr int kForceOfB = 1;
  // How near each coordinate of a body must be to its target to count as there.
  static constexpr float kSettleTolerance = 0.02f;

  engine::Event<PathMoverSolutionEventArgs> SolutionReached;

  void Start() override;
  void Update() override;

  void SetSelectors(PuzzleItemRotateBetweenPointsWithSegments* a,
                    PuzzleItemRotateBetweenPointsWithSegments* b) {
    selector_a_ = a;
    selector_b_ = b;
  }
  std::vector<PathMoverEntry>& Movers() { return movers_; }
  void SetMovers(std::vector<PathMoverEntry> movers) { movers_ = std::move(movers); }
  std::vector<PathMoverSolution>& Solutions() { return solutions_; }
  void SetSolutions(std::vector<PathMoverSolution> solutions) { solutions_ = std::move(solutions); }
  void SetForceStrength(float strength) { force_strength_ = strength; }
  void SetSettleTime(float seconds) { settle_time_ = seconds; }
  bool Settled() const { return settled_; }
  // The entries picked by each selector; -1 for none.
  int CurrentA() const { return current_a_; }
  int CurrentB() const { return current_b_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSegmentPathMover>& a) {
    a.Raises<PathMoverSolutionEventArgs>(
         "SolutionReached", &PuzzleItemSegmentPathMover::SolutionReached,
         {{"Index", [](const PathMoverSolutionEventArgs& e) { return engine::Variant(e.index); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSegmentPathMover>& t);

 private:
  // The first entry picked by that segment, or -1.
  int EntryFor(int segment) const;
  // Selector A (pull_to_end) or B: updates the pick and pulls it; returns the entry picked.
  int Pick(PuzzleItemRotateBetweenPointsWithSegments& selector, VisibilityController* visibility,
           bool pull_to_end, int& current);
  void UpdateSettling();
  bool Matches(size_t solution);
  void CheckSolutions();
  bool AnySelectorTouched();
  void ReportOnce(bool& reported, const char* what);

  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> selector_a_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> selector_b_;
  std::vector<PathMoverEntry> movers_;
  std::vector<PathMoverSolution> solutions_;
  float force_strength_ = 5.0f;
  float settle_time_ = 0.75f;

  int current_a_ = -1;
  int current_b_ = -1;
  engine::Ref<VisibilityController> visibility_a_;
  engine::Ref<VisibilityController> visibility_b_;
  float settle_timer_ = 0.0f;
  bool settled_ = false;
  bool selectors_reported_ = false;
  std::vector<bool> short_reported_;
};

}  // namespace cindral
