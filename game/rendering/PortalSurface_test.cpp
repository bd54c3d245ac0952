// The portal surface: when its camera runs, how it is placed and projected, and its texture.
#include "game/rendering/PortalSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/camera/CameraTestSupport.h"
#include "game/core/MathUtil.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PortalDestination.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RenderTexture;
using engine::Vector3;

// A unit quad at the origin facing -z (its front), seen by the rig's camera from (0, 0, -5);
// its destination with a camera lies far off at x = 100.
class PortalSurfaceTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    // Left enabled, the driver could move the camera away from the poses that the tests set by
    // hand.
    driver_->SetEnabled(false);  // the viewer is placed by the tests
    camera_->GetTransform()->SetPositionAndRotation(Vector3(0, 0, -5), Quaternion::Identity());
    goggles_ = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    // The portal needs the eyepiece by default, so it is switched on here; otherwise the portal
    // would stay dark in tests about other conditions.
    goggles_->Activate(false);
    face_ = MakeFace("Face", Vector3(0, 0, -3), Vector3(0, 0, -2));
    other_face_ = MakeFace("Other", Vector3(20, 0, 0), Vector3(0, 0, -2));

    shader_ = std::make_unique<engine::Shader>("Portal/Window");
    // Two different shaders let a test tell from the renderer's material which of the two
    // projections is in use.
    pose_shader_ = std::make_unique<engine::Shader>("Portal/Pose");
    material_ = std::make_unique<engine::Material>(shader_.get());
    pose_material_ = std::make_unique<engine::Material>(pose_shader_.get());

    GameObject* destination_object = GameObject::CreateIn(scene_, "Destination");
    destination_object->GetTransform()->SetPosition(Vector3(100, 0, 0));
    // As a child of the destination the lens is found by PortalCamera(), and its local position is
    // measured from the destination: the starting viewer puts it at (100, 0, -5).
    GameObject* lens = GameObject::Create("PortalCamera", destination_object->GetTransform());
    portal_camera_ = lens->AddComponent<engine::Camera>();
    destination_ = destination_object->AddComponent<PortalDestination>();

    surface_object_ = GameObject::CreateIn(scene_, "Surface");
    surface_object_->SetActive(false);  // configured before it wakes
    auto* renderer = surface_object_->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material_.get());
    size_ = surface_object_->AddComponent<engine::BoxCollider>();
    size_->SetSize(Vector3(1, 1, 0));
    GameObject* point = GameObject::Create("Front", surface_object_->GetTransform());
    // Only the direction from the anchor counts, so a tenth of a unit towards the viewer is enough
    // to mark the front.
    point->GetTransform()->SetLocalPosition(Vector3(0, 0, -0.1f));
    surface_ = surface_object_->AddComponent<PortalSurface>();
    surface_->SetAnchor(surface_object_->GetTransform());
    surface_->SetDestinationField(destination_);
    surface_->SetVisibilityPoint(point->GetTransform());
    surface_->SetFaces({face_});
    surface_->SetSizeCollider(size_);
    surface_->SetPoseMaterial(pose_material_.get());
    Step();  // the controller starts
    // Adopting the face has to follow the step above, which starts the controller; the portal then
    // sees its own face as current on its first frame.
    controller_->AdoptCurrentFace(face_);
  }

  void Wake() {
    // Waking is left to each test, so that settings read in Awake, such as cloning, can still be
    // changed. The step then brings the portal through its first LateUpdate.
    surface_object_->SetActive(true);
    Step();
  }

  // Both halves matter: the camera must be running and the portal must hold a texture for it to
  // draw into.
  bool Live() const { return portal_camera_->Enabled() && surface_->Texture() != nullptr; }

  // Members are destroyed in reverse order, so the materials go before the shaders they point to.
  // The raw pointers below refer to scene objects, which the fixture does not delete.
  std::unique_ptr<engine::Shader> shader_;
  std::unique_ptr<engine::Shader> pose_shader_;
  std::unique_ptr<engine::Material> material_;
  std::unique_ptr<engine::Material> pose_material_;
  GogglesController* goggles_ = nullptr;
  Face* face_ = nullptr;
  Face* other_face_ = nullptr;
  PortalDestination* destination_ = nullptr;
  engine::Camera* portal_camera_ = nullptr;
  GameObject* surface_object_ = nullptr;
  engine::BoxCollider* size_ = nullptr;
  PortalSurface* surface_ = nullptr;
};

TEST_F(PortalSurfaceTest, TheCameraRunsOnlyWhileEveryTestPasses) {
  struct Case {
    const char* name;
    bool eyepiece;
    bool only_with_eyepiece;
    Vector3 viewer;
    Quaternion look;
    bool all_faces;
    bool on_portal_face;
    bool live;
  };
  const Quaternion ahead = Quaternion::Identity();
  const Quaternion away = Quaternion::Euler(0, 180, 0);
  // The poses single out one condition at a time. The viewer behind is turned towards the surface,
  // so the frustum passes and the side test must refuse it; the one outside the frustum stands in
  // front but looks away. In the plane, (0, 0, -0.1) dot (-5, 0, 0) is exactly 0, which must count
  // as not seen.
  const Case cases[] = {
      {"in view", true, true, {0, 0, -5}, ahead, false, true, true},
      {"eyepiece off", false, true, {0, 0, -5}, ahead, false, true, false},
      {"eyepiece not needed", false, false, {0, 0, -5}, ahead, false, true, true},
      {"behind", true, true, {0, 0, 5}, away, false, true, false},
      {"in the plane: dot 0",
       true,
       true,
       {-5, 0, 0},
       Quaternion::Euler(0, 90, 0),
       false,
       true,
       false},
      {"outside the frustum", true, true, {0, 0, -5}, away, false, true, false},
      {"another face", true, true, {0, 0, -5}, ahead, false, false, false},
      {"no faces: every face", true, true, {0, 0, -5}, ahead, true, false, true},
  };
  // One portal goes through all the rows, so going dark and coming back to life are covered as
  // well as the single states.
  Wake();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.eyepiece) {
      goggles_->Activate(false);
    } else {
      goggles_->Deactivate(false);
    }
    surface_->SetOnlyWithEyepiece(c.only_with_eyepiece);
    surface_->SetFaces(c.all_faces ? std::vector<engine::Ref<Face>>{}
                                   : std::vector<engine::Ref<Face>>{face_});
    // With fading on, the row for another face could remain live while the fade runs down, and a
    // single step would not show the answer.
    surface_->SetNoFade(true);  // the face test answers at once
    controller_->AdoptCurrentFace(c.on_portal_face ? face_ : other_face_);
    camera_->GetTransform()->SetPositionAndRotation(c.viewer, c.look);
    Step();
    EXPECT_EQ(Live(), c.live);
    // Counting pooled textures shows that a dark portal gave its texture back and that a live one
    // did not take a second.
    EXPECT_EQ(RenderTexture::TemporaryCount(), c.live ? 1 : 0);
  }
}

TEST_F(PortalSurfaceTest, LeavingTheFaceFadesOutOverASecondThenGoesDark) {
  Wake();
  ASSERT_TRUE(Live());
  // The expected values correspond to steps of about a sixtieth of a second, so 70 steps are more
  // than the full second and the fade is clamped at 1.
  Step(70);
  EXPECT_FLOAT_EQ(surface_->Fade(), 1.0f);
  controller_->AdoptCurrentFace(other_face_);
  // Thirty steps take away about half a second, hence 0.5. The tolerance of 0.02 is a little more
  // than one step.
  Step(30);
  EXPECT_TRUE(Live()) << "still rendering while it fades";
  EXPECT_NEAR(surface_->Fade(), 0.5f, 0.02f);
  // Read back from the renderer's material, this shows that the fade reaches the shader property
  // and not just the portal's own field.
  EXPECT_NEAR(surface_object_->GetComponent<engine::Renderer>()->Material()->GetFloat(
                  PortalSurface::kFadeProperty),
              0.5f, 0.02f);
  // That makes 61 steps since leaving, one more than a second, so rounding in the repeated
  // subtraction cannot leave a small remainder.
  Step(31);
  EXPECT_FALSE(Live());
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  controller_->AdoptCurrentFace(face_);
  Step();
  EXPECT_TRUE(Live());
  // One step of fading would give about 0.017, far outside the tolerance; the value is 0 because
  // LateUpdate resets the fade when it switches the camera on.
  EXPECT_NEAR(surface_->Fade(), 0.0f, 1e-6f) << "a portal seen again fades in from nothing";
}

TEST_F(PortalSurfaceTest, TheTextureIsPooledAndSizedByTheDevice) {
  Wake();
  for (bool low_end : {false, true}) {
    SCOPED_TRACE(low_end);
    GraphicsQualitySettings::Current().low_end = low_end;
    // The size is chosen when a texture is taken. Each pass ends with the portal disabled, so
    // enabling it here makes it take a new texture at the current setting.
    surface_->SetEnabled(true);
    Step();
    ASSERT_TRUE(Live());
    RenderTexture* texture = surface_->Texture();
    EXPECT_EQ(texture->Width(), low_end ? 512 : 1024);
    EXPECT_EQ(texture->Height(), low_end ? 512 : 1024);
    EXPECT_EQ(texture->Depth(), 16);
    EXPECT_EQ(portal_camera_->TargetTexture(), texture);
    EXPECT_EQ(surface_object_->GetComponent<engine::Renderer>()->Material()->MainTexture(),
              texture);
    // Disabling a live portal gives its texture back and stops its camera.
    surface_->SetEnabled(false);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
    EXPECT_FALSE(portal_camera_->Enabled());
    EXPECT_EQ(portal_camera_->TargetTexture(), nullptr);
  }
}

TEST_F(PortalSurfaceTest, DestroyingOrUnloadingALivePortalReleasesItsTexture) {
  Wake();
  ASSERT_TRUE(Live());
  // Only the component is destroyed. The destination and its camera live on another object and
  // survive, so the portal itself has to stop that camera.
  engine::Destroy(surface_);
  Step();
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_FALSE(portal_camera_->Enabled());

  // The second portal gets a scene of its own while its destination stays in the first, so
  // unloading removes the portal but not the camera it drives.
  engine::Scene* extra = MakeScene("Extra");
  GameObject* again = GameObject::CreateIn(extra, "Again");
  again->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material_.get());
  auto* portal = again->AddComponent<PortalSurface>();
  portal->SetAnchor(again->GetTransform());
  portal->SetDestinationField(destination_);
  // No faces and no visibility point are set either, so this portal passes those tests without
  // further setup.
  portal->SetOnlyWithEyepiece(false);
  Step();
  // One and not two: the first portal's texture is already back in the pool.
  ASSERT_EQ(RenderTexture::TemporaryCount(), 1);
  engine::SceneManager::UnloadSceneAsync(extra);
  // Unloading is asynchronous, so the release is awaited instead of expected at once.
  EXPECT_TRUE(StepUntil([] { return RenderTexture::TemporaryCount() == 0; }, 10));
}

TEST_F(PortalSurfaceTest, TheWindowProjectionPassesThroughTheSurfaceRectangle) {
  surface_object_->GetTransform()->SetLocalScale(Vector3(2, 3, 1));
  // Divided by the anchor's scale of (2, 3, 1), this position becomes (0.25, 0.0833, -4) in the
  // anchor's space.
  camera_->GetTransform()->SetPosition(Vector3(0.5f, 0.25f, -4));
  Wake();
  engine::Transform* lens = portal_camera_->GetTransform();
  // The viewer in the anchor's space, scale included.
  Vector3 p(0.25f, 0.25f / 3.0f, -4);
  EXPECT_TRUE(MathUtil::ApproxEqualVector3(lens->LocalPosition(), p, 1e-5f));
  EXPECT_TRUE(
      MathUtil::ApproxEqualQuaternion(lens->LocalRotation(), Quaternion::Identity(), 1e-6f));
  Vector3 d = -p;
  float far = portal_camera_->FarClipPlane();
  EXPECT_FLOAT_EQ(portal_camera_->NearClipPlane(), 4.0f);
  // The unit collider scaled by 2 and 3 has half sizes 1 and 1.5. With d = (-0.25, -0.0833, 4) the
  // edges are -1.25 and 0.75 across, and about -1.583 and 1.417 up.
  engine::Matrix4x4 expected =
      MathUtil::OffCentrePerspective(d.x - 1.0f, d.x + 1.0f, d.y - 1.5f, d.y + 1.5f, 4.0f, far);
  engine::Matrix4x4 projection = portal_camera_->ProjectionMatrix();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(projection(row, col), expected(row, col), 1e-5f);
  // Anchor and renderer coincide: the texture matrix is only the division by half the
  // surface's size.
  engine::Matrix4x4 m =
      surface_->WindowMaterial()->GetMatrix(PortalSurface::kTextureMatrixProperty);
  // Anchor and renderer are the same transform, so the matrix is the identity before the division;
  // x becomes 1, y becomes 0.667 and z is not divided.
  EXPECT_NEAR(m(0, 0), 1.0f / 1.0f, 1e-5f);
  EXPECT_NEAR(m(1, 1), 1.0f / 1.5f, 1e-5f);
  EXPECT_NEAR(m(2, 2), 1.0f, 1e-5f);
  EXPECT_NEAR(m(0, 3), 0.0f, 1e-5f);
}

TEST_F(PortalSurfaceTest, ADegenerateWindowKeepsLastFramesProjectionWithOneWarning) {
  surface_->SetOnlyWithEyepiece(false);
  surface_->SetVisibilityPoint(nullptr);  // so a viewer behind still counts as seeing it
  Wake();
  // Taken from the first frame, with the viewer at z = -5, as the reference for every case below.
  engine::Matrix4x4 good = portal_camera_->ProjectionMatrix();
  // Waking without a visibility point logs a warning of its own, which must not be counted with
  // those for the projection.
  Logged().Clear();
  struct Case {
    const char* name;
    Vector3 size;
    Vector3 viewer;
  };
  // The first two rows make a half size 0; the last two make the distance to the plane 0 and -3.
  // These are the two checks that guard the projection.
  const Case cases[] = {
      {"zero width", {0, 1, 0}, {0, 0, -5}},
      {"zero height", {1, 0, 0}, {0, 0, -5}},
      {"viewer in the plane", {1, 1, 0}, {0, 0, 0}},
      {"viewer behind", {1, 1, 0}, {0, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_->SetSize(c.size);
    camera_->GetTransform()->SetPosition(c.viewer);
    // Three bad frames in a row must give a single warning.
    Step(3);
    engine::Matrix4x4 projection = portal_camera_->ProjectionMatrix();
    for (int i = 0; i < 16; ++i) {
      EXPECT_TRUE(std::isfinite(projection(i % 4, i / 4)));
      // Exact equality is right here because the matrix must be left alone, not computed again.
      // The indices walk the sixteen entries column by column.
      EXPECT_EQ(projection(i % 4, i / 4), good(i % 4, i / 4));
    }
    EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1);
    Logged().Clear();
    // Back to a sound window: the warning may come again later.
    size_->SetSize(Vector3(1, 1, 0));
    camera_->GetTransform()->SetPosition(Vector3(0, 0, -5));
    // The good frame clears the warning latch and, with viewer and size as at the start, restores
    // the same projection, so the next case can compare with it again.
    Step();
  }
}

TEST_F(PortalSurfaceTest, CopyingThePoseTakesTheViewersLens) {
  surface_->CopyViewerPose(true);
  // The value -1 selects the viewer's far plane, so the 300 set below is expected on the portal
  // camera.
  surface_->SetFarClip(-1.0f);
  camera_->SetFieldOfView(40.0f);
  camera_->SetFarClipPlane(300.0f);
  struct Case {
    Vector3 viewer;
    float near;
  };
  // Near plane: |p| - nearClipOffset (1), never below 0.01.
  const Case cases[] = {{{0, 0, -5}, 4.0f}, {{0, 0, -1.005f}, 0.01f}, {{0, 0, -0.5f}, 0.01f}};
  Wake();
  // The distances 5, 1.005 and 0.5 less the offset give 4, 0.005 and -0.5; the last two are raised
  // to the minimum.
  for (const Case& c : cases) {
    camera_->GetTransform()->SetPositionAndRotation(c.viewer, Quaternion::Euler(0, 10, 0));
    Step();
    EXPECT_NEAR(portal_camera_->NearClipPlane(), c.near, 1e-5f);
    EXPECT_FLOAT_EQ(portal_camera_->FieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(portal_camera_->FarClipPlane(), 300.0f);
    // The anchor is not rotated, so the local rotation equals the viewer's own.
    EXPECT_TRUE(testing::NearRotation(portal_camera_->GetTransform()->LocalRotation(),
                                      Quaternion::Euler(0, 10, 0)));
  }
  // The shader is compared because the renderer may show its own instance of the pose material,
  // with a different address.
  EXPECT_EQ(surface_object_->GetComponent<engine::Renderer>()->SharedMaterial()->GetShader(),
            pose_shader_.get());
  // A configured far plane takes precedence over the viewer's 300.
  surface_->SetFarClip(50.0f);
  Step();
  EXPECT_FLOAT_EQ(portal_camera_->FarClipPlane(), 50.0f);
}

TEST_F(PortalSurfaceTest, AQuadDestinationTakesTheSurfaceScale) {
  surface_object_->GetTransform()->SetLocalScale(Vector3(2, 3, 1));
  GameObject* object = GameObject::CreateIn(scene_, "QuadDestination");
  // Inactive until configured, so that the surface and the quad flag are set before the
  // destination wakes.
  object->SetActive(false);
  GameObject::Create("Lens", object->GetTransform())->AddComponent<engine::Camera>();
  auto* destination = object->AddComponent<PortalDestination>();
  destination->SetSurface(surface_);
  destination->SetQuadSurface(true);
  // No step follows, so scale and camera state are expected as soon as the object wakes. The
  // portal itself is never woken here and has no part in the result.
  object->SetActive(true);
  EXPECT_TRUE(
      MathUtil::ApproxEqualVector3(object->GetTransform()->LocalScale(), Vector3(2, 3, 1), 1e-6f));
  EXPECT_FALSE(object->GetComponentInChildren<engine::Camera>(true)->Enabled());
}

TEST_F(PortalSurfaceTest, ANewDestinationIsUsedFromTheNextFrameWithTheSameTexture) {
  Wake();
  RenderTexture* texture = surface_->Texture();
  GameObject* other = GameObject::CreateIn(scene_, "OtherDestination");
  engine::Camera* other_camera =
      GameObject::Create("Lens", other->GetTransform())->AddComponent<engine::Camera>();
  auto* destination = other->AddComponent<PortalDestination>();
  surface_->SetDestination(destination);
  // Checked before the step: the old camera must stop within the call, because afterwards the
  // portal no longer refers to it.
  EXPECT_FALSE(portal_camera_->Enabled());
  Step();
  EXPECT_TRUE(other_camera->Enabled());
  // The same pointer and a count of 1 show that the texture moved to the new camera and was not
  // replaced by another.
  EXPECT_EQ(other_camera->TargetTexture(), texture);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

TEST_F(PortalSurfaceTest, ACloningPortalWorksOnItsOwnCopyOfEachDestination) {
  // This has to precede waking, because Awake makes the first copy.
  surface_->SetCloneDestination(true);
  Wake();
  PortalDestination* copy = surface_->Destination();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, destination_);
  EXPECT_EQ(copy->GetTransform()->Parent(), destination_->GetTransform()->Parent());
  EXPECT_FALSE(portal_camera_->Enabled()) << "the original's camera stays off";
  engine::Camera* copy_camera = copy->GetComponentInChildren<engine::Camera>(true);
  EXPECT_TRUE(copy_camera->Enabled());

  GameObject* other = GameObject::CreateIn(scene_, "OtherDestination");
  GameObject::Create("Lens", other->GetTransform())->AddComponent<engine::Camera>();
  auto* next = other->AddComponent<PortalDestination>();
  // The reference reads as null once its object is destroyed, whereas the raw pointer would dangle
  // after the step.
  engine::Ref<PortalDestination> old_copy = copy;
  surface_->SetDestination(next);
  Step();
  EXPECT_EQ(old_copy.Get(), nullptr) << "the old copy is destroyed";
  ASSERT_NE(surface_->Destination(), nullptr);
  // The portal holds a fresh copy and not the object passed in, just as it did after waking.
  EXPECT_NE(surface_->Destination(), next);
  EXPECT_TRUE(surface_->Destination()->GetComponentInChildren<engine::Camera>(true)->Enabled());
  // The replaced copy's texture passed to the new copy's camera, so there is still just one.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

}  // namespace
}  // namespace cindral
