/*
 * Works out the current cell from the time since Restart, not by counting updates, so a slow frame
 * skips cells and the book keeps its pace. Start scales the texture to one cell and may call
 * Restart; Update then sets sheet and offset. playing_ links them: Restart sets it, and Update
 * clears it to stop.
 */
#include "game/scenefx/textures/MaterialTimeDriver.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Log;
using engine::Str;

void MaterialTimeDriver::Start() {
  if (columns_ <= 0 || rows_ <= 0) {
    Log::Warning(Str("MaterialTimeDriver: a grid of ", columns_, " x ", rows_,
                     " cells has no cells; sides below 1 count as 1"),
                 this);
  }
  // Taken once, while Update reads the grid live, so SetGrid has to come before Start for the two
  // to agree.
  cell_width_ = 1.0f / static_cast<float>(Columns());
  cell_height_ = 1.0f / static_cast<float>(Rows());
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    if (engine::Material* material = renderer->Material())
      material->SetMainTextureScale(engine::Vector2(cell_width_, cell_height_));
  }
  if (play_on_start_) Restart();
}

void MaterialTimeDriver::Restart() {
  start_time_ = engine::Time::CurrentTime();
  playing_ = true;
}

void MaterialTimeDriver::Update() {
  if (!playing_) return;
  int cells = Columns() * Rows();
  int sheet_count = static_cast<int>(sheets_.size());
  int frame = static_cast<int>(std::floor((engine::Time::CurrentTime() - start_time_) *
                                          static_cast<float>(frames_per_second_)));
  // A negative rate gives negative frames, which would index before the first sheet; they hold at
  // the first cell.
  if (frame < 0) frame = 0;
  int sheet = frame / cells;
  // Must come before the modulo by sheet_count below, which would divide by zero.
  if (sheet_count == 0) {
    Log::Warning("MaterialTimeDriver: there are no sheets to play", this);
    playing_ = false;
    return;
  }
  // Returning before the material is touched leaves the last cell showing.
  if (sheet >= sheet_count && !loop_) {
    playing_ = false;
    return;
  }
  auto* renderer = GetComponent<engine::Renderer>();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) {
    Log::Error("MaterialTimeDriver: no renderer material to animate", this);
    playing_ = false;
    return;
  }
  material->SetMainTexture(sheets_[static_cast<size_t>(sheet % sheet_count)].Get());
  // With the default 8 x 4 grid, frame 37 is sheet 1, column 5, row 0. Offsets count from the
  // bottom, so row 0 gets y = 4 * 0.25 - 0.25 = 0.75 and row 3 gets 0.
  int column = frame % Columns();
  int row = (frame / Columns()) % Rows();
  material->SetMainTextureOffset(
      engine::Vector2(static_cast<float>(column) * cell_width_,
                      static_cast<float>(Rows() - row) * cell_height_ - cell_height_));
}

void MaterialTimeDriver::RegisterType(engine::TypeBuilder<MaterialTimeDriver>& t) {
  t.Base<engine::Behaviour>()
      .Field("columns", &MaterialTimeDriver::columns_)
      .Field("rows", &MaterialTimeDriver::rows_)
      .Field("framesPerSecond", &MaterialTimeDriver::frames_per_second_)
      .Field("playOnStart", &MaterialTimeDriver::play_on_start_)
      .Field("sheets", &MaterialTimeDriver::sheets_)
      .Field("loop", &MaterialTimeDriver::loop_)
      .Message("Restart", &MaterialTimeDriver::Restart);
}

}  // namespace cindral
