/*
 * Keeps a line's points, widths and colours and checks values before storing them. Access by index
 * goes through one range check that also logs the error, so the getter and setter only decide what
 * to do without a point.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Error(Str("LineRenderer refused the point count ", count), this);
    return;
  }
  // Going from 5 points to 3 drops the last two and leaves the others alone.
  positions_.resize(static_cast<size_t>(count));
}

bool LineRenderer::InRange(int index, const char* what) const {
  if (index >= 0 && index < PositionCount()) return true;
  // The caller passes its own name, so the message tells which method was misused.
  Log::Error(Str("LineRenderer.", what, ": index ", index, " is out of bounds (", PositionCount(),
                 " points)"),
             this);
  return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (InRange(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

Vector3 LineRenderer::WorldPosition(int index) const {
  // A bad index yields the origin here, which a line in object space then turns into the object's
  // own position.
  Vector3 p = GetPosition(index);
  if (use_world_space_ || GetTransform() == nullptr) return p;
  return GetTransform()->TransformPoint(p);
}

void LineRenderer::SetStartWidth(float width) {
  // A negative width becomes 0, while NaN or infinity leaves the old width without a message.
  if (std::isfinite(width)) start_width_ = std::max(0.0f, width);
}

void LineRenderer::SetEndWidth(float width) {
  if (std::isfinite(width)) end_width_ = std::max(0.0f, width);
}

void LineRenderer::RegisterType(TypeBuilder<LineRenderer>& t) {
  // Widths are registered with their setters and so are clamped there too.
  t.Base<Renderer>()
      .Field("positions", &LineRenderer::positions_)
      .Field("useWorldSpace", &LineRenderer::use_world_space_)
      .Field("loop", &LineRenderer::loop_)
      .Property("startWidth", &LineRenderer::StartWidth, &LineRenderer::SetStartWidth)
      .Property("endWidth", &LineRenderer::EndWidth, &LineRenderer::SetEndWidth)
      .Field("startColor", &LineRenderer::start_color_)
      .Field("endColor", &LineRenderer::end_color_);
}

}  // namespace engine
