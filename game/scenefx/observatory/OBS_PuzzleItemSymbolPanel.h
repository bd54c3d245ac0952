#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/puzzles/items/PuzzleItemRotatingMirror.h"
#include "game/scenefx/materials/SaveableMaterialState.h"
#include "game/scenefx/observatory/MarkerConfirmation.h"

namespace cindral {

class TouchInterface;
class TouchRecord;

// The panel's puzzle record and how many symbols have been found.
struct OBS_PuzzleItemSymbolPanelState : PuzzleItemState {
  int found_count = 0;

  static void RegisterFields(SavedStateBuilder<OBS_PuzzleItemSymbolPanelState>& b) {
    b.Base<PuzzleItemState>().Field("foundCount", &OBS_PuzzleItemSymbolPanelState::found_count);
  }
};

// Draw symbols with your finger by filling in a combination of light bars. One stroke paints
// the bars under the finger; when it lifts, the bars painted enough are lit, and the first
// available symbol whose bars are exactly the lit ones is found. A row of indicators shows the
// found symbols and the one the finder device is locked on; finding them all solves the panel.
class OBS_PuzzleItemSymbolPanel : public PuzzleItem {
 public:
  // The float of each indicator's material.
  static constexpr const char* kIndicatorProperty = "_SymbolLit";
  // The hum stops once it has faded below this volume.
  static constexpr float kHumStopVolume = 0.05f;

  // "On partial solve": a symbol was found and others are left.
  engine::Event<engine::EventArgs> PartialSolve;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Appends the symbol unless it is null or listed already.
  void AddSymbol(SaveableMaterialState* symbol);
  static bool IsSymbolFound(const SaveableMaterialState& symbol) { return symbol.Found(); }

  int FoundCount() const { return found_count_; }
  const std::vector<engine::Ref<SaveableMaterialState>>& Symbols() const { return symbols_; }
  PuzzleItemLightBar* LastBar() const { return last_bar_.Get(); }

  void SetLightBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars);
  void SetIndicators(std::vector<engine::Ref<engine::Renderer>> indicators) {
    indicators_ = std::move(indicators);
  }
  void SetFoundClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    found_clips_ = std::move(clips);
  }
  void SetHumSource(engine::AudioSource* source) { hum_source_ = source; }
  void SetMirror(PuzzleItemRotatingMirror* mirror) { mirror_ = mirror; }
  void SetBarLitClip(engine::AudioClip* clip) { bar_lit_clip_ = clip; }
  void SetSymbolFoundClip(engine::AudioClip* clip) { symbol_found_clip_ = clip; }
  // Also into the record the bars already hold.
  void SetBarSettings(float lit_fraction, float touch_radius);
  float IndicatorOff() const { return indicator_off_; }
  float IndicatorOn() const { return indicator_on_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<OBS_PuzzleItemSymbolPanel>& a) {
    a.Raises("On partial solve", &OBS_PuzzleItemSymbolPanel::PartialSolve)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<OBS_PuzzleItemSymbolPanel>& t);

 private:
  void HandSettingsToBars();
  void FillSettings();
  void CheckSymbols();
  bool Matches(const SaveableMaterialState& symbol) const;
  void SetIndicator(engine::Renderer* indicator, float value);
  bool IsTargeted(const SaveableMaterialState* symbol) const;

  std::vector<engine::Ref<PuzzleItemLightBar>> light_bars_;
  std::vector<engine::Ref<SaveableMaterialState>> symbols_;
  float lit_value_ = 1.0f;
  float unlit_value_ = 0.0f;
  float lit_fraction_ = 0.5f;
  float touch_radius_ = 0.5f;
  float brighten_rate_ = 0.05f;
  float dim_rate_ = 0.2f;
  std::vector<engine::Ref<engine::Renderer>> indicators_;
  float indicator_off_ = 0.2f;
  float indicator_on_ = 1.0f;
  std::vector<engine::Ref<engine::AudioClip>> found_clips_;
  engine::Ref<engine::AudioSource> hum_source_;
  engine::Ref<PuzzleItemRotatingMirror> mirror_;
  engine::Ref<engine::AudioClip> bar_lit_clip_;
  engine::Ref<engine::AudioClip> symbol_found_clip_;

  engine::Ref<PuzzleItemLightBar> last_bar_;
  engine::Ref<TouchInterface> touch_receiver_;
  int found_count_ = 0;
  std::shared_ptr<PuzzleItemLightBar::Settings> bar_settings_;
};

}  // namespace cindral
