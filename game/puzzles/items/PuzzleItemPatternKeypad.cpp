/*
 * Runs a keypad from touch to reported result. Start builds one run-time state per usable key and
 * notes the enter button's rest position. A touch is then tried against the enter button and the
 * keys by ray, and goes to the camera when the keypad has no use for it. Toggling a key changes
 * just its state, and TurnKeys moves it there over the following frames. Pressing enter fixes the
 * result at once, but Update raises the event once the pause has run out. The mode is shared by
 * all these steps and decides which of them may act.
 */
#include "game/puzzles/items/PuzzleItemPatternKeypad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Keys turn toward their pose at this share of the way per second.
constexpr float kKeyTurnRate = 3.0f;
// The dot of two unit quaternions is the cosine of half the angle between them. 0.9999 is a half
// angle of about 0.8 degrees, so a key counts as settled within about 1.6 degrees of its pose.
constexpr float kSettledDot = 0.9999f;

engine::Collider* ColliderOf(const engine::Transform* t) {
  return t != nullptr ? t->GetGameObject()->GetComponent<engine::Collider>() : nullptr;
}

// False for a missing transform and for one without a collider, so callers need not check first.
// It tests this one collider and does not look for others in the way.
bool Hits(const engine::Transform* t, const engine::Ray& ray) {
  engine::Collider* collider = ColliderOf(t);
  engine::RaycastHit hit;
  return collider != nullptr && collider->Raycast(ray, hit, engine::Mathf::Infinity);
}
}  // namespace

void PuzzleItemPatternKeypad::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  key_states_.clear();
  for (size_t i = 0; i < keys_.size(); ++i) {
    engine::Transform* key = keys_[i].Get();
    if (key == nullptr) {
      engine::Log::Error(engine::Str("Key ", i, " of the keypad ", GetGameObject()->Name(),
                                     " is missing; it is left out"),
                         this);
      // A skipped key gets no entry, so an index in key_states_ need not be the index in keys_.
      // Later code finds an entry by its transform.
      continue;
    }
    if (ColliderOf(key) == nullptr)
      engine::Log::Error(engine::Str("The key ", key->GetGameObject()->Name(), " of the keypad ",
                                     GetGameObject()->Name(), " has no collider: it cannot be hit"),
                         this);
    KeypadKeyState state;
    state.key = key;
    state.rest_rotation = key->LocalRotation();
    key_states_.push_back(state);
  }
  mode_ = start_locked_ ? kLocked : kEntering;
  engine::Transform* button = enter_button_.Get();
  if (button == nullptr) {
    ReportConfigurationError("EnterButton", "there is no enter button");
    return;
  }
  if (ColliderOf(button) == nullptr)
    ReportConfigurationError("EnterButton", "the enter button has no collider");
  // Read before any press has moved the button, since every press and release places the button
  // from this value.
  enter_rest_ = button->LocalPosition();
}

void PuzzleItemPatternKeypad::OnTouchStart(TouchRecord& touch) {
  if (IsMisconfigured()) return;
  // Tested before the enter button, so a second press during the pause cannot restart the timer or
  // replace the result.
  if (mode_ == kShowingResult) {
    HandTouchToCamera(touch);
    return;
  }
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) {
    engine::Log::Error("A touch on a keypad has no camera", this);
    return;
  }
  const engine::Vector2& p = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
  if (Hits(enter_button_.Get(), ray)) {
    // The latest finger takes over. If finger 0 and then finger 1 press the button, lifting 0
    // leaves it pressed and lifting 1 releases it.
    enter_finger_ = touch.FingerId();
    PressEnter();
    return;
  }
  // While locked the keys are not tried, so a touch on one goes on to the camera. The enter button
  // was already tried above, in both modes.
  if (mode_ == kEntering) {
    for (const auto& key : keys_) {
      if (Hits(key.Get(), ray)) {
        ToggleKey(key.Get());
        return;
      }
    }
  }
  HandTouchToCamera(touch);
}

void PuzzleItemPatternKeypad::OnTouchEnd(TouchRecord& touch) {
  if (touch.FingerId() != enter_finger_) return;
  enter_finger_ = -1;
  ReleaseEnterButton();
}

void PuzzleItemPatternKeypad::ToggleKey(engine::Transform* key) {
  auto it = std::find_if(key_states_.begin(), key_states_.end(),
                         [key](const KeypadKeyState& s) { return s.key.Get() == key; });
  if (it == key_states_.end()) return;
  if (it->state == KeypadKeyState::kUp) {
    it->state = KeypadKeyState::kDown;
  } else if (it->state == KeypadKeyState::kDown) {
    it->state = KeypadKeyState::kUp;
  }
  // TurnKeys skips settled keys, so without this the key would change its state but not turn.
  it->settled = false;
  if (!key_clips_.empty()) {
    engine::Ref<engine::AudioClip> clip = GameUtils::RandomElement(key_clips_);
    if (clip.Get() != nullptr) GameUtils::PlayOneShot(clip.Get(), nullptr, 1.0f);
  } else {
    PlayEffectClip(key_clip_.Get());
  }
}

// An extra key down fails just as a missing one does. For a pattern of keys 0 and 2, the states 1,
// 0, 1 match, while 1, 1, 1 fails at key 1. An empty pattern matches when every key is up.
bool PuzzleItemPatternKeypad::Matches(const KeypadSolution& solution) const {
  for (const KeypadKeyState& s : key_states_) {
    bool in_pattern = std::any_of(solution.pattern.begin(), solution.pattern.end(),
                                  [&](const auto& k) { return k.Get() == s.key.Get(); });
    int wanted = in_pattern ? KeypadKeyState::kDown : KeypadKeyState::kUp;
    if (s.state != wanted) return false;
  }
  return true;
}

void PuzzleItemPatternKeypad::PressEnter() {
  if (mode_ == kLocked) {
    KeypadEventArgs args;
    PressedWhileLocked.Invoke(this, args);
    return;
  }
  // From the rest, not from where it is: presses without a release never push it deeper.
  if (engine::Transform* button = enter_button_.Get())
    button->SetLocalPosition(enter_rest_ + button->LocalRotation() * press_axis_ * press_depth_);
  bool tried = false;
  entered_solution_ = -1;
  for (size_t i = 0; i < solutions_.size(); ++i) {
    if (!solutions_[i].available) continue;
    tried = true;
    if (Matches(solutions_[i])) {
      entered_solution_ = static_cast<int>(i);
      break;
    }
  }
  // Has to be read before SetAllKeys below, which overwrites the states it looks at.
  bool any_moved = std::any_of(key_states_.begin(), key_states_.end(),
                               [](const KeypadKeyState& s) { return s.state != 0; });
  mode_ = kShowingResult;
  reset_timer_ = reset_delay_;
  if (entered_solution_ >= 0) {
    SetAllKeys(KeypadKeyState::kDown);
    PlayEffectClip(accepted_clip_.Get());
  } else {
    SetAllKeys(KeypadKeyState::kRejected);
    // Silent when no pattern was available or every key was up. The keys still take the rejected
    // pose and the enter clip still plays.
    if (tried && any_moved) PlayEffectClip(rejected_clip_.Get());
  }
  PlayEffectClip(enter_clip_.Get());
}

void PuzzleItemPatternKeypad::SetAllKeys(int state) {
  for (KeypadKeyState& s : key_states_) {
    s.state = state;
    s.settled = false;
  }
}

void PuzzleItemPatternKeypad::Update() {
  if (mode_ == kShowingResult) {
    reset_timer_ -= engine::Time::DeltaTime();
    if (reset_timer_ < 0.0f) {
      // Keys and mode are reset before the event goes out, so a handler that locks the keypad is
      // not overruled here.
      SetAllKeys(KeypadKeyState::kUp);
      mode_ = kEntering;
      if (entered_solution_ != -1 && SolutionEntered.HasHandlers()) {
        KeypadEventArgs args;
        args.index = entered_solution_;
        SolutionEntered.Invoke(this, args);
      }
      // Cleared after the event, so a handler can still read EnteredSolution.
      entered_solution_ = -1;
    }
  }
  TurnKeys();
}

void PuzzleItemPatternKeypad::TurnKeys() {
  // A share of the way still left, not a fixed speed, so a key slows as it nears its pose. At 0.02
  // seconds a frame it covers 6 percent of the remainder each time.
  float t = kKeyTurnRate * engine::Time::DeltaTime();
  for (KeypadKeyState& s : key_states_) {
    engine::Transform* key = s.key.Get();
    if (s.settled || key == nullptr) continue;
    float angle = s.state == KeypadKeyState::kDown       ? down_angle_
                  : s.state == KeypadKeyState::kRejected ? rejected_angle_
                                                         : 0.0f;
    // Measured from the rest rotation about the key's own axis, so repeated toggles do not add up.
    Quaternion target = s.rest_rotation * Quaternion::AngleAxis(angle, key_axis_);
    Quaternion turned = Quaternion::Lerp(key->LocalRotation(), target, t);
    key->SetLocalRotation(turned);
    if (Quaternion::Dot(target, turned) > kSettledDot) s.settled = true;
  }
}

void PuzzleItemPatternKeypad::SetSolutionAvailable(int index, bool available) {
  if (index < 0 || index >= static_cast<int>(solutions_.size())) return;
  solutions_[index].available = available;
}

void PuzzleItemPatternKeypad::SetLocked(bool locked) { mode_ = locked ? kLocked : kEntering; }

// The present pose becomes the zero for all later angles. A key caught at 20 degrees rests there,
// and its next down pose is down_angle_ further on.
void PuzzleItemPatternKeypad::RebaseKeys() {
  for (KeypadKeyState& s : key_states_) {
    s.state = KeypadKeyState::kUp;
    s.settled = true;
    if (const engine::Transform* key = s.key.Get()) s.rest_rotation = key->LocalRotation();
  }
}

void PuzzleItemPatternKeypad::ReleaseEnterButton() {
  if (engine::Transform* button = enter_button_.Get()) button->SetLocalPosition(enter_rest_);
}

std::unique_ptr<SavedState> PuzzleItemPatternKeypad::CreateSavedState() {
  return std::make_unique<PuzzleItemPatternKeypadState>();
}

void PuzzleItemPatternKeypad::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  // A record of another type gets the base fields and nothing more.
  auto* record = dynamic_cast<PuzzleItemPatternKeypadState*>(&state);
  if (record == nullptr) return;
  record->mode = mode_;
  record->available.clear();
  for (const KeypadSolution& s : solutions_) record->available.push_back(s.available);
}

void PuzzleItemPatternKeypad::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemPatternKeypadState*>(&state);
  if (record == nullptr) return;
  // The bounds rely on the modes being consecutive from kLocked to kShowingResult. A new mode
  // outside them would be refused on load.
  if (record->mode >= kLocked && record->mode <= kShowingResult) {
    mode_ = record->mode;
  } else {
    engine::Log::Warning(
        engine::Str("The keypad ", GetGameObject()->Name(), " was saved in the unknown mode ",
                    record->mode, "; it is left as it is"),
        this);
  }
  // Flags go by position. Two saved flags on three patterns set the first two and leave the third
  // alone, and patterns put in another order would take each other's flags.
  size_t n = std::min(record->available.size(), solutions_.size());
  for (size_t i = 0; i < n; ++i) solutions_[i].available = record->available[i];
}

void PuzzleItemPatternKeypad::RegisterType(engine::TypeBuilder<PuzzleItemPatternKeypad>& t) {
  t.Base<PuzzleItem>()
      .Field("Keys", &PuzzleItemPatternKeypad::keys_)
      .Field("PressAxis", &PuzzleItemPatternKeypad::press_axis_)
      .Field("PressDepth", &PuzzleItemPatternKeypad::press_depth_)
      .Field("EnterButton", &PuzzleItemPatternKeypad::enter_button_)
      .Field("KeyClip", &PuzzleItemPatternKeypad::key_clip_)
      .Field("KeyClips", &PuzzleItemPatternKeypad::key_clips_)
      .Field("AcceptedClip", &PuzzleItemPatternKeypad::accepted_clip_)
      .Field("RejectedClip", &PuzzleItemPatternKeypad::rejected_clip_)
      .Field("EnterClip", &PuzzleItemPatternKeypad::enter_clip_)
      .Field("Solutions", &PuzzleItemPatternKeypad::solutions_)
      .Field("KeyAxis", &PuzzleItemPatternKeypad::key_axis_)
      .Field("DownAngle", &PuzzleItemPatternKeypad::down_angle_)
      .Field("RejectedAngle", &PuzzleItemPatternKeypad::rejected_angle_)
      .Field("ResetDelay", &PuzzleItemPatternKeypad::reset_delay_)
      .Field("StartLocked", &PuzzleItemPatternKeypad::start_locked_)
      .Message("OnTouchStart", &PuzzleItemPatternKeypad::OnTouchStart)
      .Message("OnTouchEnd", &PuzzleItemPatternKeypad::OnTouchEnd)
      .Message("SetLocked", &PuzzleItemPatternKeypad::SetLocked)
      .Message("RebaseKeys", &PuzzleItemPatternKeypad::RebaseKeys)
      .Message("ReleaseEnterButton", &PuzzleItemPatternKeypad::ReleaseEnterButton);
}

}  // namespace cindral
