// The liquid surface: activation, base modes, pins, bumps, the follow lerp, the write-back
// after a drawn frame, settling, and a bump of width 0.
#include "game/scenefx/liquids/GoopSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/liquids/GoopBump.h"
#include "game/scenefx/liquids/GoopRadiusPin.h"
#include "game/scenefx/liquids/GoopTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Drives a 5 x 5 liquid grid one frame at a time and reads back the heights it computed. The
// fixture places the surface ten units in front of a camera tagged as the main one, and each test
// then configures it, steps frames and compares vertex z values. The first step of a test starts
// the surface and sizes its per-vertex arrays, so ripples and pins are set only after it. Many
// tests choose base mode 2, which leaves the noise out, so that a still vertex is exactly 0.
class GoopSurfaceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = MakeScene();
    engine::GameObject* camera = engine::GameObject::CreateIn(scene_, "Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    mesh_ = testing::MakeGoopGrid(5);
    surface_ = testing::MakeGoopSurface(scene_, mesh_.get(), &material_);
  }

  // Reads the working copy rather than the mesh, so a height shows up here even when no frame was
  // drawn.
  float Z(int vertex) const { return surface_->WorkingVertices()[vertex].z; }
  bool AllStill() const {
    for (const engine::Vector3& v : surface_->WorkingVertices())
      if (v.z != 0.0f) return false;
    return true;
  }

  engine::Scene* scene_ = nullptr;
  std::unique_ptr<engine::Mesh> mesh_;
  engine::Shader shader_{"Liquid"};
  // Takes the address of shader_, which therefore has to be declared first.
  engine::Material material_{&shader_};
  GoopSurface* surface_ = nullptr;
};

TEST_F(GoopSurfaceTest, RunsOnlyWhereItsActivationAllows) {
  struct Case {
    int mode;
    bool ignore_distance;
    float distance;
    bool moves;
  };
  // The surface is 10 units from the camera. Mode 0 compares that with the limit, so 100 moves and
  // 5 does not; mode 1 moves at a limit of 5 only because the distance is ignored, and mode 2
  // stays still even then.
  const Case cases[] = {
      {0, false, 100, true},  {0, false, 5, false},  {1, true, 5, true},
      {1, false, 100, false}, {2, true, 100, false},
  };
  for (const Case& c : cases) {
    surface_->SetActivationMode(c.mode, c.ignore_distance);
    surface_->SetActivationDistance(c.distance);
    surface_->SetBaseMode(2);
    Step();  // starts
    // Vertex 12 is the centre of the grid, row 2 and column 2: 2 * 5 + 2.
    surface_->SetRippleOffset(12, 1.0f);
    Step();
    EXPECT_EQ(Z(12) != 0.0f, c.moves) << c.mode << " " << c.distance;
    // Back to still for the next case.
    surface_->SetActivationMode(1, true);
    // At 60 frames a second this rate gives a factor of about 16.7, which the lerp clamps to 1, so
    // the vertex lands on 0 instead of creeping towards it. The case loop needs that exact 0, as
    // it tells movement by z != 0.
    surface_->SetFollowRate(1000.0f);
    surface_->SetRippleOffset(12, 0.0f);
    Step(2);
    surface_->SetFollowRate(1.5f);
  }
}

TEST_F(GoopSurfaceTest, WithoutABaseTheTargetIsTheRippleAndTheBumpsAndTheLerpClamps) {
  surface_->SetBaseMode(2);
  surface_->SetFollowRate(60.0f);  // factor 1 at 60 frames a second
  Step();
  surface_->SetRippleOffset(7, 0.3f);
  Step();
  EXPECT_FLOAT_EQ(Z(7), 0.3f);
  EXPECT_FLOAT_EQ(surface_->RippleOffset(7), 0.0f);  // gone in one frame
  EXPECT_FLOAT_EQ(Z(8), 0.0f);
}

TEST_F(GoopSurfaceTest, APinnedVertexIgnoresNoiseAndRipplesButKeepsItsBumps) {
  engine::GameObject* bump_object = engine::GameObject::Create("Bump", surface_->GetTransform());
  auto* bump = bump_object->AddComponent<GoopBump>();
  surface_->Bumps().push_back(bump);
  // A factor of 1 puts the vertex on its target within one frame, so the sum below can be checked
  // without waiting.
  surface_->SetFollowRate(60.0f);
  Step();
  surface_->SetPin(12, 0.25f);
  // Large enough that any share of it reaching the pinned vertex would break the expected height.
  surface_->SetRippleOffset(12, 5.0f);
  Step();
  float weight = bump->Weights()[12];
  EXPECT_GT(weight, 0.0f);
  EXPECT_NEAR(Z(12), 0.25f + weight, 1e-5f);
  EXPECT_TRUE(surface_->IsPinned(12));
  surface_->ClearPins();
  EXPECT_FALSE(surface_->IsPinned(12));
}

TEST_F(GoopSurfaceTest, TheBumpWeightIsTheGaussianOfTheScaledDistance) {
  engine::GameObject* bump_object = engine::GameObject::Create("Bump", surface_->GetTransform());
  bump_object->GetTransform()->SetLocalPosition({0.5f, 0.5f, 0});
  auto* bump = bump_object->AddComponent<GoopBump>();
  bump->SetShape(1.0f, 0.5f, 0.0f);
  surface_->Bumps().push_back(bump);
  Step();
  // Vertex 12 is (0, 0): d = |(0, 0)| = 0, f = 0, weight = 1 / sqrt(2 pi 0.25).
  EXPECT_NEAR(bump->Weights()[12], 1.0f / std::sqrt(6.2831855f * 0.25f), 1e-5f);
  // Vertex 24 is (2, 2): d = |(2, 2)| = 2.828, f = 0.2263.
  float f = std::sqrt(8.0f) / 12.5f;
  // With width 0.5, f * f is 0.0512 and the exponent -0.1024, so the peak of 0.798 shrinks by
  // 0.903 to about 0.720.
  EXPECT_NEAR(bump->Weights()[24], std::exp(-f * f / 0.5f) / std::sqrt(6.2831855f * 0.25f), 1e-5f);
}

TEST_F(GoopSurfaceTest, ABumpOfWidthZeroIsLoggedOnceAndAddsNothing) {
  engine::GameObject* bump_object = engine::GameObject::Create("Flat", surface_->GetTransform());
  auto* bump = bump_object->AddComponent<GoopBump>();
  bump->SetShape(1.0f, 0.0f, 0.0f);
  surface_->Bumps().push_back(bump);
  surface_->SetBaseMode(2);
  Step(3);
  // Asks for the weights once more after three frames; the error count below must still be 1.
  bump->Refresh();
  EXPECT_TRUE(AllStill());
  for (const engine::Vector3& v : surface_->WorkingVertices()) EXPECT_TRUE(std::isfinite(v.z));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(GoopSurfaceTest, TheMeshIsWrittenOnlyAfterADrawnFrame) {
  surface_->SetBaseMode(2);
  engine::GameObject* camera = engine::GameObject::Find("Camera");
  camera->SetActive(false);  // nothing draws the surface
  // Mode 1 with the distance ignored keeps the heights moving while no camera is active, which
  // separates computing from writing.
  surface_->SetActivationMode(1, true);
  Step();
  engine::Mesh* animated = surface_->AnimatedMesh();
  ASSERT_NE(animated, nullptr);
  EXPECT_EQ(surface_->GetComponent<engine::MeshFilter>()->SharedMesh(), animated);
  EXPECT_EQ(animated->Colors().front(), (engine::Color{1, 1, 1, 1}));
  surface_->SetRippleOffset(12, 1.0f);
  Step(3);
  EXPECT_NE(Z(12), 0.0f);                       // computed
  EXPECT_EQ(animated->Vertices()[12].z, 0.0f);  // not written

  camera->SetActive(true);
  Step();  // drawn at the end of this frame
  Step();  // written in this one
  // Exact equality holds because the write copies the heights computed in the same update.
  EXPECT_EQ(animated->Vertices()[12].z, Z(12));
  EXPECT_FALSE(animated->Normals().empty());

  surface_->Initialise();  // a second time changes nothing
  EXPECT_EQ(surface_->AnimatedMesh(), animated);
}

TEST_F(GoopSurfaceTest, SettlingFadesTheWavesOutWithinASecond) {
  // Vertices sit on their target each frame, so what the test sees is the fade itself and not a
  // lagging follow.
  surface_->SetFollowRate(60.0f);
  surface_->SetWaveParameters(1.0f, 0.3f, 1.5f, 0.4f);
  Step(5);
  surface_->BeginSettle();
  EXPECT_FALSE(surface_->IsSettled());
  // One second is 60 steps; the extra one covers rounding in the summed frame times, since
  // IsSettled compares the weight with exactly 0.
  Step(61);
  EXPECT_TRUE(surface_->IsSettled());
  Step();
  EXPECT_TRUE(AllStill());  // the base height 0 is all that is left
  // Mode 0 then stops updating: a ripple is not followed any more.
  surface_->SetRippleOffset(3, 1.0f);
  Step();
  EXPECT_FLOAT_EQ(Z(3), 0.0f);
  surface_->EndSettle();
  Step();
  EXPECT_NE(Z(3), 0.0f);
}

TEST_F(GoopSurfaceTest, ALowShaderLevelOrADisabledRendererStopsIt) {
  surface_->SetBaseMode(2);
  // One level above the current one, so the test holds whatever quality the machine runs at.
  surface_->SetMinShaderLevel(GraphicsQualitySettings::Current().shader_lod + 1);
  Step();
  surface_->SetRippleOffset(12, 1.0f);
  Step();
  EXPECT_EQ(Z(12), 0.0f);
  // With the level satisfied again, the disabled renderer is the only thing left to stop the
  // surface.
  surface_->SetMinShaderLevel(0);
  surface_->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Z(12), 0.0f);
}

TEST_F(GoopSurfaceTest, OfTwoRadiusSelectorsOnlyTheLastPinsRemain) {
  auto* first = engine::GameObject::CreateIn(scene_, "Left")->AddComponent<GoopRadiusPin>();
  // Matches the world position of vertex 0, as (2, 2, 10) below matches vertex 24.
  first->GetTransform()->SetPosition({-2, -2, 10});
  first->Configure(surface_, 0.1f, 0.5f, false);
  auto* second = engine::GameObject::CreateIn(scene_, "Right")->AddComponent<GoopRadiusPin>();
  second->GetTransform()->SetPosition({2, 2, 10});
  second->Configure(surface_, 0.1f, 0.5f, false);
  Step();
  // The first selector keeps its own list of indices although its pin on the surface has been
  // cleared by the second.
  EXPECT_EQ(first->Indices(), (std::vector<int>{0}));
  EXPECT_FALSE(surface_->IsPinned(0));
  EXPECT_TRUE(surface_->IsPinned(24));
}

}  // namespace
}  // namespace cindral
