#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class GoopSurface;

// One expanding ring on liquid surfaces: while it runs it grows its radius, slowing as its time
// runs out, and writes a damped sine profile into the ripple offsets of every vertex inside the
// ring. Idle (disabled) until played; it switches itself off when its time is up.
class GoopRipple : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void Play(const std::vector<engine::Ref<GoopSurface>>& surfaces);

  void SetShape(float lifetime, float start_radius, float amplitude, float frequency, float speed);
  float RingRadius() const { return ring_radius_; }
  float Remaining() const { return remaining_; }

  // The pool of a ripple source: pool_size copies of the prefab under the owner, and the
  // owner's own surface added to the surfaces when missing.
  static void FillPool(engine::Component* owner, GoopRipple* prefab, int pool_size,
                       std::vector<engine::Ref<GoopRipple>>& ripples,
                       std::vector<engine::Ref<GoopSurface>>& surfaces);
  // A running ripple is never taken; null when all run.
  static GoopRipple* FirstIdle(const std::vector<engine::Ref<GoopRipple>>& ripples);

  static void RegisterType(engine::TypeBuilder<GoopRipple>& t);

 private:
  // An authored value that would turn the offsets into NaN: logged once, the ripple stops.
  void Refuse(const char* why);

  float lifetime_ = 0.0f;
  float start_radius_ = 0.0f;
  float amplitude_ = 0.0f;
  float frequency_ = 0.0f;
  float speed_ = 0.0f;

  std::vector<engine::Ref<GoopSurface>> surfaces_;
  float ring_radius_ = 0.0f;
  float remaining_ = 0.0f;
  bool refused_logged_ = false;
};

}  // namespace cindral
