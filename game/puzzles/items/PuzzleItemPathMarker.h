#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/mechanisms/scene/SegmentGizmoPath.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

struct SceneRestoredEventArgs;

// Watches the switch indicators of a set of segment dials: once restored it makes the dials
// active (unless it is solved) and lets the indicators sound; the second switch-on reported to it
// disables every dial and solves.
class PuzzleItemPathMarker : public PuzzleItem {
 public:
  // Whether the indicators raise their events and sound (shared by every marker).
  static bool EventsEnabled() { return SegmentGizmoPath::EffectsEnabled; }

  void Start() override;
  void OnDestroy() override;

  // Called by the rotating switch indicators whenever one is switched.
  void NotifySwitch(bool on);
  int SwitchOnCount() const { return switch_on_count_; }

  void SetPaths(std::vector<engine::Ref<SegmentGizmoPath>> paths) { paths_ = std::move(paths); }
  void SetSounds(const AudioEventReference& on, const AudioEventReference& off) {
    switch_on_sound_ = on;
    switch_off_sound_ = off;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPathMarker>& t);

 private:
  void OnSwitchedOn(engine::Object* sender, const engine::EventArgs& args);
  void OnSwitchedOff(engine::Object* sender, const engine::EventArgs& args);
  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  void SetDialStates(int state);

  std::vector<engine::Ref<SegmentGizmoPath>> paths_;
  AudioEventReference switch_on_sound_;
  AudioEventReference switch_off_sound_;
  int switch_on_count_ = 0;
  std::vector<engine::ScopedSubscription> subscriptions_;
  engine::ScopedSubscription scene_restored_;
};

}  // namespace cindral
