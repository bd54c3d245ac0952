#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphEventNode.h"

namespace engine {

// Finds a scene object by name for a graph's bindings, or returns null.
using NameLookup = std::function<GameObject*(const std::string& name)>;

// Tag for a variable bound to the scene's script master object instead of a name.
struct BindToScriptMaster {};
inline constexpr BindToScriptMaster kScriptMasterObject{};

// The untyped part of BoundObject: the binding's source, the previous copy that detects a
// change, and the graph's handlers on event components of whatever object the variable holds.
//
// Subscriptions are tracked by their handles, so moving them never touches a handler that
// someone else added and never leaves one behind on an object the variable no longer holds.
class BoundObjectBase {
 public:
  BoundObjectBase(const BoundObjectBase&) = delete;
  BoundObjectBase& operator=(const BoundObjectBase&) = delete;
  virtual ~BoundObjectBase();

  // The literal name it is bound by; empty for a variable only relays write.
  const std::string& BindingName() const { return name_; }
  bool BindsScriptMaster() const { return script_master_; }
  bool HasEvents() const { return !hooks_.empty(); }
  // Handlers added and still in place.
  int SubscriptionCount() const;

  // The object the value is (or, for a component variable, lives on); null when unset or gone.
  virtual GameObject* HeldObject() const = 0;

  // Name binding: when the value is null or the graph is not registered, looks it up again (the
  // script master lookup for a master binding; nothing for an unnamed variable).
  void Lookup(const NameLookup& find, bool registered);
  // Change-detected copy: when the value differs from its previous copy (a destroyed object
  // counts as null) or the graph is not registered, the previous copy takes the value and the
  // handlers move to the current object.
  void Resync(bool registered);
  // A relay reading the variable: when registered and the value changed, the handlers move and
  // the previous copy follows; while not registered only the previous copy is taken, so a
  // disabled graph never gets its handlers back from a relay.
  void RelayCopy(bool registered);
  // A shared event source: when the value is null or the graph is not registered, looks it up
  // and subscribes to what it found, once per look-up.
  void RefreshShared(const NameLookup& find, bool registered);
  void Unsubscribe();

 protected:
  BoundObjectBase(std::string name, bool script_master)
      : name_(std::move(name)), script_master_(script_master) {}

  // C's event on the held object; C is added when missing only if it is an event component.
  template <class C, class Args, class G>
  void AddHook(Event<Args> C::*event, G* graph, void (G::*handler)(Object*, const Args&)) {
    static_assert(std::is_base_of_v<Component, C>);
    AddHook(&FindOrAddEventComponent<C>, [event, graph, handler](Component* component) {
      return (static_cast<C*>(component)->*event).Add(graph, handler);
    });
  }

 public:
  using ComponentFinder = Component* (*)(GameObject* object);
  using HookAdder = std::function<Subscription(Component* component)>;

  // A handler on whatever component `find` gives on the held object.
  void AddHook(ComponentFinder find, HookAdder add) {
    hooks_.push_back(Hook{find, std::move(add)});
  }

  // C on the object, never added.
  template <class C>
  static Component* FindComponent(GameObject* object) {
    return object->GetComponent<C>();
  }
  // C on the object; added when missing only if C is an event component.
  template <class C>
  static Component* FindOrAddEventComponent(GameObject* object) {
    C* component = object->GetComponent<C>();
    if constexpr (std::is_base_of_v<GraphEventNode, C> && std::is_default_constructible_v<C> &&
                  !std::is_abstract_v<C>) {
      if (component == nullptr) component = object->AddComponent<C>();
    }
    return component;
  }

 protected:
  virtual bool DiffersFromPrevious() const = 0;
  virtual void CopyToPrevious() = 0;
  virtual void Assign(GameObject* found) = 0;

 private:
  struct Hook {
    ComponentFinder find;
    HookAdder add;
  };

  GameObject* Search(const NameLookup& find) const;
  bool IsLookedUp() const { return script_master_ || !name_.empty(); }
  void SubscribeTo(GameObject* object);

  std::string name_;
  bool script_master_;
  std::vector<Hook> hooks_;
  std::vector<Subscription> active_;
};

// A graph variable holding a scene object (T = GameObject) or a component of one, with its
// previous copy and the graph's subscriptions to event components on the held object.
//
//   BoundObject<> lever_{"Lever"};
//   lever_.On(&SolvedEvent::OnSolved, this, &MyGraph::OnLeverSolved);
//
// A component variable finds its object by name and takes the object's T (null when missing).
template <class T = GameObject>
class BoundObject : public BoundObjectBase {
 public:
  // A variable that relays write.
  BoundObject() : BoundObjectBase(std::string(), false) {}
  explicit BoundObject(std::string name) : BoundObjectBase(std::move(name), false) {}
  explicit BoundObject(BindToScriptMaster) : BoundObjectBase(std::string(), true) {}

  // Declares a handler for C's event on the held object, in the component's event order.
  template <class C, class Args, class G>
  BoundObject& On(Event<Args> C::*event, G* graph, void (G::*handler)(Object*, const Args&)) {
    AddHook(event, graph, handler);
    return *this;
  }

  T* Get() const { return current_.Get(); }
  T* Previous() const { return previous_.Get(); }
  // A relay writing the variable; the subscriptions follow at the next hook-up or resync.
  void Set(T* value) { current_ = value; }
  explicit operator bool() const { return Get() != nullptr; }

  GameObject* HeldObject() const override {
    T* value = Get();
    if (value == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return value;
    } else {
      return value->GetGameObject();
    }
  }

 protected:
  bool DiffersFromPrevious() const override { return Get() != Previous(); }
  void CopyToPrevious() override { previous_ = current_; }
  void Assign(GameObject* found) override {
    if constexpr (std::is_same_v<T, GameObject>) {
      current_ = found;
    } else {
      current_ = found != nullptr ? found->GetComponent<T>() : nullptr;
    }
  }

 private:
  Ref<T> current_;
  Ref<T> previous_;
};

}  // namespace engine
