#pragma once

#include <functional>

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"

namespace cindral {

// The journal's one physical page: turned over to its upper limit and resting there, it jumps
// back to its resting place and reports the turn, so that one page object gives a whole book.
class JournalPage : public PuzzleItemFreeRotateBetweenPoints {
 public:
  using Callback = std::function<void()>;

  // Replaces the base's check: the page never solves.
  void CheckSolved() override;
  // Cancels the page's touches, puts it back at its start rotation at rest and reports it.
  void ResetPage();
  bool IsBetweenLimits() const;

  void SetReset(Callback callback) { reset_ = std::move(callback); }

  static void RegisterType(engine::TypeBuilder<JournalPage>& t);

 private:
  Callback reset_;
};

}  // namespace cindral
