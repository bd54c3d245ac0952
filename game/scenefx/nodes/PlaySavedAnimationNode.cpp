/*
 * Plays a named clip on the legacy animation of each target, records the play with the target's
 * saver and sounds it through the clip audio. In works through the targets one by one, and each
 * one started takes over the watch, so the last decides when the run ends. Update polls that clip
 * and calls FinishRun once it no longer plays. The targets share a single block, and an In that
 * starts nothing releases it.
 */
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {

namespace {

// The path of the transform below the root ("Lid/Hinge"), or empty when it is not below it:
// what the saver finds the mixing transform by again after a reload.
std::string PathBelow(const engine::Transform* root, const engine::Transform* transform) {
  // Built from the bottom up: for Chest/Lid/Hinge with Chest as root, "Hinge" becomes "Lid/Hinge",
  // and the walk stops at Chest before its name is added. The root itself and a null transform
  // both give an empty path.
  std::string path;
  for (const engine::Transform* t = transform; t != nullptr; t = t->Parent()) {
    if (t == root) return path;
    path = path.empty() ? t->GetGameObject()->Name() : t->GetGameObject()->Name() + "/" + path;
  }
  // The chain ended without meeting the root, so the names gathered so far are thrown away.
  return std::string();
}

}  // namespace

PlaySavedAnimationNode::PlaySavedAnimationNode() = default;

PlaySavedAnimationNode::~PlaySavedAnimationNode() = default;

void PlaySavedAnimationNode::In(const std::vector<engine::GameObject*>& target,
                                const std::string& animation, float speed_factor,
                                engine::WrapMode wrap_mode, engine::GameObject* mixing_transform,
                                bool stop_other_animation, bool block_input, bool should_save) {
  // Cleared first, so a replaced run raises no Finished and the end of this method can tell
  // whether any target has started.
  watching_ = false;
  watched_target_.Reset();
  block_input = BlockAllowed(block_input, wrap_mode, "Play Saved Animation", animation);
  // Taken from the factor as given: 0 is not negative, so it runs forward at speed 1, while -2
  // stays -2 and runs from the end.
  const bool reversed = speed_factor < 0.0f;
  const float speed = speed_factor == 0.0f ? 1.0f : speed_factor;
  engine::Transform* mixing =
      engine::IsAlive(mixing_transform) ? mixing_transform->GetTransform() : nullptr;
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    auto* player = object->GetComponent<engine::Animation>();
    if (player == nullptr) continue;
    // A copy for each target, because an empty name stands for that target's own default clip,
    // which can differ from one to the next.
    std::string clip = animation;
    if (clip.empty() && player->Clip() != nullptr) clip = player->Clip()->Name();
    if (player->GetClip(clip) == nullptr) {
      engine::ScriptRuntime::Log(
          engine::Str(Placement(), " (Play Saved Animation): '", object->Name(),
                      "' has no animation '", clip, "'; nothing plays there"),
          engine::ScriptRuntime::kError);
      continue;
    }
    engine::AnimationState* state = player->GetState(clip);
    if (state == nullptr) continue;
    // Taken only once a target is known to have the clip and its state; further targets keep the
    // same block.
    if (block_input) TakeBlock();
    watched_target_ = object;
    watched_clip_ = clip;
    watching_ = true;
    state->SetSpeed(speed);
    if (stop_other_animation) player->Play(engine::PlayMode::StopAll);
    // A reversed one-second clip starts at time 1 and runs down to 0; started at 0 it would
    // already be at its end.
    if (reversed) state->SetTime(state->Length());
    if (mixing != nullptr) state->AddMixingTransform(mixing, true);
    state->SetWrapMode(wrap_mode);
    // Recorded with the mode the state ends by, so a reload poses it as it played.
    if (should_save) {
      if (auto* saver = object->GetComponent<AnimationSaver>()) {
        // The mode is read after SetWrapMode, so it reflects this run. The path is empty without a
        // mixing transform, or when that transform is not below this object.
        saver->RecordClip(clip, !reversed, state->EffectiveWrapMode(), !stop_other_animation,
                          PathBelow(object->GetTransform(), mixing));
      }
    }
    if (stop_other_animation) {
      player->Play(clip);
    } else {
      // Weight and enabling start the state directly, so the clip joins what is already playing
      // instead of replacing it.
      state->SetWeight(1.0f);
      state->SetEnabled(true);
    }
    // The direction goes along, so a clip run backwards can sound its reverse event.
    for (AnimationClipAudio* audio : object->GetComponents<AnimationClipAudio>())
      audio->PlayForClip(clip, reversed);
  }
  // A block kept from an earlier run is watched by nothing now.
  if (!watching_) ReleaseBlock();
}

bool PlaySavedAnimationNode::Update() {
  if (!watching_) return false;
  engine::GameObject* target = watched_target_.Get();
  auto* player = target != nullptr ? target->GetComponent<engine::Animation>() : nullptr;
  // Asks for the clip by name, so a clip stopped from elsewhere ends the run too, and another clip
  // on the same target does not prolong it.
  if (player != nullptr && player->IsPlaying(watched_clip_)) return true;
  if (player != nullptr) {
    // Switched off so that a state started beside others does not stay enabled after its run.
    if (engine::AnimationState* state = player->GetState(watched_clip_)) state->SetEnabled(false);
  }
  // The watch is cleared before FinishRun, as a Finished handler may start the next run through
  // In.
  watching_ = false;
  watched_target_.Reset();
  FinishRun();
  return false;
}

void PlaySavedAnimationNode::DescribeSockets(engine::NodeAdapter<PlaySavedAnimationNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int animation = a.Socket("Animation", std::string());
  int speed = a.Socket("Speed Factor", 1.0f);
  int wrap = a.Socket("Wrap Mode", 0);
  int mixing = a.Socket("Mixing Transform");
  int stop_others = a.Socket("Stop Other Animation", true);
  int block = a.Socket("Block Input While Playing", false);
  int save = a.Socket("Should Save", true);
  a.Needs(target, "Animation");
  a.Input("In",
          [=](PlaySavedAnimationNode& n, const engine::SocketValues& s) {
            // Wrap Mode travels through the graph as an int, so the numbers stored in a level must
            // match the values of engine::WrapMode.
            n.In(s.Objects(target), s.Text(animation), s.Float(speed),
                 static_cast<engine::WrapMode>(s.Int(wrap)), s.Object(mixing), s.Bool(stop_others),
                 s.Bool(block), s.Bool(save));
          })
      .Output("Out", &PlaySavedAnimationNode::Out)
      .Raises("Finished", &PlaySavedAnimationNode::Finished)
      .Polled([](PlaySavedAnimationNode& n) { return n.Update(); });
}

void PlaySavedAnimationNode::RegisterType(engine::TypeBuilder<PlaySavedAnimationNode>& t) {
  t.Base<PlayNodeBase>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
