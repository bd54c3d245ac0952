/*
 * Plays one clip on a target's animator through a playable graph that the node owns. In validates
 * its input, replaces the earlier run and starts the new one; Update is polled until the clip ends
 * and then calls FinishRun and Teardown. watched_target_ ties the two together: while it is empty,
 * Update has nothing to follow and returns false.
 */
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"

#include "engine/anim/AnimationPlayableUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/save/AnimationPlayableSaver.h"
#include "game/scenefx/nodes/SocketObjects.h"

namespace cindral {

PlayAnimationPlayableNode::PlayAnimationPlayableNode() = default;

PlayAnimationPlayableNode::~PlayAnimationPlayableNode() { Teardown(); }

void PlayAnimationPlayableNode::In(engine::GameObject* target, engine::AnimationClip* clip,
                                   float speed_factor, engine::WrapMode wrap_mode,
                                   bool stop_other_animation, bool block_input, bool should_save) {
  // Cleared first, so that if the checks below fail, Update does not go on watching the earlier
  // run.
  watched_target_.Reset();
  // Asked before the clip is checked, hence the empty name for a null clip.
  block_input = BlockAllowed(block_input, wrap_mode, "Play Animation Playable",
                             clip != nullptr ? clip->Name() : std::string());
  auto* animator = engine::IsAlive(target) ? target->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr || clip == nullptr) {
    // Finished never comes: the chain waiting on it stops here, so the level data is at fault.
    const char* missing = !engine::IsAlive(target) ? "no target"
                          : animator == nullptr    ? "a target without an animator"
                                                   : "no clip";
    engine::Log::Error(engine::Str(Placement(), " (Play Animation Playable) has ", missing,
                                   "; nothing plays and its chain stops here"),
                       engine::IsAlive(target) ? target : nullptr);
    // An earlier run may still hold the input block; with no Finished to come, it has to be given
    // back here.
    ReleaseBlock();
    return;
  }
  if (block_input) TakeBlock();
  watched_target_ = target;
  clip_ = clip;
  // The run this replaces is no longer held by anyone.
  Teardown();
  clip_playable_ = engine::AnimationPlayableUtilities::PlayClip(animator, clip, graph_);
  clip_playable_.SetTime(0.0);
  // A forward run ends by this duration, through IsDone in Update.
  clip_playable_.SetDuration(clip->Length());
  clip_playable_.Pause();
  if (should_save) {
    // A target without this saver still plays, but nothing is recorded. The last argument is
    // negated: the saver is given whether other animation keeps running.
    if (auto* saver = target->GetComponent<AnimationPlayableSaver>())
      saver->RecordClip(clip, speed_factor >= 0.0f, wrap_mode, !stop_other_animation);
  }
  // At speed 0 the time would never reach an end, so 0 plays at normal speed; the record above
  // also counts it as forwards.
  clip_playable_.SetSpeed(speed_factor == 0.0f ? 1.0f : speed_factor);
  if (stop_other_animation) animator->StopPlayback();
  // A backward run starts from the end: a 2 second clip at speed -1 begins at time 2 and runs down
  // towards 0.
  if (speed_factor < 0.0f) clip_playable_.SetTime(clip->Length());
  // The clip asset's own mode: every user of the clip sees it.
  clip->SetWrapMode(wrap_mode);
  clip_playable_.Play();
}

bool PlayAnimationPlayableNode::Update() {
  if (watched_target_.Get() == nullptr) {
    // Its target went while it ran: nothing will finish the run.
    if (HoldsBlock()) ReleaseBlock();
    return false;
  }
  // Run backwards it starts at its duration, where it already counts as done: only passing
  // its start ends it then.
  const bool backwards = clip_playable_.GetSpeed() < 0.0;
  // Backwards, a time of exactly 0 still counts as running; the first poll that finds it below 0
  // ends the run.
  bool ended = !clip_playable_.IsValid() ||
               (backwards ? clip_playable_.GetTime() < 0.0 : clip_playable_.IsDone());
  if (!ended) return true;
  watched_target_.Reset();
  FinishRun();
  Teardown();
  return false;
}

void PlayAnimationPlayableNode::Teardown() {
  // The checks let this run with nothing playing, as on the first In, and again from the
  // destructor after OnDestroy. The playable is tested only once the graph is destroyed, so one
  // that went with it is not destroyed twice.
  if (graph_.IsValid()) graph_.Destroy();
  if (clip_playable_.IsValid()) clip_playable_.Destroy();
}

void PlayAnimationPlayableNode::OnDestroy() {
  PlayNodeBase::OnDestroy();
  Teardown();
}

void PlayAnimationPlayableNode::DescribeSockets(engine::NodeAdapter<PlayAnimationPlayableNode>& a) {
  int target = a.Socket("Target");
  int clip = a.Socket("Clip");
  int speed = a.Socket("Speed Factor", 1.0f);
  // Carried as a plain int and cast in the In lambda, so the number must be a value of
  // engine::WrapMode.
  int wrap = a.Socket("Wrap Mode", 0);
  int stop_others = a.Socket("Stop Other Animation", true);
  int block = a.Socket("Block Input While Playing", false);
  int save = a.Socket("Should Save", true);
  // In logs a missing animator itself, together with the other missing inputs.
  a.NeedsReportedByNode(target, "Animator");
  a.Input("In",
          [=](PlayAnimationPlayableNode& n, const engine::SocketValues& s) {
            n.In(s.Object(target), SocketObjects::AssetIn<engine::AnimationClip>(s.At(clip)),
                 s.Float(speed), static_cast<engine::WrapMode>(s.Int(wrap)), s.Bool(stop_others),
                 s.Bool(block), s.Bool(save));
          })
      .Raises("Finished", &PlayAnimationPlayableNode::Finished)
      .Polled([](PlayAnimationPlayableNode& n) { return n.Update(); });
}

void PlayAnimationPlayableNode::RegisterType(engine::TypeBuilder<PlayAnimationPlayableNode>& t) {
  t.Base<PlayNodeBase>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
