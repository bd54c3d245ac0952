#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class GoopSurface;

// Pins the vertices of a liquid surface within (or, inverted, beyond) a radius of its
// position, at start. It first clears every pin of the surface, so the last of several
// radius selectors wins.
class GoopRadiusPin : public engine::Behaviour {
 public:
  void Start() override;

  const std::vector<int>& Indices() const { return indices_; }
  void Configure(GoopSurface* surface, float pin_height, float radius, bool invert);

  static void RegisterType(engine::TypeBuilder<GoopRadiusPin>& t);

 private:
  engine::Ref<GoopSurface> surface_;
  float pin_height_ = 0.0f;
  bool invert_ = false;
  float radius_ = 1.0f;
  std::vector<int> indices_;
};

}  // namespace cindral
