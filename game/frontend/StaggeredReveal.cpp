/*
 * Reveals child objects by comparing the time since the last restart with a due time that is
 * worked out afresh each frame. No progress is stored per child: the clock, the sibling order and
 * the exclusion list decide everything, so changes to them take effect at the next Update.
 */
#include "game/frontend/StaggeredReveal.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void StaggeredReveal::Restart() {
  elapsed_ = 0.0f;
  engine::Transform* transform = GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    transform->GetChild(i)->GetGameObject()->SetActive(false);
}

void StaggeredReveal::SetExcluded(engine::GameObject* child, bool excluded) {
  if (!child) {
    engine::Log::Error("StaggeredReveal: no child to exclude or include");
    return;
  }
  if (!excluded) {
    // The child is not switched on here; Update does that once its slot is due.
    std::erase_if(excluded_, [child](const auto& ref) { return ref == child; });
    return;
  }
  if (IsExcluded(child)) return;
  excluded_.push_back(child);
  child->SetActive(false);
}

bool StaggeredReveal::IsExcluded(const engine::GameObject* child) const {
  return std::any_of(excluded_.begin(), excluded_.end(),
                     [child](const auto& ref) { return ref.Get() == child; });
}

void StaggeredReveal::Update() {
  elapsed_ += engine::Time::UnscaledDeltaTime();
  if (elapsed_ <= delay_) return;
  float due = delay_;
  engine::Transform* transform = GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    due += interval_;
    // With a delay of 0.4 and an interval of 0.15 the first child is due at 0.55 and the second at
    // 0.70. At exactly the due time a child still waits.
    if (elapsed_ <= due) return;
    engine::GameObject* child = transform->GetChild(i)->GetGameObject();
    if (IsExcluded(child)) {
      due -= interval_;  // the next child takes this slot
      continue;
    }
    // Repeated each frame for children already due, so one hidden by other code comes back unless
    // it is excluded.
    child->SetActive(true);
  }
}

void StaggeredReveal::RegisterType(engine::TypeBuilder<StaggeredReveal>& t) {
  t.Base<engine::Behaviour>()
      .Field("Delay", &StaggeredReveal::delay_)
      .Field("Interval", &StaggeredReveal::interval_)
      .Field("Excluded", &StaggeredReveal::excluded_);
}

}  // namespace cindral
