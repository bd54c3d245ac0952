// The click sound of every button below the component.
#include "game/mechanisms/scene/UiClickSound.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Gives each test a Menu canvas to put buttons under and a sound, click_, whose plays are counted.
// Tests add the component themselves, because which buttons exist before its first step matters.
class UiClickSoundTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    click_ = MakeSound("Click");
    root_ = engine::GameObject::CreateIn(game_scene_, "Menu");
    root_->AddComponent<engine::Canvas>();
  }
  engine::GameObject* MakeButton(const char* name, bool active = true) {
    engine::GameObject* object = engine::GameObject::Create(name, root_->GetTransform());
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    object->SetActive(active);
    return object;
  }
  // Calls the trigger directly, with no pointer input involved. The button must already have an
  // EventTrigger, so this works only after the component has started or the test added one.
  void Click(engine::GameObject* button) {
    engine::PointerEventData data(nullptr);
    button->GetComponent<engine::EventTrigger>()->OnPointerClick(data);
  }

  AudioEventReference click_;
  engine::GameObject* root_ = nullptr;
};

TEST_F(UiClickSoundTest, EveryButtonBelowClicksIncludingInactiveOnesAndOwnTriggersKeepTheirs) {
  engine::GameObject* plain = MakeButton("Plain");
  engine::GameObject* hidden = MakeButton("Hidden", false);
  engine::GameObject* own = MakeButton("Own");
  int own_calls = 0;
  // Added before the component starts, so Start finds this trigger and appends to it.
  own->AddComponent<engine::EventTrigger>()
      ->AddEntry(engine::EventTriggerType::kPointerClick)
      .AddListener([&](engine::BaseEventData*) { ++own_calls; });
  auto* sound = root_->AddComponent<UiClickSound>();
  sound->SetClickAudio(click_);
  Step();
  EXPECT_EQ(sound->ElementCount(), 3);

  Click(plain);
  EXPECT_EQ(Plays(click_), 1);
  Click(own);
  EXPECT_EQ(Plays(click_), 2);
  EXPECT_EQ(own_calls, 1);
  // Two entries on one trigger: the test's own and the one Start appended, which is why one click
  // reaches both listeners.
  EXPECT_EQ(own->GetComponent<engine::EventTrigger>()->Triggers().size(), 2u);
  // No step follows the activation, so the click can only sound through the entry added while the
  // button was inactive.
  hidden->SetActive(true);
  Click(hidden);
  EXPECT_EQ(Plays(click_), 3);
}

TEST_F(UiClickSoundTest, OnlyPointerDataWithAValidSoundPlays) {
  engine::GameObject* button = MakeButton("Button");
  auto* sound = root_->AddComponent<UiClickSound>();
  Step();
  Click(button);  // no sound set
  EXPECT_EQ(Plays(click_), 0);
  // Set after the listeners were added, yet the last click below plays it, since the sound is read
  // at click time.
  sound->SetClickAudio(click_);
  engine::BaseEventData other(nullptr);
  // The sound is valid by now, so only the plain event data can account for the silence.
  sound->OnPointerClick(&other);
  EXPECT_EQ(Plays(click_), 0);
  Click(button);
  EXPECT_EQ(Plays(click_), 1);
}

TEST_F(UiClickSoundTest, AButtonAddedAfterTheStartGetsNoClick) {
  auto* sound = root_->AddComponent<UiClickSound>();
  sound->SetClickAudio(click_);
  Step();
  engine::GameObject* late = MakeButton("Late");
  Step();
  // A null trigger shows that the second step did not search for buttons again.
  EXPECT_EQ(late->GetComponent<engine::EventTrigger>(), nullptr);
}

}  // namespace
}  // namespace cindral
