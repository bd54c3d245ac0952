/*
 * Start resolves the property id and either writes the initial value or reads the shared
 * material's value. Update then compares the value with the last one written and passes a
 * difference to Write, which fetches the writable material and records what went into it. Both
 * material lookups prefer the material source and fall back to the renderer at material_index_.
 */
#include "game/scenefx/materials/MaterialValueAnimator.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Shader.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {

// The renderer is looked up again whenever the stored reference is empty, so one that appears
// after Start is still found.
engine::Renderer* MaterialValueAnimator::TargetRenderer() {
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::Renderer>();
  return renderer_.Get();
}

void MaterialValueAnimator::SetMaterialSource(MaterialInstanceSlot* source) {
  material_source_ = source;
}

// A failed write is tried again on later frames, so the flag keeps the log to one error.
void MaterialValueAnimator::ReportMissing() {
  if (missing_logged_) return;
  missing_logged_ = true;
  engine::Log::Error(engine::Str("MaterialValueAnimator: no material at slot ", material_index_,
                                 " of a renderer on the object"),
                     this);
}

engine::Material* MaterialValueAnimator::GetSharedMaterial() {
  // The source is consulted on each call, so one set after Start takes effect at the next lookup.
  if (MaterialInstanceSlot* source = material_source_.Get()) return source->SharedMaterial();
  engine::Renderer* renderer = TargetRenderer();
  if (renderer == nullptr || material_index_ < 0 || material_index_ >= renderer->MaterialCount())
    return nullptr;
  return renderer->SharedMaterials()[static_cast<size_t>(material_index_)];
}

engine::Material* MaterialValueAnimator::GetMaterial() {
  if (MaterialInstanceSlot* source = material_source_.Get()) return source->Material();
  engine::Renderer* renderer = TargetRenderer();
  if (renderer == nullptr || material_index_ < 0 || material_index_ >= renderer->MaterialCount())
    return nullptr;
  return renderer->Materials()[static_cast<size_t>(material_index_)];
}

void MaterialValueAnimator::Start() {
  TargetRenderer();
  property_id_ = property_name_.empty() ? -1 : engine::Shader::PropertyToID(property_name_);
  // Without a property or a known kind the value is left as it was set, and no material is
  // touched.
  if (property_id_ < 0 || !value_.KnownKind()) return;
  if (set_initial_value_) {
    value_.float_value = initial_float_;
    value_.colour_value = initial_colour_;
    Write(value_);
  } else if (const engine::Material* shared = GetSharedMaterial()) {
    // Reading goes to the shared material, so nothing is copied until the value changes.
    value_.ReadFrom(*shared, property_id_);
  }
  // Recording here also covers a missing material: the starting value then counts as written, and
  // a later change is what triggers the next attempt.
  value_.RecordWritten();
}

void MaterialValueAnimator::Update() {
  if (property_id_ < 0) return;
  if (value_.kind != kColour || !only_alpha_) {
    if (value_.Changed()) Write(value_);
    return;
  }
  // The material's own channels may change elsewhere; only its alpha is ours.
  engine::Material* material = GetMaterial();
  if (material == nullptr) {
    ReportMissing();
    return;
  }
  // The comparison uses the colour that would result, not value_ itself. With the material at (0,
  // 0, 1, 1) and our alpha at 0.5, the blend (0, 0, 1, 0.5) differs from the last colour and is
  // written; the next frame gives the same blend and writes nothing.
  MaterialValue blended = value_;
  blended.colour_value = material->GetColor(property_id_);
  blended.colour_value.a = value_.colour_value.a;
  if (blended.colour_value != value_.last_colour) Write(blended);
}

void MaterialValueAnimator::Write(const MaterialValue& value) {
  engine::Material* material = GetMaterial();
  if (material == nullptr) {
    ReportMissing();
    return;
  }
  value.WriteTo(*material, property_id_);
  // Taken from the value passed in, because an alpha-only write sends a blended colour that
  // differs from value_. A missing material returns before this, so the change stays pending.
  value_.last_float = value.float_value;
  value_.last_colour = value.colour_value;
}

// Kind and the two values sit inside value_, out of reach of a plain member pointer, so they are
// registered through their accessors.
void MaterialValueAnimator::RegisterType(engine::TypeBuilder<MaterialValueAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("Description", &MaterialValueAnimator::description_)
      .Field("PropertyName", &MaterialValueAnimator::property_name_)
      .Field("MaterialIndex", &MaterialValueAnimator::material_index_)
      .Property("Kind", &MaterialValueAnimator::Kind, &MaterialValueAnimator::SetKind)
      .Property("FloatValue", &MaterialValueAnimator::FloatValue,
                &MaterialValueAnimator::SetFloatValue)
      .Property("ColourValue", &MaterialValueAnimator::ColourValue,
                &MaterialValueAnimator::SetColourValue)
      .Field("SetInitialValue", &MaterialValueAnimator::set_initial_value_)
      .Field("InitialFloat", &MaterialValueAnimator::initial_float_)
      .Field("InitialColour", &MaterialValueAnimator::initial_colour_)
      .Field("OnlyAlpha", &MaterialValueAnimator::only_alpha_)
      .Field("MaterialSource", &MaterialValueAnimator::material_source_);
}

}  // namespace cindral
