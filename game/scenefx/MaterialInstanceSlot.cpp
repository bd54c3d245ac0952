/*
 * Gives one renderer slot its own copy of a material and keeps a reference to the material it was
 * copied from. Material makes the copy once and puts it in the slot; SetSharedMaterial and
 * RevertMaterial overwrite the slot and free the copy. The lookup and checks share reported_,
 * which is not reset, so an object logs one error at most, whichever check fails first.
 */
#include "game/scenefx/MaterialInstanceSlot.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

using engine::Log;
using engine::Str;

MaterialInstanceSlot::MaterialInstanceSlot() = default;
MaterialInstanceSlot::~MaterialInstanceSlot() = default;

engine::Renderer* MaterialInstanceSlot::FindRenderer() {
  // Looked up again as long as it is null, so a renderer added later is still found.
  if (cached_renderer_.Get() == nullptr) cached_renderer_ = GetComponent<engine::Renderer>();
  engine::Renderer* renderer = cached_renderer_.Get();
  if (renderer == nullptr && !reported_) {
    reported_ = true;
    Log::Error("MaterialInstanceSlot: there is no renderer on the object", this);
  }
  return renderer;
}

bool MaterialInstanceSlot::SlotInRange(const engine::Renderer& renderer) {
  if (material_slot_ >= 0 && material_slot_ < renderer.MaterialCount()) return true;
  if (!reported_) {
    reported_ = true;
    Log::Error(Str("MaterialInstanceSlot: slot ", material_slot_, " is outside the renderer's ",
                   renderer.MaterialCount(), " material slots"),
               this);
  }
  return false;
}

// The index must have passed SlotInRange. The whole list is read, changed and set back so that the
// other slots keep their materials.
void MaterialInstanceSlot::PutInSlot(engine::Renderer& renderer, engine::Material* material) {
  std::vector<engine::Material*> slots = renderer.SharedMaterials();
  slots[static_cast<size_t>(material_slot_)] = material;
  renderer.SetSharedMaterials(slots);
}

engine::Material* MaterialInstanceSlot::Material() {
  if (instance_ != nullptr) return instance_.get();
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer)) return nullptr;
  engine::Material* base = renderer->SharedMaterials()[static_cast<size_t>(material_slot_)];
  if (base == nullptr) {
    if (!reported_) {
      reported_ = true;
      Log::Error(Str("MaterialInstanceSlot: slot ", material_slot_, " holds no material"), this);
    }
    return nullptr;
  }
  // Kept before PutInSlot overwrites the slot, as RevertMaterial has no other way to find it.
  base_material_ = base;
  instance_ = engine::Material::Copy(*base);
  instance_->SetName(base->Name() + " (Instance)");
  PutInSlot(*renderer, instance_.get());
  return instance_.get();
}

engine::Material* MaterialInstanceSlot::SharedMaterial() {
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer)) return nullptr;
  return renderer->SharedMaterials()[static_cast<size_t>(material_slot_)];
}

void MaterialInstanceSlot::SetSharedMaterial(engine::Material* material) {
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer)) return;
  // Comes before the reset, which would otherwise free a material the slot still points to.
  PutInSlot(*renderer, material);
  // The copy is no longer drawn; nothing else holds it.
  instance_.reset();
}

void MaterialInstanceSlot::RevertMaterial() {
  // Null when no copy was ever made, so there is nothing to put back.
  if (base_material_.Get() == nullptr) return;
  SetSharedMaterial(base_material_.Get());
}

void MaterialInstanceSlot::RegisterType(engine::TypeBuilder<MaterialInstanceSlot>& t) {
  t.Base<engine::Behaviour>().Field("materialSlot", &MaterialInstanceSlot::material_slot_);
}

}  // namespace cindral
