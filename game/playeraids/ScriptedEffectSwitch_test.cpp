#include "game/playeraids/ScriptedEffectSwitch.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "game/audio/AudioTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/AnimationSaver.h"

namespace cindral {
namespace {

using engine::GameObject;

// A glowing cabinet: a one-second "Glow" clip on its animation (x from 0 to 1), a flip-book,
// a shown object, a group of effects, a hum, and an object only enhanced devices keep.
class ScriptedEffectSwitchTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    // The base runs first because the scene and the audio helpers used below come from it.
    AudioTest::SetUp();
    auto* hum = Event("Hum", {Clip("hum", 1.0f)});
    // Looping keeps the one-second hum from ending by itself before a test looks at it.
    hum->SetLoop(true);
    Bank("Cabinet", {hum});

    cabinet_ = GameObject::CreateIn(scene_, "Cabinet");
    animation_ = cabinet_->AddComponent<engine::Animation>();
    // With automatic play off, a playing clip can only have been started by the test's own calls.
    animation_->SetPlayAutomatically(false);
    glow_ = std::make_unique<engine::AnimationClip>("Glow", 1.0f);
    // The straight curve makes x a gauge of the clip's progress: 0 at the start, 0.5 halfway and 1
    // at the end pose.
    glow_->SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 1, 1));
    animation_->AddClip(glow_.get());
    recorder_ = cabinet_->AddComponent<AnimationSaver>();
    flip_book_ = cabinet_->AddComponent<ImageSequencePlayer>();
    group_ = cabinet_->AddComponent<ObjectGroupToggle>();
    hum_ = cabinet_->AddComponent<AudioEventSource>();
    hum_->SetReference({"Cabinet", "Hum"});
    shown_ = GameObject::CreateIn(scene_, "Glass")->AddComponent<VisibilityController>();
    enhanced_ = GameObject::CreateIn(scene_, "Sparkles");

    switch_ = cabinet_->AddComponent<ScriptedEffectSwitch>();
    SetField("animationRecorder", engine::Ref<AnimationSaver>(recorder_));
    SetField("clip", engine::Ref<engine::AnimationClip>(glow_.get()));
    SetField("flipBook", engine::Ref<ImageSequencePlayer>(flip_book_));
    SetField("visibilityController", engine::Ref<VisibilityController>(shown_));
    SetField("objectGroup", engine::Ref<ObjectGroupToggle>(group_));
    SetField("soundSource", engine::Ref<AudioEventSource>(hum_));
    SetField("enhancedOnlyObject", engine::Ref<GameObject>(enhanced_));
    Frames(1);
    // The glass starts hidden for the script reason, so finding it visible for that reason later
    // is the switch's doing.
    shown_->SetVisibleForReason(false, VisibilityReason::kScript);
  }

  template <class T>
  void SetField(const char* name, T value) {
    // A failed assertion leaves only this helper and SetUp goes on, so the field name in the
    // message is what tells which wiring broke.
    const engine::FieldInfo* field = switch_->Type()->FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_TRUE(field->set(*switch_, engine::FieldTraits<T>::ToVariant(value))) << name;
  }

  float X() const { return cabinet_->GetTransform()->LocalPosition().x; }

  GameObject* cabinet_ = nullptr;
  engine::Animation* animation_ = nullptr;
  // The fixture owns the clip. The animation and the switch are handed only a pointer or a
  // reference to it, so it has to outlive their use of it.
  std::unique_ptr<engine::AnimationClip> glow_;
  AnimationSaver* recorder_ = nullptr;
  ImageSequencePlayer* flip_book_ = nullptr;
  ObjectGroupToggle* group_ = nullptr;
  AudioEventSource* hum_ = nullptr;
  VisibilityController* shown_ = nullptr;
  GameObject* enhanced_ = nullptr;
  ScriptedEffectSwitch* switch_ = nullptr;
};

TEST_F(ScriptedEffectSwitchTest, OnPlaysTheClipEachTimeAndOffLeavesTheAnimationAlone) {
  EXPECT_FALSE(switch_->Enabled());  // no per-frame work
  switch_->TurnOn();
  EXPECT_TRUE(animation_->IsPlaying("Glow"));
  EXPECT_TRUE(shown_->IsVisibleForReason(VisibilityReason::kScript));
  EXPECT_TRUE(group_->IsPlaying());
  ASSERT_EQ(recorder_->Records().size(), 1u);
  // Twelve frames have to cover the whole one-second clip, or it would still be playing at the
  // next check.
  Frames(12);
  EXPECT_FALSE(animation_->IsPlaying());
  switch_->TurnOn();
  EXPECT_TRUE(animation_->IsPlaying("Glow"));  // played a second time

  // Set by hand so that TurnOff has something to clear; otherwise the intro check below could pass
  // without it.
  flip_book_->SetSkipIntro(true);
  switch_->TurnOff();
  EXPECT_FALSE(switch_->IsOn());
  // The second run of the clip is still going, which shows that turning off does not stop it.
  EXPECT_TRUE(animation_->IsPlaying("Glow"));
  EXPECT_FALSE(flip_book_->IntroDone());
  EXPECT_FALSE(shown_->IsVisibleForReason(VisibilityReason::kScript));
  EXPECT_FALSE(group_->IsPlaying());
}

TEST_F(ScriptedEffectSwitchTest, ALoadWithTheSwitchOnRestoresTheSteadyStateWithoutTheClip) {
  switch_->TurnOn();
  Frames(12);
  // The callback spoils the state between the save and the load: the switch goes off and the
  // cabinet returns to x = 0. What holds afterwards must therefore have come from the saved data.
  RoundTripScene(scene_, [&] {
    switch_->TurnOff();
    cabinet_->GetTransform()->SetLocalPosition({});
  });
  EXPECT_TRUE(switch_->IsOn());
  EXPECT_TRUE(group_->IsPlaying());
  EXPECT_TRUE(flip_book_->IntroDone());
  EXPECT_TRUE(hum_->IsPlaying());
  // The saver put the end pose back; nothing plays the clip again.
  EXPECT_FALSE(animation_->IsPlaying());
  EXPECT_FLOAT_EQ(X(), 1.0f);

  // A save made with the switch off changes nothing on load.
  switch_->TurnOff();
  // Turning off does not touch the sound, so the hum started by the first load is stopped by hand.
  // Otherwise the last check would find it still playing.
  hum_->Stop();
  RoundTripScene(scene_, [] {});
  EXPECT_FALSE(switch_->IsOn());
  EXPECT_FALSE(flip_book_->IntroDone());
  EXPECT_FALSE(hum_->IsPlaying());
}

TEST_F(ScriptedEffectSwitchTest, OnlyEnhancedDevicesKeepTheEnhancedObject) {
  for (bool metal : {true, false}) {
    SCOPED_TRACE(metal);
    // Activated anew on each pass, because the switch can hide this object but does not show it.
    enhanced_->SetActive(true);
    GraphicsQualitySettings::Current().use_metal = metal;
    switch_->TurnOn();
    EXPECT_EQ(enhanced_->ActiveSelf(), metal);
  }
}

TEST_F(ScriptedEffectSwitchTest, MissingReferencesAreLoggedAndSkipped) {
  GameObject* bare = GameObject::CreateIn(scene_, "Bare");
  auto* empty = bare->AddComponent<ScriptedEffectSwitch>();
  // None of the fields is set, so both calls run through their guards without a component to act
  // on. The flag still follows the last call.
  empty->TurnOn();
  empty->TurnOff();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "animation recorder"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "object group"));
  EXPECT_FALSE(empty->IsOn());
}

}  // namespace
}  // namespace cindral
