// The door fader of the box sequence: queueing, playing the queues together, fading every
// entry, and its off value taken from the first material.
#include "game/scenefx/setpieces/MaterialFader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Fixture with one fader over two doors, ids 10 and 20, each with its own material so that their
// fades can be read apart.
class MaterialFaderTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    on_sound_ = MakeSound("DoorOn");
    off_sound_ = MakeSound("DoorOff");
    engine::GameObject* box = engine::GameObject::CreateIn(game_scene_, "Box");
    for (int i = 0; i < 2; ++i) {
      materials_.push_back(std::make_unique<engine::Material>(&shader_));
      // Differs from the fader's default off value of 0, so a test can tell that the value was
      // really taken from the material.
      materials_.back()->SetFloat(MaterialFader::kProperty, 0.2f);
      engine::GameObject* door = engine::GameObject::Create("Door", box->GetTransform());
      auto* renderer = door->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(materials_.back().get());
      renderers_.push_back(renderer);
    }
    // Inactive while the component is added, so that Awake waits until the entries are filled in;
    // otherwise it would find no first renderer.
    box->SetActive(false);
    fader_ = box->AddComponent<MaterialFader>();
    fader_->Entries() = {{10, renderers_[0]}, {20, renderers_[1]}};
    fader_->SetSounds(on_sound_, off_sound_);
    box->SetActive(true);
    Step();
  }

  // Takes the position in the list, not the id: 0 is door 10 and 1 is door 20.
  float Value(int i) { return renderers_[i]->Material()->GetFloat(MaterialFader::kProperty); }

  engine::Shader shader_{"Door"};
  // Owns the materials, to which the renderers are given plain pointers; the unique_ptr keeps each
  // address fixed as the vector grows.
  std::vector<std::unique_ptr<engine::Material>> materials_;
  std::vector<engine::MeshRenderer*> renderers_;
  MaterialFader* fader_ = nullptr;
  AudioEventReference on_sound_;
  AudioEventReference off_sound_;
};

TEST_F(MaterialFaderTest, TheOffValueComesFromTheFirstMaterial) {
  EXPECT_FLOAT_EQ(fader_->OffValue(), 0.2f);
}

TEST_F(MaterialFaderTest, AnEntryQueuedOnThenOffIsOnlyPendingOff) {
  fader_->SetEntryState(10, true);
  fader_->SetEntryState(10, true);
  EXPECT_TRUE(fader_->IsPendingOn(10));
  fader_->SetEntryState(10, false);
  EXPECT_FALSE(fader_->IsPendingOn(10));
  EXPECT_TRUE(fader_->IsPendingOff(10));
  // No entry has id 99, so this call only logs.
  fader_->SetEntryState(99, true);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no entry 99"));
}

TEST_F(MaterialFaderTest, AFadeOnCoversAThirtiethOfTheWayPerFrameAndEndsAfter136Frames) {
  // A fade starts from the material's current value, not from the off value, so setting 0 gives a
  // full distance of 1.
  renderers_[0]->Material()->SetFloat(MaterialFader::kProperty, 0.0f);
  fader_->SetEntryState(10, true);
  fader_->ApplyPending(false);
  EXPECT_FALSE(fader_->IsPendingOn(10));
  // The sound counts before any frame has passed, because the coroutine runs up to its first wait
  // inside ApplyPending.
  EXPECT_EQ(Plays(on_sound_), 1);
  Step();
  EXPECT_NEAR(Value(0), 1.0f / 30.0f, 1e-5f);
  // Makes 135 frames in all. The remaining distance is (29/30)^135, about 0.0103, still over the
  // 0.01 tolerance; one more frame brings it to about 0.0099.
  Step(134);
  EXPECT_LT(Value(0), 0.99f);
  Step();
  float end = Value(0);
  EXPECT_GE(end, 0.99f);
  Step(10);
  EXPECT_EQ(Value(0), end);  // ended there, not snapped to 1
}

TEST_F(MaterialFaderTest, AnEntryAlreadyAtItsTargetPlaysNoSound) {
  // Door 20 already sits at the off value 0.2, so its fade returns before the sound.
  fader_->SetEntryState(20, false);
  fader_->ApplyPending(false);
  EXPECT_EQ(Plays(off_sound_), 0);
}

TEST_F(MaterialFaderTest, SilentPendingFadesAndSetAllWithSound) {
  fader_->SetEntryState(10, true);
  fader_->ApplyPending(true);
  EXPECT_EQ(Plays(on_sound_), 0);
  // After 30 frames the value is 1 - 0.8 * (29/30)^30, about 0.71, far enough from both ends for
  // the next fade to have work to do.
  Step(30);
  float midway = Value(0);
  EXPECT_GT(midway, 0.2f);
  // Fading everything off stops the running fade first: both entries end near the off value.
  fader_->SetAll(false);
  EXPECT_EQ(Plays(off_sound_), 1);  // the second entry is already off
  // From about 0.71 the way back takes some 117 frames, so 300 leaves a wide margin.
  Step(300);
  // The fade may stop up to 0.01 short; the extra 0.001 allows for float rounding.
  EXPECT_NEAR(Value(0), 0.2f, 0.011f);
  EXPECT_FLOAT_EQ(Value(1), 0.2f);
}

TEST_F(MaterialFaderTest, WithoutEntriesTheOffValueIsZeroWithAWarning) {
  engine::GameObject* box = engine::GameObject::CreateIn(game_scene_, "Empty");
  // The object is active and gets no entries, so waking takes the warning path.
  auto* empty = box->AddComponent<MaterialFader>();
  Step();
  EXPECT_FLOAT_EQ(empty->OffValue(), 0.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no first renderer"))
      << Logged().Dump();
  empty->SetAll(true);  // nothing to fade
  Step();
}

TEST_F(MaterialFaderTest, ADestroyedFaderLeavesNoHandlersOnItsFollower) {
  // The follower sits on an object of its own, so it is still there to be examined after the
  // fader's box is destroyed.
  engine::GameObject* body = engine::GameObject::CreateIn(game_scene_, "Body");
  auto* follower = body->AddComponent<PathFollower>();
  engine::GameObject* box = engine::GameObject::CreateIn(game_scene_, "Second");
  box->SetActive(false);
  auto* fader = box->AddComponent<MaterialFader>();
  fader->Entries() = {{10, renderers_[0]}};
  fader->SetFollower(follower);
  box->SetActive(true);
  Step();
  // Shows that the fader did hook on; without this the checks after the destruction would pass
  // even if nothing had ever been attached.
  ASSERT_TRUE(static_cast<bool>(follower->SlidOverPoint));
  engine::DestroyImmediate(box);
  EXPECT_FALSE(static_cast<bool>(follower->SlidOverPoint));
  EXPECT_FALSE(static_cast<bool>(follower->SlidAwayFromPoint));
}

// A box's body is heard by others too (its path slider item hooks it first): the fader listens
// beside them, and going it leaves them listening, as it does one added after it.
TEST_F(MaterialFaderTest, TheFaderListensBesideTheFollowersOtherListeners) {
  engine::GameObject* body = engine::GameObject::CreateIn(game_scene_, "Body");
  auto* follower = body->AddComponent<PathFollower>();
  std::vector<std::string> heard;
  // Set before the fader's Start, so the fader has to chain behind an existing listener.
  follower->SlidOverPoint = [&heard](PathFollower*, PathSliderPoint*) { heard.push_back("over"); };
  follower->SlidAwayFromPoint = [&heard](PathFollower*, PathSliderPoint*) {
    heard.push_back("away");
  };
  engine::GameObject* box = engine::GameObject::CreateIn(game_scene_, "Second");
  box->SetActive(false);
  auto* fader = box->AddComponent<MaterialFader>();
  fader->Entries() = {{10, renderers_[0]}};
  fader->SetFollower(follower);
  box->SetActive(true);
  Step();
  // Counts the fader's reactions through its error log: lacking controller and box, it logs one
  // error per arrival.
  auto fader_heard = [this] {
    std::vector<std::string> errors = Logged().Messages(engine::LogLevel::kError);
    return std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
      return e.find("arrived without its controller") != std::string::npos;
    });
  };
  // A null point will do, since the fader returns before using it when it has no controller.
  follower->SlidOverPoint(follower, nullptr);
  follower->SlidAwayFromPoint(follower, nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "away"}));
  EXPECT_EQ(fader_heard(), 1);  // the fader has no controller here: it says so
  // The copy carries the fader's handler inside it, so the later listener wraps the fader and
  // detaching cannot simply restore the handler that was there before.
  PathFollower::PointEventHandler before_later = follower->SlidOverPoint;
  follower->SlidOverPoint = [before_later, &heard](PathFollower* f, PathSliderPoint* p) {
    before_later(f, p);
    heard.push_back("later");
  };
  engine::DestroyImmediate(box);
  heard.clear();
  follower->SlidOverPoint(follower, nullptr);
  follower->SlidAwayFromPoint(follower, nullptr);
  // The first call reaches the original listener and then the later one; the second adds "away".
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "later", "away"}));
  // Still one: the fader's handler inside the wrapped copy no longer reports.
  EXPECT_EQ(fader_heard(), 1);
}

}  // namespace
}  // namespace cindral
