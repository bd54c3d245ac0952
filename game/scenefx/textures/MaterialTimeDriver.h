#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A flip-book on its renderer's material: steps through the cells of one or more sprite
// sheets at a fixed rate, left to right and top to bottom, sheet after sheet.
class MaterialTimeDriver : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // Starts the flip-book again from now.
  void Restart();
  bool IsPlaying() const { return playing_; }

  void SetGrid(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }
  void SetFramesPerSecond(int fps) { frames_per_second_ = fps; }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetSheets(std::vector<engine::Ref<engine::Texture>> sheets) { sheets_ = std::move(sheets); }

  static void RegisterType(engine::TypeBuilder<MaterialTimeDriver>& t);

 private:
  // The grid as configured, each side at least 1 (a bad value is reported once at start).
  int Columns() const { return columns_ > 0 ? columns_ : 1; }
  int Rows() const { return rows_ > 0 ? rows_ : 1; }

  int columns_ = 8;
  int rows_ = 4;
  int frames_per_second_ = 15;
  bool play_on_start_ = true;
  std::vector<engine::Ref<engine::Texture>> sheets_;
  bool loop_ = false;
  float cell_width_ = 0.125f;
  float cell_height_ = 0.25f;
  float start_time_ = 0.0f;
  bool playing_ = false;
};

}  // namespace cindral
