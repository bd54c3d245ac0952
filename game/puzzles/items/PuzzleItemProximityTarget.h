#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace engine {
class Material;
}

namespace cindral {

// A target that glows while one of its watched objects is within ProximityRadius, plays a
// clip each time one comes close, and is solved while one is close and every rest item is at
// rest; it goes dark and unsolves when they leave. Runs only while active.
class PuzzleItemProximityTarget : public PuzzleItem {
 public:
  static constexpr const char* kDefaultGlowProperty = "_Glow";

  void Start() override;
  void Update() override;
  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;

  bool IsClose() const { return close_; }
  float BaseValue() const { return base_value_; }

  void SetTargets(std::vector<engine::Ref<engine::Transform>> targets) {
    targets_ = std::move(targets);
  }
  void SetProximityRadius(float radius) { proximity_radius_ = radius; }
  void SetGlowValue(float value) { glow_value_ = value; }
  void SetEnterClip(engine::AudioClip* clip) { enter_clip_ = clip; }
  void SetRestItems(std::vector<engine::Ref<PuzzleItemRotatable>> items) {
    rest_items_ = std::move(items);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemProximityTarget>& t);

 private:
  // The object's renderer's own material; null (logged once) without one.
  engine::Material* GlowMaterial();
  void SetGlow(float value);
  bool RestItemsAtRest();

  std::vector<engine::Ref<engine::Transform>> targets_;
  std::string glow_property_ = kDefaultGlowProperty;
  float proximity_radius_ = 0.14f;
  float glow_value_ = 0.8f;
  engine::Ref<engine::AudioClip> enter_clip_;
  std::vector<engine::Ref<PuzzleItemRotatable>> rest_items_;

  float base_value_ = 0.0f;
  bool base_value_read_ = false;
  bool close_ = false;
  bool missing_renderer_logged_ = false;
  bool missing_rest_item_logged_ = false;
};

}  // namespace cindral
