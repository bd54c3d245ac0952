/*
 * Keeps the fixed table of layer numbers and names, and hands it to the engine's layer mask entry
 * by entry.
 */
#include "game/core/GameLayers.h"

#include <iterator>

#include "engine/physics/LayerMask.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/scenefx/views/MaterialRenderEffect.h"

namespace cindral {

namespace {

constexpr GameLayer kLayers[] = {
    {24, InventoryItemInstance::kShownLayerName},
    {25, InventoryItemInstance::kHiddenLayerName},
    {26, MaterialRenderEffect::kSourceLayerName},
    {27, MaterialRenderEffect::kCloneLayerName},
    {28, MaterialRenderEffect::kKeepOutLayerName},
    {29, BlockPuzzleItemCollision::kCameraBlockerLayer},
};

}  // namespace

// The table is static, so the caller must not free it; count is written unchecked and must not be
// null.
const GameLayer* GameLayers::Table(int* count) {
  *count = static_cast<int>(std::size(kLayers));
  return kLayers;
}

bool GameLayers::Name() {
  bool all = true;
  // The call stands left of the && so that it still runs after an earlier entry has failed.
  for (const GameLayer& entry : kLayers)
    all = engine::LayerMask::SetLayerName(entry.layer, entry.name) && all;
  return all;
}

}  // namespace cindral
