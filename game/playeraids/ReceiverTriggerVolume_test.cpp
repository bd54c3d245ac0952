// The bodies a trigger volume keeps.
#include "game/playeraids/ReceiverTriggerVolume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"

namespace cindral {
namespace {

class ReceiverTriggerVolumeTest : public engine::testing::EngineTest {
 protected:
  // The volume is given no position and the balls default to the origin, so a new ball starts out
  // overlapping the trigger box.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("Volume");
    object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume_ = object->AddComponent<ReceiverTriggerVolume>();
  }

  // The position is set before the collider and the body are added, so the ball never has a
  // collider at any place but the one asked for.
  engine::GameObject* Ball(const std::string& name, bool body, bool receiver,
                           engine::Vector3 at = {0, 0, 0}) {
    engine::GameObject* ball = engine::GameObject::Create(name);
    ball->GetTransform()->SetPosition(at);
    ball->AddComponent<engine::SphereCollider>();
    if (body) ball->AddComponent<engine::Rigidbody>();
    if (receiver) ball->AddComponent<TouchInterface>();
    return ball;
  }
  // Frames enough for a fixed step and the update after it.
  void Settle() { Step(2, GetWorld().Clock().fixed_delta_time); }

  ReceiverTriggerVolume* volume_ = nullptr;
};

TEST_F(ReceiverTriggerVolumeTest, KeepsBodiesThatCarryANamedComponent) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    bool body;
    bool receiver;
    bool inside;
  };
  // The second case has no names to fail on, so it shows that the rigid body is required before
  // the filter is asked. The third lists a component the ball lacks first, which shows that any
  // one name is enough.
  const Case cases[] = {
      {"any body", {}, true, false, true},
      {"no rigid body", {}, false, false, false},
      {"a body with the named component", {"Camera", "TouchInterface"}, true, true, true},
      {"a body without it", {"TouchInterface"}, true, false, false},
  };
  for (const Case& c : cases) {
    // The names must be set before the ball exists, because the volume applies them only when a
    // body enters.
    volume_->SetComponentNames(c.names);
    engine::GameObject* ball = Ball(c.what, c.body, c.receiver);
    Settle();
    EXPECT_EQ(volume_->Contains(ball), c.inside) << c.what;
    // Destroying the ball empties the volume again, so each case starts from an empty list and the
    // check below covers removal of a destroyed body.
    engine::DestroyImmediate(ball);
    Settle();
    EXPECT_TRUE(volume_->BodiesInside().empty()) << c.what;
  }
}

TEST_F(ReceiverTriggerVolumeTest, ABodyLeavesOnExitAndWhenItBecomesInactive) {
  engine::GameObject* leaving = Ball("Leaving", true, false);
  engine::GameObject* sleeping = Ball("Sleeping", true, false);
  Settle();
  ASSERT_TRUE(volume_->Contains(leaving));
  ASSERT_TRUE(volume_->Contains(sleeping));
  // The two balls leave by different routes: this one is moved far outside the box, while the
  // other stays where it was and only goes inactive, a state the volume's update also sweeps out.
  leaving->GetTransform()->SetPosition({50, 0, 0});
  sleeping->SetActive(false);
  Settle();
  EXPECT_TRUE(volume_->BodiesInside().empty());
}

}  // namespace
}  // namespace cindral
