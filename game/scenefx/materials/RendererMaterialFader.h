#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Pulses a material float on one renderer (and optionally a second) along a cosine until told
// to stop; it stops only near the bottom of a pulse so the glow never snaps off.
class RendererMaterialFader : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultPropertyA = "_Glow";
  static constexpr const char* kDefaultPropertyB = "_RimGlow";

  struct Settings {
    float frequency = 2.0f;
    engine::Ref<engine::Renderer> renderer_a;
    std::string property_a = kDefaultPropertyA;
    float value_a1 = 1.0f;
    float value_a0 = 0.4f;
    float rest_a = 0.4f;
    int material_index_a = 0;
    engine::Ref<engine::Renderer> renderer_b;
    std::string property_b = kDefaultPropertyB;
    float value_b1 = 1.0f;
    float value_b0 = 0.6f;
    float rest_b = 0.0f;
    int material_index_b = 0;
    static void RegisterStruct(engine::StructBuilder<Settings>& b);
  };

  void Update() override;

  // Writes the rest values and switches off.
  void Restore();
  void StartFading();
  // Ends the pulse at its next low.
  void RequestStop() { stop_requested_ = true; }

  Settings& GetSettings() { return settings_; }

  static void RegisterType(engine::TypeBuilder<RendererMaterialFader>& t);

 private:
  static void Write(engine::Renderer* renderer, int index, const std::string& property,
                    float value);

  Settings settings_;
  bool stop_requested_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace cindral
