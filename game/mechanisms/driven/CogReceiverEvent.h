#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

class CogReceiver;

// "Cog Receiver Event": tells the level graphs that a cog was placed in, or taken out of, the
// cog receiver on its object.
class CogReceiverEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/Cog Receiver Event";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Cog Receiver Event";
  static constexpr const char* kDescription = "Fires when a cog is added or removed";

  engine::Event<engine::EventArgs> CogPlaced;   // output "Cog Placed"
  engine::Event<engine::EventArgs> CogRemoved;  // output "Cog Removed"

  void Start() override;

  static void DescribeSockets(engine::NodeAdapter<CogReceiverEvent>& a) {
    a.Requires("CogReceiver")
        .Raises("Cog Placed", &CogReceiverEvent::CogPlaced)
        .Raises("Cog Removed", &CogReceiverEvent::CogRemoved);
  }

  static void RegisterType(engine::TypeBuilder<CogReceiverEvent>& t);

 private:
  engine::ScopedSubscription placed_;
  engine::ScopedSubscription removed_;
};

}  // namespace cindral
