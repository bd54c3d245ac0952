#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/materials/SaveableMaterialState.h"

namespace cindral {

// Watches a set of puzzle items and glows with the player's progress on them: a progress glow
// rises with the share of solved items; a hold glow builds slowly while all are solved at once
// and drops quickly when one is no longer solved. Past its threshold the hold glow completes on
// its own: the item is solved, its symbol goes to the symbol panel and the watched items are
// disabled. StartFadeOut then dims both glows.
class PuzzleItemGlowOnHold : public PuzzleItem {
 public:
  // The least change a glow makes in a frame.
  static constexpr float kMinimumStep = 0.02f;

  void Start() override;
  void Update() override;
  void LoadState(const SavedState& state, int version) override;

  // Dims both glows along a cosine over the duration; a duration of 0 (or less) at once.
  void StartFadeOut(float duration);

  // The glow step rule: a change of 0, not a number, or at least the minimum step stands;
  // a smaller one moves by exactly the minimum step towards it, within 0..1.
  static float StepGlow(float old_value, float new_value);

  float ProgressGlow() const { return progress_glow_; }
  float HoldGlow() const { return hold_glow_; }
  bool FadingOut() const { return fading_out_; }

  void SetItems(std::vector<engine::Ref<PuzzleItem>> items) { items_ = std::move(items); }
  void SetRenderers(engine::Renderer* progress, engine::Renderer* hold) {
    progress_renderer_ = progress;
    hold_renderer_ = hold;
  }
  void SetSymbol(PuzzleItemSymbolPanel* panel, SaveableMaterialState* symbol) {
    symbol_panel_ = panel;
    symbol_ = symbol;
  }
  void SetCompleteThreshold(float threshold) { complete_threshold_ = threshold; }
  void SetSingleItemGlow(float glow) { single_item_glow_ = glow; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemGlowOnHold>& t);

 private:
  void WriteGlows();
  void Complete();

  std::vector<engine::Ref<PuzzleItem>> items_;
  engine::Ref<engine::Renderer> progress_renderer_;
  float progress_rate_ = 0.05f;
  engine::Ref<engine::Renderer> hold_renderer_;
  float hold_rise_rate_ = 0.02f;
  float hold_fall_rate_ = 0.2f;
  float complete_threshold_ = 0.8f;
  float emission_scale_ = 0.8f;
  float single_item_glow_ = 0.25f;
  engine::Ref<PuzzleItemSymbolPanel> symbol_panel_;
  engine::Ref<SaveableMaterialState> symbol_;

  float progress_glow_ = 0.0f;
  float hold_glow_ = 0.0f;
  bool fading_out_ = false;
  float fade_timer_ = 0.0f;
  float fade_duration_ = 0.0f;
};

}  // namespace cindral
