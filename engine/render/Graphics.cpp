/*
 * Logs draw calls to GraphicsLog and, for a plain Blit, also moves the pixels on the CPU. The Blit
 * with a material changes no pixels itself: it sets the material's main texture and logs one
 * command per pass. DrawMeshNow takes its material and pass from the latest kSetPass command in
 * the log, so the pass has to be set before the mesh is drawn. CaptureScreen goes the other way
 * and reads the screen back into a new texture.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Mesh.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// By reference, so a recorded name is assigned into the buffer the reused command has.
const std::string& NameOf(const Object* o) {
  // Static, so the reference returned for a null object stays valid after the call.
  static const std::string kNone;
  return o != nullptr ? o->Name() : kNone;
}

// Nearest-texel scaling of a w x h image to tw x th; the image itself when the sizes match.
std::vector<Color> Scale(std::vector<Color> pixels, int w, int h, int tw, int th) {
  // Needs w and h above zero and w * h pixels, which the plain Blit checks before it calls.
  if (w == tw && h == th) return pixels;
  std::vector<Color> out(static_cast<size_t>(tw) * th);
  for (int y = 0; y < th; ++y) {
    // Multiplied in 64 bits so that large images do not overflow int. Shrinking 4 rows to 2 reads
    // rows 0 and 2; growing 2 rows to 4 reads 0, 0, 1, 1.
    int sy = std::min(h - 1, static_cast<int>((static_cast<long long>(y) * h) / th));
    for (int x = 0; x < tw; ++x) {
      int sx = std::min(w - 1, static_cast<int>((static_cast<long long>(x) * w) / tw));
      out[static_cast<size_t>(y) * tw + x] = pixels[static_cast<size_t>(sy) * w + sx];
    }
  }
  return out;
}

// The pass made current last in this frame, for draws that use it.
const GraphicsCommand* CurrentPass() {
  const GraphicsLog* log = GraphicsLog::Current();
  if (log == nullptr) return nullptr;
  const auto& commands = log->Commands();
  // Searched from the newest command back, so the latest pass wins. The result points into the
  // log's own list.
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    if (it->kind == GraphicsCommandKind::kSetPass) return &*it;
  }
  return nullptr;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination) {
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kBlit);
  command.source = NameOf(source);
  command.destination = NameOf(destination);
  // Between render textures of one size the pixels go straight into the destination's buffer.
  const auto* render_source = dynamic_cast<const RenderTexture*>(source);
  // When the direct copy returns false, the call goes on to the slower path that reads and scales
  // the pixels.
  if (render_source != nullptr && destination != nullptr &&
      destination->CopyPixelsFrom(*render_source))
    return;
  std::vector<Color> pixels;
  // The command is already logged by now, so a source without readable pixels still leaves a
  // record.
  if (source == nullptr || source->Width() <= 0 || source->Height() <= 0 ||
      !Texture2D::ReadAll(source, pixels))
    return;
  if (destination != nullptr) {
    destination->WritePixels(Scale(std::move(pixels), source->Width(), source->Height(),
                                   destination->Width(), destination->Height()));
    return;
  }
  int sw = 0, sh = 0;
  std::vector<Color> unused;
  // Only the screen's size is wanted here; the pixels read are dropped.
  RenderTexture::ReadScreen(unused, sw, sh);
  if (sw > 0 && sh > 0)
    RenderTexture::WriteScreen(Scale(std::move(pixels), source->Width(), source->Height(), sw, sh),
                               sw, sh);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  if (material == nullptr) {
    Log::Error(Str("Graphics::Blit from '", NameOf(source), "': no material; nothing is drawn"));
    return;
  }
  int passes = material->PassCount();
  // Valid passes are -1 to passes - 1. With 3 passes, -1 logs 0, 1 and 2, 1 logs only itself, and
  // 3 is an error; a material with no passes rejects -1 too.
  if (pass < -1 || pass >= passes || (pass == -1 && passes == 0)) {
    Log::Error(Str("Graphics::Blit: material '", material->Name(), "' has no pass ", pass, " (",
                   passes, " passes); nothing is drawn"),
               material);
    return;
  }
  // Has to come before the loop so that each snapshot holds the source. It changes the caller's
  // material, which keeps this texture after the call.
  material->SetMainTexture(source);
  int first = pass == -1 ? 0 : pass;
  int last = pass == -1 ? passes - 1 : pass;
  for (int p = first; p <= last; ++p) {
    GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kBlit);
    command.source = NameOf(source);
    command.destination = NameOf(destination);
    command.has_material = true;
    material->SnapshotInto(command.material);
    command.pass = p;
  }
}

void Graphics::DrawTexture(const Rect& screen_rect, Texture* texture, Material* material,
                           int pass) {
  DrawTexture(screen_rect, texture, Rect(0, 0, 1, 1), 0, 0, 0, 0, Color(0.5f, 0.5f, 0.5f, 0.5f),
              material, pass);
}

void Graphics::DrawTexture(const Rect& screen_rect, Texture* texture, const Rect& source_rect,
                           int left_border, int right_border, int top_border, int bottom_border,
                           const Color& color, Material* material, int pass) {
  // Tested before Record, so a rect with a NaN or infinite member leaves no command in the log.
  if (!std::isfinite(screen_rect.x) || !std::isfinite(screen_rect.y) ||
      !std::isfinite(screen_rect.width) || !std::isfinite(screen_rect.height)) {
    Log::Error("Graphics::DrawTexture: the screen rect is not a number; nothing is drawn");
    return;
  }
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kDrawTexture);
  command.source = NameOf(texture);
  command.screen_rect = screen_rect;
  command.source_rect = source_rect;
  command.color = color;
  // The borders travel as two vectors: left 4, right 6, top 2 and bottom 3 become (4, 6, 0) and
  // (2, 3, 0).
  command.vertices = {
      Vector3(static_cast<float>(left_border), static_cast<float>(right_border), 0.0f),
      Vector3(static_cast<float>(top_border), static_cast<float>(bottom_border), 0.0f)};
  command.pass = pass;
  if (material != nullptr) {
    command.has_material = true;
    material->SnapshotInto(command.material);
  }
}

void Graphics::DrawMeshNow(Mesh* mesh, const Vector3& position, const Quaternion& rotation,
                           int sub_mesh) {
  DrawMeshNow(mesh, Matrix4x4::TRS(position, rotation, Vector3(1, 1, 1)), sub_mesh);
}

void Graphics::DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix, int sub_mesh) {
  if (mesh == nullptr) {
    Log::Error("Graphics::DrawMeshNow: no mesh; nothing is drawn");
    return;
  }
  const GraphicsCommand* current = CurrentPass();
  // Copied before Record is called, because current points into the list that Record adds to. With
  // no pass set, the mesh is still logged, with an empty snapshot and pass -1.
  MaterialSnapshot snapshot = current != nullptr ? current->material : MaterialSnapshot();
  int pass = current != nullptr ? current->pass : -1;
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kDrawMeshNow);
  command.source = mesh->Name();
  command.matrix = matrix;
  command.mode = sub_mesh;
  command.has_material = current != nullptr;
  command.material = std::move(snapshot);
  command.pass = pass;
}

std::unique_ptr<Texture2D> Graphics::CaptureScreen() {
  std::vector<Color> pixels;
  int w = 0, h = 0;
  RenderTexture::ReadScreen(pixels, w, h);
  // A screen without a size still yields a texture, of 1 x 1; the pixels are then not set, as
  // their count would not match.
  auto texture =
      std::make_unique<Texture2D>(std::max(1, w), std::max(1, h), TextureFormat::kRGB24, false);
  texture->SetName("Screen");
  if (w > 0 && h > 0) texture->SetPixels(pixels);
  texture->Apply(false);
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kScreenCapture);
  // Logs the size as read, so an empty screen is recorded as 0 x 0 although the texture is 1 x 1.
  command.screen_rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  return texture;
}

}  // namespace engine
