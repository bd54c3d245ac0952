/*
 * Update turns the handle through its base class and passes the frame's turn, converted to teeth,
 * to the engaged cogs. GetLimitCorrection asks the same cogs how far they may turn and returns the
 * change in velocity that keeps the handle within the tightest limit. Both use teeth_ and the
 * frame time, so their conversions must stay in step.
 */
#include "game/mechanisms/driven/CogHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

bool CogHandle::HasTeeth() {
  if (teeth_ > 0) return true;
  if (!reported_) {
    engine::Log::Error(engine::Str("CogHandle '", GetGameObject()->Name(), "': ", teeth_,
                                   " teeth drive nothing"),
                       this);
    reported_ = true;
  }
  return false;
}

void CogHandle::Update() {
  float dt = engine::Time::DeltaTime();
  if (dt <= 1.4e-45f) return;
  if (!IsTouched()) ApplyDamping(0.99f);
  // Read before the base update moves the handle; going from 14 to 16 degrees changes the
  // truncated step from 0 to 1 and clicks.
  float previous = Angle();
  PuzzleItemRotatable::Update();
  if (!click_sounds_.empty() && std::trunc(Angle() / 15.0f) != std::trunc(previous / 15.0f)) {
    GameUtils::PlayOneShot(GameUtils::RandomElement(click_sounds_).Get(),
                           AmbientAudioManager::EffectsGroup(), 1.0f);
  }
  if (!HasTeeth()) return;
  // With 12 teeth, 30 degrees in a frame gives -1: meshing cogs turn the opposite way.
  float amount = AngularVelocity() * dt * static_cast<float>(teeth_) / -360.0f;
  for (const auto& entry : driven_) {
    DrivenCogBase* cog = entry.Get();
    if (cog != nullptr && cog->Engaged()) cog->Turn(amount);
  }
}

float CogHandle::GetLimitCorrection() {
  float dt = engine::Time::DeltaTime();
  if (!(dt > 0.0f) || !HasTeeth()) return 0.0f;  // a frame without time corrects nothing
  float teeth = static_cast<float>(teeth_);
  float velocity = AngularVelocity();
  float d = velocity * dt * teeth / 360.0f;
  float f = d;
  for (const auto& entry : driven_) {
    DrivenCogBase* cog = entry.Get();
    if (cog == nullptr || !cog->Engaged()) continue;
    float a = cog->GetAllowedTurn(-d);
    f = d > 0.0f ? std::min(f, -a) : std::max(f, -a);
  }
  // An exact comparison works here because f starts as a copy of d and changes only when a cog's
  // limit replaces it.
  if (f == d) return 0.0f;
  // At 300 degrees per second, 0.1 s and 12 teeth, d is 1; a cog allowing -0.4 leaves 120 degrees
  // per second, a correction of -180.
  return f * (360.0f / teeth) / dt - velocity;
}

void CogHandle::RegisterType(engine::TypeBuilder<CogHandle>& t) {
  using C = CogHandle;
  t.Base<PuzzleItemRotatable>()
      .Description("A cog that can be rotated by the player and drives other cogs (CogSlider, DrivenCog)")
      .Field("DrivenCogs", &C::driven_)
      .Field("Teeth", &C::teeth_)
      .Field("ClickSounds", &C::click_sounds_);
}

}  // namespace cindral
