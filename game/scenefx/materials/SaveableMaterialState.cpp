/*
 * Mirrors a lit flag into a float of a renderer's material and lets other code announce a change.
 * SetValue does not raise Changed; a caller that wants listeners told must call RaiseChanged
 * itself.
 */
#include "game/scenefx/materials/SaveableMaterialState.h"

#include "engine/render/Material.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"

namespace cindral {

void SaveableMaterialState::SetValue(bool lit) {
  // Recorded before the renderer is looked up, so IsLit answers correctly even when there is
  // nothing to write to.
  is_lit_ = lit;
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return;
  if (engine::Material* material = renderer->Material())
    material->SetFloat(property_name_, lit ? 1.0f : 0.0f);
}

void SaveableMaterialState::RaiseChanged() {
  if (Changed.HasHandlers()) Changed.Invoke(this);
}

void SaveableMaterialState::RegisterType(engine::TypeBuilder<SaveableMaterialState>& t) {
  t.Base<SaveableBehaviour>()
      .Field("SymbolBars", &SaveableMaterialState::symbol_bars_)
      .Field("IsLit", &SaveableMaterialState::is_lit_)
      .Field("Renderer", &SaveableMaterialState::renderer_)
      .Field("PropertyName", &SaveableMaterialState::property_name_)
      .SaveField("Found", &SaveableMaterialState::found_);
}

}  // namespace cindral
