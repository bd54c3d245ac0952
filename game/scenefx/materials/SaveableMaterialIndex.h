#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct SaveableMaterialIndexState : SavedState {
  int index = -1;

  static void RegisterFields(SavedStateBuilder<SaveableMaterialIndexState>& b) {
    b.Base<SavedState>().Field("index", &SaveableMaterialIndexState::index);
  }
};

// Switches one shared-material slot of a group of renderers to a material picked by index, and
// saves the pick so that a reload shows it again. No material copies are made.
class SaveableMaterialIndex : public SaveableBehaviour {
 public:
  // Puts materials[index] into the slot of every renderer when the index is in range; the
  // index is recorded (and saved) either way.
  void ApplyIndex(int index);
  int CurrentIndex() const { return current_index_; }

  const std::vector<engine::Ref<engine::Material>>& Materials() const { return materials_; }
  void SetMaterials(std::vector<engine::Ref<engine::Material>> materials) {
    materials_ = std::move(materials);
  }
  void SetRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
    renderers_ = std::move(renderers);
  }
  int MaterialSlot() const { return material_slot_; }
  void SetMaterialSlot(int slot) { material_slot_ = slot; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SaveableMaterialIndex>& t);

  // Replaces one slot of the renderer's shared materials. A slot outside the renderer's array
  // is a scene error: logged (naming `owner`), and the renderer is left alone.
  static void ReplaceSlot(engine::Renderer& renderer, int slot, engine::Material* material,
                          const engine::Object* owner);

 private:
  std::vector<engine::Ref<engine::Material>> materials_;
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  int material_slot_ = 0;
  int current_index_ = -1;
};

}  // namespace cindral
