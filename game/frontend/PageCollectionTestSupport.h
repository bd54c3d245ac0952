/*
 * Gives page tests real PNG files on disk and a collection whose slots name them. The slots start
 * with null textures, so a picture has to be loaded from the folder before it can be shown; tests
 * therefore write the pictures before they apply a page.
 */
#pragma once

// Page pictures written by tests into the Resources folder, and a collection that uses them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/PageCollection.h"

namespace cindral::testing {

class PagePictures {
 protected:
  // p0..p(n-1) in English and French, and the two fallback pictures "cover" and "blank".
  static void WritePagePictures(const std::filesystem::path& data_folder, int count) {
    std::filesystem::path folder = data_folder / "resources" / PageCollection::kResourceFolder;
    std::filesystem::create_directories(folder);
    // One 2x2 picture is encoded once and its bytes go into every file, so tests can tell pictures
    // apart by name but not by content.
    engine::Texture2D texture(2, 2, engine::TextureFormat::kRGBA32, false);
    std::vector<uint8_t> png = texture.EncodeToPNG();
    std::vector<std::string> names = {"cover", "blank"};
    // A count of 2 adds p0, p0_fr, p1 and p1_fr to the two fallback names, six files in all.
    for (int i = 0; i < count; ++i) {
      names.push_back("p" + std::to_string(i));
      names.push_back("p" + std::to_string(i) + "_fr");
    }
    for (const std::string& name : names) {
      std::ofstream out(folder / (name + ".png"), std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()),
                static_cast<std::streamsize>(png.size()));
    }
  }

  static PageCollection* MakePageCollection(int pages, const std::string& name = "Pages") {
    auto* collection = engine::GameObject::Create(name)->AddComponent<PageCollection>();
    std::vector<PageSlot> slots;
    for (int i = 0; i < pages; ++i) slots.push_back(PageSlot{"p" + std::to_string(i), nullptr});
    collection->SetPages(std::move(slots));
    collection->SetFallbackPages({PageSlot{"cover", nullptr}, PageSlot{"blank", nullptr}});
    return collection;
  }
};

}  // namespace cindral::testing
