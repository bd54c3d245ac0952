/*
 * Shows one prompt at a time and holds the touches until it is dismissed. Play fills the panel,
 * claims the touches and sets waiting_; OnTouch clears waiting_, starts the outro, reports and
 * moves on to the next queued prompt. Update runs down the minimum time and hides the panel once
 * closing_ is set and the outro has ended. Prompts asked for while one shows and waits go to
 * queued_ with their callbacks.
 */
#include "game/scenefx/screen/FoundItemPopup.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

void FoundItemPopup::Awake() { GetGameObject()->SetActive(false); }

void FoundItemPopup::Play(InventoryItemData* definition, DismissedCallback callback) {
  // A prompt that was hidden before its dismissal is started over, as a fresh one.
  if (waiting_ && IsActiveAndEnabled()) {
    queued_.emplace_back(definition, std::move(callback));
    return;
  }
  // Cancels a running outro, or Update would hide the panel under the new prompt when that clip
  // ends.
  closing_ = false;
  GetGameObject()->SetActive(true);
  title_key_ = definition != nullptr ? definition->TextKey() : std::string();
  if (LocalizeText* title = title_.Get()) {
    title->GetGameObject()->SetActive(true);
    title->SetKey(title_key_);
    title->Refresh();
  }
  if (engine::RawImage* icon = icon_.Get()) {
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryItemInstance* instance = inventory != nullptr && definition != nullptr
                                          ? inventory->FindItemInstance(definition->Name())
                                          : nullptr;
    engine::Texture* texture = instance != nullptr ? instance->LargeIcon() : nullptr;
    // The instance's large icon wins; without an instance or such an icon the definition's own is
    // used, and a null definition leaves no texture.
    if (texture == nullptr && definition != nullptr) texture = definition->IconTexture();
    icon->SetTexture(texture);
  }
  if (engine::Animation* animation = panel_animation_.Get()) animation->Play(show_clip_);
  InstallInterceptor();
  waiting_ = true;
  touch_delay_ = min_show_time_;
  // Overwrites the callback of a prompt hidden while waiting, which is then never called.
  callback_ = std::move(callback);
}

void FoundItemPopup::InstallInterceptor() {
  engine::Ref<FoundItemPopup> self(this);
  interceptor_.Install([self](const engine::Vector2& p) {
    FoundItemPopup* popup = self.Get();
    // With the popup gone the touch is passed on, since true lets it reach the game.
    return popup == nullptr || popup->OnTouch(p);
  });
}

bool FoundItemPopup::OnTouch(const engine::Vector2&) {
  if (touch_delay_ > 0.0f) return false;
  // Cleared before the callback, so a Play inside it starts at once instead of joining the queue.
  waiting_ = false;
  closing_ = true;
  if (engine::Animation* animation = panel_animation_.Get()) animation->Play(hide_clip_);
  if (engine::AudioClip* sound = dismiss_sound_.Get())
    GameUtils::PlayOneShot(sound, AmbientAudioManager::InterfaceGroup(), 1.0f);
  // Before the callback: a Play inside it installs a new claim, and releasing afterwards would
  // drop that one.
  interceptor_.Release();
  if (callback_) {
    // Taken first: the callback may ask for the next popup.
    DismissedCallback callback = std::move(callback_);
    callback_ = nullptr;
    callback();
  }
  // If the callback started a prompt, waiting_ is true again and the queue holds until that one is
  // dismissed.
  if (!queued_.empty() && !waiting_) {
    auto next = std::move(queued_.front());
    queued_.pop_front();
    Play(next.first.Get(), std::move(next.second));
  }
  return false;
}

void FoundItemPopup::Update() {
  // Another owner held the touches for a while and has let go: the popup still waits.
  if (waiting_ && !interceptor_.IsCurrent() && !TouchInterceptorClaim::AnyInstalled())
    InstallInterceptor();
  // Counts scaled time, so a time scale of 0 holds the delay; the clamp ends it at exactly 0.
  if (touch_delay_ > 0.0f) touch_delay_ = std::max(touch_delay_ - engine::Time::DeltaTime(), 0.0f);
  if (!closing_) return;
  engine::Animation* animation = panel_animation_.Get();
  if (animation != nullptr && animation->IsPlaying(hide_clip_)) return;
  closing_ = false;
  GetGameObject()->SetActive(false);
}

void FoundItemPopup::OnDisable() {
  // Hidden before the player dismissed it: touches must reach the game again (until it shows
  // again and still waits).
  interceptor_.Release();
}

void FoundItemPopup::OnDestroy() {
  // Pending callbacks are dropped, not called: destroying the popup reports no dismissal.
  callback_ = nullptr;
  queued_.clear();
  interceptor_.Release();
}

void FoundItemPopup::RegisterType(engine::TypeBuilder<FoundItemPopup>& t) {
  t.Base<engine::Behaviour>()
      .Field("panelAnimation", &FoundItemPopup::panel_animation_)
      .Field("title", &FoundItemPopup::title_)
      .Field("icon", &FoundItemPopup::icon_)
      .Field("showClip", &FoundItemPopup::show_clip_)
      .Field("hideClip", &FoundItemPopup::hide_clip_)
      .Field("dismissSound", &FoundItemPopup::dismiss_sound_)
      .Field("minShowTime", &FoundItemPopup::min_show_time_);
}

}  // namespace cindral
