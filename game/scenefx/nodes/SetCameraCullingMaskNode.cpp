/*
 * Turns a layer name into a bit and sets or clears that bit in a camera's culling mask. The lambda
 * in DescribeSockets resolves the camera component from its socket before calling In.
 */
#include "game/scenefx/nodes/SetCameraCullingMaskNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/scenefx/nodes/SocketObjects.h"

namespace cindral {

void SetCameraCullingMaskNode::In(engine::Camera* camera, const std::string& layer, bool enabled) {
  // This must come before the layer check, whose error message reads the camera's game object.
  if (camera == nullptr || camera->IsDestroyed()) return;
  int number = engine::LayerMask::NameToLayer(layer);
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such numbers
  // stop here.
  if (number < 0 || number > 31) {
    engine::Log::Error(engine::Str(Placement(), " (Set Camera Culling Mask): no layer '", layer,
                                   "'; the camera '", camera->GetGameObject()->Name(),
                                   "' keeps its mask"));
    return;
  }
  // The shift is unsigned so that layer 31 does not overflow a signed int; layer 3 gives 8.
  const int bit = static_cast<int>(1u << number);
  // With mask 5 and layer 1 (bit 2), enabling gives 7; disabling layer 0 then gives 6.
  camera->SetCullingMask(enabled ? camera->CullingMask() | bit : camera->CullingMask() & ~bit);
}

void SetCameraCullingMaskNode::DescribeSockets(engine::NodeAdapter<SetCameraCullingMaskNode>& a) {
  int camera = a.Socket("Camera");
  int layer = a.Socket("Layer", std::string());
  int enabled = a.Socket("Enabled", true);
  a.Needs(camera, "Camera");
  a.Input("In", [=](SetCameraCullingMaskNode& n, const engine::SocketValues& s) {
     n.In(SocketObjects::ComponentIn<engine::Camera>(s.At(camera)), s.Text(layer), s.Bool(enabled));
   }).Output("Out", &SetCameraCullingMaskNode::Out);
}

void SetCameraCullingMaskNode::RegisterType(engine::TypeBuilder<SetCameraCullingMaskNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
