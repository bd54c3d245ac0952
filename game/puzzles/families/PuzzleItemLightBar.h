#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One lightable stroke of a symbol, painted by moving a finger over it: each mesh vertex near
// the finger lights, and once enough of the bar is painted the whole bar lights; otherwise it
// fades back. The light is the alpha of the mesh's own vertex colours, each vertex fading
// toward its own target. Not a puzzle item: its owner, the symbol panel, hands every bar one
// shared Settings record, feeds it the world points under the finger and asks whether it is
// lit. A bar may name a twin (the same stroke on a second mesh) to which painting, clearing,
// evaluation and the settings are passed on, along the chain.
class PuzzleItemLightBar : public engine::Behaviour {
 public:
  // The panel's record, one for all its bars.
  struct Settings {
    float unlit_level = 0.0f;
    float lit_level = 1.0f;
    float fade_up_rate = 0.2f;
    float fade_down_rate = 0.1f;
    // Share of the vertices that must be painted for the bar to light.
    float lit_fraction = 0.8f;
    // World units around the finger.
    float paint_radius = 0.05f;
  };

  void Start() override;
  void Update() override;

  bool IsPainted() const { return painted_; }
  bool IsLit() const { return lit_; }
  // Stores the settings here and along the twin chain.
  void SetOwner(std::shared_ptr<const Settings> settings);
  // Lights every vertex within the paint radius of the point, and the same indices on the
  // twin chain.
  void Paint(const engine::Vector3& world_point);
  // Every target back to unlit, not lit; along the twin chain.
  void Clear();
  // The twin chain first; then lit when enough vertices are painted, else cleared.
  bool Evaluate();
  // The least distance from the point to a vertex; the largest float without vertices.
  float DistanceTo(const engine::Vector3& world_point) const;

  PuzzleItemLightBar* Twin() const { return twin_.Get(); }
  void SetTwin(PuzzleItemLightBar* twin) { twin_ = twin; }
  void SetLevelOffset(float offset) { level_offset_ = offset; }
  int VertexCount() const { return static_cast<int>(targets_.size()); }
  const std::vector<uint8_t>& Targets() const { return targets_; }
  const std::vector<engine::Color32>& Colours() const { return colours_; }
  uint8_t LitAlpha() const;
  uint8_t UnlitAlpha() const;

  // A panel's bars; the helpers below pass over missing ones.
  using List = std::vector<engine::Ref<PuzzleItemLightBar>>;
  // Every bar of the panel reads the one settings record.
  static void ShareSettings(const List& bars, const std::shared_ptr<const Settings>& settings);
  // The bar nearest the point, the first of equals; none when no bar has vertices.
  static PuzzleItemLightBar* Nearest(const List& bars, const engine::Vector3& world_point);
  // True when the lit bars of the panel are exactly those of the symbol.
  static bool LitExactly(const List& bars, const List& symbol_bars);
  // The end of a stroke: every bar decided, then `decide` reads them, then all are cleared.
  template <typename Decide>
  static void FinishStroke(const List& bars, Decide&& decide) {
    for (const auto& ref : bars)
      if (PuzzleItemLightBar* bar = ref.Get()) bar->Evaluate();
    decide();
    for (const auto& ref : bars)
      if (PuzzleItemLightBar* bar = ref.Get()) bar->Clear();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLightBar>& t);

 private:
  static constexpr int kMaxChain = 32;
  // This bar and the twins after it, each once even when the chain loops back; returns the
  // count.
  int Chain(PuzzleItemLightBar* (&chain)[kMaxChain]);
  // Own part of Clear and Evaluate, without the twins.
  void ClearSelf();
  bool EvaluateSelf();
  const Settings& Current() const;
  uint8_t AlphaOf(float level) const;

  engine::Ref<PuzzleItemLightBar> twin_;
  float level_offset_ = 0.0f;

  engine::Ref<engine::Mesh> mesh_;
  std::vector<uint8_t> targets_;
  std::vector<engine::Color32> colours_;
  bool painted_ = false;
  bool lit_ = false;
  std::shared_ptr<const Settings> settings_;
  // The indices painted by the current Paint call, for the twins.
  std::vector<int> painted_indices_;
  bool loop_logged_ = false;
};

}  // namespace cindral
