// The scrying bowl: when its view opens, what it takes over while open, the touches through the
// surface, and how every hook goes back.
#include "game/rendering/ScryingPortal.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraTestSupport.h"
#include "game/core/TouchInterceptorClaim.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector3;

// The mask for this layer is 1 << 9 = 0x200, which shares no bit with the 0x7 that SetUp gives the
// rig's camera. A swapped culling mask and one put back can therefore not be mistaken for each
// other.
constexpr int kViewLayer = 9;

// The bowl: a 2 x 2 quad at the origin facing -z, uv (0, 0) at its bottom left, seen by the
// fixed portal camera from (0, 0, -3). The player's rig starts at the bowl face.
class ScryingPortalTest : public testing::CameraTest {
 protected:
  // Builds the rig, the four faces, the three cutscenes and the bowl, and leaves the player at the
  // bowl face with the eyepiece off and nothing registered. Each test opens the view from this
  // state, mostly through Open.
  void SetUp() override {
    CameraTest::SetUp();
    camera_->SetCullingMask(0x7);
    camera_->GetGameObject()->AddComponent<PostFXController>();
    camera_->GetGameObject()->AddComponent<ZoomFX>();
    goggles_ = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    bowl_ = MakeFace("Bowl", Vector3(0, 0, -1), Vector3(0, 1, -3));
    inner_ = MakeFace("Inner", Vector3(50, 0, 0), Vector3(0, 0, -4));
    return_ = MakeFace("Return", Vector3(-20, 0, 0), Vector3(0, 0, -4));
    closed_ = MakeFace("Closed", Vector3(-40, 0, 0), Vector3(0, 0, -4));
    enter_ = MakeCutscene("Enter");
    exit_ = MakeCutscene("Exit");
    close_ = MakeCutscene("CloseBowl");

    GameObject* fixed = GameObject::CreateIn(scene_, "PortalCamera");
    fixed->GetTransform()->SetPosition(Vector3(0, 0, -3));
    portal_camera_ = fixed->AddComponent<engine::Camera>();

    mesh_ = std::make_unique<engine::Mesh>("Quad");
    // Positions run from -1 to 1 and texture coordinates from 0 to 1, so x = 2u - 1 and y = 2v -
    // 1. ScreenAtUv relies on exactly this layout, so a change to the corners or to the uv list
    // has to be matched there.
    mesh_->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh_->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh_->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    surface_ = GameObject::CreateIn(scene_, "Surface");
    surface_->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&liquid_);
    auto* collider = surface_->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(mesh_.get());
    goop_ = surface_->AddComponent<GoopSurface>();

    GameObject* holder = GameObject::CreateIn(scene_, "Scrying");
    // The holder stays inactive while the setters run, so that activating it below starts the
    // portal with its cameras, faces, cutscenes and surface already assigned.
    holder->SetActive(false);
    portal_ = holder->AddComponent<ScryingPortal>();
    portal_->SetPortalCamera(portal_camera_);
    portal_->SetFaces(bowl_, return_, inner_, closed_);
    portal_->SetCutscenes(enter_, exit_, close_);
    portal_->SetGogglesMaterial(&glow_);
    portal_->SetSurface(surface_, collider);
    portal_->SetViewLayer(kViewLayer);
    holder->SetActive(true);
    Step();
    // The eyepiece's lens distortion (slot 0) comes before the bowl's mapping in the game;
    // these tests read the bowl's alone.
    input_->SetPositionFilter(nullptr, 0);
    controller_->SetCurrentFace(bowl_->GetGameObject());
    Step();
  }

  engine::Cutscene* MakeCutscene(const std::string& name) {
    auto* cutscene = GameObject::CreateIn(scene_, name)->AddComponent<engine::Cutscene>();
    // The blend cases count on frames of 1/60 s, so 0.2 s lasts about 12 frames, far inside the
    // 120 that the StepUntil calls allow. The single shot covers the whole length.
    cutscene->SetLength(0.2f);
    engine::Transform* shot = GameObject::CreateIn(scene_, name + "Shot")->GetTransform();
    cutscene->AddCameraTrack()->AddShot(shot, 0.0f, 0.2f, 50.0f);
    return cutscene;
  }

  // Registered, eyepiece on at the bowl, the enter cutscene played out.
  void Open() {
    portal_->RegisterGogglesEvents();
    goggles_->Activate(false);
    // A fatal assertion in a helper returns from the helper only, so when the view never opens the
    // calling test still runs on and reports its own failures as well.
    ASSERT_TRUE(StepUntil([&] { return portal_->InView(); }, 120));
    // One more frame with the view open. The blend test depends on it: when Open returns, the
    // blend has moved by exactly one step.
    Step();
  }

  engine::Material* SurfaceMaterial() {
    return surface_->GetComponent<engine::Renderer>()->Material();
  }

  // The screen point of the portal camera that hits the surface at the texture coordinate.
  Vector3 ScreenAtUv(float u, float v) const {
    // Inverts the quad's layout on the plane z = 0: (0.25, 0.75) becomes the world point (-0.5,
    // 0.5, 0), which the fixed camera then projects to pixels.
    return portal_camera_->WorldToScreenPoint(Vector3(u * 2 - 1, v * 2 - 1, 0));
  }

  // Everything the open view takes over, checked as given back. Callers run it straight after
  // Deactivate or Close without a Step, so the teardown has to happen inside that call and not
  // when the following cutscene ends. It also holds for a portal that was never opened.
  void ExpectClosed() {
    EXPECT_FALSE(portal_->InView());
    EXPECT_FALSE(portal_->Enabled());
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(input_->HasInterceptor());
    EXPECT_EQ(camera_->CullingMask(), 0x7);
    EXPECT_EQ(camera_->TargetTexture(), nullptr);
    EXPECT_FALSE(portal_camera_->Enabled());
    EXPECT_FLOAT_EQ(goop_->ActivationDistance(), 100.0f);
  }

  // Declared ahead of the two materials because both take its address when constructed; members
  // are destroyed in reverse order, so the shader also outlives them.
  engine::Shader shader_{"Liquid"};
  engine::Material liquid_{&shader_};
  engine::Material glow_{&shader_};
  std::unique_ptr<engine::Mesh> mesh_;
  GogglesController* goggles_ = nullptr;
  Face* bowl_ = nullptr;
  Face* inner_ = nullptr;
  Face* return_ = nullptr;
  Face* closed_ = nullptr;
  engine::Cutscene* enter_ = nullptr;
  engine::Cutscene* exit_ = nullptr;
  engine::Cutscene* close_ = nullptr;
  engine::Camera* portal_camera_ = nullptr;
  GameObject* surface_ = nullptr;
  GoopSurface* goop_ = nullptr;
  ScryingPortal* portal_ = nullptr;
};

TEST_F(ScryingPortalTest, TheViewOpensOnlyOnceRegisteredWithTheEyepieceOnAtTheBowl) {
  goggles_->Activate(false);
  Step(30);
  EXPECT_FALSE(portal_->InView()) << "not registered: the eyepiece handlers are not attached";
  EXPECT_EQ(controller_->RunningCutscene(), nullptr);
  // Back off before registering, so that the next part starts with handlers attached and the
  // eyepiece off, and the face alone is what gets tested.
  goggles_->Deactivate(false);

  portal_->RegisterGogglesEvents();
  portal_->RegisterGogglesEvents();  // never twice
  // The player already stands at the bowl, so the face goes elsewhere and back to make a real
  // arrival there.
  controller_->SetCurrentFace(return_->GetGameObject());
  controller_->SetCurrentFace(bowl_->GetGameObject());
  Step();
  EXPECT_EQ(controller_->RunningCutscene(), nullptr) << "the bowl face with the eyepiece off";

  goggles_->Activate(false);
  // No Step lies between Activate and this check: the cutscene has to start inside the eyepiece's
  // own event. The eyepiece is then locked until the view is open, so it can't be taken off
  // halfway in.
  EXPECT_EQ(controller_->RunningCutscene(), enter_);
  EXPECT_FALSE(goggles_->AllowToggle());
  EXPECT_EQ(surface_->GetComponent<engine::Renderer>()->SharedMaterial()->GetShader(), &shader_);
  EXPECT_FLOAT_EQ(portal_->Blend(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return portal_->InView(); }, 120));
  EXPECT_TRUE(goggles_->AllowToggle());

  // Inside: the rig renders one layer into the texture; the fixed camera draws the scene.
  RenderTexture* texture = portal_->Texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
  EXPECT_EQ(camera_->TargetTexture(), texture);
  EXPECT_EQ(SurfaceMaterial()->GetTexture(ScryingPortal::kTextureProperty), texture);
  // The two cameras trade roles: the rig is cut down to the single view layer, 0x200, while the
  // fixed camera takes over the rig's former mask, 0x7, and so draws what the player saw before.
  EXPECT_EQ(camera_->CullingMask(), 1 << kViewLayer);
  EXPECT_EQ(portal_camera_->CullingMask(), 0x7);
  EXPECT_TRUE(portal_camera_->Enabled());
  // The fixed camera draws with the game camera's post effects.
  EXPECT_NE(portal_camera_->GetComponent<PostFXStackMirror>(), nullptr);
  EXPECT_TRUE(portal_->Enabled());
  EXPECT_TRUE(input_->HasInterceptor());
  EXPECT_FLOAT_EQ(goop_->ActivationDistance(), ScryingPortal::kInViewGoopDistance);
  EXPECT_TRUE(testing::NearRotation(camera_->GetTransform()->Rotation(),
                                    inner_->ViewCamera()->GetTransform()->Rotation()));
}

TEST_F(ScryingPortalTest, TheTextureIsHalfSizeOnALowEndDevice) {
  struct Case {
    bool low_end;
    int size;
    int side;
  };
  // The halving is an integer division: 1024 gives 512, and the odd 301 gives 150, with the
  // remainder dropped.
  const Case cases[] = {{false, 1024, 1024}, {true, 1024, 512}, {true, 301, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    GraphicsQualitySettings::Current().low_end = c.low_end;
    // The size has to be set before Open, because the texture is taken when the view is entered.
    portal_->SetTextureSize(c.size);
    Open();
    EXPECT_EQ(portal_->Texture()->Width(), c.side);
    EXPECT_EQ(portal_->Texture()->Height(), c.side);
    EXPECT_EQ(portal_->Texture()->Depth(), 16);
    goggles_->Deactivate(false);
    ExpectClosed();
    // The exit cutscene has to finish before the next case, which needs a free camera rig at the
    // bowl face to open again.
    ASSERT_TRUE(StepUntil([&] { return controller_->RunningCutscene() == nullptr; }, 120));
    controller_->SetCurrentFace(bowl_->GetGameObject());
    Step();
  }
}

TEST_F(ScryingPortalTest, TouchesOnTheSurfaceSteerTheInnerView) {
  Open();
  struct Case {
    Vector2 uv;
    Vector2 normalised;
  };
  // Only the middle half of the surface steers, stretched to the full range on each axis: (uv -
  // 0.25) * 2, clamped to 0..1. So 0.375 gives 0.25 and 0.625 gives 0.75, while 0.1 would give
  // -0.3 and is held at 0, and 0.95 would give 1.4 and is held at 1.
  const Case cases[] = {
      {{0.25f, 0.25f}, {0, 0}}, {{0.75f, 0.75f}, {1, 1}}, {{0.5f, 0.5f}, {0.5f, 0.5f}},
      {{0.1f, 0.9f}, {0, 1}},   {{0.95f, 0.05f}, {1, 0}}, {{0.375f, 0.625f}, {0.25f, 0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uv.x);
    Vector3 at = ScreenAtUv(c.uv.x, c.uv.y);
    Touches().TouchDown(1, at.x, at.y);
    Step();
    ASSERT_EQ(input_->TouchCount(), 1);
    Vector2 p = input_->GetTouch(0)->Position();
    // Within the pixel a touch lands on.
    EXPECT_NEAR(p.x, c.normalised.x, 2.0f / engine::Screen::Width());
    EXPECT_NEAR(p.y, c.normalised.y, 2.0f / engine::Screen::Height());
    // Lifted and stepped so that the next case starts with no touch and its count of one holds.
    Touches().TouchUp(1);
    Step();
  }
}

TEST_F(ScryingPortalTest, ATouchOffTheSurfaceIsIgnoredAndSlidingOffEndsEveryTouch) {
  Open();
  Touches().TouchDown(1, 2, 2);  // a screen corner: the ray misses the bowl
  Step();
  EXPECT_EQ(input_->TouchCount(), 0);
  Step();

  Vector3 on = ScreenAtUv(0.5f, 0.5f);
  Vector3 also_on = ScreenAtUv(0.4f, 0.4f);
  Touches().TouchDown(2, on.x, on.y);
  Touches().TouchDown(3, also_on.x, also_on.y);
  Step();
  ASSERT_EQ(input_->TouchCount(), 2);
  // Only touch 2 leaves the bowl, yet touch 3, still on it, has to end as well.
  Touches().TouchMove(2, 2, 2);
  Step();
  EXPECT_EQ(input_->TouchCount(), 2) << "ended on the next frame";
  Step();
  EXPECT_EQ(input_->TouchCount(), 0);
}

TEST_F(ScryingPortalTest, TheEyepieceGoingOffLeavesThroughTheExitCutscene) {
  Open();
  goggles_->Deactivate(false);
  ExpectClosed();
  EXPECT_EQ(surface_->GetComponent<engine::Renderer>()->SharedMaterial(),
            SurfaceMaterial());  // the scene's own material instance again
  // The texture went back to the pool on leaving, so the surface must not go on sampling it.
  EXPECT_EQ(SurfaceMaterial()->GetTexture(ScryingPortal::kTextureProperty), nullptr);
  EXPECT_EQ(controller_->RunningCutscene(), exit_);
  EXPECT_FALSE(goggles_->AllowToggle());
  ASSERT_TRUE(StepUntil([&] { return controller_->RunningCutscene() == nullptr; }, 120));
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_EQ(controller_->CurrentFace(), bowl_);
  // Touches are the player's own again.
  Touches().TouchDown(1, 2, 2);
  Step();
  // The same corner is refused while the view is open, so a count of one shows that the hook is
  // gone.
  EXPECT_EQ(input_->TouchCount(), 1);
}

// The close cutscene's end is the portal's own: it ends without the controller's warning of a
// cutscene nobody waits for.
TEST_F(ScryingPortalTest, CloseLeavesTheViewOrJustPlaysTheCloseCutscene) {
  // The closed pass runs first, on a portal that was never registered; Close still has to play its
  // cutscene. In the open pass that cutscene replaces the exit one.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    if (open) Open();
    // Created after Open, so that only messages logged from Close onwards are searched.
    engine::LogCapture log;
    portal_->Close();
    ExpectClosed();
    EXPECT_FALSE(portal_->GogglesRegistered());
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(controller_->RunningCutscene(), close_);
    ASSERT_TRUE(StepUntil([&] { return controller_->RunningCutscene() == nullptr; }, 120));
    EXPECT_FALSE(log.Contains(engine::LogLevel::kWarning, "nobody waiting"));
    EXPECT_EQ(controller_->CurrentFace(), closed_);
    controller_->SetCurrentFace(bowl_->GetGameObject());
    Step();
  }
}

TEST_F(ScryingPortalTest, ClosingLeavesAnInterceptorInstalledSinceTheViewOpened) {
  Open();
  TouchInterceptorClaim later;
  // The second claim takes the place of the view's while the view is still open, so Close meets an
  // interceptor that isn't its own.
  ASSERT_TRUE(later.Install([](const Vector2&) { return false; }));
  portal_->Close();
  EXPECT_FALSE(portal_->InView());
  EXPECT_TRUE(later.IsCurrent()) << "the view lets go of its own hold only";
  later.Release();
  // Releasing the later claim leaves no interceptor at all: the view's earlier hold must not come
  // back.
  EXPECT_FALSE(input_->HasInterceptor());
}

TEST_F(ScryingPortalTest, DestroyedInsideTheViewItTearsTheViewDown) {
  Open();
  engine::Destroy(portal_->GetGameObject());
  Step();
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_FALSE(input_->HasInterceptor());
  EXPECT_EQ(camera_->CullingMask(), 0x7);
  EXPECT_EQ(camera_->TargetTexture(), nullptr);
  EXPECT_FALSE(portal_camera_->Enabled());
  // Touches are no longer filtered through the destroyed bowl.
  Touches().TouchDown(1, 2, 2);
  Step();
  ASSERT_EQ(input_->TouchCount(), 1);
  // Pixel 2 arrives as the plain fraction 2 / width, with no trip through the surface.
  EXPECT_NEAR(input_->GetTouch(0)->Position().x, 2.0f / engine::Screen::Width(), 1e-4f);
  goggles_->Deactivate(false);  // no handler left on a destroyed component
  Step();
}

TEST_F(ScryingPortalTest, TheSurfaceBlendSettlesOnItsTarget) {
  struct Case {
    float duration;
    int frames;
    float blend;
  };
  // Lerp by dt / duration each frame: after n frames 0.2 + 0.8 (1 - dt / duration)^n.
  const Case cases[] = {{1.0f, 60, 0.2f + 0.8f * std::pow(1.0f - 1.0f / 60.0f, 60.0f)},
                        {0.0f, 1, 0.2f},
                        {-1.0f, 1, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    portal_->SetBlend(c.duration, 0.2f);
    Open();
    EXPECT_FLOAT_EQ(portal_->Blend(), c.duration > 0.0f ? 1.0f - 0.8f / 60.0f : 0.2f)
        << "one frame";
    // Open has already run the first blended frame, so 59 more make 60, and the one-frame cases
    // add none.
    Step(c.frames - 1);
    EXPECT_NEAR(portal_->Blend(), c.blend, 1e-4f);
    EXPECT_NEAR(SurfaceMaterial()->GetFloat(ScryingPortal::kBlendProperty), c.blend, 1e-4f);
    goggles_->Deactivate(false);
    ASSERT_TRUE(StepUntil([&] { return controller_->RunningCutscene() == nullptr; }, 120));
    controller_->SetCurrentFace(bowl_->GetGameObject());
    Step();
  }
}

}  // namespace
}  // namespace cindral
