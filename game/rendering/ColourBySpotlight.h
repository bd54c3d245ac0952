#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Recolours its particle system's particles by whether they lie in a spotlight's cone: lit,
// now and then a sparkle, else the base colour. A few particles a frame, walking the whole
// system in turn, so colours follow a moving beam gradually.
class ColourBySpotlight : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetSpotlight(engine::Transform* spotlight) { spotlight_ = spotlight; }
  void SetConeAngle(float degrees) { cone_angle_ = degrees; }
  void SetParticlesPerFrame(int count) { particles_per_frame_ = count; }
  void SetColours(const engine::Color& base, const engine::Color& lit,
                  const engine::Color& sparkle) {
    base_colour_ = base;
    lit_colour_ = lit;
    sparkle_colour_ = sparkle;
  }
  void SetSparkleOdds(int odds) { sparkle_odds_ = odds; }
  int Cursor() const { return cursor_; }

  static void RegisterType(engine::TypeBuilder<ColourBySpotlight>& t);

 private:
  engine::Ref<engine::Transform> spotlight_;
  float cone_angle_ = 20.0f;
  int particles_per_frame_ = 10;
  engine::Color base_colour_{0, 0, 0, 0};
  engine::Color lit_colour_{0, 0, 0, 0};
  engine::Color sparkle_colour_{0, 0, 0, 0};
  int sparkle_odds_ = 10;
  engine::Ref<engine::ParticleSystem> particle_system_;
  int cursor_ = 0;
  float cos_half_angle_ = 0.0f;
  // Reused each frame; grows to the largest particle count seen.
  std::vector<engine::Particle> buffer_;
  bool spotlight_reported_ = false;
};

}  // namespace cindral
