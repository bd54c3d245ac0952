/*
 * Plays clips on the object's animator, remembers the last play of each and restores them from a
 * saved state. PlayClip starts a graph and records the play; LoadState takes over the saved
 * records, looks up each clip by name and hands it to Replay. Both paths add to the same list of
 * graphs, which grows until OnDestroy.
 */
#include "game/save/AnimationPlayableSaver.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/AnimationPlayableUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void AnimationPlayableSaver::Awake() {
  SaveableBehaviour::Awake();
  animator_ = GetComponent<engine::Animator>();
  records_.clear();
}

void AnimationPlayableSaver::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // A graph may have become invalid since it was stored, so each is checked before it is
  // destroyed.
  for (engine::PlayableGraph& graph : graphs_)
    if (graph.IsValid()) graph.Destroy();
  graphs_.clear();
}

engine::PlayableGraph AnimationPlayableSaver::CurrentGraph() const {
  return graphs_.empty() ? engine::PlayableGraph() : graphs_.back();
}

void AnimationPlayableSaver::PlayClip(engine::AnimationClip* clip, bool forward) {
  if (clip == nullptr) {
    engine::Log::Error(
        engine::Str("Animation playable saver on '", GetGameObject()->Name(), "': no clip to play"),
        this);
    return;
  }
  engine::PlayableGraph graph;
  engine::AnimationClipPlayable playable =
      engine::AnimationPlayableUtilities::PlayClip(animator_.Get(), clip, graph);
  // Only valid graphs are kept, so CurrentGraph goes on returning the previous one when a play
  // yields none.
  if (graph.IsValid()) graphs_.push_back(graph);
  playable.SetTime(0.0);
  playable.SetDuration(clip->Length());
  playable.SetPlayState(engine::PlayState::Playing);
  // The direction goes only into the record, where it decides what Replay restores. The clip's own
  // wrap mode decides whether the record loops.
  RecordClip(clip, forward, clip->GetWrapMode(), false);
}

void AnimationPlayableSaver::RecordClip(engine::AnimationClip* clip, bool forward,
                                        engine::WrapMode wrap_mode, bool keep_others) {
  if (clip == nullptr) return;
  // A repeated play overwrites the clip's record in place. Set looks only for WrapMode::Loop; any
  // other mode is recorded as coming to rest at an end.
  AnimationPlaybackRecord::FindOrAppend(records_, clip->Name())
      .Set(clip->Name(), forward, wrap_mode, keep_others, std::string());
}

void AnimationPlayableSaver::ForgetClip(engine::AnimationClip* clip) {
  // A null clip takes the same warning path as an unrecorded one, under a placeholder name.
  std::string name = clip != nullptr ? clip->Name() : std::string("(none)");
  if (clip != nullptr && AnimationPlaybackRecord::Forget(records_, name)) return;
  engine::Log::Warning(engine::Str("Animation playable saver: no record of clip '", name,
                                   "' on '", GetGameObject()->Name(), "' to forget"),
                       this);
}

// Names are the link between records and clips, so with two clips of one name the first in the
// list is used. Empty references are skipped.
engine::AnimationClip* AnimationPlayableSaver::FindClip(const std::string& name) const {
  for (const auto& ref : clips_)
    if (engine::AnimationClip* clip = ref.Get(); clip != nullptr && clip->Name() == name)
      return clip;
  return nullptr;
}

void AnimationPlayableSaver::Replay(const AnimationPlaybackRecord& record,
                                    engine::AnimationClip* clip) {
  engine::PlayableGraph graph;
  engine::AnimationClipPlayable playable =
      engine::AnimationPlayableUtilities::PlayClip(animator_.Get(), clip, graph);
  if (!graph.IsValid()) return;
  graphs_.push_back(graph);
  playable.SetTime(0.0);
  playable.SetDuration(clip->Length());
  // A loop has no resting pose, so it starts again from time 0 in its recorded direction.
  if (record.looping) {
    playable.SetSpeed(record.forward ? 1.0 : -1.0);
    // This changes the clip itself, so a later PlayClip of it is recorded as looping.
    clip->SetWrapMode(engine::WrapMode::Loop);
    if (!record.keep_others) playable.SetPlayState(engine::PlayState::Playing);
    return;
  }
  if (!record.keep_others) playable.SetPlayState(engine::PlayState::Playing);
  // The rest pose is one end of the clip: for a 2 s clip, 2 s after a forward play and 0 s after a
  // backward one. Zero speed and the pause then hold it there.
  playable.SetTime(clip->Length() * record.end_fraction);
  playable.SetSpeed(0.0);
  playable.SetPlayState(engine::PlayState::Paused);
}

std::unique_ptr<SavedState> AnimationPlayableSaver::CreateSavedState() {
  return std::make_unique<AnimationPlayableSaverState>();
}

void AnimationPlayableSaver::SaveState(SavedState& state) {
  // A state of another type is left untouched.
  if (auto* record = dynamic_cast<AnimationPlayableSaverState*>(&state))
    record->records = records_;
}

void AnimationPlayableSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const AnimationPlayableSaverState*>(&state);
  if (record == nullptr) return;
  // The whole list is taken over, so a record whose clip is not found is not replayed but is still
  // written by the next save.
  records_ = record->records;
  // Replay does not touch records_, so the list can be walked directly. The last clip replayed
  // supplies CurrentGraph.
  for (const AnimationPlaybackRecord& played : records_)
    if (engine::AnimationClip* clip = FindClip(played.clip_name)) Replay(played, clip);
}

void AnimationPlayableSaver::RegisterType(engine::TypeBuilder<AnimationPlayableSaver>& t) {
  t.Base<SaveableBehaviour>()
      .Field("clips", &AnimationPlayableSaver::clips_)
      .Description("Common/Savers/Animation Playable Saver");
}

}  // namespace cindral
