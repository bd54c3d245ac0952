#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/mechanisms/path/PathFollower.h"

namespace cindral {

// A body that is never dragged: it slides along the one segment between its start points, in
// its parent's space, pushed by point forces that another component adds and removes by id.
class PathFollowerLocal : public PathFollower {
 public:
  struct ForceEntry {
    int id = 0;
    // In the body's parent space.
    engine::Vector3 position;
    // Positive attracts, negative repels.
    float strength = 0.0f;

    ForceEntry() = default;
    ForceEntry(int entry_id, const engine::Vector3& at, float force)
        : id(entry_id), position(at), strength(force) {}
  };

  void Start() override;
  // Replaces the follower's update: no touches, no point choice, no point events.
  void Update() override;

  void AddForce(const ForceEntry& entry) { forces_.push_back(entry); }
  // The first entry of that id; none, nothing happens.
  void RemoveForce(int id);
  const std::vector<ForceEntry>& Forces() const { return forces_; }

  const engine::Vector3& Velocity() const { return velocity_; }
  void SetForceDamping(float damping) { force_damping_ = damping; }
  void SetMaxForceDistance(float distance) { max_force_distance_ = distance; }

  static void RegisterType(engine::TypeBuilder<PathFollowerLocal>& t);

 private:
  float force_damping_ = 4.0f;
  float max_force_distance_ = 1.0f;

  engine::Vector3 velocity_;
  std::vector<ForceEntry> forces_;
  engine::Vector3 segment_axis_;
  float segment_length_ = 0.0f;
};

}  // namespace cindral
