#pragma once

// String tables written by tests into the Resources folder of their World.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/scene/World.h"
#include "game/frontend/Localization.h"

namespace cindral::testing {

// Writes the table of the language (a line break in a text is written as its escape), lists
// the tables again and makes the language current.
inline void UseStringTable(const std::string& code,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  auto folder =
      std::filesystem::path(world->Settings().resources_path) / Localization::kTableFolder;
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / (code + ".txt"), std::ios::binary);
  for (const auto& [key, text] : entries)
    out << key << '=' << engine::ReplaceAll(text, "\n", "\\n") << '\n';
  out.close();
  Localization::LoadLanguageAssets();
  Localization::SetLanguage(code);
}

}  // namespace cindral::testing
