#pragma once

#include <array>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform of an interface element: a rectangle placed by anchors in its parent's
// rectangle (normalised, 0..1), a pivot (normalised in its own rectangle), the pivot's
// position from the anchors' reference point (anchored position) and the size beyond the
// anchors' span (size delta). A parent without a rect transform has an empty rectangle.
//
// The anchored position is kept, so when a parent's rectangle changes the children's local
// positions follow their anchors. The local position stays the Transform's: moving the element
// through the Transform (SetLocalPosition, SetPosition) moves its anchored position with it.
// It takes the place of the object's Transform when added.
class RectTransform : public Transform {
 public:
  enum class Axis { kHorizontal = 0, kVertical = 1 };

  const Vector2& AnchorMin() const { return anchor_min_; }
  void SetAnchorMin(const Vector2& value);
  const Vector2& AnchorMax() const { return anchor_max_; }
  void SetAnchorMax(const Vector2& value);
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(const Vector2& value);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& value);
  const Vector2& SizeDelta() const { return size_delta_; }
  void SetSizeDelta(const Vector2& value);
  // The lower-left and upper-right edges relative to their anchors. Setting one keeps the
  // opposite edge where it is (the anchored position and size delta change).
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& value);
  // Size delta for a size along one axis with the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In the element's own space, with the pivot at the origin.
  engine::Rect GetRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The object's rect transform, put in place of its Transform when it has none (interface
  // components need one); null for a null or destroyed object.
  static RectTransform* Require(GameObject* object);

  static void RegisterType(TypeBuilder<RectTransform>& t);

 private:
  // The parent's rectangle in its own space; empty without a rect-transform parent.
  engine::Rect ParentRect() const;
  // Where the anchored position is measured from, in the parent's space.
  Vector2 AnchorReference() const;
  // Takes up a move made through the Transform since the last layout.
  void Reconcile() const;
  // Writes the local position from the anchored position, then lays out the children, whose
  // parent rectangle may have changed.
  void Layout();
  void LayoutChildren();

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100.0f, 100.0f};
  mutable Vector2 anchored_position_;
  // The local position and anchor reference of the last layout, to notice outside moves.
  mutable Vector2 laid_out_local_;
  mutable Vector2 laid_out_reference_;
  mutable bool laid_out_ = false;
};

}  // namespace engine
