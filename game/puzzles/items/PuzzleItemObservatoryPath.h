#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A puzzle item on an observatory path node: solved when the camera rig reaches the node; a
// material value shows whether the item is active.
class PuzzleItemObservatoryPath : public PuzzleItem {
 public:
  static constexpr const char* kDefaultIndicatorProperty = "_Active";

  void Start() override;
  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;
  void RefreshIndicator();

  void SetIndicator(engine::Renderer* renderer, int material_index) {
    indicator_renderer_ = renderer;
    indicator_material_index_ = material_index;
  }
  const std::string& IndicatorProperty() const { return indicator_property_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemObservatoryPath>& t);

 private:
  void OnReached(engine::Object* sender, const engine::EventArgs& args);

  engine::Ref<engine::Renderer> indicator_renderer_;
  int indicator_material_index_ = 0;
  std::string indicator_property_ = kDefaultIndicatorProperty;
  engine::ScopedSubscription reached_;
};

}  // namespace cindral
