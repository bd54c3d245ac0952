#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {

struct MaterialValueTarget {
  engine::Ref<engine::Renderer> renderer;
  int material_index = 0;
  static void RegisterStruct(engine::StructBuilder<MaterialValueTarget>& b);
};

// One animated value written to the own material copies of a list of renderers when it
// changes; it starts from the first target's shared material.
class MultiMaterialValueAnimator : public MaterialValueBehaviour {
 public:
  void Start() override;
  void Update() override;

  void AddTarget(engine::Renderer* renderer, int material_index) {
    targets_.push_back({renderer, material_index});
  }

  static void RegisterType(engine::TypeBuilder<MultiMaterialValueAnimator>& t);

 private:
  std::vector<MaterialValueTarget> targets_;
  int property_id_ = -1;
};

template <int N>
class NumberedMultiMaterialValueAnimator final : public MultiMaterialValueAnimator {
 public:
  static void RegisterType(engine::TypeBuilder<NumberedMultiMaterialValueAnimator>& t) {
    t.template Base<MultiMaterialValueAnimator>();
  }
};
// MultiMaterialValueAnimator again as a type of its own per number, so one object can carry
// several.
using MultiMaterialValueAnimator2 = NumberedMultiMaterialValueAnimator<2>;
using MultiMaterialValueAnimator3 = NumberedMultiMaterialValueAnimator<3>;
using MultiMaterialValueAnimator4 = NumberedMultiMaterialValueAnimator<4>;

}  // namespace cindral
