/*
 * Runs the animation of one World in two passes, playable graphs and legacy components. Current
 * hooks both passes into the World's animation step on its first call. Each pass drops entries
 * that are gone, then walks a copy of its list, so code run during a tick can change the real list
 * without upsetting the loop.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/Animator.h"
#include "engine/scene/AnimationStep.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  AnimationSystem& system = world->Module<AnimationSystem>();
  // The flag makes the hooks go in once per World, however often Current is called.
  if (!system.staged_) {
    system.staged_ = true;
    AnimationSystem* self = &system;
    AnimationStep& step = world->Module<AnimationStep>();
    step.Set(AnimationStep::kPlayables, [self] { self->AnimatePlayables(); });
    step.Set(AnimationStep::kLegacyStates, [self] { self->AnimateLegacyStates(); });
  }
  return &system;
}

void AnimationSystem::Add(Animation* animation) {
  if (std::find(animations_.begin(), animations_.end(), Ref<Animation>(animation)) ==
      animations_.end())
    animations_.push_back(animation);
}

void AnimationSystem::Remove(Animation* animation) {
  std::erase_if(animations_, [animation](const Ref<Animation>& r) { return r == animation; });
}

void AnimationSystem::AddGraph(std::shared_ptr<detail::PlayableGraphData> graph) {
  graphs_.push_back(std::move(graph));
}

void AnimationSystem::RemoveGraph(const detail::PlayableGraphData* graph) {
  std::erase_if(graphs_, [graph](const auto& g) { return g.get() == graph; });
}

void AnimationSystem::AnimatePlayables() {
  // A graph that is merely not playing stays in the list, so it can resume later.
  std::erase_if(graphs_, [](const auto& g) { return g->destroyed || g->animator.Get() == nullptr; });
  if (graphs_.empty()) return;
  World* world = World::Current();
  float dt = world != nullptr ? world->Clock().delta_time : 0.0f;
  // The copied shared pointers keep a graph alive until the clear below, even if it is removed
  // during the pass.
  ticking_graphs_ = graphs_;
  AnimationPose pose;
  for (const auto& graph : ticking_graphs_) {
    Animator* animator = graph->animator.Get();
    // Tested again because an earlier graph in this pass may have changed this one.
    if (graph->destroyed || !graph->playing || animator == nullptr || !animator->IsActiveAndEnabled())
      continue;
    GameObject* object = animator->GetGameObject();
    std::erase_if(graph->playables, [](const auto& p) { return p->destroyed; });
    for (const auto& p : graph->playables) {
      AnimationClip* clip = p->clip.Get();
      if (clip == nullptr) continue;
      // A playable that is not playing keeps its time but is still sampled below, so it holds its
      // pose.
      if (p->state == PlayState::Playing) p->time += p->speed * static_cast<double>(dt);
      if (!p->bound) {
        p->bound = true;
        clip->BindCurves(object, p->bindings);
      }
      clip->SampleBound(p->bindings, static_cast<float>(p->time), pose);
    }
    // Finishing per graph lets the next graph start from the rotations this one set.
    pose.Finish();
  }
  ticking_graphs_.clear();
}

void AnimationSystem::AnimateLegacyStates() {
  std::erase_if(animations_, [](const Ref<Animation>& r) { return r.Get() == nullptr; });
  if (animations_.empty()) return;
  World* world = World::Current();
  float dt = world != nullptr ? world->Clock().delta_time : 0.0f;
  ticking_ = animations_;
  for (const Ref<Animation>& ref : ticking_) {
    Animation* animation = ref.Get();
    // The copy holds Refs, so a component destroyed earlier in the pass reads as null here and is
    // skipped.
    if (animation == nullptr || !animation->IsActiveAndEnabled()) continue;
    world->Invoke(animation, "Animate", [animation, dt] { animation->Animate(dt); });
  }
  ticking_.clear();
}

}  // namespace engine
