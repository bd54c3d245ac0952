/*
 * Keeps a puzzle object's solved flag, registry state, collider, hint and touches consistent with
 * each other. The state is not stored here: a change is written to the registry, read back, and
 * then applied to collider and hint before the subclass hears of it. Solving and unsolving work on
 * a separate flag with its own events, and touch the state only through the disable-on-solve
 * option. A restore sets the flags silently and reapplies the state once the registry is ready.
 * Touch operations go through the receiver on the item's own object.
 */
#include "game/puzzles/framework/PuzzleItem.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral {

namespace {
constexpr const char* kNoRegistry = "There is no puzzle state registry for the puzzle item ";

// Without a goggles controller the eyepiece counts as off: items that need it on cannot be picked,
// items that need it off can.
bool EyepieceOn() {
  const GogglesController* goggles = GogglesController::Instance();
  return goggles != nullptr && goggles->IsActive();
}
}  // namespace

void PuzzleItem::Start() {
  // Sets the flag alone, without event or sound. When the option is off, the flag is left as it
  // is, not cleared.
  if (solved_at_start_) is_solved_ = true;
  // A collider set beforehand wins over the one on the item's own object.
  if (!collider_) collider_ = GetComponent<engine::Collider>();
  hint_link_ = GetComponent<HintLink>();
  // Comes after both lookups, since the coupling skips a collider or hint link that is not known
  // yet. OnStateChanged is not called here.
  UpdateCollider();
}

void PuzzleItem::ReportConfigurationError(const char* field, const std::string& why) {
  engine::Log::Error(
      engine::Str("Configuration error in ", GetGameObject()->Path(), "#", TypeName(), ", field ",
                  field, ": ", why, "; the item stays inert"),
      this);
  misconfigured_ = true;
  SetEnabled(false);
}

int PuzzleItem::GetState() const {
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  if (registry == nullptr) {
    engine::Log::Error(engine::Str(kNoRegistry, GetGameObject()->Name()), this);
    return kDisabled;
  }
  return registry->GetState(this);
}

void PuzzleItem::SetState(int state) {
  // Without a registry the state reads as kDisabled, so a request for kDisabled ends here.
  if (GetState() == state) return;
  SetStateSilently(state);
  // Read back: a key the registry lacks stays at 0, and subclasses must see that.
  ApplyState(GetState());
}

void PuzzleItem::SetStateSilently(int state) {
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  if (registry == nullptr) {
    engine::Log::Error(engine::Str(kNoRegistry, GetGameObject()->Name()), this);
    return;
  }
  registry->SetState(this, state);
}

void PuzzleItem::ApplyState(int state) {
  // Collider and hint are already up to date when the subclass is told, so an override may change
  // them afterwards.
  CoupleState(state);
  OnStateChanged(state);
}

void PuzzleItem::UpdateCollider() { CoupleState(GetState()); }

void PuzzleItem::CoupleState(int state) {
  if (engine::Collider* collider = collider_.Get()) {
    // A state other than the three known ones leaves the collider as it is; the hint below is then
    // switched off, as it is offered for kActive only.
    if (state == kDisabled) {
      collider->SetEnabled(false);
    } else if (state == kLocked || state == kActive) {
      collider->SetEnabled(true);
    }
  }
  if (HintLink* link = hint_link_.Get()) {
    if (HintManager* hints = HintManager::Instance())
      hints->SetPuzzleActive(link, state == kActive);
  }
}

void PuzzleItem::ItemSolved() {
  if (is_solved_) return;
  // Set before the event, so that a handler which calls ItemSolved again returns at the check
  // above instead of raising the event without end.
  is_solved_ = true;
  OnSolved.Invoke(this);
  // After the event: handlers of OnSolved run while the item still has the state in which it was
  // solved.
  if (disable_on_solve_) SetState(kDisabled);
  // Not attached: the solved sound plays two-dimensionally.
  if (solved_sound_.IsValid()) solved_sound_.PlayAttached(nullptr);
}

void PuzzleItem::Unsolve() {
  if (!is_solved_) return;
  is_solved_ = false;
  OnUnSolved.Invoke(this);
}

void PuzzleItem::UnsolveHandler(engine::Object* sender, const engine::EventArgs& args) {
  Unsolve();
}

void PuzzleItem::RaiseLockedTouch() {
  if (LockedTouch.HasHandlers()) LockedTouch.Invoke(this);
}

std::string PuzzleItem::NoWayToSolve() const {
  std::string track = MissingTrack();
  // "no axis" becomes "no axis to slide along". An empty answer stays empty, because callers read
  // any text as a fault in the level data.
  return track.empty() ? track : track + " to slide along";
}

bool PuzzleItem::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  if (const engine::Transform* reference = view_reference_.Get()) {
    // For a ray direction of length 1 the product is the cosine of the angle between the ray and
    // the line from the reference to the item: a threshold of 0.5 turns away rays more than 60
    // degrees off. If the two positions coincide the product is 0, which passes only a threshold
    // of 0 or less.
    engine::Vector3 to_item = GetTransform()->Position() - reference->Position();
    // Normalized gives zero for a vector of length up to Vector3::kEpsilon.
    if (engine::Vector3::Dot(to_item.Normalized(), ray.Direction()) < view_threshold_) return false;
  }
  switch (eyepiece_mode_) {
    case kEyepieceOn:
      return EyepieceOn();
    case kEyepieceOff:
      return !EyepieceOn();
    default:
      return true;
  }
}

void PuzzleItem::RefreshState() {
  if (!restored_) return;
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  if (registry == nullptr) return;
  int current = registry->GetState(this);
  // In its default state the item has nothing to reapply, so OnStateChanged is not called after
  // such a restore.
  if (registry->GetDefaultState(this) == current) return;
  ApplyState(current);
}

std::unique_ptr<SavedState> PuzzleItem::CreateSavedState() {
  return std::make_unique<PuzzleItemState>();
}

void PuzzleItem::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  // Records of subclasses derive from PuzzleItemState and pass this cast; with any other record
  // the two flags are not written.
  if (auto* record = dynamic_cast<PuzzleItemState*>(&state)) {
    record->solved = is_solved_;
    record->enabled = Enabled();
  }
}

void PuzzleItem::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  if (const auto* record = dynamic_cast<const PuzzleItemState*>(&state)) {
    // Written directly instead of through ItemSolved, so loading a solved item raises no event,
    // plays no sound and does not disable it.
    is_solved_ = record->solved;
    SetEnabled(record->enabled);
  }
  // Set even when the registry is not ready: RefreshState does nothing without this flag, and a
  // later call can then still apply the restored state.
  restored_ = true;
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  if (registry != nullptr && registry->IsReady()) RefreshState();
}

void PuzzleItem::SetViewThreshold(float threshold) {
  if (!std::isfinite(threshold)) {
    ReportNonFinite("view threshold");
    return;
  }
  view_threshold_ = threshold;
}

void PuzzleItem::ReportNonFinite(const char* what) {
  // One flag serves all values of the item: after a bad view threshold, a different bad value is
  // not logged either.
  if (non_finite_logged_) return;
  non_finite_logged_ = true;
  engine::Log::Error(engine::Str("A non-finite ", what, " was given to the puzzle item ",
                                 GetGameObject()->Name(), "; it keeps its previous value"),
                     this);
}

void PuzzleItem::RegisterType(engine::TypeBuilder<PuzzleItem>& t) {
  t.Base<SaveableBehaviour>()
      .Field("StateDefinition", &PuzzleItem::state_definition_)
      .Field("DisableOnSolve", &PuzzleItem::disable_on_solve_)
      .Field("SolvedSound", &PuzzleItem::solved_sound_)
      .Field("AllowMultiTouch", &PuzzleItem::allow_multi_touch_)
      .Field("SolvedAtStart", &PuzzleItem::solved_at_start_)
      .Field("EyepieceMode", &PuzzleItem::eyepiece_mode_)
      .Field("ViewReference", &PuzzleItem::view_reference_)
      .Field("ViewThreshold", &PuzzleItem::view_threshold_)
      .Field("Collider", &PuzzleItem::collider_)
      .Message("ItemSolved", &PuzzleItem::ItemSolved)
      .Message("Unsolve", &PuzzleItem::Unsolve)
      .Message("SetState", &PuzzleItem::SetState);
}

TouchInterface* PuzzleItem::GetTouchInterface() {
  // The receiver found once is reused; the component lookup runs only while there is none.
  if (TouchInterface* receiver = touch_receiver_.Get()) return receiver;
  touch_receiver_ = GetComponent<TouchInterface>();
  return touch_receiver_.Get();
}

bool PuzzleItem::IsTouched() {
  TouchInterface* receiver = GetTouchInterface();
  return receiver != nullptr && receiver->TouchCount() > 0;
}

void PuzzleItem::CancelTouches() {
  if (TouchInterface* receiver = GetTouchInterface()) receiver->CancelAllTouches();
}

void PuzzleItem::PlayEffectClip(engine::AudioClip* clip) {
  if (clip != nullptr) GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
}

bool PuzzleItem::HandTouchToCamera(TouchRecord& touch) {
  CindralController* controller = CindralController::Instance();
  // A missing controller becomes a missing target, which HandTouchTo answers with false.
  return HandTouchTo(touch, controller != nullptr ? controller->CameraTouchReceiver() : nullptr);
}

bool PuzzleItem::HandTouchTo(TouchRecord& touch, TouchInterface* target) {
  TouchInterface* receiver = GetTouchInterface();
  if (receiver == nullptr || target == nullptr) return false;
  for (int i = 0; i < receiver->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> held = receiver->GetTouch(i);
    // Compared by address: the receiver's calls need the shared pointer it holds, while the caller
    // only has a reference to the record.
    if (held.get() == &touch) {
      receiver->HandOverTouch(held, target);
      // Leaves the loop at once, as handing a touch over may change the list being walked.
      return true;
    }
  }
  return false;
}

void PuzzleItem::CancelTouch(TouchRecord& touch) {
  TouchInterface* receiver = GetTouchInterface();
  if (receiver == nullptr) return;
  for (int i = 0; i < receiver->TouchCount(); ++i) {
    std::shared_ptr<TouchRecord> held = receiver->GetTouch(i);
    if (held.get() == &touch) {
      receiver->CancelTouch(held);
      return;
    }
  }
  // Reached when the receiver does not hold the touch. With no receiver at all the method has
  // already returned and the touch stays unmarked.
  touch.SetCancelled(true);
}

}  // namespace cindral
