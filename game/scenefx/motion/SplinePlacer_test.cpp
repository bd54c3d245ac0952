// Placing an object on a spline once at start.
#include "game/scenefx/motion/SplinePlacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector3;

// A straight path of 10 units along x.
class SplinePlacerTest : public engine::testing::EngineTest {
 protected:
  // The path object is made inactive before it gets its spline, which holds back the spline's
  // initialisation until a test activates the object. With two points and linear interpolation, a
  // fraction of 0.25 lies at x = 2.5.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    path_object_ = engine::GameObject::Create("Path");
    path_object_->SetActive(false);
    spline_ = path_object_->AddComponent<engine::Spline>();
    spline_->SetPoints({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    spline_->SetInterpolation(engine::SplineInterpolation::kLinear);
  }

  // Makes a placer on its own object at the origin; it starts waiting on the next Step.
  SplinePlacer* MakePlacer(float position, bool by_distance) {
    auto* placer = engine::GameObject::Create("Lantern")->AddComponent<SplinePlacer>();
    placer->SetSpline(spline_);
    placer->SetPosition(position, by_distance);
    return placer;
  }
  static float X(SplinePlacer* placer) { return placer->GetTransform()->Position().x; }

  engine::GameObject* path_object_ = nullptr;
  engine::Spline* spline_ = nullptr;
};

TEST_F(SplinePlacerTest, APositionIsWrappedOnceKeptAndPlacedWhenTheSplineIsReady) {
  // Here kept is the position the placer stores after wrapping, in its own unit, and x is where
  // the object ends up: 1.25 wraps to 0.25, which is 2.5 units along, while a distance of 12 wraps
  // to 2 and lies at 2.
  struct Case {
    float position;
    bool by_distance;
    float kept;
    float x;
  };
  const Case cases[] = {{1.25f, false, 0.25f, 2.5f}, {-0.25f, false, 0.75f, 7.5f},
                        {12.0f, true, 2.0f, 2.0f},   {-3.0f, true, 7.0f, 7.0f},
                        {10.0f, true, 0.0f, 0.0f}};
  std::vector<SplinePlacer*> placers;
  for (const Case& c : cases) placers.push_back(MakePlacer(c.position, c.by_distance));
  Step(3);
  // Three frames pass with the spline not ready, and the objects have to remain at the origin.
  for (SplinePlacer* placer : placers) EXPECT_EQ(X(placer), 0.0f) << "waits for the spline";
  path_object_->SetActive(true);
  // One frame is enough for the spline to initialise and for the waiting coroutines to place their
  // objects.
  Step();
  for (size_t i = 0; i < placers.size(); ++i) {
    SCOPED_TRACE(cases[i].position);
    // In the last case x is 0 both before and after placing, so the change from 10 to 0 here is
    // what shows that Place ran.
    EXPECT_FLOAT_EQ(placers[i]->Position(), cases[i].kept);
    EXPECT_NEAR(X(placers[i]), cases[i].x, 1e-4f);
  }
  // Turned along the path: forward is +x.
  Vector3 forward = placers[0]->GetTransform()->Forward();
  // No test sets the alignment, so this relies on it being on by default; an unturned object would
  // face +z.
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
