/*
 * Calls the node through its adapter, by input and socket name, on a parent particle system with a
 * child, and checks that both follow start and stop.
 */
#include "engine/vscript/ParticlesNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ParticlesNodeTest : public testing::EngineTest {};

TEST_F(ParticlesNodeTest, StartsAndStopsEmissionChildrenIncluded) {
  MakeScene();
  GameObject* fire = GameObject::Create("Fire");
  auto* flames = fire->AddComponent<ParticleSystem>();
  auto* smoke = GameObject::Create("Smoke", fire->GetTransform())->AddComponent<ParticleSystem>();
  // Stopped beforehand, so that emission after the call can only come from the node.
  flames->Stop(true);
  const NodeAdapterBase& a = AdapterFor<ParticlesNode>();
  ParticlesNode node;
  // The null entry checks that Apply skips it without failing.
  VariantList targets{Variant(fire), Variant(static_cast<Object*>(nullptr))};
  // Clear Particles is left out here and takes its default, false.
  ASSERT_TRUE(a.Call(node, "Start Emitting", {{"Target", targets}}));
  EXPECT_TRUE(flames->IsEmitting());
  EXPECT_TRUE(smoke->IsEmitting());
  ASSERT_TRUE(a.Call(node, "Stop Emitting", {{"Target", targets}, {"Clear Particles", true}}));
  EXPECT_FALSE(flames->IsEmitting());
  EXPECT_FALSE(smoke->IsEmitting());
}

}  // namespace
}  // namespace engine
