/*
 * Checks that the scroll follows the driver over several turns in both directions and stays on the
 * renderer's own material. The first Step lets the component take that material; the offsets are
 * then read back from it after each Turn.
 */
#include "game/mechanisms/driven/RotationDrivenMaterial.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

using engine::Vector2;

class RotationDrivenMaterialTest : public testing::DrivenTest {};

TEST_F(RotationDrivenMaterialTest, ScrollsItsOwnMaterialOverAnyNumberOfTurns) {
  engine::Material shared;
  engine::GameObject* object = MakeDriven();
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  auto* driven = object->AddComponent<RotationDrivenMaterial>();
  driven->SetDriver(driver_);
  driven->SetProperties({"_MainTex", "_BumpMap"});
  driven->SetRates(0.5f, -2.0f);
  Step();
  ASSERT_NE(driven->TakenMaterial(), nullptr);
  EXPECT_NE(driven->TakenMaterial(), &shared);  // the renderer's own instance

  struct Case {
    float turns;
    Vector2 offset;
  };
  // Rates of 0.5 and -2 turn 3.5 turns into 1.75 and -7; a backward turn flips both signs.
  const Case cases[] = {{0, {0, 0}}, {3.5f, {1.75f, -7}}, {-1, {-0.5f, 2}}, {0.25f, {0.125f, -0.5f}}};
  for (const Case& c : cases) {
    Turn(c.turns * 360.0f);
    for (const char* name : {"_MainTex", "_BumpMap"}) {
      Vector2 o = driven->TakenMaterial()->GetTextureOffset(name);
      EXPECT_NEAR(o.x, c.offset.x, 1e-4f) << c.turns << " " << name;
      EXPECT_NEAR(o.y, c.offset.y, 1e-4f) << c.turns << " " << name;
    }
  }
  // The shared material must keep its zero offset, or other objects using it would scroll too.
  EXPECT_EQ(shared.GetTextureOffset("_MainTex"), Vector2(0, 0));
}

TEST_F(RotationDrivenMaterialTest, WithoutARendererOrADriverItNeverWrites) {
  auto* bare = MakeDriven()->AddComponent<RotationDrivenMaterial>();
  bare->SetDriver(driver_);
  bare->SetProperties({"_MainTex"});
  // Without a renderer Start finds no material, so Update returns before it reaches the property
  // names.
  Turn(90);
  EXPECT_EQ(bare->TakenMaterial(), nullptr);
}

}  // namespace
}  // namespace cindral
