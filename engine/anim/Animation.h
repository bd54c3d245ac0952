#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/WrapMode.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Which states a Play stops.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

// The legacy animation component: named states of clips that play, blend and pose the object
// in the animation step of each frame, and fire their clips' events.
//
// Enabled states advance by speed x scaled frame time and pose by weight: higher layers first,
// lower layers take what weight is left, additive states go on top, mixing transforms limit a
// state to part of the hierarchy. A state's wrap mode decides its end: Once poses the end,
// then stops and rewinds; ClampForever holds the end and plays on; Loop and PingPong run on.
class Animation : public Behaviour {
 public:
  Animation();
  ~Animation() override;

  // The default clip (played by Play() and automatically).
  AnimationClip* Clip() const { return clip_.Get(); }
  void SetClip(AnimationClip* clip);
  bool PlayAutomatically() const { return play_automatically_; }
  void SetPlayAutomatically(bool play) { play_automatically_ = play; }
  // Used by states whose own and clip's modes are Default.
  WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(WrapMode mode) { wrap_mode_ = mode; }

  // Adds a state of the clip under the name (the clip's name when empty); an existing state of
  // that name plays the new clip from now on.
  void AddClip(AnimationClip* clip, const std::string& name = std::string());
  void RemoveClip(const std::string& name);
  void RemoveClip(const AnimationClip* clip);
  AnimationClip* GetClip(const std::string& name);
  int GetClipCount();

  // States by name (null when there is none) and in order of adding.
  AnimationState* GetState(const std::string& name);
  AnimationState* operator[](const std::string& name) { return GetState(name); }
  int StateCount();
  AnimationState* StateAt(int index);

  // Plays the default clip; false when there is none.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  // Plays the named state at full weight from its time now; an unknown name warns and is false.
  bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in and the others (of its layer, or all) out over the seconds.
  void CrossFade(const std::string& name, float fade_length = 0.3f,
                 PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state's weight to the target over the seconds; the others are left alone.
  void Blend(const std::string& name, float target_weight = 1.0f, float fade_length = 0.3f);
  // Stops and rewinds every state, or one.
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  bool IsPlaying();
  bool IsPlaying(const std::string& name);
  // Poses the object at the states' times now; advances nothing and fires no events.
  void Sample();

  // Work of the animation step: advances the enabled states by dt, poses, fires events.
  void Animate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void RegisterType(TypeBuilder<Animation>& t);

 private:
  struct Channel {
    AnimationBinding binding;
    float value = 0.0f;
    float remaining = 1.0f;  // weight not yet taken by higher layers
    float layer_sum = 0.0f;
    float layer_weight = 0.0f;
    float additive = 0.0f;
    bool touched = false;
    bool added = false;
    // The value under additive-only posing, taken when it began.
    float rest = 0.0f;
    bool rest_valid = false;
  };
  struct Firing {
    Ref<AnimationState> state;
    Ref<AnimationClip> clip;
    int event = 0;
  };

  void EnsureStates();
  AnimationState* FindState(const std::string& name) const;
  AnimationState* RequireState(const std::string& name, const char* what);
  void StopOthers(AnimationState* keep, PlayMode mode);
  void RemoveState(size_t index);
  void BindStates();
  void Advance(AnimationState& state, float dt);
  void CollectEvents(AnimationState& state, float from, float to);
  void Pose();
  // Calls f(channel, value, curve index) for each curve of the state that poses a channel.
  template <class F>
  void ForEachSample(const AnimationState& state, F&& f);
  void FireEvents();

  Ref<AnimationClip> clip_;
  std::vector<Ref<AnimationClip>> animations_;
  bool play_automatically_ = true;
  WrapMode wrap_mode_ = WrapMode::Default;

  bool states_built_ = false;
  bool played_automatically_ = false;
  std::vector<std::unique_ptr<AnimationState>> states_;
  bool channels_valid_ = false;
  std::vector<Channel> channels_;
  std::vector<int> layers_;
  std::vector<Firing> firings_;
  AnimationPose pose_;
};

}  // namespace engine
