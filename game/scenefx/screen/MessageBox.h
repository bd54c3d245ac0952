#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/frontend/LocalizeText.h"

namespace cindral {

// The HUD's modal message: a localised text shown after a short delay with an appear animation
// chosen by position, closed by the first touch once its dismiss delay has passed; closing
// plays the hide animation and runs the callback once. From Show until it closes every new
// touch goes to the box, so touches during its delays never reach the scene; when another
// owner takes the interceptor for a while, the box takes it back once it is free again.
class MessageBox : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // A box is never shown in the frame it was asked for.
  static constexpr float kMinimumShowDelay = 0.1f;
  static constexpr const char* kShowClips[3] = {"MessageBoxShowBottom", "MessageBoxShowCentre",
                                                "MessageBoxShowTop"};
  static constexpr const char* kHideClip = "MessageBoxHide";

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A call while a box is up replaces key, callback, delays and position.
  void Show(const std::string& key, Callback dismissed, int position, float delay,
            float dismiss_delay);
  // Deactivates the box's object (for the hide animation's events).
  void DeactivateBox();

  bool IsPending() const { return !message_key_.empty(); }
  bool IsShown() const { return IsPending() && show_delay_ <= 0.0f; }
  // Shown and past its dismiss delay: the next touch closes it.
  bool CanDismiss() const { return IsShown() && dismiss_delay_ <= 0.0f; }
  const std::string& MessageKey() const { return message_key_; }
  int Position() const { return position_; }
  void SetBoxAnimation(engine::Animation* animation) { box_animation_ = animation; }
  void SetText(LocalizeText* text) { text_ = text; }
  void SetSounds(AudioEventReference show, AudioEventReference dismiss) {
    show_sound_ = std::move(show);
    dismiss_sound_ = std::move(dismiss);
  }

  static void RegisterType(engine::TypeBuilder<MessageBox>& t);

 private:
  // The input manager's answer for a new touch: false drops it.
  bool OnTouch(const engine::Vector2& position);
  engine::GameObject* BoxObject() const;
  void InstallInterceptor();

  AudioEventReference show_sound_;
  AudioEventReference dismiss_sound_;
  engine::Ref<engine::Animation> box_animation_;
  engine::Ref<LocalizeText> text_;

  std::string message_key_;
  int position_ = 0;
  float show_delay_ = 0.0f;
  float dismiss_delay_ = 0.0f;
  bool sound_pending_ = false;
  Callback dismissed_;
  TouchInterceptorClaim interceptor_;
};

}  // namespace cindral
