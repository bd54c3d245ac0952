#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A wheel turned by travel: each unitsPerTurn of travel is one full turn about its local axis.
// Its driver (RotorGroupDriver) advances it; it has no update of its own.
class RotorWheel : public engine::Behaviour {
 public:
  // Turns by travel / unitsPerTurn x 360 degrees. Without a turn length it does not turn
  // (warned once).
  void Advance(float travel);

  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetUnitsPerTurn(float units) { units_per_turn_ = units; }

  static void RegisterType(engine::TypeBuilder<RotorWheel>& t);

 private:
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
  float units_per_turn_ = 0.0f;
  bool warned_ = false;
};

}  // namespace cindral
