#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Canvas;
}

namespace cindral {

// The persistent full-screen fade: a cover of a colour (or of a material) that fades in and
// out over a time, optionally taking the audio listener's volume with it, and one completion
// callback per fade. Fades advance by the frame time, and by real time while the frame time is
// 0, so they also run during a pause.
//
// The cover is an overlay canvas above every other; headless, the manager keeps what the
// interface renderer would draw: the image colour, the cover material with its colour, and the
// alpha of the cover's canvas group.
class FadeManager : public engine::Behaviour {
 public:
  using FadeCallback = std::function<void()>;

  enum State {
    kFadingOut = 0,  // covering
    kCovered = 1,
    kFadingIn = 2,  // uncovering
    kClear = 3,
  };

  static constexpr const char* kObjectName = "FadeManager";

  // Null until EnsureInstance (or a scene's manager) has woken.
  static FadeManager* Instance();
  // Creates the manager's object when there is no manager; returns the manager (null, logged,
  // without a World).
  static FadeManager* EnsureInstance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Covers towards colour over time seconds. A callback given replaces one left waiting; with
  // none, a waiting callback stays and runs at this fade's end. Time 0 covers at once and runs
  // the callback before returning. The listener volume fades with the cover when asked.
  void FadeOut(FadeCallback callback, bool fade_listener, engine::Object* cover_material,
               const engine::Color& colour, float time);
  void FadeOut(FadeCallback callback, bool fade_listener, const engine::Color& colour, float time) {
    FadeOut(std::move(callback), fade_listener, nullptr, colour, time);
  }
  // Uncovers over time seconds; time 0 ends at the next update.
  void FadeIn(FadeCallback callback, bool fade_listener, engine::Object* cover_material,
              float time);
  void FadeIn(float time) { FadeIn(nullptr, false, nullptr, time); }
  // Covered at once, from any state; keeps any waiting callback.
  void SetCovered(const engine::Color& colour);
  // Half the time out, half back in; replaces any waiting callback.
  void Flash(const engine::Color& colour, float time);
  // The look at once, without touching the state (the cutscene fade clip, between fades). The
  // colour's own alpha is not used.
  void SetCoverColour(engine::Object* cover_material, const engine::Color& colour, float alpha);

  State GetState() const { return state_; }
  bool IsFading() const { return state_ == kFadingOut || state_ == kFadingIn; }
  bool IsFadingOut() const { return state_ == kFadingOut; }
  bool IsCovered() const { return state_ == kCovered; }
  bool IsFadingIn() const { return state_ == kFadingIn; }
  bool IsClear() const { return state_ == kClear; }

  int SortingOrder() const { return sorting_order_; }
  float Amount() const { return amount_; }
  float RemainingTime() const { return remaining_time_; }
  const engine::Color& CurrentColour() const { return current_colour_; }
  const engine::Color& TargetColour() const { return target_colour_; }
  bool FadesListener() const { return fade_listener_; }
  float SavedListenerVolume() const { return saved_listener_volume_; }
  // The listener volume is down from the saved volume because of a fade of this manager.
  bool IsListenerLowered() const { return listener_lowered_; }
  bool HasCallback() const { return static_cast<bool>(callback_); }

  // What the cover shows.
  bool IsMaterialMode() const { return material_mode_; }
  engine::Object* CoverMaterial() const { return cover_material_.Get(); }
  const engine::Color& ImageColour() const { return image_colour_; }
  const engine::Color& MaterialColour() const { return material_colour_; }
  float CoverAlpha() const { return cover_alpha_; }
  engine::Canvas* CoverCanvas() const;

  static void RegisterType(engine::TypeBuilder<FadeManager>& t);

 private:
  void ApplyImage(engine::Object* material, const engine::Color& colour, float alpha);
  void ClearImage();
  void FadeInAfterFlash();
  void RunCallback();
  // Saves the listener volume unless a fade of ours already holds it down.
  void SaveListenerVolume();
  void ShowAmount();

  FadeCallback callback_;
  int sorting_order_ = 100;
  State state_ = kClear;
  float remaining_time_ = 0.0f;
  engine::Color current_colour_ = engine::Color::Black();
  engine::Color target_colour_ = engine::Color::Clear();
  float amount_ = 0.0f;
  bool fade_listener_ = false;
  float saved_listener_volume_ = 1.0f;
  bool listener_lowered_ = false;
  float flash_time_ = 0.0f;
  float last_real_time_ = 0.0f;
  bool material_mode_ = false;

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::Object> cover_material_;
  engine::Color image_colour_ = engine::Color::Black();
  engine::Color material_colour_ = engine::Color::Black();
  float cover_alpha_ = 0.0f;
};

}  // namespace cindral
