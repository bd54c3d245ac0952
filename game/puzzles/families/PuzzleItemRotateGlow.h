#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// An angular zone of the dial (StartAngle < angle < EndAngle) and the renderer it lights.
struct GlowZone {
  engine::Ref<engine::Renderer> zone_renderer;
  float start_angle = 0.0f;
  float end_angle = 0.0f;
  // Run time.
  bool lit = false;
  // The flash effect on the renderer's object, switched on while a failure shows.
  engine::Ref<engine::Behaviour> effect;

  static void RegisterStruct(engine::StructBuilder<GlowZone>& b);
};

// The dial's record: the rotatable's, whether a level graph has let it solve, so that a game
// continued after the arming can still be solved, and whether it was on its way back to its
// rest, so that a load finishes that return.
struct RotateGlowState : PuzzleItemRotatableState {
  bool check_order = false;
  bool returning = false;

  static void RegisterFields(SavedStateBuilder<RotateGlowState>& b);
};

// A dial cut into zones: resting it in a zone for DwellTime lights the zone (colour and a
// glow rising to full). Once four or more are lit, nothing glows and the dial is let go, the
// order is checked: with CheckOrder on and the lit renderers in SolutionOrder the dial is
// solved and disabled; otherwise every zone flashes red, a failure sound and animation play,
// the zones reset and the dial returns to its start. CheckOrder is saved; a solved dial loads
// with its solution lit, and a dial saved on its way back loads at its rest, taking touches
// again from its first frame.
class PuzzleItemRotateGlow : public PuzzleItemRotatable {
 public:
  static constexpr const char* kDefaultColourProperty = "_Color";
  static constexpr const char* kDefaultGlowProperty = "_Glow";

  void Awake() override;
  void Start() override;
  void Update() override;
  // Let go, the dial stays where the finger left it: a spin carried on would drift through the
  // zones and fight the return, which a spin as fast as the return never finished.
  void ApplyFreeMotion() override { Stop(); }
  // Awake while a zone's glow rises.
  bool CanStop() const override;
  // No zones, no solution order, or one too short to match the four or more zones lit.
  std::string NoWayToSolve() const override;

  // From the level graph; CanSolve is the same flag under the name the train's graph arms it by.
  void set_CheckOrder(bool check) { check_order_ = check; }
  void set_CanSolve(bool can_solve) { set_CheckOrder(can_solve); }
  bool CheckOrder() const { return check_order_; }

  bool IsReturning() const { return returning_; }
  bool IsFinishing() const { return finishing_; }
  bool IsGlowing() const;
  // The renderers lit so far, in lighting order.
  std::vector<engine::Renderer*> LitRenderers() const;

  // Zones set after the wake are set up as the wake does.
  void SetZones(std::vector<GlowZone> zones);
  void SetSolutionOrder(std::vector<engine::Ref<engine::Renderer>> order) {
    solution_order_ = std::move(order);
  }
  void SetFailAnimation(engine::Animation* animation) { fail_animation_ = animation; }
  void SetColours(const engine::Color& lit, const engine::Color& fail) {
    lit_colour_ = lit;
    fail_colour_ = fail;
  }
  void SetGlowRate(float rate) { glow_rate_ = rate; }
  void SetReturnSpeed(float speed) { return_speed_ = speed; }
  void SetReturnTolerance(float degrees) { return_tolerance_ = degrees; }
  void SetDwellTime(float seconds) { dwell_time_setting_ = seconds; }
  void SetLitSound(const AudioEventReference& sound) { lit_sound_ = sound; }
  void SetFailSound(const AudioEventReference& sound) { fail_sound_ = sound; }

  const std::vector<GlowZone>& Zones() const { return zones_; }
  const std::vector<engine::Ref<engine::Renderer>>& SolutionOrder() const {
    return solution_order_;
  }
  float DwellTime() const { return dwell_time_setting_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateGlow>& t);

 private:
  void SetGlow(engine::Renderer* renderer, float value);
  void SetColour(engine::Renderer* renderer, const engine::Color& colour);
  void InitZones();
  void ResetZones();
  void TrackZones();
  bool OrderMatches() const;
  void SetEffects(bool enabled);
  engine::Coroutine GlowRoutine(engine::Ref<engine::Renderer> renderer, std::string key,
                                float rate);
  engine::Coroutine FinishRoutine(bool success);

  std::vector<GlowZone> zones_;
  engine::Ref<engine::Animation> fail_animation_;
  std::vector<engine::Ref<engine::Renderer>> solution_order_;
  std::string colour_property_ = kDefaultColourProperty;
  std::string glow_property_ = kDefaultGlowProperty;
  engine::Color lit_colour_{0.0f, 1.0f, 1.0f, 1.0f};
  engine::Color fail_colour_{1.0f, 0.0f, 0.0f, 1.0f};
  float glow_rate_ = 2.0f;
  float spare_rate_ = 0.1f;
  float return_speed_ = 2.0f;
  float return_tolerance_ = 1.0f;
  float spare_time_ = 2.0f;
  float dwell_time_setting_ = 0.6f;
  AudioEventReference lit_sound_;
  AudioEventReference fail_sound_;
  bool check_order_ = false;

  int candidate_ = -1;
  std::vector<int> lit_zones_;
  float dwell_timer_ = 0.0f;
  bool returning_ = false;
  bool finishing_ = false;
  // Loaded part way back: the first frame gives back the touches the return had locked.
  bool unlock_after_load_ = false;
  std::map<std::string, engine::CoroutineRef> running_glows_;
  bool missing_renderer_logged_ = false;
  bool return_speed_logged_ = false;
};

}  // namespace cindral
