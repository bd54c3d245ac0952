#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// What the radio's display shows of the tuning: a level and a list of value pairs, of which the
// radio drives the first.
class NoiseRotorDisplay : public engine::Behaviour {
 public:
  float Level() const { return level_; }
  void SetLevel(float level) { level_ = level; }
  std::vector<engine::Vector2>& Entries() { return entries_; }
  const std::vector<engine::Vector2>& Entries() const { return entries_; }

  static void RegisterType(engine::TypeBuilder<NoiseRotorDisplay>& t);

 private:
  float level_ = 0.0f;
  std::vector<engine::Vector2> entries_;
};

}  // namespace cindral
