#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"

namespace engine {

class Behaviour;

namespace detail {
// Whether a member named through a class lies below Behaviour: &T::Update has the type of the
// class that declares the Update that T sees, so an override anywhere in the chain shows.
template <class C>
constexpr bool DeclaredBelowBehaviour(void (C::*)()) {
  return !std::is_same_v<C, Behaviour>;
}
}  // namespace detail

// The per-frame callbacks as bits; the frame visits a behaviour only for those its class
// overrides. Outside Behaviour, so the short names never hide a subclass's own.
struct FrameCallback {
  static constexpr unsigned kFixedUpdate = 1u << 0;
  static constexpr unsigned kUpdate = 1u << 1;
  static constexpr unsigned kLateUpdate = 1u << 2;
  static constexpr unsigned kAll = kFixedUpdate | kUpdate | kLateUpdate;
};

// A component with an enabled flag and the per-frame lifecycle. Game scripts derive from it.
class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const { return active_and_enabled_; }

  // Coroutines (DESIGN: member functions, parameters by value). The coroutine runs at once up
  // to its first wait; it ends with its owner's destruction or deactivation, or when stopped.
  CoroutineRef StartCoroutine(Coroutine coroutine);
  void StopCoroutine(const CoroutineRef& coroutine);
  void StopAllCoroutines();

  // Calls the registered message (without argument) after the seconds of scaled time; 0 or
  // less runs it next frame. An unknown message is an error at the call. Pending calls survive
  // disabling and deactivation and end with the behaviour's destruction.
  void Invoke(const std::string& method, float seconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}

  static void RegisterType(TypeBuilder<Behaviour>& t);

  // Order among behaviours of the same execution order: creation order.
  uint64_t CreationSequence() const { return sequence_; }
  bool HasStarted() const { return started_; }

  // What T overrides. A name T cannot be asked about plainly (overloaded, hidden, private)
  // counts as overridden, so nothing is ever skipped by mistake.
  template <class T>
  static constexpr unsigned FrameCallbacksOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    unsigned mask = 0;
    if constexpr (requires { detail::DeclaredBelowBehaviour(&T::FixedUpdate); }) {
      if (detail::DeclaredBelowBehaviour(&T::FixedUpdate)) mask |= FrameCallback::kFixedUpdate;
    } else {
      mask |= FrameCallback::kFixedUpdate;
    }
    if constexpr (requires { detail::DeclaredBelowBehaviour(&T::Update); }) {
      if (detail::DeclaredBelowBehaviour(&T::Update)) mask |= FrameCallback::kUpdate;
    } else {
      mask |= FrameCallback::kUpdate;
    }
    if constexpr (requires { detail::DeclaredBelowBehaviour(&T::LateUpdate); }) {
      if (detail::DeclaredBelowBehaviour(&T::LateUpdate)) mask |= FrameCallback::kLateUpdate;
    } else {
      mask |= FrameCallback::kLateUpdate;
    }
    return mask;
  }
  // The callbacks the frame visits this behaviour for: its class's overrides when it was made
  // through its type (AddComponent<T>, the type registry), else all of them.
  unsigned FrameCallbacks() const { return frame_callbacks_; }

  // Called by MakeObject with the concrete type.
  template <class T>
  static void AfterMake(T& made) {
    static_cast<Behaviour&>(made).frame_callbacks_ = FrameCallbacksOf<T>();
  }

 private:
  friend class World;
  friend class GameObject;

  // Enabled, on an object active in the hierarchy, and not destroyed: kept up to date by every
  // change of the three, so the frame's check is one load.
  void RefreshActiveAndEnabled();

  bool enabled_ = true;
  bool active_and_enabled_ = false;
  bool started_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not
  uint64_t sequence_ = 0;
  int execution_order_ = 0;
  bool registered_ = false;
  unsigned frame_callbacks_ = FrameCallback::kAll;
};

}  // namespace engine
