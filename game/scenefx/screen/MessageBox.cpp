/*
 * Runs a modal message from request to close. Show stores the request and claims the touches,
 * Update counts down the show delay and then the dismiss delay, and OnTouch closes the box once
 * both are at zero. A non-empty message key marks a box as pending, so Update and OnDisable do
 * nothing without one. Closing only starts the hide clip; the box's object stays active until
 * DeactivateBox is called.
 */
#include "game/scenefx/screen/MessageBox.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/ControlManagerBase.h"

namespace cindral {

void MessageBox::Show(const std::string& key, Callback dismissed, int position, float delay,
                      float dismiss_delay) {
  message_key_ = key;
  dismissed_ = std::move(dismissed);
  InstallInterceptor();
  // Delays of -1 and 0 both become 0.1, while 0.5 stays as it is.
  show_delay_ = std::max(delay, kMinimumShowDelay);
  if (position < 0 || position > 2)
    engine::Log::Warning(engine::Str("MessageBox: position ", position,
                                     " is none of 0, 1 or 2; the nearest is used"),
                         this);
  // The clamp keeps the later index into the three show clips in range: -1 gives 0 and 7 gives 2.
  position_ = std::clamp(position, 0, 2);
  dismiss_delay_ = dismiss_delay;
  sound_pending_ = true;
}

// The handler holds a Ref, not a bare pointer, so if it is called after the box is gone it lets
// the touch through.
void MessageBox::InstallInterceptor() {
  engine::Ref<MessageBox> self(this);
  interceptor_.Install([self](const engine::Vector2& p) {
    MessageBox* box = self.Get();
    return box == nullptr || box->OnTouch(p);
  });
}

engine::GameObject* MessageBox::BoxObject() const {
  engine::Animation* animation = box_animation_.Get();
  return animation != nullptr ? animation->GetGameObject() : nullptr;
}

void MessageBox::Update() {
  if (message_key_.empty()) return;
  // Another owner held the touches for a while and has let go: the box is still up.
  if (!interceptor_.IsCurrent() && !TouchInterceptorClaim::AnyInstalled()) InstallInterceptor();
  float dt = engine::Time::DeltaTime();
  if (show_delay_ > 0.0f) {
    show_delay_ -= dt;
    if (show_delay_ <= 0.0f) {
      show_delay_ = 0.0f;
      if (engine::GameObject* box = BoxObject()) box->SetActive(true);
      // Through the localiser, so a language change while it shows re-localises it.
      if (LocalizeText* text = text_.Get()) {
        text->SetKey(message_key_);
        text->Refresh();
      }
      if (engine::Animation* animation = box_animation_.Get())
        animation->Play(kShowClips[position_]);
      // Set by Show and cleared here, so the sound plays once per request.
      if (sound_pending_) {
        if (show_sound_.IsValid()) show_sound_.PlayAttached(GetTransform());
        sound_pending_ = false;
      }
    }
  }
  if (show_delay_ <= 0.0f && dismiss_delay_ > 0.0f)
    dismiss_delay_ = std::max(dismiss_delay_ - dt, 0.0f);
}

bool MessageBox::OnTouch(const engine::Vector2&) {
  if (show_delay_ > 0.0f || dismiss_delay_ > 0.0f) return false;
  // Claim and key are given up before the callback runs; done afterwards, this would wipe out a
  // box the callback has just shown.
  interceptor_.Release();
  message_key_.clear();
  if (engine::Animation* animation = box_animation_.Get()) animation->Play(kHideClip);
  bool result = true;
  if (dismissed_) {
    // Cleared first: the callback may show the next box.
    Callback callback = std::move(dismissed_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    dismissed_ = nullptr;
    callback();
    // A key here can only come from a box shown by the callback. If that box has a dismiss delay,
    // the closing touch is kept from the game.
    if (!message_key_.empty() && dismiss_delay_ > 0.0f) result = false;
  }
  if (dismiss_sound_.IsValid()) dismiss_sound_.PlayAttached(GetTransform());
  return result;
}

void MessageBox::OnDisable() {
  // A box that can no longer close must not keep swallowing touches.
  if (message_key_.empty()) return;
  message_key_.clear();
  dismissed_ = nullptr;
  interceptor_.Release();
}

// The callback is dropped, not run: going away does not count as a dismissal.
void MessageBox::OnDestroy() {
  dismissed_ = nullptr;
  interceptor_.Release();
}

void MessageBox::DeactivateBox() {
  if (engine::GameObject* box = BoxObject()) box->SetActive(false);
}

void MessageBox::RegisterType(engine::TypeBuilder<MessageBox>& t) {
  t.Base<engine::Behaviour>()
      .Field("showSound", &MessageBox::show_sound_)
      .Field("dismissSound", &MessageBox::dismiss_sound_)
      .Field("boxAnimation", &MessageBox::box_animation_)
      .Field("text", &MessageBox::text_)
      .Message("DeactivateBox", &MessageBox::DeactivateBox);
}

}  // namespace cindral
