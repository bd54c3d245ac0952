/*
 * Links a main rotor, two segment rotors and a path follower, and keeps the per-frame state that
 * ties them together. A limit event from a segment rotor sends the body along the route and locks
 * that rotor, and its waiting flag stays set until the rotor gets its state back. The order of the
 * route matters: a closed point closes every later one, and the final gear turns only at the last.
 */
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Three rotors and a body on the path network as one machine. The main rotor turns the body,
// scrubs the mechanism where the body rests (which opens and closes route points) and, at the
// route's last point, turns a final gear until the puzzle is solved; two segment rotors send
// the body to the neighbouring point when turned against a limit. Solved, the main rotor spins
// on by itself.
class PuzzleItemAnimatedPathRotor : public PuzzleItem {
 public:
  // Time is a position in the stop's animation, and Point is usable only while the animation
  // stands close to it. With Time 0.5, the point is open at 0.4722 and shut at 0.4444.
  struct AnimatedStopEntry {
    float Time = 0.0f;
    engine::Ref<PathSliderPoint> Point;

    static void RegisterStruct(engine::StructBuilder<AnimatedStopEntry>& b);
  };
  // The main rotor scrubs Animation only while the body rests on Point; elsewhere the animation
  // keeps its time.
  struct AnimatedStop {
    engine::Ref<engine::Animation> Animation;
    std::vector<AnimatedStopEntry> Entries;
    engine::Ref<PathSliderPoint> Point;

    static void RegisterStruct(engine::StructBuilder<AnimatedStop>& b);
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnStateChanged(int state) override;

  void UpdateSpin();
  void UpdateLinkage();

  void MoveUp(engine::Object* sender, const engine::EventArgs& args);
  void MoveDown(engine::Object* sender, const engine::EventArgs& args);
  void MoveBack(engine::Object* sender, const engine::EventArgs& args);
  void MoveForward(engine::Object* sender, const engine::EventArgs& args);

  // True for positive input only. Turning the other way counts below zero, so use FinalGearInput
  // for the amount in either direction.
  bool HasTurnedFinalGear() const { return final_gear_input_ > 0.0f; }
  float FinalGearInput() const { return final_gear_input_; }
  float SpinSpeed() const { return spin_speed_; }
  bool VerticalWaiting() const { return vertical_waiting_; }
  bool DepthWaiting() const { return depth_waiting_; }

  void SetParts(PathFollower* follower, PuzzleItemFreeRotateWithSolution* main,
                PuzzleItemRotateBetweenPointsWithSegments* vertical,
                PuzzleItemRotateBetweenPointsWithSegments* depth) {
    follower_ = follower;
    main_rotor_ = main;
    vertical_rotor_ = vertical;
    depth_rotor_ = depth;
  }
  void SetStops(std::vector<AnimatedStop> stops) { animated_stops_ = std::move(stops); }
  void SetRoute(std::vector<engine::Ref<PathSliderPoint>> points) {
    path_points_ = std::move(points);
  }
  // The two ratios multiply for the final gear: with 2 and 7, 200 degrees of the main rotor turn
  // it 200 / 14, about 14.3 degrees.
  void SetGears(float gear_ratio, engine::Transform* final_gear, int final_ratio) {
    gear_ratio_ = gear_ratio;
    final_gear_ = final_gear;
    final_gear_ratio_ = final_ratio;
  }
  // The angle is reached in either direction, so with 360 an input of -400 solves as well.
  void SetSolve(float spin_up_speed, float solve_angle) {
    spin_up_speed_ = spin_up_speed;
    solve_angle_ = solve_angle;
  }
  void SetIndicators(engine::Behaviour* stop, engine::Behaviour* final_indicator) {
    stop_indicator_ = stop;
    final_indicator_ = final_indicator;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemAnimatedPathRotor>& t);

 private:
  // The flag comes in by reference so that each segment rotor keeps its own wait. A rotor whose
  // body has nowhere to go stays active and does not wait.
  void MoveBody(PuzzleItemRotateBetweenPointsWithSegments* rotor, bool& waiting,
                const engine::Vector3& direction, bool up);
  void GiveBack(PuzzleItemRotateBetweenPointsWithSegments* rotor, bool& waiting);
  bool BodyRestsOn(const PathSliderPoint* point) const;

  engine::Ref<PathFollower> follower_;
  engine::Ref<PuzzleItemFreeRotateWithSolution> main_rotor_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> vertical_rotor_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> depth_rotor_;
  std::vector<AnimatedStop> animated_stops_;
  float gear_ratio_ = 2.0f;
  std::vector<engine::Ref<PathSliderPoint>> path_points_;
  engine::Ref<engine::Transform> final_gear_;
  int final_gear_ratio_ = 7;
  float spin_up_speed_ = 360.0f;
  float solve_angle_ = 360.0f;
  engine::Ref<engine::Behaviour> stop_indicator_;
  engine::Ref<engine::Behaviour> final_indicator_;

  float last_total_angle_ = 0.0f;
  // Signed, and opposite to the main rotor: a total angle of -200 gives +200.
  float final_gear_input_ = 0.0f;
  float spin_speed_ = 0.0f;
  bool vertical_waiting_ = false;
  bool depth_waiting_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
