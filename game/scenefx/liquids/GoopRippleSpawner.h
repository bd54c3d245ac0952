#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class GoopRipple;
class GoopSurface;

// Bubbling and dripping: from a small pool, starts a ripple at a random spot around an origin
// at random intervals. When every ripple of the pool runs, a tick starts none.
class GoopRippleSpawner : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // The next ripple after the interval and a random jitter.
  void ResetCountdown();

  float Countdown() const { return countdown_; }
  const std::vector<engine::Ref<GoopRipple>>& Ripples() const { return ripples_; }
  std::vector<engine::Ref<GoopSurface>>& Surfaces() { return surfaces_; }
  void SetPrefab(GoopRipple* prefab, int pool_size);
  void SetOrigin(engine::Transform* origin) { origin_ = origin; }
  void SetOffsetRanges(const engine::Vector2& x, const engine::Vector2& z) {
    offset_range_x_ = x;
    offset_range_z_ = z;
  }
  void SetInterval(float interval, const engine::Vector2& jitter) {
    interval_ = interval;
    interval_jitter_ = jitter;
  }

  static void RegisterType(engine::TypeBuilder<GoopRippleSpawner>& t);

 private:
  std::vector<engine::Ref<GoopSurface>> surfaces_;
  std::vector<engine::Ref<GoopRipple>> ripples_;
  engine::Ref<GoopRipple> ripple_prefab_;
  engine::Ref<engine::Transform> origin_;
  engine::Vector2 offset_range_x_{-0.1f, 0.1f};
  engine::Vector2 offset_range_z_{-0.1f, 0.1f};
  float interval_ = 0.5f;
  engine::Vector2 interval_jitter_{-0.1f, 0.1f};
  int pool_size_ = 4;

  float countdown_ = 0.0f;
};

}  // namespace cindral
