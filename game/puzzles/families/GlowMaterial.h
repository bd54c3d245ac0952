#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"

namespace cindral {

// The two glow floats every glowing item writes, under the symbol panel's names: the first the
// scaled level, the second the level itself.
struct GlowMaterial {
  static void Set(engine::Renderer* renderer, float scale, float level) {
    if (renderer == nullptr) return;
    engine::Material* material = renderer->Material();
    if (material == nullptr) return;
    material->SetFloat(PuzzleItemSymbolPanel::kGlowScaledProperty, scale * level);
    material->SetFloat(PuzzleItemSymbolPanel::kGlowProperty, level);
  }
};

}  // namespace cindral
