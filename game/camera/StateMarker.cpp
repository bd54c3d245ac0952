/*
 * Keeps a marker's two links in step with one chosen segment index, works out the pull-in factor
 * for a ring angle, and projects a point to a given depth in front of a camera. The index check
 * treats a destroyed candidate like a missing one, so a selection can leave either link empty. The
 * view position uses the distance that the amount setter stores.
 */
#include "game/camera/StateMarker.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

bool StateMarker::IsValidIndex(const std::vector<engine::Ref<StateMarker>>& markers, int index) {
  return index >= 0 && index < static_cast<int>(markers.size()) && markers[index].Get() != nullptr;
}

void StateMarker::SelectIndex(int index) {
  if (selected_index_ != -1) {
    // Clearing comes before taking, so selecting the same index again ends with its links set
    // rather than empty.
    if (IsValidIndex(next_candidates_, selected_index_)) next_link_.Reset();
    if (IsValidIndex(previous_candidates_, selected_index_)) previous_link_.Reset();
  }
  if (IsValidIndex(next_candidates_, index)) next_link_ = next_candidates_[index];
  if (IsValidIndex(previous_candidates_, index)) previous_link_ = previous_candidates_[index];
  // Kept even when neither array has a marker there; with the same arrays, the next call then has
  // nothing to clear for it.
  selected_index_ = index;
}

void StateMarker::SetAmount(float amount) { view_distance_ = engine::Mathf::Max(1.0f, amount); }

float StateMarker::PullInFactor(float ring_angle) const {
  constexpr int kEntries = 8;
  if (pull_in_.empty()) return 1.0f;
  if (pull_in_.size() < kEntries) {
    if (!short_table_logged_) {
      short_table_logged_ = true;
      engine::Log::Warning(engine::Str("A marker's pull-in table has ", pull_in_.size(),
                                       " entries, not ", kEntries, "; it is not used"),
                           this);
    }
    return 1.0f;
  }
  float a = std::fmod(ring_angle, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // An infinite or NaN angle leaves fmod as NaN, which must not reach the integer casts below.
  if (!std::isfinite(a)) return 1.0f;
  float step = a / 45.0f;
  // At 337.5 degrees step is 7.5, so entries 7 and 8 % 8 = 0 are blended half and half. The modulo
  // on the lower index matters too: a tiny negative angle plus 360 can round to 360 and give step
  // 8.
  int below = static_cast<int>(std::floor(step)) % kEntries;
  int above = static_cast<int>(std::ceil(step)) % kEntries;
  return engine::Mathf::LerpUnclamped(pull_in_[below], pull_in_[above], step - std::floor(step));
}

engine::Vector3 StateMarker::AtViewDepth(const engine::Camera& camera, const engine::Vector3& world,
                                         float depth) {
  engine::Vector3 viewport = camera.WorldToViewportPoint(world);
  viewport.z = depth;
  return camera.ViewportToWorldPoint(viewport);
}

engine::Vector3 StateMarker::ViewPosition() const {
  engine::Vector3 position = GetTransform()->Position();
  engine::Camera* main = engine::Camera::Main();
  if (main == nullptr) return position;
  return AtViewDepth(*main, position, view_distance_);
}

void StateMarker::RegisterType(engine::TypeBuilder<StateMarker>& t) {
  t.Base<engine::Behaviour>()
      .Field("PreviousLink", &StateMarker::previous_link_)
      .Field("NextLink", &StateMarker::next_link_)
      .Field("NextCandidates", &StateMarker::next_candidates_)
      .Field("PreviousCandidates", &StateMarker::previous_candidates_)
      .Field("Flagged", &StateMarker::flagged_)
      .Field("IsSet", &StateMarker::is_set_)
      .Field("ViewDistance", &StateMarker::view_distance_)
      .Field("SnapOnRelease", &StateMarker::snap_on_release_)
      .Field("PullIn", &StateMarker::pull_in_);
}

}  // namespace cindral
