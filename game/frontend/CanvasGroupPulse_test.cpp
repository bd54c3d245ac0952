/*
 * Runs the pulse on a parent and child that each carry a canvas group, stepping the clock by hand
 * and reading both alphas after the frame.
 */
#include "game/frontend/CanvasGroupPulse.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class CanvasGroupPulseTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    root_ = engine::GameObject::Create("Button");
    own_ = root_->AddComponent<engine::CanvasGroup>();
    child_ = engine::GameObject::Create("Glow", root_->GetTransform())
                 ->AddComponent<engine::CanvasGroup>();
  }

  CanvasGroupPulse* AddPulse(bool include_children) {
    auto* pulse = root_->AddComponent<CanvasGroupPulse>();
    // Called even for false; it collects the groups again under the chosen setting.
    pulse->SetIncludeChildren(include_children);
    return pulse;
  }

  engine::GameObject* root_ = nullptr;
  engine::CanvasGroup* own_ = nullptr;
  engine::CanvasGroup* child_ = nullptr;
};

TEST_F(CanvasGroupPulseTest, TheGroupsFollowATriangleOnGameTimeAndEndOpaque) {
  auto* pulse = AddPulse(true);  // period 1: a cycle of 0.8 s
  struct Case {
    float dt, alpha;
  };
  // The clock reaches 0.2, 0.4, 0.7 and 0.9 s. With 0.4 s up and 0.4 s down, 0.7 is 0.1 s before
  // the end of the fall and 0.9 is 0.1 s into the next rise, so both give 0.25.
  const Case cases[] = {{0.2f, 0.5f}, {0.2f, 1.0f}, {0.3f, 0.25f}, {0.2f, 0.25f}};
  for (const Case& c : cases) {
    Step(1, c.dt);
    EXPECT_NEAR(own_->Alpha(), c.alpha, 1e-4f);
    EXPECT_NEAR(child_->Alpha(), c.alpha, 1e-4f);
  }
  // The alpha was 0.25, so the 1 read without another step comes from OnDisable.
  pulse->SetEnabled(false);
  EXPECT_EQ(own_->Alpha(), 1.0f);
  EXPECT_EQ(child_->Alpha(), 1.0f);
}

TEST_F(CanvasGroupPulseTest, WithoutChildrenOnlyTheOwnGroupPulses) {
  AddPulse(false);
  Step(1, 0.2f);
  EXPECT_NEAR(own_->Alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(child_->Alpha(), 1.0f);
}

}  // namespace
}  // namespace cindral
