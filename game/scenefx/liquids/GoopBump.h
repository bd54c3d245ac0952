#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class GoopSurface;

// A Gaussian bump on a liquid surface, placed by its local position (normally as a child of
// the surface). The surface sizes and fills its weights, one a vertex.
class GoopBump : public engine::Behaviour {
 public:
  // Fills the weights from the surface's working vertices and remembers the surface.
  void ComputeWeights(GoopSurface* surface);
  // Computes the weights again from the remembered surface (after the bump moved).
  void Refresh();

  const std::vector<float>& Weights() const { return weights_; }
  float Strength() const { return strength_; }
  bool EnabledBump() const { return enabled_bump_; }
  void SetShape(float strength, float sigma, float mean) {
    strength_ = strength;
    sigma_ = sigma;
    mean_ = mean;
  }
  void SetEnabledBump(bool enabled) { enabled_bump_ = enabled; }

  static void RegisterType(engine::TypeBuilder<GoopBump>& t);

 private:
  float strength_ = 1.0f;
  float sigma_ = 0.5f;
  float mean_ = 0.0f;
  bool enabled_bump_ = true;

  std::vector<float> weights_;
  engine::Ref<GoopSurface> surface_;
  bool bad_sigma_logged_ = false;
};

}  // namespace cindral
