#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

struct PathSliderNetworkState : PathSliderPointState {
  std::vector<bool> link_states;

  static void RegisterFields(SavedStateBuilder<PathSliderNetworkState>& b) {
    b.Base<PathSliderPointState>().Field("LinkStates", &PathSliderNetworkState::link_states);
  }
};

// A path point whose connections switch while playing: each link makes its two ends neighbours
// of each other while it is enabled. Links may switch themselves by the distance of their ends
// or by the owner's orientation; the point may ride along with another transform and pull a
// released body to itself.
class PathSliderNetwork : public PathSliderPoint {
 public:
  struct Link {
    bool enabled = true;
    engine::Ref<PathSliderPoint> point_a;
    engine::Ref<PathSliderPoint> point_b;
    bool distance_triggered = false;
    float distance_threshold = 0.2f;
    bool direction_triggered = false;
    float direction_tolerance = 0.01f;
    // Orientation of a body travelling on this link in the follower's "link" rotation mode.
    engine::Vector3 rotation;

    Link() = default;
    Link(PathSliderPoint* owner, PathSliderPoint* other) : point_a(owner), point_b(other) {}

    // Stores the flag and joins or separates the two ends' neighbour lists; repeating a flag
    // changes nothing. A link with a missing end logs an error and leaves the lists alone.
    void SetEnabled(bool enable);

    static void RegisterStruct(engine::StructBuilder<Link>& b);
  };

  void Awake() override;
  void Start() override;
  void Update() override;

  std::vector<Link>& Links() { return links_; }
  const std::vector<Link>& Links() const { return links_; }
  // Link(s) built on this point as their first end.
  Link& AddLink(PathSliderPoint* other);

  void SetLink(int index, bool enabled);
  // The link at `index` to the flag, every other one to the opposite.
  void SetExclusiveLink(int index, bool enabled);

  engine::Transform* FollowTransform() const { return follow_transform_.Get(); }
  void SetFollowTransform(engine::Transform* transform) {
    follow_transform_ = engine::Ref<engine::Transform>(transform);
  }
  engine::Vector3 GetFollowedPosition() const;
  // A position in the space of the followed transform's parent, in world space; the point's
  // own position when nothing is followed.
  engine::Vector3 FollowedLocalToWorld(const engine::Vector3& local) const;
  // Euler change of the followed rotation in the last frame it differed; zero once matched.
  const engine::Vector3& RotationDelta() const { return rotation_delta_; }

  bool CaptureEnabled() const { return capture_enabled_; }
  void SetCaptureEnabled(bool enabled) { capture_enabled_ = enabled; }
  float CaptureRadius() const { return capture_radius_; }
  void SetCaptureRadius(float radius) { capture_radius_ = radius; }
  PathSliderPoint* CaptureTarget() const { return capture_target_.Get(); }
  void SetCaptureTarget(PathSliderPoint* target) {
    capture_target_ = engine::Ref<PathSliderPoint>(target);
  }
  bool IsWithinCaptureRadius(const PathFollower* body) const;

  // The enabled link joining the body's from and to points: from the from point's links first,
  // then the to point's; null when the from point does not switch.
  static const Link* FindActiveLink(const PathFollower* body);
  static const Link* FindEnabledLinkTo(const std::vector<Link>& links,
                                       const PathSliderPoint* point);

  // The two per-frame steps, triggers first.
  void UpdateLinkTriggers();
  void FollowTransformStep();

  // Authoring helpers for laying out a network.
  void AddEmptyLink();
  void AddLinksForNeighbours();
  void RemoveLinkTo(const PathSliderPoint* point);
  void ClearConnections();

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PathSliderNetwork>& t);

 private:
  std::vector<Link> links_;
  engine::Ref<engine::Transform> follow_transform_;
  bool capture_enabled_ = false;
  float capture_radius_ = 0.1f;
  engine::Ref<PathSliderPoint> capture_target_;

  engine::Vector3 rotation_delta_;
};

}  // namespace cindral
