#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A puzzle item that other components solve and unsolve from outside, so that level graphs can
// listen to an ordinary puzzle item for a condition detected elsewhere.
class PuzzleItemSolveRelay : public PuzzleItem {
 public:
  void SolveIfUnsolved();
  // Not once solved while KeepSolved is set.
  void UnsolveIfAllowed();

  bool KeepSolved() const { return keep_solved_; }
  void SetKeepSolved(bool keep) { keep_solved_ = keep; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSolveRelay>& t);

 private:
  bool keep_solved_ = false;
};

}  // namespace cindral
