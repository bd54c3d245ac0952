/*
 * Tests clip playables, animator parameters, and the loading and saving of clips and animation
 * components. The fixture supplies a scene, an object with an animator, and a clip that moves the
 * object along x. The playback tests advance frames with Step and compare the handle's time with
 * the object's position. The file test writes its own assets into the data folder and sends a
 * scene through a full write and rebuild.
 */
#include "engine/anim/AnimationPlayableUtilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class PlayableTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    object_ = GameObject::Create("Door");
    animator_ = object_->AddComponent<Animator>();
    // The curve runs from 0 to 1 over one second, so X() equals the clip time that was posed,
    // which lets the tests check time and pose with the same numbers.
    clip_.SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  AnimationClip clip_{"Open", 1.0f};
  GameObject* object_ = nullptr;
  Animator* animator_ = nullptr;
};

// Takes one playable through its whole life. The steps build on each other: the pause sets time
// 0.75, the faster run starts from there, and the stopped graph is checked against the pose that
// run left behind.
TEST_F(PlayableTest, AClipPlayablePlaysPausesPosesAndIsDoneAtItsDuration) {
  PlayableGraph graph;
  AnimationClipPlayable playable = AnimationPlayableUtilities::PlayClip(animator_, &clip_, graph);
  ASSERT_TRUE(graph.IsValid());
  ASSERT_TRUE(playable.IsValid());
  EXPECT_TRUE(graph.IsPlaying());
  EXPECT_EQ(playable.GetPlayState(), PlayState::Playing);
  EXPECT_DOUBLE_EQ(playable.GetDuration(), 1.0);
  // Four steps of 0.1 s at speed 1 bring the time to 0.4.
  Step(4, 0.1f);
  EXPECT_NEAR(playable.GetTime(), 0.4, 1e-5);
  EXPECT_NEAR(X(), 0.4f, 1e-5f);

  playable.Pause();
  playable.SetTime(0.75);  // paused, it still poses at its time
  Step(3, 0.1f);
  // Nothing is added while paused, so the tolerance can be far tighter than after stepping.
  EXPECT_NEAR(playable.GetTime(), 0.75, 1e-9);
  EXPECT_NEAR(X(), 0.75f, 1e-5f);
  EXPECT_FALSE(playable.IsDone());

  playable.SetSpeed(2);
  playable.Play();
  // Two steps of 0.1 s at speed 2 add 0.4 to 0.75, which passes the duration of 1.
  Step(2, 0.1f);
  EXPECT_TRUE(playable.IsDone());
  EXPECT_NEAR(X(), 1.0f, 1e-5f);  // clamped at the clip's end

  graph.Stop();
  // If the stopped graph still posed, x would drop to 0.1 in the next step.
  playable.SetTime(0.1);
  Step(1, 0.1f);
  EXPECT_NEAR(X(), 1.0f, 1e-5f);  // a stopped graph poses nothing
  graph.Destroy();
  EXPECT_FALSE(graph.IsValid());
  // The playable was not destroyed itself; it is dead because Live asks the graph first.
  EXPECT_FALSE(playable.IsValid());
}

TEST_F(PlayableTest, DestroyingTheAnimatorInvalidatesGraphAndPlayable) {
  PlayableGraph graph;
  AnimationClipPlayable playable = AnimationPlayableUtilities::PlayClip(animator_, &clip_, graph);
  // Just the component goes; its object stays in the scene.
  DestroyImmediate(animator_);
  EXPECT_FALSE(graph.IsValid());
  EXPECT_FALSE(playable.IsValid());
  playable.SetTime(0.5);  // harmless on an invalid handle
  // Runs frames with the dead graph to show that stepping copes with it.
  Step(2);
  PlayableGraph none;
  // A missing animator must give an invalid handle as well as the logged error.
  EXPECT_FALSE(AnimationPlayableUtilities::PlayClip(nullptr, &clip_, none).IsValid());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "PlayClip"));
}

// Names and ids have to reach the same parameter, so values are set through one and read through
// the other. The defaults are read first, before a setter has changed them.
TEST_F(PlayableTest, AnimatorParametersByNameAndId) {
  AnimatorController controller;
  controller.AddParameter({"Angle", AnimatorControllerParameterType::Float, 0.5f, 0, false});
  controller.AddParameter({"Clicks", AnimatorControllerParameterType::Int, 0, 3, false});
  controller.AddParameter({"Open", AnimatorControllerParameterType::Bool, 0, 0, true});
  controller.AddParameter({"Pull", AnimatorControllerParameterType::Trigger, 0, 0, false});
  animator_->SetRuntimeAnimatorController(&controller);

  EXPECT_FLOAT_EQ(animator_->GetFloat("Angle"), 0.5f);
  EXPECT_EQ(animator_->GetInteger("Clicks"), 3);
  EXPECT_TRUE(animator_->GetBool("Open"));
  animator_->SetFloat(Animator::StringToHash("Angle"), 2.5f);
  animator_->SetInteger("Clicks", 9);
  animator_->SetBool("Open", false);
  animator_->SetTrigger("Pull");
  EXPECT_FLOAT_EQ(animator_->GetFloat("Angle"), 2.5f);
  EXPECT_EQ(animator_->GetInteger(Animator::StringToHash("Clicks")), 9);
  EXPECT_FALSE(animator_->GetBool("Open"));
  EXPECT_TRUE(animator_->IsTriggerSet(Animator::StringToHash("Pull")));
  animator_->ResetTrigger("Pull");
  EXPECT_FALSE(animator_->IsTriggerSet(Animator::StringToHash("Pull")));

  // Ids are fixed from run to run.
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
  EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("Pull"));

  EXPECT_FLOAT_EQ(animator_->GetFloat("Missing"), 0.0f);
  // Angle is a Float, so the integer setter must leave its 2.5 alone.
  animator_->SetInteger("Angle", 4);  // wrong type: unchanged
  EXPECT_FLOAT_EQ(animator_->GetFloat("Angle"), 2.5f);
  // One warning is for the missing name and one for the wrong type. The exact count also shows
  // that the valid calls above gave none.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2);

  animator_->StopPlayback();
  EXPECT_EQ(animator_->StopPlaybackCount(), 1);
}

// Loads a clip and a controller from files, builds a scene that refers to them by path, writes
// that scene out and builds a second one from the result. Comparing clip pointers shows that the
// references lead to the same loaded asset and not to a copy.
TEST_F(PlayableTest, SceneFilesRoundTripClipsAnimationsAndAnimators) {
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::path file = DataFolder() / "resources" / path;
    // An ofstream does not create folders, so they have to exist first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << text;
  };
  // The later event is listed first on purpose, so that the order check below proves the sorting
  // on load.
  write("Anim/Lid.json", R"({"type": "AnimationClip", "fields": {"name": "LidOpen", "length": 2,
      "wrapMode": "PingPong",
      "curves": [{"path": "", "type": "Transform", "property": "localPosition.y",
                  "curve": {"keys": [[0, 0, 0, 0], [2, 1, 0, 0]]}}],
      "events": [{"time": 1.5, "functionName": "Click", "argument": "String",
                  "stringParameter": "late"},
                 {"time": 0.5, "functionName": "Click"}]}})");
  write("Anim/Lever.json", R"({"type": "AnimatorController", "fields": {"parameters": [
      {"name": "Pull", "type": "Trigger"}, {"name": "Angle", "type": "Float",
       "defaultFloat": 30}]}})");
  AnimationClip* clip = Resources::Load<AnimationClip>("Anim/Lid");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "LidOpen");
  EXPECT_EQ(clip->GetWrapMode(), WrapMode::PingPong);
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_FLOAT_EQ(clip->Events()[0].time, 0.5f);  // in time order
  EXPECT_EQ(clip->Events()[1].string_parameter, "late");
  ASSERT_EQ(clip->Curves().size(), 1u);
  // The value goes from 0 at second 0 to 1 at second 2, so halfway it is 0.5.
  EXPECT_FLOAT_EQ(clip->Curves()[0].curve.Evaluate(1), 0.5f);

  const std::string scene_text = R"({"objects": [{"name": "Chest", "components": [
      {"type": "Animation", "fields": {"clip": "Anim/Lid", "animations": ["Anim/Lid"],
       "wrapMode": "Loop", "playAutomatically": true}},
      {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/Lever"}}]}]})";
  Scene* scene = MakeScene("Room");
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, scene_text, "test"));
  GameObject* chest = scene->FindByPath("/Chest");
  ASSERT_NE(chest, nullptr);
  auto* animation = chest->GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->Clip(), clip);
  // The state goes by the clip's own name, not by its resource path.
  EXPECT_TRUE(animation->GetState("LidOpen") != nullptr);
  // The 30 comes from the controller file, so this shows that the animator took over its defaults.
  EXPECT_FLOAT_EQ(chest->GetComponent<Animator>()->GetFloat("Angle"), 30.0f);

  nlohmann::json written = SceneFile::Write(*scene);
  const auto& components = written["objects"][0]["components"];
  // Assets must be written back as their paths and modes as names, or the scene could not be built
  // again from this text.
  EXPECT_EQ(components[0]["fields"]["clip"], "Anim/Lid");
  EXPECT_EQ(components[0]["fields"]["wrapMode"], "Loop");
  EXPECT_EQ(components[1]["fields"]["runtimeAnimatorController"], "Anim/Lever");
  Scene* copy = MakeScene("Copy");
  ASSERT_TRUE(SceneFile::Build(*copy, written, "round trip"));
  auto* copied = copy->FindByPath("/Chest")->GetComponent<Animation>();
  EXPECT_EQ(copied->Clip(), clip);
  EXPECT_EQ(copied->GetWrapMode(), WrapMode::Loop);
  // Covers the whole trip: an unknown field or an unresolved path that only warned would show up
  // here.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
}

}  // namespace
}  // namespace engine
