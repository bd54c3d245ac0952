#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace cindral {

// One layer of the noise: its phase runs at Speed, its value swings by Amplitude.
struct NoiseLayer {
  float speed = 1.0f;
  float amplitude = 1.0f;
  float phase = 0.0f;

  static void RegisterStruct(engine::StructBuilder<NoiseLayer>& b) {
    b.Field("Speed", &NoiseLayer::speed)
        .Field("Amplitude", &NoiseLayer::amplitude)
        .Field("Phase", &NoiseLayer::phase);
  }
};

// Writes a base value plus layered Perlin noise, every frame, into a float field or property
// of another component of its object, named by type and member. Rests while its object's
// renderer is switched off.
class MemberNoiseDriver : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetTarget(std::string component_type, std::string member_name) {
    component_type_ = std::move(component_type);
    member_name_ = std::move(member_name);
  }
  void SetBaseValue(float value) { base_value_ = value; }
  void SetLayers(std::vector<NoiseLayer> layers) { layers_ = std::move(layers); }
  bool IsResolved() const { return member_ != nullptr; }

  static void RegisterType(engine::TypeBuilder<MemberNoiseDriver>& t);

 private:
  std::string component_type_;
  std::string member_name_;
  float base_value_ = 0.0f;
  std::vector<NoiseLayer> layers_;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<engine::Component> target_;
  const engine::FieldInfo* member_ = nullptr;
};

}  // namespace cindral
