// Stepping a texture strip.
#include "game/scenefx/textures/SteppedTextureOffset.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class SteppedTextureOffsetTest : public engine::testing::EngineTest {
 protected:
  // The timing is left to each test, which must set it before its first step, as Start works out
  // the step size then.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    strip_ = std::make_unique<engine::Material>();
    renderer_ = engine::GameObject::Create("Sign")->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(strip_.get());
    stepper_ = renderer_->GetGameObject()->AddComponent<SteppedTextureOffset>();
  }

  // Records the x offset after each frame, read from the renderer's own material, which is the one
  // the stepper writes to.
  std::vector<float> Offsets(int frames, float dt) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Step(1, dt);
      out.push_back(renderer_->Material()->GetTextureOffset("_MainTex").x);
    }
    return out;
  }

  std::unique_ptr<engine::Material> strip_;
  engine::MeshRenderer* renderer_ = nullptr;
  SteppedTextureOffset* stepper_ = nullptr;
};

TEST_F(SteppedTextureOffsetTest, TheStripWaitsItsDelayAtZeroBeforeEveryPass) {
  // Two frames at 16 a second after half a second, on 64 frames a second.
  stepper_->SetTiming(16.0f, 0.5f, 2);
  // 1/64, 1/16 and 0.5 are exact in binary, so the summed times carry no rounding and the frame
  // numbers can be checked exactly.
  std::vector<float> offsets = Offsets(80, 1.0f / 64.0f);
  // The first change is at frame 33 because 32/64 is not above 0.5. The 1/64 left over carries on,
  // so steps follow every 4 frames and the next pass starts at 41 + 32 = 73.
  std::vector<std::pair<int, float>> changes;  // (1-based frame, new offset)
  float last = 0.0f;
  for (size_t i = 0; i < offsets.size(); ++i) {
    if (offsets[i] != last) changes.emplace_back(static_cast<int>(i) + 1, offsets[i]);
    last = offsets[i];
  }
  // 32 frames (half a second) at 0 before each pass, a step every 4 frames within it.
  EXPECT_EQ(changes, (std::vector<std::pair<int, float>>{{33, 0.5f}, {37, 1.0f}, {41, 0.0f},
                                                          {73, 0.5f}, {77, 1.0f}}));
  EXPECT_EQ(strip_->GetTextureOffset("_MainTex").x, 0.0f) << "the shared strip never moves";
}

TEST_F(SteppedTextureOffsetTest, AStripThatCannotStepIsLoggedAndLeftAlone) {
  // Start returns before dividing by the frame count of 0, and with no material cached Update
  // writes no offset.
  stepper_->SetTiming(30.0f, 0.0f, 0);
  std::vector<float> offsets = Offsets(3, 0.1f);
  EXPECT_EQ(offsets, (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "0 frames at 30"));
}

}  // namespace
}  // namespace cindral
