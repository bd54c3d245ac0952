/*
 * Fades a hint panel out, swaps its texts while it is invisible, and fades it in again. The Show
 * methods only record a request; Update carries it out over the following frames, calling Apply at
 * the swap and Push to hand the alpha to the canvas group. ShowText enables the component and
 * Update disables it once the text has faded away.
 */
#include "game/playeraids/HintTextManager.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace cindral {

namespace {

engine::Ref<HintTextManager> g_hint_text_manager;

// Parts of the text split at single spaces: consecutive spaces count empty parts.
int CountWords(const std::string& text) {
  // "Pull the cord" has two spaces and gives 3; an empty text still gives 1.
  return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

}  // namespace

HintTextManager* HintTextManager::Instance() { return g_hint_text_manager.Get(); }

void HintTextManager::Awake() {
  g_hint_text_manager = this;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(false);
}

void HintTextManager::OnDestroy() {
  // A later instance may have taken the place in Awake; its registration must survive this one's
  // destruction.
  if (g_hint_text_manager.Get() == this) g_hint_text_manager.Reset();
}

void HintTextManager::ShowText(const std::string& text, const std::string& title,
                               float duration) {
  bool title_shown = !title.empty();
  if (engine::Behaviour* a = title_element_a_.Get()) a->SetEnabled(title_shown);
  if (engine::Behaviour* b = title_element_b_.Get()) b->SetEnabled(title_shown);
  TitleShown.Invoke(this, {title_shown});
  if (!text.empty()) {
    pending_text_ = text;
    until_replaced_ = duration == 0.0f;
    text_ = text;
    title_ = title;
  } else {
    // With nothing pending and no time remaining, Update goes straight to its fade-out branch.
    pending_text_.reset();
    until_replaced_ = false;
    duration = 0.0f;
    text_.clear();
    title_.clear();
  }
  pending_title_ = text.empty() ? std::string() : title;
  remaining_ = duration;
  dirty_ = true;
  // Update switches the component off after hiding, so a new request has to switch it on again.
  SetEnabled(true);
}

void HintTextManager::ShowTextInPlace(const std::string& text, float duration) {
  pending_text_ = text;
  text_ = text;
  remaining_ = duration;
  in_place_ = true;
  dirty_ = true;
}

int HintTextManager::Apply() {
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
  int words = 0;
  if (LocalizeText* body = body_text_.Get()) {
    body->SetKey(pending_text_.value_or(std::string()));
    body->Refresh();
    // Counts the localised text, not the key, so it must follow Refresh. Without a body text the
    // count stays 0.
    words = CountWords(body->Text().value_or(std::string()));
  }
  if (LocalizeText* title = title_text_.Get()) {
    title->SetKey(pending_title_);
    title->Refresh();
  }
  TextShown.Invoke(this, {});
  return words;
}

float HintTextManager::FadeStep() const {
  // A fade time of 0 fades at once rather than dividing by it.
  if (fade_time_ <= 0.0f) return 1.0f;
  return engine::Time::DeltaTime() / fade_time_;
}

void HintTextManager::Update() {
  float dt = engine::Time::DeltaTime();
  // Taken before alpha_ changes, so the comparisons below catch the one frame in which a fade
  // completes.
  previous_alpha_ = alpha_;
  if (pending_text_) {
    alpha_ -= FadeStep();
    if (alpha_ < 0.0f) {
      int words = Apply();
      if (!until_replaced_) {
        // Two words need 2 * 0.6 + 3 = 4.2 s: a requested 2 s is raised to 4.2, while 10 s stays.
        remaining_ = std::max(remaining_, static_cast<float>(words) * kSecondsPerWord +
                                              kExtraSeconds);
      }
      pending_text_.reset();
      alpha_ = 0.0f;
    }
  } else {
    if (alpha_ < 1.0f && (remaining_ > 0.0f || until_replaced_)) {
      alpha_ = std::clamp(alpha_ + FadeStep(), 0.0f, 1.0f);
    }
    if (previous_alpha_ < 1.0f && alpha_ >= 1.0f) {
      // Pushes the full alpha while in_place_ still selects the target; clearing dirty_ then ends
      // the pushes until the fade-out.
      Push();
      dirty_ = false;
      in_place_ = false;
    }
    // Time spent fading in does not count towards the stay.
    if (alpha_ >= 1.0f && !until_replaced_) remaining_ -= dt;
    if (remaining_ <= 0.0f && !until_replaced_ && alpha_ > 0.0f) {
      dirty_ = true;
      alpha_ -= FadeStep();
    }
    if (previous_alpha_ > 0.0f && alpha_ <= 0.0f && !in_place_) {
      text_.clear();
      title_.clear();
      remaining_ = 0.0f;
      TextHidden.Invoke(this, {});
      SetEnabled(false);
    }
    // Clamped before the final Push, which passes exactly 0 and so deactivates the panel.
    if (alpha_ < 0.0f) alpha_ = 0.0f;
  }
  if (dirty_) Push();
}

void HintTextManager::Push() {
  // An in-place change fades the body's object alone and raises no FadeChanged.
  if (in_place_) {
    LocalizeText* body = body_text_.Get();
    SetAlpha(body != nullptr ? body->GetGameObject() : nullptr, alpha_);
  } else {
    SetAlpha(panel_.Get(), alpha_);
    FadeChanged.Invoke(this, {alpha_});
  }
}

void HintTextManager::SetAlpha(engine::GameObject* object, float alpha) {
  if (object == nullptr) return;
  engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) return;
  group->SetAlpha(alpha);
  object->SetActive(alpha > 0.0f);
}

void HintTextManager::RegisterType(engine::TypeBuilder<HintTextManager>& t) {
  t.Base<engine::Behaviour>()
      .Field("fadeTime", &HintTextManager::fade_time_)
      .Field("panel", &HintTextManager::panel_)
      .Field("titleText", &HintTextManager::title_text_)
      .Field("bodyText", &HintTextManager::body_text_)
      .Field("titleElementA", &HintTextManager::title_element_a_)
      .Field("titleElementB", &HintTextManager::title_element_b_);
}

}  // namespace cindral
