#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

// Marks the scene's script master object, the holder of the event components that many graphs
// share. With several masters loaded (an area scene brings its own), the primary one wins.
class ScriptMasterComponent : public Component {
 public:
  bool IsPrimary() const { return primary_; }
  void SetPrimary(bool primary) { primary_ = primary; }

  static void RegisterType(TypeBuilder<ScriptMasterComponent>& t);

 private:
  bool primary_ = false;
};

}  // namespace engine
