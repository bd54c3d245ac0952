// Stopping a saved animation: the saver forgets it before the clip stops, so a reload leaves it
// stopped.
#include "game/scenefx/nodes/StopSavedAnimationNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/AnimationSaver.h"

namespace cindral {
namespace {

// Builds objects with a looping clip, so that a clip found not playing was stopped or never
// started, rather than having run out.
class StopSavedAnimationNodeTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
  }

  // An object with a looping clip, played (through its saver when it has one) when asked.
  engine::GameObject* MakeSpinning(const std::string& name, bool with_saver, bool play = true) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    auto* animation = object->AddComponent<engine::Animation>();
    // With automatic play off, a clip runs only when something starts it, which the reload check
    // at the end relies on.
    animation->SetPlayAutomatically(false);
    anim_clips_.push_back(std::make_unique<engine::AnimationClip>("Spin", 1.0f));
    anim_clips_.back()->SetWrapMode(engine::WrapMode::Loop);
    // The animation gets a plain pointer; the fixture owns the clip, and the unique_ptr keeps its
    // address fixed while the vector grows.
    animation->AddClip(anim_clips_.back().get());
    auto* saver = with_saver ? object->AddComponent<AnimationSaver>() : nullptr;
    if (!play) return object;
    if (saver != nullptr) {
      // Playing through the saver leaves a record, which the test looks for before the stop and
      // finds gone after it.
      saver->PlayAndRecord("Spin", true);
    } else {
      animation->Play("Spin");
    }
    return object;
  }

  std::vector<std::unique_ptr<engine::AnimationClip>> anim_clips_;
};

TEST_F(StopSavedAnimationNodeTest, TheSaverForgetsTheClipAndTheClipStops) {
  engine::GameObject* fan = MakeSpinning("Fan", true);
  engine::GameObject* wheel = MakeSpinning("Wheel", false);
  engine::GameObject* bare = engine::GameObject::CreateIn(game_scene_, "Bare");
  // This object has a saver but no Animation, and wheel has the reverse, so each half of In is
  // tried without the other.
  bare->AddComponent<AnimationSaver>();
  Step();
  auto* saver = fan->GetComponent<AnimationSaver>();
  ASSERT_EQ(saver->Records().size(), 1u);

  StopSavedAnimationNode node;
  // With no targets the fan must keep spinning.
  node.In({}, "Spin");
  EXPECT_TRUE(node.Out());
  EXPECT_TRUE(fan->GetComponent<engine::Animation>()->IsPlaying("Spin"));

  // The null sits ahead of wheel, so wheel stops only if the loop carries on after the warning.
  node.In({fan, nullptr, wheel, bare}, "Spin");
  EXPECT_TRUE(saver->Records().empty());
  EXPECT_FALSE(fan->GetComponent<engine::Animation>()->IsPlaying("Spin"));
  EXPECT_FALSE(wheel->GetComponent<engine::Animation>()->IsPlaying("Spin"))
      << "stopped without a saver too";
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "'Spin' not stopped"));
  EXPECT_TRUE(node.Out());

  // The saved scene no longer starts the clip again.
  std::string saved = SavedGameScene();
  Restart();
  MakeGameScene();
  // The fan is rebuilt under the same name but not played, so if it spun after the load, the saved
  // data would have started it.
  engine::GameObject* again = MakeSpinning("Fan", true, /*play=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_FALSE(again->GetComponent<engine::Animation>()->IsPlaying("Spin"));
}

}  // namespace
}  // namespace cindral
