/*
 * Shows the solved and puzzle state of an item as one colour on a renderer's material. Start and
 * LoadState apply the colour at once, while touches and state changes go through StartBlend, which
 * sets a target and a time and switches the component on. Update then moves the material toward
 * the target and switches the component off when the time runs out.
 */
#include "game/puzzles/families/PuzzleItemMaterialFlash.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchRecord.h"

namespace cindral {

void PuzzleItemMaterialFlash::Start() {
  PuzzleItem::Start();
  renderer_ = GetComponent<engine::Renderer>();
  ApplyStateColour();
}

engine::Material* PuzzleItemMaterialFlash::TargetMaterial() {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return nullptr;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (material_index_ < 0 || static_cast<size_t>(material_index_) >= materials.size()) {
    // Update looks the material up on each blend frame, so a bad index is logged once per item
    // rather than every frame.
    if (!index_logged_) {
      engine::Log::Error(engine::Str("PuzzleItemMaterialFlash '", GetGameObject()->Name(),
                                     "': no material at index ", material_index_),
                         this);
      index_logged_ = true;
    }
    return nullptr;
  }
  return materials[static_cast<size_t>(material_index_)];
}

void PuzzleItemMaterialFlash::SetColour(const engine::Color& colour) {
  engine::Material* material = TargetMaterial();
  if (material == nullptr) return;
  for (const std::string& property : colour_properties_) material->SetColor(property, colour);
}

void PuzzleItemMaterialFlash::ApplyStateColour() {
  // A load may come before the start.
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::Renderer>();
  const int state = GetState();
  if (state == kActive)
    target_colour_ = IsSolved() ? solved_colour_ : active_colour_;
  else
    target_colour_ = inactive_colour_;
  SetColour(target_colour_);
  // Ends a blend that was under way, which would otherwise run on after the colour was set.
  blend_time_ = 0.0f;
  SetEnabled(false);
}

void PuzzleItemMaterialFlash::StartBlend(const engine::Color& target) {
  target_colour_ = target;
  // No colour is written yet: Update starts from what the material shows, so a touch in mid-blend
  // causes no jump. A transition time of 0 sets the target at the next update.
  blend_time_ = transition_time_;
  SetEnabled(true);
}

void PuzzleItemMaterialFlash::OnTouchStart(TouchRecord&) {
  if (engine::AudioClip* clip = touch_clip_.Get())
    GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  if (IsSolved()) {
    Unsolve();
    StartBlend(active_colour_);
  } else {
    ItemSolved();
    StartBlend(solved_colour_);
  }
}

void PuzzleItemMaterialFlash::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  // Unlike the colour applied at once, a solved item keeps its solved colour in every state.
  if (IsSolved())
    StartBlend(solved_colour_);
  else
    StartBlend(state == kActive ? active_colour_ : inactive_colour_);
}

void PuzzleItemMaterialFlash::LoadState(const SavedState& state, int version) {
  // The base class goes first, as the colour is chosen from the state it leaves.
  PuzzleItem::LoadState(state, version);
  ApplyStateColour();
}

void PuzzleItemMaterialFlash::Update() {
  const float dt = engine::Time::DeltaTime();
  blend_time_ -= dt;
  engine::Color colour = target_colour_;
  if (blend_time_ <= 0.0f) {
    SetEnabled(false);
  } else if (engine::Material* material = TargetMaterial();
             material != nullptr && !colour_properties_.empty()) {
    // The share is the frame time over the time left after this frame, so equal frames take equal
    // steps. With 1 second and frames of 0.25 the shares are 1/3, 1/2 and 1, and the fourth frame
    // sets the target itself.
    colour = engine::Color::Lerp(material->GetColor(colour_properties_.front()), target_colour_,
                                 dt / blend_time_);
  }
  SetColour(colour);
}

void PuzzleItemMaterialFlash::RegisterType(engine::TypeBuilder<PuzzleItemMaterialFlash>& t) {
  using C = PuzzleItemMaterialFlash;
  t.Base<PuzzleItem>()
      .Field("touchClip", &C::touch_clip_)
      .Field("transitionTime", &C::transition_time_)
      .Field("materialIndex", &C::material_index_)
      .Field("activeColour", &C::active_colour_)
      .Field("solvedColour", &C::solved_colour_)
      .Field("inactiveColour", &C::inactive_colour_)
      .Field("colourProperties", &C::colour_properties_)
      .Message("OnTouchStart", &C::OnTouchStart);
}

}  // namespace cindral
