#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class AudioEventSource;
class Face;
class GoopRipple;
class MaterialValueBehaviour;
class PortalDestination;
class PortalSurface;
class PuzzleItemButton;
class PuzzleItemRotateSegments;
class ScriptedMover;

// One destination of a portal traveller: where the portal looks, where the traveller lands,
// who takes over there, the button that chooses it and its two indicators.
struct ScriptedMoverStep {
  static constexpr const char* kEmptyLabel = "(no target)";

  engine::Ref<PortalDestination> destination;
  engine::Ref<engine::Transform> target;
  engine::Ref<ScriptedMover> next_mover;
  engine::Ref<PuzzleItemButton> button;
  engine::Ref<MaterialValueBehaviour> indicator_a;
  engine::Ref<MaterialValueBehaviour> indicator_b;
  engine::Color current_colour{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color target_colour{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color flash_colour{0.0f, 0.0f, 0.0f, 0.0f};
  float fade_time = 1.0f;
  float fade_position = 1.0f;

  void SetColourImmediate(const engine::Color& colour);
  void StartColourFade(const engine::Color& colour, float flash, float time);
  // One frame of the running fade.
  void UpdateColour(float dt);
  // The target's name, for lists.
  std::string ToString() const;

  static void RegisterStruct(engine::StructBuilder<ScriptedMoverStep>& b);
};

// What a mover keeps through a save: whether it waits armed for its dial, the destination
// chosen, and the step whose next mover a journey under way at the save arms on arrival (-1:
// none under way).
struct ScriptedMoverState : SavedState {
  bool armed = false;
  int selected = 0;
  int arriving = -1;

  static void RegisterFields(SavedStateBuilder<ScriptedMoverState>& b);
};

struct ScriptedMoverEventArgs {
  // The chosen destination's object, or null.
  engine::GameObject* item = nullptr;
};

// Sends a traveller riding on a segment dial through a portal to one of several destinations.
// Buttons choose the destination (their indicators light, the portal cross-fades to it); when
// the dial is solved the traveller glides to the point that corresponds, through the portal, to
// the destination's target while a clone moves on the far side; on arrival it takes the
// clone's place, turns into the target's orientation, and the destination's next mover is
// armed. Without a portal it glides straight to the target. Whether it is armed and the
// destination chosen survive a save and reload, so a chain of movers goes on where it was: a
// journey under way at the save has arrived after the load, its next mover armed.
class ScriptedMover : public SaveableBehaviour {
 public:
  enum Phase { kWaiting = 0, kGliding = 1, kTurning = 2 };

  static constexpr const char* kFadeProperty = "_TravelFade";
  static constexpr float kColourTolerance = 0.0001f;

  engine::Event<ScriptedMoverEventArgs> Departed;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  void Arm();
  void Disarm();
  void Select(int index, bool immediate);
  void Depart(engine::Object* sender, const engine::EventArgs& args);

  bool Armed() const { return armed_; }
  int CurrentPhase() const { return phase_; }
  int SelectedIndex() const { return selected_index_; }
  int ShownIndex() const { return shown_index_; }
  int TravelIndex() const { return travel_index_; }
  float PortalLevel() const { return portal_level_; }
  bool InputBlocked() const { return input_blocked_; }
  engine::GameObject* Clone() const { return clone_.Get(); }
  const engine::Vector3& TargetPosition() const { return target_position_; }
  std::vector<ScriptedMoverStep>& Steps() { return steps_; }

  void SetDial(PuzzleItemRotateSegments* dial);
  void SetTraveller(engine::GameObject* traveller) { traveller_ = traveller; }
  void SetPortal(PortalSurface* portal);
  void SetFocusTarget(Face* face, engine::Transform* transition);
  void SetSpeeds(float move, float turn) {
    move_speed_ = move;
    turn_speed_ = turn;
  }
  void SetStartArmed(bool armed) { start_armed_ = armed; }
  void SetTimes(float dial_return, float splash) {
    dial_return_time_ = dial_return;
    splash_time_ = splash;
  }
  void SetFlashIntensity(float flash) { flash_intensity_ = flash; }
  void SetInitialSelection(int index) { initial_selection_ = index; }
  void SetSteps(std::vector<ScriptedMoverStep> steps) { steps_ = std::move(steps); }
  void SetSplashPrefab(GoopRipple* prefab);
  void SetFollower(engine::GameObject* follower) { follower_ = follower; }
  void SetSounds(AudioEventSource* move, AudioEventSource* arrival);
  void SetFocusCameraOnDeparture(bool focus) { focus_camera_on_departure_ = focus; }

  static void DescribeSockets(engine::NodeAdapter<ScriptedMover>& a) {
    a.Raises<ScriptedMoverEventArgs>(
         "Departed", &ScriptedMover::Departed,
         {{"Item", [](const ScriptedMoverEventArgs& e) { return engine::Variant(e.item); }}})
        // Level data calls the departure the mover's "Finished".
        .Alias("Finished", "Departed");
  }

  static void RegisterType(engine::TypeBuilder<ScriptedMover>& t);

 private:
  void OnButtonPressed(engine::Object* sender, const engine::EventArgs& args);
  void Block();
  void ReleaseBlock();
  void StepWaiting();
  void StepGliding(float dt);
  void StepTurning(float dt);
  void StepCommon(float dt);
  // The traveller's pose carried through the portal onto the clone.
  void PlaceClone();
  void MakeSplash();
  void Follow(const engine::Transform* source);
  void StopSound(AudioEventSource* source);
  bool HasPortalPath(const ScriptedMoverStep& step) const;
  // Arms or disarms as the loaded record says (once started) and arms the next mover of a
  // journey that was under way.
  void ApplyLoaded();
  void ArmNext(int step, bool after_load);

  engine::Ref<PuzzleItemRotateSegments> dial_;
  engine::Ref<Face> focus_target_;
  engine::Ref<engine::Transform> focus_transition_;
  engine::Ref<engine::GameObject> traveller_;
  engine::Ref<PortalSurface> portal_;
  float move_speed_ = 1.0f;
  float turn_speed_ = 90.0f;
  bool start_armed_ = false;
  float dial_return_time_ = 1.0f;
  float splash_time_ = 2.0f;
  float portal_fade_maximum_ = 0.7f;
  float portal_fade_time_ = 0.3f;
  engine::Color normal_colour_{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color selected_colour_{0.0f, 1.0f, 1.0f, 1.0f};
  float colour_fade_time_ = 1.5f;
  float flash_intensity_ = 1.0f;
  int initial_selection_ = 0;
  std::vector<ScriptedMoverStep> steps_;
  engine::Ref<GoopRipple> splash_prefab_;
  engine::Ref<engine::GameObject> follower_;
  engine::Ref<AudioEventSource> move_sound_;
  engine::Ref<AudioEventSource> arrival_sound_;
  AudioEventReference splash_sound_;
  AudioEventReference select_sound_;
  bool focus_camera_on_departure_ = false;

  engine::Vector3 target_position_;
  engine::Quaternion target_rotation_;
  engine::Ref<engine::GameObject> clone_;
  int shown_index_ = 0;
  int selected_index_ = 0;
  int travel_index_ = 0;
  float elapsed_ = 0.0f;
  engine::Ref<engine::Transform> saved_parent_;
  bool input_blocked_ = false;
  float portal_level_ = 1.0f;
  bool armed_ = false;
  int fade_id_ = 0;
  int phase_ = kWaiting;
  bool departure_subscribed_ = false;
  std::vector<engine::Ref<PuzzleItemButton>> subscribed_buttons_;
  bool started_ = false;
  bool loaded_ = false;
  ScriptedMoverState loaded_state_;
  // Armed by the mover before it as the load finished that one's journey: its own record,
  // saved before the arrival, does not undo it.
  bool armed_by_arrival_ = false;
};

}  // namespace cindral
