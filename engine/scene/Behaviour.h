#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"

namespace engine {

// A component with an enabled flag and the per-frame lifecycle. Game scripts derive from it.
class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object is active in the hierarchy.
  bool IsActiveAndEnabled() const;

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

 private:
  friend class World;
  friend class GameObject;

  bool enabled_ = true;
  bool started_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not
  uint64_t sequence_ = 0;
  int execution_order_ = 0;
  bool registered_ = false;
};

}  // namespace engine
