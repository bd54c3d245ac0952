/*
 * Checks which frame callbacks are found for a behaviour class and which mask its instances carry.
 * The first test asks FrameCallbacksOf about small classes that declare callbacks in different
 * ways. The second makes real components in a scene by several routes and compares their stored
 * masks.
 */
#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

constexpr unsigned kFixed = FrameCallback::kFixedUpdate;
constexpr unsigned kUpdate = FrameCallback::kUpdate;
constexpr unsigned kLate = FrameCallback::kLateUpdate;
constexpr unsigned kAll = FrameCallback::kAll;

// Overrides hooks outside the three per-frame callbacks, so its mask must stay 0.
class Idle : public Behaviour {
 public:
  void Awake() override {}
  void Start() override {}
  void OnEnable() override {}
};
class UpdateOnly : public Behaviour {
 public:
  void Update() override {}
};
class LateBase : public Behaviour {
 public:
  void LateUpdate() override {}
};
// Declares nothing itself: the type of &LateGrandchild::LateUpdate names LateBase, which isn't
// Behaviour, so the bit is still set.
class LateGrandchild : public LateBase {};
class LateAndFixed : public LateGrandchild {
 public:
  void FixedUpdate() override {}
};
// Overloads and hiding names cannot be read plainly: they count as overrides.
class OverloadedUpdate : public Behaviour {
 public:
  void Update() override {}
  void Update(int) {}
};
class HidingUpdate : public Behaviour {
 public:
  void Update(int) {}
};
// Access is checked inside the requires expression, so the private name makes it false and the
// else branch sets the bit.
class PrivateUpdate : public Behaviour {
 private:
  void Update() override {}
};
// A pointer to a noexcept member converts to the plain kind, so this counts as an ordinary
// override.
class NoexceptUpdate : public Behaviour {
 public:
  void Update() noexcept override {}
};
class Everything : public Behaviour {
 public:
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};
class Registered : public UpdateOnly {};

TEST(FrameCallbacksTest, FoundFromTheOverridesAlongTheClassChain) {
  EXPECT_EQ(Behaviour::FrameCallbacksOf<Behaviour>(), 0u);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<Idle>(), 0u);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<UpdateOnly>(), kUpdate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<LateBase>(), kLate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<LateGrandchild>(), kLate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<LateAndFixed>(), kLate | kFixed);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<OverloadedUpdate>(), kUpdate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<HidingUpdate>(), kUpdate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<PrivateUpdate>(), kUpdate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<NoexceptUpdate>(), kUpdate);
  EXPECT_EQ(Behaviour::FrameCallbacksOf<Everything>(), kAll);
}

class FrameCallbacksWorldTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Registered>("FrameCallbacksRegistered");
    MakeScene();
  }
};

TEST_F(FrameCallbacksWorldTest, KnownWhereverTheTypeIsKnownElseEverything) {
  GameObject* o = GameObject::Create("o");
  auto* typed = o->AddComponent<Registered>();
  auto* by_name = dynamic_cast<Behaviour*>(o->AddComponent("FrameCallbacksRegistered"));
  // make_unique bypasses MakeObject, so AfterMake doesn't run and the mask keeps its initial kAll.
  auto* made_elsewhere = dynamic_cast<Behaviour*>(o->AddComponent(std::make_unique<Registered>()));
  ASSERT_NE(by_name, nullptr);
  ASSERT_NE(made_elsewhere, nullptr);
  EXPECT_EQ(typed->FrameCallbacks(), kUpdate);
  EXPECT_EQ(by_name->FrameCallbacks(), kUpdate);
  // Made without its type: visited for every callback, as a safe default.
  EXPECT_EQ(made_elsewhere->FrameCallbacks(), kAll);
  GameObject* copy = Instantiate(o);
  ASSERT_NE(copy, nullptr);
  // Even the copy of the component that carried kAll must report kUpdate: the mask comes from the
  // copy's type, not from its source.
  for (Registered* r : copy->GetComponents<Registered>()) EXPECT_EQ(r->FrameCallbacks(), kUpdate);
}

}  // namespace
}  // namespace engine
