/*
 * Looks up the rotatable on its own object at start and resets the angle and time that derived
 * watchers compare against whenever a game is loaded.
 */
#include "game/mechanisms/scene/RotationAngleWatcher.h"

#include "engine/scene/Time.h"
#include "game/mechanisms/scene/WatchedRotatable.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveManager.h"

namespace cindral {

void RotationAngleWatcher::Start() {
  rotatable_ = GetComponent<PuzzleItemRotatable>();
  if (SaveManager* manager = SaveManager::Instance()) {
    game_loaded_ = manager->GameLoaded.Add(this, &RotationAngleWatcher::OnGameLoaded);
  }
}

PuzzleItemRotatable* RotationAngleWatcher::Watched() {
  return WatchedRotatable::Require(rotatable_, *this, missing_logged_);
}

void RotationAngleWatcher::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  // Otherwise a derived watcher would compare the restored angle with the one from before the load
  // and take the jump for a turn.
  if (PuzzleItemRotatable* rotatable = rotatable_.Get()) last_angle_ = rotatable->TotalAngle();
  last_fired_time_ = engine::Time::CurrentTime();
}

}  // namespace cindral
