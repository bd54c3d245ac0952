#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class DebugMenuPage;

// The persistent full-screen overlay over every scene change. Show plays the default clip of
// the Animation beside it forwards and Hide backwards, at speed 0 and stepped and sampled by
// hand on the unscaled clock so it moves while the game is paused; each calls its callback
// when the clip has arrived. An overlay without such a clip runs over its own clip length
// (Amount: 0 hidden, 1 shown) and poses nothing.
class LoadingScreen : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  enum State { kShowing = 0, kIdle = 1, kHiding = 2, kHidden = 3 };

  // Appended to the prefab's resource name on high-end devices and on phones.
  static constexpr const char* kDeviceSuffix = "_HD";
  // Seconds of inactivity before the device may dim once the overlay is gone.
  static constexpr int kSleepAfterHide = 120;
  // The developer debug menu's page and its two entries, made only while the menu is on.
  static constexpr const char* kDebugPageName = "Loading Screen";
  static constexpr const char* kDebugShowText = "Show";
  static constexpr const char* kDebugHideText = "Hide";

  // Null until one wakes.
  static LoadingScreen* Instance();
  // Makes the overlay from its prefab resource unless one exists.
  static LoadingScreen* EnsureInstance(const std::string& resource_name);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void Show(Callback callback);
  void Hide(Callback callback);

  State GetState() const { return state_; }
  bool IsHidden() const { return state_ == kHidden; }
  bool IsHiding() const { return state_ == kHiding; }
  bool IsShowing() const { return state_ == kShowing; }
  float ClipTime() const { return time_; }
  // The default clip's length, or the overlay's own length without one.
  float ClipLength() const;
  // The length an overlay without an animated clip runs over.
  float OwnLength() const { return own_length_; }
  void SetClipLength(float seconds);
  // Empty without an animated clip.
  const std::string& ClipName() const { return clip_name_; }
  // Where the overlay stands between hidden (0) and shown (1).
  float Amount() const;

  static void RegisterType(engine::TypeBuilder<LoadingScreen>& t);

 private:
  void Finish(bool hidden);
  void RegisterDebugPage();
  // The default clip's state, or null.
  engine::AnimationState* ClipState() const;
  // Puts the clip at the time, playing at speed 0 with every other clip stopped.
  void StartClip(bool at_end);
  // Writes the time to the clip, poses the overlay and returns the time the clip holds.
  float SampleAt(float time);

  State state_ = kIdle;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float own_length_ = 0.5f;
  float time_ = 0.0f;
  bool first_frame_ = false;
  Callback callback_;
  std::shared_ptr<DebugMenuPage> debug_page_;
};

}  // namespace cindral
