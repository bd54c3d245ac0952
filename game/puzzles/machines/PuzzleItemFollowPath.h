#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/path/UniqueObjectList.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Watches groups of bodies dragged over the path network, each group two followers with a
// handle: followers and handle are never used at once, the followers' point reports reach the
// group's trackers, and the item is solved when in every group the first two followers rest
// together and every follower stands upright on a point, untouched, with the handle untouched.
class PuzzleItemFollowPath : public PuzzleItem {
 public:
  struct FollowerGroup {
    std::vector<engine::Ref<UniqueObjectList>> Trackers;
    std::vector<engine::Ref<PathFollower>> Followers;
    engine::Ref<PuzzleItemRotatable> Handle;
    std::vector<engine::Ref<PathSliderPoint>> Points;

    static void RegisterStruct(engine::StructBuilder<FollowerGroup>& b);
  };

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // For the level graph: sends the follower off the group's points to its other end.
  void RetreatFromGroupPoints(PathFollower* follower);
  bool CheckSolved();
  // A group's handler of a follower's point report.
  void OnChainedPointReport(int group, PathFollower* follower, PathSliderPoint* point);

  void SetGroups(std::vector<FollowerGroup> groups) { groups_ = std::move(groups); }
  const std::vector<FollowerGroup>& Groups() const { return groups_; }
  void SetPairDistance(float distance) { pair_distance_ = distance; }
  void SetUprightTolerance(float tolerance) { upright_tolerance_ = tolerance; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemFollowPath>& t);

 private:
  bool GroupPasses(size_t index);
  bool RestsOnPoint(const PathFollower* follower) const;
  bool IsUpright(const PathFollower* follower) const;
  static engine::Collider* GrabCollider(PathFollower* follower);

  std::vector<FollowerGroup> groups_;
  float pair_distance_ = 0.1f;
  float upright_tolerance_ = 0.05f;
  int counter_ = 0;
  std::vector<bool> short_group_logged_;
};

}  // namespace cindral
