#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class Renderer;

// The render step of the frame, recorded rather than drawn. After LateUpdate every enabled
// camera renders in depth order; Camera::Render renders one at any time. A camera's render:
//   1. OnPreCull on its object's CameraCallbacks;
//   2. culling: each drawn renderer whose layer is in the culling mask and whose world box
//      meets the view frustum is seen; OnWillRenderObject runs on its object's receivers with
//      Camera::Current() set;
//   3. the target is cleared by the clear flags, OnPreRender runs, the render is logged
//      (target, clear, mask, the renderers seen) and OnPostRender runs;
//   4. the image effects of its object run in component order, each given the previous one's
//      output as a temporary, the last one writing the camera's target.
// Temporaries the camera's own callbacks take and still hold at its end are logged as errors.
class RenderPipeline : public WorldModule {
 public:
  // The current World's (made on first use), or null without a World.
  static RenderPipeline* Current();

  void Render() override;
  void RenderCamera(Camera& camera);

  // The camera whose render is running; null between renders.
  Camera* CurrentCamera() const { return current_.Get(); }
  // Renders so far, to tell frames' renders apart.
  int RenderCount() const { return render_count_; }

  void AddRenderer(Renderer* renderer);
  void RemoveRenderer(Renderer* renderer);

 private:
  void Cull(Camera& camera, std::vector<Ref<Renderer>>& seen) const;

  std::vector<Renderer*> renderers_;  // every attached renderer, in the order attached
  Ref<Camera> current_;
  int render_count_ = 0;
  int depth_ = 0;
};

}  // namespace engine
