#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A further renderer slot that shows the same editable copy.
struct LinkedRendererSlot {
  engine::Ref<engine::Renderer> renderer;
  int material_slot = 0;

  static void RegisterStruct(engine::StructBuilder<LinkedRendererSlot>& b);
};

// One material slot of the renderer on its object, made editable on demand: the first request
// for the editable material puts a copy of the slot's material there (and into the linked
// renderers' slots), and later writes go to that copy, so the shared asset is never changed.
// Putting a material into the slot forgets the copy; the next request copies the material then
// in the slot. A forgotten copy is released once no renderer of the slot shows it any more.
class MaterialInstanceSlot : public engine::Behaviour {
 public:
  MaterialInstanceSlot();
  ~MaterialInstanceSlot() override;

  // Renderers still showing a copy get the material from before it, so none draws a freed one.
  void OnDestroy() override;

  // The editable copy, made first when there is none; null (logged once) without a renderer,
  // a slot at that index or a material in it.
  engine::Material* Material();
  // What the slot holds now: the copy once it exists; null without a renderer or slot.
  engine::Material* SharedMaterial();
  // Puts the material into the slot and drops the copy; the linked renderers are not touched.
  void SetSharedMaterial(engine::Material* material);
  // Puts back the material the slot had before the copy was made.
  void RevertMaterial();
  bool HasInstance() const { return instance_ != nullptr; }
  // Forgotten copies some renderer still shows.
  int RetainedCopies() const { return static_cast<int>(retired_.size()); }

  int Slot() const { return material_slot_; }
  void SetSlot(int slot) { material_slot_ = slot; }
  void SetLinkedRenderers(std::vector<LinkedRendererSlot> linked) {
    linked_renderers_ = std::move(linked);
  }

  static void RegisterType(engine::TypeBuilder<MaterialInstanceSlot>& t);

 private:
  engine::Renderer* FindRenderer();
  // False (logged once) when the slot index is outside the renderer's slots.
  bool SlotInRange(const engine::Renderer& renderer, int slot);
  static void PutInSlot(engine::Renderer& renderer, int slot, engine::Material* material);
  // Moves the copy to the retired ones and releases every retired copy nothing shows.
  void RetireInstance();
  bool IsShown(const engine::Material* material) const;

  int material_slot_ = 0;
  std::vector<LinkedRendererSlot> linked_renderers_;
  engine::Ref<engine::Material> base_material_;
  std::unique_ptr<engine::Material> instance_;
  std::vector<std::unique_ptr<engine::Material>> retired_;
  engine::Ref<engine::Renderer> cached_renderer_;
  bool reported_ = false;
  bool linked_reported_ = false;
};

}  // namespace cindral
