#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {

// Pushes one animated value into the renderer's shared material, so every object using that
// material follows. Each start writes the initial value first, undoing what a run left there.
class SharedMaterialValueAnimator : public MaterialValueBehaviour {
 public:
  void Start() override;
  void Update() override;

  void Configure(std::string property_name, int kind, int material_index = 0) {
    property_name_ = std::move(property_name);
    value_.kind = kind;
    material_index_ = material_index;
  }
  void SetInitial(float initial_float, const engine::Color& initial_colour) {
    initial_float_ = initial_float;
    initial_colour_ = initial_colour;
  }

  static void RegisterType(engine::TypeBuilder<SharedMaterialValueAnimator>& t);

 private:
  engine::Material* Target();

  int material_index_ = 0;
  float initial_float_ = 0.0f;
  engine::Color initial_colour_{0.0f, 0.0f, 0.0f, 1.0f};
  bool reported_ = false;
};

template <int N>
class NumberedSharedMaterialValueAnimator final : public SharedMaterialValueAnimator {
 public:
  static void RegisterType(engine::TypeBuilder<NumberedSharedMaterialValueAnimator>& t) {
    t.template Base<SharedMaterialValueAnimator>();
  }
};
// SharedMaterialValueAnimator again as a type of its own per number, so one object can carry
// several.
using SharedMaterialValueAnimator2 = NumberedSharedMaterialValueAnimator<2>;
using SharedMaterialValueAnimator3 = NumberedSharedMaterialValueAnimator<3>;
using SharedMaterialValueAnimator4 = NumberedSharedMaterialValueAnimator<4>;
using SharedMaterialValueAnimator5 = NumberedSharedMaterialValueAnimator<5>;
using SharedMaterialValueAnimator6 = NumberedSharedMaterialValueAnimator<6>;
using SharedMaterialValueAnimator7 = NumberedSharedMaterialValueAnimator<7>;

}  // namespace cindral
