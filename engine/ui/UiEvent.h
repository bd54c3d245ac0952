#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace engine {

class BaseEventData;

// What a persistent call passes to its method (values as the game stores them).
enum class PersistentArgument {
  kNone = 0,       // a method without a parameter
  kEventData = 1,  // the event's data (pointer events of an event trigger)
  kObject = 2,
  kInt = 3,
  kFloat = 4,
  kString = 5,
  kBool = 6,
};

// One call a scene file wires to an interface event: a registered message of a component
// (or of the game object itself) on the target, with an optional fixed argument.
struct PersistentCall {
  Ref<Object> target;     // a game object or a component
  std::string component;  // registered type on a game object target; empty: the object itself
  std::string method;
  PersistentArgument argument = PersistentArgument::kNone;
  Ref<Object> object_argument;
  int int_argument = 0;
  float float_argument = 0.0f;
  std::string string_argument;
  bool bool_argument = false;

  static void RegisterStruct(StructBuilder<PersistentCall>& s);
};

// An interface event (a button's click, an event trigger's entry): its persistent calls from
// the scene file, then the listeners added at run time, each in the order added. A call that
// cannot be made (no target, no such component or method, a bad argument) is logged and
// skipped. Listeners added or removed during an invoke take effect from the next one.
class UiEvent {
 public:
  using Listener = std::function<void(BaseEventData*)>;

  void Invoke(BaseEventData* data = nullptr) const;

  // Returns an id for RemoveListener.
  uint64_t AddListener(Listener listener);
  void RemoveListener(uint64_t id);
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  const std::vector<PersistentCall>& PersistentCalls() const { return persistent_calls_; }
  void AddPersistentCall(PersistentCall call) { persistent_calls_.push_back(std::move(call)); }

  static void RegisterStruct(StructBuilder<UiEvent>& s);

 private:
  std::vector<PersistentCall> persistent_calls_;
  std::vector<std::pair<uint64_t, Listener>> listeners_;
  uint64_t next_id_ = 1;
};

}  // namespace engine
