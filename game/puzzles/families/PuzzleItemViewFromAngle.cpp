/*
 * Runs one of two steps on each enabled frame, chosen by sequencing_: the aim test or the camera
 * sequence. The test gathers hold time while the main camera faces the required direction, then
 * either solves at once or claims the touches and hands over to the sequence. Once the sequence
 * starts its fade-out the component is disabled, so from there only the fade callbacks carry it
 * on: OnFadedOut solves and asks for the fade-in, and OnFadedIn lets the touches go. A guard
 * shared with each callback reports a fade that was discarded uncalled, so that path releases the
 * touches too.
 */
#include "game/puzzles/families/PuzzleItemViewFromAngle.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

// Runs when the last copy of the fade callback is destroyed. The callback sets called before it
// enters the item, so a fade that completed ends here silently. The item is looked up through its
// Ref because it may be gone by then.
PuzzleItemViewFromAngle::FadeCallbackGuard::~FadeCallbackGuard() {
  if (called) return;
  if (PuzzleItemViewFromAngle* owner = item.Get()) owner->OnFadeCallbackDropped(fade_out);
}

void PuzzleItemViewFromAngle::Start() {
  PuzzleItem::Start();
  if (Face* face = enable_on_face_.Get()) {
    focused_ = face->OnFocused.Add(this, &PuzzleItemViewFromAngle::OnFaceFocused);
    unfocused_ = face->OnUnfocused.Add(this, &PuzzleItemViewFromAngle::OnFaceUnfocused);
  }
  // Runs only while its face is focused, or once a level graph enables it.
  SetEnabled(false);
}

void PuzzleItemViewFromAngle::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
  // Disabling leaves the timer as it was, so without this the time held in an earlier focus would
  // count towards this one.
  hold_timer_ = 0.0f;
}

void PuzzleItemViewFromAngle::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(false);
}

void PuzzleItemViewFromAngle::Update() {
  if (sequencing_) {
    UpdateSequence();
  } else {
    UpdateTest();
  }
}

// The returns for a missing eyepiece, an inactive state, no camera or incomplete scene data leave
// hold_timer_ untouched, so the hold pauses. Only a wrong aim or an unsolved required puzzle sets
// it back to 0.
void PuzzleItemViewFromAngle::UpdateTest() {
  if (require_eyepiece_) {
    GogglesController* goggles = GogglesController::Instance();
    if (goggles == nullptr || !goggles->IsActive()) return;
  }
  if (GetState() != kActive) return;
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    ReportOnce("there is no main camera");
    return;
  }
  engine::Vector3 required;
  if (!RequiredDirection(required)) return;
  engine::Vector3 forward = camera->GetTransform()->Forward().Normalized();
  // The dot product of unit vectors is the cosine of the angle between them: a threshold of 0.95
  // accepts an aim up to about 18 degrees off. A value equal to the threshold still fails.
  if (!RequiredPuzzlesSolved() || engine::Vector3::Dot(required, forward) <= dot_threshold_) {
    hold_timer_ = 0.0f;
    return;
  }
  hold_timer_ += engine::Time::DeltaTime();
  if (hold_timer_ < hold_time_) return;

  view_audio_.PlayAttached(nullptr);
  if (move_camera_on_solve_) {
    // The callback captures this as a plain pointer, so the claim must be released before the item
    // goes away; OnDestroy does that.
    interceptor_.Install(
        [this](const engine::Vector2& normalised) { return SwallowTouch(normalised); });
    sequencing_ = true;
    sequence_timer_ = 0.0f;
  } else {
    ItemSolved();
    SetEnabled(false);
  }
}

void PuzzleItemViewFromAngle::UpdateSequence() {
  float dt = engine::Time::DeltaTime();
  engine::Camera* camera = engine::Camera::Main();
  engine::Transform* eye = eye_point_.Get();
  // Without a camera or an eye point only the glide is skipped; the timer still runs, so the
  // sequence reaches its fade and its end.
  if (camera != nullptr && eye != nullptr) {
    engine::Transform* t = camera->GetTransform();
    // The step is a share of the remaining gap: at speed 1 and a frame of 0.1 s, a gap of 2
    // shrinks by 0.2, then by 0.18. The clamp keeps a long frame from overshooting the eye point.
    t->SetPosition(
        engine::Vector3::Lerp(t->Position(), eye->Position(), std::clamp(dt * move_speed_, 0.0f, 1.0f)));
  }
  sequence_timer_ += dt;
  if (!fade_started_ && sequence_timer_ > move_time_before_fade_) BeginFade();
}

void PuzzleItemViewFromAngle::BeginFade() {
  // Marked first: the disable below is the sequence's own and must not abandon it.
  fade_started_ = true;
  // Stays true across both fades, so a dropped callback can be told from one that outlived its
  // sequence.
  awaiting_fade_ = true;
  FadeManager* fade = FadeManager::EnsureInstance();
  if (fade == nullptr) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                   ": no fade manager for the view sequence; solving at once"),
                       this);
    SetEnabled(false);
    OnFadedOut();
    return;
  }
  // Shared, so that copies of the callback count as one. A guard held by value would run its
  // destructor for each discarded copy, with called still false.
  auto guard = std::make_shared<FadeCallbackGuard>();
  guard->item = this;
  guard->fade_out = true;
  fade->FadeOut(
      [guard] {
        guard->called = true;
        if (PuzzleItemViewFromAngle* item = guard->item.Get()) item->OnFadedOut();
      },
      false, fade_to_white_ ? engine::Color::White() : engine::Color::Black(), kFadeTime);
  SetEnabled(false);
}

// Puts the sequence flags back to idle before solving, but keeps awaiting_fade_ and the
// interceptor, so touches stay dropped through the fade-in.
void PuzzleItemViewFromAngle::OnFadedOut() {
  sequencing_ = false;
  fade_started_ = false;
  hold_timer_ = 0.0f;
  if (eyepiece_off_after_fade_) {
    if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  }
  ItemSolved();
  FadeManager* fade = FadeManager::Instance();
  // No fade-in will call back here, so the last step is run directly; otherwise the touches would
  // stay claimed.
  if (fade == nullptr) {
    OnFadedIn();
    return;
  }
  auto guard = std::make_shared<FadeCallbackGuard>();
  guard->item = this;
  guard->fade_out = false;
  fade->FadeIn(
      [guard] {
        guard->called = true;
        if (PuzzleItemViewFromAngle* item = guard->item.Get()) item->OnFadedIn();
      },
      false, nullptr, kFadeTime);
}

void PuzzleItemViewFromAngle::OnFadedIn() {
  awaiting_fade_ = false;
  interceptor_.Release();
}

// A lost fade-out ends the sequence unsolved, while a lost fade-in comes after ItemSolved and only
// has the touches left to release.
void PuzzleItemViewFromAngle::OnFadeCallbackDropped(bool fade_out) {
  if (!awaiting_fade_) return;
  if (fade_out && !sequencing_) return;  // the fade-out already called back
  engine::Log::Warning(
      engine::Str(GetGameObject()->Path(), ": a fade of the view sequence was replaced by another",
                  fade_out ? " before the screen was covered; the view is not solved"
                           : "; touches are accepted again"),
      this);
  if (fade_out) {
    AbandonSequence(nullptr);
  } else {
    awaiting_fade_ = false;
    interceptor_.Release();
  }
}

void PuzzleItemViewFromAngle::OnDisable() {
  PuzzleItem::OnDisable();
  // Before its fade the sequence can only go on through Update, which no longer runs.
  if (sequencing_ && !fade_started_) AbandonSequence("it was disabled during the view sequence");
}

void PuzzleItemViewFromAngle::OnDestroy() {
  // Cleared first, so that a guard destroyed later finds nothing awaited and returns at once.
  awaiting_fade_ = false;
  interceptor_.Release();
  focused_ = engine::ScopedSubscription();
  unfocused_ = engine::ScopedSubscription();
  PuzzleItem::OnDestroy();
}

// Neither solves nor changes whether the item is enabled. After a lost fade-out the component is
// already off, so it must be enabled again before the view can be tried anew. A null reason means
// the caller has already logged.
void PuzzleItemViewFromAngle::AbandonSequence(const char* why) {
  if (why != nullptr)
    engine::Log::Info(engine::Str(GetGameObject()->Path(), ": ", why,
                                  "; touches are accepted again"),
                      this);
  sequencing_ = false;
  fade_started_ = false;
  awaiting_fade_ = false;
  hold_timer_ = 0.0f;
  sequence_timer_ = 0.0f;
  interceptor_.Release();
}

// The direction runs from the eye point to the target, not from the camera, so the camera's own
// position plays no part in the test. On false, direction is left unwritten.
bool PuzzleItemViewFromAngle::RequiredDirection(engine::Vector3& direction) {
  engine::Transform* eye = eye_point_.Get();
  if (eye == nullptr) {
    ReportOnce("EyePoint is not set");
    return false;
  }
  if (use_eye_forward_) {
    direction = eye->Forward();
    return true;
  }
  engine::Transform* target = look_target_.Get();
  if (target == nullptr) {
    ReportOnce("LookTarget is not set");
    return false;
  }
  direction = (target->Position() - eye->Position()).Normalized();
  return true;
}

// An empty list counts as solved, so the gate is open by default.
bool PuzzleItemViewFromAngle::RequiredPuzzlesSolved() const {
  for (const engine::Ref<PuzzleItem>& ref : required_puzzles_) {
    const PuzzleItem* item = ref.Get();
    // A missing entry cannot be solved: the view waits, as for an unsolved one.
    if (item == nullptr || !item->IsSolved()) return false;
  }
  return true;
}

// One flag serves every reason: after the first report, a different problem on the same item is
// not logged.
void PuzzleItemViewFromAngle::ReportOnce(const char* what) {
  if (reported_) return;
  reported_ = true;
  engine::Log::Error(engine::Str(GetGameObject()->Path(), ": ", what,
                                 "; the view from angle is not tested"),
                     this);
}

void PuzzleItemViewFromAngle::RegisterType(engine::TypeBuilder<PuzzleItemViewFromAngle>& t) {
  using T = PuzzleItemViewFromAngle;
  t.Base<PuzzleItem>()
      .Category("Cindral/Puzzle Items/Puzzle Item View From Angle")
      .Description("Used for puzzles where the player must point the camera in a specific direction.")
      .Field("EnableOnFace", &T::enable_on_face_)
      .Field("LookTarget", &T::look_target_)
      .Field("EyePoint", &T::eye_point_)
      .Field("UseEyeForward", &T::use_eye_forward_)
      .Field("DotThreshold", &T::dot_threshold_)
      .Field("RequireEyepiece", &T::require_eyepiece_)
      .Field("HoldTime", &T::hold_time_)
      .Field("MoveTimeBeforeFade", &T::move_time_before_fade_)
      .Field("MoveSpeed", &T::move_speed_)
      .Field("RequiredPuzzles", &T::required_puzzles_)
      .Field("ViewAudio", &T::view_audio_)
      .Field("MoveCameraOnSolve", &T::move_camera_on_solve_)
      .Field("FadeToWhite", &T::fade_to_white_)
      .Field("EyepieceOffAfterFade", &T::eyepiece_off_after_fade_)
      .Message("OnFadedOut", &T::OnFadedOut)
      .Message("OnFadedIn", &T::OnFadedIn);
}

}  // namespace cindral
