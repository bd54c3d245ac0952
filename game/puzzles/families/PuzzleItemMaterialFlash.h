#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// Every touch toggles it between solved and unsolved; its material colours blend over the
// transition time to the colour of the new state and also follow its puzzle state. It runs only
// while a blend is under way.
class PuzzleItemMaterialFlash : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;

  const engine::Color& TargetColour() const { return target_colour_; }
  float BlendTimeLeft() const { return blend_time_; }
  void SetColours(const engine::Color& active, const engine::Color& solved,
                  const engine::Color& inactive) {
    active_colour_ = active;
    solved_colour_ = solved;
    inactive_colour_ = inactive;
  }
  void SetColourProperties(std::vector<std::string> properties) {
    colour_properties_ = std::move(properties);
  }
  void SetTransitionTime(float seconds) { transition_time_ = seconds; }
  void SetMaterialIndex(int index) { material_index_ = index; }
  void SetTouchClip(engine::AudioClip* clip) { touch_clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMaterialFlash>& t);

 private:
  // The colour of the state at once: inactive unless active, then solved or active.
  void ApplyStateColour();
  void StartBlend(const engine::Color& target);
  engine::Material* TargetMaterial();
  void SetColour(const engine::Color& colour);

  engine::Ref<engine::AudioClip> touch_clip_;
  float transition_time_ = 1.0f;
  int material_index_ = 0;
  engine::Color active_colour_{0, 0, 0, 0};
  engine::Color solved_colour_{0, 0, 0, 0};
  engine::Color inactive_colour_{0, 0, 0, 0};
  std::vector<std::string> colour_properties_;

  engine::Color target_colour_{0, 0, 0, 0};
  float blend_time_ = 0.0f;
  engine::Ref<engine::Renderer> renderer_;
  bool index_logged_ = false;
};

}  // namespace cindral
