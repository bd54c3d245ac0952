/*
 * Implements a handle that owns nothing: it holds a weak pointer and asks Data() at each call
 * whether the graph is still usable.
 */
#include "engine/anim/PlayableGraph.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"

namespace engine {

std::shared_ptr<detail::PlayableGraphData> PlayableGraph::Data() const {
  auto data = data_.lock();
  if (data == nullptr || data->destroyed || data->animator.Get() == nullptr) return nullptr;
  return data;
}

bool PlayableGraph::IsValid() const { return Data() != nullptr; }

void PlayableGraph::Play() {
  if (auto data = Data()) data->playing = true;
}

void PlayableGraph::Stop() {
  if (auto data = Data()) data->playing = false;
}

bool PlayableGraph::IsPlaying() const {
  auto data = Data();
  return data != nullptr && data->playing;
}

void PlayableGraph::Destroy() {
  // This local shared pointer keeps the graph alive through RemoveGraph, which gets a bare
  // pointer. Marking the playables as well lets code that holds one directly see that it is
  // finished.
  auto data = Data();
  if (data == nullptr) return;
  data->destroyed = true;
  for (auto& p : data->playables) p->destroyed = true;
  if (AnimationSystem* system = AnimationSystem::Current()) system->RemoveGraph(data.get());
}

}  // namespace engine
