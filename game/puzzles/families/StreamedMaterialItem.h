#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// The page-turn handle of the book: a rotatable that rests at the end of its range nearer to
// its start pose and turns towards the other end. Arriving there completes a turn: it raises
// PageTurned, ends its touches and springs back to its start pose. Let go halfway, it eases
// back to rest.
class StreamedMaterialItem : public PuzzleItemRotatable {
 public:
  // Within this many degrees of an end angle the handle counts as there.
  static constexpr float kEndTolerance = 0.5f;

  // Raised once per completed turn.
  engine::Event<engine::EventArgs> PageTurned;
  // Raised when a finger starts on the handle, after the handle took it.
  engine::Event<engine::EventArgs> TouchStarted;

  void Update() override;
  void OnTouchStart(TouchRecord& touch) override;
  float GetLimitCorrection() override;
  void ApplyFreeMotion() override;
  bool CanStop() const override { return !IsMidTurn(); }

  // The angle is at neither end: a turn is under way.
  bool IsMidTurn() const;
  float MinAngle() const { return min_angle_; }
  float MaxAngle() const { return max_angle_; }
  void SetRange(float min_angle, float max_angle);
  void SetReturnRate(float rate) { return_rate_ = rate; }

  static void DescribeSockets(engine::NodeAdapter<StreamedMaterialItem>& a) {
    a.Raises("PageTurned", &StreamedMaterialItem::PageTurned)
        .Raises("TouchStarted", &StreamedMaterialItem::TouchStarted)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<StreamedMaterialItem>& t);

 private:
  // The end the handle rests at, and the one that completes a turn.
  float RestAngle() const;
  float TurnedAngle() const;

  float min_angle_ = 0.0f;
  float max_angle_ = 180.0f;
  // Share of the remaining way back covered per second once released.
  float return_rate_ = 6.0f;
};

}  // namespace cindral
