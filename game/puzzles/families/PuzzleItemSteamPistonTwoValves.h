#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/puzzles/families/ColourHolder.h"
#include "game/puzzles/families/PuzzleItemSteamPistonDoubleActingBase.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace engine {
class Transform;
}

namespace cindral {

// "Steam-powered piston, controlled by two input valves.": the double-acting piston fed by a
// pipe that two buttons swing between its sides. The pressed side turns the pipe over and
// shifts the flow between the inputs through two curves; the configuration is two puzzle
// items solved. With the second solved, the crosshead presses the far button at each end of
// the stroke, so the pipe reverses by itself and the engine keeps running.
class PuzzleItemSteamPistonTwoValves : public PuzzleItemSteamPistonDoubleActingBase {
 public:
  // Which button was pressed last.
  static constexpr int kSideB = 0;
  static constexpr int kSideA = 1;

  PuzzleItemSteamPistonTwoValves();

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  int Side() const { return side_; }
  float PipePosition() const { return pipe_position_; }
  float FlowPosition() const { return flow_position_; }
  float InputA() const { return input_a_; }
  float InputB() const { return input_b_; }

  // Settings.
  void SetInputCurves(const engine::AnimationCurve& a, const engine::AnimationCurve& b) {
    input_curve_a_ = a;
    input_curve_b_ = b;
  }
  void SetFlowTimes(float solved, float unsolved) {
    flow_time_solved_ = solved;
    flow_time_unsolved_ = unsolved;
  }
  void SetButtons(PuzzleItemButton* a, PuzzleItemButton* b) {
    button_a_ = a;
    button_b_ = b;
  }
  void SetLights(ColourHolder* a, ColourHolder* b, const engine::Color& on) {
    light_a_ = a;
    light_b_ = b;
    light_on_colour_ = on;
  }
  void SetMarkers(engine::Transform* a, engine::Transform* b, float reach) {
    marker_a_ = a;
    marker_b_ = b;
    button_reach_ = reach;
  }
  void SetConfigItems(PuzzleItem* a, PuzzleItem* b) {
    config_item_a_ = a;
    config_item_b_ = b;
  }
  void SetPipe(engine::Transform* pipe, float angle_a, float angle_b, float speed) {
    pipe_ = pipe;
    pipe_angle_a_ = angle_a;
    pipe_angle_b_ = angle_b;
    pipe_speed_ = speed;
  }
  void SetPipeSteam(engine::ParticleSystem* pipe, engine::ParticleSystem* inlet_a,
                    engine::ParticleSystem* inlet_b) {
    pipe_steam_ = pipe;
    inlet_steam_a_ = inlet_a;
    inlet_steam_b_ = inlet_b;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonTwoValves>& t);

 protected:
  bool AlwaysDamped() const override { return true; }
  float CrankCurve(float t) const override { return t; }

 private:
  void OnButtonAPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnButtonBPressed(engine::Object* sender, const engine::EventArgs& args);
  void UpdateConfiguration();
  void UpdateButtonsAndPipe(float dt);
  // The side's far button goes back up, active, with its light at rest, unless it is held.
  void FreeButton(PuzzleItemButton* button, ColourHolder* light, bool held);
  bool InReach(const engine::Transform* marker) const;
  void UpdateInputs();

  // Settings.
  engine::AnimationCurve input_curve_a_;
  engine::AnimationCurve input_curve_b_;
  float flow_time_solved_ = 0.5f;
  float flow_time_unsolved_ = 2.0f;
  engine::Ref<PuzzleItemButton> button_a_;
  engine::Ref<PuzzleItemButton> button_b_;
  engine::Ref<ColourHolder> light_a_;
  engine::Ref<ColourHolder> light_b_;
  engine::Color light_on_colour_ = engine::Color(0, 0, 0, 0);
  engine::Ref<engine::Transform> marker_b_;
  engine::Ref<engine::Transform> marker_a_;
  float button_reach_ = 1.0f;
  engine::Ref<PuzzleItem> config_item_a_;
  engine::Ref<PuzzleItem> config_item_b_;
  engine::Ref<engine::Transform> pipe_;
  float pipe_angle_a_ = 180.0f;
  float pipe_angle_b_ = 0.0f;
  float pipe_speed_ = 2.0f;
  engine::Ref<engine::ParticleSystem> pipe_steam_;
  engine::Ref<engine::ParticleSystem> inlet_steam_a_;
  engine::Ref<engine::ParticleSystem> inlet_steam_b_;

  // Run-time state.
  int side_ = kSideA;
  float pipe_position_ = 0.0f;
  float flow_position_ = 0.0f;
  float input_a_ = 0.0f;
  float input_b_ = 0.0f;
  engine::Color light_rest_colour_;
  float reach_low_ = 0.0f;
  float reach_high_ = 0.0f;
  bool in_configuration_ = false;
  engine::Subscription pressed_a_;
  engine::Subscription pressed_b_;
};

}  // namespace cindral
