#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Particles": for every target that has a particle system, clears it first
// when Clear Particles is set, then starts it or stops its emission, child systems included.
class ParticlesNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Particles";

  void Apply(bool start, const std::vector<GameObject*>& targets, bool clear);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<ParticlesNode>& a);
  static void RegisterType(TypeBuilder<ParticlesNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
