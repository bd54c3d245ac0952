/*
 * Tests Camera through its public interface against values worked out by hand, mostly for a 1024 x
 * 768 screen and a camera at the origin looking along +z. The fixture makes a scene for each test,
 * and cameras are added as components of new objects, which also lists them for the static
 * lookups. Matrix and conversion tests compare with a tolerance, while stored settings are
 * compared exactly. Tests of bad input count the logged errors as well as checking the fallback
 * values, so an extra or missing log line fails them.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"
#include "engine/math/Near_test.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using math_test::Near;

// Indices into the result of FrustumPlanes; the order must match the order that method documents.
enum { kLeft, kRight, kBottom, kTop, kNear, kFar };

class CameraTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, before the scene is made.
    EngineTest::SetUp();
    scene_ = MakeScene();
  }

  Camera* MakeCamera(const std::string& name = "Camera", const Vector3& position = Vector3::Zero(),
                     const Quaternion& rotation = Quaternion::Identity()) {
    GameObject* object = GameObject::Create(name);
    // The pose is set before the component is added, so the camera is never seen at another place.
    object->GetTransform()->SetPositionAndRotation(position, rotation);
    // The object holds the camera: destroying the object destroys it too, and the returned pointer
    // must not be used after that.
    return object->AddComponent<Camera>();
  }

  Scene* scene_ = nullptr;
};

// The default screen is 1024 x 768.
constexpr float kAspect = 1024.0f / 768.0f;

TEST_F(CameraTest, DefaultsAndPixelRectFollowTheScreen) {
  Camera* camera = MakeCamera();
  // Exact comparison is right here, as nothing has been computed from these values yet.
  EXPECT_EQ(camera->FieldOfView(), 60.0f);
  EXPECT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_EQ(camera->FarClipPlane(), 1000.0f);
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 5.0f);
  EXPECT_EQ(camera->CullingMask(), -1);
  EXPECT_EQ(camera->Rect(), Rect(0, 0, 1, 1));
  EXPECT_EQ(camera->PixelRect(), Rect(0, 0, 1024, 768));
  EXPECT_FLOAT_EQ(camera->Aspect(), kAspect);

  // Nothing tells the camera about the new size. The values below change because they are worked
  // out on each call: 600 / 800 = 0.75.
  Screen::SetResolution(600, 800);
  EXPECT_EQ(camera->PixelWidth(), 600);
  EXPECT_EQ(camera->PixelHeight(), 800);
  EXPECT_FLOAT_EQ(camera->Aspect(), 0.75f);
}

TEST_F(CameraTest, WorldToCameraIgnoresScaleAndLooksDownMinusZ) {
  Camera* camera = MakeCamera("Camera", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
  // A scale that entered the matrix would shrink the expected 1 and 10 below.
  camera->GetTransform()->SetLocalScale({2, 3, 4});
  // Facing +x: a point 10 ahead and 1 to the right (-z in world) of the camera.
  Vector3 view = camera->WorldToCameraMatrix().MultiplyPoint3x4({11, 2, 2});
  // Step by step: (11, 2, 2) minus the position is (10, 0, -1), turned back by 90 degrees it is
  // (1, 0, 10), and the z flip gives (1, 0, -10).
  EXPECT_TRUE(Near(view, {1, 0, -10}, 1e-4f));
  EXPECT_TRUE(Near(camera->CameraToWorldMatrix().MultiplyPoint3x4(view), {11, 2, 2}, 1e-4f));
}

TEST_F(CameraTest, WorldToScreenOfKnownPoints) {
  Camera* camera = MakeCamera();
  // The tangent of 45 degrees is 1, so half the view's height equals the depth and the expected
  // pixels can be read off directly.
  camera->SetFieldOfView(90.0f);
  // At depth 10 a 90 degree lens spans |y| <= 10 and |x| <= 10 * aspect.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {512, 384, 10}, 1e-3f));
  // y / depth = 10 / 10 = 1 is the top edge, viewport 1, pixel 768.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 10, 10}), {512, 768, 10}, 1e-3f));
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({-10 * kAspect, -10, 10}), {0, 0, 10}, 1e-3f));
  // Twice the depth takes twice the offset to reach the same right edge.
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({20 * kAspect, 0, 20}), {1.0f, 0.5f, 20}, 1e-5f));

  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2.0f);
  // Half the height is 2 at any depth, so y = 2 is the top edge at depth 50, and the corner below
  // works the same way at depth 5.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 2, 50}), {512, 768, 50}, 1e-3f));
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({-2 * kAspect, -2, 5}), {0, 0, 5}, 1e-3f));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  struct Pose {
    Vector3 position;
    Vector3 euler;
  };
  // One plain pose and one with a position and all three angles, so that a wrong order of rotation
  // and translation cannot cancel out.
  const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{3, -2, 7}, {20, 135, -10}}};
  // Covers the centre, a corner exactly on the near plane, the opposite corner just short of the
  // far plane, and a point outside the screen, since conversions do not clamp.
  const Vector3 screen_points[] = {
      {512, 384, 10}, {0, 0, 0.3f}, {1024, 768, 999}, {100, 700, 42}, {-50, 900, 5}};
  for (bool orthographic : {false, true}) {
    for (const Pose& pose : poses) {
      Camera* camera = MakeCamera("Camera", pose.position, Quaternion::Euler(pose.euler));
      camera->SetOrthographic(orthographic);
      for (const Vector3& screen : screen_points) {
        Vector3 world = camera->ScreenToWorldPoint(screen);
        // z is the distance along the camera's forward axis.
        EXPECT_NEAR(Vector3::Dot(world - pose.position, camera->GetTransform()->Forward()),
                    screen.z, screen.z * 1e-4f);
        // The tolerance is in pixels and looser than elsewhere, because errors of the way out and
        // the way back add up.
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(world), screen, 0.05f))
            << "orthographic " << orthographic << " at " << pose.position << ", point " << screen;
        Vector3 viewport = camera->ScreenToViewportPoint(screen);
        // The direct route from the viewport must agree with the one from the screen. The
        // tolerance grows with the distance, as float error does.
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, screen.z * 1e-4f));
        EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), screen, 1e-3f));
      }
      // Takes this round's camera away, so that each round starts without those of the earlier
      // ones.
      DestroyImmediate(camera->GetGameObject());
    }
  }
}

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardAxis) {
  Quaternion rotation = Quaternion::Euler(30, -60, 0);
  Camera* camera = MakeCamera("Camera", {1, 5, -4}, rotation);
  Vector3 forward = rotation * Vector3::Forward();
  for (bool orthographic : {false, true}) {
    camera->SetOrthographic(orthographic);
    // (512, 384) is viewport (0.5, 0.5), which is 0, 0 in device coordinates, so the ray has no
    // sideways part under either lens.
    Ray ray = camera->ScreenPointToRay({512, 384, 0});
    EXPECT_TRUE(Near(ray.Direction(), forward, 1e-5f));
    // The ray starts on the near plane, 0.3 ahead of the camera, and not at the camera itself.
    EXPECT_TRUE(Near(ray.Origin(), Vector3(1, 5, -4) + forward * 0.3f, 1e-4f));
  }
}

TEST_F(CameraTest, RayThroughACornerRunsAlongTheFrustumEdge) {
  Quaternion rotation = Quaternion::Euler(0, 45, 0);
  Camera* camera = MakeCamera("Camera", {2, 0, 0}, rotation);
  camera->SetFieldOfView(90.0f);
  // Pixel (0, 768) is viewport (0, 1), the top left corner, as screen y grows upwards.
  Ray ray = camera->ScreenPointToRay({0, 768, 0});
  // Top left: one to the left for every aspect-scaled unit ahead and one up.
  Vector3 local_edge = Vector3(-kAspect, 1, 1).Normalized();
  EXPECT_TRUE(Near(ray.Direction(), rotation * local_edge, 1e-5f));
  std::array<Plane, 6> planes = camera->FrustumPlanes();
  Vector3 far_point = ray.GetPoint(100.0f);
  // The planes are derived separately from the ray, so a point far along it having distance 0 to
  // both shows that the two agree on where the view ends.
  EXPECT_NEAR(planes[kLeft].GetDistanceToPoint(far_point), 0.0f, 1e-3f);
  EXPECT_NEAR(planes[kTop].GetDistanceToPoint(far_point), 0.0f, 1e-3f);

  // Orthographic: parallel to the forward axis, from the corner of the near rectangle.
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(3.0f);
  // The bottom right corner. Half the height is 3 and half the width 3 * 4 / 3 = 4, so the ray
  // starts at (4, -3, 0.3) in the camera's own axes.
  ray = camera->ScreenPointToRay({1024, 0, 0});
  EXPECT_TRUE(Near(ray.Direction(), rotation * Vector3::Forward(), 1e-5f));
  EXPECT_TRUE(
      Near(ray.Origin(), Vector3(2, 0, 0) + rotation * Vector3(3 * kAspect, -3, 0.3f), 1e-4f));
}

TEST_F(CameraTest, ViewportRectSmallerThanTheScreen) {
  Camera* camera = MakeCamera();
  // x: 0.5 * 1024 = 512, y: 0.25 * 768 = 192, size 512 x 384. The aspect comes from this rect and
  // not from the whole screen.
  camera->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  EXPECT_EQ(camera->PixelRect(), Rect(512, 192, 512, 384));
  EXPECT_FLOAT_EQ(camera->Aspect(), 512.0f / 384.0f);
  // Screen points are pixels of the screen; the rect's centre is straight ahead.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {768, 384, 10}, 1e-3f));
  // The rect's lower left corner is viewport (0, 0), although it lies well inside the screen.
  EXPECT_TRUE(Near(camera->ScreenToViewportPoint({512, 192, 4}), {0, 0, 4}));
  // The opposite corner: 512 + 512 = 1024 and 192 + 384 = 576.
  EXPECT_TRUE(Near(camera->ViewportToScreenPoint({1, 1, 4}), {1024, 576, 4}));
  EXPECT_TRUE(Near(camera->ScreenPointToRay({768, 384, 0}).Direction(), Vector3::Forward()));

  // Parts outside the target are clipped off.
  camera->SetRect({-0.5f, 0.5f, 1.0f, 1.0f});
  // The x edges -0.5..0.5 are cut to 0..0.5 and the y edges 0.5..1.5 to 0.5..1, which leaves a
  // quarter of the screen.
  EXPECT_EQ(camera->PixelRect(), Rect(0, 384, 512, 384));
}

TEST_F(CameraTest, TargetTextureSizeDrivesThePixelSize) {
  Camera* camera = MakeCamera();
  RenderTexture* texture = RenderTexture::GetTemporary(256, 128, 24);
  ASSERT_NE(texture, nullptr);
  camera->SetTargetTexture(texture);
  EXPECT_EQ(camera->PixelWidth(), 256);
  EXPECT_EQ(camera->PixelHeight(), 128);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  // The centre is that of the texture, 128 x 64, so screen points here are pixels of the target.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {128, 64, 10}, 1e-3f));
  camera->SetRect({0, 0, 0.5f, 1});
  EXPECT_EQ(camera->PixelWidth(), 128);

  // A released texture reads null, and the screen is the target again.
  RenderTexture::ReleaseTemporary(texture);
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  // The half-width rect set above still applies, now to the screen: 0.5 * 1024 = 512.
  EXPECT_EQ(camera->PixelWidth(), 512);
  EXPECT_EQ(camera->PixelHeight(), 768);
}

TEST_F(CameraTest, AspectAndProjectionOverrides) {
  Camera* camera = MakeCamera();
  camera->SetAspect(2.0f);
  EXPECT_EQ(camera->Aspect(), 2.0f);
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Perspective(60, 2, 0.3f, 1000));
  // A refused value leaves the override as it was; it does not reset it.
  camera->SetAspect(0.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "aspect"));
  EXPECT_EQ(camera->Aspect(), 2.0f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->Aspect(), kAspect);

  // A near plane of 0 is fine here: the matrix is handed over ready made, and the checks of the
  // lens do not apply to it.
  Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0, 10);
  camera->SetProjectionMatrix(custom);
  // Stored but without effect while a matrix is set. It shows after the reset at the end, where
  // the expected angle is 30 and not 60.
  camera->SetFieldOfView(30.0f);
  EXPECT_EQ(camera->ProjectionMatrix(), custom);
  // Conversions use the matrix that is set: a unit square at any depth fills the view.
  EXPECT_TRUE(Near(camera->WorldToViewportPoint({1, 1, 5}), {1, 1, 5}, 1e-5f));
  camera->ResetProjectionMatrix();
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Perspective(30, kAspect, 0.3f, 1000));
}

TEST_F(CameraTest, BadLensValuesAreLoggedAndReplaced) {
  Camera* camera = MakeCamera("Lens");
  // Too large but finite: clamped silently, so it adds nothing to the error count below.
  camera->SetFieldOfView(500.0f);
  EXPECT_EQ(camera->FieldOfView(), 179.0f);
  // Not finite: refused with the first error. The value stays 179 because it was so before.
  camera->SetFieldOfView(Mathf::Infinity);
  EXPECT_EQ(camera->FieldOfView(), 179.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);

  // A perspective lens cannot start at the eye; the defaults stand in, logged once.
  camera->SetFieldOfView(60.0f);
  // The setter accepts 0 without an error; the second one comes when the projection is built.
  camera->SetNearClipPlane(0.0f);
  Matrix4x4 projection = camera->ProjectionMatrix();
  // Builds the projection again and meets the same problem, which must not be logged a second
  // time.
  camera->ScreenPointToRay({0, 0, 0});
  EXPECT_EQ(projection, Matrix4x4::Perspective(60, kAspect, 0.3f, 1000));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Lens"));

  // An orthographic lens may start behind the camera, but must end past its start.
  camera->SetOrthographic(true);
  // Negative near distances are allowed for this lens. The range -5..-5 is still refused because
  // it is empty, and its message differs from the last, so it makes the third error.
  camera->SetNearClipPlane(-5.0f);
  camera->SetFarClipPlane(-5.0f);
  EXPECT_EQ(camera->ProjectionMatrix(),
            Matrix4x4::Ortho(-5 * kAspect, 5 * kAspect, -5, 5, 0.3f, 1000));
  camera->SetFarClipPlane(5.0f);
  // With -5..5 the stored planes are used again, and no further error appears.
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Ortho(-5 * kAspect, 5 * kAspect, -5, 5, -5, 5));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(CameraTest, SingularProjectionDoesNotConvert) {
  Camera* camera = MakeCamera("Flat", {1, 2, 3});
  // Has no inverse, so there is no line through a screen point to follow.
  camera->SetProjectionMatrix(Matrix4x4::Zero());
  // The fallback is the camera's position, whatever point was asked for.
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({10, 10, 10}), {1, 2, 3}));
  Ray ray = camera->ScreenPointToRay({10, 10, 0});
  // The camera has no rotation, so its forward axis is the world's.
  EXPECT_TRUE(Near(ray.Direction(), Vector3::Forward()));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "cannot be inverted"));
}

TEST_F(CameraTest, FrustumPlanesKeepWhatIsInFront) {
  // Turned round to look along -z, which would catch planes left in camera space or facing
  // outwards.
  Camera* camera = MakeCamera("Camera", {0, 1, -10}, Quaternion::Euler(0, 180, 0));
  Vector3 forward = camera->GetTransform()->Forward();
  std::array<Plane, 6> planes = camera->FrustumPlanes();
  auto inside = [&planes](const Vector3& p) {
    for (const Plane& plane : planes) {
      // The normals point inwards, so a negative distance to any one plane means outside.
      if (plane.GetDistanceToPoint(p) < 0.0f) return false;
    }
    return true;
  };
  Vector3 eye(0, 1, -10);
  EXPECT_TRUE(inside(eye + forward * 5.0f));
  EXPECT_FALSE(inside(eye - forward * 5.0f));
  EXPECT_FALSE(inside(eye + forward * 0.1f));                     // before the near plane
  EXPECT_FALSE(inside(eye + forward * 1001.0f));                  // past the far plane
  // At depth 5 half the height is 5 * tan(30 degrees), about 2.9, so 5 up is outside.
  EXPECT_FALSE(inside(eye + forward * 5.0f + Vector3(0, 5, 0)));  // above a 60 degree view
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(eye + forward * 20.0f, {1, 1, 1})));
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds(eye - forward * 20.0f, {1, 1, 1})));
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveTaggedCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // Attached before the others, so a lookup that ignored the tag would return it.
  Camera* untagged = MakeCamera("Untagged");
  EXPECT_EQ(Camera::Main(), nullptr);

  Camera* first = MakeCamera("First");
  first->GetGameObject()->SetTag("MainCamera");
  Camera* second = MakeCamera("Second");
  second->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), first);

  // Disabling leaves the camera in the list, so it takes back its first place when enabled again.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), first);

  // An inactive object hides its camera just as a disabled component does, although the component
  // itself stays enabled.
  first->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  first->GetGameObject()->SetActive(true);

  // Destroy takes effect at the end of the frame; until then the camera is still there.
  Destroy(first->GetGameObject());
  EXPECT_EQ(Camera::Main(), first);
  // Ends the frame, which carries out the destruction; from here on first must not be used.
  Step();
  EXPECT_EQ(Camera::Main(), second);

  // Takes effect at once, with no step in between. The untagged camera is left, so the lists are
  // not empty although Main finds nothing.
  DestroyImmediate(second);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCamerasCount(), 1);
  EXPECT_EQ(Camera::AllCameras().front(), untagged);
}

TEST_F(CameraTest, AllCamerasAreTheEnabledOnesByDepth) {
  Camera* a = MakeCamera("A");
  Camera* b = MakeCamera("B");
  Camera* c = MakeCamera("C");
  Camera* d = MakeCamera("D");
  // A and C share a depth, and C was made later, so A must come before C in the result.
  a->SetDepth(2.0f);
  b->SetDepth(-1.0f);
  c->SetDepth(2.0f);
  d->SetEnabled(false);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
  EXPECT_EQ(Camera::AllCamerasCount(), 3);

  // A camera in an inactive parent does not count.
  GameObject* parent = GameObject::Create("Parent");
  GameObject::Create("Child", parent->GetTransform())->AddComponent<Camera>();
  // The child is active itself; the parent alone switches it off.
  parent->SetActive(false);
  EXPECT_EQ(Camera::AllCamerasCount(), 3);
  parent->SetActive(true);
  // A, B, C and the child. D stays disabled and is not counted.
  EXPECT_EQ(Camera::AllCamerasCount(), 4);
}

TEST_F(CameraTest, FieldsFromASceneFile) {
  // Each camera field differs from its default, so one that is not read from the text cannot pass
  // unnoticed.
  const std::string text = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
      "transform": {"position": [0, 1, -10]},
      "components": [{"type": "Camera", "fields": {
        "fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 50, "orthographic": true,
        "orthographicSize": 3, "depth": -1, "cullingMask": 5, "rect": [0, 0, 0.5, 1],
        "clearFlags": "SolidColor", "backgroundColor": [1, 0, 0, 1], "allowHDR": false,
        "allowMSAA": false}}]}]})";
  ASSERT_TRUE(SceneFile::BuildFromText(*scene_, text, "cameras"));
  // Also shows that loading applies the tag and lists the camera.
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FieldOfView(), 40.0f);
  EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.1f);
  EXPECT_EQ(camera->FarClipPlane(), 50.0f);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 3.0f);
  EXPECT_EQ(camera->Depth(), -1.0f);
  EXPECT_EQ(camera->CullingMask(), 5);
  EXPECT_EQ(camera->Rect(), Rect(0, 0, 0.5f, 1));
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::kSolidColor);
  EXPECT_EQ(camera->BackgroundColor(), Color::Red());
  EXPECT_FALSE(camera->AllowHDR());
  EXPECT_FALSE(camera->AllowMSAA());
  // Loading goes through the checks too, so a value refused on the way would appear here.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  // Copies keep the fields.
  GameObject* copy = Instantiate(camera->GetGameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Camera>()->Rect(), Rect(0, 0, 0.5f, 1));
  // The copy is attached in its own right and adds its own entry to the list.
  EXPECT_EQ(Camera::AllCamerasCount(), 2);
}

// The near plane moves onto the clip plane: points on it land on clip depth -1, points in
// front of it are clipped away, points behind it stay inside.
TEST_F(CameraTest, AnObliqueClipPlaneBecomesTheNearPlane) {
  Camera* camera = MakeCamera();
  // z = -5 in camera space, keeping what lies further away.
  Vector4 plane(0.0f, 0.0f, -1.0f, -5.0f);
  Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
  auto depth = [&](const Vector3& p) {
    Vector4 clip = oblique * Vector4(p.x, p.y, p.z, 1.0f);
    // The depth after the division by w, -1 on the near plane and 1 on the far one.
    return clip.z / clip.w;
  };
  struct Case {
    Vector3 point;
    float low, high;
  } cases[] = {{{0, 0, -5}, -1.0001f, -0.9999f},
               {{1, 2, -5}, -1.0001f, -0.9999f},
               {{0, 0, -4}, -100.0f, -1.001f},
               {{0, 0, -50}, -0.999f, 1.0f}};
  for (const Case& c : cases) {
    float d = depth(c.point);
    EXPECT_GE(d, c.low) << c.point;
    EXPECT_LE(d, c.high) << c.point;
  }
  // x and y are the projection's own.
  EXPECT_EQ(oblique.GetRow(0), camera->ProjectionMatrix().GetRow(0));
  // A plane through the eye cannot be a near plane.
  EXPECT_EQ(camera->CalculateObliqueMatrix(Vector4(0, 0, 0, 0)), camera->ProjectionMatrix());
  // All coefficients are 0, so the dot product with the corner is 0 and the plain projection is
  // returned.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "oblique clip plane"));
}

TEST_F(CameraTest, DepthTextureModeIsASceneField) {
  ASSERT_TRUE(SceneFile::BuildFromText(*scene_, R"({"objects": [{"name": "Eye", "components": [
      {"type": "Camera", "fields": {"depthTextureMode": 3}}]}]})",
                                       "test"));
  Camera* camera = scene_->FindByPath("/Eye")->GetComponent<Camera>();
  // 3 is both bits, 1 | 2.
  EXPECT_EQ(camera->DepthTextureMode(), kDepthTextureDepth | kDepthTextureDepthNormals);
  // The way back: the mode must be written as the same number that was read.
  EXPECT_EQ(SceneFile::Write(*scene_)["objects"][0]["components"][0]["fields"]["depthTextureMode"],
            3);
}

}  // namespace
}  // namespace engine
