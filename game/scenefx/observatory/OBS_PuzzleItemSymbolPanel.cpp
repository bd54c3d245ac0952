/*
 * Turns strokes of a finger over light bars into found symbols. Each touch move casts a ray at the
 * panel's collider, paints the bar nearest the hit and remembers it in last_bar_; the touch's end
 * finishes the stroke and compares the lit bars with the symbols. A find raises found_count_,
 * which picks the clip, separates a partial solve from the full one and goes into the saved state.
 * Update refreshes the indicators and starts and stops the hum, whose volume the touch moves
 * raise.
 */
#include "game/scenefx/observatory/OBS_PuzzleItemSymbolPanel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/HintManager.h"

namespace cindral {

using engine::Vector3;

namespace {
constexpr float kHumDamping = 0.1f;
}  // namespace

void OBS_PuzzleItemSymbolPanel::FillSettings() {
  // The record is created once and then rewritten in place. Bars already holding it see new values
  // without another hand-over, which SetBarSettings relies on.
  if (bar_settings_ == nullptr) bar_settings_ = std::make_shared<PuzzleItemLightBar::Settings>();
  bar_settings_->unlit_level = unlit_value_;
  bar_settings_->lit_level = lit_value_;
  bar_settings_->fade_up_rate = brighten_rate_;
  bar_settings_->fade_down_rate = dim_rate_;
  bar_settings_->lit_fraction = lit_fraction_;
  bar_settings_->paint_radius = touch_radius_;
}

void OBS_PuzzleItemSymbolPanel::HandSettingsToBars() {
  FillSettings();
  PuzzleItemLightBar::ShareSettings(light_bars_, bar_settings_);
}

void OBS_PuzzleItemSymbolPanel::SetLightBars(std::vector<engine::Ref<PuzzleItemLightBar>> bars) {
  light_bars_ = std::move(bars);
  HandSettingsToBars();
}

void OBS_PuzzleItemSymbolPanel::SetBarSettings(float lit_fraction, float touch_radius) {
  lit_fraction_ = lit_fraction;
  touch_radius_ = touch_radius;
  FillSettings();
}

void OBS_PuzzleItemSymbolPanel::Awake() {
  PuzzleItem::Awake();
  HandSettingsToBars();
}

void OBS_PuzzleItemSymbolPanel::Start() {
  PuzzleItem::Start();
  // Indicators pair with symbols by index: with three indicators and two symbols, index 2 has no
  // symbol to show.
  if (indicators_.size() > symbols_.size())
    engine::Log::Warning(
        engine::Str("The symbol panel ", GetGameObject()->Name(), " has ", indicators_.size(),
                    " indicators for ", symbols_.size(), " symbols; the extra ones stay off"),
        this);
  for (const auto& indicator : indicators_) SetIndicator(indicator.Get(), indicator_off_);
  touch_receiver_ = GetTouchInterface();
}

void OBS_PuzzleItemSymbolPanel::AddSymbol(SaveableMaterialState* symbol) {
  if (symbol == nullptr) return;
  // A symbol listed twice would add two to the size that found_count_ must reach, yet CheckSymbols
  // skips it once found, so the panel could not be completed.
  for (const auto& listed : symbols_)
    if (listed.Get() == symbol) return;
  symbols_.emplace_back(symbol);
}

void OBS_PuzzleItemSymbolPanel::SetIndicator(engine::Renderer* indicator, float value) {
  if (indicator == nullptr) return;
  if (engine::Material* material = indicator->Material())
    material->SetFloat(kIndicatorProperty, value);
}

void OBS_PuzzleItemSymbolPanel::OnTouchMove(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  engine::Collider* own = Collider();
  // Stays 0 unless a bar is painted, so a finger sliding off the panel lets the hum sink.
  float hum_target = 0.0f;
  if (camera != nullptr && own != nullptr) {
    const engine::Vector2& p = touch.PixelPosition();
    engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
    engine::RaycastHit hit;
    if (own->Raycast(ray, hit, engine::Mathf::Infinity)) {
      if (PuzzleItemLightBar* best = PuzzleItemLightBar::Nearest(light_bars_, hit.point)) {
        best->Paint(hit.point);
        hum_target = 1.0f;
        // Read before last_bar_ is overwritten. It is null on a stroke's first bar, so nothing is
        // judged then. The IsLit() test comes before Evaluate(), so returning to a lit bar and
        // leaving it again does not repeat the sound.
        PuzzleItemLightBar* last = last_bar_.Get();
        // Moving on from a bar decides it: lit now, or cleared.
        if (best != last && last != nullptr && !last->IsLit() && last->Evaluate())
          PlayEffectClip(bar_lit_clip_.Get());
        last_bar_ = best;
      }
    }
  } else if (camera == nullptr) {
    engine::Log::Error("A touch on a symbol panel has no camera", this);
  }
  // While a touch is down, Update leaves the volume of a playing hum alone, so the rise happens
  // here, a part of the remaining way per move.
  if (engine::AudioSource* hum = hum_source_.Get())
    hum->SetVolume(engine::Mathf::Lerp(hum->Volume(), hum_target, MathUtil::Damp(kHumDamping)));
}

void OBS_PuzzleItemSymbolPanel::OnTouchEnd(TouchRecord&) {
  // The check runs as a callback within FinishStroke because it needs the bars this stroke lit;
  // they are cleared once the stroke is over.
  PuzzleItemLightBar::FinishStroke(light_bars_, [this] { CheckSymbols(); });
  // Without this, the next stroke's first bar would count as moving on from this stroke's last
  // one.
  last_bar_.Reset();
}

bool OBS_PuzzleItemSymbolPanel::Matches(const SaveableMaterialState& symbol) const {
  // An extra lit bar fails as a missing one does: with bars 0, 1 and 2 lit, a symbol of 0 and 1
  // does not match.
  return PuzzleItemLightBar::LitExactly(light_bars_, symbol.SymbolBars());
}

void OBS_PuzzleItemSymbolPanel::CheckSymbols() {
  for (const auto& ref : symbols_) {
    SaveableMaterialState* symbol = ref.Get();
    // Skipping found symbols lets a later stroke find a second symbol made of the same bars.
    // IsLit() here is the symbol's availability, not the state of a bar.
    if (symbol == nullptr || symbol->Found() || !symbol->IsLit() || !Matches(*symbol)) continue;
    // The count is not raised yet, so the first find plays entry 0. With two entries, a third find
    // plays just the common clip below.
    if (found_count_ >= 0 && found_count_ < static_cast<int>(found_clips_.size()))
      PlayEffectClip(found_clips_[found_count_].Get());
    PlayEffectClip(symbol_found_clip_.Get());
    // Flag and count are updated before any handler runs, so handlers see the find as done.
    symbol->SetFound(true);
    ++found_count_;
    if (HintManager* hints = HintManager::Instance()) hints->ResetCountdown();
    // The handlers may change the list: nothing of it is used after this.
    bool more_left = found_count_ < static_cast<int>(symbols_.size());
    symbol->RaiseChanged();
    if (more_left) PartialSolve.Invoke(this);
    // One stroke finds at most one symbol. Leaving here also keeps the loop from stepping through
    // a list that a handler has changed.
    break;
  }
  // With two symbols, the first find gives 1 and a partial solve, the second gives 2 and arrives
  // here. Strokes without a find reach this test too.
  if (found_count_ == static_cast<int>(symbols_.size())) ItemSolved();
}

bool OBS_PuzzleItemSymbolPanel::IsTargeted(const SaveableMaterialState* symbol) const {
  const PuzzleItemRotatingMirror* mirror = mirror_.Get();
  if (mirror == nullptr || symbol == nullptr) return false;
  const FinderTarget* target = mirror->CurrentTarget();
  // True just during the finder's lit phase, so the indicator of an unfound target blinks along
  // with the finder.
  return target != nullptr && target->marker.Get() == symbol &&
         mirror->BlinkPhase() == PuzzleItemRotatingMirror::kLit;
}

void OBS_PuzzleItemSymbolPanel::Update() {
  for (size_t i = 0; i < indicators_.size(); ++i) {
    const SaveableMaterialState* symbol = i < symbols_.size() ? symbols_[i].Get() : nullptr;
    // Found is enough by itself, so a found symbol's indicator stays on whatever the finder does.
    bool lit = symbol != nullptr && (symbol->Found() || IsTargeted(symbol));
    SetIndicator(indicators_[i].Get(), lit ? indicator_on_ : indicator_off_);
  }
  engine::AudioSource* hum = hum_source_.Get();
  if (hum == nullptr) return;
  TouchInterface* receiver = touch_receiver_.Get();
  if (receiver != nullptr && receiver->TouchCount() > 0) {
    // Starts silent so that OnTouchMove can fade it in. A touch during the fade-out skips this and
    // carries on from the current volume.
    if (!hum->IsPlaying()) {
      hum->SetVolume(0.0f);
      hum->Play();
    }
  } else if (hum->IsPlaying()) {
    hum->SetVolume(engine::Mathf::Lerp(hum->Volume(), 0.0f, MathUtil::Damp(kHumDamping)));
    // Easing toward 0 keeps covering a fraction of the rest, so this threshold ends the fade: a
    // step from 0.06 to 0.048 stops the hum.
    if (hum->Volume() < kHumStopVolume) hum->Stop();
  }
}

std::unique_ptr<SavedState> OBS_PuzzleItemSymbolPanel::CreateSavedState() {
  return std::make_unique<OBS_PuzzleItemSymbolPanelState>();
}

void OBS_PuzzleItemSymbolPanel::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<OBS_PuzzleItemSymbolPanelState*>(&state))
    record->found_count = found_count_;
}

void OBS_PuzzleItemSymbolPanel::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const OBS_PuzzleItemSymbolPanelState*>(&state);
  // A record of another type leaves the current count as it is.
  if (record == nullptr) return;
  int count = record->found_count;
  int most = static_cast<int>(symbols_.size());
  // A count above the number of symbols could never come to equal it by further finds. With two
  // symbols, 7 becomes 2 and -3 becomes 0. The symbols' own found flags are not touched here.
  if (count < 0 || count > most) {
    engine::Log::Warning(
        engine::Str("The symbol panel ", GetGameObject()->Name(), " was saved with ", count,
                    " symbols found of ", most, "; it keeps ", std::clamp(count, 0, most)),
        this);
    count = std::clamp(count, 0, most);
  }
  found_count_ = count;
}

void OBS_PuzzleItemSymbolPanel::RegisterType(engine::TypeBuilder<OBS_PuzzleItemSymbolPanel>& t) {
  using C = OBS_PuzzleItemSymbolPanel;
  // The found count is not among these fields; it travels through SaveState and LoadState.
  t.Base<PuzzleItem>()
      .Field("lightBars", &C::light_bars_)
      .Field("symbols", &C::symbols_)
      .Field("litValue", &C::lit_value_)
      .Field("unlitValue", &C::unlit_value_)
      .Field("litFraction", &C::lit_fraction_)
      .Field("touchRadius", &C::touch_radius_)
      .Field("brightenRate", &C::brighten_rate_)
      .Field("dimRate", &C::dim_rate_)
      .Field("indicators", &C::indicators_)
      .Field("indicatorOff", &C::indicator_off_)
      .Field("indicatorOn", &C::indicator_on_)
      .Field("foundClips", &C::found_clips_)
      .Field("humSource", &C::hum_source_)
      .Field("mirror", &C::mirror_)
      .Field("barLitClip", &C::bar_lit_clip_)
      .Field("symbolFoundClip", &C::symbol_found_clip_)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
