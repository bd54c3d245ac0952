#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItem;

// Fades a glow on two renderers in when a puzzle item is solved and out when it is unsolved.
// At start each renderer gets its own material copy, whose authored glow becomes the on value
// and is then put out. Runs only while fading.
class SolveGlowFader : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kFadingIn = 1;
  static constexpr int kFadingOut = 2;

  // The float each renderer's glow is; shared with the jitter rotator and the connector pulse.
  static constexpr const char* kPropertyA = "_Intensity";
  static constexpr const char* kPropertyB = "_Emission";

  void Start() override;
  void Update() override;

  void OnItemSolved(engine::Object* sender, const engine::EventArgs& args);
  void OnItemUnsolved(engine::Object* sender, const engine::EventArgs& args);

  void SetRenderers(engine::Renderer* a, engine::Renderer* b) {
    renderer_a_ = a;
    renderer_b_ = b;
  }
  void SetPuzzleItem(PuzzleItem* item);
  void SetFadeSpeed(float speed) { fade_speed_ = speed; }
  float ValueA() const { return value_a_; }
  float ValueB() const { return value_b_; }
  int Mode() const { return mode_; }

  static void RegisterType(engine::TypeBuilder<SolveGlowFader>& t);

 private:
  // The renderer's own copy with the glow put out; its authored glow goes to on. Null (logged)
  // without a renderer or material.
  engine::Material* Prepare(engine::Renderer* renderer, int property, const char* which, float& on);
  static void Write(const engine::Ref<engine::Material>& material, int property, float value);

  engine::Ref<engine::Renderer> renderer_a_;
  engine::Ref<engine::Renderer> renderer_b_;
  float fade_speed_ = 1.0f;
  engine::Ref<PuzzleItem> puzzle_item_;

  float value_a_ = 0.0f;
  float value_b_ = 0.0f;
  float on_a_ = 0.0f;
  float on_b_ = 0.0f;
  int property_a_ = -1;
  int property_b_ = -1;
  engine::Ref<engine::Material> material_a_;
  engine::Ref<engine::Material> material_b_;
  int mode_ = kIdle;
  engine::ScopedSubscription solved_;
  engine::ScopedSubscription unsolved_;
};

}  // namespace cindral
