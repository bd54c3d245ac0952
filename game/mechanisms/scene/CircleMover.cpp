/*
 * Steps the object out from its starting point, then turns it about that point each frame.
 */
#include "game/mechanisms/scene/CircleMover.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void CircleMover::Start() {
  engine::Transform* t = GetTransform();
  // Taken before the move below, or the circle would be centred on its own rim.
  centre_ = t->Position();
  t->SetPosition(centre_ + engine::Vector3::Right() * radius_);
}

void CircleMover::Update() {
  // At 180 degrees per second a 0.02 s frame turns it 3.6 degrees.
  GetTransform()->RotateAround(centre_, engine::Vector3::Up(),
                               angular_speed_ * engine::Time::DeltaTime());
}

void CircleMover::RegisterType(engine::TypeBuilder<CircleMover>& t) {
  using C = CircleMover;
  t.Base<engine::Behaviour>()
      .Field("Radius", &C::radius_)
      .Field("AngularSpeed", &C::angular_speed_);
}

}  // namespace cindral
