/*
 * Start resolves property names to ids and reads the base values from the shared materials; Update
 * compares the factor with the last applied one and hands a changed factor to Apply. Apply puts a
 * private copy into the renderer's material list the first time it reaches a slot, then writes
 * base times factor there. Start has to run first, since a property without an id is skipped.
 */
#include "game/scenefx/materials/MaterialPropertyAnimator.h"

#include "engine/render/Shader.h"

namespace cindral {

using C = MaterialPropertyAnimator;

// The id is left out because Start works it out. Start also replaces the base value that matches
// the kind with the material's own when the slot and name are usable.
void C::PropertyEntry::RegisterStruct(engine::StructBuilder<PropertyEntry>& b) {
  b.Field("PropertyName", &PropertyEntry::property_name)
      .Field("Kind", &PropertyEntry::kind)
      .Field("BaseFloat", &PropertyEntry::base_float)
      .Field("BaseColour", &PropertyEntry::base_colour);
}

void C::MaterialSlot::RegisterStruct(engine::StructBuilder<MaterialSlot>& b) {
  b.Field("MaterialIndex", &MaterialSlot::material_index)
      .Field("Properties", &MaterialSlot::properties)
      .Field("DisplayName", &MaterialSlot::display_name);
}

void C::RendererEntry::RegisterStruct(engine::StructBuilder<RendererEntry>& b) {
  b.Field("Renderer", &RendererEntry::renderer).Field("Slots", &RendererEntry::slots);
}

std::string C::RendererEntry::DisplayName() const {
  return renderer.Get() != nullptr ? renderer->Name() : kNoRendererName;
}

C::MaterialPropertyAnimator() = default;
C::~MaterialPropertyAnimator() = default;

// The checks run in this order so that the list is indexed only with a live renderer and an index
// inside its range.
bool C::Addresses(const RendererEntry& entry, const MaterialSlot& slot) {
  const engine::Renderer* renderer = entry.renderer.Get();
  return renderer != nullptr && slot.material_index >= 0 &&
         slot.material_index < renderer->MaterialCount() &&
         renderer->SharedMaterials()[static_cast<size_t>(slot.material_index)] != nullptr;
}

void C::Start() {
  if (renderers_.empty()) {
    // With nothing to drive, the component turns itself off.
    SetEnabled(false);
    return;
  }
  for (RendererEntry& entry : renderers_) {
    for (MaterialSlot& slot : entry.slots) {
      if (!Addresses(entry, slot)) continue;
      const engine::Material* shared =
          entry.renderer->SharedMaterials()[static_cast<size_t>(slot.material_index)];
      for (PropertyEntry& property : slot.properties) {
        if (property.property_name.empty()) continue;
        property.id = engine::Shader::PropertyToID(property.property_name);
        if (property.kind == kColour) property.base_colour = shared->GetColor(property.id);
        if (property.kind == kFloat) property.base_float = shared->GetFloat(property.id);
      }
    }
  }
  if (apply_initial_value_) {
    value_ = initial_value_;
    Apply(value_);
  } else {
    // Counting the current factor as applied keeps the first Update from copying materials for an
    // unchanged value.
    last_applied_ = value_;
  }
}

void C::Update() {
  if (value_ != last_applied_) Apply(value_);
}

void C::Apply(float factor) {
  last_applied_ = factor;
  for (RendererEntry& entry : renderers_) {
    for (MaterialSlot& slot : entry.slots) {
      if (!Addresses(entry, slot)) continue;
      engine::Material* copy = slot.copy.Get();
      if (copy == nullptr) {
        // Other objects sharing the material keep it as it is.
        std::vector<engine::Material*> shared = entry.renderer->SharedMaterials();
        size_t index = static_cast<size_t>(slot.material_index);
        // The copy is owned by copies_, while the slot keeps a reference so later calls reuse it.
        // Growing copies_ moves the unique_ptrs but not the materials, so the raw pointers stay
        // valid.
        copies_.push_back(engine::Material::Copy(*shared[index]));
        copy = copies_.back().get();
        slot.copy = copy;
        shared[index] = copy;
        // The list edited above is a local copy, so the renderer shows the new material only once
        // it is handed back.
        entry.renderer->SetSharedMaterials(shared);
      }
      for (const PropertyEntry& property : slot.properties) {
        if (property.id == -1) continue;
        // Scaling starts from the base, not from the material's current value, so factors do not
        // pile up: 0.5 at factor 2 gives 1, and back at factor 1 gives 0.5.
        if (property.kind == kColour) copy->SetColor(property.id, property.base_colour * factor);
        if (property.kind == kFloat) copy->SetFloat(property.id, property.base_float * factor);
      }
    }
  }
}

void C::RefreshSlotNames() {
  for (RendererEntry& entry : renderers_) {
    for (MaterialSlot& slot : entry.slots) {
      if (!Addresses(entry, slot)) continue;
      slot.display_name =
          entry.renderer->SharedMaterials()[static_cast<size_t>(slot.material_index)]->Name();
    }
  }
}

void C::RegisterType(engine::TypeBuilder<MaterialPropertyAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("Description", &C::description_)
      .Field("Value", &C::value_)
      .Field("ApplyInitialValue", &C::apply_initial_value_)
      .Field("InitialValue", &C::initial_value_)
      .Field("Renderers", &C::renderers_);
}

}  // namespace cindral
