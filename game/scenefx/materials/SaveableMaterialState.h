#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class PuzzleItemLightBar;

// A lit or unlit marker of a puzzle (a symbol, a target spot): it writes 1 or 0 to a float of
// its renderer's material, keeps a saved Found flag that its puzzle sets once the player has
// completed it, and raises Changed when that puzzle says so. A symbol lists the light bars it
// is made of.
class SaveableMaterialState : public SaveableBehaviour {
 public:
  // The material float a marker writes unless told another.
  static constexpr const char* kDefaultProperty = "_Lit";

  // "Changed": raised by the owning puzzle through RaiseChanged.
  engine::Event<engine::EventArgs> Changed;

  // Records the value and writes 1 or 0 to the property when there is a renderer.
  void SetValue(bool lit);
  bool IsLit() const { return is_lit_; }
  void RaiseChanged();

  bool Found() const { return found_; }
  void SetFound(bool found) { found_ = found; }
  engine::Renderer* TargetRenderer() const { return renderer_.Get(); }
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }
  const std::vector<engine::Ref<PuzzleItemLightBar>>& SymbolBars() const { return symbol_bars_; }
  void SetSymbolBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars) {
    symbol_bars_ = std::move(bars);
  }

  static void RegisterType(engine::TypeBuilder<SaveableMaterialState>& t);

 private:
  std::vector<engine::Ref<PuzzleItemLightBar>> symbol_bars_;
  bool is_lit_ = true;
  engine::Ref<engine::Renderer> renderer_;
  std::string property_name_ = kDefaultProperty;
  bool found_ = false;
};

}  // namespace cindral
