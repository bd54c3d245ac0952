#include "game/core/FadeManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {
engine::Ref<FadeManager> g_fade_manager;

engine::Color Opaque(const engine::Color& c) { return {c.r, c.g, c.b, 1.0f}; }

// The share of what is left that one step of dt covers, taken of the time left before the
// step. A fade with no time left ends in this step, so the step never divides by zero.
float StepFraction(float dt, float remaining) {
  if (!(remaining > 0.0f)) return 1.0f;
  return engine::Mathf::Clamp01(dt / remaining);
}
}  // namespace

FadeManager* FadeManager::Instance() { return g_fade_manager.Get(); }

FadeManager* FadeManager::EnsureInstance() {
  if (FadeManager* existing = Instance()) return existing;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  return object != nullptr ? object->AddComponent<FadeManager>() : nullptr;
}

void FadeManager::Awake() {
  if (g_fade_manager && g_fade_manager.Get() != this) {
    engine::Log::Warning("A second fade manager woke; it replaces the first", this);
  }
  g_fade_manager = this;
  SetEnabled(false);
  engine::DontDestroyOnLoad(GetGameObject());
  current_colour_ = engine::Color::Black();

  engine::Canvas* canvas = GetGameObject()->GetComponent<engine::Canvas>();
  if (canvas == nullptr) canvas = GetGameObject()->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::kScreenSpaceOverlay);
  canvas->SetSortingOrder(sorting_order_);
  canvas_ = canvas;
  image_colour_ = current_colour_;
  cover_alpha_ = 0.0f;
}

void FadeManager::OnDestroy() {
  if (g_fade_manager.Get() == this) g_fade_manager.Reset();
  // A waiting callback will never run: let its owner know now, not when the object is freed.
  callback_ = nullptr;
}

engine::Canvas* FadeManager::CoverCanvas() const { return canvas_.Get(); }

void FadeManager::SaveListenerVolume() {
  // Saving again while our own fade holds the volume down would keep it down for good.
  if (listener_lowered_) return;
  saved_listener_volume_ = engine::AudioListener::Volume();
  listener_lowered_ = true;
}

void FadeManager::FadeOut(FadeCallback callback, bool fade_listener, engine::Object* cover_material,
                          const engine::Color& colour, float time) {
  if (time == 0.0f) {
    if (fade_listener) {
      SaveListenerVolume();
      engine::AudioListener::SetVolume(0.0f);
    }
    SetCovered(colour);
    if (callback) callback_ = std::move(callback);
    RunCallback();
    return;
  }
  target_colour_ = colour;
  // From clear only the amount rises; from a partly covered screen the colour blends too.
  if (amount_ == 0.0f) current_colour_ = colour;
  remaining_time_ = time;
  if (callback) callback_ = std::move(callback);
  state_ = kFadingOut;
  last_real_time_ = engine::Time::RealtimeSinceStartup();
  SetEnabled(true);
  fade_listener_ = fade_listener;
  if (fade_listener) SaveListenerVolume();
  ApplyImage(cover_material, current_colour_, amount_);
}

void FadeManager::FadeIn(FadeCallback callback, bool fade_listener, engine::Object* cover_material,
                         float time) {
  remaining_time_ = time;
  if (callback) callback_ = std::move(callback);
  state_ = kFadingIn;
  fade_listener_ = fade_listener;
  last_real_time_ = engine::Time::RealtimeSinceStartup();
  SetEnabled(true);
  ApplyImage(cover_material, current_colour_, amount_);
}

void FadeManager::SetCovered(const engine::Color& colour) {
  state_ = kCovered;
  current_colour_ = colour;
  last_real_time_ = engine::Time::RealtimeSinceStartup();
  SetEnabled(true);
  amount_ = 1.0f;
  ClearImage();
  ShowAmount();
}

void FadeManager::Flash(const engine::Color& colour, float time) {
  flash_time_ = time;
  FadeOut([this] { FadeInAfterFlash(); }, false, nullptr, colour, time * 0.5f);
}

void FadeManager::FadeInAfterFlash() { FadeIn(nullptr, false, nullptr, flash_time_ * 0.5f); }

void FadeManager::SetCoverColour(engine::Object* cover_material, const engine::Color& colour,
                                 float alpha) {
  ApplyImage(cover_material, Opaque(colour), alpha);
  if (material_mode_) {
    cover_alpha_ = alpha == 0.0f ? 0.0f : 1.0f;
    material_colour_ = {colour.r, colour.g, colour.b, alpha};
    image_colour_ = Opaque(colour);
  } else {
    image_colour_ = Opaque(colour);
    cover_alpha_ = alpha;
  }
}

void FadeManager::ApplyImage(engine::Object* material, const engine::Color& colour, float alpha) {
  if (material == nullptr) {
    ClearImage();
    return;
  }
  cover_material_ = material;
  material_colour_ = {colour.r, colour.g, colour.b, alpha};
  material_mode_ = true;
}

void FadeManager::ClearImage() {
  cover_material_.Reset();
  material_mode_ = false;
}

void FadeManager::RunCallback() {
  if (!callback_) return;
  FadeCallback callback = std::move(callback_);
  callback_ = nullptr;
  callback();
}

void FadeManager::Update() {
  float now = engine::Time::RealtimeSinceStartup();
  float dt = engine::Time::DeltaTime();
  if (!(dt > 0.0f)) dt = now - last_real_time_;
  last_real_time_ = now;

  if (state_ == kFadingOut) {
    // The step's share is taken of the time left after it, so the cover is full one step
    // before the time runs out; the step that runs it out ends on the target.
    remaining_time_ -= dt;
    bool time_up = !(remaining_time_ > 0.0f);
    float f = time_up ? 1.0f : engine::Mathf::Clamp01(dt / remaining_time_);
    amount_ += f * (1.0f - amount_);
    current_colour_ += (target_colour_ - current_colour_) * f;
    if (time_up || MathUtil::ApproxEqualDefault(amount_, 1.0f)) {
      amount_ = 1.0f;
      if (time_up) current_colour_ = target_colour_;
      state_ = kCovered;
      RunCallback();
    }
    if (fade_listener_) engine::AudioListener::SetVolume((1.0f - amount_) * saved_listener_volume_);
  } else if (state_ == kFadingIn) {
    float f = StepFraction(dt, remaining_time_);
    amount_ -= amount_ * f;
    remaining_time_ -= dt;
    if (f >= 1.0f || MathUtil::ApproxEqualDefault(amount_, 0.0f)) {
      amount_ = 0.0f;
      state_ = kClear;
      SetEnabled(false);
      if (fade_listener_) {
        // Restored before the callback, which may start a fade that saves the volume again.
        engine::AudioListener::SetVolume(saved_listener_volume_);
        listener_lowered_ = false;
      }
      RunCallback();
    }
    if (fade_listener_) engine::AudioListener::SetVolume((1.0f - amount_) * saved_listener_volume_);
  }
  ShowAmount();
}

void FadeManager::ShowAmount() {
  if (material_mode_) {
    cover_alpha_ = amount_ == 0.0f ? 0.0f : 1.0f;
    material_colour_ = {current_colour_.r, current_colour_.g, current_colour_.b, amount_};
  } else {
    image_colour_ = current_colour_;
    cover_alpha_ = MathUtil::SmoothStepTerms(amount_);
  }
}

void FadeManager::RegisterType(engine::TypeBuilder<FadeManager>& t) {
  t.Base<engine::Behaviour>().Field("SortingOrder", &FadeManager::sorting_order_);
}

}  // namespace cindral
