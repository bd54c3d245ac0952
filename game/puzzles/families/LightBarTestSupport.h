#pragma once

// Shared by the symbol panel tests: horizontal light bars one unit apart on the panel's face,
// symbols made of them, each with a renderer of its own, and fingers drawn along the bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemLightBar.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/materials/SaveableMaterialState.h"

namespace cindral::testing {

class LightBarTest : public PuzzleTest {
 protected:
  static constexpr int kVertices = 10;
  static constexpr float kPanelZ = 5.0f;

  // Bar rows one unit apart about y = 0, the first on top, each of ten vertices 0.1 apart from
  // x = -0.5, on the panel's face.
  engine::Vector3 BarPoint(int bar, int vertex) const {
    float top = 0.5f * static_cast<float>(bar_count_ - 1);
    return {-0.5f + 0.1f * static_cast<float>(vertex), top - static_cast<float>(bar), kPanelZ};
  }

  // The bars, in the game scene (made first), for the panel's list.
  std::vector<engine::Ref<PuzzleItemLightBar>> MakeBars(int count) {
    bar_count_ = count;
    std::vector<engine::Ref<PuzzleItemLightBar>> refs;
    for (int i = 0; i < count; ++i) {
      bars_.push_back(MakeBar("Bar" + std::to_string(i), BarPoint(i, 0)));
      refs.emplace_back(bars_.back());
    }
    return refs;
  }

  PuzzleItemLightBar* MakeBar(const std::string& name, const engine::Vector3& at) {
    auto mesh = std::make_unique<engine::Mesh>(name + "Mesh");
    std::vector<engine::Vector3> points;
    for (int i = 0; i < kVertices; ++i) points.emplace_back(0.1f * static_cast<float>(i), 0, 0);
    mesh->SetVertices(points);
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
    meshes_.push_back(std::move(mesh));
    return object->AddComponent<PuzzleItemLightBar>();
  }

  // A symbol of the listed bars (not yet on a panel).
  SaveableMaterialState* MakeSymbol(const std::string& name, const std::vector<int>& bars) {
    auto* symbol =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<SaveableMaterialState>();
    std::vector<engine::Ref<PuzzleItemLightBar>> refs;
    for (int i : bars) refs.emplace_back(bars_[static_cast<size_t>(i)]);
    symbol->SetSymbolBars(refs);
    return symbol;
  }
  // A renderer with a material of its own, for a symbol's glow or indicator.
  engine::MeshRenderer* MakeSymbolRenderer(const std::string& name) {
    auto* renderer =
        engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>();
    materials_.push_back(std::make_unique<engine::Material>());
    renderer->SetSharedMaterial(materials_.back().get());
    return renderer;
  }

  // One finger down on the first span's start, moved along each span of a bar in turn (bar,
  // first vertex, last vertex), then lifted unless told otherwise.
  struct Span {
    int bar;
    int from = 0;
    int to = kVertices - 1;
  };
  void Stroke(const std::vector<Span>& spans, bool lift = true) {
    Touches().TouchDown(0, ScreenOf(BarPoint(spans.front().bar, spans.front().from)));
    Step();
    for (const Span& s : spans) {
      for (int v = s.from; v <= s.to; ++v) {
        Touches().TouchMove(0, ScreenOf(BarPoint(s.bar, v)));
        Step();
      }
    }
    if (!lift) return;
    Touches().TouchUp(0);
    Step();
  }
  // Whole bars, in the order drawn.
  static std::vector<Span> Bars(const std::vector<int>& bars) {
    std::vector<Span> spans;
    for (int b : bars) spans.push_back({b});
    return spans;
  }

  int bar_count_ = 0;
  std::vector<PuzzleItemLightBar*> bars_;
  std::vector<std::unique_ptr<engine::Mesh>> meshes_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
};

}  // namespace cindral::testing
