// The screen echo's ring of snapshots.
#include "game/scenefx/posteffects/ScreenTextureEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/GraphicsLog.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class ScreenTextureEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    shader_ = std::make_unique<engine::Shader>("Echo");
    shader_->SetPasses({"composite"});
    echo_ = engine::GameObject::Create("Camera")->AddComponent<ScreenTextureEffect>();
    echo_->SetShader(shader_.get());
    echo_->SetEnabled(false);
    Step();
  }

  // One frame as the camera runs it: the update, then the render.
  const engine::GraphicsCommand* Frame(float dt) {
    Step(1, dt);
    if (!echo_->Enabled()) return nullptr;
    bool flip = true;
    echo_->Render(&source_, &destination_, flip);
    EXPECT_FALSE(flip);
    auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
    return blits.empty() ? nullptr : blits.back();
  }

  std::unique_ptr<engine::Shader> shader_;
  ScreenTextureEffect* echo_ = nullptr;
  engine::RenderTexture source_{8, 8};
  engine::RenderTexture destination_{8, 8};
};

TEST_F(ScreenTextureEffectTest, SnapshotsFillTheRingAndEachIsOverwrittenAboutPointThreeLater) {
  echo_->Play();
  // At 0.06 s a frame a capture is due every second frame: slots 1, 2, 0, then 1 again.
  struct Case {
    int frame;
    int captured;      // the slot a capture went to this frame, or -1
    float flash;       // of that slot, as composited
    float oldest_age;  // of the slot the next capture overwrites
  };
  const Case cases[] = {{1, 1, 0.5f, 0.0f}, {2, -1, 0, 0.06f}, {3, 2, 0.5f, 0.12f},
                        {4, -1, 0, 0.18f},  {5, 0, 0.5f, 0.24f}, {6, -1, 0, 0.30f},
                        {7, 1, 0.5f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const engine::GraphicsCommand* blit = Frame(0.06f);
    ASSERT_NE(blit, nullptr);
    if (c.captured >= 0) {
      EXPECT_EQ(echo_->Current(), c.captured);
      std::string n = std::to_string(c.captured + 1);
      EXPECT_FLOAT_EQ(blit->material.Float(ScreenTextureEffect::kFlashPrefix + n), c.flash);
      EXPECT_FLOAT_EQ(blit->material.Float(ScreenTextureEffect::kTrailPrefix + n), 0.0f);
      const auto* texture = blit->material.Texture(ScreenTextureEffect::kTexturePrefix + n);
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(texture->texture, "Screen echo " + n);
    }
    // Slot 1 ages from its capture on frame 1 until frame 7 overwrites it.
    EXPECT_NEAR(echo_->Slots()[1].age, c.oldest_age, 1e-4f);
  }
  // All three composited: each trail has grown with its slot's age.
  const engine::GraphicsCommand* blit = Frame(0.06f);
  EXPECT_NEAR(blit->material.Float("_Trail3"), 0.5f * 0.30f * 0.33f, 1e-5f);
  EXPECT_NEAR(blit->material.Float("_Trail1"), 0.5f * 0.18f * 0.33f, 1e-5f);
  EXPECT_NEAR(blit->material.Float("_Trail2"), 0.5f * 0.06f * 0.33f, 1e-5f);
}

TEST_F(ScreenTextureEffectTest, ARestartResetsTheTimerButNotTheRing) {
  echo_->Play();
  Frame(0.06f);
  Frame(0.06f);
  Frame(0.06f);
  ASSERT_EQ(echo_->Current(), 2);
  echo_->Play();
  EXPECT_FLOAT_EQ(echo_->Timer(), 0.0f);
  Frame(0.01f);  // the request of the restart is taken at once
  EXPECT_EQ(echo_->Current(), 2);
  EXPECT_FLOAT_EQ(echo_->Slots()[2].age, 0.0f);
}

TEST_F(ScreenTextureEffectTest, ALongFrameDropsAnAgedSlotAndTheRunEndsAfterItsDuration) {
  echo_->SetLifetime(0.25f);
  echo_->SetDuration(0.5f);
  echo_->SetEnabled(true);  // enabling starts a run like Play
  Frame(0.06f);
  ASSERT_TRUE(echo_->Slots()[1].active);
  Frame(0.3f);
  EXPECT_FALSE(echo_->Slots()[1].active) << "dropped before the next capture";
  EXPECT_TRUE(std::isinf(echo_->Slots()[1].age));
  EXPECT_EQ(echo_->Slots()[1].texture->DiscardCount(), 1);
  EXPECT_EQ(echo_->Current(), 2);
  EXPECT_TRUE(StepUntil([this] { return !echo_->Enabled(); }, 20, 0.06f));
  EXPECT_TRUE(std::isinf(echo_->Timer()));
}

TEST_F(ScreenTextureEffectTest, ZeroAuthoredTimesCompositeWithoutNaN) {
  echo_->SetFlashTime(0.0f);
  echo_->SetLifetime(0.0f);
  echo_->Play();
  const engine::GraphicsCommand* blit = Frame(0.06f);
  ASSERT_NE(blit, nullptr);
  EXPECT_FLOAT_EQ(blit->material.Float("_Flash2"), 0.0f);
  EXPECT_FLOAT_EQ(blit->material.Float("_Trail2"), 0.5f * 0.33f);
}

}  // namespace
}  // namespace cindral
