/*
 * Plays a sprite sheet by stepping through a grid of frames, left to right and row by row, then
 * starting over. Start turns the pixel sizes into texture fractions once, so SetSheet has to come
 * before it. Update moves the column and row on a timer and ComputeFrameRect turns them into the
 * frame's corner, ready for drawing.
 */
#include "game/core/SpriteSheetAnimator.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace cindral {

void SpriteSheetAnimator::SetSheet(float atlas_width, float atlas_height, float frame_width,
                                   float frame_height, float bottom_offset) {
  atlas_width_ = atlas_width;
  atlas_height_ = atlas_height;
  frame_width_ = frame_width;
  frame_height_ = frame_height;
  bottom_offset_ = bottom_offset;
}

void SpriteSheetAnimator::SetRows(int rows, std::vector<int> frames_per_row) {
  rows_ = rows;
  frames_per_row_ = std::move(frames_per_row);
  // A new layout may report its own mismatch once.
  reported_missing_row_ = false;
}

void SpriteSheetAnimator::Start() {
  // Pixels to fractions of the atlas: a frame 128 wide in an atlas of 1024 gives 0.125. The atlas
  // sizes must not be zero.
  u_width_ = frame_width_ / atlas_width_;
  v_height_ = frame_height_ / atlas_height_;
  bottom_ = bottom_offset_ / atlas_height_;
  alpha_property_ = engine::Shader::PropertyToID(kAlphaProperty);
  ComputeFrameRect();
}

void SpriteSheetAnimator::ComputeFrameRect() {
  u_ = static_cast<float>(column_) * u_width_;
  // Rows count from the top but v grows from the bottom. With 4 rows, row 0 lies 3 frame heights
  // above the bottom offset and row 3 right on it.
  v_ = bottom_ + v_height_ * static_cast<float>(rows_ - row_ - 1);
}

bool SpriteSheetAnimator::RowKnown() {
  if (row_ >= 0 && static_cast<size_t>(row_) < frames_per_row_.size()) return true;
  // Reported once, or the error would return each time the timer runs out.
  if (!reported_missing_row_) {
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                   "#SpriteSheetAnimator: ", rows_, " rows but frame counts for ",
                                   frames_per_row_.size(), "; the frame holds"),
                       this);
    reported_missing_row_ = true;
  }
  return false;
}

void SpriteSheetAnimator::Update() {
  elapsed_ += engine::Time::DeltaTime();
  if (elapsed_ < frame_time_) return;
  // Time beyond the frame time is dropped, so an update advances one frame at most.
  elapsed_ = 0.0f;
  if (!RowKnown()) return;
  // A row of 5 frames uses columns 0 to 4, then play moves to the next row, or from the last back
  // to row 0.
  if (column_ < frames_per_row_[static_cast<size_t>(row_)] - 1) {
    ++column_;
  } else {
    column_ = 0;
    row_ = row_ >= rows_ - 1 ? 0 : row_ + 1;
  }
  ComputeFrameRect();
}

void SpriteSheetAnimator::Draw(engine::Texture* texture, const engine::Rect& screen_rect,
                               const engine::Color& color) {
  engine::Material* material = material_.Get();
  if (material != nullptr) material->SetFloat(alpha_property_, color.a);
  engine::Graphics::DrawTexture(screen_rect, texture, SourceRect(), 0, 0, 0, 0, color, material);
}

void SpriteSheetAnimator::RegisterType(engine::TypeBuilder<SpriteSheetAnimator>& t) {
  using S = SpriteSheetAnimator;
  t.Base<engine::Behaviour>()
      .Field("atlasWidth", &S::atlas_width_)
      .Field("atlasHeight", &S::atlas_height_)
      .Field("frameWidth", &S::frame_width_)
      .Field("frameHeight", &S::frame_height_)
      .Field("bottomOffset", &S::bottom_offset_)
      .Field("rows", &S::rows_)
      .Field("framesPerRow", &S::frames_per_row_)
      .Field("frameTime", &S::frame_time_)
      .Field("material", &S::material_);
}

}  // namespace cindral
