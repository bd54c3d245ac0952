/*
 * Makes one rotatable item follow another at a fixed ratio. Start listens for touches on the
 * driver and then switches the component off; the first such touch switches it on and takes the
 * driven item out of the player's hands. From then on Update passes the driver's angle on while it
 * turns, and Capture can fix the present angle in fields that are saved.
 */
#include "game/scenefx/itemparts/RotatableCoupling.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotatableCoupling::Start() {
  PuzzleItemRotatable* driver = driver_.Get();
  // If both items are missing, the message names the driver only.
  if (driver == nullptr || driven_.Get() == nullptr) {
    engine::Log::Error(std::string("RotatableCoupling: no ") +
                           (driver == nullptr ? "driver" : "driven item") + "; nothing is coupled",
                       this);
  } else if (auto* receiver = driver->GetComponent<TouchInterface>()) {
    touch_started_ = receiver->TouchStarted.Add(this, &RotatableCoupling::OnDriverTouchStart);
  } else {
    engine::Log::Error("RotatableCoupling: the driver has no touch receiver; it never couples",
                       this);
  }
  if (CindralController* controller = CindralController::Instance())
    game_started_ = controller->GameStarted.Add(this, &RotatableCoupling::OnGameStarted);
  // No Update is needed before the driver is touched. The touch handler is called through the
  // event, and it is what switches the component on.
  SetEnabled(false);
}

void RotatableCoupling::OnDriverTouchStart(engine::Object*, const engine::EventArgs&) {
  PuzzleItemRotatable* driven = driven_.Get();
  // Start subscribes only when both items exist, but the reference may have emptied since.
  if (driven == nullptr) return;
  SetEnabled(true);
  // The driven item stops answering the player: its receiver and the item itself.
  if (auto* receiver = driven->GetComponent<TouchInterface>()) receiver->SetEnabled(false);
  // Later touches on the driver repeat these steps with the same result; nothing in this class
  // switches the driven item back on.
  driven->SetEnabled(false);
}

void RotatableCoupling::OnGameStarted(engine::Object*, const engine::EventArgs&) {
  if (captured_) return;
  if (PuzzleItemRotatable* driver = driver_.Get()) driver->SetAngle(stored_angle_);
}

void RotatableCoupling::Capture() {
  PuzzleItemRotatable* driver = driver_.Get();
  PuzzleItemRotatable* driven = driven_.Get();
  // Checked before anything is written, so a failed capture leaves the stored angle and the flag
  // as they were.
  if (driver == nullptr || driven == nullptr) {
    engine::Log::Error("RotatableCoupling: Capture without both items; nothing is stored", this);
    return;
  }
  // A total driver angle of 450 at a ratio of 0.5 stores 225.
  stored_angle_ = driver->TotalAngle() * ratio_;
  // Applied at once, because Update does nothing while the driver stands still or the component is
  // off.
  driven->SetAngle(stored_angle_);
  captured_ = true;
}

void RotatableCoupling::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  PuzzleItemRotatable* driven = driven_.Get();
  if (driver == nullptr || driven == nullptr) return;
  // While the driver is at rest the driven item is not written, so an angle given to it by other
  // means stays.
  if (driver->AngularVelocity() != 0.0f) driven->SetAngle(driver->TotalAngle() * ratio_);
}

void RotatableCoupling::RegisterType(engine::TypeBuilder<RotatableCoupling>& t) {
  using C = RotatableCoupling;
  // The stored angle and the captured flag are registered as save fields, the two items and the
  // ratio as ordinary ones.
  t.Base<SaveableBehaviour>()
      .Field("driver", &C::driver_)
      .Field("driven", &C::driven_)
      .Field("ratio", &C::ratio_)
      .SaveField("storedAngle", &C::stored_angle_)
      .SaveField("captured", &C::captured_)
      .Message("Capture", &C::Capture);
}

}  // namespace cindral
