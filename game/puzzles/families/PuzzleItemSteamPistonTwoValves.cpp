/*
 * Drives a double-acting piston from two buttons that choose which side gets steam. A press only
 * records the side and lights its lamp; each fixed step then moves the pipe and the flow towards
 * that side, frees the opposite button and turns the flow into two inputs for the base class's
 * Step. Once the second configuration item is solved, markers coming within reach press the
 * buttons themselves, which keeps the stroke reversing without the player.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonTwoValves.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Mathf;

// The first curve falls from 1 to 0 and the second rises from 0 to 1. They stand for the closing
// and the opening inlet, not for sides A and B; UpdateInputs swaps them by side.
PuzzleItemSteamPistonTwoValves::PuzzleItemSteamPistonTwoValves()
    : input_curve_a_(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f)),
      input_curve_b_(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {
  SetAccelerations(0.4f, 1.5f, 0.4f);
  SetDamping(0.09f, 1.0f);
  SetBounce(0.99f);
  SetStartPosition(0.0f);
}

void PuzzleItemSteamPistonTwoValves::Start() {
  PuzzleItemSteamPistonDoubleActingBase::Start();
  PuzzleItemButton* a = button_a_.Get();
  PuzzleItemButton* b = button_b_.Get();
  if (a == nullptr || b == nullptr) {
    engine::Log::Error("The steam piston lacks a button; the pipe stays on its side", this);
  }
  // Both handlers are attached before the press below, which relies on A's handler to set the
  // side.
  if (a != nullptr)
    pressed_a_ = a->ButtonPressed.Add(this, &PuzzleItemSteamPistonTwoValves::OnButtonAPressed);
  if (b != nullptr)
    pressed_b_ = b->ButtonPressed.Add(this, &PuzzleItemSteamPistonTwoValves::OnButtonBPressed);
  // Must be read before A is pressed, since the press recolours this lamp. The one colour is
  // restored to both lamps later.
  if (ColourHolder* light = light_a_.Get()) light_rest_colour_ = light->colour;
  if (a != nullptr) {
    // The machine starts on side A, through the press handler.
    a->Press();
    // A stays disabled until side B is chosen and FreeButton makes it active again.
    a->SetState(PuzzleItem::kDisabled);
    float height = a->GetTransform()->Position().y;
    // Button A's height sets the band for both markers: at height 2 with a reach of 0.1, a marker
    // counts from 1.9 to 2.1.
    reach_low_ = height - button_reach_;
    reach_high_ = height + button_reach_;
  }
}

void PuzzleItemSteamPistonTwoValves::OnDestroy() {
  // The handlers are bound to this object, so they are detached before it goes away.
  pressed_a_.Remove();
  pressed_b_.Remove();
  PuzzleItemSteamPistonDoubleActingBase::OnDestroy();
}

void PuzzleItemSteamPistonTwoValves::OnButtonAPressed(engine::Object*, const engine::EventArgs&) {
  side_ = kSideA;
  if (ColourHolder* light = light_a_.Get()) light->colour = light_on_colour_;
}

void PuzzleItemSteamPistonTwoValves::OnButtonBPressed(engine::Object*, const engine::EventArgs&) {
  side_ = kSideB;
  if (ColourHolder* light = light_b_.Get()) light->colour = light_on_colour_;
}

void PuzzleItemSteamPistonTwoValves::UpdateConfiguration() {
  const PuzzleItem* a = config_item_a_.Get();
  const PuzzleItem* b = config_item_b_.Get();
  bool solved = a != nullptr && b != nullptr && a->IsSolved() && b->IsSolved();
  // Only a change is logged, as this runs every fixed step; the base class is still given the
  // result each time. A missing item counts as unsolved.
  if (solved != in_configuration_) {
    engine::Log::Info(solved ? "The steam piston is in its configuration"
                             : "The steam piston has left its configuration",
                      this);
    in_configuration_ = solved;
  }
  SetConfigurationSolved(solved);
}

bool PuzzleItemSteamPistonTwoValves::InReach(const engine::Transform* marker) const {
  if (marker == nullptr) return false;
  float y = marker->Position().y;
  return y >= reach_low_ && y <= reach_high_;
}

// Called every step for the button opposite the current side. While a marker still holds that
// button it is left alone, otherwise it would be released here and pressed again on the next step.
void PuzzleItemSteamPistonTwoValves::FreeButton(PuzzleItemButton* button, ColourHolder* light,
                                                bool held) {
  if (held || button == nullptr) return;
  button->Release();
  button->SetState(PuzzleItem::kActive);
  if (light != nullptr) light->colour = light_rest_colour_;
}

void PuzzleItemSteamPistonTwoValves::UpdateButtonsAndPipe(float dt) {
  PuzzleItemButton* a = button_a_.Get();
  PuzzleItemButton* b = button_b_.Get();
  bool a_held = false;
  bool b_held = false;
  const PuzzleItem* driver = config_item_b_.Get();
  if (driver != nullptr && driver->IsSolved()) {
    // The crosshead presses the far button at each end of the stroke.
    if (InReach(marker_b_.Get()) && b != nullptr) {
      // The check keeps a marker that lingers in the band from pressing again every step. A press
      // that changes the side takes effect below in this same step.
      if (!b->IsPressed()) b->Press();
      b_held = true;
    }
    if (InReach(marker_a_.Get()) && a != nullptr) {
      if (!a->IsPressed()) a->Press();
      a_held = true;
    }
  }
  float swing = ConfigurationSolved() ? flow_time_solved_ : flow_time_unsolved_;
  // The swing time covers the whole range: a step of 0.02 s with a time of 0.5 s moves the flow by
  // 0.04, so 25 steps. A time of zero or less completes it in one step and avoids the division.
  float flow_step = swing > 0.0f ? dt / swing : 1.0f;
  if (side_ == kSideA) {
    // Position 0 is side A and 1 is side B. Pipe and flow move separately, so one can arrive
    // before the other, and a press in mid-swing turns both back from where they are.
    pipe_position_ = Mathf::Clamp01(pipe_position_ - pipe_speed_ * dt);
    flow_position_ = Mathf::Clamp01(flow_position_ - flow_step);
    FreeButton(b, light_b_.Get(), b_held);
  } else {
    pipe_position_ = Mathf::Clamp01(pipe_position_ + pipe_speed_ * dt);
    flow_position_ = Mathf::Clamp01(flow_position_ + flow_step);
    FreeButton(a, light_a_.Get(), a_held);
  }
  if (engine::Transform* pipe = pipe_.Get()) {
    pipe->SetLocalRotation(engine::Quaternion::AngleAxis(
        Mathf::LerpAngle(pipe_angle_a_, pipe_angle_b_, pipe_position_),
        engine::Vector3::Forward()));
  }
}

void PuzzleItemSteamPistonTwoValves::UpdateInputs() {
  float f = flow_position_;
  if (side_ == kSideA) {
    input_b_ = input_curve_a_.Evaluate(1.0f - f);
    input_a_ = input_curve_b_.Evaluate(1.0f - f);
  } else {
    input_a_ = input_curve_a_.Evaluate(f);
    input_b_ = input_curve_b_.Evaluate(f);
  }
}

void PuzzleItemSteamPistonTwoValves::FixedUpdate() {
  float dt = engine::Time::FixedDeltaTime();
  // The order matters: the configuration picks the swing time, the swing moves the flow, and the
  // flow gives the inputs that Step receives.
  UpdateConfiguration();
  UpdateButtonsAndPipe(dt);
  UpdateInputs();
  // Without power the piston gets zero input, yet the buttons, pipe and flow keep moving, so the
  // chosen side is already set when power comes.
  float a = Powered() ? input_a_ : 0.0f;
  float b = Powered() ? input_b_ : 0.0f;
  Step(a, b, dt);
  // The pipe steams only in mid-swing; at rest its position is 0 or 1, outside this range.
  RunWhile(pipe_steam_.Get(), Powered() && pipe_position_ > 0.1f && pipe_position_ < 0.9f);
  RunWhile(inlet_steam_a_.Get(), Powered() && input_a_ != 0.0f);
  RunWhile(inlet_steam_b_.Get(), Powered() && input_b_ != 0.0f);
}

void PuzzleItemSteamPistonTwoValves::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonTwoValves>& t) {
  using C = PuzzleItemSteamPistonTwoValves;
  // The lamp's rest colour, the reach band and the current side are not listed, because Start and
  // the button handlers set them at run time.
  t.Base<PuzzleItemSteamPistonDoubleActingBase>()
      .Description("Steam-powered piston, controlled by two input valves.")
      .Field("inputCurveA", &C::input_curve_a_)
      .Field("inputCurveB", &C::input_curve_b_)
      .Field("flowTimeSolved", &C::flow_time_solved_)
      .Field("flowTimeUnsolved", &C::flow_time_unsolved_)
      .Field("buttonA", &C::button_a_)
      .Field("buttonB", &C::button_b_)
      .Field("lightA", &C::light_a_)
      .Field("lightB", &C::light_b_)
      .Field("lightOnColour", &C::light_on_colour_)
      .Field("markerB", &C::marker_b_)
      .Field("markerA", &C::marker_a_)
      .Field("buttonReach", &C::button_reach_)
      .Field("configItemA", &C::config_item_a_)
      .Field("configItemB", &C::config_item_b_)
      .Field("pipe", &C::pipe_)
      .Field("pipeAngleA", &C::pipe_angle_a_)
      .Field("pipeAngleB", &C::pipe_angle_b_)
      .Field("pipeSpeed", &C::pipe_speed_)
      .Field("pipeSteam", &C::pipe_steam_)
      .Field("inletSteamA", &C::inlet_steam_a_)
      .Field("inletSteamB", &C::inlet_steam_b_);
}

}  // namespace cindral
