#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/nodes/CrossSceneReference.h"

namespace cindral {

// Ties a puzzle item or a face to its hint: sits on the same object and names the hint's
// definition, whose key addresses the hint in the HintManager.
class HintLink : public engine::Component {
 public:
  CrossSceneReference* Hint() const { return hint_.Get(); }
  void SetHint(CrossSceneReference* hint) { hint_ = hint; }

  // The hint's key; empty without a hint.
  std::string Key() const;

  static void RegisterType(engine::TypeBuilder<HintLink>& t);

 private:
  engine::Ref<CrossSceneReference> hint_;
};

}  // namespace cindral
