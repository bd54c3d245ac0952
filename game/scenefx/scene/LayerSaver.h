#pragma once

#include <memory>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved layer name; empty when no layer was ever applied.
struct LayerSaverState : SavedState {
  std::string layer_name;

  static void RegisterFields(SavedStateBuilder<LayerSaverState>& b);
};

// Keeps the rendering layer of its object, and optionally of the active objects under it, by
// layer name through a save and reload. It applies its configured layer at start.
class LayerSaver : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultLayerName = "Default";

  void Start() override;

  // A name that is not a defined layer changes nothing at all.
  void SetLayer(std::string layer_name);
  const std::string& CurrentLayerName() const { return current_layer_name_; }

  void SetConfiguredLayerName(std::string name) { layer_name_ = std::move(name); }
  void SetIncludeChildren(bool include) { include_children_ = include; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<LayerSaver>& t);

 private:
  std::string layer_name_ = kDefaultLayerName;
  bool include_children_ = true;
  std::string current_layer_name_;
};

}  // namespace cindral
