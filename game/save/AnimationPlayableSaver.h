#pragma once

#include <string>
#include <vector>

#include "engine/anim/PlayableGraph.h"
#include "engine/base/Ref.h"
#include "engine/math/WrapMode.h"
#include "game/save/AnimationPlaybackRecord.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace cindral {

struct AnimationPlayableSaverState : SavedState {
  std::vector<AnimationPlaybackRecord> records;

  static void RegisterFields(SavedStateBuilder<AnimationPlayableSaverState>& b) {
    b.Base<SavedState>().Field("records", &AnimationPlayableSaverState::records);
  }
};

// The animator's counterpart of AnimationSaver: plays clips on its object's animator through
// playable graphs, records each play, and replays the records after a reload (menu
// "Common/Savers/Animation Playable Saver"). Only clips of its own list can be replayed.
//
// Every play makes a new graph. The saver keeps them all, so none outlives it: the newest
// poses last and so drives the object, and all of them go when the saver goes.
class AnimationPlayableSaver : public SaveableBehaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  void PlayClip(engine::AnimationClip* clip, bool forward);
  void RecordClip(engine::AnimationClip* clip, bool forward, engine::WrapMode wrap_mode,
                  bool keep_others);
  void RecordClipDefault(engine::AnimationClip* clip, bool forward, engine::WrapMode wrap_mode) {
    RecordClip(clip, forward, wrap_mode, false);
  }
  void ForgetClip(engine::AnimationClip* clip);
  void ClearRecords() { records_.clear(); }

  std::vector<engine::Ref<engine::AnimationClip>>& Clips() { return clips_; }
  const std::vector<AnimationPlaybackRecord>& Records() const { return records_; }
  // The graph of the newest play or replay (invalid before the first).
  engine::PlayableGraph CurrentGraph() const;
  int GraphCount() const { return static_cast<int>(graphs_.size()); }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AnimationPlayableSaver>& t);

 private:
  engine::AnimationClip* FindClip(const std::string& name) const;
  void Replay(const AnimationPlaybackRecord& record, engine::AnimationClip* clip);

  std::vector<engine::Ref<engine::AnimationClip>> clips_;
  std::vector<AnimationPlaybackRecord> records_;
  engine::Ref<engine::Animator> animator_;
  std::vector<engine::PlayableGraph> graphs_;
};

}  // namespace cindral
