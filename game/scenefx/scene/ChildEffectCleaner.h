#pragma once

#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Removes the visible parts of an object on a level script's command: the renderers and mesh
// filters of all its children (inactive ones too), or only its own. The removal is remembered
// in the save and done again when the object comes back.
class ChildEffectCleaner : public SaveableBehaviour {
 public:
  void Start() override;

  void Clean();
  bool Cleaned() const { return cleaned_; }
  void SetIncludeChildren(bool include) { include_children_ = include; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ChildEffectCleaner>& t);

 private:
  bool include_children_ = true;
  bool cleaned_ = false;
  bool started_ = false;
};

}  // namespace cindral
