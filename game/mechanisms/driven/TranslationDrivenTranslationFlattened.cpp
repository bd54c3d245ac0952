/*
 * Drops up to two axes from the driver's position before the base class takes its distance; the
 * base measures the start and current positions through the same override, so both lose the same
 * axes.
 */
#include "game/mechanisms/driven/TranslationDrivenTranslationFlattened.h"

#include "game/core/MathUtil.h"

namespace cindral {

engine::Vector3 TranslationDrivenTranslationFlattened::Measure(
    const engine::Vector3& local_position) const {
  engine::Vector3 v = MathUtil::FlattenOnAxis(static_cast<SignedAxis>(first_axis_), local_position);
  // Equal codes drop one axis only, leaving two to count.
  return MathUtil::FlattenOnAxis(static_cast<SignedAxis>(second_axis_), v);
}

void TranslationDrivenTranslationFlattened::RegisterType(
    engine::TypeBuilder<TranslationDrivenTranslationFlattened>& t) {
  using C = TranslationDrivenTranslationFlattened;
  t.Base<TranslationDrivenTranslation>()
      .Field("FirstFlattenedAxis", &C::first_axis_)
      .Field("SecondFlattenedAxis", &C::second_axis_);
}

}  // namespace cindral
