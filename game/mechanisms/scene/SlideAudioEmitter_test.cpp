/*
 * Drives the emitter by moving its object and stepping frames, then counts the plays of its sound.
 * The cases cover the interval, the adding up of small moves, the silence after a load and a
 * missing audio manager. Make has to come first in each test, since MoveBy and the counts use the
 * object and sound it creates.
 */
#include "game/mechanisms/scene/SlideAudioEmitter.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

using engine::Vector3;

class SlideAudioEmitterTest : public testing::FamilyTest {
 protected:
  SlideAudioEmitter* Make(float threshold, float interval = 0.1f) {
    sound_ = MakeSound("Slide");
    object_ = engine::GameObject::CreateIn(game_scene_, "Drawer");
    auto* emitter = object_->AddComponent<SlideAudioEmitter>();
    emitter->SetAudioEvent(sound_);
    emitter->SetMovementThreshold(threshold);
    emitter->SetMinimumInterval(interval);
    // Lets Start run, so the reference is taken at the origin before a test moves anything.
    Step();
    return emitter;
  }
  void MoveBy(float dx) {
    engine::Transform* t = object_->GetTransform();
    t->SetLocalPosition(t->LocalPosition() + Vector3(dx, 0, 0));
    Step();
  }

  AudioEventReference sound_;
  engine::GameObject* object_ = nullptr;
};

TEST_F(SlideAudioEmitterTest, AThresholdOfZeroPlaysOnEveryMoveButOncePerInterval) {
  Make(0.0f);
  Step(10);  // past the interval since the reference at start
  MoveBy(0.01f);
  EXPECT_EQ(Plays(sound_), 1);
  for (int i = 0; i < 5; ++i) MoveBy(0.01f);  // 5 frames of 1/60 s: inside 0.1 s
  EXPECT_EQ(Plays(sound_), 1);
  MoveBy(0.01f);
  EXPECT_EQ(Plays(sound_), 2);
  Step(20);  // standing still plays nothing
  EXPECT_EQ(Plays(sound_), 2);
}

TEST_F(SlideAudioEmitterTest, SmallStepsAddUpUntilTheyPassTheThreshold) {
  SlideAudioEmitter* emitter = Make(0.25f);
  Step(10);
  MoveBy(0.1f);
  MoveBy(0.1f);
  // The object is now 0.2 from the reference, under 0.25; the next step makes it 0.3 and plays.
  EXPECT_EQ(Plays(sound_), 0);
  EXPECT_EQ(emitter->LastPosition(), Vector3());
  MoveBy(0.1f);
  EXPECT_EQ(Plays(sound_), 1);
  EXPECT_NEAR(emitter->LastPosition().x, 0.3f, 1e-5f);
}

TEST_F(SlideAudioEmitterTest, AMoveMadeByLoadingASaveIsSilent) {
  SlideAudioEmitter* emitter = Make(0.0f);
  Step(10);
  // Set directly rather than through MoveBy, which would step a frame and let Update hear the move
  // before the load event.
  object_->GetTransform()->SetLocalPosition(Vector3(4, 0, 0));
  manager_->GameLoaded.Invoke(manager_);
  Step();
  EXPECT_EQ(Plays(sound_), 0);
  // The load handler itself moved the reference, so the Update in the step above saw a distance of
  // 0.
  EXPECT_EQ(emitter->LastPosition(), Vector3(4, 0, 0));
  // It leaves the save manager's event when it goes.
  engine::DestroyImmediate(object_);
  EXPECT_FALSE(manager_->GameLoaded.HasHandlers());
}

TEST_F(SlideAudioEmitterTest, WithoutAnAudioManagerItStillMovesItsReference) {
  SlideAudioEmitter* emitter = Make(0.0f);
  engine::DestroyImmediate(audio_->GetGameObject());
  // The object behind this pointer has just been destroyed.
  audio_ = nullptr;
  Step(10);
  MoveBy(0.5f);
  // The sound is skipped without a manager, but the reference must still follow the object.
  EXPECT_NEAR(emitter->LastPosition().x, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace cindral
