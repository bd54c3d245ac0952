// The leave-area panel's looping sound when the area is left or the question cancelled, and the
// screen transition it may drive.
#include "game/playeraids/WorldSpaceUiPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/ScreenOverlayFX.h"
#include "game/rendering/TransitionBlurFX.h"

namespace cindral {
namespace {

class WorldSpaceUiPanelTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Build();
  }

  // The game scene with the panel, started with the next frame.
  void Build() {
    MakeGameScene();
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "LeavePanel");
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    panel_ = object->AddComponent<WorldSpaceUiPanel>();
  }

  // A fresh panel with the wind as its open sound, shown: its loop is playing from the pool.
  void ShowWithOpenLoop() {
    Restart();
    Build();
    SetField("openSound", MakeSound("Wind"));
    Step();
    panel_->Show(false);
  }

  // Set as a scene file sets it.
  template <class T>
  void SetField(const char* name, const T& value) {
    const engine::TypeInfo* info = engine::TypeRegistry::Global().Find<WorldSpaceUiPanel>();
    ASSERT_NE(info, nullptr);
    const engine::FieldInfo* field = info->FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_TRUE(field->set(*panel_, engine::FieldTraits<T>::ToVariant(value))) << name;
  }

  // The camera's two transition effects and the scene's transition, held by the controller.
  void MakeTransition(float show_speed, float close_speed) {
    engine::GameObject* effects = engine::GameObject::CreateIn(game_scene_, "Effects");
    blur_ = effects->AddComponent<TransitionBlurFX>();
    overlay_ = effects->AddComponent<ScreenOverlayFX>();
    effects->AddComponent<PostFXController>();
    transition_ = engine::GameObject::CreateIn(game_scene_, "Transition")
                      ->AddComponent<PostEffectTransition>();
    TransitionSettings show;
    show.type = static_cast<int>(TransitionType::kLinearIn);
    show.first_amount = 1.0f;
    show.second_amount = 0.5f;
    show.speed = show_speed;
    TransitionSettings close;
    close.speed = close_speed;
    transition_->SetPanelShowTransition(show);
    transition_->SetPanelCloseTransition(close);
    CindralController::Instance()->SetTransitionEffect(transition_);
    Step();
    ASSERT_TRUE(transition_->HasEffects());
    transition_->ResetEffects();
  }
  bool EffectsOff() const {
    return !blur_->Enabled() && !overlay_->Enabled() && blur_->AmountX() == 0.0f &&
           overlay_->Amount() == 0.0f;
  }
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  WorldSpaceUiPanel* panel_ = nullptr;
  TransitionBlurFX* blur_ = nullptr;
  ScreenOverlayFX* overlay_ = nullptr;
  PostEffectTransition* transition_ = nullptr;
};

// Cancelled, the loop follows the timer down; left, the area's screen fade takes it down.
TEST_F(WorldSpaceUiPanelTest, TheOpenLoopFadesOutWhetherTheQuestionIsCancelledOrAnswered) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "left");
    ShowWithOpenLoop();
    Seconds(0.7f);
    auto* loop = engine::FindObjectOfType<AudioEventSource>();
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Volume(), 1.0f);
    if (cancel) panel_->Close();
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 120));
    EXPECT_FALSE(panel_->IsShowing());
    Seconds(0.6f);  // past the half-second screen fade
    EXPECT_EQ(loop->Volume(), 0.0f);
    EXPECT_FALSE(loop->IsPlaying());
    // Asked again, it plays at full volume once more.
    panel_->Show(false);
    Step();
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Volume(), 1.0f);
  }
}

// Taken away while its loop fades after the area was left, the panel leaves no loop playing:
// the loop fades on down to silence by itself and stops.
TEST_F(WorldSpaceUiPanelTest, APanelTakenAwayWhileItsLoopFadesLeavesNoLoopPlaying) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    ShowWithOpenLoop();
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 200));
    auto* loop = engine::FindObjectOfType<AudioEventSource>();
    ASSERT_NE(loop, nullptr);
    Step(5);
    ASSERT_TRUE(loop->IsPlaying()) << "fading";
    float before = loop->Volume();
    ASSERT_GT(before, 0.0f);
    ASSERT_LT(before, 1.0f);
    if (destroy) {
      engine::Destroy(panel_->GetGameObject());
    } else {
      panel_->GetGameObject()->SetActive(false);
    }
    Step();
    EXPECT_TRUE(loop->IsPlaying()) << "the fade runs on";
    EXPECT_LT(loop->Volume(), before);
    Seconds(0.5f);
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(loop->Volume(), 0.0f);
  }
}

// However the panel goes, its loop goes back to the audio pool: at once when silent, after its
// fade when the area was just left.
TEST_F(WorldSpaceUiPanelTest, ThePanelGoneItsLoopIsHandedBackToThePool) {
  enum class Before { kShowing, kCancelled, kLeft };
  struct Case {
    const char* name;
    Before before;
    bool playing;  // when the panel goes
    bool fading;   // and it plays on after that
  };
  const Case cases[] = {
      {"mid-show", Before::kShowing, true, false},
      {"cancelled and silent", Before::kCancelled, false, false},
      {"area left, loop fading", Before::kLeft, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWithOpenLoop();
    Seconds(0.7f);
    AudioEventSource* loop = panel_->OpenSoundSource();
    ASSERT_NE(loop, nullptr);
    if (c.before == Before::kCancelled) {
      panel_->Close();
      ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 120));
      Seconds(0.2f);
    } else if (c.before == Before::kLeft) {
      ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 120));
      Step(5);
    }
    ASSERT_EQ(loop->IsPlaying(), c.playing);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    engine::DestroyImmediate(panel_->GetGameObject());
    Step();
    ASSERT_TRUE(engine::IsAlive(loop));
    if (c.fading) {
      EXPECT_TRUE(loop->IsPlaying()) << "the fade runs on";
      EXPECT_NE(loop->GetTransform()->Parent(), audio->SourceRoot());
      Seconds(0.6f);
    }
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(loop->GetTransform()->Parent(), audio->SourceRoot());
    EXPECT_EQ(audio->SourcePool().GetComponent<AudioEventSource>(), loop)
        << "the next spawn takes it";
  }
}

TEST_F(WorldSpaceUiPanelTest, TheScreenTransitionRunsWithTheShowAndBackWithACancel) {
  struct Case {
    const char* name;
    bool option;
    bool permitted;
    float show_speed;
    float close_speed;
    bool runs;
  };
  const Case cases[] = {
      {"running when cancelled", true, true, 1.0f, 3.0f, true},
      {"ended when cancelled", true, true, 5.0f, 3.0f, true},
      {"no close speed: back at the show's", true, true, 1.0f, 0.0f, true},
      {"option off", false, true, 1.0f, 3.0f, false},
      {"not permitted by the settings", true, false, 1.0f, 3.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Build();
    MakeTransition(c.show_speed, c.close_speed);
    SetField("useScreenTransition", c.option);
    GraphicsQualitySettings::Current().zoom_effect_allowed = c.permitted;
    panel_->Show(false);
    EXPECT_EQ(transition_->IsRunning(), c.runs);
    Seconds(0.6f);
    if (!c.runs) {
      EXPECT_TRUE(EffectsOff());
      continue;
    }
    EXPECT_TRUE(blur_->Enabled());
    float shown = blur_->AmountX();
    EXPECT_GT(shown, 0.5f);
    EXPECT_EQ(transition_->IsRunning(), c.show_speed * 0.6f < 1.0f);
    panel_->Close();
    ASSERT_FALSE(panel_->IsShowing());
    Step();
    EXPECT_LT(blur_->AmountX(), shown) << "running back";
    ASSERT_TRUE(StepUntil([this] { return !transition_->IsRunning(); }, 120));
    EXPECT_TRUE(EffectsOff());
  }
}

}  // namespace
}  // namespace cindral
