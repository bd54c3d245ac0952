#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A viewport onto larger content, moved by dragging and kept inside the viewport. The
// normalised positions run from 0 (bottom or left edge of the content showing) to 1 (top or
// right edge showing).
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; its own rect transform when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }

  // Without content, 0 (and setting does nothing). Content that fits in the viewport reads 1
  // when its bottom (left) edge is below the viewport's, else 0.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  static void RegisterType(TypeBuilder<ScrollRect>& t);

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace engine
