// The game controller: entering and leaving an area streamed from its bundle, the screen
// transitions and the entry spin-up, and the leave-area question.
#include "game/core/CindralController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Screen.h"
#include "game/core/ControllerTestSupport.h"
#include "game/core/SceneLoader.h"
#include "game/core/ThreadPriority.h"
#include "game/mechanisms/scene/AreaEntrySpinUp.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/rendering/PostFXController.h"
#include "game/scenefx/views/CameraTextureToggle.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using testing::ControllerTest;

// ---- areas ----

TEST_F(ControllerTest, EnteringAnAreaRaisesItsEventsInOrderAndLeavingRestoresTheHubsLights) {
  StartNewGame();
  // Drops what starting the game raised, so that the comparison below sees the entry's events
  // alone.
  events_.clear();
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  EXPECT_TRUE(controller_->IsSubLevelPending());
  EXPECT_TRUE(controller_->IsInputBlocked());
  // Ready is the last event of an entry and may come frames after Loaded, because it waits for the
  // camera move to end.
  ASSERT_TRUE(
      StepUntil([this] { return !events_.empty() && events_.back() == "Ready The Garden"; }, 300));
  EXPECT_EQ(events_, (std::vector<std::string>{"Loading Garden", "Activating Garden",
                                               "Loaded Garden", "Ready The Garden"}));
  EXPECT_EQ(controller_->CurrentAreaIndex(), kGarden);
  EXPECT_EQ(controller_->CurrentAreaSceneName(), "Garden");
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Garden");
  EXPECT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  EXPECT_EQ(slots_->LevelIndex(), kGarden);
  EXPECT_EQ(areas_->GetState(kGarden), SubLevelEntry::kVisited);
  EXPECT_FALSE(lamp_->GetGameObject()->ActiveSelf());
  // -1 has every bit set, so the mask of 0 used during the activation has been undone.
  EXPECT_EQ(camera_->CullingMask(), -1);
  // A wait of its own, since input is released by the end of the fade-in and not by the Ready
  // event.
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));

  events_.clear();
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);  // ignored while leaving
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  // One event shows that the second ExitSubLevel call did not start a second exit; the block count
  // of 0 further down shows that it took no extra input block.
  EXPECT_EQ(events_, (std::vector<std::string>{"Unloaded The Garden"}));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_TRUE(lamp_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(spare_->GetGameObject()->ActiveSelf());  // was off before
  EXPECT_EQ(slots_->LevelIndex(), -1);
  EXPECT_EQ(controller_->CurrentFace(), hub_);  // the exit face's parent
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), kGameScene);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  // The exit asks for the unload, but the scene may take some more frames to go.
  ASSERT_TRUE(
      StepUntil([] { return engine::SceneManager::GetSceneByName("Garden") == nullptr; }, 60));
}

TEST_F(ControllerTest, TheEntryFadeShowsTheRegisteredWarmUpOnce) {
  StartNewGame();
  engine::GameObject* warm_up = engine::GameObject::CreateIn(game_scene_, "WarmUp");
  engine::GameObject::Create("WarmUpCamera", warm_up->GetTransform())
      ->AddComponent<engine::Camera>();
  warm_up->AddComponent<CameraTextureToggle>();
  // Instance() serves as the probe here: it is set once the component exists and becomes null when
  // the warm-up has been shown.
  ASSERT_NE(CameraTextureToggle::Instance(), nullptr);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  // One frame into a 0.2 s fade, so the screen is not covered yet.
  Step();
  EXPECT_NE(CameraTextureToggle::Instance(), nullptr) << "not before the screen is covered";
  ASSERT_TRUE(StepUntil([] { return CameraTextureToggle::Instance() == nullptr; }, 300));
  EXPECT_FALSE(warm_up->ActiveSelf());
  ASSERT_NE(FadeManager::Instance(), nullptr);
  EXPECT_FALSE(FadeManager::Instance()->IsClear()) << "drawn under the cover";
}

TEST_F(ControllerTest, AnEntryThatCannotHappenLeavesInputFree) {
  StartNewGame();
  controller_->EnterSubLevelBlack("Nowhere", 0.2f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Nowhere' is not an area"));
  // An unknown name is refused before the input counter is raised.
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  // The kitchen's bundle is missing: its load fails and the entry is abandoned.
  areas_->SubLevels()[kKitchen].state = SubLevelEntry::kLocked;
  controller_->EnterSubLevelBlack("Kitchen", 0.2f);
  // This entry passes the first checks and takes its input block, so the wait ends when
  // AbandonEntry puts the pending index back to -1. The lines after it check that the block and
  // the camera's mask were given back.
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsSubLevelPending(); }, 300));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "is abandoned"));
  EXPECT_EQ(camera_->CullingMask(), -1);
}

TEST_F(ControllerTest, AreaLocksAreRelayedWithTheirEvents) {
  StartNewGame();
  // Both handlers write into one list, so the final comparison checks the order as well as the
  // content.
  std::vector<std::string> seen;
  controller_->SubLevelLocked.Add(
      [&seen](engine::Object*, const SubLevelEventArgs& a) { seen.push_back("lock " + a.Name); });
  controller_->SubLevelUnlocked.Add(
      [&seen](engine::Object*, const SubLevelEventArgs& a) { seen.push_back("open " + a.Name); });
  controller_->LockSubLevel("Kitchen");
  // Locked does not mean unavailable: a locked area can still be loaded.
  EXPECT_TRUE(controller_->IsSubLevelLoadable("Kitchen"));
  controller_->UnlockSubLevel("Kitchen");
  EXPECT_TRUE(controller_->IsSubLevelUnlocked("Kitchen"));
  // True although the area was not entered, because IsSubLevelVisited accepts an unlocked area
  // too.
  EXPECT_TRUE(controller_->IsSubLevelVisited("Kitchen"));
  EXPECT_FALSE(controller_->IsSubLevelUnreached("Kitchen"));
  EXPECT_EQ(seen, (std::vector<std::string>{"lock Kitchen", "open Kitchen"}));
}

// ---- screen transitions and the entry spin-up ----

class AreaTransitionTest : public ControllerTest {
 protected:
  // The running game at the hub with the camera's two transition effects and the scene's
  // transition held by the controller.
  void StartWithTransition() {
    StartNewGame();
    engine::GameObject* effects = engine::GameObject::CreateIn(game_scene_, "Effects");
    blur_ = effects->AddComponent<TransitionBlurFX>();
    overlay_ = effects->AddComponent<ScreenOverlayFX>();
    effects->AddComponent<PostFXController>();
    transition_ =
        engine::GameObject::CreateIn(game_scene_, "Transition")->AddComponent<PostEffectTransition>();
    TransitionSettings exit;
    exit.type = static_cast<int>(TransitionType::kLinearIn);
    exit.first_amount = 1.0f;
    exit.second_amount = 1.0f;
    exit.speed = 0.5f;
    transition_->SetLevelExitTransition(exit);
    controller_->SetTransitionEffect(transition_);
    // Gives the transition a frame to pick up the effects; without them the later checks on blur
    // and overlay would have nothing to see.
    Step();
    // An ASSERT in a helper returns from the helper alone, so a test that called it records the
    // failure but carries on.
    ASSERT_TRUE(transition_->HasEffects());
  }

  // Looks at the amounts as well as the enabled flags, since a disabled effect with an amount left
  // over would show it when next enabled.
  bool EffectsOff() const {
    return !blur_->Enabled() && !overlay_->Enabled() && blur_->AmountX() == 0.0f &&
           overlay_->Amount() == 0.0f;
  }

  // These three are null until StartWithTransition has run; the components belong to objects in
  // the game scene.
  TransitionBlurFX* blur_ = nullptr;
  ScreenOverlayFX* overlay_ = nullptr;
  PostEffectTransition* transition_ = nullptr;
};

TEST_F(AreaTransitionTest, LeavingAnAreaPlaysTheExitTransitionAndBothFadesResetIt) {
  StartWithTransition();
  // Something left the effects on going in (the spin-up's transition): the entry resets them.
  transition_->RunTransition(static_cast<int>(TransitionType::kLinearIn), {}, 1.0f, 1.0f, 1.0f);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  // IsInSubLevel turns true in the same OnSubLevelSceneLoaded call that resets the effects, so
  // they can be checked without another step.
  ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
  EXPECT_FALSE(blur_->Enabled());
  EXPECT_FALSE(overlay_->Enabled());
  // Waits for the transition as well, so that IsRunning after the exit call can be put down to the
  // exit's own transition.
  ASSERT_TRUE(StepUntil(
      [this] { return !controller_->IsInputBlocked() && !transition_->IsRunning(); }, 300));

  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.5f);
  // Checked without a step, because ExitSubLevel starts the transition itself.
  EXPECT_TRUE(transition_->IsRunning());
  EXPECT_TRUE(blur_->Enabled());
  // Ten frames are about 0.17 s, well inside the 0.5 s fade, so the amount is read before the exit
  // resets it.
  Step(10);
  EXPECT_GT(blur_->AmountX(), 0.0f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(blur_->Enabled());
  EXPECT_FALSE(overlay_->Enabled());
}

TEST_F(AreaTransitionTest, WithoutATransitionTheAreasComeAndGoAsBefore) {
  StartNewGame();
  // The premise of the test: with a null transition the controller skips its transition calls, and
  // entry and exit still have to balance the input counter.
  ASSERT_EQ(controller_->TransitionEffect(), nullptr);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

class SpinUpTest : public AreaTransitionTest {
 protected:
  void MakeControl() {
    StartWithTransition();
    // The fixture owns the clip because the animation is handed a plain pointer. It loops, so the
    // machine can keep turning for longer than the clip's 2 s.
    spin_clip_ = std::make_unique<engine::AnimationClip>("Spin", 2.0f);
    spin_clip_->SetWrapMode(engine::WrapMode::Loop);
    engine::GameObject* machine = engine::GameObject::CreateIn(game_scene_, "Machine");
    machine_ = machine->AddComponent<engine::Animation>();
    machine_->SetClip(spin_clip_.get());
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "SpinControl");
    control_ = object->AddComponent<AreaEntrySpinUp>();
    control_->SetAreaScene("Garden");
    control_->SetSpinClip("Spin");
    control_->SetSpeedRamps({AnimationSpeedRamp{machine_, 1.0f, 2.0f}});
    control_->SetTransition({0.5f, 0.5f}, 0.5f, 0.25f);
    // Two times shape the tests below: holding for 0.5 s, about 30 frames, activates the control,
    // and the entry then waits for at least 1 s of spinning.
    control_->SetMinSpinTime(1.0f);
    control_->SetHoldTime(0.5f);
    Step();
  }

  std::unique_ptr<engine::AnimationClip> spin_clip_;
  engine::Animation* machine_ = nullptr;
  AreaEntrySpinUp* control_ = nullptr;
};

TEST_F(SpinUpTest, PressingAndReleasingOnlySwitchesThePreloadPriority) {
  MakeControl();
  struct Case {
    bool press;
    ThreadPriority priority;
  };
  // The cases run in sequence on one control, each from the state the one before left. The last
  // one leaves it pressed, hence the Release after the loop.
  for (Case c : {Case{true, ThreadPriority::kHigh}, Case{false, ThreadPriority::kBelowNormal},
                 Case{true, ThreadPriority::kHigh}}) {
    if (c.press) {
      control_->Press();
    } else {
      control_->Release();
    }
    EXPECT_EQ(SceneLoader::LoadingPriority(), c.priority);
    // Five frames are about 0.08 s, far below the 0.5 s hold, so the priority changes without
    // activating the control.
    Step(5);
  }
  EXPECT_FALSE(control_->Activated());
  control_->Release();
  Step(60);  // released, the hold falls back and nothing starts
  EXPECT_EQ(control_->HoldTimer(), 0.0f);
  EXPECT_FALSE(control_->Activated());
  EXPECT_FALSE(controller_->IsSubLevelPending());
}

TEST_F(SpinUpTest, AHeldControlWindsTheMachinesUpAndEntersTheAreaAfterItsMinimumTime) {
  MakeControl();
  float fov = camera_->FieldOfView();
  control_->Press();
  // Sixty frames allow twice the hold time.
  ASSERT_TRUE(StepUntil([this] { return control_->Activated(); }, 60));
  EXPECT_TRUE(control_->Spinning());
  engine::AnimationState* spin = machine_->GetState("Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(machine_->IsPlaying());
  EXPECT_LT(spin->Speed(), 0.1f);  // started at 0 and ramping
  EXPECT_TRUE(FadeManager::Instance()->IsFadingOut());  // the white flash
  EXPECT_TRUE(driver_->hold_field_of_view);
  EXPECT_TRUE(transition_->IsRunning());
  EXPECT_TRUE(blur_->Enabled());

  // The field of view moves by rate x dt x dt of the way each frame.
  float before = camera_->FieldOfView();
  // One frame, with 40 as the target and 4 as the rate. From 60, at dt 1/60, the factor is 4/3600
  // = 0.0011, which moves the view by about 0.022 to 59.978. With a single dt it would move by
  // 1.33, far outside the tolerance of 1e-4.
  Step();
  float dt = kFrameTime;
  EXPECT_NEAR(camera_->FieldOfView(), before + (40.0f - before) * (4.0f * dt * dt), 1e-4f);
  EXPECT_LT(camera_->FieldOfView(), fov);

  ASSERT_TRUE(StepUntil([this] { return controller_->IsSubLevelPending(); }, 300));
  // The entry has to come promptly once the minimum is reached: from 1 s, less a rounding margin,
  // to two frames later, about 1.033 s.
  EXPECT_GE(control_->SpinTimer(), 1.0f - 1e-4f);
  EXPECT_LT(control_->SpinTimer(), 1.0f + 2.0f * kFrameTime);
  // The control has already reset itself here, while the entry is still pending and the area is
  // not yet current.
  EXPECT_FALSE(control_->Spinning());
  EXPECT_FALSE(control_->Held());
  EXPECT_EQ(control_->HoldTimer(), 0.0f);
  EXPECT_GT(spin->Speed(), 0.8f);
  ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
  // OnSubLevelSceneLoaded lets go of the field of view in the call that makes the area current.
  EXPECT_FALSE(driver_->hold_field_of_view);
  EXPECT_TRUE(EffectsOff());  // reset behind the cover

  // Back at the hub the control can be used again.
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(control_->Activated());
}

TEST_F(SpinUpTest, AnAreaThatIsNotReadyKeepsTheWindUpGoing) {
  MakeControl();
  // Another area's load holds the streaming: the garden cannot get ready.
  areas_->LoadSubLevelScene(kAttic, nullptr, true);
  control_->Press();
  ASSERT_TRUE(StepUntil([this] { return control_->Activated(); }, 60));
  // 150 frames are 2.5 s, well past the 1 s minimum, so what still holds the entry back is the
  // area that is not ready.
  Step(150);
  EXPECT_TRUE(control_->Spinning());
  EXPECT_FALSE(controller_->IsSubLevelPending());
  EXPECT_GT(control_->SpinTimer(), 2.0f);
  EXPECT_LT(camera_->FieldOfView(), 60.0f);
}

// ---- the leave-area question ----

class LeaveAreaTest : public ControllerTest {
 protected:
  // The running game inside the garden, at its first face, with the HUD's leave-area panel.
  void EnterGarden() {
    StartNewGame();
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    hud->AddComponent<engine::Canvas>();
    hud->AddComponent<engine::CanvasGroup>();
    auto* root = hud->AddComponent<HudRoot>();
    engine::GameObject* object = engine::GameObject::Create("LeavePanel", hud->GetTransform());
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    panel_ = object->AddComponent<WorldSpaceUiPanel>();
    root->SetWorldSpacePanel(panel_);
    controller_->EnterSubLevelBlack("Garden", 0.2f);
    // Three conditions that end at different times: the area becomes current under the cover,
    // input returns when the fade-in ends, and the camera may still be moving to the face.
    ASSERT_TRUE(StepUntil(
        [this] {
          return controller_->IsInSubLevel() && !controller_->IsInputBlocked() && driver_->IsIdle();
        },
        600));
    ASSERT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  }

  // Two fingers drawn together: the back gesture.
  void PinchBack() {
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    Touches().TouchDown(0, w * 0.3f, h * 0.5f);
    Touches().TouchDown(1, w * 0.7f, h * 0.5f);
    Step();
    // The gap between the fingers shrinks from 0.4 to 0.1 of the screen width, in a later frame
    // than the touch-down, so that there is movement to recognise.
    Touches().TouchMove(0, w * 0.45f, h * 0.5f);
    Touches().TouchMove(1, w * 0.55f, h * 0.5f);
    Step();
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step();
  }

  // A finger down on empty space, lifted the next frame; true when the camera got it.
  bool TapScreen() {
    Touches().TouchDown(0, engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.25f);
    Step(2);
    // Read while the finger is still down, because lifting it would end the touch being counted.
    bool reached = camera_receiver_->TouchCount() > 0;
    Touches().TouchUp(0);
    Step();
    return reached;
  }

  WorldSpaceUiPanel* panel_ = nullptr;
};

TEST_F(LeaveAreaTest, BackOnTheFirstFaceAsksAndATouchAnswersOnlyAfterTheMinimumTime) {
  EnterGarden();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  EXPECT_TRUE(controller_->IsInSubLevel());
  // Back while it shows does nothing more.
  controller_->Back();
  EXPECT_TRUE(panel_->IsShowing());

  // The number of frames depends on where the panel's timer already stands: from 0.05 s it takes
  // about 15 to reach 0.3 s. The cast drops the fraction, so the wait errs on the early side.
  Step(static_cast<int>((0.3f - panel_->Timer()) * 60.0f));
  EXPECT_FALSE(TapScreen()) << "the touch is the panel's";
  EXPECT_TRUE(panel_->IsShowing()) << "a touch at 0.3 s";
  Step(static_cast<int>((0.6f - panel_->Timer()) * 60.0f));
  // The camera does not get this touch either, but this time it closes the panel: the minimum time
  // lies between the two taps.
  EXPECT_FALSE(TapScreen());
  EXPECT_FALSE(panel_->IsShowing()) << "a touch at 0.6 s";
  // IsShowing turns false as soon as the answer is taken; Enabled follows once the panel has
  // finished closing.
  ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 60));
  // One more second, in which an exit that was merely delayed would come to light.
  Step(60);
  EXPECT_TRUE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(TapScreen()) << "touches reach the camera again";
}

TEST_F(LeaveAreaTest, UnansweredTheQuestionLeavesTheAreaForItsExitFace) {
  EnterGarden();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  // With no touch the panel starts the exit by itself. IsExitingArea alone would also be false
  // before that exit has begun, so the area is checked with it.
  ASSERT_TRUE(StepUntil(
      [this] { return !controller_->IsInSubLevel() && !controller_->IsExitingArea(); }, 400));
  EXPECT_EQ(controller_->CurrentFace(), hub_);
  EXPECT_FALSE(panel_->IsShowing());
  EXPECT_EQ(slots_->LevelIndex(), -1);
}

TEST_F(LeaveAreaTest, ThePanelPullsTheCameraBackOrUpward) {
  EnterGarden();
  engine::Transform* rig = driver_->GetTransform();
  ASSERT_NE(driver_->Limits(), nullptr);
  // Backwards is the reverse of the limits' forward direction, taken once before the camera moves.
  Vector3 back = -driver_->Limits()->GetTransform()->Forward();
  for (bool upward : {false, true}) {
    SCOPED_TRACE(upward);
    // Measured anew in each pass. The waits at the end of the loop bring the rig back to within
    // 0.05 of this point, so the second pass starts from rest.
    Vector3 start = rig->Position();
    panel_->Show(upward);
    ASSERT_TRUE(StepUntil([this] { return panel_->Timer() >= 1.2f; }, 200));
    Vector3 moved = rig->Position() - start;
    // Each direction has to cover more than 3 units along its own axis and stay within 0.5 on the
    // other one.
    if (upward) {
      EXPECT_GT(moved.y, 3.0f);
      EXPECT_NEAR(Vector3::Dot(moved, back), 0.0f, 0.5f);
      // A forward y below -0.5 means a view tilted more than 30 degrees below the horizontal, as
      // the sine of 30 degrees is 0.5.
      EXPECT_LT(rig->Forward().y, -0.5f);  // looking down
    } else {
      EXPECT_GT(Vector3::Dot(moved, back), 3.0f);
      EXPECT_NEAR(moved.y, 0.0f, 0.5f);
    }
    // This touch answers the question, so the panel closes and the area is not left before the
    // next pass.
    EXPECT_FALSE(TapScreen());
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled() && driver_->IsIdle(); }, 400));
    ASSERT_TRUE(StepUntil([&] { return (rig->Position() - start).Magnitude() < 0.05f; }, 400));
  }
}

TEST_F(LeaveAreaTest, EachShowAsksForOneSaveAndTheFaceOrTheControllerArmsTheNext) {
  EnterGarden();
  Face* face = controller_->CurrentFace();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  // Showing the panel uses up the request, so the flag is already false while the question is
  // visible.
  EXPECT_FALSE(panel_->Requested()) << "asked at the show";
  struct Case {
    const char* what;
    std::function<void()> arm;
    bool armed;
  };
  // Each round closes the panel, applies the row's action and shows the panel again. The first row
  // is the control: with no action the flag has to stay false.
  const Case cases[] = {
      {"nothing arms it", [] {}, false},
      {"the face loses the focus", [face] { face->OnUnfocused.Invoke(face); }, true},
      {"the controller sets it", [this] { panel_->SetRequested(true); }, true},
  };
  for (const Case& c : cases) {
    // Forty frames, about 0.67 s, take the touch past the panel's minimum time, so that it closes
    // the panel.
    Step(40);
    EXPECT_FALSE(TapScreen());
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 120));
    c.arm();
    // Checked between the closing and the next show, because the show clears the flag again.
    EXPECT_EQ(panel_->Requested(), c.armed) << c.what;
    panel_->SetFace(face);
    PinchBack();
    // Leaves the panel showing, which is the state the next round starts from.
    ASSERT_TRUE(panel_->IsShowing()) << c.what;
    EXPECT_FALSE(panel_->Requested()) << c.what;
  }
}

}  // namespace
}  // namespace cindral
