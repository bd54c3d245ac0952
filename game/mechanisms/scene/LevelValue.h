#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// One numeric level that a machine writes and its effects read (a glow's strength, how far a
// part sways).
class LevelValue : public engine::Behaviour {
 public:
  float Level() const { return level_; }
  // A non-finite level is refused with a warning and the old one kept.
  void SetLevel(float level);

  static void RegisterType(engine::TypeBuilder<LevelValue>& t);

 private:
  float level_ = 0.0f;
};

}  // namespace cindral
