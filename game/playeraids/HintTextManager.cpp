#include "game/playeraids/HintTextManager.h"

#include "engine/base/Ref.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
engine::Ref<HintTextManager> g_instance;
}

HintTextManager* HintTextManager::Instance() { return g_instance.Get(); }

void HintTextManager::Awake() { g_instance = this; }

void HintTextManager::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void HintTextManager::ShowText(const std::string& text, const std::string& title, float duration) {
  if (text.empty()) {
    Hide();
    return;
  }
  text_ = text;
  title_ = title;
  until_replaced_ = duration <= 0.0f;
  remaining_ = until_replaced_ ? 0.0f : duration;
  TextShown.Invoke(this, {});
}

void HintTextManager::Update() {
  if (text_.empty() || until_replaced_) return;
  remaining_ -= engine::Time::UnscaledDeltaTime();
  if (remaining_ <= 0.0f) Hide();
}

void HintTextManager::Hide() {
  bool was_showing = !text_.empty();
  text_.clear();
  title_.clear();
  remaining_ = 0.0f;
  until_replaced_ = false;
  if (was_showing) TextHidden.Invoke(this, {});
}

void HintTextManager::RegisterType(engine::TypeBuilder<HintTextManager>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
