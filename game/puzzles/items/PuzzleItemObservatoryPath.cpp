/*
 * Solves a puzzle item when the path node on the same object reports that it was reached, and
 * mirrors the item's active state into a material value. Start subscribes to the node, while state
 * changes and loads only refresh the indicator.
 */
#include "game/puzzles/items/PuzzleItemObservatoryPath.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/observatory/GizmoPath.h"

namespace cindral {

void PuzzleItemObservatoryPath::Start() {
  PuzzleItem::Start();
  // The node is looked up on this very object. The subscription is held in reached_, so it lasts
  // as long as the item keeps it.
  if (GizmoPath* node = GetGameObject()->GetComponent<GizmoPath>()) {
    reached_ = node->Reached.Add(this, &PuzzleItemObservatoryPath::OnReached);
  } else {
    engine::Log::Error(engine::Str("The observatory path item ", GetGameObject()->Name(),
                                   " is not on a path node; it never solves"),
                       this);
  }
  RefreshIndicator();
}

void PuzzleItemObservatoryPath::OnReached(engine::Object*, const engine::EventArgs&) {
  ItemSolved();
}

// Writes 1 while active and 0 in any other state. Without a renderer, or with an index outside its
// materials, it does nothing, so an item may go without an indicator.
void PuzzleItemObservatoryPath::RefreshIndicator() {
  engine::Renderer* renderer = indicator_renderer_.Get();
  if (renderer == nullptr) return;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (indicator_material_index_ < 0 ||
      indicator_material_index_ >= static_cast<int>(materials.size()))
    return;
  materials[static_cast<size_t>(indicator_material_index_)]->SetFloat(indicator_property_,
                                                                      IsActive() ? 1.0f : 0.0f);
}

void PuzzleItemObservatoryPath::OnStateChanged(int state) { RefreshIndicator(); }

void PuzzleItemObservatoryPath::LoadState(const SavedState& state, int version) {
  // The base has to load first, as the indicator is drawn from the state it restores.
  PuzzleItem::LoadState(state, version);
  RefreshIndicator();
}

void PuzzleItemObservatoryPath::RegisterType(engine::TypeBuilder<PuzzleItemObservatoryPath>& t) {
  t.Base<PuzzleItem>()
      .Field("IndicatorRenderer", &PuzzleItemObservatoryPath::indicator_renderer_)
      .Field("IndicatorMaterialIndex", &PuzzleItemObservatoryPath::indicator_material_index_)
      .Field("IndicatorProperty", &PuzzleItemObservatoryPath::indicator_property_);
}

}  // namespace cindral
