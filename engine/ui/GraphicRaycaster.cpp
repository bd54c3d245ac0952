/*
 * Finds the graphics of one canvas under a pointer. Raycast stores the canvas, camera and point in
 * members, then Visit walks the whole hierarchy from the root canvas, numbering graphics in
 * drawing order and collecting hits for this canvas alone. The hits are then sorted topmost first
 * and appended to the caller's results. Since the members are shared by the whole walk, one
 * raycaster handles one Raycast at a time.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
  Canvas* canvas = GetComponent<Canvas>();
  // Only an overlay canvas ranks by its own sorting order; other modes keep the base class's
  // priority.
  if (canvas != nullptr && canvas->RenderMode() == RenderMode::kScreenSpaceOverlay)
    return canvas->SortingOrder();
  return BaseRaycaster::SortOrderPriority();
}

int GraphicRaycaster::RenderOrderPriority() const {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas != nullptr && canvas->RenderMode() == RenderMode::kScreenSpaceOverlay)
    return canvas->RootCanvas()->SortingOrder();
  return BaseRaycaster::RenderOrderPriority();
}

// Falls back to this raycaster when the object has no canvas or the root canvas has no
// GraphicRaycaster, so the result is never null.
const BaseRaycaster* GraphicRaycaster::RootRaycaster() const {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr) return this;
  const auto* root = canvas->RootCanvas()->GetComponent<GraphicRaycaster>();
  return root != nullptr ? root : this;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
  Canvas* root = canvas->RootCanvas();
  // Layout has to be current before Visit tests the point against rectangles.
  root->UpdateRootLayout();
  const Camera* camera = canvas->EventCamera();
  if (camera != nullptr && canvas->RenderMode() != RenderMode::kWorldSpace) {
    // A screen-space canvas only covers its camera's viewport.
    if (!camera->PixelRect().Contains(data.position)) return;
  }
  canvas_ = canvas;
  camera_ = camera;
  point_ = data.position;
  hits_.clear();
  GameObject* top = root->GetGameObject();
  // The walk starts at the root canvas, so groups on objects above it are asked for here; Visit
  // folds in the rest.
  bool blocks = top->Parent() == nullptr || CanvasGroup::AllowsRaycasts(top->Parent());
  int depth = 0;
  Visit(top, nullptr, blocks, depth);
  // Each enabled graphic visited gets its own depth, so no two hits tie. Graphics visited as 1, 2
  // and 3 and all hit come out as 3, 2, 1 with index 0, 1, 2.
  std::stable_sort(hits_.begin(), hits_.end(),
                   [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  int sorting_order = canvas->SortingOrder();
  int index = 0;
  for (const Hit& hit : hits_) {
    RaycastResult r;
    r.game_object = hit.graphic->GetGameObject();
    r.module = this;
    r.distance = hit.distance;
    r.index = index++;
    r.depth = hit.depth;
    r.sorting_order = sorting_order;
    r.screen_position = data.position;
    r.world_position = hit.graphic->GetTransform()->Position();
    // The normal points opposite to the forward direction that Visit uses as the graphic's facing.
    r.world_normal = hit.graphic->GetTransform()->Rotation() * Vector3::Back();
    results.push_back(r);
  }
  // Drops the graphic pointers, which need not outlive this call, but keeps the vector's capacity.
  hits_.clear();
}

// The canvas and group state are passed by value, so they reach descendants but not siblings;
// depth is a reference, so numbering runs on through the whole walk.
void GraphicRaycaster::Visit(GameObject* object, Canvas* nearest_canvas, bool groups_block,
                             int& depth) {
  if (!object->ActiveInHierarchy()) return;
  const auto& components = object->Components();
  // A separate pass before the graphics, so a canvas or group also applies to a graphic listed
  // before it on the same object.
  for (const auto& c : components) {
    if (c->IsDestroyed()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      if (group->Enabled()) {
        // Ignoring parents discards only the inherited answer: inherited false with a group that
        // ignores parents and blocks gives true, while a group that does not block always gives
        // false.
        groups_block = (group->IgnoreParentGroups() || groups_block) && group->BlocksRaycasts();
      }
    } else if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
      if (canvas->Enabled()) nearest_canvas = canvas;
    }
  }
  for (const auto& c : components) {
    auto* graphic = dynamic_cast<Graphic*>(c.get());
    if (graphic == nullptr || c->IsDestroyed() || !graphic->Enabled()) continue;
    // Counted before the filters, so graphics of nested canvases and those that are no raycast
    // targets still take a number, and depths compare across the root's canvases.
    ++depth;
    if (nearest_canvas != canvas_ || !graphic->RaycastTarget() || !groups_block) continue;
    Transform* t = graphic->GetTransform();
    Vector3 facing = t->Rotation() * Vector3::Forward();
    float distance = 0.0f;
    if (camera_ != nullptr) {
      Transform* eye = camera_->GetTransform();
      if (ignore_reversed_graphics_ && Vector3::Dot(eye->Forward(), facing) <= 0.0f) continue;
      Ray ray = camera_->ScreenPointToRay(Vector3(point_.x, point_.y, 0.0f));
      float along = Vector3::Dot(facing, ray.Direction());
      // The ray runs parallel to the graphic's plane; dividing would give no usable distance.
      if (along == 0.0f) continue;
      // Ray-plane intersection: with facing and ray both (0, 0, 1), the origin at z 0 and the
      // graphic at z 10, the distance is 10 / 1 = 10. At z -5 it is -5, behind the origin, and is
      // skipped.
      distance = Vector3::Dot(facing, t->Position() - ray.Origin()) / along;
      // Without a camera this block is skipped and the distance stays 0.
      if (distance < 0.0f) continue;
    } else if (ignore_reversed_graphics_ && Vector3::Dot(Vector3::Forward(), facing) <= 0.0f) {
      continue;
    }
    if (!graphic->ContainsScreenPoint(point_, camera_)) continue;
    hits_.push_back({graphic, depth, distance});
  }
  const auto& children = object->Children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i].get();
    if (!child->IsDestroyed()) Visit(child, nearest_canvas, groups_block, depth);
  }
}

void GraphicRaycaster::RegisterType(TypeBuilder<GraphicRaycaster>& t) {
  t.Base<BaseRaycaster>().Field("ignoreReversedGraphics",
                                &GraphicRaycaster::ignore_reversed_graphics_);
}

}  // namespace engine
