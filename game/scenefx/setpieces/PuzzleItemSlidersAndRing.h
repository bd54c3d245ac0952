/*
 * Holds references to parts that are set from outside or filled in as registered fields, and four
 * flags through which handlers leave work for Update. The setters only store what they get. Start
 * turns the ring and sliders into subscriptions, so these must be in place before it runs. The
 * marker and targets are read afresh at each solution check.
 */
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Arbitrates between two sliders and a segmented ring: using a slider locks the ring until
// both sliders rest untouched, turning the ring locks the sliders until it rests on a
// segment. Solved while the ring's marker lies on both targets.
class PuzzleItemSlidersAndRing : public PuzzleItem {
 public:
  // The marker must be nearer than this to both targets at once, so targets 0.2 or more apart can
  // never solve. With targets 0.06 apart, a marker midway is 0.03 from each and solves.
  static constexpr float kTargetDistance = 0.1f;

  void Start() override;
  void Update() override;
  void LoadState(const SavedState& state, int version) override;

  void SetParts(PuzzleItemRotateSegments* ring, PuzzleItemSlider* first, PuzzleItemSlider* second) {
    ring_ = ring;
    first_slider_ = first;
    second_slider_ = second;
  }
  // Either may be null; the touch handlers then have nothing to switch.
  void SetBehaviours(engine::Behaviour* first, engine::Behaviour* second) {
    first_behaviour_ = first;
    second_behaviour_ = second;
  }
  void SetMarker(engine::Transform* marker, engine::Transform* first_target,
                 engine::Transform* second_target) {
    marker_ = marker;
    first_target_ = first_target;
    second_target_ = second_target;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSlidersAndRing>& t);

 private:
  void Subscribe(engine::Event<engine::EventArgs>& event,
                 void (PuzzleItemSlidersAndRing::*method)(engine::Object*,
                                                          const engine::EventArgs&));
  void OnSliderSolved(engine::Object*, const engine::EventArgs&);
  void OnSliderUnsolved(engine::Object*, const engine::EventArgs&);
  void OnFirstTouchStart(engine::Object*, const engine::EventArgs&);
  void OnFirstTouchEnd(engine::Object*, const engine::EventArgs&);
  void OnSecondTouchStart(engine::Object*, const engine::EventArgs&);
  void OnSecondTouchEnd(engine::Object*, const engine::EventArgs&);
  void OnRingTouchStart(engine::Object*, const engine::EventArgs&);
  void OnRingTouchEnd(engine::Object*, const engine::EventArgs&);
  void OnRingFinishedMoving(engine::Object*, const engine::EventArgs&);
  static void SetBehaviourEnabled(const engine::Ref<engine::Behaviour>& behaviour, bool enabled);
  void SetSlidersState(int state);
  // True when the slider exists, has no speed and is not touched.
  bool SliderAtRest(PuzzleItemSlider* slider);

  engine::Ref<PuzzleItemRotateSegments> ring_;
  engine::Ref<PuzzleItemSlider> first_slider_;
  engine::Ref<PuzzleItemSlider> second_slider_;
  engine::Ref<engine::Behaviour> first_behaviour_;
  engine::Ref<engine::Behaviour> second_behaviour_;
  engine::Ref<engine::Transform> marker_;
  engine::Ref<engine::Transform> first_target_;
  engine::Ref<engine::Transform> second_target_;

  // Set when a finger leaves the ring, cleared when the sliders are made active again.
  bool ring_released_ = false;
  // Set when either slider becomes unsolved, cleared when the ring is made active again.
  bool sliders_released_ = false;
  // Asks for one solution check without a touch on the ring.
  bool check_solution_ = false;
  // Set by loading an active puzzle, used up by the next Update.
  bool activate_ring_ = false;
  // One entry for each event hooked up in Start.
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
