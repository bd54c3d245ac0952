// The two colliding sliders, dragged by a finger to their limits: link 0 of the six path
// networks after each limit, with the other slider at and away from its own limit; a limit
// reached again repeats its settings and leaving a limit changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_ColumnsTestSupport.h"

namespace cindral::levels {
namespace {

constexpr int kFirst = 41;   // its upper limit is S1, its lower S2
constexpr int kSecond = 42;  // S3 and S4
const std::vector<int> kNetworks = {37, 38, 39, 40, 43, 44};

class ColumnsSlidersTest : public testing::ColumnsTest {
 protected:
  // Link 0 of each network, in kNetworks' order, as "1" open and "0" closed.
  std::string Links() const {
    std::string out;
    for (int o : kNetworks) out += Link0(o) ? '1' : '0';
    return out;
  }
  void SetLinks(const std::string& pattern) {
    for (size_t i = 0; i < kNetworks.size(); ++i)
      Component<PathSliderNetwork>(kNetworks[i])->SetLink(0, pattern[i] == '1');
  }
};

struct Move {
  int slider;
  float fraction;  // 0 its start, 1 its far end
};

TEST_F(ColumnsSlidersTest, EachLimitSetsItsLinksAndConsultsTheOtherSlider) {
  struct Case {
    const char* what;
    std::vector<Move> moves;
    const char* before;  // the links just before the last move
    const char* after;   // 37 38 39 40 43 44
  };
  const Case cases[] = {
      {"S1 with the second slider at its start: 39 and 40 open, 37 and 38 close",
       {{kFirst, 1}},
       "111111",
       "001111"},
      {"S1 with the second slider away from its start: 37 to 40 all closed",
       {{kSecond, 0.5f}, {kFirst, 1}},
       "111111",
       "000011"},
      {"S1 with the second slider at its far end: 37 to 40 all closed",
       {{kSecond, 1}, {kFirst, 1}},
       "111111",
       "000011"},
      {"S2: 39 and 40 close, 37 and 38 open", {{kFirst, 1}, {kFirst, 0}}, "001100", "110000"},
      {"S2, then S1 with the second slider at its start: 37 and 38 open then close, 39 and 40 "
       "the other way",
       {{kFirst, 1}, {kFirst, 0}, {kFirst, 1}},
       "110000",
       "001100"},
      {"S3: 43 and 44 open, 39 and 40 close", {{kSecond, 1}}, "000000", "000011"},
      {"S4 with the first slider at its far end: 43 and 44 close, 39 and 40 open",
       {{kFirst, 1}, {kSecond, 1}, {kSecond, 0}},
       "000011",
       "001100"},
      {"S4 with the first slider away from its far end: 39, 40, 43 and 44 all closed",
       {{kFirst, 0.5f}, {kSecond, 1}, {kSecond, 0}},
       "111111",
       "110000"},
      {"S4 with the first slider at its start", {{kSecond, 1}, {kSecond, 0}}, "111111", "110000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    for (size_t i = 0; i + 1 < c.moves.size(); ++i) SlideTo(c.moves[i].slider, c.moves[i].fraction);
    SetLinks(c.before);
    SlideTo(c.moves.back().slider, c.moves.back().fraction);
    EXPECT_EQ(Links(), c.after);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

TEST_F(ColumnsSlidersTest, AGainedLimitRepeatsItsSettingsAndALeftOneChangesNothing) {
  Build();
  SlideTo(kFirst, 1);
  ASSERT_EQ(Links(), "001111");
  // Leaving the far end: nothing changes, whatever the links are now.
  SetLinks("101010");
  SlideTo(kFirst, 0.5f);
  EXPECT_EQ(Links(), "101010");
  // The far end again: the same settings again.
  SlideTo(kFirst, 1);
  EXPECT_EQ(Links(), "001110");
  // The second slider leaves its start and comes back to it.
  SetLinks("111111");
  SlideTo(kSecond, 0.5f);
  EXPECT_EQ(Links(), "111111");
  SlideTo(kSecond, 0);
  EXPECT_EQ(Links(), "111100") << "the first slider stands at its far end";
  EXPECT_TRUE(Flag(GAR_Columns::kFirstSliderAtEnd));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A slider without its component: its query keeps the last result it had, false before the
// first, and says that it found no slider (at the start too, for the events it cannot hear).
TEST_F(ColumnsSlidersTest, AQueryOnASliderWithoutItsComponentKeepsItsLastResult) {
  const std::string no_slider = "step 'M022' finds no PuzzleItemCollidingSlider";
  bare_ = {GAR_Columns::ObjectName(kSecond)};
  Build();
  SetLinks("111111");
  SlideTo(kFirst, 1);
  EXPECT_EQ(Links(), "000011") << "false before any query";
  EXPECT_FALSE(Flag(GAR_Columns::kSecondSliderAtStartCache));
  EXPECT_EQ(Errors(), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "binding 'O042_1' hears"))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, no_slider)) << Logged().Dump();

  Again();
  bare_.clear();
  Build();
  SlideTo(kFirst, 1);
  ASSERT_TRUE(Flag(GAR_Columns::kSecondSliderAtStartCache));
  // The second slider's component goes; the object stays.
  engine::DestroyImmediate(Component<PuzzleItemCollidingSlider>(kSecond));
  SlideTo(kFirst, 0);
  SetLinks("000000");
  SlideTo(kFirst, 1);
  EXPECT_EQ(Links(), "001100") << "the cached true";
  EXPECT_TRUE(Flag(GAR_Columns::kSecondSliderAtStart));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, no_slider)) << Logged().Dump();
}

// A network without the link: the network refuses the index as its own rule says (an error),
// and the rest of the entry still runs.
TEST_F(ColumnsSlidersTest, ANetworkWithoutTheLinkIsRefusedAndTheOtherSwitchesStillRun) {
  without_links_ = {GAR_Columns::ObjectName(37)};
  Build();
  ASSERT_TRUE(Component<PathSliderNetwork>(37)->Links().empty());
  SlideTo(kFirst, 1);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_NE(Logged().Dump().find("path link index 0"), std::string::npos) << Logged().Dump();
  EXPECT_FALSE(Link0(38)) << "the switch after it";
  EXPECT_TRUE(Link0(39));
  EXPECT_TRUE(Link0(40));
}

}  // namespace
}  // namespace cindral::levels
