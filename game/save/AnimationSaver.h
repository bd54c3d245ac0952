#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/WrapMode.h"
#include "game/save/AnimationPlaybackRecord.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Animation;
}

namespace cindral {

struct AnimationSaverState : SavedState {
  std::vector<AnimationPlaybackRecord> records;

  static void RegisterFields(SavedStateBuilder<AnimationSaverState>& b) {
    b.Base<SavedState>().Field("records", &AnimationSaverState::records);
  }
};

// Remembers which clips of its object's legacy animation were played, and in which direction,
// so that a reload puts the object back in the pose they left it in (a lid stays open) and
// restarts looping clips (menu "Common/Savers/Animation Saver"). Whatever plays a clip on the
// object reports the play here.
class AnimationSaver : public SaveableBehaviour {
 public:
  void Awake() override;

  // Plays the clip on the animation, then records the play (no blending, no mixing path).
  void PlayAndRecord(const std::string& clip_name, bool forward);
  void RecordClip(const std::string& clip_name, bool forward, engine::WrapMode wrap_mode,
                  bool keep_others, const std::string& mixing_path);
  void RecordClipShort(const std::string& clip_name, bool forward, engine::WrapMode wrap_mode);
  // The message a cutscene's clip sends: a forward play with the clip state's wrap mode.
  void RecordPlayedClip(std::string clip_name);
  // Records, then applies the record at once.
  void RecordAndApply(const std::string& clip_name, bool forward, engine::WrapMode wrap_mode,
                      bool keep_others, const std::string& mixing_path);
  void ForgetClip(const std::string& clip_name);
  void ClearRecords() { records_.clear(); }
  // Poses the object as the record's play left it; a looping record keeps running.
  void Apply(const AnimationPlaybackRecord& record);

  // The wrap mode of the clip's state on the animation (Default when there is none).
  engine::WrapMode WrapModeOf(const std::string& clip_name) const;
  const std::vector<AnimationPlaybackRecord>& Records() const { return records_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AnimationSaver>& t);

 private:
  engine::Animation* GetAnimation();

  engine::Ref<engine::Animation> animation_;
  std::vector<AnimationPlaybackRecord> records_;
};

}  // namespace cindral
