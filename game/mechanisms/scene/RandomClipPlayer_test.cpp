// Random clips of the current set: which clip plays, the set's clamp, an empty set, waiting
// for a clip to end, and the set kept through a save.
#include "game/mechanisms/scene/RandomClipPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::AudioClip;
using engine::Ref;

// Builds a scene with one player whose interval is 0..0, so that the waits in these tests come
// from clip lengths and not from the countdown. Set 0 holds three clips, set 1 holds only "Wind",
// and set 2 is left empty on purpose.
class RandomClipPlayerTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Make();
  }

  void Make() {
    MakeGameScene();
    // Make can run twice in one test, through a second SetUp; the clips belong to the fixture and
    // are made once.
    if (owned_clips_.empty())
      for (const char* name : {"Creak", "Groan", "Knock", "Wind"})
        owned_clips_.push_back(std::make_unique<AudioClip>(name, 0.25f));
    player_ = MakePlayer();
  }

  RandomClipPlayer* MakePlayer() {
    RandomClipPlayer* player =
        engine::GameObject::CreateIn(game_scene_, "House")->AddComponent<RandomClipPlayer>();
    player->SetInterval(0.0f, 0.0f);
    player->SetClips(0,
                     {Ref<AudioClip>(Clip(0)), Ref<AudioClip>(Clip(1)), Ref<AudioClip>(Clip(2))});
    player->SetClips(1, {Ref<AudioClip>(Clip(3))});
    return player;
  }

  AudioClip* Clip(int i) { return owned_clips_[i].get(); }

  // The clips started over the frames.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> started;
    // A clip already sounding on entry is not counted, so one left over from the previous set
    // cannot slip into the result. The source is null until the player's Start has run.
    bool was_playing = player_->Source() != nullptr && player_->Source()->IsPlaying();
    for (int i = 0; i < frames; ++i) {
      Step();
      engine::AudioSource* source = player_->Source();
      bool playing = source != nullptr && source->IsPlaying();
      // Counting the change from silent to playing misses no start, because the player spends a
      // silent frame on the draw between two clips.
      if (playing && !was_playing) started.push_back(source->Clip()->Name());
      was_playing = playing;
    }
    return started;
  }

  std::vector<std::unique_ptr<AudioClip>> owned_clips_;
  RandomClipPlayer* player_ = nullptr;
};

TEST_F(RandomClipPlayerTest, OneClipAlwaysPlaysAndEachOfThreeIsChosen) {
  engine::Random::InitState(11);
  // Start must run before the set is chosen, or it would put the set back to 0.
  Step();
  player_->SetClipSet(1);
  for (const std::string& name : Run(200)) EXPECT_EQ(name, "Wind");

  player_->SetClipSet(0);
  std::vector<std::string> started = Run(600);
  std::set<std::string> chosen(started.begin(), started.end());
  EXPECT_EQ(chosen, (std::set<std::string>{"Creak", "Groan", "Knock"}));
}

// A quarter-second clip lasts about 15 frames at 60 a second, and the draw and the tick add about
// two more, so roughly 7 starts fit into 120 frames. Clips cutting each other off would give far
// more than 8.
TEST_F(RandomClipPlayerTest, TheNextClipWaitsUntilThePlayingOneHasEnded) {
  Step();
  std::vector<std::string> started = Run(120);  // 2 s of quarter-second clips
  ASSERT_GE(started.size(), 4u);
  EXPECT_LE(started.size(), 8u);
  EXPECT_FALSE(player_->Source()->Loop());
}

TEST_F(RandomClipPlayerTest, TheSetIsClampedToTheThreeThereAre) {
  struct Case {
    int asked;
    int set;
  };
  for (const Case& c : {Case{7, 2}, Case{-1, 0}, Case{1, 1}, Case{3, 2}}) {
    player_->SetClipSet(c.asked);
    EXPECT_EQ(player_->CurrentSet(), c.set) << c.asked;
  }
}

TEST_F(RandomClipPlayerTest, AnEmptySetPlaysNothingAndKeepsDrawing) {
  Step();
  player_->SetClipSet(2);
  EXPECT_TRUE(Run(120).empty());
  player_->SetClipSet(1);
  // Five frames are enough because the countdown kept cycling through the silence: a draw and a
  // tick take two.
  EXPECT_FALSE(Run(5).empty());
}

TEST_F(RandomClipPlayerTest, TheSetIsSavedAndARestoreBeforeTheFirstFrameKeepsIt) {
  Step();
  player_->SetClipSet(1);
  std::string saved = SavedGameScene();

  // Moving away from set 1 proves that the 1 read below comes from the record. This player has
  // started, so the load does not touch restored_before_start_.
  player_->SetClipSet(0);
  LoadGameScene(saved);
  EXPECT_EQ(player_->CurrentSet(), 1);

  // A loaded game: the record comes back before the player's start, which must not reset it.
  Restart();
  SetUp();
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(player_->CurrentSet(), 1);
  for (const std::string& name : Run(60)) EXPECT_EQ(name, "Wind");
}

}  // namespace
}  // namespace cindral
