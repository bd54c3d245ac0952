#pragma once

#include "engine/base/Ref.h"
#include "game/mechanisms/path/PathFollower.h"

namespace cindral {

// A handler a component puts on a follower's point callback in front of whatever was there
// (which it still calls first) and takes off again, but only while the callback still holds
// it: one added later by someone else stays, and ours then stays inert behind it.
// Owner::OnChainedPointReport(int tag, PathFollower*, PathSliderPoint*) receives the reports.
// The slid-over callback unless another of the follower's point callbacks is named.
template <class Owner>
struct ChainedPointHandler {
  using Callback = PathFollower::PointEventHandler PathFollower::*;

  PathFollower::PointEventHandler previous;
  engine::Ref<Owner> owner;
  const void* owner_id = nullptr;
  int tag = 0;

  void operator()(PathFollower* follower, PathSliderPoint* point) const {
    if (previous) previous(follower, point);
    if (Owner* o = owner.Get()) o->OnChainedPointReport(tag, follower, point);
  }

  static void Attach(PathFollower* follower, Owner* owner, int tag,
                     Callback callback = &PathFollower::SlidOverPoint) {
    if (follower == nullptr || owner == nullptr) return;
    ChainedPointHandler handler;
    handler.previous = follower->*callback;
    handler.owner = engine::Ref<Owner>(owner);
    handler.owner_id = owner;
    handler.tag = tag;
    follower->*callback = std::move(handler);
  }

  // Takes off every handler of the owner that is on top of the callback.
  static void Detach(PathFollower* follower, const Owner* owner,
                     Callback callback = &PathFollower::SlidOverPoint) {
    if (follower == nullptr) return;
    while (const auto* ours = (follower->*callback).template target<ChainedPointHandler>()) {
      if (ours->owner_id != owner) break;
      PathFollower::PointEventHandler previous = ours->previous;
      follower->*callback = std::move(previous);
    }
  }
};

}  // namespace cindral
