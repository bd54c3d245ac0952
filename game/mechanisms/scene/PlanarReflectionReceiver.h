#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanisms/scene/PlanarReflectionCamera.h"

namespace cindral {

// On a reflective object: whenever a camera is about to draw the object, asks its mirror for
// this frame's reflection and hands it to its materials. An object on a layer the mirror
// renders would reflect itself: that is an error, and nothing is set.
class PlanarReflectionReceiver : public engine::Behaviour, public engine::WillRenderObjectReceiver {
 public:
  static constexpr const char* kTextureProperty = "_ReflectionTex";

  void OnWillRenderObject() override;

  void SetMaterials(std::vector<engine::Ref<engine::Material>> materials) {
    materials_ = std::move(materials);
  }
  void SetMirror(PlanarReflectionCamera* mirror) { mirror_ = mirror; }

  static void RegisterType(engine::TypeBuilder<PlanarReflectionReceiver>& t);

 private:
  std::vector<engine::Ref<engine::Material>> materials_;
  engine::Ref<PlanarReflectionCamera> mirror_;
  bool reported_ = false;
};

}  // namespace cindral
