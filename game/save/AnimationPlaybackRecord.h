#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"

namespace cindral {

// The last play of one clip on an object, as the animation savers keep it: enough to put the
// object back in the pose the play left (or to restart a loop) after a reload.
struct AnimationPlaybackRecord {
  std::string clip_name;
  bool forward = true;
  bool looping = false;
  // Where a non-looping clip comes to rest: 1 at its end when forward, 0 at its start otherwise.
  float end_fraction = 1.0f;
  // The play blended in without stopping the object's other animations.
  bool keep_others = false;
  // Below the object: the transform that limits the clip; empty for none (legacy saver only).
  std::string mixing_path;

  // A clip has at most one record, which describes its last recorded play.
  static AnimationPlaybackRecord& FindOrAppend(std::vector<AnimationPlaybackRecord>& records,
                                               const std::string& clip_name);
  // Fills the record from one play.
  void Set(const std::string& clip, bool play_forward, engine::WrapMode wrap_mode, bool keep,
           const std::string& mixing);
  // Removes the clip's record; false when there was none.
  static bool Forget(std::vector<AnimationPlaybackRecord>& records, const std::string& clip_name);

  static void RegisterStruct(engine::StructBuilder<AnimationPlaybackRecord>& b) {
    b.Field("clipName", &AnimationPlaybackRecord::clip_name)
        .Field("forward", &AnimationPlaybackRecord::forward)
        .Field("looping", &AnimationPlaybackRecord::looping)
        .Field("endFraction", &AnimationPlaybackRecord::end_fraction)
        .Field("keepOthers", &AnimationPlaybackRecord::keep_others)
        .Field("mixingPath", &AnimationPlaybackRecord::mixing_path);
  }
};

inline AnimationPlaybackRecord& AnimationPlaybackRecord::FindOrAppend(
    std::vector<AnimationPlaybackRecord>& records, const std::string& clip_name) {
  for (AnimationPlaybackRecord& record : records)
    if (record.clip_name == clip_name) return record;
  return records.emplace_back();
}

inline void AnimationPlaybackRecord::Set(const std::string& clip, bool play_forward,
                                         engine::WrapMode wrap_mode, bool keep,
                                         const std::string& mixing) {
  clip_name = clip;
  forward = play_forward;
  looping = wrap_mode == engine::WrapMode::Loop;
  end_fraction = play_forward ? 1.0f : 0.0f;
  keep_others = keep;
  mixing_path = mixing;
}

inline bool AnimationPlaybackRecord::Forget(std::vector<AnimationPlaybackRecord>& records,
                                            const std::string& clip_name) {
  for (auto it = records.begin(); it != records.end(); ++it) {
    if (it->clip_name != clip_name) continue;
    records.erase(it);
    return true;
  }
  return false;
}

}  // namespace cindral
