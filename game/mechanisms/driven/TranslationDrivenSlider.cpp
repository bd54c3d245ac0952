#include "game/mechanisms/driven/TranslationDrivenSlider.h"

#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

void TranslationDrivenSlider::Start() {
  SetEnabled(false);
  slider_ = GetComponent<PuzzleItemSlider>();
  receiver_ = GetComponent<TouchInterface>();
  relays_.clear();
  for (const auto& entry : linked_) {
    engine::Component* linked = entry.Get();
    relays_.emplace_back(linked != nullptr ? linked->GetComponent<TranslationDrivenSlider>()
                                           : nullptr);
  }
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Add(this, &TranslationDrivenSlider::OnTouchStarted);
  }
}

void TranslationDrivenSlider::OnDestroy() {
  if (TouchInterface* receiver = receiver_.Get()) {
    receiver->TouchStarted.Remove(this, &TranslationDrivenSlider::OnTouchStarted);
  }
}

void TranslationDrivenSlider::OnTouchStarted(engine::Object*, const engine::EventArgs&) {
  for (const auto& entry : relays_) {
    TranslationDrivenSlider* relay = entry.Get();
    if (relay == nullptr) continue;
    relay->SetEnabled(true);
    relay->driver_ = slider_;
  }
  SetEnabled(false);
}

void TranslationDrivenSlider::Update() {
  PuzzleItemSlider* driver = driver_.Get();
  PuzzleItemSlider* slider = slider_.Get();
  if (driver == nullptr || slider == nullptr) return;
  slider->SetPosition(driver->GetDisplacement());
}

void TranslationDrivenSlider::SetDriver(PuzzleItemSlider* driver) { driver_ = driver; }
PuzzleItemSlider* TranslationDrivenSlider::Driver() const { return driver_.Get(); }

void TranslationDrivenSlider::RegisterType(engine::TypeBuilder<TranslationDrivenSlider>& t) {
  using C = TranslationDrivenSlider;
  t.Base<engine::Behaviour>().Field("LinkedSliders", &C::linked_).Field("Driver", &C::driver_);
}

}  // namespace cindral
