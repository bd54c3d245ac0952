#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The on-screen hint text with an optional title. This keeps what is shown and for how long;
// the panel, its fades and the word-count timing come with the hints issue.
class HintTextManager : public engine::Behaviour {
 public:
  // The manager of the game scene, or null.
  static HintTextManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Shows the text (a localisation key) with the title for the duration; 0 keeps it until
  // replaced. An empty text hides the panel.
  void ShowText(const std::string& text, const std::string& title, float duration);

  bool IsShowing() const { return !text_.empty(); }
  const std::string& Text() const { return text_; }
  const std::string& Title() const { return title_; }
  // Seconds left; 0 for a text shown until replaced.
  float Remaining() const { return remaining_; }

  engine::Event<engine::EventArgs> TextShown;
  engine::Event<engine::EventArgs> TextHidden;

  static void RegisterType(engine::TypeBuilder<HintTextManager>& t);

 private:
  void Hide();

  std::string text_;
  std::string title_;
  float remaining_ = 0.0f;
  bool until_replaced_ = false;
};

}  // namespace cindral
