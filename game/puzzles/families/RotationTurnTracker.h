#pragma once

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"

namespace engine {
class Behaviour;
}

namespace cindral {

class PuzzleItemNotchedSlider;

// Counts how far a rotating part has turned since the last Reset while a notched slider sits at
// its solution notch; Reached once Turns full turns (either way) are made while armed. A dial
// item keeps one per condition of its solution and updates each every frame with its total
// angle. A plain value, kept in a serialised list.
class RotationTurnTracker {
 public:
  // StartAngle = angle, Delta = 0; Reached stays. A non-finite angle is ignored (logged once).
  void Reset(float angle);
  // Armed (the slider at its solution notch): Delta and Reached from the total angle; not
  // armed: Reached clears and Delta stays. A non-finite angle or a missing slider changes
  // nothing (logged once).
  void Update(float total_angle);

  bool Reached() const { return reached_; }
  float StartAngle() const { return start_angle_; }
  float Delta() const { return delta_; }

  PuzzleItemNotchedSlider* Slider() const { return slider_.Get(); }
  void SetSlider(PuzzleItemNotchedSlider* slider);
  int Turns() const { return turns_; }
  void SetTurns(int turns) { turns_ = turns; }
  // Shown (enabled) while a finger holds the handle that the tracker counts; may be none.
  engine::Behaviour* Indicator() const { return indicator_.Get(); }
  void SetIndicator(engine::Behaviour* indicator);
  // Writes the indicator's flag; nothing without one.
  void ShowIndicator(bool on);

  static void RegisterStruct(engine::StructBuilder<RotationTurnTracker>& b);

 private:
  void ReportOnce(const char* problem);

  engine::Ref<PuzzleItemNotchedSlider> slider_;
  engine::Ref<engine::Behaviour> indicator_;
  int turns_ = 0;
  float start_angle_ = 0.0f;
  float delta_ = 0.0f;
  bool reached_ = false;
  bool reported_ = false;
};

}  // namespace cindral
