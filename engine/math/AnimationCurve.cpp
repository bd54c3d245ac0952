/*
 * Evaluates a keyframed curve and edits its keys. Everything rests on keys_ being sorted by time:
 * SetKeys sorts, while AddKey and MoveKey place a key through InsertionIndex. Evaluate brings a
 * time outside the keys back into range with WrapTime, answers the ends directly, finds the
 * segment with the same InsertionIndex and lets Hermite blend its two keys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Compares times alone, so keys at the same time count as equal and a stable sort keeps their
// given order.
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Blends from k0 to k1 for a time between them. With keys (0, 0) and (2, 1), out tangent 2 and in
// tangent -1, time 1 gives s = 0.5 and 0.125*2*2 + 0.5*1 + 0.125*2*1 = 1.25.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  float dt = k1.time - k0.time;
  if (!(dt > 0.0f)) return k1.value;
  float m0 = k0.out_tangent;
  float m1 = k1.in_tangent;
  // An infinite tangent makes a step that holds k0's value up to k1. In the formula it would give
  // NaN wherever its weight is 0.
  if (std::isinf(m0) || std::isinf(m1)) return k0.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // The tangents are slopes per unit time; Hermite wants them per unit of s.
  return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float time_start, float value_start, float time_end,
                                      float value_end) {
  // Equal times would divide by zero in the slope.
  if (time_start == time_end) return AnimationCurve({Keyframe(time_start, value_start)});
  float slope = (value_end - value_start) / (time_end - time_start);
  return AnimationCurve({Keyframe(time_start, value_start, slope, slope),
                         Keyframe(time_end, value_end, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float time_start, float value_start, float time_end,
                                         float value_end) {
  if (time_start == time_end) return AnimationCurve({Keyframe(time_start, value_start)});
  return AnimationCurve({Keyframe(time_start, value_start), Keyframe(time_end, value_end)});
}

AnimationCurve AnimationCurve::Constant(float time_start, float time_end, float value) {
  if (time_start == time_end) return AnimationCurve({Keyframe(time_start, value)});
  return AnimationCurve({Keyframe(time_start, value), Keyframe(time_end, value)});
}

// Unlike AddKey, this keeps keys that share a time. At such a time inside the curve the value
// jumps: the first of them ends the segment before, the last starts the one after.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

void AnimationCurve::CheckIndex(int index) const {
  if (index < 0 || index >= Length()) {
    throw std::out_of_range("AnimationCurve key index " + std::to_string(index) +
                            " out of range (" + std::to_string(Length()) + " keys)");
  }
}

const Keyframe& AnimationCurve::operator[](int index) const {
  CheckIndex(index);
  return keys_[index];
}

// Finds the first key strictly later than time: for keys at 0, 1 and 3, time 1 gives 2, and time 3
// gives 3, the length.
int AnimationCurve::InsertionIndex(float time) const {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
  for (const Keyframe& k : keys_) {
    if (k.time == key.time) return -1;
  }
  int index = InsertionIndex(key.time);
  keys_.insert(keys_.begin() + index, key);
  return index;
}

int AnimationCurve::AddKey(float time, float value) {
  int index = AddKey(Keyframe(time, value));
  // Covers a refused key (-1) as well as a new first or last key, which has a neighbour on one
  // side only.
  if (index <= 0 || index >= Length() - 1) return index;
  const Keyframe& prev = keys_[index - 1];
  const Keyframe& next = keys_[index + 1];
  // The new key lies strictly between its neighbours, so the divisor is not zero. Its own value
  // plays no part in the slope.
  float slope = (next.value - prev.value) / (next.time - prev.time);
  keys_[index].in_tangent = slope;
  keys_[index].out_tangent = slope;
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  CheckIndex(index);
  // A copy, because the time may be changed below and key may refer into keys_, which erase
  // shifts.
  Keyframe moved = key;
  for (int i = 0; i < Length(); ++i) {
    if (i != index && keys_[i].time == moved.time) {
      moved.time = keys_[index].time;
      break;
    }
  }
  keys_.erase(keys_.begin() + index);
  // Looked up after the erase, so the index counts the remaining keys: moving the first of 0, 1,
  // 2, 3 to 2.5 gives 2.
  int new_index = InsertionIndex(moved.time);
  keys_.insert(keys_.begin() + new_index, moved);
  return new_index;
}

void AnimationCurve::RemoveKey(int index) {
  CheckIndex(index);
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  CheckIndex(index);
  Keyframe& k = keys_[index];
  float w = Mathf::Clamp(weight, -1.0f, 1.0f);
  // In tangent 1 and out tangent 3 give 2 at weight 0, 1 at -1 and 3 at 1.
  float tangent = k.in_tangent * (1.0f - w) * 0.5f + k.out_tangent * (1.0f + w) * 0.5f;
  k.in_tangent = tangent;
  k.out_tangent = tangent;
}

// Needs at least one key and a time outside the range, as the mode is chosen by the side on which
// the time lies.
float AnimationCurve::WrapTime(float time) const {
  float first = keys_.front().time;
  float last = keys_.back().time;
  float length = last - first;
  WrapMode mode = time < first ? pre_wrap_mode_ : post_wrap_mode_;
  // A range of no length cannot repeat, so it is clamped whatever the mode.
  if (length > 0.0f) {
    if (mode == WrapMode::Loop) return first + Mathf::Repeat(time - first, length);
    if (mode == WrapMode::PingPong) return first + Mathf::PingPong(time - first, length);
  }
  return Mathf::Clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  // NaN fails every comparison, so it would slip past the range checks and InsertionIndex would
  // return an index past the last key.
  if (std::isnan(time)) return keys_.front().value;
  // Times on the end keys are not wrapped, so a looping curve still gives its last value at its
  // last key.
  if (time < keys_.front().time || time > keys_.back().time) time = WrapTime(time);
  // Checked after wrapping, which may land on an end. Strictly between the ends, InsertionIndex
  // has a key on both sides.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // keys_[i - 1].time <= time < keys_[i].time
  int i = InsertionIndex(time);
  return Hermite(keys_[i - 1], keys_[i], time);
}

}  // namespace engine
