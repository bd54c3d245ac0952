/*
 * Turns finger strokes over light bars into solved symbols and shows these as glowing renderers.
 * Moves paint the bar nearest to the hit point; the end of a stroke hands CheckSymbols to the bars
 * as a callback, which compares the lit bars with each open symbol and marks at most one as found.
 * Update then ramps the glow of solved slots and fades the drawing loop. Solved flags, glow values
 * and renderers are indexed by slot, not by position in symbols_, and the slot keys go into the
 * record so that a load can match symbols to slots again.
 */
#include "game/puzzles/families/PuzzleItemSymbolPanel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Vector3;

namespace {
// Used both for the rise and fall of the loop's volume during a stroke and for its fade after the
// finger lifts.
constexpr float kDrawDamping = 0.1f;
}  // namespace

void PuzzleItemSymbolPanelState::RegisterFields(SavedStateBuilder<PuzzleItemSymbolPanelState>& b) {
  using S = PuzzleItemSymbolPanelState;
  b.Base<PuzzleItemState>()
      .Field("SolvedCount", &S::solved_count)
      .Field("FadingOut", &S::fading_out)
      .Field("SymbolSolved", &S::symbol_solved)
      .Field("SymbolKeys", &S::symbol_keys);
}

// The settings object is created once and then rewritten in place, so SetBarSettings can refill it
// without handing it to the bars again.
void PuzzleItemSymbolPanel::FillSettings() {
  if (bar_settings_ == nullptr) bar_settings_ = std::make_shared<PuzzleItemLightBar::Settings>();
  bar_settings_->unlit_level = unlit_level_;
  bar_settings_->lit_level = lit_level_;
  bar_settings_->fade_up_rate = brighten_rate_;
  bar_settings_->fade_down_rate = dim_rate_;
  bar_settings_->lit_fraction = fill_fraction_;
  bar_settings_->paint_radius = paint_radius_;
}

void PuzzleItemSymbolPanel::HandSettingsToBars() {
  FillSettings();
  PuzzleItemLightBar::ShareSettings(light_bars_, bar_settings_);
}

void PuzzleItemSymbolPanel::SetLightBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars) {
  light_bars_ = std::move(bars);
  HandSettingsToBars();
}

void PuzzleItemSymbolPanel::SetBarSettings(float fill_fraction, float paint_radius) {
  fill_fraction_ = fill_fraction;
  paint_radius_ = paint_radius;
  FillSettings();
}

// Grows the flags but doesn't shrink them: a loaded record may hold flags for symbols that are not
// listed yet.
void PuzzleItemSymbolPanel::SizeFlags() {
  size_t wanted = std::max(symbols_.size(), slot_keys_.size());
  if (symbol_solved_.size() < wanted) symbol_solved_.resize(wanted, false);
}

bool PuzzleItemSymbolPanel::IsSymbolSolved(int slot) const {
  return slot >= 0 && static_cast<size_t>(slot) < symbol_solved_.size() &&
         symbol_solved_[static_cast<size_t>(slot)];
}

// A slot is remembered by component path because a pointer or a list position would not identify
// the symbol after a load.
std::string PuzzleItemSymbolPanel::KeyOf(const SaveableMaterialState& symbol) {
  return SaveableBehaviour::GetComponentPath(&symbol);
}

int PuzzleItemSymbolPanel::SlotOf(const SaveableMaterialState* symbol) const {
  if (symbol == nullptr) return -1;
  auto it = std::find(slot_keys_.begin(), slot_keys_.end(), KeyOf(*symbol));
  return it == slot_keys_.end() ? -1 : static_cast<int>(it - slot_keys_.begin());
}

// A known symbol keeps its slot, so repeated calls are harmless. A new one takes the first empty
// key, or a slot appended at the end: with keys "a", "", "c" it gets slot 1, with "a", "b" it gets
// slot 2.
int PuzzleItemSymbolPanel::AssignSlot(const SaveableMaterialState& symbol) {
  if (int slot = SlotOf(&symbol); slot >= 0) return slot;
  auto free = std::find(slot_keys_.begin(), slot_keys_.end(), std::string());
  if (free == slot_keys_.end()) free = slot_keys_.insert(slot_keys_.end(), std::string());
  *free = KeyOf(symbol);
  SizeFlags();
  return static_cast<int>(free - slot_keys_.begin());
}

void PuzzleItemSymbolPanel::Awake() {
  PuzzleItem::Awake();
  HandSettingsToBars();
  for (const auto& ref : symbols_)
    if (SaveableMaterialState* symbol = ref.Get()) AssignSlot(*symbol);
  SizeFlags();
}

void PuzzleItemSymbolPanel::Start() {
  PuzzleItem::Start();
  // Glow starts dark for each renderer, and glow_values_ gets one entry per primary renderer. The
  // second set has no values of its own; Update gives it the level of the primary renderer at the
  // same index.
  glow_values_.clear();
  for (const auto& ref : symbol_renderers_) {
    SetGlow(ref.Get(), 0.0f);
    glow_values_.push_back(0.0f);
  }
  for (const auto& ref : symbol_renderers_b_) SetGlow(ref.Get(), 0.0f);
  touch_receiver_ = GetTouchInterface();
}

void PuzzleItemSymbolPanel::AddSymbol(SaveableMaterialState* symbol) {
  if (symbol == nullptr || symbol->IsDestroyed()) return;
  for (const auto& listed : symbols_)
    if (listed.Get() == symbol) return;
  symbols_.emplace_back(symbol);
  AssignSlot(*symbol);
  SizeFlags();
}

// The scale affects just one of the two floats: level 0.5 with a scale of 0.8 writes 0.4 to the
// scaled property and 0.5 to the plain one.
void PuzzleItemSymbolPanel::SetGlow(engine::Renderer* renderer, float level) {
  if (renderer == nullptr) return;
  if (engine::Material* material = renderer->Material()) {
    material->SetFloat(kGlowScaledProperty, level * glow_scale_);
    material->SetFloat(kGlowProperty, level);
  }
}

// draw_level is the volume the loop heads for: 1 while the ray hits the panel, even with no bar
// near, and 0 when it misses or the camera or collider is absent.
void PuzzleItemSymbolPanel::OnTouchMove(TouchRecord& touch) {
  float draw_level = 0.0f;
  engine::Camera* camera = touch.Camera();
  engine::Collider* panel = panel_collider_.Get();
  if (camera == nullptr) {
    engine::Log::Error("A touch on a symbol panel has no camera", this);
  } else if (panel == nullptr) {
    // Moves arrive repeatedly during a stroke, so the missing collider is logged once per panel
    // and not on each of them.
    if (!collider_logged_)
      engine::Log::Error(
          engine::Str("The symbol panel ", GetGameObject()->Name(), " has no panel collider"),
          this);
    collider_logged_ = true;
  } else {
    const engine::Vector2& p = touch.PixelPosition();
    engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
    engine::RaycastHit hit;
    if (panel->Raycast(ray, hit, engine::Mathf::Infinity)) {
      if (PuzzleItemLightBar* best = PuzzleItemLightBar::Nearest(light_bars_, hit.point)) {
        best->Paint(hit.point);
        PuzzleItemLightBar* last = last_bar_.Get();
        if (best != last) {
          // The bar being left is evaluated when the finger reaches a different one. The first bar
          // of a stroke has no predecessor, so nothing is evaluated or played for it.
          if (last != nullptr && last->Evaluate()) PlayEffectClip(bar_clip_.Get());
          last_bar_ = best;
        }
      }
      draw_level = 1.0f;
    }
  }
  if (engine::AudioSource* draw = draw_audio_.Get())
    draw->SetVolume(engine::Mathf::Lerp(draw->Volume(), draw_level, MathUtil::Damp(kDrawDamping)));
}

void PuzzleItemSymbolPanel::OnTouchEnd(TouchRecord&) {
  PuzzleItemLightBar::FinishStroke(light_bars_, [this] { CheckSymbols(); });
  // Forgetting the bar keeps the next stroke from treating its first bar as a change from this
  // one's last.
  last_bar_.Reset();
}

bool PuzzleItemSymbolPanel::Matches(const SaveableMaterialState& symbol) const {
  return PuzzleItemLightBar::LitExactly(light_bars_, symbol.SymbolBars());
}

// Solves at most one symbol per call. Symbols that are gone, already found or not lit are skipped,
// and of several that match, the first in listing order wins.
void PuzzleItemSymbolPanel::CheckSymbols() {
  SizeFlags();
  for (size_t i = 0; i < symbols_.size(); ++i) {
    SaveableMaterialState* symbol = symbols_[i].Get();
    if (symbol == nullptr || symbol->Found() || !symbol->IsLit() || !Matches(*symbol)) continue;
    int slot = AssignSlot(*symbol);
    SizeFlags();
    // The flag goes by slot, since after a load the position i in symbols_ may belong to another
    // slot.
    symbol_solved_[static_cast<size_t>(slot)] = true;
    // The clip is chosen by how many symbols were solved before this one, not by which symbol it
    // is: the first solve plays clip 0, the second clip 1. Solves beyond the list play only the
    // common clip.
    if (solved_count_ >= 0 && static_cast<size_t>(solved_count_) < symbol_clips_.size())
      PlayEffectClip(symbol_clips_[static_cast<size_t>(solved_count_)].Get());
    PlayEffectClip(symbol_solved_clip_.Get());
    // Marks the symbol before the handlers run; a found symbol is skipped in later checks, so it
    // isn't counted twice.
    symbol->SetFound(true);
    ++solved_count_;
    // The handlers may add symbols: the count is compared before they run.
    if (solved_count_ != static_cast<int>(symbols_.size())) {
      symbol->RaiseChanged();
      if (PartiallySolved.HasHandlers()) PartiallySolved.Invoke(this);
    }
    break;
  }
  // A panel with no symbols yet has nothing drawn to be solved by.
  if (!symbols_.empty() && solved_count_ == static_cast<int>(symbols_.size())) ItemSolved();
}

void PuzzleItemSymbolPanel::Update() {
  float dt = engine::Time::DeltaTime();
  for (size_t i = 0; i < symbol_renderers_.size(); ++i) {
    // Unsolved slots are left alone until the fade-out begins; then all slots run down, those
    // already at 0 staying there.
    if (!fading_out_ && !IsSymbolSolved(static_cast<int>(i))) continue;
    if (i >= glow_values_.size()) glow_values_.resize(i + 1, 0.0f);
    float& g = glow_values_[i];
    float eased;
    if (glow_time_ > 0.0f) {
      // The value is in seconds, kept between 0 and glow_time_. With a glow time of 2 and steps of
      // 0.5, a solved slot reaches 0.5 and eases a ratio of 0.25 after one step, and is full after
      // four; a fade counts down the same way.
      g = fading_out_ ? std::min(std::max(g - dt, 0.0f), glow_time_) : std::min(g + dt, glow_time_);
      eased = MathUtil::CosineEase(g / glow_time_);
    } else {
      // No ramp: full glow, or none once fading, at once.
      g = 0.0f;
      eased = fading_out_ ? 0.0f : 1.0f;
    }
    SetGlow(symbol_renderers_[i].Get(), eased);
    if (i < symbol_renderers_b_.size()) SetGlow(symbol_renderers_b_[i].Get(), eased);
  }
  engine::AudioSource* draw = draw_audio_.Get();
  if (draw == nullptr) return;
  TouchInterface* receiver = touch_receiver_.Get();
  if (receiver != nullptr && receiver->TouchCount() > 0) {
    if (!draw->IsPlaying()) {
      // The loop starts silent, and OnTouchMove raises it once the finger is on the panel. While a
      // touch lasts, this method only starts the loop and doesn't stop it.
      draw->SetVolume(0.0f);
      draw->Play();
    }
  } else {
    draw->SetVolume(engine::Mathf::Lerp(draw->Volume(), 0.0f, MathUtil::Damp(kDrawDamping)));
    // The damped fade approaches 0 gradually, so a small threshold decides when the source is
    // stopped.
    if (draw->Volume() < kDrawStopVolume && draw->IsPlaying()) draw->Stop();
  }
}

std::unique_ptr<SavedState> PuzzleItemSymbolPanel::CreateSavedState() {
  return std::make_unique<PuzzleItemSymbolPanelState>();
}

void PuzzleItemSymbolPanel::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemSymbolPanelState*>(&state);
  if (record == nullptr) return;
  record->solved_count = solved_count_;
  record->fading_out = fading_out_;
  // A new record already holds three flags, and it keeps that length when the panel has fewer;
  // flags past the panel's own are false.
  record->symbol_solved.assign(
      std::max<size_t>(record->symbol_solved.size(), symbol_solved_.size()), false);
  std::copy(symbol_solved_.begin(), symbol_solved_.end(), record->symbol_solved.begin());
  record->symbol_keys = slot_keys_;
}

void PuzzleItemSymbolPanel::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemSymbolPanelState*>(&state);
  if (record == nullptr) return;
  int count = record->solved_count;
  if (count < 0) {
    engine::Log::Warning(engine::Str("The symbol panel ", GetGameObject()->Name(),
                                     " was saved with ", count, " symbols solved; it keeps 0"),
                         this);
    // CheckSymbols compares this count with the number of symbols, so a negative one would put the
    // final solve out of reach by normal counting.
    count = 0;
  }
  solved_count_ = count;
  fading_out_ = record->fading_out;
  // The slots the symbols had; symbols listed meanwhile that the record does not name take the
  // free ones. A record without keys keeps the slots of the listing order.
  if (!record->symbol_keys.empty()) {
    // The keys are restored before the flags are sized, because AssignSlot may append slots. With
    // recorded keys "a", "b" and listed symbols "b", "c", "b" keeps slot 1 and "c" gets slot 2, so
    // at least three flags are needed.
    slot_keys_ = record->symbol_keys;
    for (const auto& ref : symbols_)
      if (SaveableMaterialState* symbol = ref.Get()) AssignSlot(*symbol);
  }
  // A record of any length: flags beyond the listed symbols wait for symbols added later.
  symbol_solved_.assign(
      std::max({record->symbol_solved.size(), symbols_.size(), slot_keys_.size()}), false);
  std::copy(record->symbol_solved.begin(), record->symbol_solved.end(), symbol_solved_.begin());
  // Solved symbols glow up again from 0.
  std::fill(glow_values_.begin(), glow_values_.end(), 0.0f);
}

void PuzzleItemSymbolPanel::RegisterType(engine::TypeBuilder<PuzzleItemSymbolPanel>& t) {
  using C = PuzzleItemSymbolPanel;
  // Only settings and messages are registered here; the solved count, the flags, the slot keys and
  // the fade travel in PuzzleItemSymbolPanelState.
  t.Base<PuzzleItem>()
      .Field("panelCollider", &C::panel_collider_)
      .Field("lightBars", &C::light_bars_)
      .Field("symbols", &C::symbols_)
      .Field("litLevel", &C::lit_level_)
      .Field("unlitLevel", &C::unlit_level_)
      .Field("fillFraction", &C::fill_fraction_)
      .Field("paintRadius", &C::paint_radius_)
      .Field("brightenRate", &C::brighten_rate_)
      .Field("dimRate", &C::dim_rate_)
      .Field("symbolRenderers", &C::symbol_renderers_)
      .Field("symbolRenderersB", &C::symbol_renderers_b_)
      .Field("symbolClips", &C::symbol_clips_)
      .Field("symbolSolvedClip", &C::symbol_solved_clip_)
      .Field("glowScale", &C::glow_scale_)
      .Field("glowTime", &C::glow_time_)
      .Field("drawAudio", &C::draw_audio_)
      .Field("barClip", &C::bar_clip_)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd)
      .Message("FadeOutSymbols", &C::FadeOutSymbols);
}

}  // namespace cindral
