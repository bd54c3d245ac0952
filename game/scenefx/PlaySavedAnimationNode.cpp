/*
 * Plays a clip on each living target that has an animation and reports the play to that object's
 * saver. The last target that really played is watched, and the input block is held while that
 * watch lasts. OnClipStopped releases the block, as does a later run that asks for none or plays
 * nothing.
 */
#include "game/scenefx/PlaySavedAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/save/AnimationSaver.h"

namespace cindral {

namespace {

// The path of the transform below the root ("Lid/Hinge"), or empty when it is not below it.
std::string PathBelow(const engine::Transform* root, const engine::Transform* transform) {
  std::string path;
  // Climbs from the transform and puts each name in front: "Hinge", then "Lid/Hinge", until it
  // meets the root. The root itself and a null transform both give an empty path.
  for (const engine::Transform* t = transform; t != nullptr; t = t->Parent()) {
    if (t == root) return path;
    path = path.empty() ? t->GetGameObject()->Name() : t->GetGameObject()->Name() + "/" + path;
  }
  return std::string();
}

}  // namespace

PlaySavedAnimationNode::PlaySavedAnimationNode() = default;

PlaySavedAnimationNode::~PlaySavedAnimationNode() = default;

void PlaySavedAnimationNode::In(const std::vector<engine::GameObject*>& target,
                                const std::string& animation, float speed_factor,
                                engine::WrapMode wrap_mode, engine::GameObject* mixing_transform,
                                bool stop_other_animation, bool block_input, bool should_save) {
  // Replaced before use, because the sign below also tells the saver the direction of play.
  if (speed_factor == 0.0f) speed_factor = 1.0f;
  engine::Transform* mixing =
      engine::IsAlive(mixing_transform) ? mixing_transform->GetTransform() : nullptr;
  engine::GameObject* last = nullptr;
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    auto* component = object->GetComponent<engine::Animation>();
    if (component == nullptr) {
      engine::Log::Warning("Play Saved Animation: the target has no animation", object);
      continue;
    }
    engine::AnimationState* state =
        PlayOn(*component, animation, speed_factor, wrap_mode, stop_other_animation);
    if (state == nullptr) continue;
    if (mixing != nullptr) state->AddMixingTransform(mixing);
    // Set before the save check, so that a play that is not saved is still watched.
    last = object;
    if (!should_save) continue;
    if (auto* saver = object->GetComponent<AnimationSaver>()) {
      // Records forward play as true and a negative speed as false. The path is empty when there
      // is no mixing transform or it lies outside this object.
      saver->RecordClip(state->Name(),
                        speed_factor > 0.0f, state->EffectiveWrapMode(), !stop_other_animation,
                        PathBelow(object->GetTransform(), mixing));
    }
  }
  // Last is null when nothing played; the block is then released and not left waiting for a clip
  // to stop.
  Watch(last, animation);
  if (block_input && IsWatching()) {
    block_.Want();
  } else {
    block_.Release();
  }
}

void PlaySavedAnimationNode::OnEnable() { block_.SetOwnerActive(true); }

void PlaySavedAnimationNode::OnDisable() { block_.SetOwnerActive(false); }

// Lets go of the block even if the clip is still playing when the node is destroyed.
void PlaySavedAnimationNode::OnDestroy() { block_.Release(); }

void PlaySavedAnimationNode::RegisterType(engine::TypeBuilder<PlaySavedAnimationNode>& t) {
  t.Base<engine::PlayAnimationNode>();
}

}  // namespace cindral
