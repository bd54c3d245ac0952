/*
 * Points the inherited value animator at a copy of the graphic's material. Start installs the copy
 * before it runs the base Start, and both getters then look the material up through the graphic. A
 * set source takes precedence in both getters, which then leave the choice to the base class.
 */
#include "game/scenefx/materials/GraphicMaterialValueAnimator.h"

#include "engine/base/Log.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

GraphicMaterialValueAnimator::GraphicMaterialValueAnimator() = default;
GraphicMaterialValueAnimator::~GraphicMaterialValueAnimator() = default;

void GraphicMaterialValueAnimator::Start() {
  graphic_ = GetComponent<engine::Graphic>();
  if (engine::Graphic* graphic = graphic_.Get()) {
    if (engine::Material* material = graphic->Material()) {
      // This component owns the copy and hands the graphic a plain pointer, so the copy lives only
      // as long as the animator does.
      copy_ = engine::Material::Copy(*material);
      graphic->SetMaterial(copy_.get());
    }
  } else {
    engine::Log::Warning("GraphicMaterialValueAnimator: there is no graphic on the object", this);
  }
  MaterialValueAnimator::Start();
}

engine::Material* GraphicMaterialValueAnimator::GetSharedMaterial() {
  if (Source() != nullptr) return MaterialValueAnimator::GetSharedMaterial();
  engine::Graphic* graphic = graphic_.Get();
  // Returns the material the graphic renders with, while GetMaterial returns the one assigned to
  // it.
  return graphic != nullptr ? graphic->MaterialForRendering() : nullptr;
}

engine::Material* GraphicMaterialValueAnimator::GetMaterial() {
  if (Source() != nullptr) return MaterialValueAnimator::GetMaterial();
  engine::Graphic* graphic = graphic_.Get();
  return graphic != nullptr ? graphic->Material() : nullptr;
}

}  // namespace cindral
