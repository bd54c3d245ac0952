#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The animator component: named parameters of its controller, read and written by name or by
// id (StringToHash), and the target of playable graphs. It runs no state machine of its own.
class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  // A stable id of a parameter name (the same in every run).
  static int StringToHash(const std::string& name);

  AnimatorController* RuntimeAnimatorController() const { return controller_.Get(); }
  // Parameters start again from the controller's defaults.
  void SetRuntimeAnimatorController(AnimatorController* controller);

  // An unknown parameter, or one of another type, warns and reads as the type's default.
  float GetFloat(const std::string& name) { return GetFloat(StringToHash(name)); }
  float GetFloat(int id);
  void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  int GetInteger(const std::string& name) { return GetInteger(StringToHash(name)); }
  int GetInteger(int id);
  void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  bool GetBool(const std::string& name) { return GetBool(StringToHash(name)); }
  bool GetBool(int id);
  void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  // Whether a trigger is set (nothing consumes triggers here).
  bool IsTriggerSet(int id);
  int ParameterCount();
  const AnimatorControllerParameter* GetParameter(int index);

  // Recorded only: there is no playback to stop.
  void StopPlayback() { ++stop_playback_count_; }
  int StopPlaybackCount() const { return stop_playback_count_; }

  static void RegisterType(TypeBuilder<Animator>& t);

 private:
  struct Value {
    int id = 0;
    AnimatorControllerParameter parameter;
    float number = 0.0f;  // float, int (rounded) and bool (0 or 1) values
  };

  void EnsureParameters();
  Value* Find(int id, AnimatorControllerParameterType type, const char* what);

  Ref<AnimatorController> controller_;
  bool parameters_built_ = false;
  std::vector<Value> values_;
  int stop_playback_count_ = 0;
};

}  // namespace engine
