/*
 * Keeps a behaviour's enabled state, with a cached flag for the frame's check, and forwards its
 * coroutines and delayed calls to the current World, which runs both. Without a World the stops
 * and cancels do nothing, a start gives back an empty handle and the IsInvoking queries answer
 * false.
 */
#include "engine/scene/Behaviour.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
// Atomic, so behaviours made on different threads still get distinct numbers.
std::atomic<uint64_t> g_next_sequence{1};
}

Behaviour::Behaviour() : sequence_(g_next_sequence.fetch_add(1)) {}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The cached flag is renewed before the World is told, so whatever the World does in response
  // already reads the new state.
  RefreshActiveAndEnabled();
  if (World* world = World::Current()) world->OnBehaviourEnabledChanged(this);
}

void Behaviour::RefreshActiveAndEnabled() {
  active_and_enabled_ = enabled_ && GetGameObject() != nullptr &&
                        GetGameObject()->ActiveInHierarchy() && !IsDestroyed();
}

CoroutineRef Behaviour::StartCoroutine(Coroutine coroutine) {
  World* world = World::Current();
  if (world == nullptr) return CoroutineRef();
  // The enabled flag is not asked: a disabled behaviour on an active object can still start
  // coroutines. On this early return the parameter's destructor frees the coroutine frame, whose
  // body never ran.
  if (GetGameObject() == nullptr || !GetGameObject()->ActiveInHierarchy() || IsDestroyed()) {
    Log::Error(
        Str("Coroutine couldn't be started because the game object '",
            GetGameObject() != nullptr ? GetGameObject()->Name() : std::string(), "' is inactive!"),
        this);
    return CoroutineRef();
  }
  return world->Coroutines().Start(this, std::move(coroutine));
}

void Behaviour::StopCoroutine(const CoroutineRef& coroutine) {
  if (World* world = World::Current()) world->Coroutines().Stop(coroutine);
}

void Behaviour::StopAllCoroutines() {
  if (World* world = World::Current()) world->Coroutines().StopAll(this);
}

void Behaviour::RegisterType(TypeBuilder<Behaviour>& t) {
  t.Base<Component>().Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled);
}

void Behaviour::Invoke(const std::string& method, float seconds) {
  World* world = World::Current();
  if (world == nullptr) return;
  world->Invokes().Add(this, method, seconds, world->Clock());
}

void Behaviour::CancelInvoke() {
  if (World* world = World::Current()) world->Invokes().Cancel(this);
}

void Behaviour::CancelInvoke(const std::string& method) {
  if (World* world = World::Current()) world->Invokes().Cancel(this, method);
}

bool Behaviour::IsInvoking() const {
  World* world = World::Current();
  return world != nullptr && world->Invokes().IsInvoking(this);
}

bool Behaviour::IsInvoking(const std::string& method) const {
  World* world = World::Current();
  return world != nullptr && world->Invokes().IsInvoking(this, method);
}

}  // namespace engine
