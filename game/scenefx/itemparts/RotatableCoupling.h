#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Couples two rotating items like meshing gears: once the player has touched the driver, every
// frame in which it turns sets the driven item's total angle to the driver's times Ratio, and
// the driven item no longer answers touches. Restores after the default load order so the
// items have their angles first.
class RotatableCoupling : public SaveableBehaviour {
 public:
  static constexpr int kLoadOrder = 2;

  RotatableCoupling() { SetLoadOrder(kLoadOrder); }

  void Start() override;
  void Update() override;

  void OnDriverTouchStart(engine::Object* sender, const engine::EventArgs& args);
  void OnGameStarted(engine::Object* sender, const engine::EventArgs& args);
  // Stores the coupled angle and puts the driven item there (level data calls it by name).
  void Capture();

  float StoredAngle() const { return stored_angle_; }
  bool Captured() const { return captured_; }

  void SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }
  void SetDriven(PuzzleItemRotatable* driven) { driven_ = driven; }
  void SetRatio(float ratio) { ratio_ = ratio; }

  static void RegisterType(engine::TypeBuilder<RotatableCoupling>& t);

 private:
  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Ref<PuzzleItemRotatable> driven_;
  float ratio_ = -1.0f;
  float stored_angle_ = 0.0f;
  bool captured_ = false;

  engine::ScopedSubscription touch_started_;
  engine::ScopedSubscription game_started_;
};

}  // namespace cindral
