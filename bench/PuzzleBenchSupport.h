// What a level gives the puzzle items a benchmark makes: a state definition each and the
// scene's registry that loads them. Without them every state lookup logs an error and the item
// measured is a disabled one.
#pragma once

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral_bench {

class PuzzleStates {
 public:
  // Writes an active definition for each object name into a resources folder of the program's
  // own, points the World at it and makes the registry. Make it before the items.
  PuzzleStates(engine::World& world, const std::vector<std::string>& objects,
               const std::string& scene = "Bench")
      : scene_(scene),
        folder_(std::filesystem::temp_directory_path() /
                ("cindral-bench-states-" + std::to_string(::getpid()))) {
    std::filesystem::path states = folder_ / cindral::PuzzleStateDefinition::kResourceFolder;
    std::filesystem::create_directories(states);
    for (const std::string& name : objects) {
      std::ofstream(states / (scene + "_" + name + ".json"))
          << R"({"type": "PuzzleStateDefinition", "fields": {"SceneName": ")" << scene
          << R"(", "ObjectPath": "/)" << name << R"(", "DefaultState": 2}})";
    }
    world.MutableSettings().resources_path = folder_.string();
    engine::GameObject::Create("PuzzleStates")->AddComponent<cindral::PuzzleStateRegistry>();
  }
  ~PuzzleStates() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  PuzzleStates(const PuzzleStates&) = delete;
  PuzzleStates& operator=(const PuzzleStates&) = delete;

  // Gives every puzzle item the definition of its object's name (items of one name share it).
  // Call once the items are made, before their first frame.
  void Give() const {
    for (cindral::PuzzleItem* item : engine::FindObjectsOfType<cindral::PuzzleItem>(true)) {
      // "Machine3" takes the definition of "Machine".
      std::string name = item->GetGameObject()->Name();
      cindral::PuzzleStateDefinition* definition = Find(name);
      while (definition == nullptr && !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        name.pop_back();
        definition = Find(name);
      }
      if (definition != nullptr) item->SetStateDefinition(definition);
    }
  }

 private:
  cindral::PuzzleStateDefinition* Find(const std::string& name) const {
    return engine::Resources::Load<cindral::PuzzleStateDefinition>(
        std::string(cindral::PuzzleStateDefinition::kResourceFolder) + "/" + scene_ + "_" + name);
  }

  std::string scene_;
  std::filesystem::path folder_;
};

}  // namespace cindral_bench
