#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class GameObject;
}

namespace cindral {

struct SharedMaterialSwapperState : SavedState {
  int index = -1;

  static void RegisterFields(SavedStateBuilder<SharedMaterialSwapperState>& b) {
    b.Base<SavedState>().Field("index", &SharedMaterialSwapperState::index);
  }
};

// Puts one of its materials, picked by index, into a shared-material slot of the renderer on
// its object, and saves the pick so that a reload shows it again. Graphs and the automated
// play pick by name.
class SharedMaterialSwapper : public SaveableBehaviour {
 public:
  // Out-of-range indices change nothing, neither the renderer nor the recorded index.
  void SetIndex(int index);
  // SetIndex on every swapper on active objects under the root, the root included.
  static void SetIndexInChildren(engine::GameObject* root, int index);
  int CurrentIndex() const { return current_index_; }

  void SetMaterials(std::vector<engine::Ref<engine::Material>> materials) {
    materials_ = std::move(materials);
  }
  int MaterialSlot() const { return material_slot_; }
  void SetMaterialSlot(int slot) { material_slot_ = slot; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SharedMaterialSwapper>& t);

 private:
  std::vector<engine::Ref<engine::Material>> materials_;
  int material_slot_ = 0;
  int current_index_ = -1;
};

}  // namespace cindral
