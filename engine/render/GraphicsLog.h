#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace engine {

enum class GraphicsCommandKind {
  kCameraRender,      // a camera drew its visible renderers
  kSetPass,           // a material pass made current
  kBlit,              // a full-screen pass from source to destination
  kDrawTexture,       // a screen-space textured quad
  kDrawMeshNow,       // a mesh drawn with the current pass
  kImmediate,         // vertices between GL::Begin and GL::End
  kClear,             // GL::Clear of the active target
  kGizmo,             // an editor-only gizmo or debug line
  kScreenCapture,     // the frame's screen read into a texture
  kShaderCacheClear,  // compiled shader variants dropped
};

// One recorded call. Fields a kind has no use for stay empty.
struct GraphicsCommand {
  GraphicsCommandKind kind = GraphicsCommandKind::kSetPass;
  int frame = 0;
  std::string camera;  // the camera rendering when the call came, if any
  std::string source;  // textures by name; "" is none, for a destination the screen
  std::string destination;
  bool has_material = false;
  MaterialSnapshot material;  // taken at the call
  int pass = -1;
  Rect screen_rect;
  Rect source_rect;
  Color color;
  Matrix4x4 matrix;
  int mode = 0;                   // GL primitive, gizmo shape
  std::vector<Vector3> vertices;  // GL vertices, line ends, sphere centre
  float radius = 0.0f;
  std::string detail;              // renderers drawn, clear flags, gizmo kind
  std::vector<std::string> drawn;  // kCameraRender: names of the renderers' objects, in order
};

// The recording back end: every draw call of the frame, in call order. The log holds one
// frame: the first call of a new frame starts it afresh, so after a step it shows that frame.
class GraphicsLog : public WorldModule {
 public:
  // The current World's log (made on first use), or null without a World.
  static GraphicsLog* Current();
  // Appends to the current World's log, stamped with the frame and the rendering camera.
  static GraphicsCommand& Record(GraphicsCommandKind kind);

  const std::vector<GraphicsCommand>& Commands() const { return commands_; }
  // Only those of one kind, in order.
  std::vector<const GraphicsCommand*> OfKind(GraphicsCommandKind kind) const;
  // Empties the log. The commands' buffers are kept for the next frame's, so a steady frame
  // records without allocating.
  void Clear();

  // The camera whose render is running, named in what is recorded meanwhile.
  void SetRenderingCamera(std::string name) { rendering_camera_ = std::move(name); }
  const std::string& RenderingCamera() const { return rendering_camera_; }

 private:
  std::vector<GraphicsCommand> commands_;
  std::vector<GraphicsCommand> spare_;  // cleared commands, reused by Record
  std::string rendering_camera_;
  int frame_ = -1;
};

}  // namespace engine
