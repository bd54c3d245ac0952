/*
 * Drives the node through its adapter, as a graph would, and compares who heard the event, in
 * which order and from which sender. The fixture builds a chain of three objects and one object
 * apart from it, each with a listener that writes to one shared list, so the list's order is the
 * delivery order.
 */
#include "engine/vscript/SendCustomEventNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/CustomEvent.h"

namespace engine {
namespace {

class SendCustomEventNodeTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    root_ = GameObject::Create("Root");
    middle_ = GameObject::Create("Middle", root_->GetTransform());
    leaf_ = GameObject::Create("Leaf", middle_->GetTransform());
    other_ = GameObject::Create("Other");
    // An entry reads receiver:event:sender, so "Root:ring:Middle" means that Root heard ring sent
    // by Middle; a dash stands for no sender.
    for (GameObject* o : {root_, middle_, leaf_, other_}) {
      o->AddComponent<CustomEvent>()->OnCustomEvent.Add(
          [this, o](Object*, const CustomEvent::Args& args) {
            heard_.push_back(o->Name() + ":" + args.event_name + ":" +
                             (args.sender.Get() ? args.sender.Get()->Name() : "-"));
          });
    }
  }
  GameObject *root_, *middle_, *leaf_, *other_;
  std::vector<std::string> heard_;
};

TEST_F(SendCustomEventNodeTest, DeliversUpwardsDownwardsOrToAll) {
  struct Case {
    int send_to;
    GameObject* sender;
    std::vector<std::string> heard;
    int warnings = 0;
  };
  // Sending up from Middle reaches Middle and then Root but not Leaf; sending down reaches Middle
  // and then Leaf but not Root. The sender itself hears the event both ways.
  const Case cases[] = {
      {0, middle_, {"Middle:ring:Middle", "Root:ring:Middle"}},
      {1, middle_, {"Middle:ring:Middle", "Leaf:ring:Middle"}},
      {2, leaf_, {"Root:ring:Leaf", "Middle:ring:Leaf", "Leaf:ring:Leaf", "Other:ring:Leaf"}},
      {0, nullptr, {"Other:ring:Other"}},  // the owner is the sender
      // Any other number is sent upwards, with a warning.
      {3, middle_, {"Middle:ring:Middle", "Root:ring:Middle"}, 1},
      {-1, leaf_, {"Leaf:ring:Leaf", "Middle:ring:Leaf", "Root:ring:Leaf"}, 1},
  };
  const NodeAdapterBase& a = AdapterFor<SendCustomEventNode>();
  SendCustomEventNode node;
  // Other lies outside the chain, so the case without a sender can only pass if the owner took its
  // place.
  node.SetOwner(other_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.send_to);
    // Both records grow from call to call and must be emptied for each case to be judged alone.
    heard_.clear();
    Logged().Clear();
    ASSERT_TRUE(a.Call(
        node, "In",
        {{"Event Name", "ring"}, {"Send To", c.send_to}, {"Event Sender", Variant(c.sender)}}));
    EXPECT_EQ(heard_, c.heard);
    EXPECT_EQ(Logged().Count(LogLevel::kWarning), c.warnings) << Logged().Dump();
  }
  // The event component's adapter carries the name and the sender.
  const NodeAdapterBase& events = AdapterFor<CustomEvent>();
  int event = -1, arg = -1;
  ASSERT_TRUE(events.FindEventArg("Event Name", event, arg));
  EXPECT_EQ(events.Events()[static_cast<size_t>(event)].name, "On Custom Event");
}

}  // namespace
}  // namespace engine
