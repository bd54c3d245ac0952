/*
 * Casts a ray from each starting touch at the buttons and then the camera area, and acts on the
 * first one hit: a button moves the view rig and sinks in, the area passes the touch on to the
 * camera. Start records the buttons' rest positions, from which presses are offset and to which a
 * touch's end returns them. The puzzle state is mirrored into the rig's active flag on state
 * changes and loads, while Update eases the view noise toward the current node's level.
 */
#include "game/scenefx/observatory/ObservatoryControls.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/items/ObservatoryViewRig.h"
#include "game/scenefx/materials/MaterialFlicker.h"

namespace cindral {

using engine::Vector3;

namespace {
// A missing collider counts as a miss, so an unassigned button is passed over and Press gets a
// button that exists.
bool Hits(const engine::Collider* collider, const engine::Ray& ray) {
  engine::RaycastHit hit;
  return collider != nullptr && collider->Raycast(ray, hit, engine::Mathf::Infinity);
}

Vector3 LocalPositionOf(const engine::Collider* button) {
  return button != nullptr ? button->GetTransform()->LocalPosition() : Vector3::Zero();
}
}  // namespace

// Rest positions are not read here but in Start, so buttons set after it would be pressed and
// released around the earlier ones' positions.
void ObservatoryControls::SetButtons(engine::Collider* forward, engine::Collider* turn_plus,
                                     engine::Collider* turn_minus) {
  forward_button_ = forward;
  turn_plus_button_ = turn_plus;
  turn_minus_button_ = turn_minus;
}

// Both pointers are written without a check and must not be null. Levels outside 0 to 2 give 0 for
// both targets.
void ObservatoryControls::NoiseTargets(int level, float* low, float* base) {
  switch (level) {
    case 0:
      *low = 0.05f;
      *base = 0.1f;
      break;
    case 1:
      *low = 0.1f;
      *base = 0.3f;
      break;
    case 2:
      *low = 0.2f;
      *base = 0.5f;
      break;
    default:
      *low = 0.0f;
      *base = 0.0f;
      break;
  }
}

void ObservatoryControls::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  if (start_disabled_) SetEnabled(false);
  if (view_rig_.Get() == nullptr)
    engine::Log::Error(engine::Str("The observatory controls ", GetGameObject()->Name(),
                                   " have no view rig; the buttons do nothing"),
                       this);
  // The rig starts off whatever the state is. If a load came before Start, mode_after_load_ is
  // still set and the next Update applies the real state again.
  if (ObservatoryViewRig* rig = view_rig_.Get()) rig->SetRigActive(0);
  // Must be read before any press moves a button, or the pressed position would become the rest
  // position.
  forward_rest_ = LocalPositionOf(forward_button_.Get());
  turn_minus_rest_ = LocalPositionOf(turn_minus_button_.Get());
  turn_plus_rest_ = LocalPositionOf(turn_plus_button_.Get());
  // Until this is set the rest positions are not known, and OnTouchEnd would move the buttons to
  // meaningless places.
  started_ = true;
}

void ObservatoryControls::ApplyMode() {
  if (ObservatoryViewRig* rig = view_rig_.Get()) rig->SetRigActive(GetState() == kActive ? 1 : 0);
}

void ObservatoryControls::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  ApplyMode();
}

void ObservatoryControls::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  ApplyMode();
  // The puzzle state may be restored after this item, and a state equal to its default is
  // not announced: the next frame reads it again.
  mode_after_load_ = true;
}

void ObservatoryControls::Press(engine::Collider* button, const Vector3& rest) {
  // Offset from the rest position, not the current one, so repeated presses do not add up. With
  // the default direction and depth, a button resting at z = 0 goes to z = 0.06 in local space.
  button->GetTransform()->SetLocalPosition(rest + press_direction_ * press_depth_);
  PlayEffectClip(click_clip_.Get());
}

void ObservatoryControls::Release(engine::Collider* button, const Vector3& rest) {
  if (button != nullptr) button->GetTransform()->SetLocalPosition(rest);
}

void ObservatoryControls::OnTouchStart(TouchRecord& touch) {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) {
    engine::Log::Error("A touch on the observatory controls has no camera", this);
    return;
  }
  const engine::Vector2& p = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
  ObservatoryViewRig* rig = view_rig_.Get();
  // Each collider is tested by itself, so order decides and not distance: where buttons overlap
  // along the ray, the earlier test wins, and the camera area gets what no button took. Without a
  // rig a button still moves and clicks.
  if (engine::Collider* button = forward_button_.Get(); Hits(button, ray)) {
    if (rig != nullptr) rig->MoveForward();
    Press(button, forward_rest_);
  } else if (engine::Collider* button = turn_plus_button_.Get(); Hits(button, ray)) {
    if (rig != nullptr) rig->TurnRight();
    Press(button, turn_plus_rest_);
  } else if (engine::Collider* button = turn_minus_button_.Get(); Hits(button, ray)) {
    if (rig != nullptr) rig->TurnLeft();
    Press(button, turn_minus_rest_);
  } else if (Hits(camera_area_.Get(), ray)) {
    HandTouchToCamera(touch);
  }
}

void ObservatoryControls::OnTouchEnd(TouchRecord&) {
  if (!started_) return;
  // Which button was pressed is not remembered. All three are put back, which for an unpressed one
  // just sets its rest position again.
  Release(forward_button_.Get(), forward_rest_);
  Release(turn_plus_button_.Get(), turn_plus_rest_);
  Release(turn_minus_button_.Get(), turn_minus_rest_);
}

void ObservatoryControls::Update() {
  if (mode_after_load_) {
    // Cleared first, so the state is read again once per load and not every frame.
    mode_after_load_ = false;
    ApplyMode();
  }
  MaterialFlicker* noise = view_noise_.Get();
  ObservatoryViewRig* rig = view_rig_.Get();
  if (noise == nullptr || rig == nullptr) return;
  GizmoPath* node = rig->GetCurrentNode();
  if (node == nullptr) return;
  float low = 0.0f;
  float base = 0.0f;
  NoiseTargets(node->Level(), &low, &base);
  // The share of the remaining distance covered this frame. At rate 0.4 and a 0.05 s frame it is
  // 0.02, so a base value of 0.1 heading for 0.3 becomes 0.104, and the steps shrink as it gets
  // closer.
  float k = noise_ease_rate_ * engine::Time::DeltaTime();
  noise->SetLowValue(engine::Mathf::Lerp(noise->LowValue(), low, k));
  noise->SetBaseValue(engine::Mathf::Lerp(noise->BaseValue(), base, k));
}

void ObservatoryControls::RegisterType(engine::TypeBuilder<ObservatoryControls>& t) {
  using C = ObservatoryControls;
  // Rest positions and the two flags are left out, as they are set at run time.
  t.Base<PuzzleItem>()
      .Field("CameraArea", &C::camera_area_)
      .Field("ViewRig", &C::view_rig_)
      .Field("ForwardButton", &C::forward_button_)
      .Field("TurnPlusButton", &C::turn_plus_button_)
      .Field("TurnMinusButton", &C::turn_minus_button_)
      .Field("NoiseEaseRate", &C::noise_ease_rate_)
      .Field("StartDisabled", &C::start_disabled_)
      .Field("PressDirection", &C::press_direction_)
      .Field("PressDepth", &C::press_depth_)
      .Field("ViewNoise", &C::view_noise_)
      .Field("ClickClip", &C::click_clip_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
