#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class DrivenCogBase;

// Turns a cog by a fixed number of teeth every frame: it neither asks how far the cog may
// turn nor looks at the frame time or the engaged flag.
class CogMotor : public engine::Behaviour {
 public:
  void Update() override;

  void SetCog(DrivenCogBase* cog);
  float Amount() const { return amount_; }
  void SetAmount(float teeth) { amount_ = teeth; }

  static void RegisterType(engine::TypeBuilder<CogMotor>& t);

 private:
  engine::Ref<DrivenCogBase> cog_;
  float amount_ = 0.05f;
  bool reported_ = false;
};

}  // namespace cindral
