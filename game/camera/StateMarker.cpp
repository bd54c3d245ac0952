#include "game/camera/StateMarker.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

bool StateMarker::IsValidIndex(const std::vector<engine::Ref<StateMarker>>& markers, int index) {
  return index >= 0 && index < static_cast<int>(markers.size()) && markers[index].Get() != nullptr;
}

void StateMarker::SelectIndex(int index) {
  if (selected_index_ != -1) {
    if (IsValidIndex(next_candidates_, selected_index_)) next_link_.Reset();
    if (IsValidIndex(previous_candidates_, selected_index_)) previous_link_.Reset();
  }
  if (IsValidIndex(next_candidates_, index)) next_link_ = next_candidates_[index];
  if (IsValidIndex(previous_candidates_, index)) previous_link_ = previous_candidates_[index];
  selected_index_ = index;
}

void StateMarker::SetViewDistance(float distance) {
  view_distance_ = engine::Mathf::Max(1.0f, distance);
}

engine::Vector3 StateMarker::ViewPosition() const {
  engine::Vector3 position = GetTransform()->Position();
  engine::Camera* main = engine::Camera::Main();
  if (main == nullptr) return position;
  engine::Vector3 viewport = main->WorldToViewportPoint(position);
  viewport.z = view_distance_;
  return main->ViewportToWorldPoint(viewport);
}

void StateMarker::RegisterType(engine::TypeBuilder<StateMarker>& t) {
  t.Base<engine::Behaviour>()
      .Field("PreviousLink", &StateMarker::previous_link_)
      .Field("NextLink", &StateMarker::next_link_)
      .Field("NextCandidates", &StateMarker::next_candidates_)
      .Field("PreviousCandidates", &StateMarker::previous_candidates_)
      .Field("Flagged", &StateMarker::flagged_)
      .Field("IsSet", &StateMarker::is_set_)
      .Field("ViewDistance", &StateMarker::view_distance_);
}

}  // namespace cindral
