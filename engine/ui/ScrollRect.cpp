/*
 * Keeps a piece of content positioned against a viewport by measuring both in the viewport's own
 * space. Reading a normalised position and setting one are inverse steps over the same two
 * measurements, so neither stores a scroll value; the content's anchored position is the only
 * state that moves. A drag shifts that position first, then reads each axis back and corrects it
 * if it went past an end.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Span {
  Vector2 min;
  Vector2 max;
};

// The content's corners in the viewport's space.
Span ContentInViewport(const RectTransform* content, const RectTransform* viewport) {
  // Starts inside out, so the first corner replaces both ends.
  Span span{Vector2(Mathf::Infinity, Mathf::Infinity), Vector2(-Mathf::Infinity, -Mathf::Infinity)};
  for (const Vector3& corner : content->GetWorldCorners()) {
    // Going through world space lets any scale or rotation between the two transforms count; the
    // result is the upright box around the corners.
    Vector3 local = viewport->InverseTransformPoint(corner);
    span.min = Vector2::Min(span.min, Vector2(local.x, local.y));
    span.max = Vector2::Max(span.max, Vector2(local.x, local.y));
  }
  return span;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return dynamic_cast<RectTransform*>(GetTransform());
}

float ScrollRect::NormalizedPosition(int axis) const {
  RectTransform* content = content_.Get();
  RectTransform* viewport = Viewport();
  if (content == nullptr || viewport == nullptr) return 0.0f;
  engine::Rect view = viewport->GetRect();
  Span span = ContentInViewport(content, viewport);
  float view_min = view.Position()[axis];
  float view_size = view.Size()[axis];
  float content_size = span.max[axis] - span.min[axis];
  // Handled apart because the divisor below would be zero or negative.
  if (content_size <= view_size) return view_min > span.min[axis] ? 1.0f : 0.0f;
  // With a view from -50 to 50 and content from -150 to 150, this is (-50 + 150) / (300 - 100) =
  // 0.5.
  return (view_min - span.min[axis]) / (content_size - view_size);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  RectTransform* content = content_.Get();
  RectTransform* viewport = Viewport();
  if (content == nullptr || viewport == nullptr || !std::isfinite(value)) return;
  engine::Rect view = viewport->GetRect();
  Span span = ContentInViewport(content, viewport);
  float hidden = (span.max[axis] - span.min[axis]) - view.Size()[axis];
  // Solves the reading formula for the content's minimum: in the same example 0.5 gives -50 - 0.5
  // * 200 = -150.
  float wanted_min = view.Position()[axis] - value * hidden;
  float shift = wanted_min - span.min[axis];
  if (std::abs(shift) <= 0.001f) return;
  Vector2 position = content->AnchoredPosition();
  position[axis] += shift;
  content->SetAnchoredPosition(position);
}

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

// Nothing to remember at the start, since each drag event carries its own delta.
void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (content == nullptr || data.button != PointerEventData::InputButton::kLeft) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  Vector2 position = content->AnchoredPosition();
  // Pointer deltas are divided by the canvas scale: 20 at a scale of 2 moves the content by 10.
  if (horizontal_) position.x += data.delta.x / scale;
  if (vertical_) position.y += data.delta.y / scale;
  content->SetAnchoredPosition(position);
  // Kept inside: the content never leaves its viewport's edges.
  for (int axis = 0; axis < 2; ++axis) {
    // Measured after the move, so a drag that reads 1.2 is put back to 1.
    float normalised = NormalizedPosition(axis);
    if (normalised < 0.0f || normalised > 1.0f)
      SetNormalizedPosition(axis, Mathf::Clamp01(normalised));
  }
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::RegisterType(TypeBuilder<ScrollRect>& t) {
  t.Base<Behaviour>()
      .Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_);
}

}  // namespace engine
