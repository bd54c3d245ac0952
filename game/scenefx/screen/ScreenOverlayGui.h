#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/GuiClient.h"
#include "engine/ui/GuiStyle.h"

namespace cindral {

class MaterialFloatAnimator;

// A texture (or a plain coloured box) drawn over the screen by the immediate-mode GUI, placed
// the way screen-space GUI textures are: the parent's position is the anchor as a fraction of
// the screen, the object's local position an offset in screen widths, and the texture's pixel
// size is scaled for a 1024-wide screen. It can spin about a pivot and fade in over a window.
class ScreenOverlayGui : public engine::Behaviour, public engine::GuiClient {
 public:
  // The screen width the texture's pixel size is authored for.
  static constexpr float kReferenceWidth = 1024.0f;

  void Awake() override;
  void OnGui() override;

  // Alpha along the fade window; a window that starts where it ends is a step at its start.
  void SetFadeTime(float t);
  float Alpha() const { return alpha_; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  int DepthOffset() const { return depth_offset_; }
  void SetDepthOffset(int offset) { depth_offset_ = offset; }
  float RunningAngle() const { return running_angle_; }

  // Where the last repaint drew, in GUI pixels (from the top left).
  const engine::Rect& DrawnRect() const { return drawn_rect_; }

  void SetTexture(engine::Texture* texture) { texture_ = texture; }
  void SetRegionDrawer(MaterialFloatAnimator* drawer);
  void SetSpin(float speed, float angle_offset) {
    spin_speed_ = speed;
    angle_offset_ = angle_offset;
  }
  void SetPivot(const engine::Vector2& pivot) { pivot_ = pivot; }
  void SetFadeWindow(float start, float end) {
    fade_start_ = start;
    fade_end_ = end;
  }
  void SetSolidColour(bool solid, const engine::Color& colour) {
    solid_colour_ = solid;
    colour_ = colour;
  }
  void SetDepth(int depth) { depth_ = depth; }

  static void RegisterType(engine::TypeBuilder<ScreenOverlayGui>& t);

 private:
  int depth_ = 0;
  engine::Ref<engine::Texture> texture_;
  engine::Ref<MaterialFloatAnimator> region_drawer_;
  float spin_speed_ = 0.0f;
  float angle_offset_ = 0.0f;
  engine::Vector2 pivot_{0.5f, 0.5f};
  float fade_start_ = 0.0f;
  float fade_end_ = 1.0f;
  bool solid_colour_ = false;
  engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};

  std::unique_ptr<engine::Texture2D> solid_texture_;
  // The solid box's own style, so the skin's box keeps its look for everyone else.
  engine::GuiStyle solid_style_{"ScreenOverlaySolid"};
  float running_angle_ = 0.0f;
  float alpha_ = 1.0f;
  bool paused_ = false;
  int depth_offset_ = 0;
  engine::Rect drawn_rect_;
  bool reported_no_parent_ = false;
};

}  // namespace cindral
