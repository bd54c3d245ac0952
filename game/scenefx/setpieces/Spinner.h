#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

class PuzzleItemTelegraph;

// A two-button rocker: turns its object about its local up by Angle one way while button A is
// held, the other way while button B is held, and back to rest when let go; one button at a
// time. While turned it offers the two symbol lists of its direction to its telegraph.
class Spinner : public engine::Behaviour {
 public:
  static constexpr int kReleased = 0;
  static constexpr int kReturning = 1;
  static constexpr int kAtRest = 2;
  static constexpr int kTurningA = 3;
  static constexpr int kTurningB = 4;

  void Start() override;
  void Update() override;

  void OnButtonAPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnButtonBPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnButtonReleased(engine::Object* sender, const engine::EventArgs& args);

  void set_Owner(PuzzleItemTelegraph* owner) { owner_ = owner; }
  // Null at rest.
  const std::vector<std::string>* CurrentFirstSymbols() const { return current_first_; }
  const std::vector<std::string>* CurrentSecondSymbols() const { return current_second_; }
  bool IsAtEnd() const { return at_end_; }
  int Mode() const { return mode_; }
  // Lets go of both buttons.
  void StopBoth();
  // Enables the rocker unless the mode is at rest; nothing when unchanged.
  void SetMode(int mode);

  void SetButtons(PuzzleItemButton* a, PuzzleItemButton* b) {
    button_a_ = a;
    button_b_ = b;
  }
  void SetAngle(float degrees) { angle_ = degrees; }
  void SetTurnSpeed(float degrees_per_second) { turn_speed_ = degrees_per_second; }
  void SetSymbols(std::vector<std::string> a_first, std::vector<std::string> a_second,
                  std::vector<std::string> b_first, std::vector<std::string> b_second) {
    a_first_ = std::move(a_first);
    a_second_ = std::move(a_second);
    b_first_ = std::move(b_first);
    b_second_ = std::move(b_second);
  }

  static void RegisterType(engine::TypeBuilder<Spinner>& t);

 private:
  // Turns towards the rotation; true once there.
  bool TurnTowards(const engine::Quaternion& target);
  void TurnToSide(const engine::Quaternion& target, const std::vector<std::string>& first,
                  const std::vector<std::string>& second);

  engine::Ref<PuzzleItemButton> button_a_;
  engine::Ref<PuzzleItemButton> button_b_;
  float angle_ = 30.0f;
  float turn_speed_ = 100.0f;
  std::vector<std::string> b_first_;
  std::vector<std::string> a_first_;
  std::vector<std::string> a_second_;
  std::vector<std::string> b_second_;

  const std::vector<std::string>* current_first_ = nullptr;
  const std::vector<std::string>* current_second_ = nullptr;
  int mode_ = kReturning;
  engine::Quaternion rotation_a_;
  engine::Quaternion rotation_b_;
  engine::Quaternion rest_rotation_;
  engine::Ref<PuzzleItemTelegraph> owner_;
  bool end_notified_ = false;
  bool at_end_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
