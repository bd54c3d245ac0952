/*
 * Tracks how far a camera has flown along a spline, in either direction. A flight begins with
 * StartForward or StartReversed, which place the progress at the matching end, and then Advance is
 * called repeatedly with a step until it returns true. Progress is a distance along the spline
 * from its first point, so a reversed flight counts down to 0.
 */
#include "game/camera/CameraPath.h"

#include "engine/base/Log.h"

namespace cindral {

using engine::Vector3;

void CameraPath::Awake() {
  if (spline_.Get() == nullptr) spline_ = GetComponent<engine::Spline>();
}

void CameraPath::StartForward(bool look_back) {
  if (engine::Spline* spline = spline_.Get()) spline->Refresh();
  reverse_ = false;
  on_path_ = false;
  distance_ = 0.0f;
  look_back_ = look_back;
}

void CameraPath::StartReversed(bool look_back) {
  if (engine::Spline* spline = spline_.Get()) spline->Refresh();
  reverse_ = true;
  on_path_ = false;
  // Length is read after the refresh above, so the flight starts from the spline's current end.
  distance_ = Length();
  look_back_ = look_back;
}

bool CameraPath::Usable() const {
  const engine::Spline* spline = spline_.Get();
  if (spline != nullptr && spline->ControlPointCount() >= 2) return true;
  // The flag lets a path that is queried every frame log its error only once.
  if (!reported_) {
    reported_ = true;
    engine::Log::Error("A camera path needs a spline of at least two points", this);
  }
  return false;
}

float CameraPath::Length() const {
  const engine::Spline* spline = spline_.Get();
  return spline != nullptr ? spline->Length() : 0.0f;
}

// Needs a spline: callers check Usable first, since the reference is not tested here.
Vector3 CameraPath::PointAt(float distance) const {
  return spline_.Get()->PositionAtDistance(distance);
}

bool CameraPath::Advance(Vector3& point, Vector3& look_ahead, float step, float reach,
                         float look_ahead_distance) {
  // An unusable path counts as finished, so the caller does not wait on it forever; point stays
  // unchanged.
  if (!Usable()) {
    look_ahead = point;
    return true;
  }
  const engine::Spline* spline = spline_.Get();
  float length = Length();
  if (on_path_) {
    distance_ += reverse_ ? -step : step;
  } else {
    Vector3 start = PointAt(reverse_ ? length : 0.0f);
    if ((start - point).SqrMagnitude() < reach * reach) {
      on_path_ = true;
      distance_ += reverse_ ? -step : step;
    }
  }
  point = PointAt(distance_);

  // Flying reversed and looking back cancel out: either one alone looks toward lower distances,
  // both together toward higher ones.
  float offset = reverse_ != look_back_ ? -look_ahead_distance : look_ahead_distance;
  float ahead = distance_ + offset;
  int n = spline->ControlPointCount();
  // Taking a zero offset here keeps it away from the divisions below.
  if (spline->Closed() || offset == 0.0f) {
    look_ahead = PointAt(ahead);
  } else if (ahead > length) {
    look_ahead = Vector3::Lerp(spline->ControlPoint(n - 2), spline->ControlPoint(n - 1),
                               (ahead - length) / offset);
  } else if (ahead < 0.0f) {
    look_ahead = Vector3::Lerp(spline->ControlPoint(1), spline->ControlPoint(0), ahead / offset);
  } else {
    look_ahead = PointAt(ahead);
  }

  // Ends when less than one step is left: with length 10 and step 0.5, a forward flight is done
  // past 9.5.
  bool done = reverse_ ? distance_ < step : distance_ > length - step;
  if (done) distance_ = 0.0f;
  return done;
}

float CameraPath::DistanceToEnd() const { return reverse_ ? distance_ : Length() - distance_; }

void CameraPath::Rescale(float factor) {
  if (engine::Spline* spline = spline_.Get()) spline->Refresh();
  // Keeps the same share of the path: 6 of 10 becomes 12 of 20 for a factor of 2.
  distance_ *= factor;
}

Vector3 CameraPath::Up() const {
  return up_in_local_space_ ? GetTransform()->Rotation() * up_vector_ : Vector3::Up();
}

void CameraPath::RegisterType(engine::TypeBuilder<CameraPath>& t) {
  t.Base<engine::Behaviour>()
      .Field("Spline", &CameraPath::spline_)
      .Field("Settings", &CameraPath::settings_)
      .Field("UpInLocalSpace", &CameraPath::up_in_local_space_)
      .Field("UpVector", &CameraPath::up_vector_)
      .Field("EndPoint", &CameraPath::end_point_);
}

}  // namespace cindral
