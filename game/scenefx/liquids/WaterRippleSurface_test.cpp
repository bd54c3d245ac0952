// The ripple surface: rings clipped to the grid, a disturbance dying out, one grid per
// surface, and touches that miss or land on a surface with no height.
#include "game/scenefx/liquids/WaterRippleSurface.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchRecord.h"

namespace cindral {
namespace {

// Fixture whose types and scene are ready before a test creates its first object. The shader is
// declared ahead of the material because the material is built from its address, and members are
// constructed in declaration order and destroyed in reverse.
class WaterRippleSurfaceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }

  // A still surface: started, with its random drops stopped and the first drop washed out.
  WaterRippleSurface* MakeSurface(int size) {
    engine::GameObject* object = engine::GameObject::Create("Pool");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    auto* surface = object->AddComponent<WaterRippleSurface>();
    // The size is set before the step, so the surface already has it when it starts.
    surface->SetSize(size);
    Step();
    // Stopped only after the step, since the coroutines have to be running before they can be
    // stopped. From here the grid changes only when a test steps, simulates, adds a ripple or
    // sends a touch.
    surface->StopAllCoroutines();
    return surface;
  }

  // Checks every cell except the outermost rows and columns: for size 16 that is 1 to 14 on both
  // axes. A border cell may still hold a height when this returns true.
  static bool InteriorStill(const WaterRippleSurface& surface) {
    for (int x = 1; x < surface.Size() - 1; ++x)
      for (int y = 1; y < surface.Size() - 1; ++y)
        if (surface.Height(x, y) != 0) return false;
    return true;
  }

  // Counts the cells with a non-zero height instead of adding the heights up, so crests and
  // troughs can't cancel each other out.
  static int Total(const WaterRippleSurface& surface) {
    int total = 0;
    for (int x = 0; x < surface.Size(); ++x)
      for (int y = 0; y < surface.Size(); ++y) total += surface.Height(x, y) != 0;
    return total;
  }

  engine::Shader shader_{"Water"};
  engine::Material material_{&shader_};
};

TEST_F(WaterRippleSurfaceTest, ARingIsZeroAtItsCentreAndRimAndClippedToTheGrid) {
  WaterRippleSurface* surface = MakeSurface(16);
  // Simulates until the interior is flat; the limit of 2000 keeps a surface that never settles
  // from hanging the test.
  for (int i = 0; i < 2000 && !InteriorStill(*surface); ++i) surface->Simulate();
  // All three probes lie on the border, which InteriorStill doesn't look at, so their heights are
  // recorded here and the test compares differences instead of absolute heights.
  int before[3] = {surface->Height(0, 0), surface->Height(3, 0), surface->Height(0, 6)};
  // Centred on the corner cell, so most of the ring falls outside the grid and has to be clipped.
  surface->AddRipple(0, 0, 6, 300);
  struct Case {
    int x, y, added;
  };
  // sin(pi / 6 * d) * 300 for the whole distance d
  const Case cases[] = {{0, 0, 0}, {3, 0, 300}, {0, 6, 0}};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(surface->Height(cases[i].x, cases[i].y) - before[i], cases[i].added) << i;
  // Reading a cell outside the grid gives 0.
  EXPECT_EQ(surface->Height(-1, 0), 0);
}

TEST_F(WaterRippleSurfaceTest, ADisturbanceDecaysToStillWater) {
  WaterRippleSurface* surface = MakeSurface(32);
  // Radius 6 around cell 16 spans cells 10 to 22 of 32, so the ring starts clear of the edges and
  // has to spread and fade by simulation alone.
  surface->AddRipple(16, 16, 6, 300);
  bool still = false;
  // Ends at the first still interior; reaching 5000 rounds leaves the flag false and fails the
  // test.
  for (int i = 0; i < 5000 && !still; ++i) {
    surface->Simulate();
    still = InteriorStill(*surface);
  }
  EXPECT_TRUE(still);
  EXPECT_GT(surface->Texture()->ApplyCount(), 0);
}

TEST_F(WaterRippleSurfaceTest, EachSurfaceHasItsOwnGrid) {
  WaterRippleSurface* first = MakeSurface(16);
  WaterRippleSurface* second = MakeSurface(16);
  // Only the second surface is settled, because it is the one that must stay unchanged. Nothing
  // steps or simulates between the two counts, so a difference could only come from storage shared
  // with the first.
  for (int i = 0; i < 2000 && !InteriorStill(*second); ++i) second->Simulate();
  int second_before = Total(*second);
  first->AddRipple(8, 8, 4, 300);
  EXPECT_EQ(Total(*second), second_before);
  EXPECT_NE(first->Texture(), second->Texture());
}

TEST_F(WaterRippleSurfaceTest, TouchesThatMissOrLandOnAFlatSurfaceMakeNoRipple) {
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->GetTransform()->SetPosition(engine::Vector3(0, 0, -10));
  auto* camera = eye->AddComponent<engine::Camera>();
  WaterRippleSurface* surface = MakeSurface(16);
  surface->GetGameObject()->AddComponent<engine::BoxCollider>();
  for (int i = 0; i < 2000 && !InteriorStill(*surface); ++i) surface->Simulate();
  int before = Total(*surface);
  TouchRecord touch;
  touch.SetCamera(camera);
  // Projecting a world point to the screen gives the pixel whose camera ray passes through that
  // point, here 30 units to the side of the surface.
  engine::Vector3 far_away = camera->WorldToScreenPoint(engine::Vector3(30, 0, 0));
  touch.SetPixelPosition({far_away.x, far_away.y});
  surface->OnTouchStart(touch);
  EXPECT_EQ(Total(*surface), before);
  // On the collider, but the renderer has nothing to draw: a box without height.
  engine::Vector3 centre = camera->WorldToScreenPoint(engine::Vector3(0, 0, 0));
  touch.SetPixelPosition({centre.x, centre.y});
  engine::RaycastHit hit;
  // Proves that the ray for this pixel does hit the collider, so the unchanged count below can't
  // be explained by another miss.
  ASSERT_TRUE(surface->GetComponent<engine::BoxCollider>()->Raycast(
      camera->ScreenPointToRay({centre.x, centre.y, 0.0f}), hit, 100.0f));
  surface->OnTouchMove(touch);
  EXPECT_EQ(Total(*surface), before);
}

}  // namespace
}  // namespace cindral
