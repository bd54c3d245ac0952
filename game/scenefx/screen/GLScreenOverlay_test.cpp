/*
 * Drives frames with Step and then reads the overlay's state, colours, material, listener volume
 * and recorded draw commands. The fixture supplies a scene, two named materials and a listener
 * volume of 0.8, which the audio tests expect back as the base. The step counts fit frames of
 * about 1/60 s, with at least one step to spare so that rounding cannot leave a fade unfinished.
 * Drawing tests also hook cameras, since the quads are recorded per camera. The last test uses no
 * overlay: it checks a culling mask shared by two cameras.
 */
#include "game/scenefx/screen/GLScreenOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/screen/CameraPairMask.h"
#include "game/scenefx/screen/OverlayCameraHook.h"
#include "game/scenefx/screen/PostRenderService.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GraphicsCommandKind;
using engine::GraphicsLog;

class GLScreenOverlayTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    plain_.SetName("Plain");
    sepia_.SetName("Sepia");
    // A base other than 1 lets the tests tell a restored volume from one that was simply reset to
    // full.
    engine::AudioListener::SetVolume(0.8f);
  }

  void TearDown() override {
    // The listener volume is global, so a lowered value would carry over into whatever test runs
    // next.
    engine::AudioListener::SetVolume(1.0f);
    EngineTest::TearDown();
  }

  GLScreenOverlay* MakeOverlay(std::vector<engine::Ref<engine::Material>> materials) {
    engine::GameObject* object = engine::GameObject::Create("Overlay");
    // The object is inactive while the component is added, so the materials are in place before
    // the overlay goes live.
    object->SetActive(false);
    auto* overlay = object->AddComponent<GLScreenOverlay>();
    overlay->SetMaterials(std::move(materials));
    object->SetActive(true);
    return overlay;
  }

  engine::Camera* MakeHookedCamera(const std::string& name) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    GLScreenOverlay::AttachCameraHook(camera);
    return camera;
  }

  // A callback that counts into `count`, owned by the overlay.
  static OverlayCallback Counter(GLScreenOverlay* owner, const std::string& name, int* count) {
    // The lambda copies the pointer, not the number, so the counter must live for as long as the
    // overlay can still fire the callback.
    return OverlayCallback(owner, name, [count] { ++*count; });
  }

  static std::vector<const engine::GraphicsCommand*> Quads() {
    return GraphicsLog::Current()->OfKind(GraphicsCommandKind::kImmediate);
  }

  // As fixture members these outlast TearDown, so the references an overlay holds to them stay
  // good throughout the test body.
  engine::Material plain_;
  engine::Material sepia_;
};

TEST_F(GLScreenOverlayTest, AFadeOfTimeZeroLandsOnItsEndAtTheFirstUpdate) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_});
  int done = 0;
  overlay->SetCoverColour(0.2f, 0.4f, 0.6f, 0.9f);
  overlay->FadeOut(Counter(overlay, "Done", &done), false, "", 0.0f);
  // Even with no time to run, FadeOut only enters the fading state; the colour, the final state
  // and the callback wait for the next update.
  EXPECT_TRUE(overlay->IsFadingOut());
  Step();
  EXPECT_TRUE(overlay->IsCovered());
  EXPECT_EQ(overlay->CurrentColour(), Color(0.2f, 0.4f, 0.6f, 0.9f));
  EXPECT_EQ(done, 1);
  overlay->FadeIn(Counter(overlay, "Done", &done), false, "", 0.0f);
  Step();
  EXPECT_TRUE(overlay->IsClear());
  EXPECT_EQ(overlay->CurrentColour().a, 0.0f);
  // Reaching clear also disables the overlay, while the covered state has to stay enabled to be
  // drawn.
  EXPECT_FALSE(overlay->Enabled());
  EXPECT_EQ(done, 2);
}

TEST_F(GLScreenOverlayTest, TheListenerVolumeFollowsTheCoverAndComesBackToItsBase) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_});
  overlay->SetCoverColour(0, 0, 0, 1);
  overlay->FadeOut({}, true, "", 0.5f);
  // 15 steps are half of the 0.5 s, so the cover is about half up and the volume about 0.8 * (1 -
  // 0.5) = 0.4.
  Step(15);
  EXPECT_NEAR(engine::AudioListener::Volume(), 0.4f, 0.02f);
  // A second fade with audio half-way keeps the base of the first, not the lowered volume.
  overlay->FadeOut({}, true, "", 0.5f);
  // The second fade takes its own full 0.5 s from here: 30 steps and one to spare.
  Step(31);
  EXPECT_TRUE(overlay->IsCovered());
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  // Had the second fade taken the lowered volume for its base, this would be about 0.4 and the
  // fade in below would stop there.
  EXPECT_FLOAT_EQ(overlay->BaseListenerVolume(), 0.8f);
  overlay->FadeIn({}, true, "", 0.5f);
  Step(31);
  EXPECT_TRUE(overlay->IsClear());
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
}

TEST_F(GLScreenOverlayTest, AFadeInWithoutAudioLeavesTheVolumeWhereTheFadeOutPutIt) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_});
  overlay->SetCoverColour(0, 0, 0, 1);
  overlay->FadeOut({}, true, "", 0.2f);
  Step(20);
  // Without audio the fade in moves only the colour, so the volume stays at the 0 that the fade
  // out reached.
  overlay->FadeIn({}, false, "", 0.2f);
  Step(20);
  EXPECT_TRUE(overlay->IsClear());
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  // The volume is still held down by us: the next fade keeps the old base.
  overlay->FadeOut({}, true, "", 0.2f);
  // Reading the current volume as the base here would give 0, and no later fade could bring the
  // sound back.
  EXPECT_FLOAT_EQ(overlay->BaseListenerVolume(), 0.8f);
}

TEST_F(GLScreenOverlayTest, CallbacksFireOnceAtTheEndOfTheFadeThatRunsThen) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_});
  int first = 0;
  int chained = 0;
  overlay->SetCoverColour(1, 1, 1, 1);
  overlay->FadeOut(Counter(overlay, "First", &first), false, "", 0.3f);
  // This has the same owner and name as the callback passed to FadeOut, and the two count as one:
  // first ends at 1, not 2.
  overlay->AddFadeCallback(Counter(overlay, "First", &first));
  Step(5);
  // A fade taking over keeps the earlier callback; a callback may start the next fade.
  overlay->FadeOut(OverlayCallback(overlay, "Next",
                                   [&] {
                                     ++chained;
                                     overlay->FadeIn(Counter(overlay, "Back", &chained), false, "",
                                                     0.1f);
                                   }),
                   false, "", 0.2f);
  // The 0.2 s fade ends at about step 12. Both callbacks fire then, and the chained one has
  // already started the 0.1 s fade in by the time the state is read.
  Step(13);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(chained, 1);
  EXPECT_TRUE(overlay->IsFadingIn());
  Step(7);
  // The fade in's own callback adds the second count. The first callback was used up by the fade
  // out and does not fire again.
  EXPECT_EQ(chained, 2);
  EXPECT_EQ(first, 1);
}

TEST_F(GLScreenOverlayTest, AFlashOnlyStartsFromClearAndGoesUpAndBack) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_, &sepia_});
  overlay->Flash("Sepia", 1, 0.5f, 0, 1, 0.4f);
  EXPECT_TRUE(overlay->IsFadingOut());
  EXPECT_EQ(overlay->CurrentMaterial()->Name(), "Sepia");
  EXPECT_EQ(overlay->CurrentColour(), Color(1, 0.5f, 0, 0));  // only alpha will move
  overlay->Flash("Plain", 0, 0, 0, 1, 5.0f);                  // ignored while fading
  // Half of the 0.4 s is about 12 steps, so the thirteenth is already on the way back. Had the
  // ignored flash taken over, its half of 2.5 s would still be running.
  Step(13);
  EXPECT_TRUE(overlay->IsFadingIn());
  // The way back runs on the first material, not on the one named for the flash.
  EXPECT_EQ(overlay->CurrentMaterial()->Name(), "Plain");
  Step(13);
  EXPECT_TRUE(overlay->IsClear());
  overlay->SetCovered(0, 0, 0, 1);
  overlay->Flash("Sepia", 1, 1, 1, 1, 0.4f);
  EXPECT_TRUE(overlay->IsCovered());
  overlay->SetCoverColour(1, 0, 0, 1);  // covered: only the target changes
  EXPECT_EQ(overlay->CurrentColour(), Color(0, 0, 0, 1));
  EXPECT_EQ(overlay->TargetColour(), Color(1, 0, 0, 1));
}

TEST_F(GLScreenOverlayTest, EveryHookedCameraDrawsOneQuadOfACopiedMaterial) {
  GLScreenOverlay* overlay = MakeOverlay({&plain_, &sepia_});
  MakeHookedCamera("Main");
  engine::Camera* eye = MakeHookedCamera("Eyepiece");
  EXPECT_EQ(GLScreenOverlay::AttachCameraHook(eye), nullptr);  // one hook a camera
  int raised = 0;
  // Declared after the counter, so it is destroyed first and the handler never refers to a counter
  // that is gone.
  engine::ScopedSubscription watch(PostRenderService::Instance().PostRender.Add(
      [&](engine::Object*, const engine::EventArgs&) { ++raised; }));
  Step();
  EXPECT_TRUE(Quads().empty());  // clear and idle: nothing drawn
  // The event is raised once for each hooked camera, even in a frame where the overlay draws
  // nothing.
  EXPECT_EQ(raised, 2);
  overlay->SetCovered(0.5f, 0, 0, 1);
  Step();
  std::vector<const engine::GraphicsCommand*> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0]->camera, "Main");
  EXPECT_EQ(quads[1]->camera, "Eyepiece");
  EXPECT_EQ(quads[0]->mode, engine::GL::kQuads);
  EXPECT_EQ(quads[0]->vertices,
            (std::vector<engine::Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
  EXPECT_EQ(overlay->CurrentMaterial()->Color(), Color(0.5f, 0, 0, 1));
  // The overlay tints a copy, so the colour must not reach the material that was handed in; the
  // next check reads that material only if it has a colour property.
  EXPECT_NE(overlay->CurrentMaterial(), &plain_);
  EXPECT_FALSE(plain_.HasProperty("_Color") && plain_.Color() == Color(0.5f, 0, 0, 1));
  EXPECT_EQ(PostRenderService::Instance().Mode(), 4);
}

TEST_F(GLScreenOverlayTest, WithoutMaterialsFadesAndCallbacksRunAndNothingIsDrawn) {
  GLScreenOverlay* overlay = MakeOverlay({});
  MakeHookedCamera("Main");
  int done = 0;
  overlay->SetCoverColour(0, 0, 0, 1);
  overlay->FadeOut(Counter(overlay, "Done", &done), false, "Missing", 0.1f);
  Step(10);
  EXPECT_TRUE(overlay->IsCovered());
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Quads().empty());
  // A material name that matches nothing is no error, even when the list is empty.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Two cameras that the test holds.
class TestPair : public CameraPairMask {
 public:
  engine::Ref<engine::Camera> first;
  engine::Ref<engine::Camera> second;

 protected:
  engine::Camera* FirstCamera() const override { return first.Get(); }
  engine::Camera* SecondCamera() const override { return second.Get(); }
};

TEST_F(GLScreenOverlayTest, ACameraPairMaskReadsBackWhatWasWrittenOnBothCameras) {
  TestPair pair;
  pair.first = engine::GameObject::Create("A")->AddComponent<engine::Camera>();
  pair.second = engine::GameObject::Create("B")->AddComponent<engine::Camera>();
  pair.SetCullingMask(0x15);
  EXPECT_EQ(pair.CullingMask(), 0x15);
  EXPECT_EQ(pair.second->CullingMask(), 0x15);
  // With the first camera gone, a write still reaches the second, but a read goes through the
  // first and gives 0 rather than the second's 0x3.
  pair.first = nullptr;
  pair.SetCullingMask(0x3);
  EXPECT_EQ(pair.second->CullingMask(), 0x3);
  EXPECT_EQ(pair.CullingMask(), 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no first camera"));
}

}  // namespace
}  // namespace cindral
