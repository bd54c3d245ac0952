#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSteamPistonDoubleActingBase.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Transform;
}

namespace cindral {

// A valve whose travel the sliders passing near it narrow: near a slider's start its maximum
// comes down towards maxDeflection, near the far end its minimum rises towards minDeflection.
struct ValveCollision {
  engine::Ref<PuzzleItemRotateBetweenPoints> handle;
  std::vector<engine::Ref<PuzzleItemNotchedSlider>> sliders;
  // Height reference of the valve.
  engine::Ref<engine::Transform> reference;
  // The handle's limits, captured at start.
  float initial_min_angle = 0.0f;
  float initial_max_angle = 0.0f;

  static void RegisterStruct(engine::StructBuilder<ValveCollision>& b);
};

struct SteamPistonCollidingValvesState : SteamPistonState {
  bool running_raised = false;

  static void RegisterFields(SavedStateBuilder<SteamPistonCollidingValvesState>& b);
};

// "Steam-powered piston, controlled by two input valves.": the double-acting piston fed by two
// valve handles. Three notched sliders narrow the valves as they pass and, at their solved
// ends (A at its start, B at its end, C at its start), put the machine in its configuration,
// where RunningStarted is raised once the acceleration passes its midpoint, and RunningStopped
// once on leaving it.
class PuzzleItemSteamPistonCollidingValves : public PuzzleItemSteamPistonDoubleActingBase {
 public:
  engine::Event<engine::EventArgs> RunningStarted;
  engine::Event<engine::EventArgs> RunningStopped;

  void Start() override;
  void FixedUpdate() override;

  bool RunningRaised() const { return running_raised_; }
  float EndZone() const { return end_zone_; }
  const std::vector<ValveCollision>& ValveCollisions() const { return valve_collisions_; }

  // Settings.
  void SetValveCollisions(std::vector<ValveCollision> collisions) {
    valve_collisions_ = std::move(collisions);
  }
  void SetCollision(float distance, float offset, float end_zone_margin) {
    collision_distance_ = distance;
    collision_offset_ = offset;
    end_zone_margin_ = end_zone_margin;
  }
  void SetDeflection(float min, float max) {
    min_deflection_ = min;
    max_deflection_ = max;
  }
  void SetHandles(PuzzleItemRotateBetweenPoints* a, PuzzleItemRotateBetweenPoints* b) {
    handle_a_ = a;
    handle_b_ = b;
  }
  void SetSliders(PuzzleItemNotchedSlider* a, PuzzleItemNotchedSlider* b,
                  PuzzleItemNotchedSlider* c) {
    slider_a_ = a;
    slider_b_ = b;
    slider_c_ = c;
  }
  void SetExhausts(engine::ParticleSystem* a, engine::ParticleSystem* b) {
    exhaust_a_ = a;
    exhaust_b_ = b;
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSteamPistonCollidingValves>& a) {
    a.Raises("RunningStarted", &PuzzleItemSteamPistonCollidingValves::RunningStarted)
        .Raises("RunningStopped", &PuzzleItemSteamPistonCollidingValves::RunningStopped);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonCollidingValves>& t);

 private:
  void UpdateConfiguration();
  void ApplyCollisions();
  // True when the slider narrowed the entry's handle.
  bool Collide(ValveCollision& entry, const PuzzleItemNotchedSlider& slider);

  // Settings.
  std::vector<ValveCollision> valve_collisions_;
  float collision_distance_ = 1.2f;
  float collision_offset_ = 0.2f;
  float end_zone_margin_ = 1.0f;
  float min_deflection_ = 0.0f;
  float max_deflection_ = 0.0f;
  engine::Ref<PuzzleItemRotateBetweenPoints> handle_a_;
  engine::Ref<PuzzleItemRotateBetweenPoints> handle_b_;
  engine::Ref<PuzzleItemNotchedSlider> slider_a_;
  engine::Ref<PuzzleItemNotchedSlider> slider_b_;
  engine::Ref<PuzzleItemNotchedSlider> slider_c_;
  engine::Ref<engine::ParticleSystem> exhaust_a_;
  engine::Ref<engine::ParticleSystem> exhaust_b_;

  // Run-time state.
  float end_zone_ = 0.0f;
  bool running_raised_ = false;
};

}  // namespace cindral
