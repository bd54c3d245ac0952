// The colour a machine writes shows on the renderer's material.
#include "game/puzzles/families/ColourHolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class ColourHolderTest : public engine::testing::EngineTest {
 protected:
  // Owned by the fixture because the renderer is given only a raw pointer, and the material has to
  // last through the frames stepped.
  std::unique_ptr<engine::Material> material_ = std::make_unique<engine::Material>();
};

TEST_F(ColourHolderTest, TheWrittenColourShowsOnTheMaterialEachFrame) {
  engine::GameObject* lamp = engine::GameObject::CreateIn(MakeScene(), "Lamp");
  auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material_.get());
  auto* holder = lamp->AddComponent<ColourHolder>();
  holder->colour = engine::Color(1, 0, 0, 0.5f);
  Step();
  // Read through the renderer's Material(), the accessor the holder writes through, rather than
  // from the shared material_.
  EXPECT_EQ(renderer->Material()->Color(), engine::Color(1, 0, 0, 0.5f));
  // Only the alpha changes, so this fails if the holder's check for a changed colour ignores
  // alpha.
  holder->colour.a = 0.25f;
  Step();
  EXPECT_EQ(renderer->Material()->Color(), engine::Color(1, 0, 0, 0.25f));
}

// Start reports the missing renderer, while the per-frame path returns silently, so three frames
// still give one error.
TEST_F(ColourHolderTest, WithoutARendererItLogsOnceAndKeepsTheColour) {
  auto* holder = engine::GameObject::CreateIn(MakeScene(), "Bare")->AddComponent<ColourHolder>();
  holder->colour = engine::Color(0, 1, 0, 1);
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
  EXPECT_EQ(holder->colour, engine::Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace cindral
