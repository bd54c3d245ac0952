#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/RotationTurnTracker.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemRotatable;

// A handle and a set of notched sliders: solved once every slider rests on its solution notch
// and the handle has made that slider's number of full turns in one grip since the last slider
// moved. Each grip and each notch change restarts every count; while a finger holds the handle
// the trackers' indicators show.
class PuzzleItemTurnCountCombo : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnNotchChanged(engine::Object* sender, const PuzzleItemNotchedSlider::NotchEventArgs& args);
  void OnHandleTouchStart(engine::Object* sender, const engine::EventArgs& args);
  void OnHandleTouchEnd(engine::Object* sender, const engine::EventArgs& args);
  void SetIndicators(bool on);

  std::vector<RotationTurnTracker>& Trackers() { return trackers_; }
  void SetTrackers(std::vector<RotationTurnTracker> trackers) { trackers_ = std::move(trackers); }
  PuzzleItemRotatable* Handle() const { return handle_.Get(); }
  void SetHandle(PuzzleItemRotatable* handle) { handle_ = handle; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTurnCountCombo>& t);

 private:
  void RestartCounts();

  std::vector<RotationTurnTracker> trackers_;
  engine::Ref<PuzzleItemRotatable> handle_;
  bool missing_handle_logged_ = false;
};

}  // namespace cindral
