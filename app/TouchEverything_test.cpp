#include "app/TouchEverything.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/Player.h"
#include "app/TouchEverythingOpen.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

class TouchEverythingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::RegisterTypes();
    folder_ = fs::temp_directory_path() / engine::Str("cindral-touch-everything-", ::getpid());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((folder_ / file).parent_path());
    std::ofstream(folder_ / file) << text;
  }
  fs::path folder_;
};

// The frames' touchable items are the objects a frame holds that the written scene gives a
// puzzle item and a component answering touches: not what the writer made alone, not a puzzle
// item that only watches others, not an object without a puzzle item.
TEST_F(TouchEverythingTest, TheTouchableItemsAreTheFramesObjectsWhoseWrittenItemsTakeTouches) {
  Write("frames/Den.frame.json",
        R"({"objects": [{"name": "Lamp"}, {"name": "Shelf", "children": [{"name": "Book"}]},
                        {"name": "Watcher"}, {"name": "Rug"}]})");
  Write("streaming/AssetBundles/iOS/den_scene/Den.scene.json", R"({"objects": [
      {"name": "Lamp", "components": [{"type": "PuzzleItemButton"}, {"type": "TouchInterface"}]},
      {"name": "Shelf", "components": [], "children": [
        {"name": "Book", "components": [{"type": "InventoryItemPickup"}]}]},
      {"name": "Watcher", "components": [{"type": "PuzzleItemCombo"}]},
      {"name": "Rug", "components": [{"type": "BoxCollider"}]},
      {"name": "Made", "components": [{"type": "PuzzleItemButton"}]}]})");
  // A frame without its written scene holds nothing to touch yet.
  Write("frames/Attic.frame.json", R"({"objects": [{"name": "Box"}]})");
  const std::vector<TouchableItem> items = TouchableItemsOfFrames(folder_.string());
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].scene + "/" + items[0].object, "Den/Book");
  EXPECT_EQ(items[1].scene + "/" + items[1].object, "Den/Lamp");
}

// A side process's findings come back to the road's process as they were written; a file that
// holds none is no findings, said.
TEST_F(TouchEverythingTest, TheWalksFindingsComeBackAsWritten) {
  std::vector<AutoPlayTouchOutcome> outcomes = {
      {"Kitchen", "Kitchen", "KIT_Knob", "tap", true, true, false, ""},
      {"Kitchen", "Kitchen", "KIT_Bolt", "", false, true, true,
       "'KIT_Bolt' is asleep (puzzle state 0)"}};
  const std::string file = (folder_ / "touches.json").string();
  ASSERT_TRUE(WriteTouchResults(file, "Kitchen", outcomes));
  std::string why;
  std::optional<TouchResults> read = ReadTouchResults(file, &why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->place, "Kitchen");
  ASSERT_EQ(read->outcomes.size(), 2u);
  EXPECT_EQ(read->outcomes[0].object, "KIT_Knob");
  EXPECT_TRUE(read->outcomes[0].taken);
  EXPECT_EQ(read->outcomes[0].gesture, "tap");
  EXPECT_EQ(read->outcomes[1].why, "'KIT_Bolt' is asleep (puzzle state 0)");
  EXPECT_FALSE(read->outcomes[0].gone);
  EXPECT_TRUE(read->outcomes[1].gone);
  Write("other.json", R"({"place": "Kitchen"})");
  EXPECT_FALSE(ReadTouchResults((folder_ / "other.json").string(), &why));
  EXPECT_NE(why.find("holds no touch results"), std::string::npos) << why;
}

// The openings name what the written game holds: the items a side is for and the objects it
// touches first are touchable items of the frames (the first at the hub or in the place walked),
// and what the player must hold has an inventory definition. A renamed object would bring a
// side that touches nothing first and wakes nothing.
TEST_F(TouchEverythingTest, TheOpeningsNameTheWrittenGamesItems) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const fs::path content = fs::path(source) / "content" / "game";
  std::set<std::string> touchable;
  for (const TouchableItem& item : TouchableItemsOfFrames(content.string()))
    touchable.insert(item.scene + "/" + item.object);
  ASSERT_FALSE(touchable.empty());
  for (const TouchOpening& opening : kOpenings) {
    SCOPED_TRACE(opening.why);
    ASSERT_NE(opening.first[0], nullptr);
    ASSERT_NE(opening.items[0], nullptr);
    for (const char* const* first = opening.first; *first != nullptr; ++first)
      EXPECT_TRUE(touchable.count(engine::Str("Game/", *first)) != 0 ||
                  touchable.count(engine::Str(opening.walk, "/", *first)) != 0)
          << *first;
    for (const char* const* item = opening.items; *item != nullptr; ++item) {
      EXPECT_EQ(touchable.count(engine::Str(opening.walk, "/", *item)), 1u) << *item;
      // Not also a branch no player reaches.
      EXPECT_EQ(UntouchedReason(opening.walk, *item), nullptr) << *item;
    }
    for (const char* const* held = opening.held; *held != nullptr; ++held)
      EXPECT_TRUE(fs::is_regular_file(content / "resources" / "Inventory" /
                                      engine::Str(*held, ".json")))
          << *held;
  }
}

}  // namespace
}  // namespace cindral::app
