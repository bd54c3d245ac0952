#pragma once

#include <functional>

#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"

namespace cindral {

// The journal's cover: a free rotatable between its limits that reports, each frame it rests
// at a limit while it still updates, that it is closed (angle 0) or fully open.
class JournalCover : public PuzzleItemFreeRotateBetweenPoints {
 public:
  using Callback = std::function<void()>;

  void CheckSolved() override;
  // At neither limit.
  bool IsBetweenLimits() const;
  // Setup aid: turns the transform open by the upper limit at once, without the angle.
  void OpenPose();

  void SetClosed(Callback callback) { closed_ = std::move(callback); }
  void SetOpened(Callback callback) { opened_ = std::move(callback); }

  static void RegisterType(engine::TypeBuilder<JournalCover>& t);

 private:
  Callback closed_;
  Callback opened_;
};

}  // namespace cindral
