#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Base of components that tie an object's state to the blackboard under a shared object name,
// so that copies of the object in several scenes agree: the copy whose own name is the key
// writes its state when the key's table does not exist yet, and every copy that starts while
// the table exists reads it back. Subclasses store and apply their state in WriteToBlackboard
// and ReadFromBlackboard (calling the base first).
class CrossSceneLink : public engine::Behaviour {
 public:
  // The object name under which the state lives in the blackboard; fixed after the wake.
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  // Used only to derive the key.
  CrossSceneLink* Counterpart() const { return counterpart_.Get(); }
  void SetCounterpart(CrossSceneLink* counterpart) { counterpart_ = counterpart; }

  // Subclasses call the base's (first or last).
  void Awake() override;
  // A set counterpart gives its object's name as the key and is cleared.
  virtual void ResolveKey();
  void Start() override;

  // Editing aid: pairs this link with its counterpart so that each names the other's object,
  // or finds the counterpart as the active object named by the key.
  void Connect();
  bool MatchesName(const std::string& name) const;

  virtual void WriteToBlackboard() {}
  virtual void ReadFromBlackboard() {}

  static void RegisterType(engine::TypeBuilder<CrossSceneLink>& t);

 private:
  std::string key_;
  engine::Ref<CrossSceneLink> counterpart_;
};

}  // namespace cindral
