#include "app/TypesCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Player.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/FileUtil.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

// The reference in the tree is what the registry says today: a type or field added, renamed or
// given another default without regenerating the file fails here.
TEST(TypesCommandTest, TheComponentReferenceInTheTreeIsCurrent) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::string in_tree;
  ASSERT_TRUE(engine::FileUtil::ReadFile(
      (fs::path(source) / TypesCommand::kReferenceFile).string(), in_tree));
  std::string generated = TypesCommand::Reference();
  if (generated == in_tree) return;
  std::istringstream a(in_tree), b(generated);
  std::string line_a, line_b;
  int line = 0;
  while (true) {
    bool more_a = static_cast<bool>(std::getline(a, line_a));
    bool more_b = static_cast<bool>(std::getline(b, line_b));
    ++line;
    if (!more_a && !more_b) break;
    if (line_a != line_b || more_a != more_b) break;
  }
  FAIL() << TypesCommand::kReferenceFile << " is out of date from line " << line
         << "; run tools/type_purposes.py, rebuild, and run `build/default/app/cindral types --out "
         << TypesCommand::kReferenceFile << "` from the project root.\n  in the file: " << line_a
         << "\n  generated:   " << line_b;
}

// Every type the player registers says what it is for, from a header in the tree, and the table
// names no type the registry lacks (a class registered without a comment above it, a rename, or
// a saved-state record mistaken for a type, fails here); FindPurpose needs the table sorted.
TEST(TypesCommandTest, EveryRegisteredTypeHasItsPurposeFromItsHeader) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  Player::RegisterTypes();
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  std::vector<std::string> without_purpose, not_registered, bad_rows;
  for (const engine::TypeInfo* type : registry.All())
    if (TypesCommand::FindPurpose(type->Name()) == nullptr) without_purpose.push_back(type->Name());
  for (const TypePurpose& row : TypesCommand::Purposes()) {
    if (registry.Find(std::string_view(row.type)) == nullptr) not_registered.push_back(row.type);
    if (std::string_view(row.purpose).empty() ||
        !fs::is_regular_file(fs::path(source) / row.header))
      bad_rows.push_back(row.type);
  }
  const char* fix =
      "; write a one-line comment above the class, run tools/type_purposes.py and "
      "regenerate the reference";
  EXPECT_TRUE(without_purpose.empty())
      << "registered without a purpose: " << engine::Join(without_purpose, ", ") << fix;
  EXPECT_TRUE(not_registered.empty())
      << "in app/TypePurposes.inc but not registered: " << engine::Join(not_registered, ", ");
  EXPECT_TRUE(bad_rows.empty()) << "no purpose or no such header: " << engine::Join(bad_rows, ", ");
  auto purposes = TypesCommand::Purposes();
  EXPECT_TRUE(std::adjacent_find(purposes.begin(), purposes.end(),
                                 [](const auto& a, const auto& b) {
                                   return std::string_view(a.type) >= std::string_view(b.type);
                                 }) == purposes.end())
      << "app/TypePurposes.inc is not sorted by type";
}

TEST(TypesCommandTest, TheReferenceListsTypesWithTheirFieldsKindsAndDefaults) {
  std::string text = TypesCommand::Reference();
  for (const char* expected :
       {"## Light\n\nA scene light.\n\nBase: [Behaviour](#behaviour). Header: "
        "`engine/render/Light.h`.",
        "| `intensity` | float | `1.0` |", "## AutoPlayRunner\n",
        "| `startDelay` | float | `10.0` |", "## DemoDirector\n", "reference to ",
        // The index, by the folder of each header, links to the entries.
        "## Index by folder\n\n- `app`: [DemoDirector](#demodirector), ",
        "- `engine/render`: [Camera](#camera), [Light](#light), ",
        // A struct's default has its members in their registered order, a long list all of its
        // elements.
        "`{\"speed\": 2.0, \"rendererA\": null, \"propertyA\": \"_Intensity\", ",
        "{\"Id\": \"Preset4\", \"Face\": null, ",
        // An abstract type's defaults come from the types built on it.
        "| `length` | float | `1.0`, but `4.0` in CutsceneFadeClip |",
        // A struct by the reference's name, not its C++ one; a list item's members with the
        // values an item that leaves them out keeps (a fresh range is not zero).
        "| `CustomWiggleAngles` | list of WiggleRange {Min: float = `-2.5`; Max: float = `2.5`} |",
        "list of CogTrain.Link {",
        // The transform as a scene file gives it: the object's "transform" key.
        "## Transform\n\nPosition, rotation and scale of a GameObject, relative to its parent.\n\n"
        "Base: [Component](#component). Header: `engine/scene/Transform.h`.\n\nEvery object has "
        "one: a scene file gives it as the object's `transform` key",
        "| `euler` | Vector3, the rotation in degrees (in place of `rotation`) | `[0.0, 0.0, 0.0]` |"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  for (const char* cpp : {"cindral::", "engine::", "| `localPosition` |"})
    EXPECT_EQ(text.find(cpp), std::string::npos) << cpp;
  EXPECT_EQ(text.find("...`"), std::string::npos) << "a default is cut short";
  EXPECT_EQ(text.find("No purpose:"), std::string::npos);
}

}  // namespace
}  // namespace cindral::app
