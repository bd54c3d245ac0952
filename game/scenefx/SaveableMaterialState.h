#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class PuzzleItemLightBar;

// The saved record of a lit marker: whether its puzzle found it.
struct SaveableMaterialStateRecord : SavedState {
  bool found = false;

  static void RegisterFields(SavedStateBuilder<SaveableMaterialStateRecord>& b) {
    b.Base<SavedState>().Field("Found", &SaveableMaterialStateRecord::found);
  }
};

// A marker that shows itself lit or unlit by writing 1 or 0 to a float of its renderer's
// material, with a saved Found flag its owning puzzle sets and a Changed event the owner
// raises after setting it. For symbol panels it lists the light bars of its symbol. The owner
// decides when it is lit; a load restores Found only and leaves the material to the owner.
class SaveableMaterialState : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultPropertyName = "_Lit";

  engine::Event<engine::EventArgs> Changed;

  // Records the value and, with a renderer, writes 1 or 0 to the property.
  void SetValue(bool lit);
  bool IsLit() const { return is_lit_; }
  void RaiseChanged();

  bool Found() const { return found_; }
  void SetFound(bool found) { found_ = found; }
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }
  const std::vector<engine::Ref<PuzzleItemLightBar>>& SymbolBars() const { return symbol_bars_; }
  void SetSymbolBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars) {
    symbol_bars_ = std::move(bars);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SaveableMaterialState>& t);

 private:
  std::vector<engine::Ref<PuzzleItemLightBar>> symbol_bars_;
  bool is_lit_ = true;
  engine::Ref<engine::Renderer> renderer_;
  std::string property_name_ = kDefaultPropertyName;
  bool found_ = false;
};

}  // namespace cindral
