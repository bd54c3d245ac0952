#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A flip-book on one texture of a material: a grid of frames, numbered row by row from the
// top left, shown one at a time through the texture's offset and scale.
class TextureSheetAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultTextureProperty = "_MainTex";

  void Start() override;
  void Update() override;

  void Play(bool hold_last);
  void Stop() { playing_ = false; }

  void SetTiles(int x, int y) {
    tiles_x_ = x;
    tiles_y_ = y;
  }
  void SetSheetMaterial(engine::Material* material) { sheet_material_ = material; }
  void SetFramesPerSecond(float fps) { frames_per_second_ = fps; }
  int Frame() const { return frame_; }
  bool Playing() const { return playing_; }
  // Where frame f of a tiles_x by tiles_y sheet lies.
  static engine::Vector2 OffsetOf(int frame, int tiles_x, int tiles_y);

  static void RegisterType(engine::TypeBuilder<TextureSheetAnimator>& t);

 private:
  int TilesX() const { return tiles_x_ > 0 ? tiles_x_ : 1; }
  int TilesY() const { return tiles_y_ > 0 ? tiles_y_ : 1; }
  void ApplyFrame(int frame);

  int tiles_x_ = 1;
  int tiles_y_ = 1;
  engine::Ref<engine::Material> sheet_material_;
  std::string texture_property_ = kDefaultTextureProperty;
  int frame_ = 0;
  bool playing_ = false;
  float frames_per_second_ = 1.0f;
  int applied_frame_ = -1;
  float frame_time_ = 0.0f;
  bool hold_last_ = false;
};

}  // namespace cindral
