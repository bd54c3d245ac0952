#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Plays a frame animation laid out as a grid in one texture, rows from the top, and draws the
// current frame as a screen quad. The screen overlay draws its texture through it when one is
// attached. Advances on the scaled clock, so it stops while the game is paused.
class SpriteSheetAnimator : public engine::Behaviour {
 public:
  // The material's float property that receives the colour's alpha.
  static constexpr const char* kAlphaProperty = "_Alpha";

  void Start() override;
  void Update() override;

  void Draw(engine::Texture* texture, const engine::Rect& screen_rect, const engine::Color& color);

  int Column() const { return column_; }
  int Row() const { return row_; }
  // The current frame in texture coordinates.
  engine::Rect SourceRect() const { return engine::Rect(u_, v_, u_width_, v_height_); }
  float FrameWidth() const { return frame_width_; }
  float FrameHeight() const { return frame_height_; }

  void SetSheet(float atlas_width, float atlas_height, float frame_width, float frame_height,
                float bottom_offset);
  void SetRows(int rows, std::vector<int> frames_per_row);
  void SetFrameTime(float seconds) { frame_time_ = seconds; }
  void SetMaterial(engine::Material* material) { material_ = material; }

  static void RegisterType(engine::TypeBuilder<SpriteSheetAnimator>& t);

 private:
  void ComputeFrameRect();
  // False (with one configuration error) when the row has no frame count.
  bool RowKnown();

  float atlas_width_ = 1024.0f;
  float atlas_height_ = 512.0f;
  float frame_width_ = 146.0f;
  float frame_height_ = 146.0f;
  float bottom_offset_ = 74.0f;
  int rows_ = 3;
  std::vector<int> frames_per_row_;
  float frame_time_ = 1.0f;
  engine::Ref<engine::Material> material_;

  float elapsed_ = 0.0f;
  int column_ = 0;
  int row_ = 0;
  float u_ = 0.0f, v_ = 0.0f, u_width_ = 0.0f, v_height_ = 0.0f, bottom_ = 0.0f;
  int alpha_property_ = 0;
  bool reported_missing_row_ = false;
};

}  // namespace cindral
