#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"

namespace cindral {

// A spring slider flung outwards while a linked rotating item spins: the faster the spin, the
// stronger the push, while the spring pulls it back. A gate slider can hold the push off, a
// hold slider can switch the spring off, and the stay-out flag turns the spring into a push
// outwards. Its shared material glows more the further out it is.
class PuzzleItemCentrifugalSlider : public PuzzleItemSpringSlider {
 public:
  static constexpr const char* kGlowProperty = "_Glow";

  void Start() override;
  void Update() override;

  // Reverses the return force so that the slider stays out.
  void SetForcedOut(bool forced) { forced_out_ = forced; }
  bool ForcedOut() const { return forced_out_; }

  void SetRotatingPuzzle(PuzzleItemRotatable* item) { rotating_puzzle_ = item; }
  void SetGateSlider(PuzzleItemSlider* slider) { gate_slider_ = slider; }
  void SetGateThreshold(float threshold) { gate_threshold_ = threshold; }
  void SetHoldSlider(PuzzleItemSlider* slider) { hold_slider_ = slider; }
  void SetUseGravity(bool on, float scale) {
    use_gravity_ = on;
    gravity_scale_ = scale;
  }
  void SetOutwardForce(float force) { outward_force_ = force; }
  void SetFullSpeed(float degrees_per_second) { full_speed_ = degrees_per_second; }
  void SetForceOutStrength(float strength) { force_out_strength_ = strength; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCentrifugalSlider>& t);

 private:
  void UpdateGlow();

  engine::Ref<PuzzleItemRotatable> rotating_puzzle_;
  engine::Ref<PuzzleItemSlider> gate_slider_;
  float gate_threshold_ = 0.95f;
  float outward_force_ = 1.0f;
  bool use_gravity_ = false;
  float gravity_scale_ = 1.0f;
  float full_speed_ = 360.0f;
  engine::Ref<PuzzleItemSlider> hold_slider_;
  float force_out_strength_ = 1.0f;
  float glow_min_ = 0.4f;
  float glow_max_ = 1.0f;

  float authored_spring_strength_ = 0.0f;
  bool forced_out_ = false;
};

}  // namespace cindral
