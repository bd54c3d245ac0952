// The HUD's set-up and its showing and hiding.
#include "game/playeraids/HudRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/TwitterKit.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/platform/TwitterShare.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/levelprops/HintDefinition.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {
namespace {

class HudRootTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The game's types go into the global registry before the scene is made, so they are already
    // registered when a test adds its first HudRoot.
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }
};

// The expected thresholds agree with the smaller of 4.5% of the width and 6% of the height, cut to
// whole pixels. 2048x1536 gives 92.16 both ways, so 92; 1334x750 gives 60.03 and 45, so 45;
// 1536x2048 gives 69.12 and 122.88, so 69. The last two cases show that either side can be the
// limiting one.
TEST_F(HudRootTest, TheDragThresholdFollowsTheScreen) {
  struct Case {
    int width;
    int height;
    int threshold;
  };
  const Case cases[] = {{2048, 1536, 92}, {1334, 750, 45}, {1536, 2048, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetResolution(c.width, c.height);
    // The earlier HUDs stay in the scene, so from the second case on this also checks that
    // Instance() gives the newest one.
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
    EXPECT_EQ(HudRoot::Instance(), hud);
    ASSERT_NE(hud->GetEventSystem(), nullptr);
    EXPECT_EQ(hud->GetEventSystem()->PixelDragThreshold(), c.threshold);
  }
  // Each HUD found the one event system the first made.
  EXPECT_EQ(engine::GameObject::Find("EventSystem")->GetComponents<engine::EventSystem>().size(),
            1u);
}


TEST_F(HudRootTest, WithoutAMessageBoxTheDismissalStillComes) {
  auto* hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
  int dismissed = 0;
  // The callback has to come before ShowMessageBox returns, since no step is made before the count
  // is read. A caller that waits for the dismissal is therefore not left hanging when no box is
  // set.
  hud->ShowMessageBox("HELLO", [&] { ++dismissed; }, 0, 0.0f, 0.0f);
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "The HUD has no message box"));
  hud->ShowMessageBox("HELLO", nullptr, 0, 0.0f, 0.0f);  // nobody waits: nothing to call
}

TEST_F(HudRootTest, TheOverlayCoversTheHudWhileAShareRuns) {
  engine::NativeConfiguration::Set(engine::TwitterKit::kConsumerKeyKey, "key");
  engine::NativeConfiguration::Set(engine::TwitterKit::kConsumerSecretKey, "secret");
  engine::TwitterKit::ScriptLogIn(true, 1);
  engine::TwitterKit::ScriptCompose(engine::TwitterKit::Outcome::kCancelled, 2);
  auto* hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
  engine::GameObject* overlay = engine::GameObject::Create("Overlay", hud->GetTransform());
  hud->SetOverlay(overlay);
  Step();
  // Switched off by hand before the share starts, so the active state seen two steps later can
  // only come from the share.
  overlay->SetActive(false);
  TwitterShare::Share("text", "link");
  Step(2);
  EXPECT_TRUE(overlay->ActiveSelf());
  // Two steps into the share the overlay is still up; after five in all it is gone, though the
  // share was cancelled and not sent.
  Step(3);
  EXPECT_FALSE(overlay->ActiveSelf());
  // A destroyed HUD no longer hears the share.
  engine::DestroyImmediate(hud->GetGameObject());
  TwitterShare::Share("text", "link");
  Step(4);
  EXPECT_EQ(TwitterShare::ShareEnded().Count(), 0);
}


// A HUD on an overlay canvas with its buttons, driven by touches through the event system.
class HudSceneTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // TapOn relies on this size: the centre it measures from is (512, 384), half of 1024x768.
    engine::Screen::SetResolution(1024, 768);
    testing::UseStringTable(Localization::kDefaultLanguage, {{"LAMP_H1", "Look up"}});
    scene_ = MakeSaveScene("Game", true);
    engine::GameObject* canvas = engine::GameObject::CreateIn(scene_, "HudCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    group_ = canvas->AddComponent<engine::CanvasGroup>();
    hud_ = canvas->AddComponent<HudRoot>();
    hud_->SetHudGroup(group_);
    hud_->SetRaycastGroups({engine::Ref<engine::CanvasGroup>(group_)});
    // Positions are offsets from the parent's centre. On the screen the goggles button is at (112,
    // 684), the lens button inside it at (112, 584) and the hint button at (912, 684), so no two
    // of the 80x80 squares overlap and a tap meets one button.
    goggles_button_ = MakeButton(canvas, "GogglesButton", {-400, 300}, [this] { hud_->OnGogglesButton(); });
    lens_button_ = MakeButton(goggles_button_, "LensButton", {0, -100}, [this] { hud_->OnLensButton(); });
    hint_button_ = MakeButton(canvas, "HintButton", {400, 300}, [this] { hud_->OnHintButton(); });
    std::vector<engine::Ref<engine::GameObject>> icons;
    // The order matters: the icon for no lens comes first, so the icon of a lens stands one place
    // after the lens's own index.
    for (const char* name : {"NoLens", "RedLens"}) {
      icons.push_back(engine::GameObject::Create(name, goggles_button_->GetTransform()));
    }
    hud_->SetGogglesButtonObject(goggles_button_);
    hud_->SetLensIcons(icons);
    hud_->SetHintButton(hint_button_);
    goggles_ = engine::GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    goggles_->SetLensNames({"Red"});
    text_ = engine::GameObject::CreateIn(scene_, "HintText")->AddComponent<HintTextManager>();
    hints_ = engine::GameObject::CreateIn(scene_, "Hints")->AddComponent<HintManager>();
    // This first step lets the components settle with everything wired up; the tests count on its
    // results, such as the goggles button being hidden until the goggles are obtained.
    Step();
  }

  engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name,
                                 engine::Vector2 at, std::function<void()> click) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->GetTransform());
    auto* image = object->AddComponent<engine::Image>();
    image->GetRectTransform()->SetSizeDelta({80, 80});
    image->GetRectTransform()->SetAnchoredPosition(at);
    auto* button = object->AddComponent<engine::Button>();
    // The listener holds its own copy of click, because the parameter is gone once MakeButton
    // returns. The event data is not needed.
    button->OnClick().AddListener([click](engine::BaseEventData*) { click(); });
    return object;
  }

  // A finger down and up at the centre of the object (canvas at scale 1).
  void TapOn(engine::GameObject* object) {
    engine::Vector2 at = object->GetComponent<engine::RectTransform>()->AnchoredPosition();
    // An anchored position is relative to the parent, so a button nested in another needs the
    // parent's offset too: the lens button's (0, -100) plus (-400, 300) gives (-400, 200). One
    // level is added, which is as deep as the buttons here go.
    if (object->Parent() != nullptr && object->Parent() != group_->GetGameObject()) {
      at = at + object->Parent()->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    Touches().TouchDown(0, 512 + at.x, 384 + at.y);
    // Down and up fall in separate steps, so the event system gets to see the finger held before
    // it is lifted.
    Step();
    Touches().TouchUp(0);
    Step();
  }

  // Turns seconds into steps at 60 a second. The added half rounds to the nearest step, so a
  // product that lands just under a whole number does not lose one: 0.35 s gives 21 steps and 1.2
  // s gives 72.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Scene* scene_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  HudRoot* hud_ = nullptr;
  engine::GameObject* goggles_button_ = nullptr;
  engine::GameObject* lens_button_ = nullptr;
  engine::GameObject* hint_button_ = nullptr;
  GogglesController* goggles_ = nullptr;
  HintTextManager* text_ = nullptr;
  HintManager* hints_ = nullptr;
};

TEST_F(HudSceneTest, TheEyepieceLensAndHintButtonsAnswerTouches) {
  // Not obtained: no button.
  EXPECT_FALSE(goggles_button_->ActiveSelf());
  goggles_->AddGoggles();
  ASSERT_TRUE(hud_->IsGogglesButtonVisible());
  EXPECT_TRUE(goggles_->CanToggle());
  TapOn(goggles_button_);
  EXPECT_TRUE(goggles_->IsActive());
  TapOn(goggles_button_);
  EXPECT_FALSE(goggles_->IsActive());

  TapOn(lens_button_);
  EXPECT_EQ(goggles_->SelectedLensIndex(), 0);
  hud_->SetGogglesButton(true);
  // Lens 0 is selected, so the icon at place 1, RedLens, shows and the one at place 0 does not.
  EXPECT_FALSE(goggles_button_->GetTransform()->Find("NoLens")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(goggles_button_->GetTransform()->Find("RedLens")->GetGameObject()->ActiveSelf());
  // Red is the sole lens, so the next tap runs past the end of the list and comes back to -1, no
  // lens.
  TapOn(lens_button_);
  EXPECT_EQ(goggles_->SelectedLensIndex(), -1);

  HintDefinition lamp;
  lamp.SetSceneName("Game");
  lamp.SetObjectPath("/Lamp");
  lamp.SetHintSets({"LAMP"});
  // The button must still be hidden right after the puzzle becomes active and be there after 1.2
  // s, which is 72 steps against the 60 of the delay.
  lamp.SetDelay(1.0f);
  hints_->AddDefinition(lamp);
  hints_->SetPuzzleActiveByKey(lamp.Key(), true);
  EXPECT_FALSE(hint_button_->ActiveSelf());
  StepSeconds(1.2f);
  ASSERT_TRUE(hint_button_->ActiveSelf());
  TapOn(hint_button_);
  EXPECT_TRUE(hints_->IsTextOpen());
  // Text() gives the string key and not the translated "Look up". The key is the name of the hint
  // set followed by "_H1".
  EXPECT_EQ(text_->Text(), "LAMP_H1");

  // The controller's interface test sees the HUD's buttons only.
  EXPECT_TRUE(hud_->RaycastHud({512 + 400, 384 + 300}));
  // The middle of the screen lies outside all three buttons, so the canvas itself does not count
  // as a hit.
  EXPECT_FALSE(hud_->RaycastHud({512, 384}));
}

TEST_F(HudSceneTest, FadesRunOneAfterTheOtherAndADeactivatedFadeDoesNotBlockTheNext) {
  // Both fades are asked for in the same frame. The second must wait for the first: if it replaced
  // it, the alpha would not get down to 0.01 below.
  hud_->FadeHud(false);
  hud_->FadeHud(true);
  Step();
  EXPECT_TRUE(hud_->IsFading());
  EXPECT_FALSE(group_->Interactable());
  // The limit of 2000 steps is about 33 s, so a fade that gets stuck fails the test instead of
  // hanging it.
  ASSERT_TRUE(StepUntil([this] { return group_->Alpha() <= 0.01f; }, 2000));
  // The second fade begins once the first ends; still not interactable.
  Step(2);
  EXPECT_TRUE(hud_->IsFading());
  EXPECT_FALSE(group_->Interactable());
  ASSERT_TRUE(StepUntil([this] { return !hud_->IsFading(); }, 2000));
  EXPECT_TRUE(group_->Interactable());
  EXPECT_GE(group_->Alpha(), 0.99f);

  // A fade ended by deactivating the HUD leaves no fade running.
  hud_->FadeHud(false);
  Step(3);
  hud_->GetGameObject()->SetActive(false);
  Step();
  hud_->GetGameObject()->SetActive(true);
  EXPECT_FALSE(hud_->IsFading());
  hud_->FadeHud(true);
  // If the interrupted fade still counted as running, this one would wait for it for ever and the
  // step limit would be reached.
  ASSERT_TRUE(StepUntil([this] { return !hud_->IsFading(); }, 2000));
  EXPECT_TRUE(group_->Interactable());
}

TEST_F(HudSceneTest, PanelAnimationsSwitchRaycastBlocking) {
  auto* animation = hud_->GetGameObject()->AddComponent<engine::Animation>();
  // The vector owns the clips while the HUD is handed bare pointers, so it has to outlive their
  // use in this test.
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  for (const char* name : {"HudShow", "HudHide"}) {
    clips.push_back(engine::MakeObject<engine::AnimationClip>());
    clips.back()->SetName(name);
    clips.back()->SetLength(0.5f);
  }
  hud_->SetPanelAnimation(animation, {clips[0].get(), clips[1].get()});
  hud_->PlayPanelAnimation(false, false);
  // Read without a step in between: hiding takes the blocking away within the call.
  EXPECT_FALSE(group_->BlocksRaycasts());
  hud_->PlayPanelAnimation(true, true);
  Step();
  EXPECT_FALSE(group_->BlocksRaycasts());  // off while the clip plays
  EXPECT_TRUE(animation->IsPlaying("HudShow"));
  // With the step above this makes 37 steps, past the 30 that the 0.5 s clip lasts. Blocking comes
  // back with the end of the clip, so touches cannot hit a panel that is still moving.
  StepSeconds(0.6f);
  EXPECT_TRUE(group_->BlocksRaycasts());
}

TEST_F(HudSceneTest, TheLeaveAreaPanelIsCancelledOnlyAfterItsMinimumTime) {
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "LeavePanel");
  object->AddComponent<engine::Canvas>();
  auto* panel_group = object->AddComponent<engine::CanvasGroup>();
  auto* panel = object->AddComponent<WorldSpaceUiPanel>();
  hud_->SetWorldSpacePanel(panel);
  Step();
  EXPECT_EQ(hud_->CurrentPanel(), panel);
  panel->Show(false);
  EXPECT_FALSE(group_->BlocksRaycasts());
  StepSeconds(0.3f);
  // Closing is refused at 0.3 s and accepted at 0.6 s, so the minimum time lies between the two. A
  // refused Close is not remembered: the panel is still showing until Close is called again.
  panel->Close();
  EXPECT_TRUE(panel->IsShowing());
  StepSeconds(0.3f);
  panel->Close();
  EXPECT_FALSE(panel->IsShowing());
  // The HUD gets its touches back as soon as Close is accepted, before the panel has finished
  // running back.
  EXPECT_TRUE(group_->BlocksRaycasts());
  float timer = panel->Timer();
  EXPECT_NEAR(timer, 0.6f, 0.02f);
  // It runs back at 1.5 times real time: 0.4 s.
  StepSeconds(0.35f);
  // After 21 steps 0.35 × 1.5 = 0.525 of the 0.6 has been run back, leaving 0.075. The end comes
  // at about step 24, so the 6 further steps below go past it.
  EXPECT_TRUE(panel->Enabled());
  StepSeconds(0.1f);
  EXPECT_FALSE(panel->Enabled());
  EXPECT_EQ(panel_group->Alpha(), 0.0f);

  // Deactivated while showing, it gives the HUD its touches back.
  panel->Show(false);
  StepSeconds(0.2f);
  EXPECT_FALSE(group_->BlocksRaycasts());
  // Only 0.2 s have gone by, less than the 0.3 s at which Close was refused, so deactivating is
  // not held to the minimum time. The checks follow without a step: the release happens inside
  // SetActive.
  object->SetActive(false);
  EXPECT_TRUE(group_->BlocksRaycasts());
  EXPECT_FALSE(panel->IsShowing());
}

TEST_F(HudSceneTest, ALeaveAreaPanelOfNoDurationIsOverAtOnceWithoutNaN) {
  engine::GameObject* object = engine::GameObject::CreateIn(scene_, "LeavePanel");
  object->AddComponent<engine::Canvas>();
  auto* panel_group = object->AddComponent<engine::CanvasGroup>();
  auto* panel = object->AddComponent<WorldSpaceUiPanel>();
  panel->SetDuration(0.0f);
  Step();
  panel->Show(false);
  // A progress worked out as elapsed time over duration would be 0 / 0 here, which is NaN. It is
  // looked for both right after Show and after a step, and that one step also ends the panel
  // without a Close.
  EXPECT_FALSE(std::isnan(panel_group->Alpha()));
  Step();
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(std::isnan(panel_group->Alpha()));
}

// The HUD's message box and found-item prompt, asked for through the HUD and closed by real
// touches on the game's input manager.
class HudMessagesTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    testing::UseStringTable(Localization::kDefaultLanguage,
                            {{"HELLO", "Hello"}, {"KEY_NAME", "Key"}});
    MakeGameScene();
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    hud_ = hud->AddComponent<HudRoot>();
    box_ = hud->AddComponent<MessageBox>();

    box_object_ = engine::GameObject::Create("Box", hud->GetTransform());
    box_animation_ = box_object_->AddComponent<engine::Animation>();
    // One clip for each position, so the clip that plays tells where the box was put.
    for (const char* name : MessageBox::kShowClips) AddClip(box_animation_, name, 1.0f);
    AddClip(box_animation_, MessageBox::kHideClip, 1.0f);
    box_->SetBoxAnimation(box_animation_);
    engine::GameObject* label = engine::GameObject::Create("Label", box_object_->GetTransform());
    label_ = label->AddComponent<engine::Text>();
    box_->SetText(label->AddComponent<LocalizeText>());
    // The box starts inactive, so a test that finds it active knows that the HUD's request brought
    // it up.
    box_object_->SetActive(false);

    engine::GameObject* prompt = engine::GameObject::Create("Prompt", hud->GetTransform());
    engine::Animation* prompt_animation = prompt->AddComponent<engine::Animation>();
    // The closing clip's 0.5 s is how long the prompt stays around after its dismissing touch, and
    // the tests step past it before they expect the prompt to be gone.
    AddClip(prompt_animation, "PromptOut", 0.5f);
    popup_ = prompt->AddComponent<FoundItemPopup>();
    popup_->SetPanelAnimation(prompt_animation);
    popup_->SetClips("PromptIn", "PromptOut");
    engine::GameObject* title = engine::GameObject::Create("Title", prompt->GetTransform());
    title_ = title->AddComponent<engine::Text>();
    popup_->SetTitle(title->AddComponent<LocalizeText>());

    examine_text_ = engine::GameObject::Create("ExamineText", hud->GetTransform());
    hud_->SetMessageBox(box_);
    hud_->SetItemPrompt(popup_);
    hud_->SetExamineText(examine_text_);
    item_.SetName("Key");
    item_.SetTextKey("KEY_NAME");
    Step();
  }

  void AddClip(engine::Animation* animation, const char* name, float length) {
    // The fixture owns the clip and the animation gets a bare pointer. Each clip has its own
    // allocation, so its address holds when the vector grows.
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, length));
    animation->AddClip(clips_.back().get(), name);
  }

  HudRoot* hud_ = nullptr;
  MessageBox* box_ = nullptr;
  engine::GameObject* box_object_ = nullptr;
  engine::Animation* box_animation_ = nullptr;
  engine::Text* label_ = nullptr;
  FoundItemPopup* popup_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::GameObject* examine_text_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  InventoryItemData item_;
};

TEST_F(HudMessagesTest, AMessageBoxWaitsItsDelaysAndTheClosingTouchGoesOnToTheGame) {
  int dismissed = 0;
  // Position 1, shown after 0.25 s and then locked for another 0.5 s.
  hud_->ShowMessageBox("HELLO", [&] { ++dismissed; }, 1, 0.25f, 0.5f);
  Step(6);                           // 0.1 s
  EXPECT_FALSE(TouchReachesGame());  // waiting: dropped
  EXPECT_FALSE(box_object_->ActiveSelf());
  // 16 steps in all, about 0.267 s.
  Step(10);  // past 0.25 s
  ASSERT_TRUE(box_object_->ActiveSelf());
  EXPECT_TRUE(box_animation_->IsPlaying(MessageBox::kShowClips[1]));
  EXPECT_EQ(label_->GetText(), "Hello");
  EXPECT_FALSE(TouchReachesGame());  // shown but locked: dropped, the box stays
  EXPECT_EQ(dismissed, 0);
  // The steps made here now come to 46, about 0.767 s, just past 0.25 + 0.5 = 0.75 s.
  Step(30);  // past the dismiss delay
  EXPECT_TRUE(TouchReachesGame());
  // The callback comes with the touch and does not wait for the hide clip, which has only begun.
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(box_animation_->IsPlaying(MessageBox::kHideClip));
  EXPECT_FALSE(input_manager_->HasInterceptor());
  // A second touch during the hide clip goes straight to the game and must not dismiss the box
  // again.
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(dismissed, 1);
}

TEST_F(HudMessagesTest, TheExamineTextMovesABottomBoxToTheTop) {
  struct Case {
    bool examining;
    int asked;
    int shown;
  };
  // Position 0 is the bottom and 2 the top. Just the second case is moved, from 0 to 2; the middle
  // stays put while examining, and a box asked for at the top stays there without it.
  const Case cases[] = {{false, 0, 0}, {true, 0, 2}, {true, 1, 1}, {false, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.examining << " " << c.asked);
    examine_text_->SetActive(c.examining);
    hud_->ShowMessageBox("HELLO", nullptr, c.asked, 0.0f, 0.0f);
    Step(7);
    EXPECT_EQ(box_->Position(), c.shown);
    EXPECT_TRUE(box_animation_->IsPlaying(MessageBox::kShowClips[c.shown]));
    // This touch also closes the box, so the next case does not begin with one still up.
    EXPECT_TRUE(TouchReachesGame());
  }
}

TEST_F(HudMessagesTest, TheItemPromptSwallowsTouchesAndReportsItsDismissalOnce) {
  int dismissed = 0;
  hud_->ShowItemAddedPrompt(&item_, [&] { ++dismissed; });
  EXPECT_EQ(title_->GetText(), "Key");
  Step(16);                          // about 0.3 s
  EXPECT_FALSE(TouchReachesGame());  // too early: nothing happens
  EXPECT_EQ(dismissed, 0);
  EXPECT_FALSE(popup_->IsClosing());
  // 46 steps, about 0.77 s, are now enough for the touch to count. Unlike the message box, the
  // prompt keeps the touch that closes it from the game.
  Step(30);
  EXPECT_FALSE(TouchReachesGame());  // the dismissing touch stays with the prompt too
  EXPECT_EQ(dismissed, 1);
  // 40 steps are about 0.67 s, longer than the 0.5 s closing clip, after which the prompt switches
  // its object off.
  Step(40);
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(dismissed, 1);
}

TEST_F(HudMessagesTest, APromptAndABoxUpTogetherEachCloseOnceAndFreeTheTouches) {
  // The later one takes the touches first; the earlier one takes them back when it closes.
  for (bool prompt_first : {true, false}) {
    SCOPED_TRACE(prompt_first ? "prompt first" : "box first");
    int boxes = 0;
    int prompts = 0;
    // The callbacks refer to the counters of this round of the loop, so both messages have to be
    // closed before the round ends.
    auto box = [&] { hud_->ShowMessageBox("HELLO", [&] { ++boxes; }, 0, 0.0f, 0.0f); };
    auto prompt = [&] { hud_->ShowItemAddedPrompt(&item_, [&] { ++prompts; }); };
    if (prompt_first) {
      prompt();
      box();
    } else {
      box();
      prompt();
    }
    Step(40);  // both past their delays
    // Whether this touch goes on to the game is left unchecked; the counters below tell which of
    // the two it closed.
    TouchReachesGame();
    EXPECT_EQ(prompt_first ? boxes : prompts, 1);
    EXPECT_EQ(prompt_first ? prompts : boxes, 0);
    Step();
    EXPECT_TRUE(input_manager_->HasInterceptor());  // the earlier one is still up
    TouchReachesGame();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(prompts, 1);
    Step(40);
    EXPECT_FALSE(input_manager_->HasInterceptor());
    EXPECT_TRUE(TouchReachesGame());
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(prompts, 1);
  }
}

}  // namespace
}  // namespace cindral
