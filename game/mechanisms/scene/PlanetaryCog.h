#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// A cog that rolls round a ring about a centre, by teeth per second, toward a target orbit
// angle: per tooth it travels 360 / ring teeth degrees round the ring and spins 360 / own teeth
// degrees about its own forward axis. Arrived is raised once on reaching the target.
class PlanetaryCog : public engine::Behaviour {
 public:
  engine::Event<> Arrived;

  void Update() override;

  void AddAngle(float degrees);
  // Orbits by `degrees` from where it stands and makes that the current and target angle; with
  // spin it also turns as rolling that far would.
  void SetAngle(float degrees, bool spin);
  float TargetAngle() const { return target_angle_; }
  float CurrentAngle() const { return current_angle_; }
  bool IsMoving() const;

  void SetCentre(engine::Transform* centre) { centre_ = centre; }
  void SetSpeed(float teeth_per_second) { speed_ = teeth_per_second; }
  void SetTeeth(int own, int ring) {
    own_teeth_ = own;
    ring_teeth_ = ring;
  }

  static void DescribeSockets(engine::NodeAdapter<PlanetaryCog>& a) {
    a.Raises("Arrived", &PlanetaryCog::Arrived);
  }

  static void RegisterType(engine::TypeBuilder<PlanetaryCog>& t);

 private:
  // False (logged once) when the teeth or the centre leave no roll to take.
  bool CanRoll();
  void Orbit(float degrees);

  engine::Ref<engine::Transform> centre_;
  float speed_ = 8.0f;
  int own_teeth_ = 15;
  int ring_teeth_ = 72;

  float current_angle_ = 0.0f;
  float target_angle_ = 0.0f;
  bool setup_logged_ = false;
};

}  // namespace cindral
