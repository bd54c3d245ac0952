/*
 * Passes amount_ unscaled to the cog in each Update, so speed follows the frame rate: 60 updates
 * at the default 0.05 ask for 3 teeth.
 */
#include "game/mechanisms/driven/CogMotor.h"

#include "engine/base/Log.h"
#include "game/mechanisms/driven/DrivenCogBase.h"

namespace cindral {

void CogMotor::Update() {
  DrivenCogBase* cog = cog_.Get();
  if (cog == nullptr) {
    if (!reported_) engine::Log::Error("CogMotor: has no cog to turn", this);
    // Keeps the error from repeating every frame.
    reported_ = true;
    return;
  }
  cog->Turn(amount_);
}

void CogMotor::SetCog(DrivenCogBase* cog) { cog_ = cog; }

void CogMotor::RegisterType(engine::TypeBuilder<CogMotor>& t) {
  t.Base<engine::Behaviour>().Field("Cog", &CogMotor::cog_).Field("Amount", &CogMotor::amount_);
}

}  // namespace cindral
