#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through a list of points, in world space or in the object's space. Headless: it keeps
// the points, widths, colours and loop flag a renderer reads.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; a negative count is refused.
  void SetPositionCount(int count);
  // An index out of range logs an error; the getter then gives the origin.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  // Sets the count to the list's size.
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& Positions() const { return positions_; }

  bool UseWorldSpace() const { return use_world_space_; }
  void SetUseWorldSpace(bool world) { use_world_space_ = world; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float StartWidth() const { return start_width_; }
  void SetStartWidth(float width);
  float EndWidth() const { return end_width_; }
  void SetEndWidth(float width);
  const Color& StartColor() const { return start_color_; }
  void SetStartColor(const Color& color) { start_color_ = color; }
  const Color& EndColor() const { return end_color_; }
  void SetEndColor(const Color& color) { end_color_ = color; }

  // A point in world space, whichever space the line keeps.
  Vector3 WorldPosition(int index) const;

  static void RegisterType(TypeBuilder<LineRenderer>& t);

 private:
  bool InRange(int index, const char* what) const;

  std::vector<Vector3> positions_;
  bool use_world_space_ = true;
  bool loop_ = false;
  float start_width_ = 1.0f;
  float end_width_ = 1.0f;
  Color start_color_ = Color(1, 1, 1, 1);
  Color end_color_ = Color(1, 1, 1, 1);
};

}  // namespace engine
