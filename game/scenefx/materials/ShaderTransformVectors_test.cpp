// Shader vectors from a transform, the touch data record, and the local offset toggle.
#include "game/scenefx/materials/ShaderTransformVectors.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/DataRecord.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/motion/LocalOffsetToggle.h"

namespace cindral {
namespace {

using engine::Vector3;
using engine::Vector4;

class ShaderTransformVectorsTest : public engine::testing::EngineTest {};

TEST_F(ShaderTransformVectorsTest, TheSourcesWorldForwardAndPositionReachTheOwnMaterial) {
  MakeScene();
  engine::Shader shader{"Lens"};
  engine::Material shared{&shader};
  engine::GameObject* object = engine::GameObject::Create("Lens");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  engine::GameObject* source = engine::GameObject::Create("Sun");
  source->GetTransform()->SetPosition({1, 2, 3});
  source->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward +x
  auto* vectors = object->AddComponent<ShaderTransformVectors>();
  vectors->SetSource(source->GetTransform());
  Step();
  engine::Material* own = renderer->Material();
  // The renderer must have a material of its own by now; otherwise the writes would show on
  // everything that uses the shared one.
  ASSERT_NE(own, &shared);
  Vector4 direction = own->GetVector(ShaderTransformVectors::kDirectionProperty);
  EXPECT_NEAR(direction.x, 1.0f, 1e-5f);
  EXPECT_NEAR(direction.z, 0.0f, 1e-5f);
  EXPECT_EQ(direction.w, 0.0f);
  EXPECT_EQ(own->GetVector(ShaderTransformVectors::kPositionProperty), Vector4(1, 2, 3, 1));
  // The shared material still returns the default vector, so nothing was written to it.
  EXPECT_EQ(shared.GetVector(ShaderTransformVectors::kPositionProperty), Vector4());

  source->GetTransform()->SetPosition({4, 5, 6});  // followed every frame
  Step();
  EXPECT_EQ(own->GetVector(ShaderTransformVectors::kPositionProperty), Vector4(4, 5, 6, 1));
}

TEST_F(ShaderTransformVectorsTest, WithoutASourceItUsesItsOwnTransformAndWithoutMaterialItLogs) {
  MakeScene();
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  // The object has a transform to fall back on but neither a renderer nor a material slot, so the
  // material is what is missing. Start and the updates of three frames all reach the error branch.
  bare->AddComponent<ShaderTransformVectors>();
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);  // once, not every frame
}

TEST(DataRecord, CountsWholePixelsFromTheTopOfTheScreen) {
  // Fractions are dropped, so 10.75 becomes 10. The height is counted down from the top: 768 -
  // 100.25 = 667.75, which gives 667.
  DataRecord record = DataRecord::FromTouch(3, {10.75f, 100.25f}, 768);
  EXPECT_EQ(record.X, 10);
  EXPECT_EQ(record.Y, 667);
  EXPECT_EQ(record.FingerId, 3);
}

class LocalOffsetToggleTest : public engine::testing::EngineTest {};

TEST_F(LocalOffsetToggleTest, ATogglePairReturnsExactlyToRestAndPushesUseTheRotationOfTheMoment) {
  MakeScene();
  engine::GameObject* button = engine::GameObject::Create("Button");
  button->GetTransform()->SetLocalPosition({1, 2, 3});
  auto* toggle = button->AddComponent<LocalOffsetToggle>();
  toggle->SetOffsetDirection({0, 0, 1});
  int pushed = 0;
  int released = 0;
  toggle->Pushed.Add([&](engine::Object*, const engine::EventArgs&) { ++pushed; });
  toggle->Released.Add([&](engine::Object*, const engine::EventArgs&) { ++released; });

  toggle->Release();  // at rest: nothing
  EXPECT_EQ(released, 0);

  toggle->Toggle();
  EXPECT_TRUE(toggle->IsPushed());
  // The direction has length 1 and no distance is set, so the move from z 3 to 3.5 shows a default
  // push of 0.5.
  EXPECT_EQ(button->GetTransform()->LocalPosition(), Vector3(1, 2, 3.5f));
  // Turning the button while it is pushed checks that the way back does not depend on the current
  // rotation. Taking 0.5 off along the turned forward would end at 0.5, 2, 3.5 and not at the rest
  // position 1, 2, 3.
  button->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  toggle->Toggle();
  EXPECT_EQ(button->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(pushed, 1);
  EXPECT_EQ(released, 1);

  toggle->Toggle();  // now along the turned forward, +x
  Vector3 p = button->GetTransform()->LocalPosition();
  // The yaw of 90 degrees turns the local +z into +x, so x goes from 1 to 1.5 and z stays 3. The
  // rotation brings float rounding with it, hence the tolerance here, where the return to rest was
  // compared exactly.
  EXPECT_NEAR(p.x, 1.5f, 1e-5f);
  EXPECT_NEAR(p.z, 3.0f, 1e-5f);
  EXPECT_EQ(pushed, 2);  // events without any sound set
}

TEST_F(LocalOffsetToggleTest, EachChangePlaysItsOwnSoundOnce) {
  MakeScene();
  // The clips are locals of this test and the audio sources refer to them by pointer, so the
  // sources must be gone before the function ends.
  engine::AudioClip push("Click", 0.5f);
  engine::AudioClip release("Clack", 0.5f);
  auto* toggle = engine::GameObject::Create("Button")->AddComponent<LocalOffsetToggle>();
  toggle->SetPushSound(&push);
  toggle->SetReleaseSound(&release);
  // Counts the 2D sources that are playing the given clip at this moment. Clips are compared by
  // address, so the two sounds cannot be mistaken for each other.
  auto plays = [](const engine::AudioClip& clip) {
    int n = 0;
    for (engine::AudioSource* source : GameUtils::Sources2D())
      if (source->Clip() == &clip && source->IsPlaying()) ++n;
    return n;
  };
  toggle->Toggle();
  EXPECT_EQ(plays(push), 1);
  EXPECT_EQ(plays(release), 0);
  toggle->Toggle();
  EXPECT_EQ(plays(release), 1);
  toggle->Release();  // already at rest: no sound
  // The 1 is still the sound of the toggle before; no frame has been stepped since, and the extra
  // Release must not add to it.
  EXPECT_EQ(plays(release), 1);
  engine::DestroyImmediate(GameUtils::SoundObject());  // before the clips go
}

}  // namespace
}  // namespace cindral
