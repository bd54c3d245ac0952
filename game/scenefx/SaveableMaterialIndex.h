#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Switches a group of renderers between numbered material sets and saves the choice. Renderers
// carry no materials yet: this keeps the set number and its range; the material swap itself
// comes with the scene-effects issue.
class SaveableMaterialIndex : public SaveableBehaviour {
 public:
  // Ignored when negative or not below SetCount.
  void ApplyIndex(int index);
  int CurrentIndex() const { return current_index_; }
  int SetCount() const { return set_count_; }
  void SetSetCount(int count) { set_count_ = count; }

  static void RegisterType(engine::TypeBuilder<SaveableMaterialIndex>& t);

 private:
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  int set_count_ = 0;
  int current_index_ = 0;
};

}  // namespace cindral
