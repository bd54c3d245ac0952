#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/vscript/GraphLogic.h"

namespace cindral {

// The nested graphs a graph class holds, by member name, for the graph-state saver: the
// engine's registry describes a graph's variables, this table its nested graphs. A graph class
// declares them where it registers its variables:
//
//   static void RegisterType(engine::TypeBuilder<Study>& t) {
//     t.Base<engine::ScriptGraph>().Field("trainStarted", &Study::train_started_);
//     NestedGraphRegistry::Declare("train_", &Study::train_);
//   }
class NestedGraphRegistry {
 public:
  using Accessor = std::function<engine::GraphLogic*(engine::GraphLogic& owner)>;

  // A nested graph held by value in a member of G. Declaring a name again changes nothing.
  template <class G, class N>
  static void Declare(std::string name, N G::*member) {
    static_assert(std::is_base_of_v<engine::GraphLogic, G>);
    static_assert(std::is_base_of_v<engine::GraphLogic, N>);
    Declare(typeid(G), std::move(name), [member](engine::GraphLogic& owner) {
      return static_cast<engine::GraphLogic*>(&(static_cast<G&>(owner).*member));
    });
  }
  static void Declare(std::type_index owner_type, std::string name, Accessor get);

  // The nested graphs a declared graph holds (by label), then those declared here for the
  // owner's own class, in declaration order (null ones left out).
  static std::vector<std::pair<std::string, engine::GraphLogic*>> NestedOf(
      engine::GraphLogic& owner);
};

}  // namespace cindral
