#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/scenefx/materials/SaveableMaterialState.h"

namespace cindral {

class TouchInterface;
class TouchRecord;

// The panel's puzzle record: symbols solved, the fade-out flag, one solved flag per glow slot
// and the symbol each slot belongs to (by component path; empty in records of older saves).
struct PuzzleItemSymbolPanelState : PuzzleItemState {
  int solved_count = 0;
  bool fading_out = false;
  std::vector<bool> symbol_solved = std::vector<bool>(3, false);
  std::vector<std::string> symbol_keys;

  static void RegisterFields(SavedStateBuilder<PuzzleItemSymbolPanelState>& b);
};

// A panel of light bars on which symbols are drawn with one stroke each. When the finger lifts,
// the lit bars are compared with the known symbols and the first unsolved one whose bars are
// exactly the lit ones is solved; solving the last one solves the panel (which needs at least
// one symbol). Solved symbols glow on the panel's renderers: each symbol owns the glow slot it
// took when it was first listed, and the record keeps which, since after a load the symbols
// arrive again in the order the scene restores them.
class PuzzleItemSymbolPanel : public PuzzleItem {
 public:
  // The two glow floats: the first carries the glow scale, the second the plain level.
  static constexpr const char* kGlowScaledProperty = "_GlowStrength";
  static constexpr const char* kGlowProperty = "_Glow";
  // The drawing loop stops once it has faded below this volume.
  static constexpr float kDrawStopVolume = 0.05f;

  // "On partial solve": a symbol was solved and others are left.
  engine::Event<engine::EventArgs> PartiallySolved;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Appends the symbol unless it is missing, destroyed or listed already.
  void AddSymbol(SaveableMaterialState* symbol);
  // From now on every glow fades to 0.
  void FadeOutSymbols() { fading_out_ = true; }

  int SolvedCount() const { return solved_count_; }
  bool FadingOut() const { return fading_out_; }
  // By glow slot: renderer i of symbolRenderers shows the symbol of slot i.
  bool IsSymbolSolved(int slot) const;
  // The glow slot of a listed symbol, or -1.
  int SlotOf(const SaveableMaterialState* symbol) const;
  const std::vector<engine::Ref<SaveableMaterialState>>& Symbols() const { return symbols_; }
  const std::vector<float>& GlowValues() const { return glow_values_; }
  PuzzleItemLightBar* LastBar() const { return last_bar_.Get(); }

  void SetPanelCollider(engine::Collider* collider) { panel_collider_ = collider; }
  void SetLightBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars);
  void SetBarSettings(float fill_fraction, float paint_radius);
  void SetSymbolRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) {
    symbol_renderers_ = std::move(renderers);
  }
  void SetSymbolRenderersB(std::vector<engine::Ref<engine::Renderer>> renderers) {
    symbol_renderers_b_ = std::move(renderers);
  }
  void SetSymbolClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    symbol_clips_ = std::move(clips);
  }
  void SetSymbolSolvedClip(engine::AudioClip* clip) { symbol_solved_clip_ = clip; }
  void SetBarClip(engine::AudioClip* clip) { bar_clip_ = clip; }
  void SetDrawAudio(engine::AudioSource* source) { draw_audio_ = source; }
  void SetGlowScale(float scale) { glow_scale_ = scale; }
  void SetGlowTime(float seconds) { glow_time_ = seconds; }
  float GlowScale() const { return glow_scale_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSymbolPanel>& a) {
    a.Raises("On partial solve", &PuzzleItemSymbolPanel::PartiallySolved)
        .Alias("PartiallySolved", "On partial solve")
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSymbolPanel>& t);

 private:
  void FillSettings();
  void HandSettingsToBars();
  void CheckSymbols();
  bool Matches(const SaveableMaterialState& symbol) const;
  // The flags follow the symbols: one per listed symbol at least.
  void SizeFlags();
  // The symbol's slot: the one the record gave it, else the first free one.
  int AssignSlot(const SaveableMaterialState& symbol);
  static std::string KeyOf(const SaveableMaterialState& symbol);
  void SetGlow(engine::Renderer* renderer, float level);

  // Settings.
  engine::Ref<engine::Collider> panel_collider_;
  std::vector<engine::Ref<PuzzleItemLightBar>> light_bars_;
  std::vector<engine::Ref<SaveableMaterialState>> symbols_;
  float lit_level_ = 1.0f;
  float unlit_level_ = 0.0f;
  float fill_fraction_ = 0.5f;
  float paint_radius_ = 0.5f;
  float brighten_rate_ = 0.05f;
  float dim_rate_ = 0.2f;
  std::vector<engine::Ref<engine::Renderer>> symbol_renderers_;
  std::vector<engine::Ref<engine::Renderer>> symbol_renderers_b_;
  std::vector<engine::Ref<engine::AudioClip>> symbol_clips_;
  engine::Ref<engine::AudioClip> symbol_solved_clip_;
  float glow_scale_ = 0.8f;
  float glow_time_ = 2.0f;
  engine::Ref<engine::AudioSource> draw_audio_;
  engine::Ref<engine::AudioClip> bar_clip_;

  // Run-time state.
  engine::Ref<PuzzleItemLightBar> last_bar_;
  std::vector<float> glow_values_;
  engine::Ref<TouchInterface> touch_receiver_;
  int solved_count_ = 0;
  std::vector<bool> symbol_solved_ = std::vector<bool>(3, false);
  // The key of the symbol owning each glow slot; empty for a free slot.
  std::vector<std::string> slot_keys_;
  bool fading_out_ = false;
  std::shared_ptr<PuzzleItemLightBar::Settings> bar_settings_;
  bool collider_logged_ = false;
};

}  // namespace cindral
