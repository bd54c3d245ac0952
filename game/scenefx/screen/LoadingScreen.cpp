/*
 * Shows and hides a persistent loading overlay by stepping an animation clip by hand, forwards to
 * show and backwards to hide, on unscaled time. EnsureInstance loads the prefab, and Awake
 * registers the new object and deactivates it until Show. Show and Hide set the clip's starting
 * point and store a callback; Update then moves the time, and Finish returns to idle and calls
 * back. Without a clip the same timing runs on a length of its own and poses nothing.
 */
#include "game/scenefx/screen/LoadingScreen.h"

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
#include "engine/ui/CanvasGroup.h"
#include "game/platform/DebugMenu.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

engine::Ref<LoadingScreen> g_loading_screen;

}  // namespace

LoadingScreen* LoadingScreen::Instance() { return g_loading_screen.Get(); }

LoadingScreen* LoadingScreen::EnsureInstance(const std::string& resource_name) {
  if (LoadingScreen* existing = Instance()) return existing;
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  // Only a low-end device that is not a phone takes the plain name; the others take the name with
  // the suffix.
  bool large = !settings.low_end || settings.is_phone;
  std::string name = large ? resource_name + kDeviceSuffix : resource_name;
  auto* prefab = dynamic_cast<engine::GameObject*>(engine::Resources::Load(name));
  if (prefab == nullptr) {
    // Callers take a missing overlay for none: scene changes go on without it.
    engine::Log::Error(engine::Str("There is no loading screen prefab '", name, "'"));
    return nullptr;
  }
  // Awake registers the new instance, so the lookup that follows depends on it having run by then.
  // A prefab without this component would still give null.
  engine::Instantiate(prefab);
  return Instance();
}

void LoadingScreen::Awake() {
  engine::Log::Info(engine::Str(TypeName(), " is awake"), this);
  animation_ = GetComponent<engine::Animation>();
  engine::Animation* animation = animation_.Get();
  if (animation != nullptr && animation->Clip() != nullptr) {
    clip_name_ = animation->Clip()->Name();
  } else {
    engine::Log::Warning(engine::Str(TypeName(), " has no animation with a default clip; it "
                                     "shows and hides over ",
                                     own_length_, " s and poses nothing"),
                         this);
  }
  if (g_loading_screen && g_loading_screen.Get() != this)
    engine::Log::Warning("A second loading screen woke; it replaces the first", this);
  g_loading_screen = this;
  GetGameObject()->SetActive(false);
  engine::DontDestroyOnLoad(GetGameObject());
  RegisterDebugPage();
}

void LoadingScreen::Start() {
  // The prefab is authored visible; the clip brings it in.
  if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
}

void LoadingScreen::RegisterDebugPage() {
  if (!DebugMenu::IsEnabled()) return;
  debug_page_ = DebugMenu::FindOrCreatePage(kDebugPageName, true);
  if (!debug_page_) return;
  // The entries hold a Ref instead of this, because the debug page can keep them after the overlay
  // is destroyed.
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
  if (g_loading_screen.Get() == this) {
    g_loading_screen.Reset();
    // A replaced overlay leaves the page to the one that replaced it.
    if (debug_page_) debug_page_->Remove();
  }
  debug_page_.reset();
}

void LoadingScreen::SetClipLength(float seconds) {
  // NaN has to be caught first, since std::max would pass it through, and an infinite length would
  // never finish showing. Negative values become 0.
  own_length_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

engine::AnimationState* LoadingScreen::ClipState() const {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || clip_name_.empty()) return nullptr;
  return animation->GetState(clip_name_);
}

float LoadingScreen::ClipLength() const {
  engine::AnimationState* state = ClipState();
  return state != nullptr ? state->Length() : own_length_;
}

float LoadingScreen::Amount() const {
  float length = ClipLength();
  // A time of 0.2 in a clip of 0.5 gives 0.4. With no length there is nothing to divide by, so the
  // result is the end state: 0 when hiding, otherwise 1.
  return length > 0.0f ? time_ / length : (state_ == kHiding ? 0.0f : 1.0f);
}

void LoadingScreen::StartClip(bool at_end) {
  engine::AnimationState* state = ClipState();
  time_ = at_end ? ClipLength() : 0.0f;
  if (state == nullptr) return;
  state->SetTime(time_);
  // Speed 0 keeps the animation from advancing by itself; Update alone sets the time, which also
  // lets the clip run backwards.
  state->SetSpeed(0.0f);
  state->SetWrapMode(engine::WrapMode::Once);
  animation_.Get()->Play(clip_name_, engine::PlayMode::StopAll);
}

float LoadingScreen::SampleAt(float time) {
  engine::AnimationState* state = ClipState();
  if (state == nullptr) return time;
  state->SetTime(time);
  animation_.Get()->Sample();
  return state->Time();
}

void LoadingScreen::Show(Callback callback) {
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  StartClip(false);
  // This replaces a callback still waiting from an earlier Show or Hide, which is then not called.
  callback_ = std::move(callback);
  state_ = kShowing;
  GetGameObject()->SetActive(true);
  first_frame_ = true;
}

void LoadingScreen::Hide(Callback callback) {
  engine::Screen::SetSleepTimeout(kSleepAfterHide);
  // Hiding starts from the clip's end even if a Show was only part of the way through.
  StartClip(true);
  callback_ = std::move(callback);
  state_ = kHiding;
  first_frame_ = true;
  // An overlay that is not up has nothing to step back: it is hidden now.
  if (!GetGameObject()->ActiveInHierarchy()) {
    // Update does not run on an inactive object, so without finishing here the callback would
    // never come.
    time_ = 0.0f;
    Finish(true);
  }
}

void LoadingScreen::Update() {
  float dt = engine::Time::UnscaledDeltaTime();
  if (first_frame_) {
    first_frame_ = false;
    // The first delta covers time before the clip started, perhaps a long load, and would skip
    // part of it.
    dt = 0.0f;
  }
  if (state_ == kShowing) {
    float length = ClipLength();
    // With a length of 0.5, a time of 0.49 and a step of 0.02 are held to 0.5, which ends the show
    // in this frame. A length of 0 ends on the first update.
    time_ = SampleAt(std::min(length, time_ + dt));
    if (time_ >= length) Finish(false);
  } else if (state_ == kHiding) {
    time_ = SampleAt(std::max(0.0f, time_ - dt));
    if (time_ <= 0.0f) Finish(true);
  }
}

void LoadingScreen::Finish(bool hidden) {
  // The state and the object are settled before the callback runs, so a Show started from it is
  // not undone here.
  state_ = kIdle;
  if (hidden) GetGameObject()->SetActive(false);
  // A copy: the callback may start the next Show or Hide, which replaces the stored one.
  Callback callback = callback_;
  if (callback) callback();
}

void LoadingScreen::RegisterType(engine::TypeBuilder<LoadingScreen>& t) {
  t.Base<engine::Behaviour>().Property("clipLength", &LoadingScreen::OwnLength,
                                       &LoadingScreen::SetClipLength);
}

}  // namespace cindral
