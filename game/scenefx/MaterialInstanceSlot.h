#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One material slot of the renderer on its object, made editable on demand: the first request
// for the editable material puts a copy of the slot's material there, and later writes go to
// that copy, so the shared asset is never changed. Putting a material into the slot forgets the
// copy; the next request copies the material then in the slot.
class MaterialInstanceSlot : public engine::Behaviour {
 public:
  MaterialInstanceSlot();
  ~MaterialInstanceSlot() override;

  // The editable copy, made first when there is none; null (logged once) without a renderer,
  // a slot at that index or a material in it.
  engine::Material* Material();
  // What the slot holds now: the copy once it exists; null without a renderer or slot.
  engine::Material* SharedMaterial();
  // Puts the material into the slot and drops the copy.
  void SetSharedMaterial(engine::Material* material);
  // Puts back the material the slot had before the copy was made.
  void RevertMaterial();
  bool HasInstance() const { return instance_ != nullptr; }

  int Slot() const { return material_slot_; }
  void SetSlot(int slot) { material_slot_ = slot; }

  static void RegisterType(engine::TypeBuilder<MaterialInstanceSlot>& t);

 private:
  engine::Renderer* FindRenderer();
  // False (logged once) when the slot index is outside the renderer's slots.
  bool SlotInRange(const engine::Renderer& renderer);
  void PutInSlot(engine::Renderer& renderer, engine::Material* material);

  int material_slot_ = 0;
  engine::Ref<engine::Material> base_material_;
  std::unique_ptr<engine::Material> instance_;
  engine::Ref<engine::Renderer> cached_renderer_;
  bool reported_ = false;
};

}  // namespace cindral
