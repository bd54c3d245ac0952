/*
 * Shows and hides one overlay that outlives scene changes, by moving a clip time forward to show
 * it and back to hide it. EnsureInstance instantiates a prefab, and the Awake that follows stores
 * the overlay in g_instance, where Instance finds it. Show and Hide set the state and the start
 * time, Update moves the time a little each frame, and Finish ends the step and runs its callback.
 * A new Show or Hide replaces the stored callback, so the callback of a step cut short is not run.
 */
#include "game/scenefx/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/platform/DebugMenu.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

engine::Ref<LoadingScreen> g_instance;

}  // namespace

LoadingScreen* LoadingScreen::Instance() { return g_instance.Get(); }

LoadingScreen* LoadingScreen::EnsureInstance(const std::string& resource_name) {
  if (LoadingScreen* existing = Instance()) return existing;
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  // Just one case gets the plain name: a low-end device that is not a phone. A low-end phone still
  // gets the suffixed prefab.
  bool large = !settings.low_end || settings.is_phone;
  std::string name = large ? resource_name + kDeviceSuffix : resource_name;
  // The cast also gives null for a resource that is not a GameObject, so that ends the same way as
  // a missing one.
  auto* prefab = dynamic_cast<engine::GameObject*>(engine::Resources::Load(name));
  if (prefab == nullptr) {
    // Callers take a missing overlay for none: scene changes go on without it.
    engine::Log::Error(engine::Str("There is no loading screen prefab '", name, "'"));
    return nullptr;
  }
  // The returned object is not needed: Awake has registered the overlay, and Instance answers null
  // if the prefab carried none.
  engine::Instantiate(prefab);
  return Instance();
}

void LoadingScreen::Awake() {
  engine::Log::Info(engine::Str(TypeName(), " is awake"), this);
  if (g_instance && g_instance.Get() != this)
    engine::Log::Warning("A second loading screen woke; it replaces the first", this);
  g_instance = this;
  GetGameObject()->SetActive(false);
  engine::DontDestroyOnLoad(GetGameObject());
  RegisterDebugPage();
}

void LoadingScreen::RegisterDebugPage() {
  if (!DebugMenu::IsEnabled()) return;
  debug_page_ = DebugMenu::FindOrCreatePage(kDebugPageName, true);
  if (!debug_page_) return;
  // The entries capture a Ref and not a bare this, because they can be run after the overlay is
  // destroyed; the Ref then tests false.
  engine::Ref<LoadingScreen> self(this);
  auto run = [self](void (LoadingScreen::*step)(Callback)) {
    return [self, step](DebugMenuEntry& entry) {
      if (!self) {
        engine::Log::Error(
            engine::Str("The debug entry '", entry.Name(), "' outlived its loading screen"));
      } else {
        (self.Get()->*step)(nullptr);
      }
      return static_cast<int>(DebugMenuEntry::kStay);
    };
  };
  debug_page_->AddEntry(std::make_shared<DebugMenuEntry>(kDebugShowText, run(&LoadingScreen::Show)),
                        DebugMenuPage::kReplace);
  debug_page_->AddEntry(std::make_shared<DebugMenuEntry>(kDebugHideText, run(&LoadingScreen::Hide)),
                        DebugMenuPage::kReplace);
}

void LoadingScreen::OnDestroy() {
  if (g_instance.Get() == this) {
    g_instance.Reset();
    // A replaced overlay leaves the page to the one that replaced it.
    if (debug_page_) debug_page_->Remove();
  }
  debug_page_.reset();
}

void LoadingScreen::SetClipLength(float seconds) {
  // NaN, infinite and negative lengths become 0. An infinite length would never be reached, so
  // Show would not finish.
  clip_length_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

float LoadingScreen::Amount() const {
  // At 0.5 s of a 2 s clip this is 0.25. A zero length allows no division, so the state decides.
  return clip_length_ > 0.0f ? time_ / clip_length_ : (state_ == kHiding ? 0.0f : 1.0f);
}

void LoadingScreen::Show(Callback callback) {
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  time_ = 0.0f;
  callback_ = std::move(callback);
  state_ = kShowing;
  GetGameObject()->SetActive(true);
  first_frame_ = true;
}

void LoadingScreen::Hide(Callback callback) {
  engine::Screen::SetSleepTimeout(kSleepAfterHide);
  // Starts from the full length even when a Show was only part of the way.
  time_ = clip_length_;
  callback_ = std::move(callback);
  state_ = kHiding;
  first_frame_ = true;
  // An overlay that is not up has nothing to step back: it is hidden now.
  if (!GetGameObject()->ActiveInHierarchy()) {
    time_ = 0.0f;
    // Runs the callback before Hide returns, since an inactive object gets no Update to finish the
    // step.
    Finish(true);
  }
}

void LoadingScreen::Update() {
  float dt = engine::Time::UnscaledDeltaTime();
  // The first frame's delta covers time from before the step began, such as a long load, and would
  // skip part of the clip.
  if (first_frame_) {
    first_frame_ = false;
    dt = 0.0f;
  }
  if (state_ == kShowing) {
    // Clamped at the end: with length 1, time 0.9 and a delta of 0.2 give 1.0 and finish the step.
    time_ = std::min(clip_length_, time_ + dt);
    if (time_ >= clip_length_) Finish(false);
  } else if (state_ == kHiding) {
    time_ = std::max(0.0f, time_ - dt);
    if (time_ <= 0.0f) Finish(true);
  }
}

void LoadingScreen::Finish(bool hidden) {
  // Idle is set before the callback runs, so a state set by a Show or Hide inside it is kept.
  state_ = kIdle;
  if (hidden) GetGameObject()->SetActive(false);
  // A copy: the callback may start the next Show or Hide, which replaces the stored one.
  Callback callback = callback_;
  if (callback) callback();
}

void LoadingScreen::RegisterType(engine::TypeBuilder<LoadingScreen>& t) {
  t.Base<engine::Behaviour>().Property("clipLength", &LoadingScreen::ClipLength,
                                       &LoadingScreen::SetClipLength);
}

}  // namespace cindral
