#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// "Receive QM event": tells the level graphs of every cross-scene event, both as it is sent and
// as the fired events are replayed for a newly active scene. It does not filter: the graphs
// compare the name. Placed on the game controller's object; listens while enabled.
class ReceiveCrossSceneEventNode : public engine::GraphEventNode {
 public:
  static constexpr const char* kFriendlyName = "Receive QM event";
  static constexpr const char* kDescription =
      "Event receiver for custom QM events sent by SendQMEvent node. Use Gamecontroller as "
      "instance";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kLogPrefix = "Cross-scene event received: ";

  struct EventArgs {
    std::string event_name;
    const std::string& EventName() const { return event_name; }  // "Event Name"
  };
  using EventHandler = engine::Event<EventArgs>::Handler;

  engine::Event<EventArgs> EventReceived;  // output "Event Received"

  ~ReceiveCrossSceneEventNode() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsSubscribed() const { return subscribed_; }

  static void DescribeSockets(engine::NodeAdapter<ReceiveCrossSceneEventNode>& a) {
    a.Raises<EventArgs>(
        "Event Received", &ReceiveCrossSceneEventNode::EventReceived,
        {{"Event Name", [](const EventArgs& e) { return engine::Variant(e.event_name); }}});
  }
  static void RegisterType(engine::TypeBuilder<ReceiveCrossSceneEventNode>& t);

 private:
  void OnEvent(engine::Object* sender, const std::string& event_name);
  void Unsubscribe();

  engine::Subscription sent_;
  engine::Subscription received_;
  bool subscribed_ = false;
};

}  // namespace cindral
