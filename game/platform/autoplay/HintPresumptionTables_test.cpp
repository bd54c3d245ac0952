/*
 * Feeds JSON text to Read and checks both of its results: the rows and lists that can then be
 * looked up, and the faults it tells. One test reads a table without faults and asks for its rows
 * by hint and set; the other runs small tables with one mistake each, then a text that is no
 * table. The input is all string literals, so the tests use no resource folder, scene or running
 * game.
 */
#include "game/platform/autoplay/HintPresumptionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cindral {
namespace {

TEST(HintPresumptionTablesTest, ReadsRowsAndListsAndTellsTheHintAndSet) {
  HintPresumptionTables tables;
  std::vector<std::string> faults;
  ASSERT_TRUE(tables.Read(R"({"sets": [
      {"hint": "Kitchen::Pit", "set": "PIT", "stages": [[{"held": "Hook", "state": "Bent"}],
       [{"unsolved": "Kitchen::Crate"}, {"notReached": "PitDone"}]],
       "followedBy": ["Kitchen::Crate"]}],
     "optional": [{"hint": "Game::Box", "why": "a second way"}],
     "silent": [{"hint": "Game::Sign", "why": "nothing to do"}]})",
                          "Kitchen.json", &faults));
  // The message is evaluated only when the expectation fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(faults.empty()) << faults.front();
  const HintSetRow* row = tables.Row("Kitchen::Pit", "PIT");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->stages.size(), 2u);
  EXPECT_EQ(row->stages[0][0].ToString(), R"({"held": "Hook", "state": "Bent"})");
  EXPECT_EQ(row->stages[1][1].kind, HintPresumption::Kind::kNotReached);
  EXPECT_EQ(row->followed_by, std::vector<std::string>{"Kitchen::Crate"});
  EXPECT_EQ(row->file, "Kitchen.json");
  // The lookup goes by the whole set name: 'PIT' is the beginning of 'PIT_B', yet the row must not
  // be found under it.
  EXPECT_EQ(tables.Row("Kitchen::Pit", "PIT_B"), nullptr);
  ASSERT_NE(tables.Optional("Game::Box"), nullptr);
  EXPECT_EQ(tables.Silent("Game::Sign")->why, "nothing to do");
  // 'Game::Box' was given under 'optional' alone, so this holds the two lists apart.
  EXPECT_EQ(tables.Silent("Game::Box"), nullptr);
}

// A table is level data a designer writes: each fault names its file and what is wrong, and
// only the faulty row is left out.
TEST(HintPresumptionTablesTest, AFaultyRowIsToldAndLeftOutTheRestRead) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Each text holds a single mistake, as the loop expects exactly one fault. The stage list [[]]
  // is valid, one stage that presumes nothing, and serves where the stages are not the point; []
  // has no stage and is itself a fault.
  const Case cases[] = {
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[{"hold": "Key"}]]}]})",
       "a presumption has the unknown key 'hold'"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[{"held": "Key", "solved": "A::C"}]]}]})",
       "a presumption names two things at once ('held' and 'solved')"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[{"solved": "Crate"}]]}]})",
       "names 'Crate', which is no 'Scene::Object' key"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[{"solved": "A::C", "state": "x"}]]}]})",
       "the presumption 'solved' takes no 'state'"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": []}]})", "needs its 'stages'"},
      {R"({"sets": [{"hint": "A::B", "stages": [[]]}]})", "a row needs its 'hint' and its 'set'"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[]], "followedBy": ["C"]}]})",
       "its 'followedBy' holds \"C\", which is no 'Scene::Object' key"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[]], "stage": 1}]})",
       "a row has the unknown key 'stage'"},
      {R"({"sets": [{"hint": "A::B", "set": "S", "stages": [[]]},
                    {"hint": "A::B", "set": "S", "stages": [[]]}]})",
       "the set 'S' of the hint 'A::B' has a row already (in T.json)"},
      {R"({"silent": [{"hint": "A::B"}]})", "a row of 'silent' needs its 'hint' and its 'why'"},
      {R"({"optional": [{"hint": "A::B", "why": "x"}, {"hint": "A::B", "why": "y"}]})",
       "the hint 'A::B' is listed in 'optional' already"},
      {R"({"rows": []})", "the table has the unknown key 'rows'"},
      {R"({"sets": [], "sets": []})", "the key 'sets' is given again in the same object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // New tables and faults keep the cases independent of their order: they share the hint 'A::B',
    // so a row left by one could turn another's into a duplicate.
    HintPresumptionTables tables;
    std::vector<std::string> faults;
    // A fault inside a table still gives true; false is kept for a text that is no table, as at
    // the end of this test.
    EXPECT_TRUE(tables.Read(c.text, "T.json", &faults));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 when the message begins with the file name, npos otherwise.
    EXPECT_EQ(faults[0].rfind("T.json", 0), 0u) << faults[0];
  }
  HintPresumptionTables tables;
  std::vector<std::string> faults;
  // This is well-formed JSON, but with an array at the top instead of an object, so the whole text
  // is refused and nothing is stored.
  EXPECT_FALSE(tables.Read("[1, 2]", "T.json", &faults));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(tables.Empty());
}

}  // namespace
}  // namespace cindral
