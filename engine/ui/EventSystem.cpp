/*
 * Connects event systems to the UiSystem, which keeps the list and names the current one. Each
 * frame the current system passes itself to its input module; RaycastAll gathers hits from the
 * registered raycasters and sorts them topmost first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Returns true when a lies in front of b. Both results need a non-null module, as it is
// dereferenced unchecked.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    Camera* ca = a.module->EventCamera();
    Camera* cb = b.module->EventCamera();
    // Camera depth decides only when both sides have a camera; otherwise the module priorities do.
    if (ca != nullptr && cb != nullptr && ca != cb && ca->Depth() != cb->Depth())
      return ca->Depth() > cb->Depth();
    if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
      return a.module->SortOrderPriority() > b.module->SortOrderPriority();
    if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
      return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
  }
  if (a.sorting_order != b.sorting_order) return a.sorting_order > b.sorting_order;
  // Depths are positions within one root's drawing, so they mean nothing between different roots.
  if (a.depth != b.depth && a.module->RootRaycaster() == b.module->RootRaycaster())
    return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::Current() {
  UiSystem* ui = UiSystem::Current();
  return ui != nullptr ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
  if (UiSystem* ui = UiSystem::Current()) ui->AddEventSystem(this);
}

void EventSystem::OnDisable() {
  if (UiSystem* ui = UiSystem::Current()) ui->RemoveEventSystem(this);
}

void EventSystem::Start() {
  // A selection made before Start is kept.
  if (selected_.Get() == nullptr) selected_ = first_selected_;
}

BaseInputModule* EventSystem::CurrentInputModule() const {
  // Looked up afresh on each call, so enabling or disabling a module takes effect at the next one.
  for (BaseInputModule* m : GetComponents<BaseInputModule>()) {
    if (m->IsActiveAndEnabled()) return m;
  }
  return nullptr;
}

void EventSystem::Update() {
  // Other enabled event systems stay idle, so input is not processed twice.
  if (Current() != this) return;
  if (BaseInputModule* module = CurrentInputModule()) module->Process(*this);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  // Cleared before the early return, so a caller never reads hits from an earlier call.
  results.clear();
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return;
  // A raycast handler may not run, but a copy keeps the walk safe anyway.
  const std::vector<BaseRaycaster*>& raycasters = ui->Raycasters();
  for (size_t i = 0; i < raycasters.size(); ++i) {
    BaseRaycaster* r = raycasters[i];
    if (r->IsDestroyed() || !r->IsActiveAndEnabled()) continue;
    r->Raycast(data, results);
  }
  // The index counts within one raycaster's list, so hits of two raycasters can tie completely; a
  // stable sort then keeps the raycasters' order.
  std::stable_sort(results.begin(), results.end(), RaycastComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointer_id) const {
  BaseInputModule* module = CurrentInputModule();
  return module != nullptr && module->IsPointerOverGameObject(pointer_id);
}

void EventSystem::RegisterType(TypeBuilder<EventSystem>& t) {
  t.Base<Behaviour>()
      .Field("firstSelected", &EventSystem::first_selected_)
      .Field("pixelDragThreshold", &EventSystem::pixel_drag_threshold_);
}

}  // namespace engine
