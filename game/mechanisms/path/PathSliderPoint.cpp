/*
 * Answers, from one point's neighbour list, use flag and occupant, where a body can go next and
 * whether it may take the point. Start spawns the source that PlayArrivalSound needs, so arrivals
 * before it are silent. Saving covers the use flag alone; subclasses add their own state.
 */
#include "game/mechanisms/path/PathSliderPoint.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/path/PathFollower.h"

namespace cindral {

void PathSliderPoint::Start() {
  if (arrival_audio_.IsValid()) {
    // Without an audio manager, or when spawning fails, the source reference stays null and
    // arrivals are silent.
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr) {
      AudioEventSource* source = audio->Spawn(arrival_audio_, GetTransform());
      if (source != nullptr) source->SetVolume(1.0f);
      arrival_audio_source_ = engine::Ref<AudioEventSource>(source);
    }
  }
  path_key_ = GetComponentPath(this);
}

bool PathSliderPoint::Contains(const PathSliderPoint* point) const {
  return std::any_of(neighbours_.begin(), neighbours_.end(),
                     [point](const auto& entry) { return entry.Get() == point; });
}

PathSliderPoint* PathSliderPoint::FindNeighbourInDirection(const engine::Vector3& direction,
                                                           float minimum_dot) const {
  engine::Vector3 wanted = direction.Normalized();
  engine::Vector3 here = GetTransform()->Position();
  PathSliderPoint* best = nullptr;
  float best_distance = 0.0f;
  for (const auto& entry : neighbours_) {
    PathSliderPoint* neighbour = entry.Get();
    if (neighbour == nullptr || !neighbour->Useable()) continue;
    engine::Vector3 v = neighbour->GetTransform()->Position() - here;
    float length = v.Magnitude();
    // Starting from zero with a strict comparison, a neighbour at this very position is never
    // chosen, and of two at distance 2 the first in the list stays.
    if (length > best_distance && engine::Vector3::Dot(v.Normalized(), wanted) > minimum_dot) {
      best = neighbour;
      best_distance = length;
    }
  }
  return best;
}

bool PathSliderPoint::IsAvailableTo(const PathFollower* body) const {
  const PathFollower* occupant = occupant_.Get();
  if (occupant == nullptr || occupant == body) return true;
  // The occupant is not cleared here; its claim simply stops counting once both ends of its
  // segment are other points.
  return occupant->FromPoint() != this && occupant->ToPoint() != this;
}

void PathSliderPoint::PlayArrivalSound(float volume) {
  AudioEventSource* source = arrival_audio_source_.Get();
  if (source == nullptr || source->IsPlaying()) return;
  // Exactly one neighbour makes a dead end, so a point with none is silent too.
  if (arrival_audio_only_at_ends_ && neighbours_.size() != 1) return;
  source->SetVolume(volume);
  source->Play();
}

std::unique_ptr<SavedState> PathSliderPoint::CreateSavedState() {
  return std::make_unique<PathSliderPointState>();
}

void PathSliderPoint::SaveState(SavedState& state) {
  // The cast also accepts the states of derived points, so an override can call this for the
  // shared part.
  if (auto* saved = dynamic_cast<PathSliderPointState*>(&state)) saved->useable = useable_;
}

void PathSliderPoint::LoadState(const SavedState& state, int /*version*/) {
  // A state of another type leaves the flag as it is.
  if (const auto* saved = dynamic_cast<const PathSliderPointState*>(&state)) {
    useable_ = saved->useable;
  }
}

// Occupant, key and audio source are left out, being set only while running.
void PathSliderPoint::RegisterType(engine::TypeBuilder<PathSliderPoint>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Neighbours", &PathSliderPoint::neighbours_)
      .Field("Useable", &PathSliderPoint::useable_)
      .Field("ArrivalAudio", &PathSliderPoint::arrival_audio_)
      .Field("ArrivalAudioOnlyAtEnds", &PathSliderPoint::arrival_audio_only_at_ends_);
}

}  // namespace cindral
