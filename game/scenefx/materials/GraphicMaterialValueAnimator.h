#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "game/scenefx/materials/MaterialValueAnimator.h"

namespace cindral {

// The value animator for an interface graphic: at start the graphic gets a private copy of its
// material, so the writes reach that graphic only (unless a MaterialSource is set).
class GraphicMaterialValueAnimator : public MaterialValueAnimator {
 public:
  GraphicMaterialValueAnimator();
  ~GraphicMaterialValueAnimator() override;

  void Start() override;
  engine::Material* GetSharedMaterial() override;
  engine::Material* GetMaterial() override;

  static void RegisterType(engine::TypeBuilder<GraphicMaterialValueAnimator>& t) {
    t.Base<MaterialValueAnimator>();
  }

 private:
  engine::Ref<engine::Graphic> graphic_;
  std::unique_ptr<engine::Material> copy_;
};

template <int N>
class NumberedGraphicMaterialValueAnimator final : public GraphicMaterialValueAnimator {
 public:
  static void RegisterType(engine::TypeBuilder<NumberedGraphicMaterialValueAnimator>& t) {
    t.template Base<GraphicMaterialValueAnimator>();
  }
};
// GraphicMaterialValueAnimator again as a type of its own per number, so one graphic can carry
// several.
using GraphicMaterialValueAnimator2 = NumberedGraphicMaterialValueAnimator<2>;
using GraphicMaterialValueAnimator3 = NumberedGraphicMaterialValueAnimator<3>;
using GraphicMaterialValueAnimator4 = NumberedGraphicMaterialValueAnimator<4>;
using GraphicMaterialValueAnimator5 = NumberedGraphicMaterialValueAnimator<5>;

}  // namespace cindral
