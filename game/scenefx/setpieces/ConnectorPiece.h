#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// A movable piece of a connector network: the points where nodes attach to it and the points
// where it attaches to other pieces. Data only; the network reads it.
class ConnectorPiece : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>>& NodeContacts() { return node_contacts_; }
  const std::vector<engine::Ref<engine::Transform>>& NodeContacts() const { return node_contacts_; }
  std::vector<engine::Ref<engine::Transform>>& LinkContacts() { return link_contacts_; }
  const std::vector<engine::Ref<engine::Transform>>& LinkContacts() const { return link_contacts_; }

  static void RegisterType(engine::TypeBuilder<ConnectorPiece>& t) {
    t.Base<engine::Behaviour>()
        .Field("nodeContacts", &ConnectorPiece::node_contacts_)
        .Field("linkContacts", &ConnectorPiece::link_contacts_);
  }

 private:
  std::vector<engine::Ref<engine::Transform>> node_contacts_;
  std::vector<engine::Ref<engine::Transform>> link_contacts_;
};

}  // namespace cindral
