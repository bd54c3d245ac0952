/*
 * Runs an interface event by first making the calls stored as data, then the functions added in
 * code. A stored call is resolved anew on each invoke: target, then component, then message by
 * name, then argument. A failure at one of these lookups logs an error and ends that call alone.
 * Both kinds go through the current world when there is one and run directly otherwise.
 */
#include "engine/ui/UiEvent.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventData.h"

namespace engine {
namespace {

// Picks the one stored field that the argument kind names; the event's own data is used only for
// the event data kind.
Variant ArgumentOf(const PersistentCall& call, BaseEventData* data) {
  switch (call.argument) {
    case PersistentArgument::kNone:
      return Variant();
    case PersistentArgument::kEventData:
      // Pointer handlers take pointer data; others the base.
      if (auto* pointer = dynamic_cast<PointerEventData*>(data)) return Variant::Any(pointer);
      return Variant::Any(data);
    case PersistentArgument::kObject:
      return Variant(call.object_argument);
    case PersistentArgument::kInt:
      return Variant(call.int_argument);
    case PersistentArgument::kFloat:
      return Variant(call.float_argument);
    case PersistentArgument::kString:
      return Variant(call.string_argument);
    case PersistentArgument::kBool:
      return Variant(call.bool_argument);
  }
  // Reached when the stored number matches none of the kinds; the argument is then empty.
  return Variant();
}

void InvokePersistent(const PersistentCall& call, BaseEventData* data) {
  Object* target = call.target.Get();
  if (target == nullptr) {
    Log::Error(Str("Interface event: the call to ", call.method,
                   " has no target (none set, or it was destroyed); skipped"));
    return;
  }
  Object* receiver = target;
  // Only a game object target uses the component name. A target that is itself a component is
  // called directly, whatever name is stored.
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    if (!call.component.empty() && call.component != "GameObject") {
      receiver = object->GetComponent(call.component);
      if (receiver == nullptr) {
        Log::Error(Str("Interface event: '", object->Name(), "' has no ", call.component,
                       " for the call to ", call.method, "; skipped"),
                   object);
        return;
      }
    }
  }
  const TypeInfo* type = receiver->Type();
  auto* component = dynamic_cast<Component*>(receiver);
  // Errors show the owning game object's name for a component, which is easier to find in a scene.
  const std::string& name =
      component != nullptr ? component->GetGameObject()->Name() : receiver->Name();
  const MessageInfo* message = type != nullptr ? type->FindMessage(call.method) : nullptr;
  if (message == nullptr) {
    Log::Error(Str("Interface event: ", receiver->TypeName(), " of '", name, "' has no method ",
                   call.method, "; skipped"),
               receiver);
    return;
  }
  Variant argument = ArgumentOf(call, data);
  bool has_argument = call.argument != PersistentArgument::kNone;
  // Captures locals by reference, so it must run before this function returns.
  auto run = [&] { message->invoke(*receiver, argument, has_argument); };
  if (World* world = World::Current()) {
    world->Invoke(receiver, message->name.c_str(), run);
  } else {
    run();
  }
}

}  // namespace

void UiEvent::Invoke(BaseEventData* data) const {
  // Copies, so a call may change this event (or destroy its owner) safely.
  std::vector<PersistentCall> calls = persistent_calls_;
  std::vector<std::pair<uint64_t, Listener>> listeners = listeners_;
  // The copies hold references, not plain pointers, so a target destroyed by an earlier call is
  // noticed when its turn comes.
  for (const PersistentCall& call : calls) InvokePersistent(call, data);
  // Not a structured binding: clang before 16 cannot capture one in the lambda below.
  for (const auto& entry : listeners) {
    const Listener& listener = entry.second;
    // Calling an empty function object would throw.
    if (!listener) continue;
    if (World* world = World::Current()) {
      world->Invoke(nullptr, "an interface event listener", [&] { listener(data); });
    } else {
      listener(data);
    }
  }
}

uint64_t UiEvent::AddListener(Listener listener) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  uint64_t id = next_id_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void UiEvent::RemoveListener(uint64_t id) {
  // An unknown id removes nothing, so removing twice does no harm.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void PersistentCall::RegisterStruct(StructBuilder<PersistentCall>& s) {
  s.Field("target", &PersistentCall::target)
      .Field("component", &PersistentCall::component)
      .Field("method", &PersistentCall::method)
      .Field("argument", &PersistentCall::argument)
      .Field("objectArgument", &PersistentCall::object_argument)
      .Field("intArgument", &PersistentCall::int_argument)
      .Field("floatArgument", &PersistentCall::float_argument)
      .Field("stringArgument", &PersistentCall::string_argument)
      .Field("boolArgument", &PersistentCall::bool_argument);
}

// Only the persistent calls are registered as a field; listeners are functions added at run time
// and have no stored form.
void UiEvent::RegisterStruct(StructBuilder<UiEvent>& s) {
  s.Field("persistentCalls", &UiEvent::persistent_calls_);
}

}  // namespace engine
