/*
 * Runs a button with an EventTrigger and a UiSoundTrigger through one engine step, fires pointer
 * events by hand and inspects the 2D audio sources that result; a second test leaves the
 * EventTrigger out and expects a logged error.
 */
#include "game/frontend/UiSoundTrigger.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventData.h"
#include "game/core/GameUtils.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class UiSoundTriggerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }
};

TEST_F(UiSoundTriggerTest, EachEntryPlaysItsClipOnItsPointerEvent) {
  engine::AudioClip click("Click", 1.0f);
  engine::AudioClip hover("Hover", 1.0f);
  auto* button = engine::GameObject::Create("Button");
  auto* trigger = button->AddComponent<engine::EventTrigger>();
  auto* sounds = button->AddComponent<UiSoundTrigger>();
  sounds->SetEntries({{engine::EventTriggerType::kPointerClick, &click, 0.5f},
                      {engine::EventTriggerType::kPointerEnter, &hover, 1.0f}});
  // Start adds the two entries during this step, so the trigger can only be counted and fired
  // afterwards.
  Step();
  EXPECT_EQ(trigger->Triggers().size(), 2u);
  engine::PointerEventData data(nullptr);
  trigger->OnPointerClick(data);
  std::vector<engine::AudioSource*> sources = GameUtils::Sources2D();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0]->Clip(), &click);
  EXPECT_EQ(sources[0]->Volume(), 0.5f);
  EXPECT_EQ(sources[0]->OutputAudioMixerGroup(), nullptr);
  trigger->OnPointerEnter(data);
  sources = GameUtils::Sources2D();
  // The click's source is still listed, so the hover clip is expected beside it at index 1.
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[1]->Clip(), &hover);
}

TEST_F(UiSoundTriggerTest, WithoutAnEventTriggerItLogsAndPlaysNothing) {
  engine::AudioClip click("Click", 1.0f);
  auto* sounds = engine::GameObject::Create("Label")->AddComponent<UiSoundTrigger>();
  sounds->SetEntries({{engine::EventTriggerType::kPointerClick, &click, 1.0f}});
  // Cleared right before the step, so the error found below can only come from it.
  Logged().Clear();
  Step();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no event trigger"));
}

}  // namespace
}  // namespace cindral
