// The largest particle size by the camera's distance, clamped at both ends.
#include "game/scenefx/views/ParticleSizeByDistance.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class ParticleSizeByDistanceTest : public engine::testing::EngineTest {};

// The camera stays at the origin, so the object's z is the distance being measured.
TEST_F(ParticleSizeByDistanceTest, NearAndFarSizesHoldOutsideTheirDistances) {
  MakeScene();
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::GameObject* dust = engine::GameObject::Create("Dust");
  dust->AddComponent<engine::ParticleSystem>();
  auto* renderer = dust->GetComponent<engine::ParticleSystemRenderer>();
  // The renderer has to exist before the component under test is added, because that one looks it
  // up once, on waking.
  if (renderer == nullptr) renderer = dust->AddComponent<engine::ParticleSystemRenderer>();
  dust->AddComponent<ParticleSizeByDistance>();

  struct Case {
    float distance;
    float size;
  };
  // The rows use the default settings: below 1 and beyond 20 the size stays at 0.01 and 0.03, both
  // limits are hit exactly, and 10.5 is the midpoint, where the size is halfway too.
  const Case cases[] = {{0.5f, 0.01f}, {1.0f, 0.01f}, {10.5f, 0.02f}, {20.0f, 0.03f}, {80, 0.03f}};
  for (const Case& c : cases) {
    dust->GetTransform()->SetPosition({0, 0, c.distance});
    Step();
    EXPECT_NEAR(renderer->MaxParticleSize(), c.size, 1e-6f) << c.distance;
  }
}

}  // namespace
}  // namespace cindral
