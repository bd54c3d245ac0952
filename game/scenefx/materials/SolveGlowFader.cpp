/*
 * Fades two material floats linearly between 0 and their authored values. Start takes the material
 * copies, notes and clears their glow, subscribes to the puzzle item and switches the component
 * off. The event handlers pick a direction and switch it on, and Update moves both values until
 * both have arrived, then switches it off again. The current values outlast a change of direction,
 * so a reversed fade goes on from where it stands.
 */
#include "game/scenefx/materials/SolveGlowFader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

using engine::Log;

void SolveGlowFader::SetPuzzleItem(PuzzleItem* item) { puzzle_item_ = item; }

engine::Material* SolveGlowFader::Prepare(engine::Renderer* renderer, int property,
                                          const char* which, float& on) {
  if (renderer == nullptr) {
    Log::Error(std::string("SolveGlowFader: ") + which + " is missing; it does not glow", this);
    return nullptr;
  }
  // The renderer's own copy, so the shared asset keeps its authored glow.
  engine::Material* copy = renderer->Material();
  if (copy == nullptr) {
    Log::Error(std::string("SolveGlowFader: ") + which + " has no material; it does not glow",
               this);
    return nullptr;
  }
  // Read before the glow is put out, or the authored value would be lost. On the early returns
  // above, on keeps its 0, so that half counts as arrived from the first frame and does not hold
  // up the other.
  on = copy->GetFloat(property);
  copy->SetFloat(property, 0.0f);
  return copy;
}

void SolveGlowFader::Start() {
  property_a_ = engine::Shader::PropertyToID(kPropertyA);
  property_b_ = engine::Shader::PropertyToID(kPropertyB);
  material_a_ = Prepare(renderer_a_.Get(), property_a_, "rendererA", on_a_);
  material_b_ = Prepare(renderer_b_.Get(), property_b_, "rendererB", on_b_);
  if (PuzzleItem* item = puzzle_item_.Get()) {
    solved_ = item->OnSolved.Add(this, &SolveGlowFader::OnItemSolved);
    unsolved_ = item->OnUnSolved.Add(this, &SolveGlowFader::OnItemUnsolved);
  } else {
    Log::Error("SolveGlowFader: no puzzle item to watch", this);
  }
  // The item's events still reach the handlers while the component is off, and they switch it on.
  SetEnabled(false);
}

void SolveGlowFader::OnItemSolved(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
  mode_ = kFadingIn;
}

void SolveGlowFader::OnItemUnsolved(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
  mode_ = kFadingOut;
}

void SolveGlowFader::Write(const engine::Ref<engine::Material>& material, int property,
                           float value) {
  // Null where Prepare found no renderer or material; the value is then still counted but written
  // nowhere.
  if (engine::Material* m = material.Get()) m->SetFloat(property, value);
}

void SolveGlowFader::Update() {
  float step = engine::Time::DeltaTime() * fade_speed_;
  if (mode_ == kFadingOut) {
    value_a_ = std::max(value_a_ - step, 0.0f);
    value_b_ = std::max(value_b_ - step, 0.0f);
  } else if (mode_ == kFadingIn) {
    // Both halves rise at the same speed, so they may finish apart: at speed 1 an authored 0.5
    // takes half a second and 1.0 a whole one. The clamp holds the earlier one at its value
    // meanwhile.
    value_a_ = std::min(value_a_ + step, on_a_);
    value_b_ = std::min(value_b_ + step, on_b_);
  }
  Write(material_a_, property_a_, value_a_);
  Write(material_b_, property_b_, value_b_);
  // Tested after the writes, so the end values are in the materials before the component switches
  // off.
  bool in = mode_ == kFadingIn && MathUtil::ApproxEqualDefault(value_a_, on_a_) &&
            MathUtil::ApproxEqualDefault(value_b_, on_b_);
  bool out = mode_ == kFadingOut && MathUtil::ApproxEqualDefault(value_a_, 0.0f) &&
             MathUtil::ApproxEqualDefault(value_b_, 0.0f);
  if (in || out) {
    mode_ = kIdle;
    SetEnabled(false);
  }
}

void SolveGlowFader::RegisterType(engine::TypeBuilder<SolveGlowFader>& t) {
  t.Base<engine::Behaviour>()
      .Field("rendererA", &SolveGlowFader::renderer_a_)
      .Field("rendererB", &SolveGlowFader::renderer_b_)
      .Field("fadeSpeed", &SolveGlowFader::fade_speed_)
      .Field("puzzleItem", &SolveGlowFader::puzzle_item_);
}

}  // namespace cindral
