#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace cindral {

// A node in a chain of markers driven by a segmented ring: for each segment index the marker
// takes its previous and next links from its two candidate arrays, and the ring places things
// at the markers' projected view positions. A tracer settling on the marker snaps onto it when
// its snap-on-release flag is set; its pull-in table gives, per 45 degrees of the ring's angle,
// how far things resting on it are drawn toward the camera.
class StateMarker : public engine::Behaviour {
 public:
  // Takes the links of that segment index, clearing those of the index selected before.
  void SelectIndex(int index);
  // The distance from the camera of the marker's view position; stored as at least 1.
  void SetAmount(float amount);
  float Amount() const { return view_distance_; }
  bool SnapOnRelease() const { return snap_on_release_; }
  void SetSnapOnRelease(bool snap) { snap_on_release_ = snap; }
  // Eight entries, one per 45 degrees; empty for none.
  void SetPullIn(std::vector<float> table) { pull_in_ = std::move(table); }
  // The table read at the ring's angle: the entries either side of it (the one past 315 degrees
  // is the first again), blended by where the angle lies between them. 1 without a table; a
  // table of fewer than eight entries counts as none (warned once).
  float PullInFactor(float ring_angle) const;
  bool IsSet() const { return is_set_; }
  void SetIsSet(bool set) { is_set_ = set; }
  int SelectedIndex() const { return selected_index_; }
  StateMarker* PreviousLink() const { return previous_link_.Get(); }
  StateMarker* NextLink() const { return next_link_.Get(); }
  void SetCandidates(std::vector<engine::Ref<StateMarker>> previous,
                     std::vector<engine::Ref<StateMarker>> next) {
    previous_candidates_ = std::move(previous);
    next_candidates_ = std::move(next);
  }
  // The point at ViewDistance on the main camera's line through the marker's viewport
  // position; the marker's own position without a main camera.
  engine::Vector3 ViewPosition() const;

  // The point at `depth` from the camera on its line through the world point's viewport
  // position.
  static engine::Vector3 AtViewDepth(const engine::Camera& camera, const engine::Vector3& world,
                                     float depth);

  // The array exists, the index is inside it and the marker there is alive.
  static bool IsValidIndex(const std::vector<engine::Ref<StateMarker>>& markers, int index);

  static void RegisterType(engine::TypeBuilder<StateMarker>& t);

 private:
  engine::Ref<StateMarker> previous_link_;
  engine::Ref<StateMarker> next_link_;
  std::vector<engine::Ref<StateMarker>> next_candidates_;
  std::vector<engine::Ref<StateMarker>> previous_candidates_;
  bool flagged_ = false;
  bool is_set_ = false;
  float view_distance_ = 10.0f;
  bool snap_on_release_ = false;
  std::vector<float> pull_in_;
  int selected_index_ = -1;
  mutable bool short_table_logged_ = false;
};

}  // namespace cindral
