/*
 * Derives a rectangle and local position from the parent's rectangle, the anchors, the pivot and a
 * size delta. The local position is also open to outside changes, so the last laid out position
 * and its reference point are remembered; Reconcile compares against them and turns an outside
 * move into a new anchored position. Setters reconcile, change one value, then call Layout, which
 * writes the position and goes down to the children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// Under a plain Transform, or none, the rect is empty and anchors have no effect.
engine::Rect RectTransform::ParentRect() const {
  const auto* parent = dynamic_cast<const RectTransform*>(Parent());
  return parent != nullptr ? parent->GetRect() : engine::Rect();
}

// The point in the parent's space that the anchored position is measured from. For a parent
// spanning -50 to 50, anchors 0 and 1 and pivot 0.25 give -50 + 100 * 0.25 = -25.
Vector2 RectTransform::AnchorReference() const {
  engine::Rect parent = ParentRect();
  Vector2 anchor = anchor_min_ + Vector2::Scale(anchor_max_ - anchor_min_, pivot_);
  return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

void RectTransform::Reconcile() const {
  Vector2 local(LocalPosition().x, LocalPosition().y);
  if (!laid_out_) {
    // First use: the local position is taken as measured from the anchors.
    anchored_position_ = local - AnchorReference();
    laid_out_local_ = local;
    laid_out_reference_ = AnchorReference();
    laid_out_ = true;
    return;
  }
  if (local != laid_out_local_) {
    // Uses the reference of the last layout, where the old position was valid. With reference 10
    // and anchored 5, local is 15; moved to 25 from outside, anchored becomes 15.
    anchored_position_ = local - laid_out_reference_;
    laid_out_local_ = local;
  }
}

void RectTransform::Layout() {
  Reconcile();
  Vector2 reference = AnchorReference();
  Vector2 local = reference + anchored_position_;
  // Remembered before the position is set, so this move is not mistaken for an outside one.
  laid_out_reference_ = reference;
  laid_out_local_ = local;
  const Vector3& current = LocalPosition();
  if (current.x != local.x || current.y != local.y)
    SetLocalPosition(Vector3(local.x, local.y, current.z));
  // Needed even if this position stayed, since a changed size moves the children's references.
  LayoutChildren();
}

void RectTransform::LayoutChildren() {
  GameObject* object = GetGameObject();
  if (object == nullptr) return;
  for (const auto& child : object->Children()) {
    // A child with a plain transform ends the descent; nothing below it is laid out from here.
    if (auto* rect = dynamic_cast<RectTransform*>(child->GetTransform())) rect->Layout();
  }
}

Vector2 RectTransform::AnchoredPosition() const {
  Reconcile();
  return anchored_position_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  // Without this, Layout's own Reconcile would find a pending outside move and overwrite the new
  // value.
  Reconcile();
  anchored_position_ = value;
  Layout();
}

// Each setter takes up outside moves first, so they are measured from the old anchors.
void RectTransform::SetAnchorMin(const Vector2& value) {
  Reconcile();
  anchor_min_ = value;
  Layout();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
  Reconcile();
  anchor_max_ = value;
  Layout();
}

void RectTransform::SetPivot(const Vector2& value) {
  Reconcile();
  pivot_ = value;
  Layout();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
  Reconcile();
  size_delta_ = value;
  Layout();
}

Vector2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - Vector2::Scale(size_delta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(size_delta_, Vector2::One() - pivot_);
}

// Moves the minimum edges and leaves the maximum ones. Size 100, pivot 0.5 and position 0 span -50
// to 50; setting -30 gives size 80 and position 10, so -30 to 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
  Vector2 shift = value - OffsetMin();
  size_delta_ -= shift;
  anchored_position_ += Vector2::Scale(shift, Vector2::One() - pivot_);
  Layout();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  // OffsetMax reconciles on the way, so the position changed below is up to date.
  Vector2 shift = value - OffsetMax();
  size_delta_ += shift;
  anchored_position_ += Vector2::Scale(shift, pivot_);
  Layout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 size_delta = size_delta_;
  // Solves GetRect's size formula for the delta: for size 150 in a parent of 200 with anchors 0
  // and 0.5, the delta is 50.
  size_delta[i] = size - ParentRect().Size()[i] * (anchor_max_[i] - anchor_min_[i]);
  SetSizeDelta(size_delta);
}

engine::Rect RectTransform::GetRect() const {
  Vector2 size = Vector2::Scale(ParentRect().Size(), anchor_max_ - anchor_min_) + size_delta_;
  // The pivot is the local origin: width 100 with pivot 0.25 runs from -25 to 75.
  return engine::Rect(-Vector2::Scale(size, pivot_), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  engine::Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
          Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

// Null for a null or destroyed object; adds the component only if the transform is not already of
// this type.
RectTransform* RectTransform::Require(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return nullptr;
  if (auto* rect = dynamic_cast<RectTransform*>(object->GetTransform())) return rect;
  return object->AddComponent<RectTransform>();
}

// Properties go through the setters, so each value that is set lays the transform out again.
void RectTransform::RegisterType(TypeBuilder<RectTransform>& t) {
  // Anchors and pivot before the position, so the file's anchored position is measured from
  // the file's anchors.
  t.Base<Transform>()
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                &RectTransform::SetAnchoredPosition);
}

}  // namespace engine
