/*
 * Shows one of several materials in a slot of the renderer on the same object and saves which one.
 * SetIndex does the work for direct calls, for SetIndexInChildren and for LoadState, and leaves
 * the slot change itself to SaveableMaterialIndex::ReplaceSlot.
 */
#include "game/scenefx/materials/SharedMaterialSwapper.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/materials/SaveableMaterialIndex.h"

namespace cindral {

void SharedMaterialSwapper::SetIndex(int index) {
  // An index out of range is ignored without a log and the earlier index stays current, unlike
  // SaveableMaterialIndex::ApplyIndex, which records it.
  if (index < 0 || index >= static_cast<int>(materials_.size())) return;
  auto* renderer = GetGameObject()->GetComponent<engine::Renderer>();
  if (renderer == nullptr) {
    engine::Log::Error(engine::Str("The material swapper on '", GetGameObject()->Name(),
                                   "' has no renderer beside it; index ", index, " is not shown"),
                       this);
    return;
  }
  SaveableMaterialIndex::ReplaceSlot(*renderer, material_slot_,
                                     materials_[static_cast<size_t>(index)].Get(), this);
  // Reached only with a valid index and a renderer. ReplaceSlot returns no result, so the index is
  // recorded even when the slot was rejected.
  current_index_ = index;
}

void SharedMaterialSwapper::SetIndexInChildren(engine::GameObject* root, int index) {
  if (root == nullptr) {
    engine::Log::Error("Material swappers were asked to change under no object");
    return;
  }
  // Each swapper checks the index against its own list: with lists of two and four materials under
  // the root, index 3 changes only the second.
  for (SharedMaterialSwapper* swapper : root->GetComponentsInChildren<SharedMaterialSwapper>())
    swapper->SetIndex(index);
}

std::unique_ptr<SavedState> SharedMaterialSwapper::CreateSavedState() {
  return std::make_unique<SharedMaterialSwapperState>();
}

void SharedMaterialSwapper::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<SharedMaterialSwapperState*>(&state))
    record->index = current_index_;
}

void SharedMaterialSwapper::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const SharedMaterialSwapperState*>(&state);
  if (record == nullptr) return;
  // Stored first because SetIndex can return without recording. With three materials and a saved 5
  // nothing changes on screen, but 5 stays current and goes into the next save.
  current_index_ = record->index;
  SetIndex(record->index);
}

void SharedMaterialSwapper::RegisterType(engine::TypeBuilder<SharedMaterialSwapper>& t) {
  t.Base<SaveableBehaviour>()
      .Field("materials", &SharedMaterialSwapper::materials_)
      .Field("materialSlot", &SharedMaterialSwapper::material_slot_)
      .Message("SetIndex", &SharedMaterialSwapper::SetIndex);
}

}  // namespace cindral
