#include "app/TypesCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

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
         << "; run `build/default/app/cindral types --out " << TypesCommand::kReferenceFile
         << "` from the project root.\n  in the file: " << line_a << "\n  generated:   " << line_b;
}

TEST(TypesCommandTest, TheReferenceListsTypesWithTheirFieldsKindsAndDefaults) {
  std::string text = TypesCommand::Reference();
  for (const char* expected :
       {"## Light\n", "Base: [Behaviour](#behaviour).", "| `intensity` | float | `1.0` |",
        "## AutoPlayRunner\n", "| `startDelay` | float | `10.0` |", "## DemoDirector\n",
        "reference to "})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace cindral::app
