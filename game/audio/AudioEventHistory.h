#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

class AudioEventSource;

// One play (or attempted play) of a reference.
struct AudioEventHistoryEntry {
  AudioEventReference reference;
  // Where the play came from. No portable call stack exists in this build, so it names the
  // frame and the reference.
  std::string stack_trace;
  // The resolved events; none when the reference did not resolve.
  std::optional<AudioBank::EventList> events;
  engine::Ref<AudioEventSource> source;
  float time = 0.0f;
  bool not_playing = false;
};

// The audio manager's optional record of plays, for diagnosis.
class AudioEventHistory {
 public:
  static int MaxEntries() { return max_entries_; }
  static void SetMaxEntries(int count);

  // Updates the entry of the same reference and source (or adds one) and returns it.
  AudioEventHistoryEntry& Add(const AudioEventReference& reference,
                              const std::optional<AudioBank::EventList>& events,
                              AudioEventSource* source);
  // The first entry of the source forgets it.
  void OnSourceReleased(const AudioEventSource* source);
  // Refreshes the times of entries still playing, orders by time and keeps the oldest
  // MaxEntries().
  void Trim();

  const std::vector<AudioEventHistoryEntry>& Entries() const { return entries_; }

 private:
  static inline int max_entries_ = 1000;
  std::vector<AudioEventHistoryEntry> entries_;
};

}  // namespace cindral
