/*
 * Carries a traveller from a dial to the target of the selected step, by way of a portal where the
 * step has a destination. Start() makes a clone to show on the far side and buttons change the
 * selection. The dial's OnSolved runs Depart(), which fixes the step to travel, and Update() then
 * runs one phase a frame: waiting, gliding, turning. The end of the turn disarms this mover and
 * arms the step's next one, so movers can form a chain. Colour and portal fades run whether armed
 * or not, and a single flag tracks the hold on player input.
 */
#include "game/scenefx/views/ScriptedMover.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/rendering/PortalDestination.h"
#include "game/rendering/PortalSurface.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopSurface.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {

// ---- ScriptedMoverStep ----

void ScriptedMoverStep::SetColourImmediate(const engine::Color& colour) {
  // Target and current are set alike so that UpdateColour(), which runs every frame, finds no
  // difference to fade and keeps this colour.
  target_colour = colour;
  current_colour = colour;
  if (MaterialValueBehaviour* a = indicator_a.Get()) a->SetColourValue(colour);
}

// With a flash, both indicators start from a grey of that strength; a then goes to the target
// colour and b to black. Without a flash, or with no fade time, the fade sets out from the colour
// now showing.
void ScriptedMoverStep::StartColourFade(const engine::Color& colour, float flash, float time) {
  fade_position = 0.0f;
  fade_time = time;
  target_colour = colour;
  if (flash != 0.0f && time != 0.0f) {
    current_colour = engine::Color(flash, flash, flash, flash);
    flash_colour = current_colour;
  }
}

void ScriptedMoverStep::UpdateColour(float dt) {
  if (MaterialValueBehaviour* a = indicator_a.Get()) {
    // Each blend starts from the colour already reached, so the change is not even. With dt a
    // quarter of the fade time the position runs 0, 0.25, 0.5, 0.75, 1, and the share of the old
    // colour left is 1, 0.75, 0.375, 0.094, 0. The position advances after use, so the first
    // update still shows the full flash.
    current_colour = engine::Color::Lerp(current_colour, target_colour, fade_position);
    a->SetColourValue(current_colour);
  }
  if (MaterialValueBehaviour* b = indicator_b.Get()) {
    flash_colour = engine::Color::Lerp(flash_colour, engine::Color::Black(), fade_position);
    b->SetColourValue(flash_colour);
  }
  // A fade of no length is over at once.
  fade_position = fade_time > 0.0f ? engine::Mathf::Clamp01(fade_position + dt / fade_time) : 1.0f;
}

std::string ScriptedMoverStep::ToString() const {
  const engine::Transform* t = target.Get();
  return t != nullptr ? t->GetGameObject()->Name() : kEmptyLabel;
}

// Colours and fade progress are left out, as they are worked out while running.
void ScriptedMoverStep::RegisterStruct(engine::StructBuilder<ScriptedMoverStep>& b) {
  b.Field("Destination", &ScriptedMoverStep::destination)
      .Field("Target", &ScriptedMoverStep::target)
      .Field("NextMover", &ScriptedMoverStep::next_mover)
      .Field("Button", &ScriptedMoverStep::button)
      .Field("IndicatorA", &ScriptedMoverStep::indicator_a)
      .Field("IndicatorB", &ScriptedMoverStep::indicator_b);
}

// ---- ScriptedMover ----

void ScriptedMoverState::RegisterFields(SavedStateBuilder<ScriptedMoverState>& b) {
  b.Base<SavedState>()
      .Field("armed", &ScriptedMoverState::armed)
      .Field("selected", &ScriptedMoverState::selected)
      .Field("arriving", &ScriptedMoverState::arriving);
}

void ScriptedMover::SetDial(PuzzleItemRotateSegments* dial) { dial_ = dial; }
void ScriptedMover::SetPortal(PortalSurface* portal) { portal_ = portal; }
void ScriptedMover::SetFocusTarget(Face* face, engine::Transform* transition) {
  focus_target_ = face;
  focus_transition_ = transition;
}
void ScriptedMover::SetSplashPrefab(GoopRipple* prefab) { splash_prefab_ = prefab; }
void ScriptedMover::SetSounds(AudioEventSource* move, AudioEventSource* arrival) {
  move_sound_ = move;
  arrival_sound_ = arrival;
}

// Makes the clone and the first selection before arming, since Arm() or a loaded record builds on
// both. A missing traveller, portal or step list is tolerated, and the parts that need it are
// skipped.
void ScriptedMover::Start() {
  engine::GameObject* traveller = traveller_.Get();
  if (traveller == nullptr) engine::Log::Error("The portal traveller has nothing to move", this);
  if (portal_.Get() != nullptr && traveller != nullptr) {
    engine::GameObject* clone = engine::Instantiate(traveller);
    if (clone != nullptr) {
      // The traveller's world scale becomes the clone's local scale, because the clone does not
      // share the traveller's parents.
      clone->GetTransform()->SetLocalScale(traveller->GetTransform()->LossyScale());
      // The clone is a copy, so renderers switched off on the traveller would be off here too. The
      // clone as a whole stays inactive until Depart() shows it.
      for (engine::Renderer* renderer : clone->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(true);
      clone->SetActive(false);
      clone_ = clone;
    }
  }
  int count = static_cast<int>(steps_.size());
  if (count == 0) {
    engine::Log::Warning("The portal traveller has no destinations", this);
  } else {
    // With three steps a selection of 5 becomes 2 and one of -1 becomes 0.
    int initial = std::clamp(initial_selection_, 0, count - 1);
    if (initial != initial_selection_)
      engine::Log::Warning(
          engine::Str("The portal traveller's initial selection ", initial_selection_,
                      " is not one of its ", count, " destinations; ", initial, " is used"),
          this);
    Select(initial, true);
    if (PortalSurface* portal = portal_.Get())
      portal->SetDestination(steps_[shown_index_].destination.Get());
  }
  started_ = true;
  // A record that arrived before the start was only kept by LoadState() and is applied now. It
  // takes precedence over start_armed_, while armed_by_arrival_ counts either way, as
  // ApplyLoaded() checks it too.
  if (loaded_) {
    ApplyLoaded();
  } else if (start_armed_ || armed_by_arrival_) {
    Arm();
  } else {
    Disarm();
  }
  fade_id_ = engine::Shader::PropertyToID(kFadeProperty);
  for (ScriptedMoverStep& step : steps_) {
    if (PuzzleItemButton* button = step.button.Get()) {
      button->ButtonPressed.Add(this, &ScriptedMover::OnButtonPressed);
      // Noted apart from the steps so that OnDestroy() can take back exactly the handlers added
      // here.
      subscribed_buttons_.emplace_back(button);
    }
  }
}

// The block is normally lifted from Update(), so it must not outlast the updates.
void ScriptedMover::OnDisable() { ReleaseBlock(); }

std::unique_ptr<SavedState> ScriptedMover::CreateSavedState() {
  return std::make_unique<ScriptedMoverState>();
}

// A journey under way is saved as if it had ended: this mover unarmed and the step it travels to
// in arriving, so that a load arms the next mover. Gliding to step 2 after a press has already
// chosen step 0 gives armed false, selected 0, arriving 2. While waiting, arriving is -1.
void ScriptedMover::SaveState(SavedState& state) {
  auto* record = dynamic_cast<ScriptedMoverState*>(&state);
  if (record == nullptr) return;
  const bool under_way = armed_ && phase_ != kWaiting;
  record->armed = armed_ && !under_way;
  record->selected = selected_index_;
  record->arriving = under_way ? travel_index_ : -1;
}

void ScriptedMover::LoadState(const SavedState& state, int) {
  const auto* record = dynamic_cast<const ScriptedMoverState*>(&state);
  if (record == nullptr) return;
  // Copied because the record may come before Start(), which then applies it.
  loaded_state_ = *record;
  loaded_ = true;
  if (started_) ApplyLoaded();
}

void ScriptedMover::ApplyLoaded() {
  int count = static_cast<int>(steps_.size());
  int selected = loaded_state_.selected;
  // The number of steps may differ from when the record was saved: a saved 4 with three steps left
  // becomes 0.
  if (count > 0 && (selected < 0 || selected >= count)) {
    engine::Log::Warning(engine::Str("The portal traveller's saved destination ", selected,
                                     " is not one of its ", count, "; the first is chosen"),
                         this);
    selected = 0;
  }
  if (count > 0) {
    Select(selected, true);
    // Select() leaves shown_index_ alone. Matching it here keeps StepCommon() from fading the
    // portal out and in again after a load.
    shown_index_ = selected;
    if (PortalSurface* portal = portal_.Get())
      portal->SetDestination(steps_[shown_index_].destination.Get());
  }
  // An arrival replayed by another mover's load outweighs this mover's own record, whichever is
  // loaded first.
  if (loaded_state_.armed || armed_by_arrival_) {
    Arm();
  } else {
    Disarm();
    // Its start may have armed it and marked its hint; the record says it no longer waits.
    if (HintLink* link = GetComponent<HintLink>())
      if (HintManager* hints = HintManager::Instance()) hints->SetPuzzleActive(link, false);
  }
  // Comes after Disarm(), because the next mover may ride on the same dial and its Arm() must have
  // the last word on the dial's auto stop.
  if (loaded_state_.arriving >= 0) ArmNext(loaded_state_.arriving, true);
}

void ScriptedMover::ArmNext(int step, bool after_load) {
  // The index can come from a saved record, so it is checked against the present steps. A step
  // without a next mover ends the chain.
  if (step < 0 || step >= static_cast<int>(steps_.size())) return;
  ScriptedMover* next = steps_[step].next_mover.Get();
  if (next == nullptr) return;
  // After a load the next mover's own record, saved before this journey's end, must not undo
  // the arming, and one not started yet arms itself as it starts.
  if (after_load) {
    next->armed_by_arrival_ = true;
    if (!next->started_) return;
  }
  next->Arm();
}

void ScriptedMover::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  ReleaseBlock();
  // Buttons and the dial may outlive the mover.
  for (const auto& ref : subscribed_buttons_)
    if (PuzzleItemButton* button = ref.Get())
      button->ButtonPressed.Remove(this, &ScriptedMover::OnButtonPressed);
  subscribed_buttons_.clear();
  if (PuzzleItemRotateSegments* dial = dial_.Get())
    if (departure_subscribed_) dial->OnSolved.Remove(this, &ScriptedMover::Depart);
  departure_subscribed_ = false;
}

// StepWaiting() calls this on every frame of a spin. The flag lets one call through, so that each
// BlockInput() is matched by one UnblockInput().
void ScriptedMover::Block() {
  if (input_blocked_) return;
  input_blocked_ = true;
  if (CindralController* controller = CindralController::Instance()) controller->BlockInput();
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(true);
}

void ScriptedMover::ReleaseBlock() {
  if (!input_blocked_) return;
  input_blocked_ = false;
  if (CindralController* controller = CindralController::Instance()) controller->UnblockInput();
  if (GogglesController* goggles = GogglesController::Instance()) goggles->SetToggleBlocked(false);
}

void ScriptedMover::Arm() {
  armed_ = true;
  engine::GameObject* traveller = traveller_.Get();
  if (traveller != nullptr) Follow(traveller->GetTransform());
  phase_ = kWaiting;
  PuzzleItemRotateSegments* dial = dial_.Get();
  if (traveller != nullptr) {
    // Depart() puts the traveller back under this parent. Until then it hangs under the dial and
    // turns with it.
    saved_parent_ = traveller->GetTransform()->Parent();
    if (dial != nullptr) traveller->GetTransform()->SetParent(dial->GetTransform(), true);
  }
  if (dial != nullptr) {
    // Removing first keeps a second Arm() from adding a second handler, which would run Depart()
    // twice for one solve.
    dial->OnSolved.Remove(this, &ScriptedMover::Depart);
    dial->OnSolved.Add(this, &ScriptedMover::Depart);
    departure_subscribed_ = true;
    dial->SetAutoStop(false);
  } else {
    engine::Log::Error("The portal traveller has no dial to ride on", this);
  }
  if (HintLink* link = GetComponent<HintLink>())
    if (HintManager* hints = HintManager::Instance()) hints->SetPuzzleActive(link, true);
}

// Ends a journey, but also runs from Start() and ApplyLoaded() on a mover that was not armed, so
// every step here has to cope with having nothing to undo.
void ScriptedMover::Disarm() {
  armed_ = false;
  phase_ = kWaiting;
  StopSound(move_sound_.Get());
  StopSound(arrival_sound_.Get());
  if (PuzzleItemRotateSegments* dial = dial_.Get()) {
    dial->OnSolved.Remove(this, &ScriptedMover::Depart);
    dial->SetAutoStop(true);
  }
  departure_subscribed_ = false;
  ReleaseBlock();
}

void ScriptedMover::StopSound(AudioEventSource* source) {
  if (source != nullptr) source->Stop();
}

// Changes the selection and the button colours. The portal follows later, through StepCommon(),
// and a journey under way keeps its own travel_index_. An index out of range changes nothing.
void ScriptedMover::Select(int index, bool immediate) {
  if (index < 0 || index >= static_cast<int>(steps_.size())) {
    engine::Log::Warning(engine::Str("The portal traveller has no destination ", index), this);
    return;
  }
  selected_index_ = index;
  for (int i = 0; i < static_cast<int>(steps_.size()); ++i) {
    ScriptedMoverStep& step = steps_[i];
    if (step.button.Get() == nullptr) continue;
    if (i != index) {
      if (immediate) {
        step.SetColourImmediate(normal_colour_);
      } else {
        // No flash here: a step that loses the selection fades from whatever colour it has
        // reached.
        step.StartColourFade(normal_colour_, 0.0f, colour_fade_time_);
      }
      continue;
    }
    // The target is compared, not the current colour, so a step still fading in already counts as
    // selected. Pressing its button again then neither restarts the flash nor repeats the sound.
    // Alpha is ignored.
    const engine::Color& t = step.target_colour;
    bool already = MathUtil::ApproxEqual(t.r, selected_colour_.r, kColourTolerance) &&
                   MathUtil::ApproxEqual(t.g, selected_colour_.g, kColourTolerance) &&
                   MathUtil::ApproxEqual(t.b, selected_colour_.b, kColourTolerance);
    if (already) continue;
    if (immediate) {
      step.SetColourImmediate(selected_colour_);
    } else {
      if (select_sound_.IsValid()) select_sound_.PlayAttached(GetTransform());
      step.StartColourFade(selected_colour_, flash_intensity_, colour_fade_time_);
    }
  }
}

void ScriptedMover::OnButtonPressed(engine::Object* sender, const engine::EventArgs&) {
  // The sender tells which step was meant. If steps share a button, the last of them ends up
  // selected.
  for (int i = 0; i < static_cast<int>(steps_.size()); ++i)
    if (steps_[i].button.Get() == sender) Select(i, false);
}

// Decides between the two kinds of journey: through the portal with a clone, or straight to the
// target. The clone exists only if portal and traveller were both set at the start.
bool ScriptedMover::HasPortalPath(const ScriptedMoverStep& step) const {
  const PortalSurface* portal = portal_.Get();
  return clone_.Get() != nullptr && portal != nullptr && portal->Anchor() != nullptr &&
         step.destination.Get() != nullptr;
}

// Gives the clone the same pose relative to the destination that the traveller has relative to the
// portal's anchor, so the two move as one on either side.
void ScriptedMover::PlaceClone() {
  engine::GameObject* clone = clone_.Get();
  engine::GameObject* traveller = traveller_.Get();
  if (clone == nullptr || traveller == nullptr || travel_index_ >= static_cast<int>(steps_.size()))
    return;
  const ScriptedMoverStep& step = steps_[travel_index_];
  if (!HasPortalPath(step)) return;
  const engine::Transform* from = portal_.Get()->Anchor();
  const engine::Transform* to = step.destination.Get()->GetTransform();
  const engine::Transform* t = traveller->GetTransform();
  clone->GetTransform()->SetPositionAndRotation(
      MathUtil::TransformPointBetween(from, to, t->Position(), 1.0f),
      MathUtil::RelativeRotation(from, to, t->Rotation()));
}

void ScriptedMover::Depart(engine::Object* sender, const engine::EventArgs&) {
  PuzzleItemRotateSegments* dial = dial_.Get();
  engine::GameObject* traveller = traveller_.Get();
  // Takes the dial out of play until StepGliding() gives it back after dial_return_time_.
  if (dial != nullptr) dial->SetState(PuzzleItem::kDisabled);
  if (selected_index_ >= static_cast<int>(steps_.size()) || traveller == nullptr) {
    engine::Log::Error("The portal traveller cannot depart: no destination or traveller", this);
    return;
  }
  // Buttons still work during the journey, so the step is fixed here and later phases read
  // travel_index_ instead of the selection.
  travel_index_ = selected_index_;
  const ScriptedMoverStep& step = steps_[travel_index_];
  const engine::Transform* target = step.target.Get();
  if (target == nullptr) {
    // Nowhere to go: it arrives where it stands.
    engine::Log::Error(
        engine::Str("Destination ", travel_index_, " of the portal traveller has no target"), this);
    target = traveller->GetTransform();
  }
  if (!HasPortalPath(step)) {
    if (auto* segments = dynamic_cast<PuzzleItemRotateSegments*>(sender))
      segments->SetSnapSpeed(0.0f);
    target_position_ = target->Position();
    target_rotation_ = target->Rotation();
    if (HintLink* link = GetComponent<HintLink>())
      if (HintManager* hints = HintManager::Instance()) hints->SetPuzzleActive(link, false);
  } else {
    // Placed before it is shown, so that it does not appear for a moment at its old pose.
    PlaceClone();
    clone_.Get()->SetActive(true);
    // The target lies beyond the portal, so it is mapped back to the near side, where the
    // traveller glides. With the anchor at x 0, the destination at x 100 and neither rotated, a
    // target at x 103 sends the traveller to x 3 while the clone arrives at 103.
    target_position_ = MathUtil::TransformPointBetween(
        step.destination.Get()->GetTransform(), portal_.Get()->Anchor(), target->Position(), 1.0f);
    // Not mapped back, because the turn starts after the traveller has taken the clone's place on
    // the far side.
    target_rotation_ = target->Rotation();
  }
  // Taken off the dial before gliding, or the dial's further turning would carry the traveller
  // along.
  traveller->GetTransform()->SetParent(saved_parent_.Get(), true);
  elapsed_ = 0.0f;
  phase_ = kGliding;
  if (AudioEventSource* sound = move_sound_.Get()) sound->Play();
  if (focus_camera_on_departure_) {
    CindralController* controller = CindralController::Instance();
    Face* face = focus_target_.Get();
    if (controller != nullptr && face != nullptr) {
      controller->FocusOnFace(face->GetGameObject(), nullptr, false, focus_transition_.Get(),
                              false);
      if (CameraController* camera = controller->GetCameraController())
        camera->SetSpeedFactor(0.1f);
      // Held until StepGliding() reaches the target, so the player cannot interrupt the camera
      // move.
      Block();
    } else {
      engine::Log::Error("The portal traveller cannot send the camera: no controller or face",
                         this);
    }
  }
  engine::GameObject* item = nullptr;
  if (const PortalDestination* destination = step.destination.Get())
    item = destination->GetGameObject();
  // Raised last, so handlers find the journey already under way. The item is null for a step
  // without a destination.
  Departed.Invoke(this, ScriptedMoverEventArgs{item});
}

void ScriptedMover::Follow(const engine::Transform* source) {
  engine::GameObject* follower = follower_.Get();
  if (follower == nullptr || source == nullptr) return;
  follower->GetTransform()->SetPositionAndRotation(source->Position(), source->Rotation());
}

// Blocks input while the dial turns on by itself with no finger on it. A touch on the dial lifts
// the block, and a dial without a touch interface counts as untouched.
void ScriptedMover::StepWaiting() {
  PuzzleItemRotateSegments* dial = dial_.Get();
  if (dial == nullptr) return;
  TouchInterface* touches = dial->GetTouchInterface();
  bool spinning = dial->IsMoving() && (touches == nullptr || touches->TouchCount() == 0);
  if (spinning) {
    Block();
  } else {
    ReleaseBlock();
  }
}

// Without a portal, a prefab or a goop surface on the portal's object there is neither ripple nor
// sound.
void ScriptedMover::MakeSplash() {
  PortalSurface* portal = portal_.Get();
  GoopRipple* prefab = splash_prefab_.Get();
  if (portal == nullptr || prefab == nullptr) return;
  GoopSurface* goop = portal->GetComponent<GoopSurface>();
  if (goop == nullptr) return;
  if (splash_sound_.IsValid()) splash_sound_.PlayAttached(GetTransform());
  GoopRipple* ripple = engine::Instantiate(prefab, GetTransform());
  if (ripple == nullptr) return;
  ripple->GetTransform()->SetPosition(goop->GetTransform()->Position());
  ripple->Play({engine::Ref<GoopSurface>(goop)});
}

void ScriptedMover::StepGliding(float dt) {
  engine::GameObject* traveller = traveller_.Get();
  if (traveller == nullptr) return;
  engine::Transform* t = traveller->GetTransform();
  engine::Vector3 d = target_position_ - t->Position();
  float travel = move_speed_ * dt;
  float distance = d.Magnitude();
  bool arrived = false;
  // The last stretch snaps to the target instead of overshooting. At speed 2 and dt 0.1 a distance
  // of 0.5 shrinks to 0.3, then 0.1, and the next frame arrives. A distance of zero also takes the
  // other branch, which avoids dividing by it.
  if (distance > travel) {
    t->SetPosition(t->Position() + d / distance * travel);
  } else {
    t->SetPosition(target_position_);
    arrived = true;
  }
  // Follows the traveller's move, so that on arrival the clone stands at its final pose for the
  // swap below.
  PlaceClone();
  float before = elapsed_;
  elapsed_ += dt;
  // True on the one frame that crosses the time: with 1.0 set, going from 0.98 to 1.03 passes and
  // the next frame does not. The dial is usable again while the traveller is still on its way.
  if (before < dial_return_time_ && elapsed_ >= dial_return_time_) {
    if (PuzzleItemRotateSegments* dial = dial_.Get()) {
      dial->SetState(PuzzleItem::kActive);
      dial->Wake();
      dial->SetNoAutoMove(true);
      dial->SetAutoStop(true);
    }
  }
  // Elapsed time starts at 0 and must be below the splash time first, so a splash time of 0 makes
  // no splash.
  if (before < splash_time_ && elapsed_ >= splash_time_) MakeSplash();
  engine::GameObject* clone = clone_.Get();
  Follow(elapsed_ > splash_time_ && clone != nullptr ? clone->GetTransform() : t);
  if (!arrived) return;
  // An active clone marks a journey through the portal. The traveller takes its pose in the same
  // frame as the clone vanishes, so the change is not seen; on a straight journey the clone was
  // not shown and the traveller stays put.
  if (clone != nullptr && clone->ActiveSelf()) {
    t->SetPositionAndRotation(clone->GetTransform()->Position(), clone->GetTransform()->Rotation());
    clone->SetActive(false);
  }
  ReleaseBlock();
  StopSound(move_sound_.Get());
  if (AudioEventSource* sound = arrival_sound_.Get()) sound->Play();
  phase_ = kTurning;
}

void ScriptedMover::StepTurning(float dt) {
  engine::GameObject* traveller = traveller_.Get();
  if (traveller == nullptr) return;
  engine::Transform* t = traveller->GetTransform();
  float a = engine::Quaternion::Angle(t->Rotation(), target_rotation_);
  float turn = turn_speed_ * dt;
  bool done = false;
  // Same pattern as the glide: turn by a full step while more than that is left, then set the
  // exact rotation.
  if (turn < a) {
    t->SetRotation(engine::Quaternion::RotateTowards(t->Rotation(), target_rotation_, turn));
  } else {
    t->SetRotation(target_rotation_);
    done = true;
  }
  if (engine::GameObject* follower = follower_.Get())
    follower->GetTransform()->SetRotation(t->Rotation());
  if (!done) return;
  StopSound(arrival_sound_.Get());
  // Disarm() has to come first. The next mover may use the same dial, or be this mover itself, and
  // disarming afterwards would undo its arming.
  Disarm();
  ArmNext(travel_index_, false);
}

void ScriptedMover::StepCommon(float dt) {
  for (ScriptedMoverStep& step : steps_) step.UpdateColour(dt);
  float fade_time = portal_fade_time_;
  // Without a fade time the level changes fully in one frame.
  float change = fade_time > 0.0f ? dt / fade_time : 1.0f;
  // Fades out, changes the destination while the portal is at zero, then fades back in. With a
  // fade time of 0.5 and dt 0.1 the level moves 0.2 a frame, about five frames each way. Choosing
  // the shown step again before zero simply fades back in without a change.
  if (shown_index_ != selected_index_) {
    portal_level_ = engine::Mathf::Clamp01(portal_level_ - change);
    if (portal_level_ <= 0.0f) {
      shown_index_ = selected_index_;
      if (PortalSurface* portal = portal_.Get())
        if (shown_index_ < static_cast<int>(steps_.size()))
          portal->SetDestination(steps_[shown_index_].destination.Get());
    }
  } else {
    portal_level_ = engine::Mathf::Clamp01(portal_level_ + change);
  }
  if (portal_level_ >= 1.0f) return;
  if (PortalSurface* portal = portal_.Get())
    if (engine::Renderer* surface = portal->SurfaceRenderer())
      if (engine::Material* material = surface->SharedMaterial())
        material->SetFloat(fade_id_, portal_fade_maximum_ * portal_level_);
}

void ScriptedMover::Update() {
  float dt = engine::Time::DeltaTime();
  if (armed_) {
    switch (phase_) {
      case kWaiting:
        StepWaiting();
        break;
      case kGliding:
        StepGliding(dt);
        break;
      case kTurning:
        StepTurning(dt);
        break;
      default:
        break;
    }
  }
  // Outside the armed check, so button colours and the portal still answer on a mover that is not
  // armed.
  StepCommon(dt);
}

void ScriptedMover::RegisterType(engine::TypeBuilder<ScriptedMover>& t) {
  // Scene files refer to fields by these strings, so renaming one breaks the scenes that set it.
  // Arm and Disarm are registered as messages under their names too.
  t.Base<SaveableBehaviour>()
      .Field("Dial", &ScriptedMover::dial_)
      .Field("FocusTarget", &ScriptedMover::focus_target_)
      .Field("FocusTransition", &ScriptedMover::focus_transition_)
      .Field("Traveller", &ScriptedMover::traveller_)
      .Field("Portal", &ScriptedMover::portal_)
      .Field("MoveSpeed", &ScriptedMover::move_speed_)
      .Field("TurnSpeed", &ScriptedMover::turn_speed_)
      .Field("StartArmed", &ScriptedMover::start_armed_)
      .Field("DialReturnTime", &ScriptedMover::dial_return_time_)
      .Field("SplashTime", &ScriptedMover::splash_time_)
      .Field("PortalFadeMaximum", &ScriptedMover::portal_fade_maximum_)
      .Field("PortalFadeTime", &ScriptedMover::portal_fade_time_)
      .Field("NormalColour", &ScriptedMover::normal_colour_)
      .Field("SelectedColour", &ScriptedMover::selected_colour_)
      .Field("ColourFadeTime", &ScriptedMover::colour_fade_time_)
      .Field("FlashIntensity", &ScriptedMover::flash_intensity_)
      .Field("InitialSelection", &ScriptedMover::initial_selection_)
      .Field("Steps", &ScriptedMover::steps_)
      .Field("SplashPrefab", &ScriptedMover::splash_prefab_)
      .Field("Follower", &ScriptedMover::follower_)
      .Field("MoveSound", &ScriptedMover::move_sound_)
      .Field("ArrivalSound", &ScriptedMover::arrival_sound_)
      .Field("SplashSound", &ScriptedMover::splash_sound_)
      .Field("SelectSound", &ScriptedMover::select_sound_)
      .Field("FocusCameraOnDeparture", &ScriptedMover::focus_camera_on_departure_)
      .Message("Arm", &ScriptedMover::Arm)
      .Message("Disarm", &ScriptedMover::Disarm);
}

}  // namespace cindral
