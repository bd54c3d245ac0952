#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

class TouchRecord;

// A liquid surface: a small integer wave simulation whose normals go into a texture of the
// object's material every frame. Random drops keep it alive; the finger makes ripples where it
// touches the object's collider. Each surface has its own height grid.
class WaterRippleSurface : public engine::Behaviour {
 public:
  static constexpr const char* kTextureProperty = "_RippleNormals";
  static constexpr int kTouchStrength = 300;

  WaterRippleSurface();
  ~WaterRippleSurface() override;

  void Start() override;
  void Update() override { Simulate(); }

  // Adds a ring, zero at its centre and rim, to the current heights of the cells in the grid.
  void AddRipple(int x, int y, int radius, int strength);
  // One step of the waves and of the normals' texture.
  void Simulate();
  void OnTouchStart(TouchRecord& touch) { RippleAtTouch(touch); }
  void OnTouchMove(TouchRecord& touch) { RippleAtTouch(touch); }
  void RippleAtTouch(TouchRecord& touch);

  void SetSize(int size) { size_ = size; }
  int Size() const { return width_; }
  // The current height of a cell; 0 outside the grid.
  int Height(int x, int y) const;
  engine::Texture2D* Texture() const { return texture_.get(); }

  static void RegisterType(engine::TypeBuilder<WaterRippleSurface>& t);

 private:
  engine::Coroutine RandomDrops();
  size_t Cell(int x, int y) const { return static_cast<size_t>(y + x * height_); }
  int32_t* Layer(int buffer) { return heights_.data() + static_cast<size_t>(buffer) * cells_; }
  engine::Color NormalColour(float r, float l, float d) const;

  int size_ = 128;
  int touch_radius_ = 6;
  float normal_scale_ = 0.05f;

  std::unique_ptr<engine::Texture2D> texture_;
  int width_ = 0;
  int height_ = 0;
  size_t cells_ = 0;
  int current_ = 0;
  int previous_ = 0;
  bool ios_layout_ = false;
  // Two layers of width x height cells, current and previous by index.
  std::vector<int32_t> heights_;
  std::vector<engine::Color> pixels_;
};

}  // namespace cindral
