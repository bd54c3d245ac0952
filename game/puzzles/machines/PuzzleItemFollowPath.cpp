/*
 * Locks a group's handle while one of its followers is moving to a point, locks the followers
 * while the handle turns, and then tests whether all groups pass. Start hooks each follower to the
 * item under its group's index, and that index leads a point report back to the right group's
 * trackers. CheckSolved puts each group through GroupPasses, and the first frame in which all of
 * them pass solves the item, after which Update does nothing more.
 */
#include "game/puzzles/machines/PuzzleItemFollowPath.h"

#include <algorithm>
#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/ChainedPointHandler.h"

namespace cindral {

using engine::Vector3;

namespace {

using Handler = ChainedPointHandler<PuzzleItemFollowPath>;

// A follower no farther than this from its current point stands on it.
constexpr float kOnPoint = 0.01f;

// Something without a touch interface counts as not held.
bool Held(TouchInterface* touch) { return touch != nullptr && touch->TouchCount() > 0; }

// Null is never listed, so a follower missing one end of its segment cannot match an empty entry
// in Points.
bool Lists(const std::vector<engine::Ref<PathSliderPoint>>& points, const PathSliderPoint* p) {
  return p != nullptr &&
         std::any_of(points.begin(), points.end(), [p](const auto& r) { return r.Get() == p; });
}

}  // namespace

void PuzzleItemFollowPath::FollowerGroup::RegisterStruct(engine::StructBuilder<FollowerGroup>& b) {
  b.Field("Trackers", &FollowerGroup::Trackers)
      .Field("Followers", &FollowerGroup::Followers)
      .Field("Handle", &FollowerGroup::Handle)
      .Field("Points", &FollowerGroup::Points);
}

void PuzzleItemFollowPath::Start() {
  PuzzleItem::Start();
  short_group_logged_.assign(groups_.size(), false);
  // The index is bound into each handler, so SetGroups has to come before this and the order of
  // the groups must stay fixed afterwards.
  for (size_t g = 0; g < groups_.size(); ++g) {
    for (const auto& ref : groups_[g].Followers)
      Handler::Attach(ref.Get(), this, static_cast<int>(g));
  }
}

void PuzzleItemFollowPath::OnDestroy() {
  for (const FollowerGroup& group : groups_) {
    for (const auto& ref : group.Followers) Handler::Detach(ref.Get(), this);
  }
  PuzzleItem::OnDestroy();
}

void PuzzleItemFollowPath::OnChainedPointReport(int group, PathFollower* follower,
                                                PathSliderPoint* point) {
  if (group < 0 || group >= static_cast<int>(groups_.size()) || follower == nullptr) return;
  for (const auto& ref : groups_[static_cast<size_t>(group)].Trackers) {
    UniqueObjectList* tracker = ref.Get();
    if (tracker != nullptr && tracker->Point() == point) tracker->AddUnique(follower);
  }
}

engine::Collider* PuzzleItemFollowPath::GrabCollider(PathFollower* follower) {
  if (follower == nullptr) return nullptr;
  // The follower's body collider wins; without one, the collider on its game object is switched
  // instead.
  if (engine::Collider* collider = follower->BodyCollider()) return collider;
  return follower->GetGameObject()->GetComponent<engine::Collider>();
}

void PuzzleItemFollowPath::Update() {
  if (IsSolved()) return;
  for (const FollowerGroup& group : groups_) {
    PuzzleItemRotatable* handle = group.Handle.Get();
    // One moving follower is enough to lock the handle, so all are looked at first. Both switches
    // are written on every unsolved frame, so each side comes back by itself once the other rests.
    bool tracking = false;
    for (const auto& ref : group.Followers) {
      const PathFollower* f = ref.Get();
      if (f != nullptr && f->IsMovingToPoint()) tracking = true;
    }
    if (handle != nullptr) {
      if (engine::Collider* collider = handle->Collider()) collider->SetEnabled(!tracking);
    }
    const bool turning = handle != nullptr && handle->IsMoving();
    for (const auto& ref : group.Followers) {
      if (engine::Collider* collider = GrabCollider(ref.Get())) collider->SetEnabled(!turning);
    }
  }
  if (CheckSolved()) ItemSolved();
}

bool PuzzleItemFollowPath::RestsOnPoint(const PathFollower* follower) const {
  // The current point stays behind on a move to a neighbouring point, so a follower that
  // stands on either end of its segment rests there too.
  const Vector3 at = follower->GetTransform()->Position();
  for (const PathSliderPoint* point :
       {follower->CurrentPoint(), follower->FromPoint(), follower->ToPoint()}) {
    if (point != nullptr && Vector3::Distance(at, point->GetTransform()->Position()) <= kOnPoint)
      return true;
  }
  return false;
}

bool PuzzleItemFollowPath::IsUpright(const PathFollower* follower) const {
  // The dot product is the cosine of the tilt. The default tolerance of 0.05 lets through about 18
  // degrees; at 30 degrees the cosine is 0.87 and the follower fails.
  return MathUtil::ApproxEqual(Vector3::Dot(follower->GetTransform()->Up(), Vector3::Up()), 1.0f,
                               upright_tolerance_);
}

bool PuzzleItemFollowPath::GroupPasses(size_t index) {
  const FollowerGroup& group = groups_[index];
  std::vector<PathFollower*> followers;
  for (const auto& ref : group.Followers) followers.push_back(ref.Get());
  if (followers.size() < 2 || followers[0] == nullptr || followers[1] == nullptr) {
    if (index < short_group_logged_.size() && !short_group_logged_[index]) {
      short_group_logged_[index] = true;
      engine::Log::Error(
          engine::Str("Configuration error in ", GetGameObject()->Path(),
                      "#PuzzleItemFollowPath, field Groups: group ", index, " has ",
                      followers.size(), " followers where two are needed; it never passes"),
          this);
    }
    return false;
  }
  PuzzleItemRotatable* handle = group.Handle.Get();
  // The gap must be strictly smaller than the pair distance: with the default 0.1, a gap of 0.05
  // passes. Just the first two are paired, while the loop below tests any further follower too.
  if (Vector3::Distance(followers[0]->GetTransform()->Position(),
                        followers[1]->GetTransform()->Position()) >= pair_distance_)
    return false;
  if (handle != nullptr && Held(handle->GetTouchInterface())) return false;
  for (PathFollower* f : followers) {
    if (f == nullptr || !RestsOnPoint(f) || !IsUpright(f) || Held(f->GetTouchInterface()))
      return false;
    ++counter_;
  }
  return true;
}

bool PuzzleItemFollowPath::CheckSolved() {
  // Every group must pass on its own: a crowded group cannot make up for a failing one.
  counter_ = 0;
  if (short_group_logged_.size() != groups_.size()) short_group_logged_.resize(groups_.size());
  // Without groups this starts false, so an empty loop cannot solve the item.
  bool all = !groups_.empty();
  for (size_t g = 0; g < groups_.size(); ++g) {
    // There is no early exit, so each short group gets its error logged even when an earlier group
    // fails.
    if (!GroupPasses(g)) all = false;
  }
  return all;
}

void PuzzleItemFollowPath::RetreatFromGroupPoints(PathFollower* follower) {
  if (follower == nullptr) {
    engine::Log::Error("RetreatFromGroupPoints was given no follower", this);
    return;
  }
  PathSliderPoint* from = follower->FromPoint();
  PathSliderPoint* to = follower->ToPoint();
  for (const FollowerGroup& group : groups_) {
    // The far end is tested first, so with both ends in the group the follower goes back to its
    // from point. Both ends were read before the loop, so a move started here does not change what
    // later groups compare.
    if (Lists(group.Points, to)) {
      if (from != nullptr) follower->MoveToPoint(from);
    } else if (Lists(group.Points, from)) {
      if (to != nullptr) follower->MoveToPoint(to);
    }
  }
}

void PuzzleItemFollowPath::RegisterType(engine::TypeBuilder<PuzzleItemFollowPath>& t) {
  using C = PuzzleItemFollowPath;
  // The error text in GroupPasses names the field Groups, so the two have to be renamed together.
  t.Base<PuzzleItem>()
      .Field("Groups", &C::groups_)
      .Field("PairDistance", &C::pair_distance_)
      .Field("UprightTolerance", &C::upright_tolerance_)
      .Message("RetreatFromGroupPoints", &C::RetreatFromGroupPoints);
}

}  // namespace cindral
