#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class VisibilityController;

// Switches two authored groups of effects on and off, one call each, for the level data
// (usually animation events of this object's own animation, which is why that animation is
// never played or stopped by a group). On: particles play, behaviours enable, animations play,
// visibility controllers show; off does the reverse. Group B also has a one-shot sound when it
// comes on and can put materials back on a renderer when it goes off. Every toggle hides under
// one shared key, not saved.
class EffectGroupToggle : public engine::Behaviour {
 public:
  // One group's lists (the fields are flat for the scene files).
  struct Group {
    std::vector<engine::Ref<VisibilityController>>& visibility;
    std::vector<engine::Ref<engine::Animation>>& animations;
    std::vector<engine::Ref<engine::ParticleSystem>>& particles;
    std::vector<engine::Ref<engine::Behaviour>>& behaviours;
  };

  void Awake() override;

  void GroupAOn() { Switch(GroupA(), true, "A"); }
  void GroupAOff() { Switch(GroupA(), false, "A"); }
  void GroupBOn();
  void GroupBOff();

  Group GroupA() { return {visibility_a_, animations_a_, particles_a_, behaviours_a_}; }
  Group GroupB() { return {visibility_b_, animations_b_, particles_b_, behaviours_b_}; }
  void SetRestore(engine::Renderer* renderer,
                  std::vector<engine::Ref<engine::Material>> materials) {
    restore_renderer_ = renderer;
    restore_materials_ = std::move(materials);
  }
  void SetOnSound(engine::AudioClip* clip) { on_sound_ = clip; }

  static void RegisterType(engine::TypeBuilder<EffectGroupToggle>& t);

 private:
  void Switch(const Group& group, bool on, const char* name);

  std::vector<engine::Ref<VisibilityController>> visibility_a_;
  std::vector<engine::Ref<engine::Animation>> animations_a_;
  std::vector<engine::Ref<engine::ParticleSystem>> particles_a_;
  std::vector<engine::Ref<engine::Behaviour>> behaviours_a_;
  std::vector<engine::Ref<VisibilityController>> visibility_b_;
  std::vector<engine::Ref<engine::Animation>> animations_b_;
  std::vector<engine::Ref<engine::ParticleSystem>> particles_b_;
  std::vector<engine::Ref<engine::Behaviour>> behaviours_b_;
  engine::Ref<engine::Renderer> restore_renderer_;
  std::vector<engine::Ref<engine::Material>> restore_materials_;
  engine::Ref<engine::AudioClip> on_sound_;
};

}  // namespace cindral
