#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace engine {

// A float function of time through keys kept sorted by time, cubic Hermite between neighbours.
// Before the first key and after the last the curve holds the end value, or with Loop /
// PingPong wrap modes repeats its range. No keys evaluate to 0, one key to its value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line; both keys carry its slope. Equal times give a single key.
  static AnimationCurve Linear(float time_start, float value_start, float time_end,
                               float value_end);
  // Flat tangents at both ends. Equal times give a single key.
  static AnimationCurve EaseInOut(float time_start, float value_start, float time_end,
                                  float value_end);
  static AnimationCurve Constant(float time_start, float time_end, float value);

  float Evaluate(float time) const;

  // Inserts in time order and returns the new key's index; -1 (and no change) when a key
  // already has that time.
  int AddKey(const Keyframe& key);
  // As AddKey, with a smooth tangent: the slope between the neighbouring keys, flat at the ends.
  // The neighbours' tangents are left alone.
  int AddKey(float time, float value);
  // Replaces the key at index and returns its new index. If another key already has
  // key.time, the replaced key keeps its old time. Throws std::out_of_range on a bad index.
  int MoveKey(int index, const Keyframe& key);
  // Throws std::out_of_range on a bad index.
  void RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  // Sorted by time on the way in.
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(keys_.size()); }
  // Throws std::out_of_range on a bad index.
  const Keyframe& operator[](int index) const;

  WrapMode PreWrapMode() const { return pre_wrap_mode_; }
  void SetPreWrapMode(WrapMode mode) { pre_wrap_mode_ = mode; }
  WrapMode PostWrapMode() const { return post_wrap_mode_; }
  void SetPostWrapMode(WrapMode mode) { post_wrap_mode_ = mode; }

  // Gives the key's in and out tangents one common value so the curve is smooth through it:
  // their average at weight 0, leaning to the in tangent at -1 and the out tangent at 1.
  void SmoothTangents(int index, float weight);

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  void CheckIndex(int index) const;
  // Index at which a key of this time keeps the keys sorted (after equal times).
  int InsertionIndex(float time) const;
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode pre_wrap_mode_ = WrapMode::ClampForever;
  WrapMode post_wrap_mode_ = WrapMode::ClampForever;
};

}  // namespace engine
