// The message nodes and the screen flash through a level graph.
#include "game/scenefx/nodes/ShowTextNode.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/core/FadeManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

// Places a HintTextManager in the game scene so that the graph's text node has somewhere to show
// its lines, and the tests read the result back from it. The node keeps its place between calls
// within a test, so the order of the calls matters.
class MessageNodesTest : public testing::SceneFxNodesTest {
 protected:
  void SetUp() override {
    SceneFxNodesTest::SetUp();
    text_ = engine::GameObject::CreateIn(game_scene_, "HintText")->AddComponent<HintTextManager>();
    Step();
  }

  // Shows the next line; returns the line shown.
  std::string Show(const std::vector<std::string>& lines, bool randomise,
                   const std::vector<std::string>& titles = {}) {
    // The 9 seconds go in with the override off, so a Remaining of 9 would give away a duration
    // that was wrongly used.
    Graph().show_text.In(lines, titles, randomise, false, 9.0f);
    return text_->Text();
  }

  HintTextManager* text_ = nullptr;
};

// Four calls over three lines visit places 0, 1, 2 and 0 again. The single title matches only
// place 0, hence the blank headings in between.
TEST_F(MessageNodesTest, InSequenceTheLinesComeInTurnWithTheirTitlesWhileThereAreAny) {
  const std::vector<std::string> lines = {"L0", "L1", "L2"};
  const std::vector<std::string> titles = {"T0"};
  std::vector<std::string> shown, headings;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(Show(lines, false, titles));
    headings.push_back(text_->Title());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"L0", "L1", "L2", "L0"}));
  EXPECT_EQ(headings, (std::vector<std::string>{"T0", "", "", "T0"}));
  // No step has run since the last call, so the full 2 seconds are still left.
  EXPECT_FLOAT_EQ(text_->Remaining(), ShowTextNode::kDefaultSeconds) << "the duration ignored";
  Graph().show_text.In(lines, {}, false, true, 5.0f);
  EXPECT_FLOAT_EQ(text_->Remaining(), 5.0f);

  // The four calls and the overriding one leave the place at 2, and the empty list must not move
  // it.
  int before = Graph().show_text.NextIndex();
  Graph().show_text.In({}, {}, false, false, 0.0f);
  EXPECT_FALSE(text_->IsShowing());
  EXPECT_EQ(Graph().show_text.NextIndex(), before) << "an empty list keeps the place";
}

TEST_F(MessageNodesTest, AtRandomNoLineComesTwiceRunningAndEveryOtherCanFollow) {
  // A fixed seed makes the draws repeat from run to run.
  engine::Random::InitState(7);
  const std::vector<std::string> lines = {"L0", "L1", "L2", "L3"};
  std::string last = Show(lines, true);
  EXPECT_EQ(last, "L0") << "the first call shows the first line";
  std::set<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 200; ++i) {
    std::string next = Show(lines, true);
    EXPECT_NE(next, last);
    pairs.insert({last, next});
    last = next;
  }
  // Each of the 4 lines can be followed by 3 others, hence 4 * 3 = 12 pairs.
  EXPECT_EQ(pairs.size(), 12u) << "every ordered pair of different lines";
}

// With one line the place has to stay at 0; stepping to 1 would show an empty string on the second
// call.
TEST_F(MessageNodesTest, ASingleLineAtRandomShowsOnEveryCall) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Show({"Only"}, true), "Only") << i;
}

TEST_F(MessageNodesTest, AFlashOfDurationZeroCoversAtOnceAndTheEventsComeInOrder) {
  FadeManager* fades = FadeManager::EnsureInstance();
  std::vector<std::string> order;
  Graph().flash.FlashOpaque.Add(
      [&](engine::Object*, const engine::EventArgs&) { order.push_back("opaque"); });
  Graph().flash.FlashFinished.Add(
      [&](engine::Object*, const engine::EventArgs&) { order.push_back("finished"); });
  Graph().flash.In(0.0f);
  // Checked before any step, so the opaque event must come from within In itself.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "opaque") << "before In returns";
  Step(3, kDt);
  EXPECT_EQ(order, (std::vector<std::string>{"opaque", "finished"}));
  EXPECT_FALSE(fades->IsCovered());
}

TEST_F(MessageNodesTest, AFlashRunsOnRealTimeWhileTheGameIsStopped) {
  FadeManager* fades = FadeManager::EnsureInstance();
  engine::Time::SetTimeScale(0.0f);
  Graph().flash.In(1.0f);
  EXPECT_EQ(fades->TargetColour(), engine::Color(1, 1, 1, 1));
  // The raised events are counted after 2, 7 and 15 steps in all, giving 0, 1 and 2.
  Step(2, kDt);
  EXPECT_EQ(Graph().Raised(&Graph().flash), 0);
  Step(5, kDt);
  EXPECT_EQ(Graph().Raised(&Graph().flash), 1) << "opaque after about half the duration";
  // By this step the fade may be at full cover or already on its way back, and both are accepted.
  EXPECT_TRUE(fades->IsCovered() || fades->IsFadingIn());
  Step(8, kDt);
  EXPECT_EQ(Graph().Raised(&Graph().flash), 2);
  // The scale is set through a static call, so it is put back at the end.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace cindral
