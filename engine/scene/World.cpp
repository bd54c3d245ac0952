/*
 * Runs the frame loop and carries objects from waking to destruction. Waking a behaviour queues it
 * twice: RunStarts sorts it into the per-callback lists that the update passes walk, and calls its
 * Start once it is active and enabled. Destroy records a request, which EndFrame carries out when
 * due. Removed objects rest in graveyard_, because the lists and callers up the stack may still
 * hold raw pointers to them. Exceptions leaving calls made through Invoke or RunPass are logged
 * against their object, so the frame goes on.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InjectedInput.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Live Worlds, newest last: the newest is current. Normally there is exactly one.
std::vector<World*>& LiveWorlds() {
  static auto* worlds = new std::vector<World*>();
  return *worlds;
}

}  // namespace

// scenes_ is handed *this while members declared after it, such as coroutines_, are not yet
// constructed.
World::World(WorldSettings settings)
    : settings_(std::move(settings)), input_(std::make_unique<InputState>()), scenes_(*this) {
  if (!LiveWorlds().empty()) {
    Log::Warning("A second World was created; the newest one is current until it goes");
  }
  LiveWorlds().push_back(this);
  clock_.fixed_delta_time = settings_.fixed_delta_time;
  clock_.maximum_delta_time = settings_.maximum_delta_time;
  Input::SetCurrent(input_.get());
}

// Scenes shut down while this World is still listed and its modules still exist, so teardown code
// can use them. The second Clear drops coroutines started during that teardown. module_order_
// points into modules_, so they are emptied together.
World::~World() {
  invokes_.Clear();
  coroutines_.Clear();
  scenes_.Shutdown();
  graveyard_.clear();
  coroutines_.Clear();
  modules_.clear();
  module_order_.clear();
  std::erase(LiveWorlds(), this);
  World* current = Current();
  Input::SetCurrent(current != nullptr ? &current->GetInput() : nullptr);
}

World* World::Current() { return LiveWorlds().empty() ? nullptr : LiveWorlds().back(); }

void World::SetInputBackend(std::unique_ptr<InputBackend> backend) {
  input_backend_ = std::move(backend);
}

Scene* World::DefaultScene() { return scenes_.DefaultScene(); }

void World::LogEscapedException(Object* context, const char* what) {
  std::string name = context != nullptr ? context->Name() : std::string();
  std::string type = context != nullptr ? context->TypeName() : std::string();
  try {
    // Rethrows the exception in flight to sort it by type, so this must be called from inside a
    // catch block; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& e) {
    Log::Error(Str(e.what(), " in ", what, " of '", name, "' (", type, ")"), context);
  } catch (...) {
    Log::Error(Str("Unknown exception in ", what, " of '", name, "' (", type, ")"), context);
  }
}

void World::Bury(std::unique_ptr<Object> object) {
  if (object) graveyard_.push_back(std::move(object));
}

// ---- the frame ----

void World::Step(float unscaled_delta) {
  if (!std::isfinite(unscaled_delta) || unscaled_delta < 0.0f) {
    Log::Error(Str("World::Step was given a bad frame time ", unscaled_delta, "; using 0"));
    unscaled_delta = 0.0f;
  }
  // 1. clock
  clock_.frame_count += 1;
  clock_.unscaled_delta_time = unscaled_delta;
  clock_.unscaled_time += unscaled_delta;
  clock_.realtime_since_startup += unscaled_delta;
  // The cap applies before time_scale, so a 1 s hitch at scale 2 with the default cap gives about
  // 0.667 s, while the unscaled clocks take the full second.
  float scaled = std::min(unscaled_delta, clock_.maximum_delta_time) * clock_.time_scale;
  clock_.delta_time = scaled;
  clock_.time += scaled;
  clock_.time_since_level_load += scaled;
  // Later frames close a fifth of the gap: from 0.02, a frame of 0.03 gives 0.022.
  clock_.smooth_delta_time =
      clock_.frame_count == 1
          ? scaled
          : clock_.smooth_delta_time + (scaled - clock_.smooth_delta_time) * 0.2f;

  // 2. input
  if (input_backend_) input_backend_->Poll(clock_.unscaled_time, clock_.frame_count, input_events_);
  if (InjectedInput* injected = FindModule<InjectedInput>()) injected->MoveInto(input_events_);
  input_->BeginFrame(input_events_, unscaled_delta);

  // 3. fixed steps
  RunFixedSteps();
  // 4. Start
  RunStarts();
  // 5. Update
  RunUpdates();
  // 6. delayed invokes, then coroutines
  invokes_.RunDue(clock_);
  coroutines_.ResumeFrameWaits(clock_);
  // 7. animation
  for (size_t i = 0; i < module_order_.size(); ++i) module_order_[i]->Animate();
  // 8. LateUpdate
  RunLateUpdates();
  // 9. render
  for (size_t i = 0; i < module_order_.size(); ++i) module_order_[i]->Render();
  // 10. end of frame
  EndFrame();
}

template <void (Behaviour::*Callback)()>
void World::RunPass(const std::vector<Behaviour*>& list, const char* what) {
  // By index: callbacks may add behaviours (they join the lists next frame) or destroy them
  // (their memory stays until the end of the frame).
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b->active_and_enabled_ || !b->started_) continue;
    try {
      (b->*Callback)();
    } catch (...) {
      LogEscapedException(b, what);
    }
  }
}

void World::RunFixedSteps() {
  // A step of zero or less turns fixed updates off; it would divide by zero below or never advance
  // fixed_time.
  if (clock_.fixed_delta_time <= 0.0f) return;
  double target = clock_.time;
  float saved_delta = clock_.delta_time;
  // Guard against a spiral: at most as many steps as the maximum delta allows.
  int max_steps =
      std::max(1, static_cast<int>(std::ceil(clock_.maximum_delta_time / clock_.fixed_delta_time)));
  // With the defaults the cap is ceil(0.3333 / 0.02) = 17 steps. A frame that takes time from 0 to
  // 0.05 runs two, at 0.02 and 0.04, and the remaining 0.01 waits for later frames.
  int steps = 0;
  while (clock_.fixed_time + clock_.fixed_delta_time <= target + 1e-9 && steps < max_steps) {
    clock_.fixed_time += clock_.fixed_delta_time;
    clock_.in_fixed_time_step = true;
    clock_.delta_time = clock_.fixed_delta_time;
    RunPass<&Behaviour::FixedUpdate>(fixed_updates_, "FixedUpdate");
    clock_.in_fixed_time_step = false;
    clock_.delta_time = saved_delta;
    for (size_t i = 0; i < module_order_.size(); ++i) module_order_[i]->AfterFixedSteps();
    coroutines_.ResumeFixedUpdate(clock_);
    ++steps;
  }
  // Time the cap left unsimulated is dropped instead of carried over. At time_scale 4 a first
  // frame may reach 1.333 s, of which 17 steps cover 0.34; fixed_time then jumps to 1.313, one
  // step behind.
  if (steps == max_steps)
    clock_.fixed_time = std::max(clock_.fixed_time, target - clock_.fixed_delta_time);
}

// Lower execution_order_ runs first. sequence_ settles ties, so std::sort, which is not stable,
// still yields creation order.
bool World::ByExecutionOrder(const Behaviour* a, const Behaviour* b) {
  if (a->execution_order_ != b->execution_order_) return a->execution_order_ < b->execution_order_;
  return a->sequence_ < b->sequence_;
}

// Sorts only the newcomers and merges them into lists that are already sorted, so orders 0, 10
// joined by 5 become 0, 5, 10. It runs from RunStarts, between passes, so no list changes while
// RunPass walks it.
void World::MergePendingBehaviours() {
  if (pending_behaviours_.empty()) return;
  std::vector<Behaviour*> pending;
  pending.swap(pending_behaviours_);
  std::erase_if(pending, [](Behaviour* b) { return b->IsDestroyed(); });
  std::sort(pending.begin(), pending.end(), ByExecutionOrder);
  std::vector<Behaviour*> joining;
  std::vector<Behaviour*> merged;
  auto merge_into = [&](std::vector<Behaviour*>& list, unsigned callback) {
    joining.clear();
    for (Behaviour* b : pending)
      if ((b->frame_callbacks_ & callback) != 0) joining.push_back(b);
    if (joining.empty()) return;
    merged.clear();
    merged.reserve(list.size() + joining.size());
    // Both ranges must be in ByExecutionOrder order, so execution_order_ must not change once a
    // behaviour is in a list.
    std::merge(list.begin(), list.end(), joining.begin(), joining.end(), std::back_inserter(merged),
               ByExecutionOrder);
    list.swap(merged);
  };
  merge_into(fixed_updates_, FrameCallback::kFixedUpdate);
  merge_into(updates_, FrameCallback::kUpdate);
  merge_into(late_updates_, FrameCallback::kLateUpdate);
}

// Merging comes first so that a behaviour started here also gets its Update and LateUpdate in this
// frame. The queue is swapped out because Start may wake more behaviours, which append to
// start_queue_.
void World::RunStarts() {
  MergePendingBehaviours();
  if (start_queue_.empty()) return;
  std::vector<Behaviour*> queue;
  queue.swap(start_queue_);
  std::sort(queue.begin(), queue.end(), ByExecutionOrder);
  std::vector<Behaviour*> waiting;
  for (size_t i = 0; i < queue.size(); ++i) {
    Behaviour* b = queue[i];
    if (b->IsDestroyed() || b->started_) continue;
    if (!b->IsActiveAndEnabled()) {
      waiting.push_back(b);  // starts when it is first enabled
      continue;
    }
    // Set before the call, so a Start that throws is not tried again and updates still follow.
    b->started_ = true;
    Invoke(b, "Start", [b] { b->Start(); });
  }
  // Behaviours queued during these Starts wait for the next frame.
  waiting.insert(waiting.end(), start_queue_.begin(), start_queue_.end());
  start_queue_.swap(waiting);
}

void World::RunUpdates() { RunPass<&Behaviour::Update>(updates_, "Update"); }

void World::RunLateUpdates() { RunPass<&Behaviour::LateUpdate>(late_updates_, "LateUpdate"); }

void World::EndFrame() {
  // The immediate-mode GUI draws after the render step, before end-of-frame waits resume.
  for (size_t i = 0; i < module_order_.size(); ++i) module_order_[i]->Gui();
  coroutines_.ResumeEndOfFrame(clock_);
  scenes_.Advance();
  ProcessDelayedDestroys();
  // The lists hold raw pointers, so destroyed behaviours must leave them before graveyard_.clear()
  // frees the memory. The flag spares the scan in frames without destruction.
  if (behaviours_dirty_) {
    auto destroyed = [](Behaviour* b) { return b->IsDestroyed(); };
    std::erase_if(fixed_updates_, destroyed);
    std::erase_if(updates_, destroyed);
    std::erase_if(late_updates_, destroyed);
    std::erase_if(start_queue_, destroyed);
    std::erase_if(pending_behaviours_, destroyed);
    behaviours_dirty_ = false;
  }
  FrameEnded.Invoke(nullptr);
  for (size_t i = 0; i < module_order_.size(); ++i) module_order_[i]->EndOfFrame();
  graveyard_.clear();
}

// ---- lifecycle ----

void World::OnComponentAdded(Component* component) {
  GameObject* object = component->GetGameObject();
  if (object == nullptr || !object->ActiveInHierarchy()) return;
  AwakeComponent(component);
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    if (b->enabled_ && object->ActiveInHierarchy() && !b->IsDestroyed()) EnableBehaviour(b);
  }
}

void World::AwakeComponent(Component* component) {
  if (component->awoken_ || component->IsDestroyed()) return;
  component->awoken_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    const TypeInfo* type = b->Type();
    b->execution_order_ = type != nullptr ? type->ExecutionOrder() : 0;
    if (!b->registered_) {
      b->registered_ = true;
      pending_behaviours_.push_back(b);
      start_queue_.push_back(b);
    }
  }
  Invoke(component, "Awake", [component] { component->Awake(); });
}

// enable_called_ pairs OnEnable with OnDisable. It is set before the callback, so a behaviour that
// disables itself inside OnEnable still gets its OnDisable.
void World::EnableBehaviour(Behaviour* b) {
  if (b->enable_called_ || b->IsDestroyed()) return;
  b->enable_called_ = true;
  Invoke(b, "OnEnable", [b] { b->OnEnable(); });
}

void World::DisableBehaviour(Behaviour* b, bool deactivated) {
  if (!b->enable_called_) return;
  b->enable_called_ = false;
  Invoke(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::ActivateHierarchy(GameObject* object) {
  if (object->IsDestroyed() || object->active_in_hierarchy_ || !object->active_self_) return;
  // The whole newly active subtree is marked first, so that an Awake or OnEnable already sees
  // its active children (ActiveInHierarchy, GetComponentsInChildren); then each object wakes,
  // parents before children, depth first in child order.
  std::vector<Ref<GameObject>> order;
  std::vector<GameObject*> open{object};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    o->SetActiveInHierarchy(true);
    order.emplace_back(o);
    // Pushed in reverse, as the stack pops the last one first: children A, B go in as B, A, so A
    // and its subtree come before B.
    for (size_t i = o->children_.size(); i-- > 0;) {
      GameObject* child = o->children_[i].get();
      if (child->active_self_ && !child->active_in_hierarchy_ && !child->IsDestroyed())
        open.push_back(child);
    }
  }
  for (Ref<GameObject>& ref : order) {
    GameObject* o = ref.Get();
    // An earlier callback may have destroyed or deactivated it; activated again, it woke then.
    if (o == nullptr || o->IsDestroyed()) continue;
    // By index: Awake may add components or children.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->active_in_hierarchy_) break;  // a callback deactivated it again
      Component* c = o->components_[i].get();
      if (c->IsDestroyed()) continue;
      // Does nothing for a component that woke before, so reactivation brings only OnEnable.
      AwakeComponent(c);
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabled_ && o->active_in_hierarchy_) EnableBehaviour(b);
      }
    }
  }
}

// Goes one object at a time, parent first: during a parent's OnDisable its children still count as
// active, unlike in ActivateHierarchy, which marks the whole subtree beforehand.
void World::DeactivateHierarchy(GameObject* object) {
  if (!object->active_in_hierarchy_) return;
  object->SetActiveInHierarchy(false);
  for (size_t i = 0; i < object->components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object->components_[i].get());
    if (b == nullptr) continue;
    // Deactivation ends every coroutine of the object, enabled behaviours or not.
    coroutines_.StopAll(b);
    DisableBehaviour(b, true);
  }
  for (size_t i = 0; i < object->children_.size(); ++i)
    DeactivateHierarchy(object->children_[i].get());
}

// enabled_ already has its new value. Before Awake, or under an inactive object, the change just
// waits in the flag, which OnComponentAdded and ActivateHierarchy read.
void World::OnBehaviourEnabledChanged(Behaviour* b) {
  GameObject* object = b->GetGameObject();
  if (object == nullptr || !b->awoken_ || !object->ActiveInHierarchy()) return;
  if (b->enabled_) {
    EnableBehaviour(b);
  } else {
    DisableBehaviour(b, false);
  }
}

// ---- destruction ----

void World::Destroy(Object* object, float delay) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying the transform component is not permitted; destroy the game object",
               t->GetGameObject());
    return;
  }
  if (!std::isfinite(delay) || delay < 0.0f) delay = 0.0f;
  // -1 means the next ProcessDelayedDestroys. A delay runs on scaled time: asked at 5 with delay
  // 2, it falls due in the first frame whose time reaches 7, and time_scale 0 holds it back.
  double at = delay > 0.0f ? clock_.time + delay : -1.0;
  // The shared life record outlasts the object, so the queue can tell the pointer is stale without
  // reading through it.
  delayed_destroys_.push_back({object->Life(), object, at});
}

void World::DestroyImmediate(Object* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  DestroyNow(object);
}

// Requests are sorted out before anything is destroyed, because OnDestroy may call Destroy and
// append to delayed_destroys_; such requests wait for the next frame.
void World::ProcessDelayedDestroys() {
  if (delayed_destroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  std::vector<DelayedDestroy> later;
  for (auto& d : delayed_destroys_) {
    if (!d.life->alive) continue;
    (d.at_time < 0.0 || d.at_time <= clock_.time ? due : later).push_back(d);
  }
  delayed_destroys_.swap(later);
  for (auto& d : due)
    if (d.life->alive) DestroyNow(d.object);
}

void World::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  } else {
    object->MarkDestroyed();
  }
}

namespace {
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (const auto& child : object->Children()) CollectSubtree(child.get(), out);
}
}  // namespace

// Works in passes over the whole subtree: OnDisable, then OnDestroy, then detaching and marking.
// OnDestroy thus runs while the other objects of the tree are not yet marked by this call.
// Components that never woke get no OnDestroy.
void World::DestroyGameObjectNow(GameObject* object) {
  if (object->IsDestroyed()) return;
  if (object->active_in_hierarchy_) DeactivateHierarchy(object);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->IsDestroyed()) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c)) coroutines_.StopAll(b);
      if (c->awoken_) Invoke(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  // A callback may have destroyed part of the tree already; mark what is left.
  for (GameObject* o : subtree) {
    // By index: a detaching collider tells its trigger partners, whose handlers run now.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->IsDestroyed()) continue;
      if (c->attached_) {
        c->attached_ = false;
        c->OnDetached();
      }
      c->MarkDestroyed();
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->RefreshActiveAndEnabled();
    }
    o->MarkDestroyed();
  }
  behaviours_dirty_ = true;
  // Take it out of the hierarchy; memory goes at the end of the frame.
  std::unique_ptr<GameObject> owned;
  // Only the top object is unlinked; its descendants stay owned through children_ and go with it.
  // If a callback already took it from its parent, nothing is found and it is not buried twice.
  if (object->parent_ != nullptr) {
    auto& siblings = object->parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [object](const std::unique_ptr<GameObject>& p) { return p.get() == object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
  } else if (object->scene_ != nullptr) {
    owned = object->scene_->TakeRoot(object);
  }
  if (owned) Bury(std::move(owned));
}

// Runs OnDisable, OnDestroy, detaching, marking and unlinking in that order, so both callbacks
// still find the component in its object.
void World::DestroyComponentNow(Component* component) {
  if (component->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(component) != nullptr) {
    Log::Error("Destroying the transform component is not permitted", component);
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    coroutines_.StopAll(b);
    DisableBehaviour(b, false);
  }
  if (component->awoken_) Invoke(component, "OnDestroy", [component] { component->OnDestroy(); });
  // OnDestroy may have led to this component's destruction already; the nested call has then done
  // the rest.
  if (component->IsDestroyed()) return;
  if (component->attached_) {
    component->attached_ = false;
    component->OnDetached();
  }
  component->MarkDestroyed();
  if (auto* b = dynamic_cast<Behaviour*>(component)) b->RefreshActiveAndEnabled();
  behaviours_dirty_ = true;
  GameObject* object = component->GetGameObject();
  if (object == nullptr) return;
  auto& list = object->components_;
  auto it = std::find_if(
      list.begin(), list.end(),
      [component](const std::unique_ptr<Component>& p) { return p.get() == component; });
  if (it != list.end()) {
    // Moved out before the erase, which would otherwise free the component while one of its own
    // methods may still be running.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Bury(std::move(owned));
  }
}

// ---- free functions ----

void Destroy(Object* object, float delay) {
  if (World* world = World::Current()) world->Destroy(object, delay);
}

void DestroyImmediate(Object* object) {
  if (World* world = World::Current()) world->DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject* object) {
  World* world = World::Current();
  if (world == nullptr || object == nullptr || object->IsDestroyed()) return;
  if (object->Parent() != nullptr) {
    Log::Warning(
        "DontDestroyOnLoad only works for root GameObjects or components on root "
        "GameObjects.",
        object);
    return;
  }
  world->Scenes().MoveGameObjectToScene(object, world->Scenes().PersistentScene());
}

// Visits parents before children, inactive objects included, with an explicit stack filled in
// reverse so roots and children come in order. Children are read after f returns, so those f adds
// to the object are visited too.
void ForEachGameObject(const std::function<void(GameObject*)>& f) {
  World* world = World::Current();
  if (world == nullptr) return;
  std::vector<GameObject*> stack;
  for (Scene* scene : world->Scenes().AllScenes()) {
    for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it)
      stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (o->IsDestroyed()) continue;
      f(o);
      for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
        stack.push_back(it->get());
    }
  }
}

}  // namespace engine
