// The spline line drawer's strips after a camera's render.
#include "game/playeraids/SplineLineDrawer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsLog.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class SplineLineDrawerTest : public engine::testing::EngineTest {
 protected:
  // The drawer goes on the same object as the camera, since it draws from that camera's
  // post-render callback.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    drawer_ = eye->AddComponent<SplineLineDrawer>();
  }

  engine::Spline* MakeSpline(const char* name, std::vector<engine::Vector3> points) {
    auto* spline = engine::GameObject::Create(name)->AddComponent<engine::Spline>();
    spline->SetInterpolation(engine::SplineInterpolation::kLinear);
    // Straight interpolation with few samples keeps the point lists short. The tests read the
    // points back from the spline, so they do not depend on the exact count.
    spline->SetSamplesPerSegment(2);
    spline->SetPoints(std::move(points));
    return spline;
  }

  // The pointers lead into the graphics log and own nothing, so they are good only while the log
  // keeps those commands.
  static std::vector<const engine::GraphicsCommand*> Strips() {
    return engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kImmediate);
  }

  SplineLineDrawer* drawer_ = nullptr;
};

TEST_F(SplineLineDrawerTest, EachSplineIsDrawnInItsColourAndPastTheColoursInGreen) {
  engine::Spline* a = MakeSpline("A", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  engine::Spline* b = MakeSpline("B", {{0, 0, 0}, {0, 0, 2}});
  engine::Spline* c = MakeSpline("C", {{0, 0, 0}, {0, 3, 0}});
  const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  drawer_->SetSplines({a, b, c});
  // Two colours for three splines leave index 2 without an entry, which is what brings in the
  // default green.
  drawer_->SetColours({red, blue});
  Step();
  auto strips = Strips();
  ASSERT_EQ(strips.size(), 3u);
  EXPECT_EQ(strips[0]->color, red);
  EXPECT_EQ(strips[1]->color, blue);
  EXPECT_EQ(strips[2]->color, SplineLineDrawer::kDefaultColour);
  for (size_t i = 0; i < strips.size(); ++i) {
    // The temporary vector ends with this statement, but the pointer copied out of it stays valid
    // because the scene object holds the spline.
    const engine::Spline* spline = std::vector<engine::Spline*>{a, b, c}[i];
    const std::vector<engine::Vector3>& points = spline->ApproximationPoints();
    ASSERT_GE(points.size(), 2u);
    const std::vector<engine::Vector3>& v = strips[i]->vertices;
    // Each neighbouring pair gives two vertices, so 5 points would give 2 * (5 - 1) = 8.
    ASSERT_EQ(v.size(), 2 * (points.size() - 1)) << "one line a pair of neighbours";
    EXPECT_EQ(strips[i]->mode, engine::GL::kLines);
    EXPECT_EQ(v.front(), points.front());
    EXPECT_EQ(v[1], v[2]) << "each line starts where the last ended";
    EXPECT_EQ(v.back(), points.back());
  }
}

TEST_F(SplineLineDrawerTest, MissingAndSinglePointSplinesDrawNoLine) {
  engine::Spline* single = MakeSpline("Single", {{0, 0, 0}});
  engine::Spline* gone = MakeSpline("Gone", {{0, 0, 0}, {1, 0, 0}});
  drawer_->SetSplines({single, gone, nullptr});
  // Destroyed after the drawer was given it, so the list holds a reference that was valid once as
  // well as one that was null from the start.
  engine::DestroyImmediate(gone->GetGameObject());
  Step();
  // A single-point spline may still open and close a strip, so the test asks for no vertices and
  // not for no strips.
  for (const engine::GraphicsCommand* strip : Strips()) EXPECT_TRUE(strip->vertices.empty());
}

}  // namespace
}  // namespace cindral
