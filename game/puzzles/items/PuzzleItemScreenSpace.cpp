/*
 * Turns touches into movement of a dot along mutually linked, live nodes. A touch start either
 * begins a drag or passes the touch to the camera's receiver, and then records the chain reachable
 * at that moment; each move picks the nearest allowed link and stores its two nodes and the
 * fraction along it; the touch end settles the dot from that stored link and fraction. Update runs
 * apart from the touches, placing the follower and fading the sprite from the same link. Loading
 * replaces the link and marks it restored, so that a later Start leaves it alone.
 */
#include "game/puzzles/items/PuzzleItemScreenSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/StateMarker.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Below this the drag loop of a tracer nobody holds stops.
constexpr float kSilent = 0.01f;

// The finger's point in the plane at `depth` in front of the camera.
Vector3 FingerPoint(const engine::Camera& camera, const engine::Vector2& pixel, float depth) {
  Vector3 viewport = camera.ScreenToViewportPoint(Vector3(pixel.x, pixel.y, 0.0f));
  // Viewport x and y do not depend on depth, so replacing z alone keeps the point under the
  // finger.
  viewport.z = depth;
  return camera.ViewportToWorldPoint(viewport);
}

bool IsLive(const StateMarker* node) { return node != nullptr && node->IsSet(); }

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// The fade moves linearly and is clamped: from 0.5 upward with dt 0.1 and a duration of 2 the step
// is 0.05, giving 0.55. The negated test also sends a NaN duration to the immediate branch. The
// segment viewport uses this for its tint too.
float PuzzleItemScreenSpace::StepFade(float fade, bool up, float dt, float duration) {
  if (!(duration > 0.0f)) return up ? 1.0f : 0.0f;
  float step = dt / duration;
  return Mathf::Clamp01(up ? fade + step : fade - step);
}

void PuzzleItemScreenSpace::SetDepth(float depth) { depth_ = Mathf::Max(1.0f, depth); }

void PuzzleItemScreenSpace::SetStartLink(StateMarker* a, StateMarker* b) {
  start_node_a_ = a;
  start_node_b_ = b;
}

void PuzzleItemScreenSpace::Start() {
  PuzzleItem::Start();
  // A game restored before the first frame keeps the link it saved.
  if (!restored_link_) {
    node_a_ = start_node_a_;
    node_b_ = start_node_b_;
  }
  // Without a clip no source is made and drag_source_ stays null, which every user of it checks.
  // The volume starts at 0 so that the first drag swells from silence.
  if (engine::AudioClip* clip = drag_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clip);
    source->SetVolume(0.0f);
    drag_source_ = source;
  }
  // Read here because Update overwrites the sprite's colour each frame; taken later, it could be a
  // half-faded colour.
  if (engine::SpriteRenderer* sprite = sprite_.Get()) rest_colour_ = sprite->Color();
}

bool PuzzleItemScreenSpace::IsOnLiveLink() const {
  return IsLive(node_a_.Get()) && IsLive(node_b_.Get());
}

bool PuzzleItemScreenSpace::InChain(const StateMarker* node) const {
  return std::any_of(chain_.begin(), chain_.end(),
                     [node](const engine::Ref<StateMarker>& r) { return r.Get() == node; });
}

// With 1, 2 and 3 linked both ways and node a at 2, the backward walk stores 2 and 1 and the
// forward walk adds 3. In a closed ring the backward walk already collects every node and the
// forward walk adds none.
void PuzzleItemScreenSpace::RebuildChain() {
  chain_.clear();
  // Back along the previous links, then on along the next ones, each while the links are
  // mutual; a node met again ends the walk, so a network that closes on itself ends too.
  StateMarker* start = node_a_.Get();
  for (StateMarker* node = start; IsLive(node) && !InChain(node);) {
    StateMarker* previous = node->PreviousLink();
    if (previous != nullptr && previous->NextLink() != node) break;
    chain_.emplace_back(node);
    node = previous;
  }
  // The start node is let through although the backward walk has usually stored it; otherwise the
  // forward walk would end before its first step.
  for (StateMarker* node = start; IsLive(node) && (node == start || !InChain(node));) {
    StateMarker* next = node->NextLink();
    if (next != nullptr && next->PreviousLink() != node) break;
    if (!InChain(node)) chain_.emplace_back(node);
    node = next;
    // The loop condition always admits a live start node, so a start linked to itself would circle
    // forever without this break.
    if (node == start) break;
  }
}

void PuzzleItemScreenSpace::OnTouchStart(TouchRecord& touch) {
  if (IsOnLiveLink()) {
    if (engine::Camera* camera = touch.Camera()) {
      engine::Transform* transform = GetTransform();
      // The dot moves into the drag plane first, so the first move measures its speed within that
      // plane and not across a jump in depth.
      transform->SetPosition(StateMarker::AtViewDepth(*camera, transform->Position(), depth_));
    }
    dragging_ = true;
    // dragging_ stays false on the other branch, so moves and the end of a touch that was handed
    // over do not shift or settle the dot.
    if (engine::AudioSource* source = drag_source_.Get()) source->Play();
  } else {
    CindralController* controller = CindralController::Instance();
    TouchInterface* camera = controller != nullptr ? controller->CameraTouchReceiver() : nullptr;
    TouchInterface* own = GetTouchInterface();
    if (camera == nullptr || own == nullptr) {
      engine::Log::Error("A tracer off its link has no camera receiver to hand its touch to",
                         this);
    } else {
      own->HandOverAllTouches(camera);
    }
  }
  RebuildChain();
}

void PuzzleItemScreenSpace::OnTouchMove(TouchRecord& touch) {
  if (!dragging_) return;
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return;
  Vector3 finger = FingerPoint(*camera, touch.PixelPosition(), depth_);
  StateMarker* a = node_a_.Get();
  StateMarker* b = node_b_.Get();
  // Only links that begin at one of these nodes are candidates. On link 2-3 of a chain 1 to 5 they
  // are 3, 4, 1 and 2; the current link stays a candidate because b's previous node is a. This
  // keeps the dot from jumping to a distant part of the network that happens to lie near the
  // finger.
  const StateMarker* neighbours[] = {a != nullptr ? a->NextLink() : nullptr,
                                     b != nullptr ? b->NextLink() : nullptr,
                                     a != nullptr ? a->PreviousLink() : nullptr,
                                     b != nullptr ? b->PreviousLink() : nullptr};
  float best = Mathf::Infinity;
  StateMarker* best_n = nullptr;
  StateMarker* best_m = nullptr;
  float best_fraction = 0.0f;
  Vector3 best_point;
  for (const engine::Ref<StateMarker>& ref : nodes_) {
    StateMarker* n = ref.Get();
    if (!IsLive(n)) continue;
    StateMarker* m = n->NextLink();
    if (!IsLive(m)) continue;
    Vector3 pn = StateMarker::AtViewDepth(*camera, n->GetTransform()->Position(), depth_);
    Vector3 pm = StateMarker::AtViewDepth(*camera, m->GetTransform()->Position(), depth_);
    // The finger is projected onto the link within the drag plane and clamped to its ends: for a
    // link from x = 0 to x = 4 and a finger at x = 3 the fraction is 12 / 16 = 0.75. Two nodes at
    // the same point would divide by zero, so they give 0.
    Vector3 along = pm - pn;
    float length_squared = Vector3::Dot(along, along);
    float fraction =
        length_squared > 0.0f ? Mathf::Clamp01(Vector3::Dot(finger - pn, along) / length_squared)
                              : 0.0f;
    Vector3 closest = pn + along * fraction;
    float distance = Vector3::Distance(finger, closest);
    // An equal distance passes, so at a node shared by two links the later entry in nodes_ wins.
    // best changes only after all the checks below, so a nearer link that is refused does not hide
    // an allowed one.
    if (distance > best) continue;
    if (n != a && n != b && !InChain(n)) continue;
    StateMarker* before = n->PreviousLink();
    // Liveness and mutual links are tested on every move, since chain_ dates from the touch start
    // and the network may have changed since.
    if (m->PreviousLink() != n || (before != nullptr && before->NextLink() != n)) continue;
    if (std::find(std::begin(neighbours), std::end(neighbours), n) == std::end(neighbours))
      continue;
    best = distance;
    best_n = n;
    best_m = m;
    best_fraction = fraction;
    best_point = closest;
  }

  float speed = 0.0f;
  if (best_n != nullptr) {
    StateMarker* goal = goal_.Get();
    // Exact comparison works because Clamp01 returns exactly 0 or 1 at the ends. The goal may be
    // either end of the link, hence the two cases.
    bool reached = goal != nullptr && ((best_fraction >= 1.0f && best_m == goal) ||
                                       (best_fraction <= 0.0f && best_n == goal));
    // Without a handler the drag simply goes on past the goal. With one, the handlers run before
    // the new position and link are stored below, so they still see the dot's previous place.
    if (reached && Reached.HasHandlers()) {
      CancelTouches();
      StopDragSource();
      Reached.Invoke(this);
    }
    float dt = engine::Time::DeltaTime();
    // Must be measured before the dot is moved below. Covering 0.05 units in 1/60 s is 3 units per
    // second, full volume at the default setting.
    if (dt > 0.0f) speed = Vector3::Distance(GetTransform()->Position(), best_point) / dt;
  }
  // A frame that takes no time leaves the volume as it is.
  if (engine::Time::DeltaTime() > 0.0f) UpdateDragVolume(speed);
  // With no allowed link the dot stays where it is; the volume has already been eased toward
  // silence with a speed of 0.
  if (best_n == nullptr) return;
  GetTransform()->SetPosition(best_point);
  node_a_ = best_n;
  node_b_ = best_m;
  fraction_ = best_fraction;
}

void PuzzleItemScreenSpace::UpdateDragVolume(float speed) {
  engine::AudioSource* source = drag_source_.Get();
  if (source == nullptr) return;
  if (source->IsPlaying() && source->Volume() < kSilent && !IsTouched()) {
    source->Stop();
    return;
  }
  // May exceed 1: speed 6 with a setting of 3 aims at 2, which makes the volume rise faster until
  // the clamp holds it at 1. A setting of 0 or less aims at full volume at any speed.
  float wanted = drag_speed_for_full_volume_ > 0.0f ? speed / drag_speed_for_full_volume_ : 1.0f;
  source->SetVolume(Mathf::Clamp01(
      Mathf::Lerp(source->Volume(), wanted, MathUtil::Damp(drag_volume_damping_))));
}

void PuzzleItemScreenSpace::StopDragSource() {
  if (engine::AudioSource* source = drag_source_.Get()) source->Stop();
}

void PuzzleItemScreenSpace::OnTouchEnd(TouchRecord& touch) {
  if (!dragging_) return;
  dragging_ = false;
  StopDragSource();
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) camera = engine::Camera::Main();
  Settle(camera);
}

// If node a snaps on release, the dot goes to the nearer end and the link moves on with it: on 2-3
// a fraction of 0.3 puts it on 2 with link 1-2, while 0.5 puts it on 3 with link 3-4. Otherwise it
// leaves the drag plane for the depth of the matching point between the nodes.
void PuzzleItemScreenSpace::Settle(engine::Camera* camera) {
  StateMarker* a = node_a_.Get();
  StateMarker* b = node_b_.Get();
  if (a == nullptr || b == nullptr || camera == nullptr) return;
  engine::Transform* transform = GetTransform();
  if (a->SnapOnRelease()) {
    StateMarker* on = fraction_ < 0.5f ? a : b;
    transform->SetPosition(StateMarker::AtViewDepth(*camera, on->GetTransform()->Position(), depth_));
    if (on == a) {
      node_a_ = a->PreviousLink();
      node_b_ = a;
    } else {
      node_a_ = b;
      node_b_ = b->NextLink();
    }
    return;
  }
  Vector3 point = Vector3::Lerp(a->GetTransform()->Position(), b->GetTransform()->Position(),
                                fraction_);
  float depth = camera->WorldToViewportPoint(point).z;
  transform->SetPosition(StateMarker::AtViewDepth(*camera, transform->Position(), depth));
}

void PuzzleItemScreenSpace::Update() {
  PlaceFollower();
  fade_ = StepFade(fade_, IsOnLiveLink(), engine::Time::DeltaTime(), fade_time_);
  if (engine::SpriteRenderer* sprite = sprite_.Get())
    sprite->SetColor(engine::Color::Lerp(faded_colour_, rest_colour_, fade_));
}

void PuzzleItemScreenSpace::PlaceFollower() {
  engine::Transform* follower = follower_.Get();
  engine::Transform* transform = GetTransform();
  if (dragging_) {
    if (follower != nullptr) follower->SetPosition(transform->Position());
    return;
  }
  PuzzleItemRotateSegments* dial = dial_.Get();
  engine::Camera* camera = engine::Camera::Main();
  // Only when the dial rests and the dot can be used is the dot itself brought to the drag depth.
  // This comes before the follower check, as the dot needs it even with no follower.
  if (dial != nullptr && !dial->IsTouched() && dial->IsOnSegment() && IsOnLiveLink() &&
      at_face_ && camera != nullptr) {
    transform->SetPosition(StateMarker::AtViewDepth(*camera, transform->Position(), depth_));
    if (follower != nullptr) follower->SetPosition(transform->Position());
    return;
  }
  if (follower == nullptr) return;
  StateMarker* a = node_a_.Get();
  float factor = a != nullptr ? a->PullInFactor(dial != nullptr ? dial->Angle() : 0.0f) : 1.0f;
  Vector3 position = transform->Position();
  Vector3 toward = camera != nullptr ? (camera->GetTransform()->Position() - position).Normalized()
                                     : Vector3::Zero();
  // Only the follower is drawn in; the dot keeps its place. With a pull of 1 and a factor of 0.5
  // it sits half a unit toward the camera, and with no camera it sits on the dot.
  follower->SetPosition(position + toward * (pull_in_ * factor));
}

std::unique_ptr<SavedState> PuzzleItemScreenSpace::CreateSavedState() {
  return std::make_unique<PuzzleItemScreenSpaceState>();
}

void PuzzleItemScreenSpace::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemScreenSpaceState*>(&state);
  if (record == nullptr) return;
  record->node_a = GetComponentPath(node_a_.Get());
  record->node_b = GetComponentPath(node_b_.Get());
  record->position = GetTransform()->Position();
}

void PuzzleItemScreenSpace::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemScreenSpaceState*>(&state);
  if (record == nullptr) return;
  // A null path counts as found and yields no node, so a saved empty end is restored as empty.
  // Only a path that names no marker fails.
  auto find = [this](const std::string& path, StateMarker*& out) {
    out = nullptr;
    if (IsNullPath(path)) return true;
    out = dynamic_cast<StateMarker*>(FindComponentByPath(path, GetGameObject()->GetScene()));
    return out != nullptr;
  };
  StateMarker* a = nullptr;
  StateMarker* b = nullptr;
  // Both ends must resolve, or both fall back to the start link; a saved end is never paired with
  // a start one.
  if (find(record->node_a, a) && find(record->node_b, b)) {
    node_a_ = a;
    node_b_ = b;
  } else {
    engine::Log::Warning(engine::Str("A saved tracer link (", record->node_a, ", ",
                                     record->node_b, ") names no node; the start link is kept"),
                         this);
    node_a_ = start_node_a_;
    node_b_ = start_node_b_;
  }
  // Set after the fallback as well, since either way the link is decided and Start must not assign
  // it again.
  restored_link_ = true;
  if (IsFinite(record->position)) {
    GetTransform()->SetPosition(record->position);
  } else {
    engine::Log::Warning("A saved tracer position is not a number; the dot stays", this);
  }
}

// The goal is not a field here: the segment viewport passes it in through SetGoal.
void PuzzleItemScreenSpace::RegisterType(engine::TypeBuilder<PuzzleItemScreenSpace>& t) {
  t.Base<PuzzleItem>()
      .Field("StartNodeA", &PuzzleItemScreenSpace::start_node_a_)
      .Field("StartNodeB", &PuzzleItemScreenSpace::start_node_b_)
      .Field("Nodes", &PuzzleItemScreenSpace::nodes_)
      .Field("Dial", &PuzzleItemScreenSpace::dial_)
      .Field("PullIn", &PuzzleItemScreenSpace::pull_in_)
      .Field("Follower", &PuzzleItemScreenSpace::follower_)
      .Field("Sprite", &PuzzleItemScreenSpace::sprite_)
      .Field("FadedColour", &PuzzleItemScreenSpace::faded_colour_)
      .Field("FadeTime", &PuzzleItemScreenSpace::fade_time_)
      .Field("DragClip", &PuzzleItemScreenSpace::drag_clip_)
      .Field("DragSpeedForFullVolume", &PuzzleItemScreenSpace::drag_speed_for_full_volume_)
      .Field("DragVolumeDamping", &PuzzleItemScreenSpace::drag_volume_damping_)
      .Field("Depth", &PuzzleItemScreenSpace::depth_)
      .Message("OnTouchStart", &PuzzleItemScreenSpace::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemScreenSpace::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemScreenSpace::OnTouchEnd);
}

}  // namespace cindral
