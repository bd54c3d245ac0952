// The lever sequence: levers pushed to their upper limits spell the code while listening.
#include "game/puzzles/items/PuzzleItemLimitSound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/playeraids/HudRoot.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The three levers live through a whole test, while the item that listens to them is rebuilt for
// each case.
class LimitSoundTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Item", "Lever0", "Lever1", "Lever2"}) Define(name, 2);
    MakeGameScene();
    std::vector<engine::Ref<PuzzleItemRotateBetweenPoints>> levers;
    for (int i = 0; i < 3; ++i) {
      auto* lever = MakeItem<PuzzleItemRotateBetweenPoints>("Lever" + std::to_string(i),
                                                            {static_cast<float>(i) * 2 - 2, 0, 5});
      lever->SetMaxAngle(45.0f);
      levers_.push_back(lever);
      levers.emplace_back(lever);
    }
    levers_refs_ = levers;
    MakeSequence();
  }
  // Destroys the previous item at once, so that one push is not handled by two sequences. The
  // levers must be set before Step, because the item subscribes to them in Start.
  void MakeSequence() {
    if (item_ != nullptr) engine::DestroyImmediate(item_->GetGameObject());
    item_ = MakeItem<PuzzleItemLimitSound>("Item", {0, 3, 5});
    item_->SetLevers(levers_refs_);
    item_->SetCode("120");
    item_->SetClips(&record_clip_, &return_clip_);
    Step();
  }
  // The lever up to its upper limit and back down again.
  void Push(int i) {
    PuzzleItemRotateBetweenPoints* lever = levers_[static_cast<size_t>(i)];
    // 45 is the maximum angle given in SetUp, so this reaches the upper limit; going back to 0
    // afterwards lets the same lever reach it again on the next push.
    lever->SetAngle(45.0f);
    lever->Wake();
    Step(2);
    lever->SetAngle(0.0f);
    lever->Wake();
    Step(2);
  }

  std::vector<PuzzleItemRotateBetweenPoints*> levers_;
  std::vector<engine::Ref<PuzzleItemRotateBetweenPoints>> levers_refs_;
  PuzzleItemLimitSound* item_ = nullptr;
  // Ten seconds is far longer than the pushes of a test take, so a clip started early is still
  // playing when the sources are counted at the end.
  engine::AudioClip record_clip_{"Record", 10.0f};
  engine::AudioClip return_clip_{"Return", 10.0f};
};

TEST_F(LimitSoundTest, TheLastLeversInOrderSpellTheCode) {
  struct Case {
    std::vector<int> pushes;
    bool solved;
  };
  // The third row has the right levers in the wrong order, and the fourth stops one short, so its
  // two pushes are never compared with the three digits.
  const Case cases[] = {
      {{1, 2, 0}, true},
      {{0, 1, 2, 0}, true},  // the oldest push is dropped
      {{2, 1, 0}, false},
      {{1, 2}, false},
  };
  for (const Case& c : cases) {
    MakeSequence();
    // As many pushes as the code has digits, so the window would be full if they were recorded.
    Push(0);
    Push(0);
    Push(0);  // three pushes while deaf record nothing
    EXPECT_TRUE(item_->Recent().empty());
    item_->SetListening(true);
    for (int i : c.pushes) Push(i);
    EXPECT_EQ(item_->IsSolved(), c.solved) << c.pushes.size();
    EXPECT_LE(item_->Recent().size(), 3u);
  }
  int recorded = 0;  // played where the item stands
  for (engine::AudioSource* source : GameUtils::Sources3D())
    recorded += source->Clip() == &record_clip_ && source->IsPlaying();
  EXPECT_GT(recorded, 0);
  EXPECT_GT(ClipPlays(return_clip_), 0);
}

// A character that is not a digit names no lever: such a code never opens.
TEST_F(LimitSoundTest, ACodeWithANonDigitNeverMatchesAndIsLoggedOnce) {
  item_->SetCode("1x0");
  item_->SetListening(true);
  // In the second round the window passes through 2, 0, 1 and 0, 1, 2, which fail on the first
  // digit, and reaches the x again only at 1, 2, 0. The bad character is thus met twice but logged
  // once.
  for (int round = 0; round < 2; ++round)
    for (int i : {1, 2, 0}) Push(i);
  EXPECT_FALSE(item_->IsSolved());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(LimitSoundTest, ALeverPushedWhileNotListeningShowsTheMessageAndRecordsNothing) {
  testing::UseStringTable(Localization::kDefaultLanguage, {{"LEVERS_DEAF", "Nothing happens"}});
  engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
  auto* root = hud->AddComponent<HudRoot>();
  auto* box = hud->AddComponent<MessageBox>();
  engine::GameObject* panel = engine::GameObject::Create("Box", hud->GetTransform());
  box->SetBoxAnimation(panel->AddComponent<engine::Animation>());
  engine::GameObject* label = engine::GameObject::Create("Label", panel->GetTransform());
  auto* text = label->AddComponent<engine::Text>();
  box->SetText(label->AddComponent<LocalizeText>());
  // The panel starts hidden, so a box that shows up later was opened by the message.
  panel->SetActive(false);
  root->SetMessageBox(box);
  Step();

  struct Case {
    const char* message;
    bool listening;
    bool shown;
  };
  // Covers the two ways to get no box: no message set, or a listening item that records the push
  // instead.
  const Case cases[] = {
      {"LEVERS_DEAF", false, true}, {"", false, false}, {"LEVERS_DEAF", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.message << "\" " << c.listening);
    MakeSequence();
    item_->SetInactiveMessage(c.message);
    item_->SetListening(c.listening);
    Push(1);
    EXPECT_EQ(box->IsPending(), c.shown);
    EXPECT_EQ(item_->Recent().empty(), !c.listening);
    if (!c.shown) continue;
    EXPECT_EQ(box->MessageKey(), "LEVERS_DEAF");
    EXPECT_FALSE(box->IsShown()) << "after its delay";
    // Twenty frames are a third of a second, just past the 0.3 second delay the item passes on.
    Step(20);
    ASSERT_TRUE(box->IsShown());
    EXPECT_EQ(box->Position(), 0);
    EXPECT_EQ(text->GetText(), "Nothing happens");
    EXPECT_FALSE(TouchReachesGame()) << "locked for a moment";
    // Sixty frames in all make one second, past the 0.3 and 0.6 seconds of the message taken
    // together.
    Step(40);
    EXPECT_TRUE(TouchReachesGame());
    EXPECT_FALSE(box->IsPending());
  }
}

}  // namespace
}  // namespace cindral
