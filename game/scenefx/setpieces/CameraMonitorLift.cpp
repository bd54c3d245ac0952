/*
 * Drives a lift from button events and keeps two monitor screens supplied with camera pictures.
 * The button handlers only change target_position_; Update moves the object towards it and records
 * in moving_ whether it travelled this frame. OnWillRenderObject reads active_ and moving_ to
 * decide which cameras to render. Start and RestoreSaved may come in either order, and whichever
 * is first runs Setup, which must see the object in its scene pose because both end positions are
 * measured from it.
 */
#include "game/scenefx/setpieces/CameraMonitorLift.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

// Only stores the buttons. Setup subscribes to the ones it finds, once, so they have to be set
// before it runs; the same goes for the face.
void CameraMonitorLift::SetButtons(PuzzleItemButton* up, PuzzleItemButton* down) {
  first_button_ = up;
  second_button_ = down;
}

void CameraMonitorLift::SetFace(Face* face) { face_ = face; }

// The caller owns the result. Setup hands the cameras the raw pointer, which is why OnDestroy
// takes it away from them again.
std::unique_ptr<engine::RenderTexture> CameraMonitorLift::CreateRenderTexture(int size) {
  auto texture =
      std::make_unique<engine::RenderTexture>(size, size, 0, engine::kRenderTextureRHalf);
  texture->SetFilterMode(engine::FilterMode::kTrilinear);
  texture->SetAnisoLevel(9);
  texture->SetWrapMode(engine::TextureWrapMode::kClamp);
  return texture;
}

// The texture is only shown on the materials here; it must already be the camera's target, which
// Setup arranges. Without a camera the materials keep what they had.
void CameraMonitorLift::RenderToScreen(engine::Camera* camera, engine::RenderTexture* texture,
                                       engine::Material* material, engine::Material* other) {
  if (camera == nullptr) return;
  camera->Render();
  if (material != nullptr) material->SetMainTexture(texture);
  if (other != nullptr) other->SetMainTexture(texture);
}

engine::Material* CameraMonitorLift::ScreenMaterial(engine::Renderer* screen, int slot,
                                                    const char* which) {
  std::vector<engine::Material*> materials;
  if (screen != nullptr) materials = screen->Materials();
  // A null screen leaves the list empty and so ends in the same warning as a screen with too few
  // materials. Slot 3 needs at least four.
  if (slot < static_cast<int>(materials.size()) && materials[slot] != nullptr)
    return materials[slot];
  // Both screens share this flag, so one warning is given for the lift, naming the first screen
  // that fell short.
  if (!screen_warned_) {
    engine::Log::Warning(engine::Str("The monitor lift's ", which, " screen has no material ", slot,
                                     "; that screen shows nothing"),
                         this);
    screen_warned_ = true;
  }
  return nullptr;
}

AudioEventSource* CameraMonitorLift::Hum() {
  AudioEventSource* hum = hum_.Get();
  if (hum == nullptr && !hum_warned_) {
    engine::Log::Warning("The monitor lift has no hum; it works silently", this);
    hum_warned_ = true;
  }
  return hum;
}

void CameraMonitorLift::Start() {
  if (!started_) Setup();
  // The first screen's markers otherwise change only while the lift moves, so they are placed once
  // here.
  UpdateTrackedPoints();
  // A restore that came first has set the hint and the enabled state already.
  if (restored_) return;
  // At rest the lift is disabled; OnFaceFocused enables it, through a subscription made in Setup.
  SetHint(false);
  SetEnabled(false);
}

void CameraMonitorLift::Setup() {
  started_ = true;
  if (!parts_warned_) {
    parts_warned_ = true;
    auto missing = [this](const char* what) {
      engine::Log::Warning(engine::Str("The monitor lift '", GetGameObject()->Name(), "' has no ",
                                       what, "; it goes without it"),
                           this);
    };
    if (first_camera_.Get() == nullptr) missing("first camera");
    if (second_camera_.Get() == nullptr) missing("second camera");
    if (first_button_.Get() == nullptr) missing("first button");
    if (second_button_.Get() == nullptr) missing("second button");
    if (face_.Get() == nullptr) missing("face");
  }
  engine::Transform* transform = GetTransform();
  Vector3 start = transform->Position();
  // Starting with the target at the present position keeps the lift still until a button is
  // pressed.
  target_position_ = start;
  // Offsets are relative to the starting height: from y = 5, the defaults -10 and 0.5 give ends at
  // -5 and 5.5.
  lower_position_ = start + Vector3::Up() * lower_offset_;
  upper_position_ = start + Vector3::Up() * upper_offset_;
  first_texture_ = CreateRenderTexture(kFirstSize);
  second_texture_ = CreateRenderTexture(kSecondSize);
  if (engine::Camera* camera = first_camera_.Get()) camera->SetTargetTexture(first_texture_.get());
  if (engine::Camera* camera = second_camera_.Get())
    camera->SetTargetTexture(second_texture_.get());
  first_material_ = ScreenMaterial(first_screen_.Get(), kFirstSlot, "first");
  second_material_ = ScreenMaterial(second_screen_.Get(), kSecondSlot, "second");
  // The handlers below capture this, so the subscriptions must not outlast the lift; holding them
  // in this list lets OnDestroy end them all at once.
  subscriptions_.clear();
  if (PuzzleItemButton* up = first_button_.Get()) {
    subscriptions_.emplace_back(up->ButtonPressed.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { MoveUp(); }));
    subscriptions_.emplace_back(up->ButtonReleased.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { StopMoving(); }));
  }
  if (PuzzleItemButton* down = second_button_.Get()) {
    subscriptions_.emplace_back(down->ButtonPressed.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { MoveDown(); }));
    subscriptions_.emplace_back(down->ButtonReleased.Add(
        this, [this](engine::Object*, const engine::EventArgs&) { StopMoving(); }));
  }
  if (Face* face = face_.Get()) {
    subscriptions_.emplace_back(face->OnFocused.Add(this, &CameraMonitorLift::OnFaceFocused));
    subscriptions_.emplace_back(face->OnUnfocused.Add(this, &CameraMonitorLift::OnFaceUnfocused));
  }
  if (engine::Material* material = second_material_.Get()) {
    // Each value is read before it is zeroed. The screen starts dark, and GlowFade later returns
    // to the saved values; a second pass through here would save the zeros instead.
    saved_glow_ = material->GetFloat(glow_property_);
    material->SetFloat(glow_property_, 0.0f);
    saved_level_ = material->GetFloat(level_property_);
    material->SetFloat(level_property_, 0.0f);
  }
}

void CameraMonitorLift::OnDestroy() {
  // The buttons and the face outlive the lift in an unloading scene.
  subscriptions_.clear();
  // The lift owns the textures, while the cameras may live on, so they must let go of them before
  // the textures are freed.
  for (engine::Camera* camera : {first_camera_.Get(), second_camera_.Get()})
    if (camera != nullptr) camera->SetTargetTexture(nullptr);
  SaveableBehaviour::OnDestroy();
}

// Does nothing unless there is a hint manager and this object carries a HintLink.
void CameraMonitorLift::SetHint(bool on) {
  HintManager* hints = HintManager::Instance();
  HintLink* link = GetComponent<HintLink>();
  if (hints != nullptr && link != nullptr) hints->SetPuzzleActive(link, on);
}

void CameraMonitorLift::SetActive(bool on) {
  active_ = on;
  // The first screen is otherwise rendered only during movement, so a lift switched on at rest
  // needs this to have a picture there.
  if (on) RenderBoth();
  if (AudioEventSource* hum = Hum()) {
    if (on) {
      hum->Play();
    } else {
      hum->Stop();
    }
  }
  if (on && !finished_) SetHint(true);
}

// Jumps to the lower end instead of travelling. From then on finished_ turns MoveUp and MoveDown
// away, and StopMoving can only choose the position the lift already has. active_ is left alone,
// so the second screen can go on showing its camera.
void CameraMonitorLift::Finish() {
  finished_ = true;
  GetTransform()->SetPosition(lower_position_);
  // Kept there: a lift that is still on would otherwise climb back to its old target.
  target_position_ = lower_position_;
  SetHint(false);
}

// Compares each axis by itself, not the distance: 0.09 off on all three axes counts as arrived
// although the distance is about 0.16. Update does not snap the rest, so the lift may settle up to
// kArrived short of an end.
bool CameraMonitorLift::AtTarget() const {
  Vector3 d = GetTransform()->Position() - target_position_;
  return std::fabs(d.x) <= kArrived && std::fabs(d.y) <= kArrived && std::fabs(d.z) <= kArrived;
}

void CameraMonitorLift::MoveUp() {
  if (finished_) return;  // a finished lift stays down
  target_position_ = upper_position_;
  AudioEventSource* loop = move_loop_.Get();
  // The target must be set first, because AtTarget measures against it. Update stops the loop only
  // when a movement ends, so a loop begun with the lift already at its target would have nothing
  // to stop it.
  if (active_ && loop != nullptr && !loop->IsPlaying() && !AtTarget()) loop->Play();
}

void CameraMonitorLift::MoveDown() {
  if (finished_) return;
  target_position_ = lower_position_;
  AudioEventSource* loop = move_loop_.Get();
  if (active_ && loop != nullptr && !loop->IsPlaying() && !AtTarget()) loop->Play();
}

// Retargets to the present position, so the next Update finds the lift arrived and ends the
// movement with the stop sound.
void CameraMonitorLift::StopMoving() { target_position_ = GetTransform()->Position(); }

void CameraMonitorLift::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
  if (active_) StartGlowFade(true);
}

void CameraMonitorLift::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  // The target is kept, so a lift caught halfway carries on towards it once the face is focused
  // again.
  SetEnabled(false);
  if (active_) StartGlowFade(false);
}

void CameraMonitorLift::StartGlowFade(bool on) {
  // Two fades at once would pull the glow towards different targets, so the running one is stopped
  // first.
  if (glow_fade_.IsValid()) StopCoroutine(glow_fade_);
  glow_fade_ = StartCoroutine(GlowFade(on));
}

engine::Coroutine CameraMonitorLift::GlowFade(bool on) {
  // The material may go away while the coroutine waits for a frame, so it is held by reference and
  // fetched again after each wait.
  engine::Ref<engine::Material> ref(second_material_.Get());
  engine::Material* material = ref.Get();
  if (material == nullptr) co_return;
  float target = on ? saved_glow_ : 0.0f;
  // The level switches at once; only the glow is eased.
  material->SetFloat(level_property_, on ? saved_level_ : 0.0f);
  while (true) {
    material = ref.Get();
    if (material == nullptr) co_return;
    float value = material->GetFloat(glow_property_);
    // Each frame covers a share of what is left, so the target is approached but not reached
    // exactly, and the fade ends within kGlowArrived of it. With speed 1.5 and a frame of 0.02 s
    // the share is 0.03: from 0 towards 1 the glow goes 0.03, then 0.0591.
    if (std::fabs(value - target) <= kGlowArrived) co_return;
    co_await engine::NextFrame{};
    material = ref.Get();
    if (material == nullptr) co_return;
    value = material->GetFloat(glow_property_);
    material->SetFloat(glow_property_,
                       Mathf::Lerp(value, target, glow_fade_speed_ * engine::Time::DeltaTime()));
  }
}

// Renders both screens whether or not the lift is on or moving, and leaves the markers as they
// are.
void CameraMonitorLift::RenderBoth() {
  RenderToScreen(first_camera_.Get(), first_texture_.get(), first_material_.Get(), nullptr);
  RenderToScreen(second_camera_.Get(), second_texture_.get(), second_material_.Get(), nullptr);
}

void CameraMonitorLift::OnWillRenderObject() {
  // Once a frame, and not again from the renders it makes itself.
  if (rendered_this_frame_) return;
  rendered_this_frame_ = true;
  if (!active_) return;
  RenderToScreen(second_camera_.Get(), second_texture_.get(), second_material_.Get(), nullptr);
  // The first camera's picture is refreshed only in frames in which Update moved the lift; at rest
  // its last picture stays.
  if (!moving_) return;
  RenderToScreen(first_camera_.Get(), first_texture_.get(), first_material_.Get(), nullptr);
  UpdateTrackedPoints();
}

void CameraMonitorLift::UpdateTrackedPoints() {
  engine::Transform* reference = reference_.Get();
  engine::Material* material = first_material_.Get();
  if (reference == nullptr) return;
  for (TrackedShaderPoint& tracked : tracked_points_) {
    engine::Transform* point = tracked.point.Get();
    if (point == nullptr) continue;
    // The marker's x comes from the world z axis with its sign turned, and its y from the height;
    // the world x is not used. An offset of (5, 2, -4) with a scale of (2, 4) gives (2, 0.5).
    Vector3 offset = point->Position() - reference->Position();
    // A zero scale component would divide by zero: that axis reads 0.
    float x = point_scale_.x != 0.0f ? -offset.z / point_scale_.x : 0.0f;
    float y = point_scale_.y != 0.0f ? offset.y / point_scale_.y : 0.0f;
    tracked.value = engine::Vector2(x, y);
    if (material != nullptr)
      material->SetVector(tracked.property_name, engine::Vector4(x, y, 0.0f, 0.0f));
  }
}

void CameraMonitorLift::Update() {
  bool was_moving = moving_;
  // This is the only place that clears the flag, so while the lift is disabled OnWillRenderObject
  // refreshes the screens at most once more.
  rendered_this_frame_ = false;
  moving_ = false;
  if (!active_) return;
  engine::Transform* transform = GetTransform();
  if (AtTarget()) {
    // The previous frame's state makes the end of a movement a single event: the sound plays once,
    // not in each frame at rest.
    if (was_moving) {
      stop_sound_.PlayAttached(transform);
      if (AudioEventSource* loop = move_loop_.Get()) loop->Stop();
    }
    return;
  }
  // MoveTowards does not overshoot. At speed 2 a frame of 0.02 s moves the lift by 0.04.
  transform->SetPosition(Vector3::MoveTowards(transform->Position(), target_position_,
                                              move_speed_ * engine::Time::DeltaTime()));
  moving_ = true;
}

std::unique_ptr<SavedState> CameraMonitorLift::CreateSavedState() {
  return std::make_unique<CameraMonitorLiftState>();
}

void CameraMonitorLift::SaveState(SavedState& state) {
  auto* record = dynamic_cast<CameraMonitorLiftState*>(&state);
  if (record == nullptr) return;
  record->active = active_;
  record->finished = finished_;
  // Only the local height is stored, since the lift travels vertically; the target is not, so a
  // restored lift comes back at rest.
  record->height = GetTransform()->LocalPosition().y;
}

void CameraMonitorLift::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const CameraMonitorLiftState*>(&state);
  if (record == nullptr) return;
  RestoreSaved(record->active, record->finished, record->height);
}

void CameraMonitorLift::RestoreSaved(bool active, bool finished, float height) {
  // The ends come from the scene's pose, not from a restored one.
  if (!started_) Setup();
  restored_ = true;
  // A finished lift needs no saved height, because Finish puts it at the lower end that Setup
  // measured.
  if (finished) {
    Finish();
    SetEnabled(false);
    return;
  }
  // SetActive renders before the saved height is applied below. With moving_ set, a render
  // callback before the next Update can redraw the first screen and its markers at the new height;
  // that Update then treats the lift as just arrived.
  if (active) moving_ = true;
  SetActive(active);
  // SetActive(false) leaves the hint as it was, so it is cleared separately.
  if (!active) SetHint(false);
  SetEnabled(true);
  engine::Transform* transform = GetTransform();
  if (std::isfinite(height)) {
    Vector3 local = transform->LocalPosition();
    local.y = height;
    transform->SetLocalPosition(local);
  } else {
    engine::Log::Warning("A saved monitor lift's height is not a number; it stays", this);
  }
  // Read back after the height is applied; with the older target the lift would travel away from
  // where it was saved.
  target_position_ = transform->Position();
}

void CameraMonitorLift::RegisterType(engine::TypeBuilder<CameraMonitorLift>& t) {
  using T = CameraMonitorLift;
  // These strings are separate from the member names, so a member can be renamed without changing
  // them. finished_ is not a field here; it is carried by the saved record.
  t.Base<SaveableBehaviour>()
      .Field("firstButton", &T::first_button_)
      .Field("secondButton", &T::second_button_)
      .Field("firstScreen", &T::first_screen_)
      .Field("secondScreen", &T::second_screen_)
      .Field("firstCamera", &T::first_camera_)
      .Field("secondCamera", &T::second_camera_)
      .Field("face", &T::face_)
      .Field("lowerOffset", &T::lower_offset_)
      .Field("upperOffset", &T::upper_offset_)
      .Field("moveSpeed", &T::move_speed_)
      .Field("reference", &T::reference_)
      .Field("pointScale", &T::point_scale_)
      .Field("trackedPoints", &T::tracked_points_)
      .Field("hum", &T::hum_)
      .Field("moveLoop", &T::move_loop_)
      .Field("stopSound", &T::stop_sound_)
      .Field("glowProperty", &T::glow_property_)
      .Field("levelProperty", &T::level_property_)
      .Field("active", &T::active_)
      .Field("glowFadeSpeed", &T::glow_fade_speed_)
      .Message("SetActive", &T::SetActive)
      .Message("Finish", &T::Finish)
      .Message("MoveUp", &T::MoveUp)
      .Message("MoveDown", &T::MoveDown)
      .Message("StopMoving", &T::StopMoving)
      .Message("RenderBoth", &T::RenderBoth);
}

}  // namespace cindral
