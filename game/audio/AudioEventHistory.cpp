/*
 * Keeps a list of event plays with one entry per pair of reference and source, so repeated plays
 * update an entry instead of growing the list. Add stamps the entry, OnSourceReleased drops its
 * link to the source, and Trim refreshes, sorts and shortens the list.
 */
#include "game/audio/AudioEventHistory.h"

#include <algorithm>

#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

void AudioEventHistory::SetMaxEntries(int count) {
  if (count != max_entries_) max_entries_ = count;
}

// The returned reference points into the vector, so a later Add or Trim can invalidate it. A null
// source is a valid key and matches entries whose source was released.
AudioEventHistoryEntry& AudioEventHistory::Add(const AudioEventReference& reference,
                                               const std::optional<AudioBank::EventList>& events,
                                               AudioEventSource* source) {
  AudioEventHistoryEntry* entry = nullptr;
  for (auto& e : entries_) {
    if (e.reference == reference && e.source.Get() == source) {
      entry = &e;
      break;
    }
  }
  if (entry == nullptr) {
    entries_.push_back({reference, {}, events, engine::Ref<AudioEventSource>(source), 0.0f, false});
    entry = &entries_.back();
  }
  entry->stack_trace =
      engine::Str("frame ", engine::Time::FrameCount(), ": ", reference.ToString());
  entry->time = engine::Time::CurrentTime();
  if (source != nullptr) {
    entry->not_playing = !source->IsPlaying();
    // An attempt that did not sound at 10.0 s is stored as 10.25 and sorts after plays stamped
    // 10.0.
    if (entry->not_playing) entry->time += 0.25f;
  }
  return *entry;
}

void AudioEventHistory::OnSourceReleased(const AudioEventSource* source) {
  for (auto& e : entries_) {
    if (e.source.Get() == source) {
      e.source.Reset();
      return;
    }
  }
}

void AudioEventHistory::Trim() {
  float now = engine::Time::CurrentTime();
  for (auto& e : entries_) {
    if (AudioEventSource* s = e.source.Get(); s != nullptr && s->IsPlaying()) e.time = now;
  }
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  // A negative limit turns trimming off; zero empties the list.
  if (max_entries_ >= 0 && entries_.size() > static_cast<size_t>(max_entries_))
    entries_.resize(static_cast<size_t>(max_entries_));
}

}  // namespace cindral
