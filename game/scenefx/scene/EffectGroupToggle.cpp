/*
 * Turns one of two lists of effects on or off through a common routine, Switch, which goes through
 * particles, behaviours, animations and visibility controllers in that order. Gaps in a list are
 * logged and passed over, so the remaining entries still switch. Group B adds a sound before it
 * switches on and a material restore after it switches off. Controllers are hidden under a key
 * made from the class, so toggles do not hide independently of each other.
 */
#include "game/scenefx/scene/EffectGroupToggle.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

namespace {

// Yields the entries that are still there; a missing one is logged once per switch.
template <class T, class F>
void ForEachPresent(const std::vector<engine::Ref<T>>& list, const engine::Object* owner,
                    const char* what, F&& act) {
  // Local to one list: two gaps in the same list log one error, while gaps in two lists log one
  // each.
  bool logged = false;
  for (const engine::Ref<T>& ref : list) {
    T* item = ref.Get();
    if (item == nullptr) {
      if (!logged)
        engine::Log::Error(
            engine::Str("EffectGroupToggle: a missing entry in ", what, " is skipped"), owner);
      logged = true;
      continue;
    }
    act(item);
  }
}

}  // namespace

void EffectGroupToggle::Awake() {
  // Marks the class's key as not saved; RegisterType does the same with the same flag, so the two
  // calls must stay in agreement.
  VisibilityController::RegisterKey(typeid(EffectGroupToggle), /*savable=*/false);
}

void EffectGroupToggle::Switch(const Group& group, bool on, const char* name) {
  std::string label = engine::Str("group ", name);
  // The joined text is a temporary that lives until the end of this statement, so the pointer
  // stays valid throughout the call.
  ForEachPresent(group.particles, this, (label + " particles").c_str(),
                 [&](engine::ParticleSystem* particles) {
                   if (on) {
                     particles->Play(true);
                   } else {
                     // Ends the emission only, so particles already in the air finish instead of
                     // vanishing.
                     particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
                   }
                 });
  ForEachPresent(group.behaviours, this, (label + " behaviours").c_str(),
                 [&](engine::Behaviour* behaviour) { behaviour->SetEnabled(on); });
  // Looked up once for the whole list. It is null when the object has no animation, and then no
  // entry is left out, since the entries passed on are not null.
  engine::Animation* own = GetComponent<engine::Animation>();
  ForEachPresent(group.animations, this, (label + " animations").c_str(),
                 [&](engine::Animation* animation) {
                   // The own animation is usually the one calling us.
                   if (animation == own) return;
                   if (on) {
                     animation->Play();
                   } else {
                     animation->Stop();
                   }
                 });
  // The key stands for the class, not the instance: if two toggles hide the same controller, the
  // first to switch on removes the hiding for both.
  ForEachPresent(
      group.visibility, this, (label + " visibility").c_str(),
      [&](VisibilityController* controller) { controller->SetVisible<EffectGroupToggle>(on); });
}

void EffectGroupToggle::GroupBOn() {
  // A missing clip only leaves out the sound; it is not logged, and the switch below runs either
  // way.
  if (engine::AudioClip* clip = on_sound_.Get()) {
    GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(), GetTransform()->Position(),
                             1.0f);
  }
  Switch(GroupB(), true, "B");
}

void EffectGroupToggle::GroupBOff() {
  // Comes before the material checks, so that neither an empty list nor a missing renderer keeps
  // the effects running.
  Switch(GroupB(), false, "B");
  // An empty list means there is nothing to put back, and the renderer keeps the materials it has.
  if (restore_materials_.empty()) return;
  engine::Renderer* renderer = restore_renderer_.Get();
  if (renderer == nullptr) {
    engine::Log::Error("EffectGroupToggle: materials to restore but no renderer", this);
    return;
  }
  std::vector<engine::Material*> materials;
  materials.reserve(restore_materials_.size());
  // A missing material is passed on as null and not dropped, so later ones keep their index:
  // first, gone, third becomes first, null, third.
  for (const auto& material : restore_materials_) materials.push_back(material.Get());
  renderer->SetMaterials(materials);
}

void EffectGroupToggle::RegisterType(engine::TypeBuilder<EffectGroupToggle>& t) {
  VisibilityController::RegisterKey(typeid(EffectGroupToggle), /*savable=*/false);
  t.Base<engine::Behaviour>()
      .Field("visibilityA", &EffectGroupToggle::visibility_a_)
      .Field("animationsA", &EffectGroupToggle::animations_a_)
      .Field("particlesA", &EffectGroupToggle::particles_a_)
      .Field("behavioursA", &EffectGroupToggle::behaviours_a_)
      .Field("visibilityB", &EffectGroupToggle::visibility_b_)
      .Field("animationsB", &EffectGroupToggle::animations_b_)
      .Field("particlesB", &EffectGroupToggle::particles_b_)
      .Field("behavioursB", &EffectGroupToggle::behaviours_b_)
      .Field("restoreRenderer", &EffectGroupToggle::restore_renderer_)
      .Field("restoreMaterials", &EffectGroupToggle::restore_materials_)
      .Field("onSound", &EffectGroupToggle::on_sound_)
      .Message("GroupAOn", &EffectGroupToggle::GroupAOn)
      .Message("GroupAOff", &EffectGroupToggle::GroupAOff)
      .Message("GroupBOn", &EffectGroupToggle::GroupBOn)
      .Message("GroupBOff", &EffectGroupToggle::GroupBOff);
}

}  // namespace cindral
