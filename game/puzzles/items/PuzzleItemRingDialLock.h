#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// One accepted combination of the lock: the segment each dial must show.
struct DialCombination {
  std::vector<int> segments;

  static void RegisterStruct(engine::StructBuilder<DialCombination>& b);
};

// A combination lock of a main ring, four dials and two levers, each a puzzle item of its own.
// The ring turns only once every dial shows UnlockSegment; the parity of the ring's segment
// and the side of each lever decide which dials are free, blocked or may only wiggle (lever A
// works dials 0 and 2, lever B dials 3 and 1); ring and dials refuse fingers while the other
// still moves. Opened (solved, every part disabled) when the ring stands on its solution
// segment and the dials show SolutionA or SolutionB.
class PuzzleItemRingDialLock : public PuzzleItem {
 public:
  void Start() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  void SetLockDials(std::vector<engine::Ref<PuzzleItemRotateSegmentsWithLimits>> dials) {
    lock_dials_ = std::move(dials);
  }
  void SetMainRing(PuzzleItemRotateSegmentsWithLimits* ring) { main_ring_ = ring; }
  void SetLeverA(PuzzleItemRotateBetweenPoints* lever) { lever_a_ = lever; }
  void SetLeverB(PuzzleItemRotateBetweenPoints* lever) { lever_b_ = lever; }
  void SetSolutionA(DialCombination combination) { solution_a_ = std::move(combination); }
  void SetSolutionB(DialCombination combination) { solution_b_ = std::move(combination); }
  void SetUnlockSegment(int segment) { unlock_segment_ = segment; }

  // Opens the lock when the ring and the dials show an accepted combination.
  void CheckSolution();

  static void RegisterType(engine::TypeBuilder<PuzzleItemRingDialLock>& t);

 private:
  void OnDialSnapped(engine::Object* sender, const engine::EventArgs& args);
  void OnRingFinishedMoving(engine::Object* sender, const engine::EventArgs& args);
  void OnDialTouchStarted(engine::Object* sender, const engine::EventArgs& args);
  void OnRingTouchStarted(engine::Object* sender, const engine::EventArgs& args);
  void OnLeverAMoved(engine::Object* sender, const engine::EventArgs& args);
  void OnLeverBMoved(engine::Object* sender, const engine::EventArgs& args);
  // The dial pair (first, second) a lever works; false (logged once) without four dials.
  bool DialPair(size_t first, size_t second, PuzzleItemRotateSegmentsWithLimits*& a,
                PuzzleItemRotateSegmentsWithLimits*& b);
  void LeverMoved(PuzzleItemRotateBetweenPoints* lever, size_t first, size_t second);
  // Dials showing their segment of the combination.
  int Matches(const DialCombination& combination);
  bool AnyDialMoving() const;
  void LogOnce(bool& logged, const char* what);

  // Settings.
  std::vector<engine::Ref<PuzzleItemRotateSegmentsWithLimits>> lock_dials_;
  engine::Ref<PuzzleItemRotateSegmentsWithLimits> main_ring_;
  engine::Ref<PuzzleItemRotateBetweenPoints> lever_a_;
  engine::Ref<PuzzleItemRotateBetweenPoints> lever_b_;
  DialCombination solution_a_;
  DialCombination solution_b_;
  int unlock_segment_ = 4;

  // Run-time state.
  std::vector<engine::ScopedSubscription> subscriptions_;
  bool few_dials_logged_ = false;
  bool short_combination_logged_ = false;
  bool missing_part_logged_ = false;
};

}  // namespace cindral
