/*
 * Turns control points into a world-space curve and answers questions about it by parameter or by
 * distance. Accepted settings are stored and mark the built state dirty; the next question goes
 * through EnsureFresh, which rebuilds if that flag, the object's matrix or a child's pose calls
 * for it. A rebuild places the points in world space and samples the curve into parallel tables.
 * Positions and tangents are evaluated directly from a segment's formula, while the tables serve
 * length, distance conversion, transported ups and the first guess for the nearest point.
 * Questions are const but may rewrite these mutable tables.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Compared with squared lengths, so it stands for a length of 1e-6; shorter vectors are taken to
// have no direction.
constexpr float kTinySqr = 1e-12f;
constexpr int kNewtonIterations = 8;

std::string ObjectName(const Component& c) {
  return c.GetGameObject() != nullptr ? c.GetGameObject()->Name() : std::string();
}

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// up made square to the unit tangent; a perpendicular of the tangent when up lies along it.
Vector3 SquareTo(const Vector3& up, const Vector3& tangent) {
  // Removes the part of up along the tangent, which is right only for a unit tangent. Up (0, 1, 0)
  // with tangent (0, 0.6, 0.8) leaves (0, 0.64, -0.48), which normalizes to (0, 0.8, -0.6).
  Vector3 v = up - tangent * Vector3::Dot(up, tangent);
  if (v.SqrMagnitude() > kTinySqr) return v.Normalized();
  v = Vector3::Cross(tangent, Vector3::Right());
  // The first cross product vanishes when the tangent runs along the right axis; the forward axis
  // cannot be parallel to it as well.
  if (v.SqrMagnitude() <= kTinySqr) v = Vector3::Cross(tangent, Vector3::Forward());
  return v.Normalized();
}

}  // namespace

Spline::Spline() = default;

void Spline::Awake() { Refresh(); }

// ---- settings ----

void Spline::SetPoints(std::vector<Vector3> points) {
  size_t before = points.size();
  // One non-finite point would spread through the running distance into every later entry of the
  // length table.
  std::erase_if(points, [](const Vector3& p) { return !Finite(p); });
  if (points.size() != before) {
    Log::Error(Str("Spline '", ObjectName(*this), "': dropped ", before - points.size(),
                   " control point(s) that are not numbers"),
               this);
  }
  points_ = std::move(points);
  dirty_ = true;
}

void Spline::SetPointsFromChildren(bool from_children) {
  points_from_children_ = from_children;
  dirty_ = true;
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

void Spline::SetInterpolation(SplineInterpolation interpolation) {
  // A cast integer can hold a value outside the enum. It is replaced by a default, whereas a bad
  // tension or sample count leaves the old setting in place.
  if (interpolation != SplineInterpolation::kLinear &&
      interpolation != SplineInterpolation::kCatmullRom) {
    Log::Error(Str("Spline '", ObjectName(*this), "': unknown interpolation ",
                   static_cast<int>(interpolation), "; using Catmull-Rom"),
               this);
    interpolation = SplineInterpolation::kCatmullRom;
  }
  interpolation_ = interpolation;
  dirty_ = true;
}

void Spline::SetTension(float tension) {
  // NaN compares false with both bounds, so the isfinite test is what stops it.
  if (!std::isfinite(tension) || tension < -1.0f || tension > 1.0f) {
    Log::Error(Str("Spline '", ObjectName(*this), "': tension ", tension,
                   " is outside -1..1; keeping ", tension_),
               this);
    return;
  }
  tension_ = tension;
  dirty_ = true;
}

void Spline::SetUpMode(SplineUpMode mode) {
  if (mode != SplineUpMode::kStatic && mode != SplineUpMode::kParallelTransport &&
      mode != SplineUpMode::kControlPoints) {
    Log::Error(Str("Spline '", ObjectName(*this), "': unknown up mode ", static_cast<int>(mode),
                   "; using static"),
               this);
    mode = SplineUpMode::kStatic;
  }
  up_mode_ = mode;
  dirty_ = true;
}

void Spline::SetSamplesPerSegment(int samples) {
  // Rebuild divides by this count, so zero must never be stored.
  if (samples < 1) {
    Log::Error(Str("Spline '", ObjectName(*this), "': samples per segment ", samples,
                   " is below 1; keeping ", samples_per_segment_),
               this);
    return;
  }
  samples_per_segment_ = samples;
  dirty_ = true;
}

// ---- building ----

void Spline::Refresh() { Rebuild(); }

void Spline::EnsureFresh() const {
  if (dirty_ || IsStale()) Rebuild();
  // Warned on a question rather than at wake: code fills its points after adding the component.
  if (world_points_.empty() && !warned_empty_) {
    Log::Warning(Str("Spline '", ObjectName(*this), "' has no control points"), this);
    // Never reset, so a spline that is filled and later emptied again does not warn a second time.
    warned_empty_ = true;
  }
}

bool Spline::IsStale() const {
  const Transform* transform = GetTransform();
  if (transform == nullptr) return false;
  // Authored points are stored in world space after a rebuild, so any move of the object or its
  // parents makes them outdated.
  if (transform->LocalToWorldMatrix() != built_matrix_) return true;
  if (!points_from_children_) return false;
  int count = transform->ChildCount();
  // Checked before the loop, which indexes the saved poses by child number and relies on equal
  // counts.
  if (count != static_cast<int>(child_positions_.size())) return true;
  for (int i = 0; i < count; ++i) {
    const Transform* child = transform->GetChild(i);
    if (child->Position() != child_positions_[i]) return true;
    // A child's rotation affects the curve only through its up axis, so turning a child in the
    // other modes costs no rebuild.
    if (up_mode_ == SplineUpMode::kControlPoints && child->Rotation() != child_rotations_[i])
      return true;
  }
  return false;
}

// Reads world_points_ as they stand, because Rebuild calls it halfway through; public questions
// run EnsureFresh first. Four points give 3 segments open and 4 closed, the last one leading back
// to the first point.
int Spline::Segments() const {
  int n = static_cast<int>(world_points_.size());
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

void Spline::Rebuild() const {
  // Cleared ahead of the early returns, so a spline without a transform or points counts as built
  // and is not rebuilt at every question.
  dirty_ = false;
  initialized_ = true;
  world_points_.clear();
  point_ups_.clear();
  child_positions_.clear();
  child_rotations_.clear();
  sample_params_.clear();
  sample_distances_.clear();
  sample_positions_.clear();
  sample_ups_.clear();
  length_ = 0.0f;

  const Transform* transform = GetTransform();
  if (transform == nullptr) return;
  // The same matrix places the points below and is later compared by IsStale, so the two cannot
  // disagree.
  built_matrix_ = transform->LocalToWorldMatrix();
  if (points_from_children_) {
    for (int i = 0; i < transform->ChildCount(); ++i) {
      const Transform* child = transform->GetChild(i);
      // Child positions are already in world space, so the matrix is not applied to them.
      world_points_.push_back(child->Position());
      child_positions_.push_back(child->Position());
      child_rotations_.push_back(child->Rotation());
      point_ups_.push_back(child->Up());
    }
  } else {
    for (const Vector3& p : points_) world_points_.push_back(built_matrix_.MultiplyPoint3x4(p));
  }

  if (world_points_.empty()) return;
  int segments = Segments();
  // A single point gets a table of one entry: ApproximationPoints can return it, while the
  // conversions see fewer than two samples and answer 0.
  if (segments == 0) {
    sample_params_.push_back(0.0f);
    sample_distances_.push_back(0.0f);
    sample_positions_.push_back(world_points_[0]);
    return;
  }

  int per = samples_per_segment_;
  int total = segments * per;
  sample_params_.reserve(total + 1);
  sample_distances_.reserve(total + 1);
  sample_positions_.reserve(total + 1);
  float distance = 0.0f;
  for (int k = 0; k <= total; ++k) {
    // Two segments of 32 samples give k from 0 to 64. At k = 32 the segment is 1 and u is 0; at k
    // = 64 the division gives 2, which is held at segment 1, so u becomes 1 and the curve's end is
    // sampled.
    int segment = std::min(k / per, segments - 1);
    float u = static_cast<float>(k - segment * per) / static_cast<float>(per);
    Vector3 p = EvaluatePosition(segment, u);
    // Adds up straight chords, so the length comes out slightly short on a bend and improves with
    // more samples per segment.
    if (k > 0) distance += (p - sample_positions_.back()).Magnitude();
    // Parameters are evenly spaced, which lets TableInterval compute an index instead of
    // searching.
    sample_params_.push_back(static_cast<float>(k) / static_cast<float>(total));
    sample_distances_.push_back(distance);
    sample_positions_.push_back(p);
  }
  length_ = distance;
  // Must come last, since it reads the filled tables and length_.
  if (up_mode_ == SplineUpMode::kParallelTransport) BuildParallelTransport();
}

void Spline::BuildParallelTransport() const {
  int count = static_cast<int>(sample_params_.size());
  int segments = Segments();
  int per = samples_per_segment_;
  std::vector<Vector3> tangents(count);
  for (int k = 0; k < count; ++k) {
    // Splits k just as Rebuild does, so each tangent belongs to the sample of the same index.
    int segment = std::min(k / per, segments - 1);
    float u = static_cast<float>(k - segment * per) / static_cast<float>(per);
    tangents[k] = TangentAt(segment, u);
  }
  sample_ups_.assign(count, Vector3::Up());
  sample_ups_[0] = SquareTo(StaticUp(), tangents[0]);
  for (int k = 1; k < count; ++k) {
    // The shortest turn from one tangent to the next adds no roll about the curve. Squaring the
    // result again keeps rounding errors from building up over many samples.
    Vector3 carried = Quaternion::FromToRotation(tangents[k - 1], tangents[k]) * sample_ups_[k - 1];
    sample_ups_[k] = SquareTo(carried, tangents[k]);
  }
  // A zero length would also make the division for the share below fail.
  if (!closed_ || length_ <= 0.0f) return;
  // The up carried round the loop comes back turned about the tangent; spread that turn along
  // the length so the seam does not jump.
  Vector3 end_up =
      SquareTo(Quaternion::FromToRotation(tangents[count - 1], tangents[0]) * sample_ups_.back(),
               tangents[0]);
  float twist = Vector3::SignedAngle(end_up, sample_ups_[0], tangents[0]);
  if (std::fabs(twist) < 1e-4f) return;
  for (int k = 1; k < count; ++k) {
    // With a twist of 40, a sample a quarter of the way along is turned by 10 and the last by the
    // full 40, which brings it into line with the first. Sample 0 stays as it is.
    float share = twist * (sample_distances_[k] / length_);
    sample_ups_[k] =
        SquareTo(Quaternion::AngleAxis(share, tangents[k]) * sample_ups_[k], tangents[k]);
  }
}

// ---- evaluation ----

void Spline::SegmentPoints(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
  int n = static_cast<int>(world_points_.size());
  if (closed_) {
    // Adding n keeps the remainder from going negative: with 4 points, segment 0 takes point 3 as
    // its predecessor, and segment 3 runs from point 3 to point 0.
    p0 = world_points_[(segment - 1 + n) % n];
    p1 = world_points_[segment % n];
    p2 = world_points_[(segment + 1) % n];
    p3 = world_points_[(segment + 2) % n];
    return;
  }
  p1 = world_points_[segment];
  p2 = world_points_[segment + 1];
  // The reflected neighbour makes the end tangent follow the chord: with p1 at 0 and p2 at 10, p0
  // is -10, and at tension 0 the tangent is (10 - -10) * 0.5 = 10.
  p0 = segment > 0 ? world_points_[segment - 1] : p1 * 2.0f - p2;
  p3 = segment + 2 < n ? world_points_[segment + 2] : p2 * 2.0f - p1;
}

Vector3 Spline::EvaluatePosition(int segment, float u) const {
  Vector3 p0, p1, p2, p3;
  SegmentPoints(segment, p0, p1, p2, p3);
  if (interpolation_ == SplineInterpolation::kLinear) return p1 + (p2 - p1) * u;
  // Gives 0.5 at tension 0, 0 at tension 1 and 1 at tension -1.
  float scale = (1.0f - tension_) * 0.5f;
  Vector3 m1 = (p2 - p0) * scale;
  Vector3 m2 = (p3 - p1) * scale;
  float u2 = u * u;
  float u3 = u2 * u;
  // Hermite weights: at u = 0 only p1 counts and at u = 1 only p2, so the curve meets its control
  // points. At u = 0.5 they are 1/2, 1/8, 1/2 and -1/8.
  return p1 * (2.0f * u3 - 3.0f * u2 + 1.0f) + m1 * (u3 - 2.0f * u2 + u) +
         p2 * (-2.0f * u3 + 3.0f * u2) + m2 * (u3 - u2);
}

// The derivative is with respect to u within the segment, not t over the whole curve. Its terms
// mirror those of EvaluatePosition, so the two must change together.
Vector3 Spline::EvaluateDerivative(int segment, float u) const {
  Vector3 p0, p1, p2, p3;
  SegmentPoints(segment, p0, p1, p2, p3);
  if (interpolation_ == SplineInterpolation::kLinear) return p2 - p1;
  float scale = (1.0f - tension_) * 0.5f;
  Vector3 m1 = (p2 - p0) * scale;
  Vector3 m2 = (p3 - p1) * scale;
  float u2 = u * u;
  return p1 * (6.0f * u2 - 6.0f * u) + m1 * (3.0f * u2 - 4.0f * u + 1.0f) +
         p2 * (-6.0f * u2 + 6.0f * u) + m2 * (3.0f * u2 - 2.0f * u);
}

Vector3 Spline::TangentAt(int segment, float u) const {
  Vector3 d = EvaluateDerivative(segment, u);
  if (d.SqrMagnitude() > kTinySqr) return d.Normalized();
  // Zero speed (end tangents of tension 1, repeated points): the chord, else the object's axis.
  Vector3 p0, p1, p2, p3;
  SegmentPoints(segment, p0, p1, p2, p3);
  Vector3 chord = p2 - p1;
  if (chord.SqrMagnitude() > kTinySqr) return chord.Normalized();
  const Transform* transform = GetTransform();
  return transform != nullptr ? transform->Forward() : Vector3::Forward();
}

Vector3 Spline::StaticUp() const {
  const Transform* transform = GetTransform();
  return transform != nullptr ? transform->Up() : Vector3::Up();
}

float Spline::WrapParameter(float t) const {
  // Keeps NaN and infinity away from the conversions to int in Locate and TableInterval, where
  // they would be undefined.
  if (!std::isfinite(t)) return 0.0f;
  return closed_ ? Mathf::Repeat(t, 1.0f) : Mathf::Clamp01(t);
}

float Spline::WrapDistance(float distance) const {
  if (!std::isfinite(distance) || length_ <= 0.0f) return 0.0f;
  return closed_ ? Mathf::Repeat(distance, length_) : Mathf::Clamp(distance, 0.0f, length_);
}

void Spline::Locate(float t, int& segment, float& u) const {
  int segments = Segments();
  segment = 0;
  u = 0.0f;
  if (segments == 0) return;
  float x = WrapParameter(t) * static_cast<float>(segments);
  // On an open curve of 3 segments, t = 0.5 gives x = 1.5, hence segment 1 and u = 0.5. At t = 1 x
  // is 3, so the limit picks segment 2 with u = 1.
  segment = std::min(static_cast<int>(std::floor(x)), segments - 1);
  u = x - static_cast<float>(segment);
}

void Spline::TableInterval(float t, int& index, float& fraction) const {
  int last = static_cast<int>(sample_params_.size()) - 1;
  index = 0;
  fraction = 0.0f;
  if (last < 1) return;
  float x = WrapParameter(t) * static_cast<float>(last);
  // Stops at last - 1 because callers also read index + 1. With 64 intervals, t = 0.51 gives x =
  // 32.64, so index 32 and fraction 0.64.
  index = std::clamp(static_cast<int>(std::floor(x)), 0, last - 1);
  fraction = Mathf::Clamp01(x - static_cast<float>(index));
}

Vector3 Spline::UpAt(float t) const {
  int segment = 0;
  float u = 0.0f;
  Locate(t, segment, u);
  Vector3 tangent = TangentAt(segment, u);
  Vector3 up = StaticUp();
  if (up_mode_ == SplineUpMode::kParallelTransport && sample_ups_.size() >= 2) {
    int index = 0;
    float fraction = 0.0f;
    TableInterval(t, index, fraction);
    up = Vector3::Slerp(sample_ups_[index], sample_ups_[index + 1], fraction);
  } else if (up_mode_ == SplineUpMode::kControlPoints && !point_ups_.empty()) {
    int n = static_cast<int>(point_ups_.size());
    // The remainder lets the closing segment blend from the last child's up back to the first
    // one's.
    up = Vector3::Slerp(point_ups_[segment % n], point_ups_[(segment + 1) % n], u);
  }
  // A blend of two ups is generally not square to the tangent at t, so it is corrected for every
  // mode here.
  return SquareTo(up, tangent);
}

// ---- questions ----

int Spline::ControlPointCount() const {
  EnsureFresh();
  return static_cast<int>(world_points_.size());
}

Vector3 Spline::ControlPoint(int index) const {
  EnsureFresh();
  int n = static_cast<int>(world_points_.size());
  if (index < 0 || index >= n) {
    Log::Error(Str("Spline '", ObjectName(*this), "': control point ", index, " is out of range (",
                   n, " points)"),
               this);
    // Has to return before the clamp, whose upper bound would be -1 with no points.
    if (n == 0) return GetTransform() != nullptr ? GetTransform()->Position() : Vector3::Zero();
    index = std::clamp(index, 0, n - 1);
  }
  return world_points_[index];
}

int Spline::SegmentCount() const {
  EnsureFresh();
  return Segments();
}

float Spline::Length() const {
  EnsureFresh();
  return length_;
}

Vector3 Spline::Position(float t) const {
  EnsureFresh();
  if (world_points_.empty())
    return GetTransform() != nullptr ? GetTransform()->Position() : Vector3::Zero();
  // Locate reports segment 0 even when there are none, and evaluating it would read a second point
  // that does not exist.
  if (world_points_.size() == 1) return world_points_[0];
  int segment = 0;
  float u = 0.0f;
  Locate(t, segment, u);
  return EvaluatePosition(segment, u);
}

Vector3 Spline::Tangent(float t) const {
  EnsureFresh();
  if (Segments() == 0) {
    const Transform* transform = GetTransform();
    return transform != nullptr ? transform->Forward() : Vector3::Forward();
  }
  int segment = 0;
  float u = 0.0f;
  Locate(t, segment, u);
  return TangentAt(segment, u);
}

Vector3 Spline::Up(float t) const {
  EnsureFresh();
  if (Segments() == 0) return StaticUp();
  return UpAt(t);
}

Quaternion Spline::Orientation(float t) const {
  return Quaternion::LookRotation(Tangent(t), Up(t));
}

float Spline::ParameterToDistance(float t) const {
  EnsureFresh();
  int index = 0;
  float fraction = 0.0f;
  if (sample_distances_.size() < 2) return 0.0f;
  TableInterval(t, index, fraction);
  // Linear between samples: distances 10 and 12 with fraction 0.25 give 10.5.
  return Mathf::Lerp(sample_distances_[index], sample_distances_[index + 1], fraction);
}

float Spline::DistanceToParameter(float distance) const {
  EnsureFresh();
  if (sample_distances_.size() < 2 || length_ <= 0.0f) return 0.0f;
  float d = WrapDistance(distance);
  // Finds the first sample beyond d, so the interval starts one before it. With distances 0, 10,
  // 25 and d = 16 the index is 1, the fraction 6 / 15 = 0.4, and parameters 0.5 and 1 blend to
  // 0.7.
  auto it = std::upper_bound(sample_distances_.begin(), sample_distances_.end(), d);
  int last = static_cast<int>(sample_distances_.size()) - 1;
  int index = std::clamp(static_cast<int>(it - sample_distances_.begin()) - 1, 0, last - 1);
  float span = sample_distances_[index + 1] - sample_distances_[index];
  // Repeated control points can give an interval of no length, which must not be divided by.
  float fraction = span > 0.0f ? Mathf::Clamp01((d - sample_distances_[index]) / span) : 0.0f;
  return Mathf::Lerp(sample_params_[index], sample_params_[index + 1], fraction);
}

Vector3 Spline::PositionAtDistance(float distance) const {
  return Position(DistanceToParameter(distance));
}

Vector3 Spline::TangentAtDistance(float distance) const {
  return Tangent(DistanceToParameter(distance));
}

Vector3 Spline::UpAtDistance(float distance) const { return Up(DistanceToParameter(distance)); }

Quaternion Spline::OrientationAtDistance(float distance) const {
  return Orientation(DistanceToParameter(distance));
}

float Spline::NearestParameter(const Vector3& point) const {
  EnsureFresh();
  int count = static_cast<int>(sample_positions_.size());
  if (count < 2) return 0.0f;
  // The nearest point of the polyline first.
  int best_index = 0;
  float best_fraction = 0.0f;
  float best_sqr = Mathf::Infinity;
  for (int k = 0; k + 1 < count; ++k) {
    Vector3 a = sample_positions_[k];
    Vector3 ab = sample_positions_[k + 1] - a;
    float len_sqr = ab.SqrMagnitude();
    // Projects the point onto the piece and holds the result between its ends; a piece of no
    // length counts as its start point.
    float f = len_sqr > 0.0f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / len_sqr) : 0.0f;
    float d = (a + ab * f - point).SqrMagnitude();
    if (d < best_sqr) {
      best_sqr = d;
      best_index = k;
      best_fraction = f;
    }
  }
  // Newton steps on the projection onto the tangent: it stays precise where the distance itself
  // is too flat to compare in single precision.
  float step = sample_params_[1] - sample_params_[0];
  float segments = static_cast<float>(Segments());
  float guess =
      Mathf::Lerp(sample_params_[best_index], sample_params_[best_index + 1], best_fraction);
  float t = guess;
  for (int i = 0; i < kNewtonIterations; ++i) {
    int segment = 0;
    float u = 0.0f;
    Locate(t, segment, u);
    // Since u is t times the segment count less the segment index, this factor turns the
    // derivative by u into one by t.
    Vector3 derivative = EvaluateDerivative(segment, u) * segments;
    float speed_sqr = derivative.SqrMagnitude();
    if (speed_sqr <= kTinySqr) break;
    // Becomes zero when the offset to the point is square to the curve, the condition for a
    // nearest point away from the ends. Curvature is left out of the step, so several rounds may
    // be needed.
    float dt = Vector3::Dot(point - EvaluatePosition(segment, u), derivative) / speed_sqr;
    dt = Mathf::Clamp(dt, -step, step);
    // On a closed curve t may leave 0..1 and cross the seam; Locate wraps it on each round and the
    // return does so at the end.
    t = closed_ ? t + dt : Mathf::Clamp01(t + dt);
    if (std::fabs(dt) < 1e-7f) break;
  }
  // Both candidates are measured on the true curve, not the polyline. The small margin in the
  // comparison keeps rounding noise from discarding the refined answer.
  float refined_sqr = (Position(t) - point).SqrMagnitude();
  float guess_sqr = (Position(guess) - point).SqrMagnitude();
  // Newton can wander off at a corner; keep the polyline's answer when it is clearly better.
  if (refined_sqr > guess_sqr * (1.0f + 1e-5f) + 1e-9f) t = guess;
  return WrapParameter(t);
}

Vector3 Spline::NearestPoint(const Vector3& point) const {
  return Position(NearestParameter(point));
}

// The reference is to the live table, so a later rebuild changes its contents and invalidates
// iterators into it.
const std::vector<Vector3>& Spline::ApproximationPoints() const {
  EnsureFresh();
  return sample_positions_;
}

void Spline::RegisterType(TypeBuilder<Spline>& t) {
  // Writes go through the setters, so values set by property name get the same checks and mark the
  // curve dirty.
  t.Base<Component>()
      .Property("points", &Spline::Points, &Spline::SetPoints)
      .Property("pointsFromChildren", &Spline::PointsFromChildren, &Spline::SetPointsFromChildren)
      .Property("closed", &Spline::Closed, &Spline::SetClosed)
      .Property("interpolation", &Spline::Interpolation, &Spline::SetInterpolation)
      .Property("tension", &Spline::Tension, &Spline::SetTension)
      .Property("upMode", &Spline::UpMode, &Spline::SetUpMode)
      .Property("samplesPerSegment", &Spline::SamplesPerSegment, &Spline::SetSamplesPerSegment);
}

}  // namespace engine
