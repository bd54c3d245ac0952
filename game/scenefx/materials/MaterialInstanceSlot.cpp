/*
 * Lends out an editable copy of the material in one renderer slot and owns the copies it makes.
 * Material() makes the copy on first use, puts it into its own and the linked slots, and returns
 * the same one from then on. Putting another material in moves the copy to a retired list, which
 * is swept then and after each new copy. The renderers' lists hold raw pointers, so the sweep
 * frees a copy only when a search of those lists no longer finds it.
 */
#include "game/scenefx/materials/MaterialInstanceSlot.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

using engine::Log;
using engine::Str;

void LinkedRendererSlot::RegisterStruct(engine::StructBuilder<LinkedRendererSlot>& b) {
  b.Field("renderer", &LinkedRendererSlot::renderer)
      .Field("materialSlot", &LinkedRendererSlot::material_slot);
}

MaterialInstanceSlot::MaterialInstanceSlot() = default;
MaterialInstanceSlot::~MaterialInstanceSlot() = default;

engine::Renderer* MaterialInstanceSlot::FindRenderer() {
  // Looked up again while the reference is null, so a renderer added later is still found.
  if (cached_renderer_.Get() == nullptr) cached_renderer_ = GetComponent<engine::Renderer>();
  engine::Renderer* renderer = cached_renderer_.Get();
  if (renderer == nullptr && !reported_) {
    // The same flag serves a slot out of range and an empty slot, so just the first of these
    // problems is logged.
    reported_ = true;
    Log::Error("MaterialInstanceSlot: there is no renderer on the object", this);
  }
  return renderer;
}

// Used for linked renderers too, with their own index. With 2 material slots, 0 and 1 pass and 2
// fails.
bool MaterialInstanceSlot::SlotInRange(const engine::Renderer& renderer, int slot) {
  if (slot >= 0 && slot < renderer.MaterialCount()) return true;
  if (!reported_) {
    reported_ = true;
    Log::Error(Str("MaterialInstanceSlot: slot ", slot, " is outside the ",
                   renderer.MaterialCount(), " material slots of ", renderer.Name()),
               this);
  }
  return false;
}

void MaterialInstanceSlot::PutInSlot(engine::Renderer& renderer, int slot,
                                     engine::Material* material) {
  // Edits a copy of the whole list and sets it back, so the other slots keep their materials. The
  // caller must have checked the index.
  std::vector<engine::Material*> slots = renderer.SharedMaterials();
  slots[static_cast<size_t>(slot)] = material;
  renderer.SetSharedMaterials(slots);
}

engine::Material* MaterialInstanceSlot::Material() {
  // A copy someone destroyed is replaced by a new copy of the material it was made from.
  bool destroyed = instance_ != nullptr && instance_->IsDestroyed();
  if (destroyed) instance_.reset();
  if (instance_ != nullptr) return instance_.get();
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer, material_slot_)) return nullptr;
  engine::Material* base = renderer->SharedMaterials()[static_cast<size_t>(material_slot_)];
  // This fallback holds only after a destroyed copy; a slot found empty otherwise is an error,
  // even if an earlier base is remembered.
  if (base == nullptr && destroyed) base = base_material_.Get();
  if (base == nullptr) {
    if (!reported_) {
      reported_ = true;
      Log::Error(Str("MaterialInstanceSlot: slot ", material_slot_, " holds no material"), this);
    }
    return nullptr;
  }
  // Kept for RevertMaterial and OnDestroy, since the slot shows just the copy from here on.
  base_material_ = base;
  instance_ = engine::Material::Copy(*base);
  instance_->SetName(base->Name() + " (Instance)");
  PutInSlot(*renderer, material_slot_, instance_.get());
  for (const LinkedRendererSlot& linked : linked_renderers_) {
    engine::Renderer* other = linked.renderer.Get();
    if (other == nullptr) {
      if (!linked_reported_) {
        // A separate flag, so a missing linked renderer does not use up the one error for the slot
        // itself.
        linked_reported_ = true;
        Log::Error("MaterialInstanceSlot: a linked renderer is missing; it is skipped", this);
      }
      continue;
    }
    if (SlotInRange(*other, linked.material_slot))
      PutInSlot(*other, linked.material_slot, instance_.get());
  }
  // Linked renderers now show the new copy, so older ones may have become free.
  RetireInstance();
  return instance_.get();
}

engine::Material* MaterialInstanceSlot::SharedMaterial() {
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer, material_slot_)) return nullptr;
  return renderer->SharedMaterials()[static_cast<size_t>(material_slot_)];
}

void MaterialInstanceSlot::SetSharedMaterial(engine::Material* material) {
  engine::Renderer* renderer = FindRenderer();
  if (renderer == nullptr || !SlotInRange(*renderer, material_slot_)) return;
  // Goes in before the sweep, so this slot no longer shows the old copy and the sweep can free it
  // unless it is still drawn elsewhere.
  PutInSlot(*renderer, material_slot_, material);
  // The move leaves instance_ null, so the next Material() call copies what the slot now holds.
  if (instance_ != nullptr) retired_.push_back(std::move(instance_));
  RetireInstance();
}

// Goes back to what the latest copy was made from: a slot copied from A, then given B and copied
// again, reverts to B. Does nothing when no base is remembered.
void MaterialInstanceSlot::RevertMaterial() {
  if (base_material_.Get() == nullptr) return;
  SetSharedMaterial(base_material_.Get());
}

// Searches all slots of a renderer, not just the configured index, as SetSlot may have changed the
// index since the copy went in.
bool MaterialInstanceSlot::IsShown(const engine::Material* material) const {
  auto shows = [material](const engine::Renderer* renderer) {
    if (renderer == nullptr) return false;
    std::vector<engine::Material*> slots = renderer->SharedMaterials();
    return std::find(slots.begin(), slots.end(), material) != slots.end();
  };
  if (shows(cached_renderer_.Get())) return true;
  return std::any_of(linked_renderers_.begin(), linked_renderers_.end(),
                     [&](const LinkedRendererSlot& l) { return shows(l.renderer.Get()); });
}

// Only sweeps the list; SetSharedMaterial moves the copy into it. A copy a linked renderer draws
// stays until a newer one takes its place there.
void MaterialInstanceSlot::RetireInstance() {
  std::erase_if(retired_, [this](const std::unique_ptr<engine::Material>& copy) {
    return copy.get() != instance_.get() && !IsShown(copy.get());
  });
}

void MaterialInstanceSlot::OnDestroy() {
  engine::Material* base = base_material_.Get();
  auto restore = [&](engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    std::vector<engine::Material*> slots = renderer->SharedMaterials();
    bool changed = false;
    for (engine::Material*& entry : slots) {
      // Retired copies count as well, since a linked renderer may still draw one after this slot
      // has moved on.
      bool ours = (instance_ != nullptr && entry == instance_.get()) ||
                  std::any_of(retired_.begin(), retired_.end(),
                              [entry](const auto& copy) { return copy.get() == entry; });
      if (ours && entry != nullptr) {
        entry = base;
        changed = true;
      }
    }
    if (changed) renderer->SetSharedMaterials(slots);
  };
  // The cached reference is enough: a copy goes in only after the renderer was found.
  restore(cached_renderer_.Get());
  for (const LinkedRendererSlot& linked : linked_renderers_) restore(linked.renderer.Get());
}

void MaterialInstanceSlot::RegisterType(engine::TypeBuilder<MaterialInstanceSlot>& t) {
  t.Base<engine::Behaviour>()
      .Field("materialSlot", &MaterialInstanceSlot::material_slot_)
      .Field("linkedRenderers", &MaterialInstanceSlot::linked_renderers_);
}

}  // namespace cindral
