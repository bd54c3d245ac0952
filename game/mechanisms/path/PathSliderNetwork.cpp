/*
 * Joins and separates path points while the game runs, by writing neighbour entries on both ends
 * of a link or removing them. Awake empties this point's own neighbour list and Start fills it
 * again from the link flags. From then on the triggers in Update, calls to SetLink and a loaded
 * state switch links through Link::SetEnabled, which keeps flag and neighbours in step. Update
 * judges the triggers first and follows the followed transform afterwards, so triggers see this
 * point where it stood before that move.
 */
#include "game/mechanisms/path/PathSliderNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/mechanisms/path/PathFollower.h"

namespace cindral {

namespace {

// Skipping a point already listed makes enabling repeatable: a direction trigger can switch the
// same link on every frame without the list growing.
void AddOnce(PathSliderPoint& point, PathSliderPoint* other) {
  if (!point.Contains(other)) point.Neighbours().emplace_back(other);
}

// Erases one entry at most and does nothing when there is no match, so disabling a link twice is
// harmless.
void RemoveFirst(PathSliderPoint& point, const PathSliderPoint* other) {
  auto& list = point.Neighbours();
  auto it = std::find_if(list.begin(), list.end(),
                         [other](const auto& entry) { return entry.Get() == other; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void PathSliderNetwork::Link::SetEnabled(bool enable) {
  enabled = enable;
  PathSliderPoint* a = point_a.Get();
  PathSliderPoint* b = point_b.Get();
  // The flag is already stored by now, so a link with a missing end keeps its state but changes no
  // neighbours. The error is tied to whichever end exists.
  if (a == nullptr || b == nullptr) {
    engine::Log::Error("A path link without both ends cannot join or separate points",
                       a != nullptr ? static_cast<const engine::Object*>(a) : b);
    return;
  }
  if (enable) {
    AddOnce(*a, b);
    AddOnce(*b, a);
  } else {
    RemoveFirst(*a, b);
    RemoveFirst(*b, a);
  }
}

void PathSliderNetwork::Link::RegisterStruct(engine::StructBuilder<Link>& b) {
  b.Field("Enabled", &Link::enabled)
      .Field("PointA", &Link::point_a)
      .Field("PointB", &Link::point_b)
      .Field("DistanceTriggered", &Link::distance_triggered)
      .Field("DistanceThreshold", &Link::distance_threshold)
      .Field("DirectionTriggered", &Link::direction_triggered)
      .Field("DirectionTolerance", &Link::direction_tolerance)
      .Field("Rotation", &Link::rotation);
}

void PathSliderNetwork::Awake() {
  PathSliderPoint::Awake();
  // From now on the links alone, this point's and the others', make the neighbours.
  neighbours_.clear();
  // Following its own transform stands for following nothing; FollowTransformStep returns early
  // for it.
  if (follow_transform_.Get() == nullptr) follow_transform_ = engine::Ref(GetTransform());
}

void PathSliderNetwork::Start() {
  // Links are applied in list order. Where two links join the same pair, the later one decides,
  // since a disabled link removes the entry an enabled one has just added.
  for (Link& link : links_) link.SetEnabled(link.enabled);
  PathSliderPoint::Start();
}

void PathSliderNetwork::Update() {
  UpdateLinkTriggers();
  FollowTransformStep();
}

// The reference points into a vector and can dangle once another link is added. This method itself
// writes no neighbour entries; that happens when the link is switched.
PathSliderNetwork::Link& PathSliderNetwork::AddLink(PathSliderPoint* other) {
  return links_.emplace_back(this, other);
}

void PathSliderNetwork::SetLink(int index, bool enabled) {
  if (index < 0 || index >= static_cast<int>(links_.size())) {
    std::string step = engine::ScriptRuntime::CurrentStep();
    engine::Log::Error(engine::Str(step.empty() ? std::string() : step + ": ", "path link index ",
                                   index, " is outside the ", links_.size(), " links of '",
                                   GetGameObject()->Name(), "'; nothing switches"),
                       this);
    return;
  }
  links_[static_cast<size_t>(index)].SetEnabled(enabled);
}

// The other links get the opposite state. With three links and index 1, true gives off, on, off
// and false gives on, off, on. An index outside the list matches no link, so they all get the
// opposite, without an error.
void PathSliderNetwork::SetExclusiveLink(int index, bool enabled) {
  for (int i = 0; i < static_cast<int>(links_.size()); ++i) {
    SetLink(i, i == index ? enabled : !enabled);
  }
}

engine::Vector3 PathSliderNetwork::GetFollowedPosition() const {
  const engine::Transform* followed = follow_transform_.Get();
  return followed != nullptr ? followed->Position() : GetTransform()->Position();
}

// `local` is read in the space of the followed transform's parent; without a parent it is already
// a world position. With nothing followed it is ignored and this point's own position is returned.
engine::Vector3 PathSliderNetwork::FollowedLocalToWorld(const engine::Vector3& local) const {
  const engine::Transform* followed = follow_transform_.Get();
  if (followed == nullptr) return GetTransform()->Position();
  const engine::Transform* parent = followed->Parent();
  return parent != nullptr ? parent->TransformPoint(local) : local;
}

bool PathSliderNetwork::IsWithinCaptureRadius(const PathFollower* body) const {
  if (!capture_enabled_ || body == nullptr) return false;
  float distance = (body->GetTransform()->Position() - GetTransform()->Position()).Magnitude();
  // The comparison is strict, so a radius of 0 captures nothing, not even a body exactly on the
  // point.
  return distance < capture_radius_;
}

const PathSliderNetwork::Link* PathSliderNetwork::FindEnabledLinkTo(const std::vector<Link>& links,
                                                                    const PathSliderPoint* point) {
  for (const Link& link : links) {
    if (link.enabled && link.point_b.Get() == point) return &link;
  }
  return nullptr;
}

// The from point has to be a network, otherwise there is no active link, even if the to point has
// one leading back. The from point's own links are tried first, then those of the to point that
// end at the from point.
const PathSliderNetwork::Link* PathSliderNetwork::FindActiveLink(const PathFollower* body) {
  if (body == nullptr) return nullptr;
  PathSliderPoint* from = body->FromPoint();
  PathSliderPoint* to = body->ToPoint();
  if (from == nullptr || to == nullptr) return nullptr;
  const auto* from_network = dynamic_cast<const PathSliderNetwork*>(from);
  if (from_network == nullptr) return nullptr;
  if (const Link* link = FindEnabledLinkTo(from_network->links_, to)) return link;
  if (const auto* to_network = dynamic_cast<const PathSliderNetwork*>(to)) {
    return FindEnabledLinkTo(to_network->links_, from);
  }
  return nullptr;
}

void PathSliderNetwork::UpdateLinkTriggers() {
  for (Link& link : links_) {
    PathSliderPoint* a = link.point_a.Get();
    PathSliderPoint* b = link.point_b.Get();
    // Triggered links with a missing end are skipped, because the code below uses both ends and
    // SetEnabled would log an error each frame.
    if ((link.distance_triggered || link.direction_triggered) && (a == nullptr || b == nullptr)) {
      continue;
    }
    if (link.distance_triggered) {
      float d = (a->GetTransform()->Position() - b->GetTransform()->Position()).Magnitude();
      bool near = d < link.distance_threshold;
      // Switches just on a change. If the link is direction triggered as well, that test runs
      // afterwards and has the last word.
      if (near != link.enabled) link.SetEnabled(near);
    }
    if (link.direction_triggered) {
      // Measured from this point to the far end. The dot product with our up is -1 straight below,
      // so adding 1 gives 0 there, 1 for a point level with us and 2 straight above; the tolerance
      // is compared with that.
      engine::Vector3 v = (b->GetTransform()->Position() - GetTransform()->Position()).Normalized();
      engine::Vector3 up = GetTransform()->Rotation() * engine::Vector3::Up();
      // Re-asserted every frame: enabled while the far end lies straight below along our up.
      link.SetEnabled(std::fabs(engine::Vector3::Dot(up, v) + 1.0f) <= link.direction_tolerance);
    }
  }
}

void PathSliderNetwork::FollowTransformStep() {
  engine::Transform* followed = follow_transform_.Get();
  engine::Transform* own = GetTransform();
  if (followed == nullptr || followed == own) return;
  engine::Vector3 target = followed->Position();
  // The limit applies to the squared distance, so gaps under about 0.003 units are left alone.
  if (std::fabs((own->Position() - target).SqrMagnitude()) > 1e-5f) own->SetPosition(target);
  // Euler difference as the engine reports both (0..360 each), kept as it is: a wrap across 0
  // reads as a large delta, which rotation inheriting relies on staying unchanged.
  engine::Vector3 delta = followed->EulerAngles() - own->EulerAngles();
  if (std::fabs(delta.SqrMagnitude()) <= 1e-5f) {
    rotation_delta_ = engine::Vector3::Zero();
    return;
  }
  // Holds the turn of this frame alone: the rotation is copied next, so if the followed transform
  // then rests, the next frame sets the delta back to zero.
  rotation_delta_ = delta;
  own->SetRotation(followed->Rotation());
}

// Until its far end is set, switching this link logs an error and joins nothing.
void PathSliderNetwork::AddEmptyLink() { links_.emplace_back(this, nullptr); }

// Has to run before Awake to pick up neighbours listed by hand, since Awake clears them. The links
// are searched anew for each entry, so a neighbour listed twice gets one link.
void PathSliderNetwork::AddLinksForNeighbours() {
  for (const auto& entry : neighbours_) {
    PathSliderPoint* neighbour = entry.Get();
    bool linked = std::any_of(links_.begin(), links_.end(),
                              [neighbour](const Link& l) { return l.point_b.Get() == neighbour; });
    if (!linked) links_.emplace_back(this, neighbour);
  }
}

// Edits the link list alone; neighbour entries that the link has already written stay on both
// points.
void PathSliderNetwork::RemoveLinkTo(const PathSliderPoint* point) {
  auto it = std::find_if(links_.begin(), links_.end(),
                         [point](const Link& l) { return l.point_b.Get() == point; });
  if (it != links_.end()) links_.erase(it);
}

// Clears this point's side; entries that other points hold for it are not touched.
void PathSliderNetwork::ClearConnections() {
  neighbours_.clear();
  links_.clear();
}

std::unique_ptr<SavedState> PathSliderNetwork::CreateSavedState() {
  return std::make_unique<PathSliderNetworkState>();
}

void PathSliderNetwork::SaveState(SavedState& state) {
  PathSliderPoint::SaveState(state);
  auto* saved = dynamic_cast<PathSliderNetworkState*>(&state);
  if (saved == nullptr) return;
  saved->link_states.clear();
  // Flags are stored by position without naming the far ends, so the order of the links has to
  // stay the same between saving and loading.
  for (const Link& link : links_) saved->link_states.push_back(link.enabled);
}

void PathSliderNetwork::LoadState(const SavedState& state, int version) {
  PathSliderPoint::LoadState(state, version);
  const auto* saved = dynamic_cast<const PathSliderNetworkState*>(&state);
  if (saved == nullptr) return;
  // A shorter saved list leaves the later links as they are; extra entries are ignored.
  size_t count = std::min(saved->link_states.size(), links_.size());
  // Going through SetEnabled also updates the neighbours on both ends, which setting the flag
  // would not. With two saved flags and three links, the third link keeps its state.
  for (size_t i = 0; i < count; ++i) links_[i].SetEnabled(saved->link_states[i]);
}

void PathSliderNetwork::RegisterType(engine::TypeBuilder<PathSliderNetwork>& t) {
  t.Base<PathSliderPoint>()
      .Field("Links", &PathSliderNetwork::links_)
      .Field("FollowTransform", &PathSliderNetwork::follow_transform_)
      .Field("CaptureEnabled", &PathSliderNetwork::capture_enabled_)
      .Field("CaptureRadius", &PathSliderNetwork::capture_radius_)
      .Field("CaptureTarget", &PathSliderNetwork::capture_target_);
}

}  // namespace cindral
