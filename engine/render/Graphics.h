#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// Draw calls outside a camera's renderers. Each appends to the frame's GraphicsLog with a
// snapshot of the material as it is at the call; a plain copy also copies pixels where the
// source has them.
class Graphics {
 public:
  Graphics() = delete;

  // Copies source into destination (null: the screen), scaling by nearest texel.
  static void Blit(Texture* source, RenderTexture* destination);
  // A full-screen pass of the material with source as its "_MainTex"; pass -1 runs every pass
  // of the shader, one logged command each. A null material or a missing pass logs an error
  // and draws nothing.
  static void Blit(Texture* source, RenderTexture* destination, Material* material, int pass = -1);

  // A textured quad in screen pixels; the source rect is in uv (0..1), borders in pixels.
  static void DrawTexture(const Rect& screen_rect, Texture* texture, Material* material = nullptr,
                          int pass = -1);
  static void DrawTexture(const Rect& screen_rect, Texture* texture, const Rect& source_rect,
                          int left_border, int right_border, int top_border, int bottom_border,
                          const Color& color, Material* material = nullptr, int pass = -1);

  // A mesh with the pass made current by Material::SetPass.
  static void DrawMeshNow(Mesh* mesh, const Vector3& position, const Quaternion& rotation,
                          int sub_mesh = -1);
  static void DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix, int sub_mesh = -1);

  // The screen as the frame left it, as a new RGB24 texture of the screen's size (the
  // end-of-frame capture); logged.
  static std::unique_ptr<Texture2D> CaptureScreen();
};

}  // namespace engine
