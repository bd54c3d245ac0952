/*
 * Renders each enabled camera in turn: culls the attached renderers, runs the callbacks, clears
 * the target, logs one command and passes the image through the effects. A callback may destroy
 * cameras, renderers or other receivers, so these are held as Refs and looked up again before use.
 * RenderCamera can be entered again from a callback, so it saves the current camera and the log's
 * camera name on entry and puts them back at the end. Setting a taker around camera callbacks and
 * effects is what lets the closing leak report name the one responsible.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/base/StringUtil.h"
#include "engine/math/GeometryUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// Nesting depth past which a camera rendering cameras is taken for a loop.
constexpr int kMaxNestedRenders = 8;

// The enabled behaviours of the object that implement I, in component order, as Refs: a
// callback may destroy the others.
template <class I>
std::vector<std::pair<Ref<Behaviour>, I*>> Receivers(const GameObject* object) {
  // The interface pointer points into the behaviour, so it may be used only while the Ref beside
  // it still gives a behaviour; callers test the Ref first.
  std::vector<std::pair<Ref<Behaviour>, I*>> out;
  if (object == nullptr) return out;
  for (const auto& c : object->Components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(c.get());
    // Only destroyed behaviours are dropped here. Callers test the enabled state right before each
    // call, since an earlier receiver may have changed it.
    if (behaviour == nullptr || behaviour->IsDestroyed()) continue;
    if (auto* receiver = dynamic_cast<I*>(behaviour)) out.emplace_back(behaviour, receiver);
  }
  return out;
}

std::string TakerName(const Behaviour& b) {
  const GameObject* object = b.GetGameObject();
  return Str(object != nullptr ? object->Name() : std::string(), " (", b.TypeName(), ")");
}

std::string TargetName(const RenderTexture* target) {
  return target != nullptr ? target->Name() : std::string();
}

// Runs f on each live, enabled receiver of the camera's object, with it as the taker of any
// temporaries.
template <class I, class F>
void RunCameraCallbacks(const Camera& camera, const char* what, F f) {
  World* world = World::Current();
  // Not a structured binding: clang before 16 cannot capture one in the lambda below.
  for (auto& entry : Receivers<I>(camera.GetGameObject())) {
    I* receiver = entry.second;
    Behaviour* b = entry.first.Get();
    if (b == nullptr || !b->IsActiveAndEnabled()) continue;
    // The earlier taker is put back after the call, so a camera rendered from inside f leaves the
    // outer callback's taker as it was.
    RenderTexture::Taker previous = RenderTexture::SetTaker(
        {camera.InstanceId(), camera.GetGameObject()->Name(), TakerName(*b)});
    world->Invoke(b, what, [&] { f(*receiver); });
    RenderTexture::SetTaker(previous);
  }
}

}  // namespace

RenderPipeline* RenderPipeline::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<RenderPipeline>() : nullptr;
}

// The list holds plain pointers and does not look for duplicates: a renderer must be removed
// before it is freed, and one added twice is culled twice until RemoveRenderer erases both
// entries.
void RenderPipeline::AddRenderer(Renderer* renderer) { renderers_.push_back(renderer); }

void RenderPipeline::RemoveRenderer(Renderer* renderer) { std::erase(renderers_, renderer); }

void RenderPipeline::Render() {
  // Copied before anything renders, because callbacks may create or destroy cameras. One created
  // during the loop waits for the next Render.
  std::vector<Ref<Camera>> cameras;
  for (Camera* c : Camera::AllCameras()) cameras.emplace_back(c);
  for (const Ref<Camera>& c : cameras) {
    // A camera an earlier one's callbacks disabled or destroyed is skipped.
    if (Camera* camera = c.Get(); camera != nullptr && camera->IsActiveAndEnabled())
      RenderCamera(*camera);
  }
}

// Appends to seen and runs no receivers, so renderers_ is not changed by their code while it is
// being walked; the caller runs them afterwards from the Refs.
void RenderPipeline::Cull(Camera& camera, std::vector<Ref<Renderer>>& seen) const {
  std::array<Plane, 6> planes = camera.FrustumPlanes();
  unsigned mask = static_cast<unsigned>(camera.CullingMask());
  int frame = Time::FrameCount();
  for (Renderer* r : renderers_) {
    if (!r->IsDrawn()) continue;
    int layer = r->GetGameObject()->Layer();
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined. With mask 1 << 3, layer 3 shifts down to a set bit and passes, while
    // layer 0 gives 0 and is skipped.
    if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) continue;
    if (!GeometryUtility::TestPlanesAABB(planes, r->Bounds())) continue;
    r->MarkVisible(frame);
    seen.emplace_back(r);
  }
}

void RenderPipeline::RenderCamera(Camera& camera) {
  const GameObject* object = camera.GetGameObject();
  if (object == nullptr || camera.IsDestroyed()) return;
  // The outermost render sees depth_ 0, so values 0 to 7 go through and a ninth level is refused.
  // It returns before any state is changed, so there is nothing to undo.
  if (depth_ >= kMaxNestedRenders) {
    Log::Error(Str("Camera '", object->Name(), "': renders nested ", kMaxNestedRenders,
                   " deep; this one is skipped"),
               &camera);
    return;
  }
  // From here on there must be no early return: the depth, current camera and log name are
  // restored only at the bottom.
  ++depth_;
  ++render_count_;
  Ref<Camera> self(&camera);
  Ref<Camera> outer = current_;
  current_ = &camera;
  GraphicsLog& log = World::Current()->Module<GraphicsLog>();
  std::string outer_name = log.RenderingCamera();
  log.SetRenderingCamera(object->Name());

  RunCameraCallbacks<CameraCallbacks>(camera, "OnPreCull",
                                      [](CameraCallbacks& c) { c.OnPreCull(); });

  std::vector<Ref<Renderer>> seen;
  // Culling follows OnPreCull, so a callback that moves the camera or changes its mask affects
  // this very render.
  if (self.Get() != nullptr) Cull(camera, seen);
  std::vector<std::string> drawn;
  drawn.reserve(seen.size());
  for (const Ref<Renderer>& r : seen) {
    Renderer* renderer = r.Get();
    // An earlier renderer's receiver may have destroyed this one after culling; it is then neither
    // logged nor notified.
    if (renderer == nullptr) continue;
    const GameObject* owner = renderer->GetGameObject();
    drawn.push_back(owner != nullptr ? owner->Name() : std::string());
    for (auto& entry : Receivers<WillRenderObjectReceiver>(owner)) {
      WillRenderObjectReceiver* receiver = entry.second;
      Behaviour* b = entry.first.Get();
      if (b == nullptr || !b->IsActiveAndEnabled()) continue;
      World::Current()->Invoke(b, "OnWillRenderObject", [&] { receiver->OnWillRenderObject(); });
    }
  }

  if (self.Get() != nullptr) {
    RenderTexture* target = camera.TargetTexture();
    // Read once before OnPreRender, so the log shows the flags the clear really used. The target,
    // mask and colour are read again after the callback.
    CameraClearFlags clear = camera.ClearFlags();
    // With the other clear flags the colours already in the target stay.
    if (clear == CameraClearFlags::kSkybox || clear == CameraClearFlags::kSolidColor) {
      if (target != nullptr) {
        target->Fill(camera.BackgroundColor());
      } else {
        RenderTexture::FillScreen(camera.BackgroundColor());
      }
    }
    RunCameraCallbacks<CameraCallbacks>(camera, "OnPreRender",
                                        [](CameraCallbacks& c) { c.OnPreRender(); });
    GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kCameraRender);
    command.destination = TargetName(camera.TargetTexture());
    command.mode = static_cast<int>(clear);
    command.pass = camera.CullingMask();
    command.color = camera.BackgroundColor();
    command.matrix = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    command.detail = (camera.DepthTextureMode() & kDepthTextureDepth) != 0 ? "depth" : "";
    command.drawn = std::move(drawn);
  }
  if (self.Get() != nullptr)
    RunCameraCallbacks<CameraCallbacks>(camera, "OnPostRender",
                                        [](CameraCallbacks& c) { c.OnPostRender(); });

  if (self.Get() != nullptr) {
    std::vector<std::pair<Ref<Behaviour>, ImageEffect*>> effects;
    // Disabled effects are left out before the chain is built, so the last enabled one gets the
    // camera's target. With A, B and C where B is disabled, A writes a temporary and C the target.
    for (auto& e : Receivers<ImageEffect>(camera.GetGameObject())) {
      if (e.first->IsActiveAndEnabled()) effects.push_back(e);
    }
    if (!effects.empty()) {
      Ref<RenderTexture> target(camera.TargetTexture());
      RenderTexture::Descriptor descriptor;
      if (target.Get() != nullptr) {
        descriptor = target->GetDescriptor();
      } else {
        descriptor.width = std::max(1, camera.PixelWidth());
        descriptor.height = std::max(1, camera.PixelHeight());
        descriptor.depth = 24;
      }
      // The chain's own temporaries: taken and released here, never a leak of an effect.
      RenderTexture::Taker outer_taker = RenderTexture::SetTaker({});
      // The first effect reads a copy of the rendered image, so even a lone effect never reads the
      // texture it is writing.
      Ref<RenderTexture> source(RenderTexture::GetTemporary(descriptor));
      std::vector<Color> pixels;
      int w = 0, h = 0;
      if (target.Get() != nullptr) {
        if (target->ReadPixelsOut(pixels)) source->WritePixels(std::move(pixels));
      } else {
        RenderTexture::ReadScreen(pixels, w, h);
        // WritePixels refuses a wrong pixel count. For a 320x480 camera on a 640x480 screen the
        // sizes differ, so the screen is not copied.
        if (w == descriptor.width && h == descriptor.height) source->WritePixels(std::move(pixels));
      }
      source->SetName(Str(object->Name(), " image"));
      RenderTexture::SetTaker(outer_taker);
      for (size_t i = 0; i < effects.size(); ++i) {
        Behaviour* b = effects[i].first.Get();
        if (b == nullptr || !b->IsActiveAndEnabled()) continue;
        bool last = i + 1 == effects.size();
        outer_taker = RenderTexture::SetTaker({});
        // For the last effect this is null when the camera has no target, which stands for the
        // screen.
        Ref<RenderTexture> destination(last ? target.Get()
                                            : RenderTexture::GetTemporary(descriptor));
        RenderTexture::SetTaker(outer_taker);
        RenderTexture::Taker previous =
            RenderTexture::SetTaker({camera.InstanceId(), object->Name(), TakerName(*b)});
        ImageEffect* effect = effects[i].second;
        RenderTexture* src = source.Get();
        RenderTexture* dst = destination.Get();
        World::Current()->Invoke(b, "OnRenderImage", [&] { effect->OnRenderImage(src, dst); });
        RenderTexture::SetTaker(previous);
        // Tested through the Ref, as the effect may have released its source itself.
        if (source.Get() != nullptr && source->IsTemporary())
          RenderTexture::ReleaseTemporary(source.Get());
        source = destination;
      }
      // Once the last effect has run, source is the target. That may be a temporary owned by
      // someone else, so it must not be released here; a leftover temporary of the chain is.
      if (source.Get() != nullptr && source->IsTemporary() && source.Get() != target.Get())
        RenderTexture::ReleaseTemporary(source.Get());
    }
  }

  // Runs even if the camera was destroyed on the way, so its callbacks' temporaries are still
  // reported.
  RenderTexture::ReportLeaks(camera.InstanceId());
  log.SetRenderingCamera(outer_name);
  current_ = outer;
  --depth_;
}

}  // namespace engine
