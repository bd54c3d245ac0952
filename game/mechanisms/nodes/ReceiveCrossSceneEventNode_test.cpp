/*
 * Exercises the receiver against the real event manager: names sent live, names replayed to a
 * newly active scene, and silence while disabled. Each receiver made here appends what it hears to
 * heard_, so comparing the whole list also catches wrong order and duplicates.
 */
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using Strings = std::vector<std::string>;

class ReceiveCrossSceneEventNodeTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    game_ = MakeSaveScene("Game", /*game_scene=*/true);
    events_ = CrossSceneEventManager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use events_
    // without a null check.
    ASSERT_NE(events_, nullptr);
  }
  ReceiveCrossSceneEventNode* MakeReceiver(engine::Scene* scene) {
    auto* node =
        engine::GameObject::CreateIn(scene, "Receiver")->AddComponent<ReceiveCrossSceneEventNode>();
    node->EventReceived.Add(
        [this](engine::Object*, const ReceiveCrossSceneEventNode::EventArgs& args) {
          heard_.push_back(args.EventName());
        });
    return node;
  }

  engine::Scene* game_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  Strings heard_;
};

TEST_F(ReceiveCrossSceneEventNodeTest, EverySentNameIsHeardAndLogged) {
  ReceiveCrossSceneEventNode* node = MakeReceiver(game_);
  // The tests step once after making a receiver and before relying on its subscription.
  Step();
  EXPECT_TRUE(node->IsSubscribed());
  events_->SendEvent("DoorOpened");
  events_->SendEvent("LampLit");
  // A node that heard one send through both of its subscriptions would leave four entries here
  // instead of two.
  EXPECT_EQ(heard_, (Strings{"DoorOpened", "LampLit"}));
  for (const char* name : {"DoorOpened", "LampLit"}) {
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo,
                                  std::string(ReceiveCrossSceneEventNode::kLogPrefix) + name));
  }
}

TEST_F(ReceiveCrossSceneEventNodeTest, ANewlyActiveSceneHearsTheEventsFiredBefore) {
  // Sent before the receiver exists, so it can be heard only through the replay that
  // DeliverPending makes after the scene switch.
  events_->SendEvent("DoorOpened");
  engine::Scene* area = MakeSaveScene("Garden");
  MakeReceiver(area);
  Step();
  ASSERT_TRUE(engine::SceneManager::SetActiveScene(area));
  events_->DeliverPending();
  EXPECT_EQ(heard_, (Strings{"DoorOpened"}));
}

TEST_F(ReceiveCrossSceneEventNodeTest, ItListensOnlyWhileEnabledAndNeverTwice) {
  ReceiveCrossSceneEventNode* node = MakeReceiver(game_);
  Step();
  node->SetEnabled(false);
  EXPECT_FALSE(node->IsSubscribed());
  events_->SendEvent("Missed");
  node->SetEnabled(true);
  node->OnEnable();  // a second enable keeps the one subscription
  events_->SendEvent("Heard");
  EXPECT_EQ(heard_, (Strings{"Heard"}));
}

}  // namespace
}  // namespace cindral
