#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/setpieces/MathOperation.h"

namespace cindral {

// A lever's choice between two operations of an arithmetic chain; raises Changed when the
// choice flips.
class MathOperationToggle : public engine::Behaviour {
 public:
  engine::Event<engine::EventArgs> Changed;

  void Awake() override;

  const MathOperation& Current() const { return options_[static_cast<size_t>(current_index_)]; }
  int CurrentIndex() const { return current_index_; }
  // Flips the choice without an event.
  void Toggle() { current_index_ = (current_index_ + 1) % 2; }
  void RaiseChanged();

  void SetOptions(const MathOperation& a, const MathOperation& b) {
    option_a_ = a;
    option_b_ = b;
  }
  void SetStartOption(int option) { start_option_ = option; }

  static void RegisterType(engine::TypeBuilder<MathOperationToggle>& t);

 private:
  MathOperation option_a_;
  MathOperation option_b_;
  int start_option_ = 0;
  std::array<MathOperation, 2> options_{};
  int current_index_ = 0;
};

}  // namespace cindral
