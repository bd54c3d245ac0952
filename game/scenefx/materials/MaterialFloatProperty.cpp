/*
 * Reads and writes one named material float through a MaterialInstanceSlot. Both directions fetch
 * the slot first, then use a shader id that is looked up from the name and kept until the name
 * changes. Reading takes whatever material the slot holds, while writing asks for the editable
 * copy and so may create it.
 */
#include "game/scenefx/materials/MaterialFloatProperty.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace cindral {

void MaterialFloatProperty::Awake() { property_id_ = engine::Shader::PropertyToID(property_name_); }

void MaterialFloatProperty::SetPropertyName(std::string name) {
  property_name_ = std::move(name);
  // Marks the id as stale, or the old name's property would still be used.
  property_id_ = -1;
}

int MaterialFloatProperty::PropertyId() {
  if (property_id_ == -1) property_id_ = engine::Shader::PropertyToID(property_name_);
  return property_id_;
}

MaterialInstanceSlot* MaterialFloatProperty::Source() {
  MaterialInstanceSlot* slot = material_source_.Get();
  // The flag is not cleared again, so a source lost a second time goes unreported.
  if (slot == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error("MaterialFloatProperty: no material source for \"" + property_name_ + "\"",
                       this);
  }
  return slot;
}

float MaterialFloatProperty::GetValue() {
  MaterialInstanceSlot* slot = Source();
  if (slot == nullptr) return 0.0f;
  engine::Material* material = slot->SharedMaterial();
  return material != nullptr ? material->GetFloat(PropertyId()) : 0.0f;
}

void MaterialFloatProperty::SetValue(float value) {
  MaterialInstanceSlot* slot = Source();
  if (slot == nullptr) return;
  if (engine::Material* material = slot->Material()) material->SetFloat(PropertyId(), value);
}

void MaterialFloatProperty::RegisterType(engine::TypeBuilder<MaterialFloatProperty>& t) {
  t.Base<MaterialAnimatorBase>()
      .Field("propertyName", &MaterialFloatProperty::property_name_)
      .Field("materialSource", &MaterialFloatProperty::material_source_);
}

}  // namespace cindral
