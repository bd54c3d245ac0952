/*
 * Compares the running graphics API with two flags once, in Start, and deactivates the object when
 * the flag for that API is set. Both flags default to false, so an unconfigured component changes
 * nothing.
 */
#include "game/scenefx/quality/GraphicsDeviceSwitch.h"

#include "engine/io/SystemInfo.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void GraphicsDeviceSwitch::Start() {
  engine::GraphicsDeviceType type = engine::SystemInfo::GraphicsDeviceType();
  if ((hide_on_d3d11_ && type == engine::GraphicsDeviceType::kDirect3D11) ||
      (hide_on_d3d12_ && type == engine::GraphicsDeviceType::kDirect3D12))
    GetGameObject()->SetActive(false);
}

void GraphicsDeviceSwitch::RegisterType(engine::TypeBuilder<GraphicsDeviceSwitch>& t) {
  t.Base<engine::Behaviour>()
      .Field("hideOnDirect3D11", &GraphicsDeviceSwitch::hide_on_d3d11_)
      .Field("hideOnDirect3D12", &GraphicsDeviceSwitch::hide_on_d3d12_);
}

}  // namespace cindral
