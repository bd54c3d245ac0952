#pragma once

// Shared by the tests of the garden's graphs: the small graphs' fixture with the garden's types
// known.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/garden/GardenData.h"
#include "game/levels/garden/RegisterGardenTypes.h"
#include "game/playeraids/InventoryItemPickup.h"

namespace cindral::levels::testing {

// Every object name of the game's written scene file of `scene` (children included); empty, with
// a failure, when the file cannot be read.
inline std::set<std::string> WrittenSceneNames(const std::string& scene) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  const std::filesystem::path path =
      std::filesystem::path(source != nullptr ? source : ".") / "content" / "game" / "streaming" /
      "AssetBundles" / "iOS" / SubLevelManager::BundleNameFor(scene) / (scene + ".scene.json");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  std::set<std::string> names;
  if (!file.is_object() || !file.contains("objects")) {
    ADD_FAILURE() << "no scene file at " << path;
    return names;
  }
  std::vector<const nlohmann::json*> open = {&file.at("objects")};
  while (!open.empty()) {
    const nlohmann::json& list = *open.back();
    open.pop_back();
    if (!list.is_array()) continue;
    for (const nlohmann::json& object : list) {
      if (object.contains("name") && object.at("name").is_string())
        names.insert(object.at("name").get<std::string>());
      if (object.contains("children")) open.push_back(&object.at("children"));
    }
  }
  return names;
}

class GardenGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterGardenTypes(engine::TypeRegistry::Global());
  }

  // The final item's skeleton makes each pickup the final item's. The bowl's reward, whose
  // collection wakes the final item, hands out its own item instead, at `at`, apart from it.
  static InventoryItemPickup* PlaceTheReward(const LevelSkeleton& skeleton,
                                             const engine::Vector3& at) {
    engine::GameObject* object = skeleton.Find(garden::kReward);
    auto* reward = object != nullptr ? object->GetComponent<InventoryItemPickup>() : nullptr;
    EXPECT_NE(reward, nullptr) << "no pickup " << garden::kReward;
    if (reward == nullptr) return nullptr;
    reward->SetItemName(garden::kReward);
    object->GetTransform()->SetPosition(at);
    return reward;
  }
};

}  // namespace cindral::levels::testing
