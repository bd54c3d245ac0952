#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/LocalizeText.h"

namespace cindral {

struct HintFadeEventArgs {
  float alpha = 0.0f;
};

struct HintTitleEventArgs {
  bool shown = false;
};

// The on-screen hint text with an optional title. A new text cross-fades with the old one:
// the panel fades out, the texts are replaced, it fades in, stays for a time that grows with
// the number of words and fades out again; a duration of 0 keeps the text until replaced.
class HintTextManager : public engine::Behaviour {
 public:
  // Seconds a text stays at least per word, and on top of that.
  static constexpr float kSecondsPerWord = 0.6f;
  static constexpr float kExtraSeconds = 3.0f;

  // The manager of the game scene, or null.
  static HintTextManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Shows the text (a localisation key) with the title for the duration; 0 keeps it until
  // replaced. An empty text fades the panel out.
  void ShowText(const std::string& text, const std::string& title, float duration);
  // Replaces only the body text of a showing panel; the body fades, not the whole panel.
  void ShowTextInPlace(const std::string& text, float duration);

  // A text is requested: pending or applied, and not asked to hide.
  bool IsShowing() const { return !text_.empty(); }
  // The key requested last; empty once hiding was asked for.
  const std::string& Text() const { return text_; }
  const std::string& Title() const { return title_; }
  // Seconds the text still stays fully shown; 0 for a text shown until replaced.
  float Remaining() const { return remaining_; }
  float Alpha() const { return alpha_; }
  float FadeTime() const { return fade_time_; }
  void SetFadeTime(float seconds) { fade_time_ = seconds; }

  void SetPanel(engine::GameObject* panel) { panel_ = panel; }
  void SetBodyText(LocalizeText* text) { body_text_ = text; }
  void SetTitleText(LocalizeText* text) { title_text_ = text; }
  void SetTitleElements(engine::Behaviour* a, engine::Behaviour* b) {
    title_element_a_ = a;
    title_element_b_ = b;
  }

  // The object's canvas group takes the alpha; the object is active while it is above 0.
  // Without a canvas group nothing happens.
  static void SetAlpha(engine::GameObject* object, float alpha);

  engine::Event<engine::EventArgs> TextShown;
  engine::Event<engine::EventArgs> TextHidden;
  engine::Event<HintFadeEventArgs> FadeChanged;
  engine::Event<HintTitleEventArgs> TitleShown;

  static void RegisterType(engine::TypeBuilder<HintTextManager>& t);

 private:
  // Puts the pending texts on the panel; the body's word count.
  int Apply();
  float FadeStep() const;
  void Push();

  float fade_time_ = 0.2f;
  engine::Ref<engine::GameObject> panel_;
  engine::Ref<LocalizeText> title_text_;
  engine::Ref<LocalizeText> body_text_;
  engine::Ref<engine::Behaviour> title_element_a_;
  engine::Ref<engine::Behaviour> title_element_b_;
  std::optional<std::string> pending_text_;
  std::string pending_title_;
  float alpha_ = 0.0f;
  float previous_alpha_ = 0.0f;
  float remaining_ = 0.0f;
  bool until_replaced_ = false;
  bool in_place_ = false;
  bool dirty_ = false;

  std::string text_;
  std::string title_;
};

}  // namespace cindral
