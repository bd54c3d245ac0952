#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Raises a float from 0 to 1 over a duration on the shared materials of every renderer under
// its object, so everything using those materials follows. Idle until played.
class ChildMaterialRamp : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultProperty = "_Reveal";

  void Awake() override;
  void Update() override;

  void Play();
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetPropertyName(std::string name) { property_name_ = std::move(name); }
  size_t MaterialCount() const { return materials_.size(); }

  static void RegisterType(engine::TypeBuilder<ChildMaterialRamp>& t);

 private:
  float duration_ = 1.0f;
  std::string property_name_ = kDefaultProperty;
  std::vector<engine::Ref<engine::Renderer>> renderers_;
  std::vector<engine::Ref<engine::Material>> materials_;
  int property_id_ = -1;
  float elapsed_ = 0.0f;
};

}  // namespace cindral
