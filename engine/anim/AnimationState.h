#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/base/Ref.h"
#include "engine/math/WrapMode.h"

namespace engine {

class Animation;
class AnimationClip;
class Transform;

// How a state's pose combines with the states under it.
enum class AnimationBlendMode { Blend = 0, Additive = 1 };

// One clip of a legacy Animation as it plays: time, speed, weight, layer and wrap mode. Owned
// by its Animation; hold a Ref to keep one past the current call.
class AnimationState : public Object {
 public:
  AnimationState(Animation* owner, AnimationClip* clip, std::string name);
  ~AnimationState() override;

  AnimationClip* Clip() const { return clip_.Get(); }
  float Length() const;

  // Seconds; grows on past the length while looping. A non-finite value is refused.
  float Time() const { return time_; }
  void SetTime(float time);
  // Time / length (0 for a clip of length 0).
  float NormalizedTime() const;
  void SetNormalizedTime(float normalized);
  // A non-finite value is refused.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);
  float NormalizedSpeed() const;
  void SetNormalizedSpeed(float speed);
  float Weight() const { return weight_; }
  void SetWeight(float weight);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Default takes the clip's mode, then the Animation's.
  WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(WrapMode mode) { wrap_mode_ = mode; }
  WrapMode EffectiveWrapMode() const;
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  AnimationBlendMode BlendMode() const { return blend_mode_; }
  void SetBlendMode(AnimationBlendMode mode) { blend_mode_ = mode; }

  // Limits the state to the transform (and, recursive, everything below it). Several may be
  // added; without any the state animates its whole object.
  void AddMixingTransform(Transform* transform, bool recursive = true);
  void RemoveMixingTransform(Transform* transform);

 private:
  friend class Animation;

  struct Mixing {
    Ref<Transform> transform;
    bool recursive = true;
  };

  bool Mixes(const AnimationBinding& binding) const;
  // Fades the weight towards a target at a rate per second.
  void FadeTo(float target, float seconds, bool stop_when_faded);
  void Rewind();
  void Retire();

  Animation* owner_;
  Ref<AnimationClip> clip_;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  float weight_ = 0.0f;
  bool enabled_ = false;
  WrapMode wrap_mode_ = WrapMode::Default;
  int layer_ = 0;
  AnimationBlendMode blend_mode_ = AnimationBlendMode::Blend;
  std::vector<Mixing> mixing_;

  // Fading
  bool fading_ = false;
  float fade_target_ = 0.0f;
  float fade_rate_ = 0.0f;
  bool stop_when_faded_ = false;

  // This frame
  bool fresh_ = true;       // events at the start time fire on the first advance
  float sample_time_ = 0.0f;
  bool ending_ = false;     // reached its end: stops and rewinds after the pose

  // Curves bound to the owner's object, and the Animation's channel each writes.
  bool bound_ = false;
  std::vector<AnimationBinding> bindings_;
  std::vector<int> channels_;
  std::vector<float> additive_base_;  // each curve's value at time 0
};

}  // namespace engine
