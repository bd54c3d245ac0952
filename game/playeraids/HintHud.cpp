/*
 * Drives the row of stage indicators under a hint's text. Initialise() subscribes to the
 * HintManager and HintTextManager, so both must exist by then; their events set the looks, and
 * Update() moves the cross-fades and the waiting ring. SetLook() turns a look into enabled parts
 * and LookOf() reads it back from them, so no look is stored. SelectStage() takes taps and stages
 * that become ready, and hands the text change back to the HintManager. Being enabled also marks
 * the row as in use: the HintManager closes the text only while it is.
 */
#include "game/playeraids/HintHud.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"

namespace cindral {

namespace {

void Enable(const engine::Ref<engine::Graphic>& part, bool on) {
  if (engine::Graphic* g = part.Get()) g->SetEnabled(on);
}

bool IsOn(const engine::Ref<engine::Graphic>& part) {
  engine::Graphic* g = part.Get();
  return g != nullptr && g->Enabled();
}

void SetColourAlpha(const engine::Ref<engine::Graphic>& part, float alpha) {
  if (engine::Graphic* g = part.Get()) {
    engine::Color colour = g->Color();
    colour.a = alpha;
    g->SetColor(colour);
  }
}

float ColourAlpha(const engine::Ref<engine::Graphic>& part) {
  engine::Graphic* g = part.Get();
  return g != nullptr ? g->Color().a : 0.0f;
}

void SetMaterialFloat(const engine::Ref<engine::Graphic>& part, const char* property, float value) {
  engine::Graphic* g = part.Get();
  engine::Material* material = g != nullptr ? g->Material() : nullptr;
  if (material != nullptr) material->SetFloat(property, value);
}

}  // namespace

void HintIndicator::RegisterStruct(engine::StructBuilder<HintIndicator>& b) {
  b.Field("root", &HintIndicator::root)
      .Field("viewedImage", &HintIndicator::viewed_image)
      .Field("unviewedImage", &HintIndicator::unviewed_image)
      .Field("highlightA", &HintIndicator::highlight_a)
      .Field("highlightB", &HintIndicator::highlight_b)
      .Field("viewedMarker", &HintIndicator::viewed_marker)
      .Field("frame", &HintIndicator::frame)
      .Field("progressA", &HintIndicator::progress_a)
      .Field("progressB", &HintIndicator::progress_b)
      .Field("progressC", &HintIndicator::progress_c);
}

void HintHud::Initialise() {
  if (HintManager* hints = HintManager::Instance()) {
    hint_shown_ = hints->HintShown.Add(
        this, [this](engine::Object*, const HintShownEventArgs& e) {
          OnHintShown(e.level, e.stage_count);
        });
    // A stage that becomes ready while a text is open is selected at once, so its text replaces
    // the old one without a tap.
    stage_ready_ = hints->StageReady.Add(
        this, [this](engine::Object*, const HintStageEventArgs& e) { SelectStage(e.stage); });
  }
  if (HintTextManager* text = HintTextManager::Instance()) {
    text_hidden_ = text->TextHidden.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { OnTextHidden(); });
    title_shown_ = text->TitleShown.Add(
        this, [this](engine::Object*, const HintTitleEventArgs& e) { OnTitleShown(e.shown); });
    fade_changed_ = text->FadeChanged.Add(
        this, [this](engine::Object*, const HintFadeEventArgs& e) { OnFadeChanged(e.alpha); });
  }
  for (int i = 0; i < static_cast<int>(indicators_.size()); ++i) SetLook(i, Look::kHidden);
  SetEnabled(false);
}

void HintHud::OnDestroy() {
  hint_shown_.Reset();
  stage_ready_.Reset();
  text_hidden_.Reset();
  title_shown_.Reset();
  fade_changed_.Reset();
  text_shown_.Reset();
}

void HintHud::OnHintShown(int level, int stage_count) {
  SetEnabled(stage_count > 0);
  engine::GameObject* row = row_.Get();
  if (row == nullptr) {
    engine::Log::Error("The hint stage row has no row object", this);
  } else {
    row->SetActive(false);
    engine::Transform* t = row->GetTransform();
    engine::Vector3 position(0.0f, t->LocalPosition().y, 0.0f);
    // Shifts the row left by half its width: 4 stages at a spacing of 48 give x = -96. The height
    // is kept.
    position.x -= static_cast<float>(stage_count) * spacing_ * 0.5f;
    t->SetLocalPosition(position);
  }
  if (HintTextManager* text = HintTextManager::Instance()) {
    // Keeps the row hidden until the text appears, once per hint shown: OnTextShown drops the
    // subscription again. ShowHint asks for the text before it raises HintShown, so this relies on
    // TextShown coming later than the ShowText call itself.
    text_shown_ = text->TextShown.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { OnTextShown(); });
  }
  int count = static_cast<int>(indicators_.size());
  // The level counts the stages ready so far, so level - 1 is the one being read. For level 2 of 4
  // the loop gives viewed, viewed, not viewed, not viewed, hidden, and the block below turns index
  // 1 into reading and index 2 into waiting.
  for (int i = 0; i < count; ++i) {
    if (i < level) {
      SetLook(i, Look::kViewed);
    } else if (i < stage_count) {
      SetLook(i, Look::kNotViewed);
    } else {
      SetLook(i, Look::kHidden);
    }
  }
  if (level > 0) {
    if (level - 1 < count) SetLook(level - 1, Look::kReading);
    waiting_index_ = -1;
    if (level < stage_count && level < count) {
      waiting_index_ = level;
      SetLook(level, Look::kWaiting);
    }
  }
}

void HintHud::OnTextShown() {
  if (engine::GameObject* row = row_.Get()) row->SetActive(true);
  text_shown_.Reset();
}

void HintHud::OnTextHidden() { SetEnabled(false); }

void HintHud::OnTitleShown(bool shown) {
  // Stage texts are shown without a title, so a title means some other text: 0 stages hide the
  // indicators and disable the component.
  if (shown) OnHintShown(0, 0);
}

void HintHud::OnFadeChanged(float alpha) {
  if (waiting_index_ < 0 || waiting_index_ >= static_cast<int>(indicators_.size())) return;
  SetMaterialFloat(indicators_[waiting_index_].progress_c, kFadeProperty, alpha);
}

// The result is the length of a full fade in seconds: twice the text's fade time, or 0.4 without a
// text manager.
float HintHud::FadeRate() const {
  HintTextManager* text = HintTextManager::Instance();
  return 2.0f * (text != nullptr ? text->FadeTime() : 0.2f);
}

void HintHud::Update() {
  float rate = FadeRate();
  // A rate of 0 fades at once.
  float step = rate > 0.0f ? engine::Time::DeltaTime() / rate : 1.0f;
  int count = static_cast<int>(indicators_.size());
  for (Fade& fade : fades_) {
    if (fade.index < 0 || fade.index >= count) {
      // SelectStage adds the shown stage unchecked, so an index outside the row ends up here and
      // is dropped.
      fade.finished = true;
      continue;
    }
    HintIndicator& indicator = indicators_[fade.index];
    float delta = fade.direction == 0 ? step : -step;
    SetColourAlpha(indicator.highlight_a, ColourAlpha(indicator.highlight_a) + delta);
    SetColourAlpha(indicator.highlight_b, ColourAlpha(indicator.highlight_b) + delta);
    // highlight_b alone decides when a fade is over; highlight_a moves by the same step. SetLook
    // then sets both back to 1 or switches them off, whatever the last step overshot.
    float b = ColourAlpha(indicator.highlight_b);
    if (fade.direction == 0 && b >= 1.0f) {
      SetLook(fade.index, Look::kReading);
      fade.finished = true;
    } else if (fade.direction == 1 && b <= 0.0f) {
      SetLook(fade.index, Look::kViewed);
      fade.finished = true;
    }
  }
  fades_.erase(std::remove_if(fades_.begin(), fades_.end(), [](const Fade& f) { return f.finished; }),
               fades_.end());

  if (waiting_index_ < 0 || waiting_index_ >= count) return;
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) return;
  // The fraction falls from 1 towards 0 as the countdown runs: 30 of 40 s left gives 0.75 and
  // turns the ring to 270 degrees. A stopped countdown has -1 for both values, which gives 1
  // again.
  float initial = hints->InitialCountdown();
  // No countdown to measure against reads as full.
  float fraction = initial != 0.0f ? std::min(hints->Countdown() / initial, 1.0f) : 1.0f;
  HintIndicator& waiting = indicators_[waiting_index_];
  SetMaterialFloat(waiting.progress_c, kProgressProperty, fraction);
  if (engine::Graphic* ring = waiting.progress_b.Get()) {
    ring->GetGameObject()->GetTransform()->SetLocalRotation(
        engine::Quaternion::AngleAxis(fraction * 360.0f, engine::Vector3(0.0f, 0.0f, 1.0f)));
  }
}

void HintHud::SelectStage(int index) {
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) {
    engine::Log::Error("A hint stage was selected without a hint manager", this);
    return;
  }
  // Read before ShowStageTextInPlace below, which makes the new index the shown stage.
  int shown = hints->ShownStage();
  if (index == shown) return;
  SetEnabled(true);
  // The running fades all turn to out first; only then is the new stage's set to in, so at most
  // one stage ends up highlighted.
  for (Fade& fade : fades_) fade.direction = 1;
  AddFade(shown, 1);
  AddFade(index, 0);
  int count = static_cast<int>(indicators_.size());
  if (shown >= 0 && shown < count) Enable(indicators_[shown].viewed_marker, true);
  if (index >= 0 && index < count) {
    HintIndicator& next = indicators_[index];
    Enable(next.highlight_a, true);
    Enable(next.highlight_b, true);
    SetColourAlpha(next.highlight_a, 0.0f);
    SetColourAlpha(next.highlight_b, 0.0f);
  }
  hints->ShowStageTextInPlace(index);
}

// Keeps at most one fade per index, so that a stage tapped again mid-fade changes direction
// instead of being moved by two entries at once.
void HintHud::AddFade(int index, int direction) {
  for (Fade& fade : fades_) {
    if (fade.index == index) {
      fade.direction = direction;
      return;
    }
  }
  fades_.push_back({index, direction, false});
}

// A hidden indicator keeps its parts as they were; every other look sets them all, so the looks
// can follow each other in any order.
void HintHud::SetLook(int index, Look look) {
  if (index < 0 || index >= static_cast<int>(indicators_.size())) return;
  HintIndicator& i = indicators_[index];
  if (engine::GameObject* root = i.root.Get()) root->SetActive(look != Look::kHidden);
  if (look == Look::kHidden) return;
  bool viewed_image = look == Look::kViewed || look == Look::kReading;
  bool highlights = look == Look::kReading;
  bool progress = look == Look::kWaiting;
  Enable(i.viewed_image, viewed_image);
  Enable(i.unviewed_image, look == Look::kNotViewed);
  Enable(i.highlight_a, highlights);
  Enable(i.highlight_b, highlights);
  if (highlights) {
    SetColourAlpha(i.highlight_a, 1.0f);
    SetColourAlpha(i.highlight_b, 1.0f);
  }
  Enable(i.viewed_marker, look == Look::kViewed);
  Enable(i.frame, !progress);
  Enable(i.progress_a, progress);
  Enable(i.progress_b, progress);
  Enable(i.progress_c, progress);
}

HintHud::Look HintHud::LookOf(int index) const {
  if (index < 0 || index >= static_cast<int>(indicators_.size())) return Look::kHidden;
  const HintIndicator& i = indicators_[index];
  engine::GameObject* root = i.root.Get();
  if (root != nullptr && !root->ActiveSelf()) return Look::kHidden;
  // The order matters: reading also enables viewed_image, so the highlight must be asked first. An
  // indicator fading out from reading counts as kReading until its highlight is switched off.
  if (IsOn(i.progress_a)) return Look::kWaiting;
  if (IsOn(i.highlight_a)) return Look::kReading;
  if (IsOn(i.viewed_image)) return Look::kViewed;
  return Look::kNotViewed;
}

void HintHud::RegisterType(engine::TypeBuilder<HintHud>& t) {
  t.Base<engine::Behaviour>()
      .Field("row", &HintHud::row_)
      .Field("indicators", &HintHud::indicators_)
      .Field("spacing", &HintHud::spacing_)
      .Message("SelectStage0", &HintHud::SelectStage0)
      .Message("SelectStage1", &HintHud::SelectStage1)
      .Message("SelectStage2", &HintHud::SelectStage2)
      .Message("SelectStage3", &HintHud::SelectStage3)
      .Message("SelectStage4", &HintHud::SelectStage4);
}

}  // namespace cindral
