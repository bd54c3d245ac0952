#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class RailFollower;

// Carries an object around a horizontal circle about its own position. With CheckStations on,
// the object is handed to a station's rail when it passes the station's angle. A positive
// Speed runs towards decreasing angles. Enabled exactly while it carries something; still
// while an inventory item is examined.
class CircleFollower : public engine::Behaviour {
 public:
  struct Station {
    engine::Ref<RailFollower> Rail;
    float Angle = 0.0f;

    static void RegisterStruct(engine::StructBuilder<Station>& b);
  };

  void Update() override;

  void MoveTo(engine::Transform* target, float angle);
  void StopFollowing();
  // Puts every station's rail start on the circle at the station's angle.
  void AlignStations();

  // The circle's world point at an angle (degrees), at the centre's height.
  engine::Vector3 PointAt(float angle) const;
  // The angle of a world position about the circle (the inverse of PointAt in its own space).
  float AngleOf(const engine::Vector3& world) const;
  // Whether a step from previous to current angle passes the station angle.
  static bool Passes(float previous, float current, float station);

  bool CheckStations() const { return check_stations_; }
  void SetCheckStations(bool check) { check_stations_ = check; }
  engine::Transform* Target() const { return target_.Get(); }
  float Angle() const { return angle_; }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetTurnRate(float degrees_per_second) { turn_rate_ = degrees_per_second; }
  const std::vector<Station>& Stations() const { return stations_; }
  void SetStations(std::vector<Station> stations) { stations_ = std::move(stations); }
  // The machines that drive the circle call the station switch its engaged flag.
  bool Engaged() const { return check_stations_; }
  void SetEngaged(bool engaged) { check_stations_ = engaged; }

  void OnDrawGizmos();

  static void RegisterType(engine::TypeBuilder<CircleFollower>& t);

 private:
  std::vector<Station> stations_;
  float radius_ = 1.0f;
  float speed_ = 1.0f;
  float turn_rate_ = 1.0f;
  engine::Ref<engine::Transform> target_;
  bool check_stations_ = false;
  float angle_ = 0.0f;
  float previous_angle_ = 0.0f;
  engine::Vector3 previous_position_;
  bool radius_logged_ = false;
};

}  // namespace cindral
