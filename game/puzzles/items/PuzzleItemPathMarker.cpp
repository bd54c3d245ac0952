/*
 * Solves once two switch-on notifications have been counted, and turns the dials of its paths on
 * and off around that. Start listens to each path for the switch sounds and to the save manager
 * for the restored scene, which wakes the dials and allows the paths' effects. NotifySwitch
 * arrives separately as a message and does the counting.
 */
#include "game/puzzles/items/PuzzleItemPathMarker.h"

#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/save/SaveManager.h"

namespace cindral {

namespace {
// Sounds need both a valid reference and EventsEnabled; otherwise the switch stays silent.
void PlayIfEnabled(const AudioEventReference& sound) {
  if (sound.IsValid() && PuzzleItemPathMarker::EventsEnabled()) sound.PlayAttached(nullptr);
}
}  // namespace

void PuzzleItemPathMarker::Start() {
  PuzzleItem::Start();
  for (const auto& entry : paths_) {
    SegmentGizmoPath* path = entry.Get();
    // Empty entries are allowed in the list and skipped.
    if (path == nullptr) continue;
    subscriptions_.emplace_back(path->SwitchedOn.Add(this, &PuzzleItemPathMarker::OnSwitchedOn));
    subscriptions_.emplace_back(path->SwitchedOff.Add(this, &PuzzleItemPathMarker::OnSwitchedOff));
  }
  if (SaveManager* saves = SaveManager::Instance())
    scene_restored_ = saves->SceneRestored.Add(this, &PuzzleItemPathMarker::OnSceneRestored);
}

void PuzzleItemPathMarker::OnDestroy() {
  PuzzleItem::OnDestroy();
  // The flag is static and so shared by all paths. Clearing it here keeps effects off until the
  // next scene has been restored.
  SegmentGizmoPath::EffectsEnabled = false;
  scene_restored_ = engine::ScopedSubscription();
}

// Paths that are gone or have no dial are passed over.
void PuzzleItemPathMarker::SetDialStates(int state) {
  for (const auto& entry : paths_)
    if (SegmentGizmoPath* path = entry.Get())
      if (PuzzleItemRotateSegments* dial = path->GetPath()) dial->SetState(state);
}

void PuzzleItemPathMarker::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs&) {
  // A solve disabled the dials for good: a load does not wake them again.
  if (!IsSolved()) SetDialStates(kActive);
  SegmentGizmoPath::EffectsEnabled = true;
}

void PuzzleItemPathMarker::OnSwitchedOn(engine::Object*, const engine::EventArgs&) {
  PlayIfEnabled(switch_on_sound_);
}

void PuzzleItemPathMarker::OnSwitchedOff(engine::Object*, const engine::EventArgs&) {
  PlayIfEnabled(switch_off_sound_);
}

// The count only grows: a switch-off does not take one back, so on, off, on reaches 2 and solves.
// The dials are disabled before ItemSolved, so they are already still when the solve is announced.
void PuzzleItemPathMarker::NotifySwitch(bool on) {
  if (on) ++switch_on_count_;
  if (switch_on_count_ != 2) return;
  SetDialStates(kDisabled);
  ItemSolved();
}

void PuzzleItemPathMarker::RegisterType(engine::TypeBuilder<PuzzleItemPathMarker>& t) {
  t.Base<PuzzleItem>()
      .Field("Paths", &PuzzleItemPathMarker::paths_)
      .Field("SwitchOnSound", &PuzzleItemPathMarker::switch_on_sound_)
      .Field("SwitchOffSound", &PuzzleItemPathMarker::switch_off_sound_)
      .Message("NotifySwitch", &PuzzleItemPathMarker::NotifySwitch);
}

}  // namespace cindral
