/*
 * Gathers vertices, matrices and a colour in a module of the current World, and End writes them to
 * GraphicsLog as one kImmediate command. Nothing is transformed here: the command carries the
 * vertices as given beside a combined matrix. Without a current World the matrix, colour and
 * vertex calls do nothing, and the two matrix getters give the identity. Clear does not use that
 * state; it fills the active target or the screen at once, then logs.
 */
#include "engine/render/GL.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

struct ImmediateState : WorldModule {
  Matrix4x4 model_view;
  Matrix4x4 projection;
  std::vector<std::pair<Matrix4x4, Matrix4x4>> stack;
  bool drawing = false;
  int mode = 0;
  engine::Color color = engine::Color::White();
  std::vector<Vector3> vertices;
};

// Null when no World is current, so each caller tests the result before using it.
ImmediateState* State() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<ImmediateState>() : nullptr;
}

}  // namespace

void GL::PushMatrix() {
  // Both matrices are saved as one pair, so the matching pop also undoes a projection change made
  // in between.
  if (ImmediateState* s = State()) s->stack.emplace_back(s->model_view, s->projection);
}

void GL::PopMatrix() {
  ImmediateState* s = State();
  if (s == nullptr) return;
  if (s->stack.empty()) {
    Log::Error("GL::PopMatrix without a PushMatrix; ignored");
    return;
  }
  s->model_view = s->stack.back().first;
  s->projection = s->stack.back().second;
  s->stack.pop_back();
}

void GL::LoadIdentity() {
  if (ImmediateState* s = State()) s->model_view = Matrix4x4::Identity();
}

void GL::LoadOrtho() {
  if (ImmediateState* s = State()) {
    s->model_view = Matrix4x4::Identity();
    s->projection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
  }
}

void GL::LoadPixelMatrix() {
  if (ImmediateState* s = State()) {
    s->model_view = Matrix4x4::Identity();
    // At least 1, so the projection never spans zero width or height; an 800 x 600 screen gives x
    // 0 to 800 and y 0 to 600.
    float w = static_cast<float>(std::max(1, Screen::Width()));
    float h = static_cast<float>(std::max(1, Screen::Height()));
    s->projection = Matrix4x4::Ortho(0, w, 0, h, -1, 100);
  }
}

void GL::LoadProjectionMatrix(const Matrix4x4& projection) {
  if (ImmediateState* s = State()) s->projection = projection;
}

void GL::MultMatrix(const Matrix4x4& matrix) {
  // Multiplied on the right, so the new matrix acts on a vertex before the ones already loaded.
  if (ImmediateState* s = State()) s->model_view = s->model_view * matrix;
}

Matrix4x4 GL::ModelView() {
  ImmediateState* s = State();
  return s != nullptr ? s->model_view : Matrix4x4::Identity();
}

Matrix4x4 GL::Projection() {
  ImmediateState* s = State();
  return s != nullptr ? s->projection : Matrix4x4::Identity();
}

void GL::Begin(int mode) {
  ImmediateState* s = State();
  if (s == nullptr) return;
  if (s->drawing) Log::Error("GL::Begin while drawing; the unfinished vertices are dropped");
  s->drawing = true;
  s->mode = mode;
  s->vertices.clear();
}

void GL::End() {
  ImmediateState* s = State();
  if (s == nullptr) return;
  if (!s->drawing) {
    Log::Error("GL::End without a Begin; ignored");
    return;
  }
  s->drawing = false;
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kImmediate);
  command.mode = s->mode;
  // Matrices and colour are read at End, so a change made after Begin applies to the whole strip.
  command.matrix = s->projection * s->model_view;
  command.color = s->color;
  // Swapped, not moved: both buffers keep their room for the next strip.
  std::swap(command.vertices, s->vertices);
  // The swap hands back whatever list the command held, so it is emptied here.
  s->vertices.clear();
}

void GL::Vertex(const Vector3& v) {
  ImmediateState* s = State();
  if (s == nullptr) return;
  if (!s->drawing) {
    Log::Error("GL::Vertex outside Begin and End; ignored");
    return;
  }
  s->vertices.push_back(v);
}

void GL::TexCoord2(float, float) {}

void GL::Color(const engine::Color& color) {
  if (ImmediateState* s = State()) s->color = color;
}

void GL::Clear(bool clear_depth, bool clear_color, const engine::Color& color, float depth) {
  RenderTexture* target = RenderTexture::Active();
  if (clear_color) {
    if (target != nullptr) {
      target->Fill(color);
    } else {
      RenderTexture::FillScreen(color);
    }
  }
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kClear);
  command.destination = target != nullptr ? target->Name() : std::string();
  command.color = color;
  // Depth adds 1 and colour adds 2, so clearing both gives 3; the depth value travels in radius.
  command.mode = (clear_depth ? 1 : 0) | (clear_color ? 2 : 0);
  command.radius = depth;
}

}  // namespace engine
