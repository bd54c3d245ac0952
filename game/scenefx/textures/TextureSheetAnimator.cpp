/*
 * Turns elapsed time into a frame number and writes that frame's offset and scale to a material.
 * Play rewinds the clock, Update reads the frame from it and then advances it, and ApplyFrame runs
 * only when the frame differs from the last one applied. Tile counts of 0 or less are read as 1
 * through TilesX and TilesY, which keeps the divisions valid.
 */
#include "game/scenefx/textures/TextureSheetAnimator.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

void TextureSheetAnimator::Start() {
  if (tiles_x_ <= 0 || tiles_y_ <= 0)
    engine::Log::Warning(engine::Str("TextureSheetAnimator: a sheet of ", tiles_x_, " x ", tiles_y_,
                                     " tiles is shown as 1 tile per side"),
                         this);
}

void TextureSheetAnimator::Play(bool hold_last) {
  playing_ = true;
  frame_time_ = 0.0f;
  hold_last_ = hold_last;
}

engine::Vector2 TextureSheetAnimator::OffsetOf(int frame, int tiles_x, int tiles_y) {
  // Both counts must be above 0. Frame 5 of a 4 x 2 sheet is column 1, row 1, so its offset is
  // (0.25, -1).
  int column = frame % tiles_x;
  int row = frame / tiles_x;
  // Rows count down from the top while v grows upwards, hence the negative v: on a wrapping
  // texture -0.5 shows the same tile as 0.5.
  return {static_cast<float>(column) / static_cast<float>(tiles_x),
          static_cast<float>(-row - 1) / static_cast<float>(tiles_y)};
}

void TextureSheetAnimator::Update() {
  if (playing_) {
    // Taken before time is added, so the first Update after Play shows frame 0.
    frame_ = static_cast<int>(frame_time_);
    frame_time_ += frames_per_second_ * engine::Time::DeltaTime();
    // A 4 x 2 sheet stops at 7 here; without hold_last_ the frame number runs on past the sheet.
    if (hold_last_)
      frame_time_ =
          engine::Mathf::Clamp(frame_time_, 0.0f, static_cast<float>(TilesX() * TilesY() - 1));
  }
  if (applied_frame_ != frame_) ApplyFrame(frame_);
}

void TextureSheetAnimator::ApplyFrame(int frame) {
  engine::Material* material = sheet_material_.Get();
  if (material == nullptr) {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // This is the shared material, so other renderers using it show the same frame.
    material = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
  }
  // applied_frame_ is left alone, so the next Update tries again.
  if (material == nullptr) return;
  int x = TilesX();
  int y = TilesY();
  material->SetTextureOffset(texture_property_, OffsetOf(frame, x, y));
  material->SetTextureScale(texture_property_,
                            {1.0f / static_cast<float>(x), 1.0f / static_cast<float>(y)});
  applied_frame_ = frame;
}

void TextureSheetAnimator::RegisterType(engine::TypeBuilder<TextureSheetAnimator>& t) {
  using C = TextureSheetAnimator;
  t.Base<engine::Behaviour>()
      .Field("TilesX", &C::tiles_x_)
      .Field("TilesY", &C::tiles_y_)
      .Field("SheetMaterial", &C::sheet_material_)
      .Field("TextureProperty", &C::texture_property_)
      .Field("Frame", &C::frame_)
      .Field("Playing", &C::playing_)
      .Field("FramesPerSecond", &C::frames_per_second_)
      .Field("HoldLast", &C::hold_last_)
      .Message("Stop", &C::Stop);
}

}  // namespace cindral
