/*
 * Routes each finger to an item on the current face or to the camera. A touch first rests with the
 * controller's own receiver: OnTouchStart cancels it while input is blocked and may send a further
 * finger to the camera, OnTouchMove claims it once it is old enough, and OnTouchEnd claims it a
 * last time. ClaimTouch makes the choice, and a touch it cannot place stays held, to be tried
 * again. HeldTouch tells whether the controller still has a touch, and locked_claims_ remembers
 * which items have already raised their locked touch for it.
 */
#include "game/core/CindralController.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/core/TouchRefusal.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

using engine::Log;
using engine::Str;

namespace {

std::string QuotedNames(std::span<const char* const> names) {
  std::string text;
  for (const char* name : names) text += Str(text.empty() ? "" : ", ", "'", name, "'");
  return text;
}

// Why a touch the controller still holds as it ends went to no one, as its last claim found
// the game; empty when it was heard (a locked item whose locked touch a graph answers).
std::string WhyNoOneTookTheTouch(CindralController& controller, const TouchRecord& touch) {
  // The tests run in ClaimTouch's order, with its pick mode and the touch's start position, so
  // that the reason matches the choice made there.
  CameraController* driver = controller.GetCameraController();
  InventoryManager* inventory = InventoryManager::Instance();
  bool examining = inventory != nullptr ? inventory->IsExamining() : controller.IsExaminingItem();
  if (driver != nullptr && !driver->IsIdle() && !examining) return "the camera was moving";
  Vector2 start = touch.StartPixelPosition();
  PuzzleItem* item = controller.PickUnderScreenPoint<PuzzleItem>(
      CindralController::kPickClaim, touch.Camera(), engine::Vector3(start.x, start.y, 0.0f));
  Face* face = controller.CurrentFace();
  if (item != nullptr && face != nullptr && face->Contains(item->GetGameObject())) {
    const std::string name = item->GetGameObject()->Name();
    if (item->GetState() == PuzzleItem::kLocked && item->HasLockedTouchHandlers())
      return std::string();
    if (item->IsActive()) return Str("'", name, "' has no touch receiver");
    return TouchRefusal::SleepOf(*item, name);
  }
  // With the drag allowed ClaimTouch passes such a touch to the camera, and it logs a missing
  // camera receiver itself, so no reason is given below.
  if (!controller.AllowCameraDrag())
    return "nothing under it takes a touch, and the camera is held";
  return std::string();
}

// Why a touch that goes to the camera did not go to the item under it: a pick passes over an
// item asleep; empty when none lies there.
std::string AsleepUnderTheTouch(CindralController& controller, const TouchRecord& touch) {
  const engine::Camera* camera =
      touch.Camera() != nullptr ? touch.Camera() : engine::Camera::Main();
  if (camera == nullptr) return std::string();
  Vector2 start = touch.StartPixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(start.x, start.y, 0.0f));
  PuzzleItem* asleep = GameUtils::AsleepItemUnderRay(controller.CurrentFace(), ray);
  return asleep != nullptr ? TouchRefusal::SleepOf(*asleep, asleep->GetGameObject()->Name())
                           : std::string();
}

}  // namespace

// ---- input blocking ----

void CindralController::BlockInput() { ++input_block_count_; }

// Blocks nest, one unblock for each block. The count stops at zero, so a surplus unblock cannot
// cancel a later block: two blocks and three unblocks leave 0, and the next block makes it 1.
void CindralController::UnblockInput() {
  if (input_block_count_ > 0) --input_block_count_;
}

// ---- touch routing ----

ControlManagerBase* CindralController::InputManager() const { return input_manager_.Get(); }

int CindralController::CurrentPickMask() const {
  int mask = is_examining_item_ ? examine_pick_mask_ : pick_mask_;
  // A mask of no layers picks nothing; said once, when a pick first meets it.
  bool& reported = is_examining_item_ ? reported_empty_examine_mask_ : reported_empty_pick_mask_;
  if (mask == 0 && !reported) {
    reported = true;
    std::string names = is_examining_item_ ? QuotedNames({&kExamineLayerName, 1})
                                           : QuotedNames(kPickLayerNames);
    Log::Warning(Str("Picks hit nothing: none of the layers ", names, " exists or is chosen"),
                 this);
  }
  return mask;
}

bool CindralController::RayThrough(const engine::Camera* camera, const engine::Vector3& point,
                                   engine::Ray& ray) {
  if (camera == nullptr) camera = engine::Camera::Main();
  if (camera == nullptr) return false;
  ray = camera->ScreenPointToRay(point);
  return true;
}

bool CindralController::IsTouchOverUI(const TouchRecord& touch) {
  if (!hud_raycaster_) {
    if (!warned_no_hud_raycaster_) {
      warned_no_hud_raycaster_ = true;
      Log::Warning("No HUD raycaster: touches are not tested against the interface", this);
    }
    return false;
  }
  return hud_raycaster_(touch.RawPosition());
}

// Finds the shared pointer behind the reference by address, since hand-over and cancel need the
// pointer. Null means that the touch is no longer with the controller's receiver, or that there is
// no receiver.
std::shared_ptr<TouchRecord> CindralController::HeldTouch(const TouchRecord& touch) const {
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return nullptr;
  for (int i = 0; i < own->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> held = own->GetTouch(i);
    if (held.get() == &touch) return held;
  }
  return nullptr;
}

// These are ClaimTouch's own conditions for giving an item the touch, plus the item's consent to
// several fingers. The pick uses where the finger landed, not where it is now.
bool CindralController::KeepsMultiTouch(const TouchRecord& touch, const engine::Camera* camera,
                                        int mode) const {
  Vector2 start = touch.StartPixelPosition();
  PuzzleItem* item =
      PickUnderScreenPoint<PuzzleItem>(mode, camera, engine::Vector3(start.x, start.y, 0.0f));
  Face* face = CurrentFace();
  return item != nullptr && face != nullptr && face->Contains(item->GetGameObject()) &&
         item->IsActive() && item->GetComponent<TouchInterface>() != nullptr &&
         item->AllowMultiTouch();
}

void CindralController::OnTouchStart(TouchRecord& touch) {
  std::shared_ptr<TouchRecord> held = HeldTouch(touch);
  TouchInterface* own = own_touch_receiver_.Get();
  // A touch while the leave-area question shows answers it: stay.
  HudRoot* hud = HudRoot::Instance();
  WorldSpaceUiPanel* panel = hud != nullptr ? hud->CurrentPanel() : nullptr;
  if (panel != nullptr && panel->IsShowing()) {
    panel->Close();
    if (held && own != nullptr) own->CancelTouch(held);
  }
  // Cancelled at the start rather than ignored, so a finger that lands during a block does not
  // come alive when the block ends. A touch held from before merely gets no claim from OnTouchMove
  // until then.
  if (input_block_count_ > 0 && held && own != nullptr) {
    own->CancelTouch(held);
    TouchRefusal::Report(touch.FingerId(),
                         TouchRefusal::TouchText(touch.FingerId(), touch.RawPosition()),
                         TouchRefusal::InputBlocked(input_block_count_));
  }
  if (!touch.MultiTouch()) return;
  if (KeepsMultiTouch(touch, touch.Camera(), kPickFurtherFinger)) return;
  ControlManagerBase* manager = input_manager_.Get();
  TouchInterface* camera_receiver = camera_touch_receiver_.Get();
  if (manager == nullptr || camera_receiver == nullptr) {
    Log::Error("A second finger with no camera receiver to hand the touches to", this);
    return;
  }
  // The hand-over can end touches and so call OnTouchEnd, whose last claim could send them to an
  // item instead. The flag must cover the whole call and be lowered afterwards, or later touches
  // would lose their last claim.
  handing_over_to_camera_ = true;
  manager->HandOverAllTouches(camera_receiver);
  handing_over_to_camera_ = false;
}

void CindralController::OnTouchMove(TouchRecord& touch) {
  if (input_block_count_ > 0) return;
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return;
  // Two fingers that land together may both be too young to be claimed. They go to the camera as a
  // pair, before an item claims one of them, unless the item under either keeps several touches.
  if (own->TouchCount() == 2) {
    std::shared_ptr<TouchRecord> a = own->GetTouch(0);
    std::shared_ptr<TouchRecord> b = own->GetTouch(1);
    if (a && b && a->Age() < kClaimAge && b->Age() < kClaimAge) {
      bool keep = KeepsMultiTouch(*a, touch.Camera(), kPickFreshPair) ||
                  KeepsMultiTouch(*b, touch.Camera(), kPickFreshPair);
      if (!keep) {
        if (TouchInterface* camera_receiver = camera_touch_receiver_.Get()) {
          own->HandOverAllTouches(camera_receiver);
          return;
        }
      }
    }
  }
  // Waiting out kClaimAge leaves time for a second finger to land. The claim is repeated on later
  // moves for as long as the touch is held.
  if (touch.Age() > kClaimAge) {
    if (std::shared_ptr<TouchRecord> held = HeldTouch(touch)) ClaimTouch(held);
  }
}

void CindralController::OnTouchEnd(TouchRecord& touch) {
  // During a hand-over the end comes from the hand-over itself.
  if (handing_over_to_camera_) return;
  std::shared_ptr<TouchRecord> held = HeldTouch(touch);
  if (held) {
    // Age does not matter here, so a tap too short for OnTouchMove still reaches its item.
    ClaimTouch(held);
    // Its last claim: still held, nothing took it.
    if (TouchRefusal::Reported() && HeldTouch(touch))
      TouchRefusal::Report(touch.FingerId(),
                           TouchRefusal::TouchText(touch.FingerId(), touch.RawPosition()),
                           WhyNoOneTookTheTouch(*this, touch));
  }
  // Runs after the last claim, which would otherwise raise the locked touch a second time for this
  // finger. Two separate touches on a locked item raise it twice, however many frames each lasts.
  std::erase_if(locked_claims_, [&touch](const LockedClaim& claim) {
    std::shared_ptr<TouchRecord> claimed = claim.touch.lock();
    return claimed == nullptr || claimed.get() == &touch;
  });
}

// True once for each pair of touch and item. The list holds touches weakly, so it keeps no record
// alive, and entries that OnTouchEnd did not clear are dropped here once their touch is gone.
bool CindralController::FirstLockedClaim(const std::shared_ptr<TouchRecord>& touch,
                                         PuzzleItem* item) {
  std::erase_if(locked_claims_, [](const LockedClaim& claim) { return claim.touch.expired(); });
  for (const LockedClaim& claim : locked_claims_) {
    if (claim.touch.lock() == touch && claim.item.Get() == item) return false;
  }
  locked_claims_.push_back(LockedClaim{touch, engine::Ref<PuzzleItem>(item)});
  return true;
}

void CindralController::ClaimTouch(const std::shared_ptr<TouchRecord>& touch) {
  if (!touch) return;
  TouchInterface* own = own_touch_receiver_.Get();
  if (own == nullptr) return;
  CameraController* driver = GetCameraController();
  // When this call finishes the move, the item pick is skipped and the touch can go only to the
  // camera.
  bool finished = driver != nullptr && driver->TryFinishMove();
  // While the camera moves to a face nothing gets the touch; the claim is tried again.
  InventoryManager* inventory = InventoryManager::Instance();
  bool examining = inventory != nullptr ? inventory->IsExamining() : is_examining_item_;
  if (driver != nullptr && !driver->IsIdle() && !examining) return;
  if (!finished) {
    Vector2 start = touch->StartPixelPosition();
    PuzzleItem* item = PickUnderScreenPoint<PuzzleItem>(kPickClaim, touch->Camera(),
                                                        engine::Vector3(start.x, start.y, 0.0f));
    Face* face = CurrentFace();
    // An item off the current face is treated like empty space, and the touch goes on towards the
    // camera.
    if (item != nullptr && face != nullptr && face->Contains(item->GetGameObject())) {
      TouchInterface* receiver = item->GetComponent<TouchInterface>();
      // An item that is not active, or has no receiver, keeps the touch from the camera without
      // taking it. The touch stays held, so an item unlocked under a resting finger gets it on a
      // later claim.
      if (item->IsActive() && receiver != nullptr) {
        own->HandOverTouch(touch, receiver);
      } else if (FirstLockedClaim(touch, item)) {
        item->RaiseLockedTouch();
      }
      return;
    }
  }
  // The touch stays held; if dragging is allowed again before the finger lifts, a later claim
  // passes it to the camera.
  if (!allow_camera_drag_) return;
  TouchInterface* camera_receiver = camera_touch_receiver_.Get();
  if (camera_receiver == nullptr) {
    Log::Error("An unclaimed touch with no camera receiver to take it", this);
    return;
  }
  if (TouchRefusal::Reported()) {
    if (std::string asleep = AsleepUnderTheTouch(*this, *touch); !asleep.empty())
      TouchRefusal::Warn(touch->FingerId(),
                         Str(TouchRefusal::TouchText(touch->FingerId(), touch->RawPosition()),
                             " went to the camera: ", asleep));
  }
  own->HandOverTouch(touch, camera_receiver);
}

}  // namespace cindral
