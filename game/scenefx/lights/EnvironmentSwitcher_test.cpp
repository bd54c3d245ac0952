/*
 * Tests the environment switcher in two settings: with the game controller, for staged switches,
 * objects, lights, clips and the game start, and through the save system, for the preset and the
 * enabled flag. Both fixtures build the switcher on an inactive object, fill in its presets and
 * switch the object on last, so that it wakes fully set up. The tests then step the engine and
 * compare the current preset, the scene's objects and the collected Switched events. In the save
 * tests the scene is built twice, once to write the record and once to read it.
 */
#include "game/scenefx/lights/EnvironmentSwitcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SceneSaveState.h"
#include "game/scenefx/animation/TimedClipPlayer.h"
#include "game/scenefx/lights/EnvironmentSwitcherState.h"

namespace cindral {
namespace {

using engine::GameObject;

// Counts how often its object is switched on.
class EnableCounter : public engine::Behaviour {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
  static void RegisterType(engine::TypeBuilder<EnableCounter>& t) { t.Base<engine::Behaviour>(); }
};

// The staged switch: through the controller's fade, camera and cutscene.
class EnvironmentSwitcherTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<EnableCounter>("EnvironmentEnableCounter");
    start_face_ = MakeFace("Loft", {0, 0, 10}, {0, 0, -10});
    storm_face_ = MakeFace("Rafters", {20, 0, 10}, {0, 0, -10});
    controller_->SetCurrentFace(start_face_->GetGameObject());
    StepUntilIdle();
    GameObject* object = GameObject::CreateIn(scene_, "Stages");
    // Awake finds the clip player through the animation set below, so it must not run yet.
    object->SetActive(false);
    switcher_ = object->AddComponent<EnvironmentSwitcher>();
    switcher_->Switched.Add([this](engine::Object*, const EnvironmentSwitchedArgs& e) {
      switched_.push_back(e.index);
    });
    std::vector<EnvironmentPreset>& presets = switcher_->Presets();
    // Preset 1 has a cutscene and a sky, preset 2 has neither, and both move to the second face;
    // preset 3 differs in its clip.
    presets[0].face = start_face_;
    presets[1].face = storm_face_;
    presets[1].cutscene = MakeCutscene();
    presets[1].skybox = &storm_sky_;
    presets[2].face = storm_face_;  // no cutscene, and the game area has none either
    GameObject* beam = GameObject::CreateIn(scene_, "SwingingBeam");
    beam_ = beam->AddComponent<engine::Animation>();
    // Whatever plays is then due to the switcher.
    beam_->SetPlayAutomatically(false);
    beam_->AddClip(&calm_);
    beam_->AddClip(&sway_);
    beam_->SetClip(&calm_);
    beam->AddComponent<TimedClipPlayer>();
    switcher_->SetAnimations(beam_, nullptr);
    // The default clip name Idle is not among the beam's clips, so presets 0 and 3 name real ones.
    presets[0].clip_a = "Calm";
    presets[3].clip_a = "Sway";
    object->SetActive(true);
  }

  engine::Cutscene* MakeCutscene() {
    GameObject* object = GameObject::CreateIn(scene_, "ToRafters");
    auto* cutscene = object->AddComponent<engine::Cutscene>();
    cutscene->SetLength(0.5f);
    engine::Transform* shot = GameObject::CreateIn(scene_, "Shot")->GetTransform();
    shot->SetPositionAndRotation({10, 3, -6}, engine::Quaternion::Euler(30, 0, 0));
    cutscene->AddCameraTrack()->AddShot(shot, 0.0f, 0.5f, 50.0f);
    return cutscene;
  }

  Face* start_face_ = nullptr;
  Face* storm_face_ = nullptr;
  engine::Material storm_sky_;
  engine::AnimationClip calm_{"Calm", 1.0f};
  engine::AnimationClip sway_{"Sway", 1.0f};
  engine::Animation* beam_ = nullptr;
  EnvironmentSwitcher* switcher_ = nullptr;
  std::vector<int> switched_;
};

TEST_F(EnvironmentSwitcherTest, AStagedSwitchRunsTheCutsceneAndThenRaisesSwitched) {
  Step();
  EXPECT_EQ(switcher_->CurrentIndex(), 0);
  switcher_->SwitchTo("Preset1");
  // Apply changes the preset and the sky inside the call, before any frame of the transition has
  // run.
  EXPECT_EQ(switcher_->CurrentIndex(), 1);
  EXPECT_EQ(engine::RenderSettings::Skybox(), &storm_sky_);
  EXPECT_TRUE(controller_->IsInputBlocked());
  EXPECT_TRUE(switched_.empty());  // not before the transition is over
  // The limit of 300 steps turns an event that never comes into a failure instead of an endless
  // wait.
  ASSERT_TRUE(StepUntil([&] { return !switched_.empty(); }, 300));
  EXPECT_EQ(switched_, (std::vector<int>{1}));
  EXPECT_EQ(controller_->CurrentFace(), storm_face_);
  EXPECT_TRUE(StepUntil([&] { return !controller_->IsInputBlocked(); }, 300));
}

TEST_F(EnvironmentSwitcherTest, AStagedSwitchWithoutAnyCutsceneStillRaisesSwitched) {
  Step();
  switcher_->SwitchTo("Preset2");
  // With no cutscene to wait for, the callback comes before SwitchTo returns, so no step is needed
  // before this check.
  EXPECT_EQ(switched_, (std::vector<int>{2}));
  EXPECT_TRUE(StepUntil([&] { return !controller_->IsInputBlocked(); }, 300));
}

TEST_F(EnvironmentSwitcherTest, AnUnknownNameIsAnErrorNamingItAndChangesNothing) {
  Step();
  switcher_->SwitchTo("Preset9");
  switcher_->SwitchToQuietly("");
  EXPECT_EQ(switcher_->CurrentIndex(), 0);
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_TRUE(switched_.empty());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no preset named 'Preset9'"));
}

TEST_F(EnvironmentSwitcherTest, APresetSwitchesObjectsControllersAndTheirLightsOnlyWhenNeeded) {
  GameObject* beams = GameObject::CreateIn(scene_, "Beams");
  // The object is active when the counter is added, which gives the one enable expected below.
  auto* counter = beams->AddComponent<EnableCounter>();
  GameObject* debris = GameObject::CreateIn(scene_, "Debris");
  debris->SetActive(false);
  GameObject* lantern = GameObject::CreateIn(scene_, "Lantern");
  lantern->AddComponent<engine::MeshRenderer>();
  auto* lantern_view = lantern->AddComponent<VisibilityController>();
  // The light sits on a child, so it goes dark only if the switcher searches below the
  // controller's own object.
  auto* glow = GameObject::Create("Glow", lantern->GetTransform())->AddComponent<engine::Light>();
  EnvironmentPreset& storm = switcher_->Presets()[3];
  storm.activate_objects = {beams, nullptr, debris};
  storm.hide_controllers = {lantern_view, nullptr};
  Step();
  EXPECT_TRUE(beam_->IsPlaying("Calm"));
  switcher_->SwitchToIndex(3);
  EXPECT_TRUE(beam_->IsPlaying("Sway"));
  EXPECT_FALSE(beam_->IsPlaying("Calm"));
  EXPECT_EQ(counter->enables, 1);  // already active: not switched again
  EXPECT_TRUE(debris->ActiveSelf());
  EXPECT_FALSE(lantern_view->IsVisible());
  EXPECT_FALSE(glow->Enabled());
  EXPECT_TRUE(switched_.empty());  // not staged
  // Showing again through another preset has to undo both the hiding and the dark light.
  switcher_->Presets()[4].show_controllers = {lantern_view};
  switcher_->SwitchToIndex(4);
  EXPECT_TRUE(lantern_view->IsVisible());
  EXPECT_TRUE(glow->Enabled());
}

TEST_F(EnvironmentSwitcherTest, TheGameStartPutsTheCameraOnTheCurrentPresetsFaceOnce) {
  Step();
  // An index switch is quiet and doesn't move the camera; the game start that follows has to do
  // it.
  switcher_->SwitchToIndex(1);
  controller_->GameStarted.Invoke(controller_);
  StepUntilIdle();
  EXPECT_EQ(controller_->CurrentFace(), storm_face_);
  // Destroyed, it no longer listens to the longer-lived controller.
  engine::Ref<EnvironmentSwitcher> gone(switcher_);
  engine::DestroyImmediate(switcher_->GetGameObject());
  Step();
  controller_->GameStarted.Invoke(controller_);
  // A Ref to the destroyed switcher must read null, which the staged callback relies on as well.
  EXPECT_EQ(gone.Get(), nullptr);
}

// Through the save system: the preset and the enabled flag.
class EnvironmentSwitcherSaveTest : public testing::SaveTest {
 protected:
  EnvironmentSwitcher* MakeSwitcher() {
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    GameObject* object = GameObject::CreateIn(scene_, "Stages");
    object->SetActive(false);
    auto* switcher = object->AddComponent<EnvironmentSwitcher>();
    ruins_ = GameObject::CreateIn(scene_, "Ruins");
    // Inactive at first, so that finding it active later proves that preset 2 was applied.
    ruins_->SetActive(false);
    switcher->Presets()[2].activate_objects = {ruins_};
    switcher->Switched.Add(
        [this](engine::Object*, const EnvironmentSwitchedArgs&) { ++switched_; });
    object->SetActive(true);
    return switcher;
  }

  std::string SaveIn(int preset, bool enabled) {
    EnvironmentSwitcher* switcher = MakeSwitcher();
    Step();
    // Preset 0 needs no switch, as the start has applied it during the step.
    if (preset > 0) switcher->SwitchToIndex(preset);
    switcher->SetEnabled(enabled);
    manager_->FlushPending();
    return RegistrationOf(scene_)->CaptureScene()->ToXml();
  }

  EnvironmentSwitcher* Reload(const std::string& xml) {
    RestartWorld();
    EnvironmentSwitcher* switcher = MakeSwitcher();
    Step();
    // The start logs its own switch to preset 0; clearing it leaves only what the load logs.
    Logged().Clear();
    manager_->FlushPending();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
    EXPECT_NE(read, nullptr) << error;
    // A value-returning function can't use ASSERT_NE, so the null check is repeated by hand.
    if (read != nullptr) RegistrationOf(scene_)->ApplySceneState(*read);
    return switcher;
  }

  engine::Scene* scene_ = nullptr;
  GameObject* ruins_ = nullptr;
  int switched_ = 0;
};

TEST_F(EnvironmentSwitcherSaveTest, ASaveInPresetTwoAppliesItQuietlyOnLoad) {
  EnvironmentSwitcher* switcher = Reload(SaveIn(2, false));
  EXPECT_EQ(switcher->CurrentIndex(), 2);
  EXPECT_TRUE(ruins_->ActiveSelf());
  EXPECT_FALSE(switcher->Enabled());
  // The counter runs over both worlds, so neither the switch before the save nor the load raised
  // the event.
  EXPECT_EQ(switched_, 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Environment switched to Preset2"));
}

TEST_F(EnvironmentSwitcherSaveTest, ASaveInPresetZeroAppliesNothingOnLoad) {
  EnvironmentSwitcher* switcher = Reload(SaveIn(0, true));
  EXPECT_EQ(switcher->CurrentIndex(), 0);
  EXPECT_TRUE(switcher->Enabled());
  // Preset 0 comes from the start alone; a second apply would have logged a line after the clear.
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kInfo, "Environment switched"));
}

}  // namespace
}  // namespace cindral
