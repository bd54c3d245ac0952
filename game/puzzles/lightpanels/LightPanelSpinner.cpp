/*
 * Turns its object a little each frame and registers the speed and axis as fields.
 */
#include "game/puzzles/lightpanels/LightPanelSpinner.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void LightPanelSpinner::Update() {
  if (speed_ == 0.0f) return;
  engine::Transform* t = GetTransform();
  // Multiplying on the right turns about the local axis. At speed 90, a frame of 0.02 s adds 1.8
  // degrees.
  t->SetLocalRotation(t->LocalRotation() *
                      engine::Quaternion::AngleAxis(speed_ * engine::Time::DeltaTime(), axis_));
}

void LightPanelSpinner::RegisterType(engine::TypeBuilder<LightPanelSpinner>& t) {
  t.Base<engine::Behaviour>()
      .Field("Speed", &LightPanelSpinner::speed_)
      .Field("Axis", &LightPanelSpinner::axis_);
}

}  // namespace cindral
