#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemRotatable;

// Two handles coupled through a planetary gear set working as a differential: either handle
// turns the centre gear by its share of the two tooth counts, the followers carried by the
// centre turn by the difference of the handles. Solved when the first follower stands on the
// target with its up matching the target's: both handles are disabled and the gears ease onto
// the target over SolveDuration before the item is marked solved.
class PlanetaryGearPuzzle : public PuzzleItem {
 public:
  // The alignment is applied in steps of at most this many seconds.
  static constexpr float kMaxSolveStep = 1.0f / 30.0f;

  void Start() override;
  void Update() override;

  bool IsSolving() const { return solving_; }
  // False when the tooth counts cannot drive the gears (logged at start): they stay still.
  bool GearsValid() const { return gears_valid_; }

  void SetDrivers(PuzzleItemRotatable* a, PuzzleItemRotatable* b);
  void SetFollowers(std::vector<engine::Ref<engine::Transform>> followers) {
    followers_ = std::move(followers);
  }
  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetCentreGear(engine::Transform* centre) { centre_gear_ = centre; }
  void SetParentFollowers(bool parent) { parent_followers_ = parent; }
  void SetTeeth(int a, int b, int follower) {
    teeth_a_ = a;
    teeth_b_ = b;
    teeth_follower_ = follower;
  }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetTolerances(float distance, float angle_degrees) {
    distance_tolerance_ = distance;
    angle_tolerance_ = angle_degrees;
  }
  void SetSolveDuration(float seconds) { solve_duration_ = seconds; }

  static void RegisterType(engine::TypeBuilder<PlanetaryGearPuzzle>& t);

 private:
  void FollowDrivers();
  bool DriversAtRest();
  bool FollowerOnTarget() const;
  void BeginSolve();
  void StepSolve(float dt);
  void TurnCentre(float degrees);
  void TurnFollowers(float degrees);
  static void TurnDriver(PuzzleItemRotatable* driver, float degrees);
  engine::Transform* FirstFollower() const;

  engine::Ref<PuzzleItemRotatable> driver_a_;
  engine::Ref<PuzzleItemRotatable> driver_b_;
  std::vector<engine::Ref<engine::Transform>> followers_;
  engine::Ref<engine::Transform> target_;
  float distance_tolerance_ = 0.1f;
  float angle_tolerance_ = 2.0f;
  engine::Ref<engine::Transform> centre_gear_;
  bool parent_followers_ = true;
  int teeth_a_ = 0;
  int teeth_b_ = 0;
  int teeth_follower_ = 0;
  engine::Vector3 axis_{0, 0, 1};
  float solve_duration_ = 1.0f;

  float last_angle_b_ = 0.0f;
  float last_angle_a_ = 0.0f;
  bool solving_ = false;
  float centre_solve_speed_ = 0.0f;
  float difference_solve_speed_ = 0.0f;
  float solve_elapsed_ = 0.0f;
  bool gears_valid_ = true;
};

}  // namespace cindral
