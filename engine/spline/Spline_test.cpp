/*
 * Checks a Spline component's answers (position, tangent, up, length, nearest point) against
 * values worked out by hand or by dense sampling. The fixture sets up a fresh world with an active
 * scene for each test, and most tests get their component from MakeSpline. Parameters run from 0
 * to 1 over the whole curve with an equal share for each segment, while distances follow arc
 * length; open curves clamp both and closed ones wrap. Several tests then change the transform,
 * child points or settings and ask again, or read the log capture for refused input.
 */
#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Near_test.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/spline/RegisterSplineTypes.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

// Unit square in the XZ plane, in order of travel. Closed with straight edges it is 4 long and
// each edge takes a quarter of the parameter, so t = 0.625 is halfway along the third edge.
const std::vector<Vector3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
// Open, this has three segments, so its inner points sit at t = 1/3 and 2/3. The bend makes the
// tangents there differ from the chords, which brings the neighbouring points into the expected
// values.
const std::vector<Vector3> kStep = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};

class SplineTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // Must come first: the base makes the World that MakeScene puts the scene in.
    EngineTest::SetUp();
    // Scene files name the component by the string "Spline", so the type has to be registered
    // before one is built.
    RegisterSplineTypes(TypeRegistry::Global());
    scene_ = MakeScene();
  }

  // Tension, up mode and samples per segment keep their defaults; tests that need others set them
  // on the returned component. Each call makes a new object, so one test can hold several splines.
  Spline* MakeSpline(const std::vector<Vector3>& points, bool closed,
                     SplineInterpolation interpolation = SplineInterpolation::kCatmullRom) {
    Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
    spline->SetPoints(points);
    spline->SetClosed(closed);
    spline->SetInterpolation(interpolation);
    return spline;
  }

  Scene* scene_ = nullptr;
};

struct PointCase {
  const char* name;
  std::vector<Vector3> points;
  bool closed;
  SplineInterpolation interpolation;
  // Parameter over the whole curve, not within one segment; the cases also go outside 0 to 1.
  float t;
  Vector3 expected;
};

TEST_F(SplineTest, PositionsMatchHandComputedHermiteValues) {
  const auto cr = SplineInterpolation::kCatmullRom;
  const auto lin = SplineInterpolation::kLinear;
  // A segment's middle is the mean of its ends plus an eighth of the start tangent minus the end
  // tangent, each tangent being half the step between the neighbouring points. For the closed
  // square's first segment the tangents are (0.5, 0, -0.5) and (0.5, 0, 0.5), which gives (0.5, 0,
  // 0) + (0, 0, -1) / 8 = (0.5, 0, -0.125).
  const PointCase cases[] = {
      {"open start", kStep, false, cr, 0.0f, {0, 0, 0}},
      {"open passes its second point", kStep, false, cr, 1.0f / 3.0f, {1, 0, 0}},
      {"open middle of the inner segment", kStep, false, cr, 0.5f, {1.5f, 0.5f, 0}},
      // The first segment's missing neighbour is the second point mirrored about the first.
      {"open middle of the first segment", kStep, false, cr, 1.0f / 6.0f, {0.5f, -0.0625f, 0}},
      {"open end", kStep, false, cr, 1.0f, {3, 1, 0}},
      {"open clamps above 1", kStep, false, cr, 1.5f, {3, 1, 0}},
      {"open clamps below 0", kStep, false, cr, -0.5f, {0, 0, 0}},
      {"closed middle of the first segment", kSquare, true, cr, 0.125f, {0.5f, 0, -0.125f}},
      {"closed wraps above 1", kSquare, true, cr, 1.125f, {0.5f, 0, -0.125f}},
      {"closed last segment ends at the start", kSquare, true, cr, 1.0f, {0, 0, 0}},
      {"linear corner", kSquare, true, lin, 0.5f, {1, 0, 1}},
      {"linear edge middle", kSquare, true, lin, 0.875f, {0, 0, 0.5f}},
      {"linear wraps below 0", kSquare, true, lin, -0.125f, {0, 0, 0.5f}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    Spline* spline = MakeSpline(c.points, c.closed, c.interpolation);
    EXPECT_TRUE(Near(spline->Position(c.t), c.expected, 1e-5f));
  }
}

TEST_F(SplineTest, TangentIsTheUnitDirectionOfTravel) {
  Spline* spline = MakeSpline(kSquare, true);
  // Derivative at the first segment's middle is (1.25, 0, 0).
  EXPECT_TRUE(Near(spline->Tangent(0.125f), {1, 0, 0}));
  Spline* line = MakeSpline(kSquare, true, SplineInterpolation::kLinear);
  // 0.3 * 4 = 1.2 falls on the second edge, which runs along +Z; 0.6 * 4 = 2.4 falls on the third,
  // along -X.
  EXPECT_TRUE(Near(line->Tangent(0.3f), {0, 0, 1}));
  EXPECT_TRUE(Near(line->Tangent(0.6f), {-1, 0, 0}));
}

TEST_F(SplineTest, ZeroSpeedEndsFallBackToTheChord) {
  // Tension 1 leaves zero-length tangents, so the curve stops at each point.
  Spline* spline = MakeSpline({{0, 0, 0}, {0, 2, 0}}, false);
  spline->SetTension(1.0f);
  // A zero derivative has no direction to normalise, so the answer expected is that of the chord
  // (0, 2, 0).
  EXPECT_TRUE(Near(spline->Tangent(0.0f), {0, 1, 0}));
  EXPECT_TRUE(Near(spline->Tangent(1.0f), {0, 1, 0}));
}

TEST_F(SplineTest, DistanceRunsAlongTheCurveNotTheParameter) {
  // Uneven spacing: the parameter runs faster on the long segment, distance does not.
  Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false);
  EXPECT_NEAR(spline->Length(), 3.0f, 1e-4f);
  for (float d : {0.25f, 0.5f, 1.0f, 1.7f, 2.9f}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(Near(spline->PositionAtDistance(d), {d, 0, 0}, 2e-3f));
    EXPECT_NEAR(spline->ParameterToDistance(spline->DistanceToParameter(d)), d, 1e-4f);
  }
  // The middle point is where the second of two segments begins, hence t = 0.5, though it lies
  // only 1 unit along a curve of 3.
  EXPECT_NEAR(spline->DistanceToParameter(1.0f), 0.5f, 1e-4f);
  // Open curves clamp.
  EXPECT_TRUE(Near(spline->PositionAtDistance(-1.0f), {0, 0, 0}));
  EXPECT_TRUE(Near(spline->PositionAtDistance(10.0f), {3, 0, 0}));
}

TEST_F(SplineTest, ClosedLoopsWrapDistance) {
  Spline* spline = MakeSpline(kSquare, true, SplineInterpolation::kLinear);
  EXPECT_NEAR(spline->Length(), 4.0f, 1e-5f);
  EXPECT_EQ(spline->SegmentCount(), 4);
  // Edges are 1 long, so 2.5 is halfway along the third. Past the ends, 5 wraps to 1 and -1 wraps
  // to 3, both corners.
  EXPECT_TRUE(Near(spline->PositionAtDistance(2.5f), {0.5f, 0, 1}, 1e-5f));
  EXPECT_TRUE(Near(spline->PositionAtDistance(5.0f), {1, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(spline->PositionAtDistance(-1.0f), {0, 0, 1}, 1e-5f));
  EXPECT_NEAR(spline->ParameterToDistance(0.625f), 2.5f, 1e-5f);
}

TEST_F(SplineTest, LengthTableAgreesWithADenseSamplingOfTheCurve) {
  std::vector<Vector3> circle;
  for (int i = 0; i < 8; ++i) {
    float a = Mathf::PI * 2.0f * static_cast<float>(i) / 8.0f;
    circle.push_back({2.0f * Mathf::Cos(a), 0.0f, 2.0f * Mathf::Sin(a)});
  }
  Spline* spline = MakeSpline(circle, true);
  // A double, so that adding 20000 tiny steps does not pile up float rounding.
  double dense = 0.0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    dense += (spline->Position(static_cast<float>(i + 1) / n) -
              spline->Position(static_cast<float>(i) / n))
                 .Magnitude();
  }
  EXPECT_NEAR(spline->Length(), dense, dense * 1e-3);
  // The curve passes through eight points of a circle of radius 2 but only approximates the arcs
  // between them, hence the looser 2 percent on the circumference.
  EXPECT_NEAR(spline->Length(), 4.0f * Mathf::PI, 4.0f * Mathf::PI * 0.02f);
  // A quarter of the way round is the third point, by symmetry.
  EXPECT_TRUE(Near(spline->PositionAtDistance(spline->Length() * 0.25f), circle[2], 1e-3f));
}

TEST_F(SplineTest, AnswersInWorldSpaceAndFollowsItsObject) {
  Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 1}}, false, SplineInterpolation::kLinear);
  Transform* transform = spline->GetTransform();
  // Asked before the transform changes, so the 2.0 expected at the end shows that an earlier
  // answer is not reused.
  EXPECT_NEAR(spline->Length(), 1.0f, 1e-6f);
  transform->SetPosition({10, 0, 0});
  transform->SetRotation(Quaternion::Euler(0, 90, 0));
  transform->SetLocalScale({2, 2, 2});
  // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the quarter turn about Y
  // carries it to (2, 0, 0), and the position brings it to (12, 0, 0).
  EXPECT_TRUE(Near(spline->ControlPoint(1), {12, 0, 0}));
  EXPECT_TRUE(Near(spline->Position(0.5f), {11, 0, 0}));
  EXPECT_TRUE(Near(spline->Tangent(0.5f), {1, 0, 0}));
  EXPECT_NEAR(spline->Length(), 2.0f, 1e-5f);
}

TEST_F(SplineTest, ChildTransformsAreControlPoints) {
  Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
  spline->SetPointsFromChildren(true);
  spline->SetInterpolation(SplineInterpolation::kLinear);
  std::vector<Transform*> children;
  for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{3, 0, 0}, Vector3{3, 4, 0}}) {
    children.push_back(GameObject::Create("Point", spline->GetTransform())->GetTransform());
    // The parent stays at the origin unrotated, so these world positions are also the points'
    // local ones.
    children.back()->SetPosition(p);
  }
  spline->Refresh();
  EXPECT_EQ(spline->ControlPointCount(), 3);
  EXPECT_NEAR(spline->Length(), 7.0f, 1e-5f);
  // Moving a point rebuilds the table at the next question.
  children[2]->SetPosition({3, 10, 0});
  // 3 along X plus 10 along Y; the fourth point below adds a further 3. Neither change is followed
  // by a Refresh.
  EXPECT_NEAR(spline->Length(), 13.0f, 1e-5f);
  GameObject::Create("Point", spline->GetTransform())->GetTransform()->SetPosition({0, 10, 0});
  EXPECT_EQ(spline->ControlPointCount(), 4);
  EXPECT_NEAR(spline->Length(), 16.0f, 1e-5f);
}

TEST_F(SplineTest, NearestParameterFindsTheClosestCurvePoint) {
  Spline* square = MakeSpline(kSquare, true, SplineInterpolation::kLinear);
  // The closest point is (0.5, 0, 0), halfway along the first of four edges: 0.5 / 4 = 0.125. The
  // next query lands at z = 0.2 on the last edge, 0.8 of the way along it: 3.8 / 4 = 0.95.
  EXPECT_NEAR(square->NearestParameter({0.5f, 3.0f, -2.0f}), 0.125f, 1e-4f);
  // Across the seam of the loop: the last edge runs from (0, 0, 1) back to the start.
  EXPECT_NEAR(square->NearestParameter({-0.1f, 0.0f, 0.2f}), 0.95f, 1e-4f);
  EXPECT_TRUE(Near(square->NearestPoint({2.0f, 0.0f, 0.5f}), {1, 0, 0.5f}, 1e-4f));

  Spline* curve = MakeSpline(kStep, false);
  for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.8f, 1.0f}) {
    SCOPED_TRACE(t);
    // The round trip works because this curve does not cross itself, so each position belongs to
    // one parameter.
    EXPECT_NEAR(curve->NearestParameter(curve->Position(t)), t, 1e-3f);
  }
  // Beyond the open end the end is nearest.
  EXPECT_NEAR(curve->NearestParameter({10, 1, 0}), 1.0f, 1e-4f);
}

TEST_F(SplineTest, StaticUpFollowsTheObjectAndStaysSquareToTheTangent) {
  Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 10}}, false, SplineInterpolation::kLinear);
  EXPECT_TRUE(Near(spline->Up(0.5f), {0, 1, 0}));
  spline->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
  // A quarter roll about Z takes +Y to -X and leaves the path, which runs along Z, where it was.
  EXPECT_TRUE(Near(spline->Up(0.5f), {-1, 0, 0}));
  Quaternion q = spline->Orientation(0.5f);
  EXPECT_TRUE(Near(q * Vector3::Forward(), spline->Tangent(0.5f)));
  EXPECT_TRUE(Near(q * Vector3::Up(), spline->Up(0.5f)));

  // A climbing path: up leans back, square to the slope.
  Spline* slope = MakeSpline({{0, 0, 0}, {0, 1, 1}}, false, SplineInterpolation::kLinear);
  // The tangent is (0, s, s). Taking its share out of (0, 1, 0) leaves (0, 0.5, -0.5), which
  // normalises to (0, s, -s).
  float s = std::sqrt(0.5f);
  EXPECT_TRUE(Near(slope->Up(0.5f), {0, s, -s}));
}

TEST_F(SplineTest, ParallelTransportStaysContinuousRoundALoop) {
  // A twisted, non-planar loop.
  Spline* spline = MakeSpline({{0, 0, 0}, {2, 1, 0}, {2, 0, 2}, {0, 1, 2}}, true);
  spline->SetUpMode(SplineUpMode::kParallelTransport);
  for (float t = 0.0f; t < 1.0f; t += 0.05f) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Vector3::Dot(spline->Up(t), spline->Tangent(t)), 0.0f, 1e-4f);
    EXPECT_NEAR(spline->Up(t).Magnitude(), 1.0f, 1e-4f);
  }
  // A closed curve is back at its start at t = 1, so 0.9999 looks just before the seam. Carrying
  // an up vector round a non-planar loop can bring it back rolled, and that would show here as a
  // jump.
  EXPECT_TRUE(Near(spline->Up(0.0f), spline->Up(0.9999f), 2e-3f));

  // A flat loop keeps the object's up throughout.
  Spline* flat = MakeSpline(kSquare, true);
  flat->SetUpMode(SplineUpMode::kParallelTransport);
  // All tangents lie in the XZ plane, so turning from one to the next is a rotation about Y, which
  // leaves (0, 1, 0) unchanged.
  for (float t : {0.1f, 0.4f, 0.7f}) EXPECT_TRUE(Near(flat->Up(t), {0, 1, 0}, 1e-4f));
}

TEST_F(SplineTest, ControlPointUpsBlendBetweenChildren) {
  Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
  spline->SetPointsFromChildren(true);
  spline->SetInterpolation(SplineInterpolation::kLinear);
  spline->SetUpMode(SplineUpMode::kControlPoints);
  Transform* a = GameObject::Create("A", spline->GetTransform())->GetTransform();
  Transform* b = GameObject::Create("B", spline->GetTransform())->GetTransform();
  b->SetPosition({0, 0, 10});
  b->SetRotation(Quaternion::Euler(0, 0, 90));  // rolled a quarter turn about the path
  EXPECT_TRUE(Near(spline->Up(0.0f), a->Up()));
  float s = std::sqrt(0.5f);
  // Halfway between no roll and a 90 degree roll is 45 degrees, which puts equal parts on -X and
  // +Y.
  EXPECT_TRUE(Near(spline->Up(0.5f), {-s, s, 0}, 1e-4f));
  EXPECT_TRUE(Near(spline->Up(1.0f), {-1, 0, 0}, 1e-4f));
}

TEST_F(SplineTest, DegenerateCurvesAnswerSafely) {
  Spline* empty = MakeSpline({}, false);
  empty->GetTransform()->SetPosition({5, 5, 5});
  EXPECT_EQ(empty->Length(), 0.0f);
  EXPECT_TRUE(Near(empty->Position(0.5f), {5, 5, 5}));
  EXPECT_EQ(empty->DistanceToParameter(3.0f), 0.0f);
  EXPECT_TRUE(empty->ApproximationPoints().empty());
  EXPECT_EQ(empty->NearestParameter({1, 2, 3}), 0.0f);
  // One warning in total, although several questions were put to the empty spline. The count has
  // to be read before the splines below add messages of their own.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1);

  Spline* single = MakeSpline({{1, 2, 3}}, true);
  // Even when closed, a single point makes no segment; every distance then answers with that
  // point.
  EXPECT_EQ(single->SegmentCount(), 0);
  EXPECT_TRUE(Near(single->PositionAtDistance(4.0f), {1, 2, 3}));
  EXPECT_EQ(single->ApproximationPoints().size(), 1u);
  // An index past the end logs an error and still returns a usable point.
  EXPECT_TRUE(Near(single->ControlPoint(7), {1, 2, 3}));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "out of range"));

  // Two points in the same place give a segment of zero length, so turning a distance into a
  // parameter must not divide by that length.
  Spline* twin = MakeSpline({{1, 0, 0}, {1, 0, 0}}, false);
  EXPECT_EQ(twin->Length(), 0.0f);
  EXPECT_TRUE(Near(twin->PositionAtDistance(1.0f), {1, 0, 0}));
}

TEST_F(SplineTest, BadSettingsAreRefusedWithAnError) {
  Spline* spline = MakeSpline(kSquare, false);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Only the NaN point is dropped; the two finite ones stay and form the line of length 1 measured
  // at the end.
  spline->SetPoints({{0, 0, 0}, {nan, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(spline->ControlPointCount(), 2);
  spline->SetSamplesPerSegment(0);
  EXPECT_EQ(spline->SamplesPerSegment(), 32);
  spline->SetTension(nan);
  EXPECT_EQ(spline->Tension(), 0.0f);
  // One error for each refused setting: the point, the sample count and the tension.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
  EXPECT_NEAR(spline->Length(), 1.0f, 1e-5f);
}

TEST_F(SplineTest, BuildsFromASceneFile) {
  const char* text = R"({"objects": [
    {"name": "Rail", "transform": {"position": [0, 2, 0]},
     "components": [{"type": "Spline", "fields": {
       "points": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]], "closed": true,
       "interpolation": "Linear", "upMode": "ParallelTransport", "samplesPerSegment": 4}}]},
    {"name": "Bad", "components": [{"type": "Spline", "fields": {"samplesPerSegment": -3}}]}]})";
  ASSERT_TRUE(SceneFile::BuildFromText(*scene_, text, "rails"));
  Spline* rail = GameObject::Find("Rail")->GetComponent<Spline>();
  ASSERT_NE(rail, nullptr);
  EXPECT_TRUE(rail->IsInitialized());
  EXPECT_TRUE(rail->Closed());
  EXPECT_EQ(rail->UpMode(), SplineUpMode::kParallelTransport);
  EXPECT_NEAR(rail->Length(), 4.0f, 1e-5f);
  // 4 segments with 4 samples each, plus the closing point: 4 * 4 + 1 = 17.
  EXPECT_EQ(rail->ApproximationPoints().size(), 17u);
  // t = 0.5 is the third corner, (1, 0, 1), raised by the object's height of 2.
  EXPECT_TRUE(Near(rail->Position(0.5f), {1, 2, 1}));
  Spline* bad = GameObject::Find("Bad")->GetComponent<Spline>();
  ASSERT_NE(bad, nullptr);
  // The refused -3 leaves the default in place and does not fail the build of the scene.
  EXPECT_EQ(bad->SamplesPerSegment(), 32);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "samples per segment"));
}

}  // namespace
}  // namespace engine
