#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

struct GraphicsSettingsData;

// One layout of an interface element.
struct QualityLayout {
  engine::Vector2 anchored_position{0.0f, 0.0f};
  engine::Vector3 local_scale{1.0f, 1.0f, 1.0f};

  static void RegisterStruct(engine::StructBuilder<QualityLayout>& b);
};

// Applies one of two layouts (local scale, and the anchored position of a rect transform),
// chosen by the graphics settings at start.
class QualityLayoutSwitcher : public engine::Behaviour {
 public:
  QualityLayoutSwitcher() : layouts_(2) {}

  // Small screens take the second layout.
  static int LayoutIndexFor(const GraphicsSettingsData& settings);

  void Start() override { ApplyFromSettings(); }

  void ApplyFromSettings();
  // An index without a layout leaves the object unchanged (logged).
  void Apply(int index);
  // Null when there is no layout of that index.
  QualityLayout* GetLayout(int index);
  std::vector<QualityLayout>& Layouts() { return layouts_; }

  static void RegisterType(engine::TypeBuilder<QualityLayoutSwitcher>& t);

 private:
  std::vector<QualityLayout> layouts_;
};

}  // namespace cindral
