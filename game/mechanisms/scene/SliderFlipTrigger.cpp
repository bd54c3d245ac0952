/*
 * Turns colliding sliders round as they pass through a trigger volume. Entering and leaving each
 * flip the direction, so a full pass flips it twice. Only entering also rewrites the slider's hit
 * points, in place.
 */
#include "game/mechanisms/scene/SliderFlipTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"

namespace cindral {
namespace {

// Gives null for a collider that is gone or has no slider, which both handlers take as nothing to
// do.
PuzzleItemCollidingSlider* SliderOf(engine::Collider* other) {
  if (!engine::IsAlive(other)) return nullptr;
  return other->GetGameObject()->GetComponent<PuzzleItemCollidingSlider>();
}

}  // namespace

void SliderFlipTrigger::OnTriggerEnter(engine::Collider* other) {
  PuzzleItemCollidingSlider* slider = SliderOf(other);
  if (slider == nullptr) return;
  slider->FlipDirection();
  std::vector<HitPoint>& probes = slider->MutableHitPoints();
  // Pairs by index up to the shorter list: with three hit points and two transforms, the third
  // keeps its point and facing.
  size_t n = std::min(probes.size(), probe_transforms_.size());
  for (size_t j = 0; j < n; ++j) {
    probes[j].point = probe_transforms_[j];
    probes[j].Flip();
  }
}

void SliderFlipTrigger::OnTriggerExit(engine::Collider* other) {
  if (PuzzleItemCollidingSlider* slider = SliderOf(other)) slider->FlipDirection();
}

void SliderFlipTrigger::RegisterType(engine::TypeBuilder<SliderFlipTrigger>& t) {
  t.Base<engine::Behaviour>()
      .Field("probeTransforms", &SliderFlipTrigger::probe_transforms_)
      .Message("OnTriggerEnter", &SliderFlipTrigger::OnTriggerEnter)
      .Message("OnTriggerExit", &SliderFlipTrigger::OnTriggerExit);
}

}  // namespace cindral
