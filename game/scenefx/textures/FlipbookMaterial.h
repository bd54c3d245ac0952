#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A horizontal strip of equal frames stepped one frame per rendered frame on a copy of a
// material that its renderers share.
class FlipbookMaterial : public engine::Behaviour {
 public:
  static constexpr const char* kTextureProperty = "_MainTex";

  FlipbookMaterial();
  ~FlipbookMaterial() override;

  void Start() override;
  void Update() override;

  void SetSourceMaterial(engine::Material* material) { source_material_ = material; }
  void AddRenderer(engine::Renderer* renderer) { renderers_.emplace_back(renderer); }
  void SetFrameCount(int count) { frame_count_ = count; }
  engine::Material* Copy() const { return copy_.get(); }

  static void RegisterType(engine::TypeBuilder<FlipbookMaterial>& t);

 private:
  int FrameCount() const { return frame_count_ > 0 ? frame_count_ : 1; }

  engine::Ref<engine::Material> source_material_;
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  int frame_count_ = 15;
  std::unique_ptr<engine::Material> copy_;
  float frame_ = 0.0f;
};

}  // namespace cindral
