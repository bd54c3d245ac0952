#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A node in a chain of markers driven by a segmented ring: for each segment index the marker
// takes its previous and next links from its two candidate arrays, and the ring places things
// at the markers' projected view positions.
class StateMarker : public engine::Behaviour {
 public:
  // Takes the links of that segment index, clearing those of the index selected before.
  void SelectIndex(int index);
  // Stored as at least 1.
  void SetViewDistance(float distance);
  float ViewDistance() const { return view_distance_; }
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
  int selected_index_ = -1;
};

}  // namespace cindral
