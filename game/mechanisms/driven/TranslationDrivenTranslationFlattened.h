#pragma once

#include "game/mechanisms/driven/TranslationDrivenTranslation.h"

namespace cindral {

// A translation-driven translation that counts the driver's movement only off two flattened
// axes (by default only its y movement counts).
class TranslationDrivenTranslationFlattened : public TranslationDrivenTranslation {
 public:
  // Axis codes 0..5: x, y, z, and the same three again.
  void SetFlattenedAxes(int first, int second) {
    first_axis_ = first;
    second_axis_ = second;
  }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenTranslationFlattened>& t);

 protected:
  engine::Vector3 Measure(const engine::Vector3& local_position) const override;

 private:
  int first_axis_ = 0;
  int second_axis_ = 2;
};

}  // namespace cindral
