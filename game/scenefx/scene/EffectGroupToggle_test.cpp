// The two effect groups switched by message name: particles, a line trail behind a visibility
// controller, animations (not the toggle's own), behaviours, the sound and the restored
// materials of group B, and the key every toggle shares.
#include "game/scenefx/scene/EffectGroupToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameUtils.h"
#include "game/nodes/VisibilityController.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

// A behaviour that only needs to be switched.
class Sparkle : public engine::Behaviour {};

// Sets up group A with an entry of each kind plus the toggle's own animation, all of them idle, so
// that what a switch changed can be read off directly. Group B is left empty for the test that
// needs it.
class EffectGroupToggleTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    toggle_object_ = GameObject::CreateIn(scene_, "Effects");
    own_animation_ = toggle_object_->AddComponent<engine::Animation>();
    own_animation_->SetClip(&clip_);
    // Automatic play is off for the animations and the particles alike, so whatever plays later
    // was started by the toggle or by the test.
    own_animation_->SetPlayAutomatically(false);
    toggle_ = toggle_object_->AddComponent<EffectGroupToggle>();

    GameObject* sparks = GameObject::CreateIn(scene_, "Sparks");
    particles_ = sparks->AddComponent<engine::ParticleSystem>();
    particles_->SetPlayOnAwake(false);
    // High enough for the ten steps of the first test to leave live particles.
    particles_->SetEmissionRate(50.0f);
    GameObject* trail = GameObject::CreateIn(scene_, "Trail");
    // Gives the visibility controller something to hide; the line's enabled flag is what the tests
    // read.
    line_ = trail->AddComponent<engine::LineRenderer>();
    line_->SetPositions({{0, 0, 0}, {0, 1, 0}});
    trail_visibility_ = trail->AddComponent<VisibilityController>();
    GameObject* door = GameObject::CreateIn(scene_, "Door");
    other_animation_ = door->AddComponent<engine::Animation>();
    other_animation_->SetClip(&clip_);
    other_animation_->SetPlayAutomatically(false);
    sparkle_ = door->AddComponent<Sparkle>();
    // Starts off, so that switching the group on has a visible effect.
    sparkle_->SetEnabled(false);

    // The struct holds references to the toggle's own lists, so adding to this local fills the
    // toggle itself.
    EffectGroupToggle::Group a = toggle_->GroupA();
    a.particles.push_back(particles_);
    a.visibility.push_back(trail_visibility_);
    a.animations.push_back(other_animation_);
    // Listed on purpose, to show that a group passes over the toggle's own animation even when it
    // is an entry.
    a.animations.push_back(own_animation_);
    a.behaviours.push_back(sparkle_);
    Step();
  }

  engine::Scene* scene_ = nullptr;
  // A member, because both animations are given its address and need it for the whole test.
  engine::AnimationClip clip_{"Swing", 1.0f};
  GameObject* toggle_object_ = nullptr;
  engine::Animation* own_animation_ = nullptr;
  EffectGroupToggle* toggle_ = nullptr;
  engine::ParticleSystem* particles_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  VisibilityController* trail_visibility_ = nullptr;
  engine::Animation* other_animation_ = nullptr;
  Sparkle* sparkle_ = nullptr;
};

TEST_F(EffectGroupToggleTest, GroupASwitchesByMessageNameAndLeavesTheOwnAnimationAlone) {
  // Goes through the registered message name, as the level data does, so renaming it in
  // RegisterType would fail here.
  toggle_object_->SendMessage("GroupAOn");
  Step(10);
  EXPECT_TRUE(particles_->IsEmitting());
  EXPECT_GT(particles_->ParticleCount(), 0);
  EXPECT_TRUE(line_->Enabled());
  EXPECT_TRUE(other_animation_->IsPlaying());
  EXPECT_FALSE(own_animation_->IsPlaying());
  EXPECT_TRUE(sparkle_->Enabled());

  toggle_object_->SendMessage("GroupAOff");
  Step();
  EXPECT_FALSE(particles_->IsEmitting());
  EXPECT_GT(particles_->ParticleCount(), 0);  // live particles finish
  EXPECT_FALSE(line_->Enabled());
  EXPECT_FALSE(trail_visibility_->IsVisibleForSource(typeid(EffectGroupToggle)));
  EXPECT_FALSE(other_animation_->IsPlaying());
  EXPECT_FALSE(sparkle_->Enabled());

  // The own animation, playing for its own reasons, is not stopped either.
  own_animation_->Play();
  toggle_object_->SendMessage("GroupAOff");
  EXPECT_TRUE(own_animation_->IsPlaying());
  // Passing over the own animation is not treated as a missing entry, so nothing is logged.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(EffectGroupToggleTest, TwoTogglesShareOneHideKeyThatIsNotSaved) {
  auto* second = GameObject::CreateIn(scene_, "MoreEffects")->AddComponent<EffectGroupToggle>();
  // The same controller is now in group A of both toggles.
  second->GroupA().visibility.push_back(trail_visibility_);
  Step();
  toggle_->GroupAOff();
  second->GroupAOff();
  // Both toggles have hidden it, yet there is one key; a key for each instance would give 2.
  EXPECT_EQ(trail_visibility_->GetHiddenKeys().size(), 1u);
  second->GroupAOn();
  // The second toggle alone brings the trail back, although the first one was last switched off.
  EXPECT_TRUE(trail_visibility_->IsVisible());
  EXPECT_FALSE(
      VisibilityController::IsSavableKey(VisibilityController::GetKey<EffectGroupToggle>()));
}

TEST_F(EffectGroupToggleTest, GroupBPlaysItsSoundAndPutsBackMaterialsOnlyWhenThereAreAny) {
  engine::Shader shader{"Lit"};
  engine::Material authored{&shader};
  engine::Material restored{&shader};
  auto* renderer = GameObject::CreateIn(scene_, "Lamp")->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&authored);
  // Reuses the particles of group A, which this test does not switch, to show that group B runs
  // its lists as well.
  toggle_->GroupB().particles.push_back(particles_);
  engine::AudioClip hum{"Hum", 5.0f};

  toggle_->GroupBOn();  // no sound set: it still switches
  EXPECT_TRUE(particles_->IsEmitting());
  // Set only after the first call, so exactly one playing source is expected from the second.
  toggle_->SetOnSound(&hum);
  toggle_->GroupBOn();
  int playing = 0;
  // The one-shot is looked for among the sources of GameUtils, since the toggle's object has no
  // audio source of its own.
  for (engine::AudioSource* source : GameUtils::Sources3D())
    if (source->Clip() == &hum && source->IsPlaying()) ++playing;
  EXPECT_EQ(playing, 1);

  struct Case {
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Material* expected;
  };
  // The order matters: the empty list has to run first, while the renderer still has its authored
  // material, to show that it was left alone.
  const Case cases[] = {{{}, &authored}, {{engine::Ref<engine::Material>(&restored)}, &restored}};
  for (const Case& c : cases) {
    toggle_->SetRestore(renderer, c.materials);
    toggle_->GroupBOff();
    EXPECT_FALSE(particles_->IsEmitting());
    EXPECT_EQ(renderer->SharedMaterial(), c.expected);
  }
}

TEST_F(EffectGroupToggleTest, AMissingEntryIsLoggedAndTheRestStillSwitch) {
  GameObject* gone = GameObject::CreateIn(scene_, "Gone");
  // Placed at the front, so sparkle_ is reached only if the loop goes on past the gap.
  toggle_->GroupA().behaviours.insert(toggle_->GroupA().behaviours.begin(),
                                      gone->AddComponent<Sparkle>());
  // Immediate, so the entry already reads as missing when the message is sent, with no step
  // between.
  engine::DestroyImmediate(gone);
  toggle_object_->SendMessage("GroupAOn");
  EXPECT_TRUE(sparkle_->Enabled());
  // One gap in one list gives one error; the other lists of the group are complete.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
