/*
 * Exercises the animator directly, by reading and writing each property, and then through a
 * ThreeStateMotion on the same object that moves the value over time. The second test shows that
 * the motion finds the animator without being given a reference to it.
 */
#include "game/audio/AudioSourcePropertyAnimator.h"

#include <gtest/gtest.h>

#include "game/audio/AudioTestSupport.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using AudioSourcePropertyAnimatorTest = testing::AudioTest;

TEST_F(AudioSourcePropertyAnimatorTest, ReadsAndWritesPitchOrVolume) {
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Siren");
  auto* source = object->AddComponent<engine::AudioSource>();
  auto* animator = object->AddComponent<AudioSourcePropertyAnimator>();
  animator->SetAudioSource(source);
  animator->SetValue(1.5f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(animator->Value(), 1.5f);
  animator->SetProperty(AudioSourcePropertyAnimator::kVolume);
  animator->SetValue(0.25f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  // The volume write must leave the pitch from the earlier write alone.
  EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);

  // A value outside the enum: the read gives 0 and the write is dropped, so the volume keeps its
  // 0.25.
  animator->SetProperty(7);
  EXPECT_FLOAT_EQ(animator->Value(), 0.0f);
  animator->SetValue(0.9f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the property 7 is not known"));
}

TEST_F(AudioSourcePropertyAnimatorTest, AMotionOnTheObjectFadesTheVolume) {
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Hum");
  // Inactive during setup, so the motion wakes only once the animator has its source and property
  // and can read the starting volume of 0.5.
  object->SetActive(false);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetVolume(0.5f);
  auto* animator = object->AddComponent<AudioSourcePropertyAnimator>();
  animator->SetAudioSource(source);
  animator->SetProperty(AudioSourcePropertyAnimator::kVolume);
  auto* motion = object->AddComponent<ThreeStateMotion>();
  motion->SetReadScaleOnAwake(true);
  object->SetActive(true);
  motion->MoveToTargetB();
  // Each 0.25 s step takes 0.25 off the volume, so the way from 0.5 to 0 needs two.
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
  // Target A is the volume read on waking, so two steps lead back to 0.5.
  motion->MoveToTargetA();
  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
}

}  // namespace
}  // namespace cindral
