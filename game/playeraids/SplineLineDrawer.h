#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/spline/Spline.h"

namespace cindral {

// On a camera: draws splines as immediate-mode lines after the camera's render, each in the
// colour of the same index (green past the colours).
class SplineLineDrawer : public engine::Behaviour, public engine::CameraCallbacks {
 public:
  static constexpr engine::Color kDefaultColour{0.0f, 1.0f, 0.0f, 1.0f};

  void OnPostRender() override;

  void SetSplines(std::vector<engine::Ref<engine::Spline>> splines) {
    splines_ = std::move(splines);
  }
  void SetColours(std::vector<engine::Color> colours) { colours_ = std::move(colours); }

  static void RegisterType(engine::TypeBuilder<SplineLineDrawer>& t);

 private:
  std::vector<engine::Ref<engine::Spline>> splines_;
  std::vector<engine::Color> colours_;
};

}  // namespace cindral
