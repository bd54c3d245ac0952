/*
 * Keeps the current World's playing cutscenes in a list and ticks them from its animation step,
 * through a hook that the first Current() call on that World sets.
 */
#include "engine/cutscene/CutsceneSystem.h"

#include <algorithm>

#include "engine/scene/AnimationStep.h"

namespace engine {

CutsceneSystem* CutsceneSystem::Current() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  CutsceneSystem& system = world->Module<CutsceneSystem>();
  // The flag is kept per system, so later calls return it without setting the hook again.
  if (!system.staged_) {
    system.staged_ = true;
    CutsceneSystem* self = &system;
    world->Module<AnimationStep>().Set(AnimationStep::kCutscenes, [self] { self->TickCutscenes(); });
  }
  return &system;
}

void CutsceneSystem::TickCutscenes() {
  ticking_ = playing_;
  for (const Ref<Cutscene>& ref : ticking_) {
    if (Cutscene* cutscene = ref.Get()) cutscene->Tick();
  }
  ticking_.clear();
  // Pruned after the loop: a cutscene that stopped or vanished during its tick leaves the list
  // here, even if Remove was not called for it.
  std::erase_if(playing_, [](const Ref<Cutscene>& ref) {
    Cutscene* cutscene = ref.Get();
    return cutscene == nullptr || !cutscene->IsPlaying();
  });
}

void CutsceneSystem::Add(Cutscene* cutscene) {
  if (std::find(playing_.begin(), playing_.end(), Ref<Cutscene>(cutscene)) == playing_.end())
    playing_.push_back(cutscene);
}

void CutsceneSystem::Remove(Cutscene* cutscene) {
  std::erase_if(playing_, [cutscene](const Ref<Cutscene>& ref) { return ref == cutscene; });
}

int CutsceneSystem::PlayingCount() const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [](const auto& ref) {
    return ref.Get() != nullptr && ref->IsPlaying();
  }));
}

}  // namespace engine
