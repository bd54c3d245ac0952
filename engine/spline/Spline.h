#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// How the curve runs between two control points.
enum class SplineInterpolation {
  kLinear = 0,
  // Cardinal Hermite segments through every point; tension 0 is Catmull-Rom.
  kCatmullRom = 1,
};

// Where the up vector of the curve comes from.
enum class SplineUpMode {
  // The spline object's up axis, made square to the tangent.
  kStatic = 0,
  // Carried along the curve without twisting (rotation-minimising), starting from the object's
  // up axis; on a closed curve the twist left over at the seam is spread along the length.
  kParallelTransport = 1,
  // The up axes of the child transforms, blended between them (child points only; otherwise
  // as kStatic).
  kControlPoints = 2,
};

// A curve through control points, given either as a list of points in the object's local space
// or as the object's child transforms (in child order). Everything it answers is in world space.
//
// The parameter t runs from 0 to 1 over the whole curve, each segment taking an equal share; a
// closed curve wraps it (1.25 is 0.25), an open one clamps it. Distances are along the curve in
// world units, through a length table of samplesPerSegment samples a segment; they wrap and clamp
// the same way.
//
// The curve and its table are rebuilt when the points, the settings, the object's world matrix or
// (with child points) a child's pose change; Refresh forces it.
class Spline : public Component {
 public:
  Spline();

  // Authored control points in local space (ignored while PointsFromChildren is set). Points
  // that are not finite are dropped with an error.
  const std::vector<Vector3>& Points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);
  bool PointsFromChildren() const { return points_from_children_; }
  void SetPointsFromChildren(bool from_children);
  bool Closed() const { return closed_; }
  void SetClosed(bool closed);
  SplineInterpolation Interpolation() const { return interpolation_; }
  void SetInterpolation(SplineInterpolation interpolation);
  // Tangent scale of Catmull-Rom segments: 0 is Catmull-Rom, 1 gives straight tangents of zero
  // length. Values outside [-1, 1] or not finite are refused.
  float Tension() const { return tension_; }
  void SetTension(float tension);
  SplineUpMode UpMode() const { return up_mode_; }
  void SetUpMode(SplineUpMode mode);
  // Length-table resolution; at least 1.
  int SamplesPerSegment() const { return samples_per_segment_; }
  void SetSamplesPerSegment(int samples);

  // Rebuilds the control points and the length table now.
  void Refresh();
  // True once the table has been built (at wake, or at the first question).
  bool IsInitialized() const { return initialized_; }

  // Control points in world space.
  int ControlPointCount() const;
  Vector3 ControlPoint(int index) const;
  // Open: points - 1; closed: points (with at least 2 points); 0 for fewer than 2 points.
  int SegmentCount() const;
  float Length() const;

  // By parameter.
  Vector3 Position(float t) const;
  // Unit direction of travel; the object's forward axis where the curve has none.
  Vector3 Tangent(float t) const;
  // Unit, square to the tangent.
  Vector3 Up(float t) const;
  // Looks along the tangent with the up vector above.
  Quaternion Orientation(float t) const;

  // Between parameter and distance.
  float ParameterToDistance(float t) const;
  float DistanceToParameter(float distance) const;

  // By distance.
  Vector3 PositionAtDistance(float distance) const;
  Vector3 TangentAtDistance(float distance) const;
  Vector3 UpAtDistance(float distance) const;
  Quaternion OrientationAtDistance(float distance) const;

  // The parameter of the curve point closest to a world point (0 for an empty curve).
  float NearestParameter(const Vector3& point) const;
  Vector3 NearestPoint(const Vector3& point) const;

  // The table's samples: a polyline close to the curve, in world space (one point for a single
  // control point, none for none).
  const std::vector<Vector3>& ApproximationPoints() const;

  static void RegisterType(TypeBuilder<Spline>& t);

 protected:
  void Awake() override;

 private:
  int Segments() const;
  // Segment index and the fraction within it for a parameter.
  void Locate(float t, int& segment, float& u) const;
  float WrapParameter(float t) const;
  float WrapDistance(float distance) const;
  // The four points around segment i (end points reflected on an open curve).
  void SegmentPoints(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;
  Vector3 EvaluatePosition(int segment, float u) const;
  Vector3 EvaluateDerivative(int segment, float u) const;
  Vector3 TangentAt(int segment, float u) const;
  Vector3 UpAt(float t) const;
  Vector3 StaticUp() const;
  // Index of the table interval holding parameter t and the fraction within it.
  void TableInterval(float t, int& index, float& fraction) const;

  // Rebuilds when anything the table was built from has changed.
  void EnsureFresh() const;
  bool IsStale() const;
  void Rebuild() const;
  void BuildParallelTransport() const;

  // Authored settings.
  std::vector<Vector3> points_;
  bool points_from_children_ = false;
  bool closed_ = false;
  SplineInterpolation interpolation_ = SplineInterpolation::kCatmullRom;
  float tension_ = 0.0f;
  SplineUpMode up_mode_ = SplineUpMode::kStatic;
  int samples_per_segment_ = 32;

  // Built state (rebuilt from const questions, hence mutable).
  mutable bool dirty_ = true;
  mutable bool initialized_ = false;
  mutable bool warned_empty_ = false;
  mutable Matrix4x4 built_matrix_;
  mutable std::vector<Vector3> world_points_;
  mutable std::vector<Vector3> point_ups_;  // kControlPoints: the children's up axes
  mutable std::vector<Vector3> child_positions_;
  mutable std::vector<Quaternion> child_rotations_;
  mutable std::vector<float> sample_params_;
  mutable std::vector<float> sample_distances_;
  mutable std::vector<Vector3> sample_positions_;
  mutable std::vector<Vector3> sample_ups_;  // kParallelTransport only
  mutable float length_ = 0.0f;
};

}  // namespace engine
