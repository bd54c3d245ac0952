/*
 * Combines the settings of the enabled groups on an object and its ancestors into one answer. The
 * static queries share one upward walk: alpha is multiplied over each group reached, while the two
 * flag queries end the walk at the first false. With no group on the way the answers are 1 and
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Calls f on each enabled group from the object upwards until one ignores its parents; f
// returns false to stop early.
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    bool stop = false;
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!f(*group)) return;
      // Only noted here, because the other groups on this same object still count; the walk ends
      // after them.
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  // Clamping would not remove a NaN, and one NaN would spoil the whole product, so the old alpha
  // stays.
  if (!std::isfinite(alpha)) {
    Log::Error(Str("CanvasGroup alpha ", alpha, " refused"), this);
    return;
  }
  alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&alpha](const CanvasGroup& g) {
    alpha *= g.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  // The assignment is also the return value, so false is both stored and ends the walk.
  ForEachGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.Interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
  return allowed;
}

void CanvasGroup::RegisterType(TypeBuilder<CanvasGroup>& t) {
  t.Base<Component>()
      .Field("enabled", &CanvasGroup::enabled_)
      .Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable_)
      .Field("blocksRaycasts", &CanvasGroup::blocks_raycasts_)
      .Field("ignoreParentGroups", &CanvasGroup::ignore_parent_groups_);
}

}  // namespace engine
