/*
 * Makes the spline enums and the Spline component known to a type registry, giving each enumerator
 * a text name; the enums are registered ahead of Spline, whose properties use them.
 */
#include "engine/spline/RegisterSplineTypes.h"

#include "engine/spline/Spline.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& registry) {
  registry.RegisterEnum<SplineInterpolation>(
      "SplineInterpolation",
      {{"Linear", SplineInterpolation::kLinear}, {"CatmullRom", SplineInterpolation::kCatmullRom}});
  registry.RegisterEnum<SplineUpMode>("SplineUpMode",
                                      {{"Static", SplineUpMode::kStatic},
                                       {"ParallelTransport", SplineUpMode::kParallelTransport},
                                       {"ControlPoints", SplineUpMode::kControlPoints}});
  registry.Register<Spline>("Spline");
}

}  // namespace engine
