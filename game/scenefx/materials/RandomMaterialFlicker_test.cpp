// The random flicker and the relay that switches it: values within the range while on, the
// off value while off, and a relay without a flicker.
#include "game/scenefx/materials/RandomMaterialFlicker.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/materials/FlickerRelay.h"

namespace cindral {
namespace {

class RandomMaterialFlickerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    renderer_ = screen->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    flicker_ = screen->AddComponent<RandomMaterialFlicker>();
    // The low end lies above the default off value of 0, so a reading tells on from off.
    flicker_->SetRange(0.3f, 0.6f);
    relay_ = engine::GameObject::Create("Relay")->AddComponent<FlickerRelay>();
    relay_->SetFlicker(flicker_);
    // Lets Start run, which writes the off value before a test reads it.
    Step();
  }
  float Value() { return renderer_->Material()->GetFloat(flicker_->PropertyName()); }

  engine::Material material_;
  engine::MeshRenderer* renderer_ = nullptr;
  RandomMaterialFlicker* flicker_ = nullptr;
  FlickerRelay* relay_ = nullptr;
};

TEST_F(RandomMaterialFlickerTest, TheRelaySwitchesItAndItFlickersWithinItsRangeOnlyWhileOn) {
  EXPECT_EQ(Value(), 0.0f);
  Step(10);
  EXPECT_EQ(Value(), 0.0f);  // off until switched on
  relay_->GetGameObject()->SendMessage("FlickerOn");
  EXPECT_TRUE(flicker_->IsFlickering());
  std::set<float> seen;
  // The first step already draws, because the timer starts at zero. Later waits last at most the
  // default 0.2 seconds, so the loop sees several draws.
  for (int i = 0; i < 120; ++i) {
    Step();
    EXPECT_GE(Value(), 0.3f);
    EXPECT_LE(Value(), 0.6f);
    seen.insert(Value());
  }
  EXPECT_GT(seen.size(), 3u);
  relay_->FlickerOff();
  EXPECT_FALSE(flicker_->IsFlickering());
  // Read with no step in between: StopFlicker writes the off value itself instead of leaving it to
  // Update.
  EXPECT_EQ(Value(), 0.0f);
  Step(30);
  EXPECT_EQ(Value(), 0.0f);
  relay_->FlickerOnAgain();
  // The old wait did not run down during the 30 steps off, so a value within one step relies on
  // the timer being cleared.
  Step();
  EXPECT_TRUE(flicker_->IsFlickering());
  EXPECT_GE(Value(), 0.3f);  // a new value at once
}

TEST_F(RandomMaterialFlickerTest, ARelayWithoutAFlickerLogsAndIgnoresTheCall) {
  relay_->SetFlicker(nullptr);
  relay_->FlickerOn();
  relay_->FlickerOff();
  // One error for each of the two calls; the flicker from SetUp still exists, but the relay no
  // longer points to it.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2);
  EXPECT_FALSE(flicker_->IsFlickering());
}

}  // namespace
}  // namespace cindral
