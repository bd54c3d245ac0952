#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Immediate-mode drawing: vertices between Begin and End become one logged command, with the
// model-view matrix in force. Matrices are a stack per World.
class GL {
 public:
  GL() = delete;

  // Primitive modes; values as the engine numbers them.
  static constexpr int kLines = 1;
  static constexpr int kLineStrip = 2;
  static constexpr int kTriangles = 4;
  static constexpr int kTriangleStrip = 5;
  static constexpr int kQuads = 7;

  static void PushMatrix();
  // A pop without a push logs an error and keeps the identity.
  static void PopMatrix();
  static void LoadIdentity();
  // An orthographic projection of (0, 0) to (1, 1).
  static void LoadOrtho();
  static void LoadPixelMatrix();
  static void LoadProjectionMatrix(const Matrix4x4& projection);
  static void MultMatrix(const Matrix4x4& matrix);
  static Matrix4x4 ModelView();
  static Matrix4x4 Projection();

  // A second Begin before End, or an End or vertex without Begin, logs an error.
  static void Begin(int mode);
  static void End();
  static void Vertex3(float x, float y, float z) { Vertex(Vector3(x, y, z)); }
  static void Vertex(const Vector3& v);
  static void TexCoord2(float u, float v);
  static void Color(const engine::Color& color);

  // Clears the active target (RenderTexture::Active, else the screen); logged.
  static void Clear(bool clear_depth, bool clear_color, const engine::Color& color,
                    float depth = 1.0f);
};

}  // namespace engine
