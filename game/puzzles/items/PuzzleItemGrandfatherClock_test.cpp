// The grandfather clock on a real-time clock set by the test: its opening windows once a day or
// every hour, the hour strokes, an opening time it cannot read, the inner puzzle solving it and
// a solved clock restored shut.
#include "game/puzzles/items/PuzzleItemGrandfatherClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::DateTime;

// Holds the clock case, the real-time clock that drives it and the drawer inside, with audio
// sources whose play counts show what was heard.
class PuzzleItemGrandfatherClockTest : public testing::PuzzleTest {
 protected:
  void TearDown() override {
    // The test time is set through a static function and would outlast this test, so it is taken
    // back here.
    DateTime::SetClockForTesting(std::nullopt);
    PuzzleTest::TearDown();
  }
  // A clock at the time given, with three chime sources, two tick sources and the door's
  // puzzle behind it. Nothing has ticked yet.
  void Make(int hour, int minute, int second, const std::string& open_time = "12:00",
            int interval = 0, bool start = true) {
    // Half a second past the full second, so the first tick comes about 0.5 s into a test and the
    // next ones a second apart. The waits in the tests are chosen to end between ticks.
    DateTime::SetClockForTesting(DateTime(2026, 3, 1, hour, minute, second, 500));
    Define("Case", PuzzleItem::kActive);
    Define("Drawer", PuzzleItem::kDisabled);
    MakeGameScene();
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Works");
    works_ = object->AddComponent<RealTimeClock>();
    drawer_ = MakeItem<PuzzleItemEmpty>("Drawer", {0, 0, 5});
    clock_ = MakeItem<PuzzleItemGrandfatherClock>("Case", {0, 3, 8});
    clock_->SetClock(works_);
    clock_->SetInnerItem(drawer_);
    clock_->SetOpenTime(open_time);
    clock_->SetOpenInterval(interval);
    // One minute: the cases at 12:00:57 and 12:01:01 lie on either side of its end.
    clock_->SetOpenWindow(1.0f);
    // Make can run several times in one test, and the pointers from the scene before must not be
    // counted.
    chimes_.clear();
    ticks_.clear();
    std::vector<engine::Ref<engine::AudioSource>> chimes, ticks;
    for (int i = 0; i < 3; ++i) chimes_.push_back(AddSource(object, chimes));
    for (int i = 0; i < 2; ++i) ticks_.push_back(AddSource(object, ticks));
    clock_->SetChimeSources(chimes);
    // Has to come before the opening sound is added: AddSource puts that source into the same
    // local list, but the clock has already received its copy with the two tick sources.
    clock_->SetTickSources(ticks);
    open_sound_ = AddSource(object, ticks);
    clock_->SetOpenSound(open_sound_);
    if (start) Step();
  }
  engine::AudioSource* AddSource(engine::GameObject* object,
                                 std::vector<engine::Ref<engine::AudioSource>>& list) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(&clip_);
    list.emplace_back(source);
    return source;
  }
  // Adds up the plays of a whole group, so a test need not know which source had its turn.
  static int Count(const std::vector<engine::AudioSource*>& sources) {
    int n = 0;
    for (const engine::AudioSource* s : sources) n += s->PlayCount();
    return n;
  }
  // Steps whole seconds of frames.
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::AudioClip clip_{"Tock", 0.2f};
  RealTimeClock* works_ = nullptr;
  PuzzleItemEmpty* drawer_ = nullptr;
  PuzzleItemGrandfatherClock* clock_ = nullptr;
  std::vector<engine::AudioSource*> chimes_;
  std::vector<engine::AudioSource*> ticks_;
  engine::AudioSource* open_sound_ = nullptr;
};

TEST_F(PuzzleItemGrandfatherClockTest, ItOpensInItsWindowOnceADayOrEveryHour) {
  struct Case {
    const char* what;
    int interval;
    int hour, minute, second;
    bool opens;
  };
  const Case cases[] = {
      {"daily, at the opening time", 0, 12, 0, 0, true},
      {"daily, the window's last seconds", 0, 12, 0, 57, true},
      {"daily, just past the window", 0, 12, 1, 1, false},
      {"daily, an hour later", 0, 13, 0, 0, false},
      {"hourly, an hour later", 60, 13, 0, 0, true},
      {"hourly, late in the evening", 60, 23, 0, 0, true},
      {"hourly, half past", 60, 13, 30, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new scene, so the first tick is ignored afresh and no opening carries over.
    Restart();
    Make(c.hour, c.minute, c.second, "12:00", c.interval);
    Seconds(0.75f);  // the first tick only counts as started
    EXPECT_FALSE(clock_->IsOpen());
    // Brings the second tick, the first that can open the case. Starting at 12:00:57 it falls at
    // 12:00:59, still within the window.
    Seconds(1.0f);
    EXPECT_EQ(clock_->IsOpen(), c.opens);
    EXPECT_EQ(drawer_->GetState(), c.opens ? PuzzleItem::kActive : PuzzleItem::kDisabled);
  }
  // It stays open for its duration, then shuts the drawer again.
  Seconds(61.0f);
  EXPECT_FALSE(clock_->IsOpen());
  EXPECT_EQ(drawer_->GetState(), PuzzleItem::kDisabled);
}

TEST_F(PuzzleItemGrandfatherClockTest, OnTheHourItStrikesTheHourOneAndAHalfSecondsApart) {
  // The tick at 14:59:59 is the ignored one and 15:00:00 the first that counts. Starting a second
  // later would waste the hour on the ignored tick and no stroke would fall.
  Make(14, 59, 58, "15:00");  // the ticks it hears: :59, then the hour
  std::vector<float> stroke_times;
  int strokes = 0;
  // Eight seconds hold the three strokes, at about 1.5, 3 and 4.5 s, with time left over in which
  // a fourth would show up.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Step();
    if (Count(chimes_) > strokes) {
      strokes = Count(chimes_);
      stroke_times.push_back(static_cast<float>(frame) / 60.0f);
    }
  }
  ASSERT_EQ(stroke_times.size(), 3u) << "three o'clock";
  EXPECT_NEAR(stroke_times[1] - stroke_times[0], 1.5f, 0.02f);
  EXPECT_NEAR(stroke_times[2] - stroke_times[1], 1.5f, 0.02f);
  for (engine::AudioSource* chime : chimes_) EXPECT_EQ(chime->PlayCount(), 1) << "used in turn";
  EXPECT_TRUE(clock_->IsOpen()) << "it opened on the same tick";
  // The strokes were already pending when the case opened on that tick, so Open kept its own sound
  // back.
  EXPECT_EQ(open_sound_->PlayCount(), 0) << "the opening is silent under the strokes";
  // Eight ticks fall into the eight seconds, and the first of them is silent.
  EXPECT_GE(Count(ticks_), 7);
}

TEST_F(PuzzleItemGrandfatherClockTest, AnOpeningTimeItCannotReadLeavesItSilentAndShut) {
  Make(12, 0, 0, "noon");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "cannot read its opening time"));
  // Forcing would open any listening clock on its second tick. This one never subscribed, so the
  // request is not looked at.
  clock_->SetForceOpen(true);
  Seconds(4.0f);
  EXPECT_FALSE(clock_->IsOpen());
  EXPECT_EQ(Count(ticks_), 0);
}

TEST_F(PuzzleItemGrandfatherClockTest, WithoutSoundsANegativeIntervalCountsAsDailyWithAWarning) {
  // Not started, because the interval is checked in Start and the sounds are to be gone before
  // then; the Step below starts it.
  Make(12, 0, 0, "12:00", -5, /*start=*/false);
  clock_->SetTickSources({});
  clock_->SetChimeSources({});
  Step();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "it opens once a day"));
  // Ticks at about 0.5 and 1.5 s: the second opens the case, with empty sound lists that must not
  // be read.
  Seconds(2.0f);
  EXPECT_TRUE(clock_->IsOpen());
  EXPECT_EQ(clock_->PendingStrokes(), 0);
}

TEST_F(PuzzleItemGrandfatherClockTest, SolvingTheDrawerSolvesTheClockWhichStaysShutAfterALoad) {
  Make(12, 0, 0);
  Seconds(2.0f);
  ASSERT_TRUE(clock_->IsOpen());
  // Solves the drawer directly, which reaches the clock through its OnSolved handler.
  drawer_->ItemSolved();
  EXPECT_TRUE(clock_->IsSolved());
  // Just over the half second that the case stays open after solving, and far short of the usual
  // 60 s.
  Seconds(0.6f);
  EXPECT_FALSE(clock_->IsOpen()) << "shut half a second later";
  std::string saved = SavedGameScene();
  Restart();
  // The saved state is loaded before the clock starts, so Start itself has to notice that it is
  // solved and not subscribe.
  Make(12, 0, 0, "12:00", 0, /*start=*/false);
  LoadGameScene(saved);
  Step();
  // Three seconds bring several ticks, and the time lies within the window as well, so a clock
  // that still listened would open here.
  clock_->SetForceOpen(true);
  Seconds(3.0f);
  EXPECT_TRUE(clock_->IsSolved());
  EXPECT_FALSE(clock_->IsOpen());
  EXPECT_EQ(drawer_->GetState(), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral
