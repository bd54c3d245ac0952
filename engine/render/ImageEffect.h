#pragma once

namespace engine {

class RenderTexture;

// Implemented by behaviours on a camera's object that post-process its image. Effects run in
// component order; each reads `source` and writes `destination` (null: the screen), and the
// next effect's source is the previous one's destination.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

}  // namespace engine
