#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Deactivates its object at start on the graphics APIs it is asked to hide on.
class GraphicsDeviceSwitch : public engine::Behaviour {
 public:
  void Start() override;

  void SetHideOnDirect3D11(bool hide) { hide_on_d3d11_ = hide; }
  void SetHideOnDirect3D12(bool hide) { hide_on_d3d12_ = hide; }

  static void RegisterType(engine::TypeBuilder<GraphicsDeviceSwitch>& t);

 private:
  bool hide_on_d3d11_ = false;
  bool hide_on_d3d12_ = false;
};

}  // namespace cindral
