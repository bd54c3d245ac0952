/*
 * Copies a float or colour into a material property when it differs from the value last written.
 * Start reads the material's present value into both the current and the last value, Update
 * compares the two, and Write sends a difference to the material and records it. If Start could
 * read nothing, written_ stays false and the first Update writes even an unchanged value.
 */
#include "game/scenefx/MaterialValueAnimator.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

engine::Renderer* MaterialValueAnimator::TargetRenderer() {
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::Renderer>();
  return renderer_.Get();
}

engine::Material* MaterialValueAnimator::TargetMaterial() {
  engine::Renderer* renderer = TargetRenderer();
  engine::Material* material = nullptr;
  // The index is checked before Materials is called, since that call gives the renderer its own
  // copies.
  if (renderer != nullptr && material_index_ >= 0 && material_index_ < renderer->MaterialCount())
    material = renderer->Materials()[static_cast<size_t>(material_index_)];
  if (material == nullptr && !missing_logged_) {
    missing_logged_ = true;
    engine::Log::Error(engine::Str("MaterialValueAnimator: no material at slot ", material_index_,
                                   " of a renderer on the object"),
                       this);
  }
  return material;
}

void MaterialValueAnimator::Start() {
  // Starts from the material's own value, so nothing is written until the value changes.
  engine::Renderer* renderer = TargetRenderer();
  if (renderer == nullptr || material_index_ < 0 || material_index_ >= renderer->MaterialCount())
    return;
  // Read through the shared list, so that looking at the value makes no copy.
  const engine::Material* shared =
      renderer->SharedMaterials()[static_cast<size_t>(material_index_)];
  if (shared == nullptr || property_name_.empty()) return;
  if (kind_ == kFloat) {
    // Replaces a value set before Start, including one loaded into the field.
    float_value_ = last_float_ = shared->GetFloat(property_name_);
  } else if (kind_ == kColour) {
    colour_value_ = last_colour_ = shared->GetColor(property_name_);
  }
  written_ = true;
}

void MaterialValueAnimator::Update() {
  if (property_name_.empty()) return;
  if (kind_ == kFloat) {
    // An exact comparison is enough, because last_float_ is a plain copy of the value written.
    if (written_ && float_value_ == last_float_) return;
  } else if (kind_ == kColour) {
    if (written_ && colour_value_ == last_colour_) return;
  } else {
    return;
  }
  Write();
}

void MaterialValueAnimator::Write() {
  engine::Material* material = TargetMaterial();
  // The last value is left as it was, so Update tries again next frame and succeeds once a
  // material is there.
  if (material == nullptr) return;
  if (kind_ == kFloat) {
    material->SetFloat(property_name_, float_value_);
    last_float_ = float_value_;
  } else {
    material->SetColor(property_name_, colour_value_);
    last_colour_ = colour_value_;
  }
  written_ = true;
}

void MaterialValueAnimator::RegisterType(engine::TypeBuilder<MaterialValueAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("PropertyName", &MaterialValueAnimator::property_name_)
      .Field("MaterialIndex", &MaterialValueAnimator::material_index_)
      .Field("Kind", &MaterialValueAnimator::kind_)
      .Field("FloatValue", &MaterialValueAnimator::float_value_)
      .Field("ColourValue", &MaterialValueAnimator::colour_value_);
}

}  // namespace cindral
