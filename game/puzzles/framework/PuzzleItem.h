#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class AudioClip;
}

namespace cindral {

class HintLink;
class TouchInterface;
class TouchRecord;

// Base of every puzzle object. Its puzzle state (kDisabled, kLocked, kActive) lives in the
// scene-wide PuzzleStateRegistry under its definition's key; the item couples it to its
// collider (off while disabled) and to its hint (offered only while active), keeps the solved
// flag with its events, decides whether a touch ray may pick it, and saves the solved and
// enabled flags.
//
// Subclasses call the base Start first, override OnStateChanged / OnFaceArrived /
// CanBeTouched as needed (extra conditions first, then the base test), and extend the save
// hooks with a record derived from PuzzleItemState (base hook first).
class PuzzleItem : public SaveableBehaviour {
 public:
  static constexpr int kDisabled = 0;
  static constexpr int kLocked = 1;
  static constexpr int kActive = 2;

  // Touchable with the eyepiece on or off / only while on / only while off.
  static constexpr int kEyepieceAny = 0;
  static constexpr int kEyepieceOn = 1;
  static constexpr int kEyepieceOff = 2;

  using PuzzleItemEventHandler = engine::Event<engine::EventArgs>::Handler;

  // "On Solved", "On UnSolved", "LockedTouch"; the item is the sender.
  engine::Event<engine::EventArgs> OnSolved;
  engine::Event<engine::EventArgs> OnUnSolved;
  engine::Event<engine::EventArgs> LockedTouch;

  void Start() override;

  // The registry's state for this item; 0 (logged) when the registry lacks its key.
  int GetState() const;
  bool IsActive() const { return GetState() == kActive; }
  bool IsDisabled() const { return GetState() == kDisabled; }
  // No effect when the state is already s; otherwise stores it, updates collider and hint and
  // calls OnStateChanged with the state read back from the registry.
  void SetState(int state);
  // Stores the state only: no collider, hint or OnStateChanged.
  void SetStateSilently(int state);

  bool IsSolved() const { return is_solved_; }
  // True once its wake found a setting that cannot work: the item stays inert.
  bool IsMisconfigured() const { return misconfigured_; }
  // Once per change: the flag, "On Solved", the disable-on-solve option, the solved sound.
  void ItemSolved();
  // Once per change: clears the flag and raises "On UnSolved"; state and sound stay.
  void Unsolve();
  // Unsolve, in the form of an event handler (subscribe it to another component's event).
  void UnsolveHandler(engine::Object* sender, const engine::EventArgs& args);
  // Without events, sound or state change.
  void SetSolvedFlag() { is_solved_ = true; }
  void ClearSolvedFlag() { is_solved_ = false; }

  // Raised by the touch routing when it hands the item a touch it may not take.
  void RaiseLockedTouch();
  bool HasLockedTouchHandlers() const { return LockedTouch.HasHandlers(); }

  // Whether a touch along the ray may pick the item (viewing direction, eyepiece mode). The
  // base ignores pick_mode.
  virtual bool CanBeTouched(const engine::Ray& ray, int pick_mode);
  // Called by a face on its items: true when the camera has arrived, false when unfocused.
  virtual void OnFaceArrived(bool arrived) {}
  // Called after every effective state change with the state now in the registry.
  virtual void OnStateChanged(int state) {}
  // What its level data lacks for a player to solve it at all ("no zones"); empty when
  // nothing is lacking. A slider's lack is its track's.
  virtual std::string NoWayToSolve() const;
  // What a slider's track lacks for a drag to move it ("no axis", "no length"); empty for
  // anything else.
  virtual std::string MissingTrack() const { return {}; }

  // A pose its object comes to rest in or ends its travel at, as the object's local pose, with
  // where that is ("at the end of its track", "at notch 2", "at 90 degrees").
  struct RestPose {
    std::string where;
    engine::Vector3 local_position;
    engine::Quaternion local_rotation = engine::Quaternion::Identity();
  };
  // Where a moving item's object rests or ends its travel (its track's ends, its notches, its
  // limits and segments), read from its pose as its level data writes it, before its first
  // frame; empty for an item that does not move. The level check judges its collider at each.
  virtual std::vector<RestPose> RestPoses() { return {}; }

  engine::Collider* Collider() const { return collider_.Get(); }
  void SetCollider(engine::Collider* collider) { collider_ = collider; }

  // After a restore: when the current state differs from the default, reapplies collider,
  // hint and OnStateChanged. Only for items that were restored.
  void RefreshState();
  bool IsRestored() const { return restored_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  PuzzleStateDefinition* StateDefinition() const { return state_definition_.Get(); }
  void SetStateDefinition(PuzzleStateDefinition* definition) { state_definition_ = definition; }
  bool DisableOnSolve() const { return disable_on_solve_; }
  void SetDisableOnSolve(bool disable) { disable_on_solve_ = disable; }
  const AudioEventReference& SolvedSound() const { return solved_sound_; }
  void SetSolvedSound(const AudioEventReference& sound) { solved_sound_ = sound; }
  bool AllowMultiTouch() const { return allow_multi_touch_; }
  void SetAllowMultiTouch(bool allow) { allow_multi_touch_ = allow; }
  bool SolvedAtStart() const { return solved_at_start_; }
  void SetSolvedAtStart(bool solved) { solved_at_start_ = solved; }
  int EyepieceMode() const { return eyepiece_mode_; }
  void SetEyepieceMode(int mode) { eyepiece_mode_ = mode; }
  engine::Transform* ViewReference() const { return view_reference_.Get(); }
  void SetViewReference(engine::Transform* reference) { view_reference_ = reference; }
  float ViewThreshold() const { return view_threshold_; }
  // A non-finite value keeps the previous one (logged once).
  void SetViewThreshold(float threshold);
  HintLink* GetHintLink() const { return hint_link_.Get(); }

  // The touch receiver on the item's object, looked up again while there is none.
  TouchInterface* GetTouchInterface();
  bool IsTouched();
  void CancelTouches();

  // The events level graphs hear on an item (never added by a graph).
  static void DescribeSockets(engine::NodeAdapter<PuzzleItem>& a) {
    a.Raises("On Solved", &PuzzleItem::OnSolved)
        .Raises("On UnSolved", &PuzzleItem::OnUnSolved)
        .Raises("LockedTouch", &PuzzleItem::LockedTouch);
  }
  static void RegisterType(engine::TypeBuilder<PuzzleItem>& t);

 protected:
  // Cancels the touch through the receiver that holds it, or marks it cancelled when none does.
  void CancelTouch(TouchRecord& touch);
  // Collider on unless disabled, and the hint's puzzle flag from the current state.
  void UpdateCollider();
  // Once, not positioned, on the ambience manager's effects group at full volume; nothing
  // without a clip.
  static void PlayEffectClip(engine::AudioClip* clip);
  // Hands the touch from the item's receiver to the controller's camera receiver; false when
  // either is missing or the item does not hold the touch.
  bool HandTouchToCamera(TouchRecord& touch);
  // The same towards another receiver (a part of the item that moves itself).
  bool HandTouchTo(TouchRecord& touch, TouchInterface* target);
  // Logs a non-finite value given to a public setter, once per item.
  void ReportNonFinite(const char* what);
  // For checks at wake: logs a configuration error naming the object and the field, and keeps
  // the item inert (disabled, never picked) rather than half working and never solvable.
  void ReportConfigurationError(const char* field, const std::string& why);

 private:
  // Collider and hint from the state, then OnStateChanged.
  void ApplyState(int state);
  void CoupleState(int state);

  engine::Ref<PuzzleStateDefinition> state_definition_;
  engine::Ref<TouchInterface> touch_receiver_;
  bool disable_on_solve_ = false;
  AudioEventReference solved_sound_;
  bool allow_multi_touch_ = false;
  bool solved_at_start_ = false;
  int eyepiece_mode_ = kEyepieceAny;
  engine::Ref<engine::Transform> view_reference_;
  float view_threshold_ = 0.0f;
  engine::Ref<engine::Collider> collider_;

  bool is_solved_ = false;
  engine::Ref<HintLink> hint_link_;
  bool restored_ = false;
  bool non_finite_logged_ = false;
  bool misconfigured_ = false;
};

}  // namespace cindral
