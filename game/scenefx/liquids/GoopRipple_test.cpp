// Ripples: the ring profile written inside the ring only, the end of a ripple's time, authored
// values that would give NaN, and the spawner's pool.
#include "game/scenefx/liquids/GoopRipple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/liquids/GoopRippleSpawner.h"
#include "game/scenefx/liquids/GoopTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

class GoopRippleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());  // pools copy their prefab
    scene_ = MakeScene();
    mesh_ = testing::MakeGoopGrid(5);
    surface_ = testing::MakeGoopSurface(scene_, mesh_.get(), &material_);
    surface_->SetActivationMode(1, true);
    Step();
  }

  // A ripple at the centre vertex of the pool (world (0, 0, 10)).
  GoopRipple* MakeRipple(float lifetime, float start_radius) {
    auto* ripple = engine::GameObject::CreateIn(scene_, "Ripple")->AddComponent<GoopRipple>();
    ripple->GetTransform()->SetPosition({0, 0, 10});
    ripple->SetShape(lifetime, start_radius, 0.5f, 2.0f, 0.0f);
    return ripple;
  }

  engine::Scene* scene_ = nullptr;
  std::unique_ptr<engine::Mesh> mesh_;
  engine::Shader shader_{"Liquid"};
  engine::Material material_{&shader_};
  GoopSurface* surface_ = nullptr;
};

TEST_F(GoopRippleTest, WritesTheDampedSineInsideTheRingOnly) {
  GoopRipple* ripple = MakeRipple(1.0f, 1.5f);
  EXPECT_FALSE(ripple->Enabled());     // idle until played
  surface_->SetRippleOffset(2, 0.7f);  // (0, -2): outside the ring
  surface_->SetRippleOffset(7, 0.7f);  // (0, -1): inside
  ripple->Play({engine::Ref<GoopSurface>(surface_)});
  engine::Time::SetTimeScale(0.0f);  // the surface's decay stays out of the reading
  Step();
  // f = 1 on a paused clock; at d = 1: delta = -0.5.
  float expected = 0.5f * std::sin(-0.5f * 2.0f) * (-0.5f / 1.5f + 1.0f);
  EXPECT_NEAR(surface_->RippleOffset(7), expected, 1e-5f);
  EXPECT_FLOAT_EQ(surface_->RippleOffset(2), 0.7f);
  EXPECT_NEAR(surface_->RippleOffset(12), 0.0f, 1e-4f);  // zero at the centre
}

TEST_F(GoopRippleTest, ARippleEndsWhenItsTimeIsUpAndALifetimeOfZeroNeverDividesByIt) {
  struct Case {
    float lifetime;
    float time_scale;
    int errors;
  };
  // With time running a lifetime of 0 ends in the first frame; on a paused clock the ripple
  // would compute 0 / 0, so it is refused with one error.
  const Case cases[] = {{0.0f, 1.0f, 0}, {0.0f, 0.0f, 1}, {0.05f, 1.0f, 0}};
  for (const Case& c : cases) {
    Logged().Clear();
    engine::Time::SetTimeScale(c.time_scale);
    GoopRipple* ripple = MakeRipple(c.lifetime, 3.0f);
    ripple->Play({engine::Ref<GoopSurface>(surface_)});
    Step(4);
    EXPECT_FALSE(ripple->Enabled()) << c.lifetime;
    for (int i = 0; i < surface_->VertexCount(); ++i)
      EXPECT_TRUE(std::isfinite(surface_->RippleOffset(i)));
    EXPECT_EQ(Logged().Count(LogLevel::kError), c.errors) << Logged().Dump();
  }
}

TEST_F(GoopRippleTest, TheSpawnerStartsNoneWhileAllRunAndStillRearms) {
  GoopRipple* prefab = MakeRipple(10.0f, 0.5f);
  auto* spawner = surface_->GetGameObject()->AddComponent<GoopRippleSpawner>();
  spawner->SetPrefab(prefab, 2);
  spawner->SetInterval(0.1f, {0.0f, 0.0f});
  Step();
  ASSERT_EQ(spawner->Ripples().size(), 2u);
  EXPECT_EQ(spawner->Surfaces().size(), 1u);  // its own surface joined
  EXPECT_EQ(spawner->Ripples()[0].Get()->GetTransform()->Parent(), spawner->GetTransform());
  auto running = [&] {
    int n = 0;
    for (const auto& r : spawner->Ripples()) n += r.Get()->Enabled() ? 1 : 0;
    return n;
  };
  EXPECT_TRUE(StepUntil([&] { return running() == 2; }, 30));
  // Both busy: the next tick starts none and re-arms.
  EXPECT_TRUE(StepUntil([&] { return spawner->Countdown() < 0.0f; }, 30));
  Step();
  EXPECT_EQ(running(), 2);
  EXPECT_FLOAT_EQ(spawner->Countdown(), 0.1f);

  // Without a prefab nothing ever ripples.
  auto* empty = engine::GameObject::CreateIn(scene_, "Dry")->AddComponent<GoopRippleSpawner>();
  Step(60);
  EXPECT_TRUE(empty->Ripples().empty());
}

}  // namespace
}  // namespace cindral
