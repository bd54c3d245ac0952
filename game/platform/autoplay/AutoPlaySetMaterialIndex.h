#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Picks a material of the target's material swapper.
class AutoPlaySetMaterialIndex : public AutoPlayAction {
 public:
  void SetIndex(int index) { index_ = index; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetMaterialIndex>& t);

 private:
  int index_ = 0;
};

}  // namespace cindral
