#pragma once

// Builds the parts of a telegraph for tests: flip tiles (a pivot with two faces, each with a
// material of its own) and the symbol list with a lamp per symbol.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"

namespace cindral::testing {

struct TelegraphParts {
  std::vector<TelegraphTile> tiles;
  std::vector<TelegraphSymbol> symbols;
  std::vector<engine::Transform*> pivots;
  std::vector<std::unique_ptr<engine::Material>> materials;

  engine::Renderer* MakeRenderer(engine::Scene* scene, const std::string& name,
                                 engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::CreateIn(scene, name);
    if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    materials.push_back(std::make_unique<engine::Material>());
    renderer->SetSharedMaterial(materials.back().get());
    return renderer;
  }

  // Tiles far behind the camera, so that they never take a touch.
  void MakeTiles(engine::Scene* scene, int count) {
    for (int i = 0; i < count; ++i) {
      engine::GameObject* pivot = engine::GameObject::CreateIn(scene, "Pivot" + std::to_string(i));
      pivot->GetTransform()->SetPosition({static_cast<float>(i), 0, -50});
      pivots.push_back(pivot->GetTransform());
      TelegraphTile tile;
      for (int f = 0; f < TelegraphTile::kFaceCount; ++f)
        tile.faces[static_cast<size_t>(f)] = MakeRenderer(
            scene, "Face" + std::to_string(i) + "_" + std::to_string(f), pivot->GetTransform());
      tiles.push_back(tile);
    }
  }

  // The blank symbol first, then the names in order; symbol k sits at texture offset (k, 0).
  void MakeSymbols(engine::Scene* scene, const std::vector<std::string>& names) {
    std::vector<std::string> all = {PuzzleItemTelegraph::kBlankSymbol};
    all.insert(all.end(), names.begin(), names.end());
    for (size_t k = 0; k < all.size(); ++k) {
      TelegraphSymbol symbol;
      symbol.name = all[k];
      symbol.texture_offset = {static_cast<float>(k), 0.0f};
      symbol.lamp = MakeRenderer(scene, "Lamp" + all[k]);
      symbols.push_back(symbol);
    }
  }

  float Lamp(const std::string& name) const {
    for (const TelegraphSymbol& s : symbols)
      if (s.name == name) return s.lamp.Get()->SharedMaterial()->GetFloat(
          PuzzleItemTelegraph::kLampProperty);
    return -1.0f;
  }
};

}  // namespace cindral::testing
