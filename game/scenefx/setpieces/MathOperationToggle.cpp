/*
 * Copies the two options into the indexed pair that Current() reads and configures each copy;
 * flipping the choice and raising Changed are separate calls.
 */
#include "game/scenefx/setpieces/MathOperationToggle.h"

namespace cindral {

void MathOperationToggle::Awake() {
  options_[0] = option_a_;
  options_[0].Configure();
  options_[1] = option_b_;
  options_[1].Configure();
  // Another value, say 2, leaves current_index_ as it was, inside options_.
  if (start_option_ == 0 || start_option_ == 1) current_index_ = start_option_;
}

void MathOperationToggle::RaiseChanged() {
  if (Changed.HasHandlers()) Changed.Invoke(this);
}

void MathOperationToggle::RegisterType(engine::TypeBuilder<MathOperationToggle>& t) {
  using C = MathOperationToggle;
  t.Base<engine::Behaviour>()
      .Field("optionA", &C::option_a_)
      .Field("optionB", &C::option_b_)
      .Field("startOption", &C::start_option_);
}

}  // namespace cindral
