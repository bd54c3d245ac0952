#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

class CindralController;

// Shows a hint text once the player has stayed on the same face for Delay seconds after Begin,
// and cancels (hiding the text) at the next face change.
class TimedHintPrompt : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultTitle = "HINT_PROMPT_TITLE";
  static constexpr const char* kDefaultText = "HINT_PROMPT_TEXT";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Subscribes once to the controller's face changes and restarts the countdown.
  void Begin();
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& args);

  void SetPrompt(float delay, std::string title, std::string text) {
    delay_ = delay;
    title_ = std::move(title);
    text_ = std::move(text);
  }
  float Elapsed() const { return elapsed_; }
  bool IsSubscribed() const { return controller_.Get() != nullptr; }

  static void RegisterType(engine::TypeBuilder<TimedHintPrompt>& t);

 private:
  void Unsubscribe();

  float delay_ = 30.0f;
  std::string title_ = kDefaultTitle;
  std::string text_ = kDefaultText;
  float elapsed_ = 0.0f;
  engine::Ref<CindralController> controller_;
};

}  // namespace cindral
