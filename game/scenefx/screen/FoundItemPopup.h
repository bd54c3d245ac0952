#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/frontend/LocalizeText.h"

namespace cindral {

class InventoryItemData;

// The HUD panel announcing a newly found item: its name and icon, an intro clip, then the first
// touch after a short minimum time plays the outro, reports the dismissal once and the panel
// hides when the outro ends. While it waits every touch goes to the popup; when another owner
// takes the interceptor for a while, the popup takes it back once it is free again.
class FoundItemPopup : public engine::Behaviour {
 public:
  using DismissedCallback = std::function<void()>;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts over when called during the outro or after the popup was hidden while waiting;
  // called while it shows and waits for its touch, the new prompt waits its turn and shows
  // once this one is dismissed.
  void Play(InventoryItemData* definition, DismissedCallback callback);

  bool IsClosing() const { return closing_; }
  // Played and not yet dismissed.
  bool IsWaiting() const { return waiting_; }
  // Waiting, past its minimum time and holding the touches: the next touch closes it.
  bool CanDismiss() const { return waiting_ && touch_delay_ <= 0.0f && interceptor_.IsCurrent(); }
  float TouchDelay() const { return touch_delay_; }
  const std::string& TitleKey() const { return title_key_; }
  engine::RawImage* Icon() const { return icon_.Get(); }
  void SetPanelAnimation(engine::Animation* animation) { panel_animation_ = animation; }
  void SetClips(std::string show, std::string hide) {
    show_clip_ = std::move(show);
    hide_clip_ = std::move(hide);
  }
  void SetIcon(engine::RawImage* icon) { icon_ = icon; }
  void SetTitle(LocalizeText* title) { title_ = title; }
  void SetDismissSound(engine::AudioClip* clip) { dismiss_sound_ = clip; }

  static void RegisterType(engine::TypeBuilder<FoundItemPopup>& t);

 private:
  // Never passes the touch on.
  bool OnTouch(const engine::Vector2& position);
  void InstallInterceptor();

  engine::Ref<engine::Animation> panel_animation_;
  engine::Ref<LocalizeText> title_;
  engine::Ref<engine::RawImage> icon_;
  std::string show_clip_;
  std::string hide_clip_;
  engine::Ref<engine::AudioClip> dismiss_sound_;
  float min_show_time_ = 0.6f;

  std::string title_key_;
  float touch_delay_ = 0.0f;
  bool closing_ = false;
  DismissedCallback callback_;
  bool waiting_ = false;
  TouchInterceptorClaim interceptor_;
  // Items added while a prompt shows wait their turn, so that no dismissal is lost.
  std::deque<std::pair<engine::Ref<InventoryItemData>, DismissedCallback>> queued_;
};

}  // namespace cindral
