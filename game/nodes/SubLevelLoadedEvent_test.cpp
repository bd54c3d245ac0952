// Both sub-level event nodes.
#include "game/nodes/SubLevelLoadedEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/SubLevelLockEvent.h"

namespace cindral {
namespace {

using engine::GameObject;

// What one node passed on: event, sender and area name.
struct Heard {
  std::string event;
  // Compared by pointer, so an expected entry names the exact node that must have raised the
  // event.
  engine::Object* sender;
  std::string name;
  bool operator==(const Heard&) const = default;
};

// Keeps what all nodes raise in one list, so a test checks the order between nodes as well as the
// content of each event. Nodes are only created by MakeNode; they look for the controller later,
// when Step lets them start.
class SubLevelEventNodesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    // Created before any node starts, so that CindralController::Instance() is there for their
    // Start.
    controller_ = GameObject::Create("Controller")->AddComponent<CindralController>();
  }

  template <class N>
  N* MakeNode(const std::string& graph) {
    return GameObject::Create(graph)->AddComponent<N>();
  }

  void Listen(engine::Event<SubLevelEventArgs>& event, const std::string& label) {
    // The label is copied into the handler because the handler runs long after Listen has
    // returned.
    event.Add([this, label](engine::Object* sender, const SubLevelEventArgs& args) {
      heard_.push_back({label, sender, args.Name});
    });
  }

  void Raise(engine::Event<SubLevelEventArgs>& event, const std::string& name) {
    // The controller is the sender here, so a node that merely forwarded the original sender would
    // fail the comparison with its own pointer.
    event.Invoke(controller_, SubLevelEventArgs{name});
  }

  CindralController* controller_ = nullptr;
  std::vector<Heard> heard_;
};

TEST_F(SubLevelEventNodesTest, EachNodePassesOnItsEventsAsItsOwnSender) {
  auto* garden = MakeNode<SubLevelLoadedEvent>("GardenGraph");
  auto* kitchen = MakeNode<SubLevelLoadedEvent>("KitchenGraph");
  auto* locks = MakeNode<SubLevelLockEvent>("LockGraph");
  Listen(garden->OnLevelLoaded, "loaded");
  Listen(garden->OnLevelUnloaded, "unloaded");
  Listen(kitchen->OnLevelLoaded, "loaded");
  Listen(locks->OnLevelLocked, "locked");
  Listen(locks->OnLevelUnlocked, "unlocked");
  Step();  // the nodes subscribe when they start

  Raise(controller_->SubLevelLoaded, "Garden");
  Raise(controller_->SubLevelUnloaded, "Garden");
  Raise(controller_->SubLevelLocked, "Attic");
  Raise(controller_->SubLevelUnlocked, "Attic");
  // Garden comes before kitchen because it was created first and so subscribed first. Kitchen also
  // receives the unload, but nothing listens to its OnLevelUnloaded, so five entries are expected
  // and not six.
  EXPECT_EQ(heard_, (std::vector<Heard>{{"loaded", garden, "Garden"},
                                        {"loaded", kitchen, "Garden"},
                                        {"unloaded", garden, "Garden"},
                                        {"locked", locks, "Attic"},
                                        {"unlocked", locks, "Attic"}}));
}

TEST_F(SubLevelEventNodesTest, ANodeWithoutSubscribersStillListensAndRaisesNothing) {
  MakeNode<SubLevelLoadedEvent>("Graph");
  MakeNode<SubLevelLockEvent>("Graph");
  Step();
  // One node of each type has started, so each controller event has exactly one handler, whether
  // or not a graph listens to the node.
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), 1);
  EXPECT_EQ(controller_->SubLevelUnlocked.Count(), 1);
  // Listen was not called, so these raises reach node events that have no handlers.
  Raise(controller_->SubLevelLoaded, "Garden");
  Raise(controller_->SubLevelLocked, "Garden");
  EXPECT_TRUE(heard_.empty());
}

// The controller outlives an area's graphs: a node that goes takes its handlers with it.
TEST_F(SubLevelEventNodesTest, ANodeThatGoesLeavesNoHandlerOnTheController) {
  auto* loaded = MakeNode<SubLevelLoadedEvent>("AreaGraph");
  auto* locks = MakeNode<SubLevelLockEvent>("AreaGraph");
  Step();
  // Destroyed at once, so that the handlers are already gone when the counts below are read.
  engine::DestroyImmediate(loaded->GetGameObject());
  engine::DestroyImmediate(locks->GetGameObject());
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), 0);
  EXPECT_EQ(controller_->SubLevelUnloaded.Count(), 0);
  EXPECT_EQ(controller_->SubLevelLocked.Count(), 0);
  EXPECT_EQ(controller_->SubLevelUnlocked.Count(), 0);
}

TEST_F(SubLevelEventNodesTest, ANodeStartedWithoutAControllerSubscribesNothing) {
  // The controller must go before Step, since the nodes look it up when they start.
  engine::DestroyImmediate(controller_->GetGameObject());
  MakeNode<SubLevelLoadedEvent>("Graph");
  MakeNode<SubLevelLockEvent>("Graph");
  Step();
  // One warning from each of the two nodes.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 2);
  // A new controller gets no handlers, because the nodes looked for one only in Start.
  controller_ = GameObject::Create("Late")->AddComponent<CindralController>();
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), 0);
}

}  // namespace
}  // namespace cindral
