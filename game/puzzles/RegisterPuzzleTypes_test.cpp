// The registration of the puzzle types and the editor texts they carry.
#include "game/puzzles/RegisterPuzzleTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// The tests look types up in the global registry, so each one fills it with the game's types
// first, once the engine's own test set-up has run.
class RegisterPuzzleTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }
};

// Texts are compared character for character, so the two spaces after a full stop count, and an
// edit to a registered text fails here until this table has the same edit. The last two rows
// expect an empty description, which is different from a type that is not found.
TEST_F(RegisterPuzzleTypesTest, DescriptionsStandExactlyAsWritten) {
  struct Case {
    const char* type;
    const char* description;
  };
  const Case cases[] = {
      {"PuzzleItemButton", "A button.  Solves when released."},
      {"PuzzleItemCombo",
       "Finds all puzzle items in its children, and calls ItemSolved when all are solved.  Can "
       "add extra puzzles to ExtraChildren array."},
      {"PuzzleItemDoNothing", "Does nothing.  Can be useful as a dummy puzzle for hints"},
      {"PuzzleItemHandle", "Joystick input item for use with machinery"},
      {"PuzzleItemLiftSwitch", "For the lift in the Hub, a swtich that doesn't save"},
      {"PuzzleItemSolvedEvent", "Fired when the attached PuzzleItem is solved."},
      {"PuzzleItem", ""},
      {"PuzzleItemEmpty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    // Stops the whole test before the null pointer would be read below; the rows after a missing
    // type are then not checked.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Description(), c.description);
  }
}

// Types are found by name string, so renaming one in its registration fails here although
// everything still compiles.
TEST_F(RegisterPuzzleTypesTest, ItemsAreSaveableAndTheirBasesKnown) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  for (const char* name :
       {"PuzzleItemButton", "PuzzleItemCombo", "PuzzleItemDoNothing", "PuzzleItemEmpty",
        "PuzzleItemSolveRelay", "PuzzleItemHandle", "PuzzleItemLiftLever", "PuzzleItemLiftSwitch",
        "PuzzleItemScreenDragRotate", "PuzzleItemActivatorCombo", "PuzzleItemPatternKeypad",
        "PuzzleItemMount"}) {
    SCOPED_TRACE(name);
    const engine::TypeInfo* type = registry.Find(name);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA("PuzzleItem"));
    EXPECT_TRUE(type->IsA("SaveableBehaviour"));
    // PuzzleItem itself is left out of the list; only the concrete items must be non-abstract.
    EXPECT_FALSE(type->IsAbstract());
  }
  const engine::TypeInfo* definition = registry.Find("PuzzleStateDefinition");
  ASSERT_NE(definition, nullptr);
  EXPECT_NE(definition->FindField("SceneName"), nullptr);
  EXPECT_NE(definition->FindField("DefaultState"), nullptr);
}

}  // namespace
}  // namespace cindral
