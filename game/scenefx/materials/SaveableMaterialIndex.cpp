/*
 * Puts one material, chosen by index, into the same slot of several renderers and carries that
 * index through save and load. ApplyIndex looks the material up and passes each renderer it can
 * reach to ReplaceSlot, which edits the renderer's shared-material list. LoadState replays the
 * saved index through ApplyIndex, so a load both restores the number and repaints the renderers.
 */
#include "game/scenefx/materials/SaveableMaterialIndex.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void SaveableMaterialIndex::ReplaceSlot(engine::Renderer& renderer, int slot,
                                        engine::Material* material, const engine::Object* owner) {
  // This vector is a local copy, so writing an element changes nothing on the renderer until
  // SetSharedMaterials hands the list back.
  std::vector<engine::Material*> shared = renderer.SharedMaterials();
  // The size is cast to int so that a negative slot is not converted to a huge unsigned number.
  // With two materials, slots 0 and 1 pass and 2 is logged.
  if (slot < 0 || slot >= static_cast<int>(shared.size())) {
    engine::Log::Error(engine::Str("Material slot ", slot, " is outside the ", shared.size(),
                                   " slots of the renderer on '", renderer.GetGameObject()->Name(),
                                   "'; it is left as it is"),
                       owner);
    return;
  }
  shared[static_cast<size_t>(slot)] = material;
  renderer.SetSharedMaterials(shared);
}

void SaveableMaterialIndex::ApplyIndex(int index) {
  // Saving before a pick stores the initial -1; loading that fails this test, so the renderers
  // keep what they show and -1 is recorded again.
  if (index >= 0 && index < static_cast<int>(materials_.size())) {
    engine::Material* material = materials_[static_cast<size_t>(index)].Get();
    for (const auto& entry : renderers_) {
      engine::Renderer* renderer = entry.Get();
      // One missing renderer must not stop the rest of the group from changing, hence continue and
      // not return.
      if (renderer == nullptr) {
        engine::Log::Error(engine::Str("A renderer of the material index on '",
                                       GetGameObject()->Name(), "' is missing; it is skipped"),
                           this);
        continue;
      }
      ReplaceSlot(*renderer, material_slot_, material, this);
    }
  }
  current_index_ = index;
}

std::unique_ptr<SavedState> SaveableMaterialIndex::CreateSavedState() {
  return std::make_unique<SaveableMaterialIndexState>();
}

void SaveableMaterialIndex::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<SaveableMaterialIndexState*>(&state))
    record->index = current_index_;
}

void SaveableMaterialIndex::LoadState(const SavedState& state, int version) {
  if (const auto* record = dynamic_cast<const SaveableMaterialIndexState*>(&state))
    ApplyIndex(record->index);
}

void SaveableMaterialIndex::RegisterType(engine::TypeBuilder<SaveableMaterialIndex>& t) {
  t.Base<SaveableBehaviour>()
      .Field("materials", &SaveableMaterialIndex::materials_)
      .Field("renderers", &SaveableMaterialIndex::renderers_)
      .Field("materialSlot", &SaveableMaterialIndex::material_slot_)
      .Message("ApplyIndex", &SaveableMaterialIndex::ApplyIndex);
}

}  // namespace cindral
