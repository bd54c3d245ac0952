/*
 * Counts the time since Begin and shows the hint once the delay has passed, with the enabled state
 * deciding whether the count runs. A face change ends the whole cycle: it drops the subscription,
 * blanks the text and stops the count, and nothing more happens until the next Begin.
 */
#include "game/camera/TimedHintPrompt.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/playeraids/HintTextManager.h"

namespace cindral {

void TimedHintPrompt::Start() {
  // A Begin made before the first frame keeps counting.
  if (!IsSubscribed()) SetEnabled(false);
}

void TimedHintPrompt::Begin() {
  // Drops any earlier subscription first, so a repeated Begin leaves one handler, not two.
  Unsubscribe();
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanged.Add(this, &TimedHintPrompt::OnFaceChanged);
    controller_ = controller;
  } else {
    engine::Log::Warning("A timed hint prompt began with no game controller", this);
  }
  elapsed_ = 0.0f;
  SetEnabled(true);
}

void TimedHintPrompt::Update() {
  elapsed_ += engine::Time::DeltaTime();
  if (elapsed_ <= delay_) return;
  if (HintTextManager* hints = HintTextManager::Instance()) hints->ShowText(text_, title_, 0.0f);
  // Stops the count but keeps the subscription, so that the next face change can still hide the
  // text.
  SetEnabled(false);
}

void TimedHintPrompt::OnFaceChanged(engine::Object*, const FaceEventArgs&) {
  Unsubscribe();
  if (HintTextManager* hints = HintTextManager::Instance()) hints->ShowText("", "", 0.0f);
  elapsed_ = 0.0f;
  SetEnabled(false);
}

void TimedHintPrompt::Unsubscribe() {
  // Removes the handler from the controller that Begin stored, not from the current instance,
  // which may differ or be gone.
  if (CindralController* controller = controller_.Get())
    controller->FaceChanged.Remove(this, &TimedHintPrompt::OnFaceChanged);
  controller_.Reset();
}

void TimedHintPrompt::OnDestroy() { Unsubscribe(); }

void TimedHintPrompt::RegisterType(engine::TypeBuilder<TimedHintPrompt>& t) {
  t.Base<engine::Behaviour>()
      .Field("Delay", &TimedHintPrompt::delay_)
      .Field("Title", &TimedHintPrompt::title_)
      .Field("Text", &TimedHintPrompt::text_)
      .Message("Begin", &TimedHintPrompt::Begin);
}

}  // namespace cindral
