#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class GoopSurface;

// Pins the vertices of a liquid surface that lie strictly inside (or, inverted, outside) the
// box colliders on its object and children, at start. Earlier pins stay.
class GoopBoxPin : public engine::Behaviour {
 public:
  void Start() override;

  const std::vector<int>& Indices() const { return indices_; }
  void Configure(GoopSurface* surface, float pin_height, bool invert);

  static void RegisterType(engine::TypeBuilder<GoopBoxPin>& t);

 private:
  engine::Ref<GoopSurface> surface_;
  float pin_height_ = 0.0f;
  bool invert_ = false;
  std::vector<int> indices_;
};

}  // namespace cindral
