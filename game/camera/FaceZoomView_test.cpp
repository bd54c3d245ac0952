/*
 * Checks the zoom that takes the camera into a miniature house by swapping it, close to the
 * house's face, into a full-size copy ten times as large. The base fixture builds both spaces,
 * lets a ConfigureZoom hook set the view up while it is still inactive, then wakes it and logs its
 * events in firing order. Tests begin a zoom directly or through a controller move, and reach the
 * swap by camera distance or by calling TeleportWithoutFlash. They then check state that has to
 * change together: face positions, input blocks, the goggles toggle, visibility and camera
 * settings.
 */
#include "game/camera/FaceZoomView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/audio/AudioEventHistory.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/lights/LightIntensityFader.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// The bound is strict and the default is loose enough for the rounding of float positions around x
// = 100; the round trip through both spaces passes a tighter one.
bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  return Vector3::Distance(a, b) < tolerance;
}

// A room whose face looks at a miniature house at the origin; the house's full-size copy
// stands at x = 100. The face inside the house is authored at full size (its view 3 units in
// front of it) and moved into the miniature when the zoom view wakes.
class FaceZoomViewTest : public testing::CameraTest {
 protected:
  // The order matters: both faces and their links exist before the view wakes, because waking
  // moves the owner face and gathers the faces to carry. The room becomes the current face only
  // after the view has run for a step.
  void SetUp() override {
    CameraTest::SetUp();
    goggles_ = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    // The room's pivot lies beyond the miniature, so the camera enters it from the front.
    room_ = MakeFace("Room", {0, 0, 5}, {0, 0, -15});
    miniature_ = GameObject::CreateIn(scene_, "Miniature")->GetTransform();
    full_size_ = GameObject::CreateIn(scene_, "FullSize")->GetTransform();
    // With scale 10 this offset makes the mapping full = 100 on x plus 10 times the miniature
    // point, so no position near one house can be mistaken for one near the other.
    full_size_->SetPosition({100, 0, 0});
    full_size_visibility_ = full_size_->GetGameObject()->AddComponent<VisibilityController>();
    // The last argument is the view's offset from the pivot: the view stands at (100, 0, 7), 3
    // units in front of the face.
    inside_ = MakeFace("Inside", {100, 0, 10}, {0, 0, -3});
    // The link is made in both directions: the parent link leads up from the owner to the room,
    // while the child list is what leads down from a face.
    inside_->SetParentFace(room_);
    room_->ChildFaces().push_back(inside_->GetTransform());

    // Wakes once configured.
    GameObject* view_object = GameObject::CreateIn(scene_, "ZoomView");
    // A component added to an inactive object does not wake yet, which leaves room for the setters
    // below and for the hook.
    view_object->SetActive(false);
    zoom_ = view_object->AddComponent<FaceZoomView>();
    zoom_->SetOwnerFace(inside_);
    zoom_->SetRoots(miniature_, full_size_);
    zoom_->SetFullSizeVisibility(full_size_visibility_);
    for (const char* name : {"ZoomedIn", "ZoomedOut", "ZoomInStarted", "ZoomOutStarted"}) {
      // The name is copied into a string that the lambda captures by value, since the handler runs
      // long after this loop has ended.
      std::string event = name;
      EventFor(event).Add(
          [this, event](engine::Object*, const engine::EventArgs&) { events_.push_back(event); });
    }
    // Last chance to change what the view reads on waking, such as its mode, zoom camera or
    // shader.
    ConfigureZoom(view_object);
    view_object->SetActive(true);
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(room_->GetGameObject()));
  }

  // Called from SetUp with zoom_ created but its object inactive. An override may use the scene,
  // the faces and the roots, but nothing that the view builds when it wakes.
  virtual void ConfigureZoom(GameObject* view_object) {}

  // A name that matches none of the first three falls through to ZoomOutStarted, so a new event
  // needs its own branch here besides its entry in SetUp's list.
  engine::Event<engine::EventArgs>& EventFor(const std::string& name) {
    if (name == "ZoomedIn") return zoom_->ZoomedIn;
    if (name == "ZoomedOut") return zoom_->ZoomedOut;
    if (name == "ZoomInStarted") return zoom_->ZoomInStarted;
    return zoom_->ZoomOutStarted;
  }

  // Read afresh on each call, because the pivot moves with the swap: (0, 0, 1) in the miniature
  // and (100, 0, 10) in the full-size copy.
  Vector3 InsidePivot() const { return inside_->GetTransform()->Position(); }

  GogglesController* goggles_ = nullptr;
  Face* room_ = nullptr;
  Face* inside_ = nullptr;
  engine::Transform* miniature_ = nullptr;
  engine::Transform* full_size_ = nullptr;
  VisibilityController* full_size_visibility_ = nullptr;
  FaceZoomView* zoom_ = nullptr;
  // Names of the fired events, oldest first. Tests compare the whole list, so an extra or repeated
  // event fails them as well as a missing one.
  std::vector<std::string> events_;
};

TEST_F(FaceZoomViewTest, TheOwnerFaceStartsInTheMiniatureAtATenthOfItsSize) {
  // The full-size pivot (100, 0, 10) lies (0, 0, 10) from its root; a tenth of that from the
  // miniature root at the origin gives (0, 0, 1).
  EXPECT_TRUE(Near(InsidePivot(), {0, 0, 1}));
  // The focus radius is a length and must scale with the face: 3 units at full size become 0.3.
  EXPECT_NEAR(inside_->FocusSettings()->Radius(), 0.3f, 1e-4f);
  EXPECT_EQ(inside_->GetTransform()->Parent(), zoom_->MiniaturePivot());
  EXPECT_EQ(inside_->ZoomView(), zoom_);
  EXPECT_FALSE(full_size_visibility_->IsVisible());
  // The room lies outside the house, yet it is listed to be carried through the swap, so that the
  // way back from the owner face still leads to a face in the same space.
  ASSERT_EQ(zoom_->CarriedFaces().size(), 1u);
  EXPECT_EQ(zoom_->CarriedFaces()[0].Get(), room_);
}

TEST_F(FaceZoomViewTest, PointsMapTenfoldBetweenTheSpacesAndBack) {
  Vector3 p(0.3f, -0.2f, 0.7f);
  Vector3 full = zoom_->MiniatureToFullSizePoint(p);
  // Each coordinate is multiplied by 10 and then offset by the root: 100 + 3, 0 - 2 and 0 + 7.
  EXPECT_TRUE(Near(full, {103, -2, 7}));
  EXPECT_TRUE(Near(zoom_->FullSizeToMiniaturePoint(full), p, 1e-5f));
  engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
  // A uniform scale leaves angles alone, so a rotation has to survive the round trip unchanged.
  EXPECT_TRUE(testing::NearRotation(
      zoom_->FullSizeToMiniatureRotation(zoom_->MiniatureToFullSizeRotation(q)), q, 0.01f));
}

TEST_F(FaceZoomViewTest, ZoomingInSwapsIntoTheFullSizeCopyAndBackOut) {
  // The zoom is not begun by hand here: a plain move to the owner face starts it, as the face
  // knows its zoom view.
  ASSERT_TRUE(controller_->FocusOnFaceSimple(inside_->GetGameObject()));
  EXPECT_TRUE(zoom_->IsZoomingIn());
  // One block covers the flight up to the swap. It is released at the swap, not when the camera
  // comes to rest.
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  EXPECT_FALSE(goggles_->AllowToggle());
  EXPECT_EQ(events_, std::vector<std::string>{"ZoomInStarted"});

  // The camera really flies here, so the swap comes after an unknown number of steps; 600 is only
  // the limit that keeps a stuck flight from hanging the test.
  ASSERT_TRUE(StepUntil([&] { return zoom_->IsZoomedIn(); }, 600));
  EXPECT_EQ(events_, (std::vector<std::string>{"ZoomInStarted", "ZoomedIn"}));
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(full_size_visibility_->IsVisible());
  // The faces and the camera now live in the full-size copy.
  EXPECT_TRUE(Near(InsidePivot(), {100, 0, 10}));
  // The tolerance is wider than for 0.3 above, because the radius has been through the scaling
  // both ways.
  EXPECT_NEAR(inside_->FocusSettings()->Radius(), 3.0f, 1e-3f);
  EXPECT_EQ(inside_->GetTransform()->Parent(), zoom_->FullSizePivot());
  // The carried room maps like any other point: (0, 0, 5) becomes 100 on x and 50 on z.
  EXPECT_TRUE(Near(room_->GetTransform()->Position(), {100, 0, 50}));
  // The exact spot depends on the step in which the swap fell, so only the side is checked: above
  // 90 can only be the full-size copy.
  EXPECT_GT(driver_->GetTransform()->Position().x, 90.0f);
  // The running transition has to measure in the new space too, where each distance is ten times
  // what it was.
  EXPECT_FLOAT_EQ(transition_->SpaceScale(), 10.0f);

  // The move goes on after the swap and must end at the owner's view in the full-size copy.
  ASSERT_TRUE(StepUntilIdle());
  engine::Transform* view = inside_->ViewCamera()->GetTransform();
  EXPECT_TRUE(Near(driver_->GetTransform()->Position(), view->Position()));
  EXPECT_TRUE(Near(view->Position(), {100, 0, 7}));

  controller_->Back();
  EXPECT_TRUE(zoom_->IsZoomingOut());
  // Zooming out takes a block of its own, which again lasts only until the swap.
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return !zoom_->IsZoomedIn(); }, 600));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"ZoomInStarted", "ZoomedIn", "ZoomOutStarted", "ZoomedOut"}));
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_FALSE(full_size_visibility_->IsVisible());
  EXPECT_TRUE(Near(InsidePivot(), {0, 0, 1}));
  EXPECT_EQ(inside_->GetTransform()->Parent(), zoom_->MiniaturePivot());
  // The carried room is back under its old parent (the scene root) and in place.
  EXPECT_EQ(room_->GetTransform()->Parent(), nullptr);
  EXPECT_TRUE(Near(room_->GetTransform()->Position(), {0, 0, 5}));
  ASSERT_TRUE(StepUntilIdle());
  // The room's own view: its pivot at z = 5 plus the offset of -15.
  EXPECT_TRUE(Near(driver_->GetTransform()->Position(), {0, 0, -10}));
}

// Scale 10 and teleport distance 0.5: the swap in comes closer than 0.5 to the owner face's
// pivot in the miniature, the swap out at 5 or more from it in the full-size copy.
TEST_F(FaceZoomViewTest, EachSwapComesAtTheTeleportDistanceOfItsSpace) {
  driver_->Suspend();  // the test places the camera
  // Distances are taken from the pivot's current place, so the same helper works on both sides of
  // the swap. The step lets the view see the new distance.
  auto place = [&](float distance) {
    driver_->GetTransform()->SetPosition(InsidePivot() + Vector3(0, 0, -distance));
    Step();
  };
  engine::Transform* end = nullptr;
  // Begun without the controller, so no move to a face is involved and only the placed camera can
  // cause the swap.
  zoom_->BeginZoomIn(end);
  // 0.55 is still outside the teleport distance of 0.5 and 0.45 is inside it, which pins the
  // threshold to within 0.05.
  place(0.55f);
  EXPECT_FALSE(zoom_->IsZoomedIn());
  place(0.45f);
  ASSERT_TRUE(zoom_->IsZoomedIn());
  EXPECT_TRUE(Near(InsidePivot(), {100, 0, 10}));

  zoom_->BeginZoomOut(end, false);
  // At full size the threshold is 0.5 times 10, or 5. The camera leaves the face here, so the
  // comparison is turned round: 4.95 stays in, 5.05 swaps out.
  place(4.95f);
  EXPECT_TRUE(zoom_->IsZoomedIn());
  place(5.05f);
  EXPECT_FALSE(zoom_->IsZoomedIn());
  EXPECT_TRUE(Near(InsidePivot(), {0, 0, 1}));
}

TEST_F(FaceZoomViewTest, BehavioursListedForTheZoomSwitchAtEachSwap) {
  auto* off = GameObject::CreateIn(scene_, "Off")->AddComponent<LightIntensityFader>();
  auto* on = GameObject::CreateIn(scene_, "On")->AddComponent<LightIntensityFader>();
  off->SetEnabled(true);  // a fader rests after waking
  on->SetEnabled(false);
  // The first list is switched off while zoomed in and the second switched on; both are set here
  // to the opposite state, so that each swap has something to change.
  zoom_->SetWhileZoomed({off}, {on});
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  EXPECT_TRUE(off->Enabled());  // nothing changes before the swap
  zoom_->TeleportWithoutFlash();
  EXPECT_FALSE(off->Enabled());
  EXPECT_TRUE(on->Enabled());
  zoom_->BeginZoomOut(end, false);
  zoom_->TeleportWithoutFlash();
  EXPECT_TRUE(off->Enabled());
  EXPECT_FALSE(on->Enabled());

  // Zooms in once more, to show that a reset hands the behaviours back just as a proper swap out
  // does.
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  zoom_->ResetZoom();
  EXPECT_TRUE(off->Enabled());
  EXPECT_FALSE(on->Enabled());
}

TEST_F(FaceZoomViewTest, ABeginInTheWrongStateIsRefusedAndBlocksNothing) {
  engine::Transform* end = nullptr;
  // Not zoomed in yet, so there is nothing to zoom out of: the call returns null and must leave
  // blocks, goggles and events untouched.
  EXPECT_EQ(zoom_->BeginZoomOut(end, true), nullptr);
  EXPECT_FALSE(zoom_->IsZoomingOut());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(events_.empty());

  zoom_->BeginZoomIn(end);
  // If blocks were counted per call, the single release at the swap would leave input blocked for
  // good.
  zoom_->BeginZoomIn(end);  // a second begin keeps the one block
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  zoom_->TeleportWithoutFlash();
  ASSERT_TRUE(zoom_->IsZoomedIn());
  // Drops the events of the zoom just made, so that the check below sees only what the refused
  // begin might fire.
  events_.clear();
  EXPECT_EQ(zoom_->BeginZoomIn(end), nullptr);
  EXPECT_FALSE(zoom_->IsZoomingIn());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(events_.empty());
}

TEST_F(FaceZoomViewTest, DisablingAZoomUnderWayReleasesItsBlocks) {
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  ASSERT_EQ(controller_->InputBlockCount(), 1);
  // Nothing else would release the block afterwards, as a disabled view no longer watches for the
  // swap.
  zoom_->SetEnabled(false);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_FALSE(zoom_->IsZoomingIn());
}

TEST_F(FaceZoomViewTest, TheZoomEffectRunsOnlyWhileAZoomInIsUnderWay) {
  engine::GameObject* rig = driver_->GetGameObject();
  // Both effects have to be on the rig before the driver is activated below, since that is when it
  // looks for them.
  ZoomFX* effect = rig->AddComponent<ZoomFX>();
  rig->AddComponent<PostFXController>();
  effect->SetQualityEnabled(true);
  driver_->SetActive(true);  // looks the effect up
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  EXPECT_TRUE(effect->IsRequested());
  EXPECT_EQ(effect->Target(), zoom_->GetTransform());
  EXPECT_FLOAT_EQ(effect->ZoomInTime(), 3.0f);
  // Stopping the zoom halfway must withdraw the request too, or the effect would go on with no
  // zoom behind it.
  zoom_->SetEnabled(false);
  EXPECT_FALSE(effect->IsRequested());
}

TEST_F(FaceZoomViewTest, DestroyingAZoomUnderWayReleasesItsBlocks) {
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  // The destruction happens at once, not at the end of the frame, so the blocks can be checked
  // without a step. From here on zoom_ points to a dead object and must not be used.
  engine::DestroyImmediate(zoom_->GetGameObject());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
}

TEST_F(FaceZoomViewTest, ResetZoomUndoesTheSwapWithoutMovingTheCamera) {
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  // Taken after the swap, so this is a position in the full-size copy; the reset sends the faces
  // home but leaves the camera there for the caller to place.
  Vector3 camera = driver_->GetTransform()->Position();
  zoom_->ResetZoom();
  EXPECT_FALSE(zoom_->IsZoomedIn());
  EXPECT_TRUE(Near(InsidePivot(), {0, 0, 1}));
  EXPECT_TRUE(Near(driver_->GetTransform()->Position(), camera));
  EXPECT_FLOAT_EQ(transition_->SpaceScale(), 1.0f);
}

// With a zoom camera and its surface, the view renders into a texture of a half (or, on low
// quality when allowed, a third) of the screen.
class FaceZoomViewTextureTest : public FaceZoomViewTest {
 protected:
  // Runs before the view wakes, so the resolution is already in force when the texture is sized.
  // It reads reduce_, which an override must therefore set before calling this one.
  void ConfigureZoom(GameObject* view_object) override {
    GameObject* camera_object = GameObject::CreateIn(scene_, "ZoomCamera");
    zoom_camera_ = camera_object->AddComponent<engine::Camera>();
    GameObject* surface_object = GameObject::CreateIn(scene_, "Surface");
    surface_ = surface_object->AddComponent<engine::MeshRenderer>();
    zoom_->SetZoomCamera(zoom_camera_, surface_);
    zoom_->SetReduceTextureOnLowQuality(reduce_);
    engine::Screen::SetResolution(2048, 1536);
  }
  engine::Camera* zoom_camera_ = nullptr;
  engine::MeshRenderer* surface_ = nullptr;
  bool reduce_ = false;
};

class FaceZoomViewShaderTest : public FaceZoomViewTextureTest {
 protected:
  void ConfigureZoom(GameObject* view_object) override {
    FaceZoomViewTextureTest::ConfigureZoom(view_object);
    zoom_->SetSurfaceShader(&shader_);
  }
  // The view is handed the address of this shader, and the test compares by that address, so the
  // shader has to stay in place while the view uses it.
  engine::Shader shader_{"Zoom/Surface"};
};

TEST_F(FaceZoomViewShaderTest, TheSurfaceShowsTheTextureThroughAMaterialOfItsShader) {
  engine::Material* material = zoom_->SurfaceMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(surface_->SharedMaterial(), material);
  EXPECT_EQ(material->GetShader(), &shader_);
  EXPECT_EQ(material->MainTexture(), zoom_->ZoomTexture());
}

TEST_F(FaceZoomViewShaderTest, TheZoomCameraAsksForDepthOnlyWhenTheSettingsAllowIt) {
  engine::Transform* end = nullptr;
  for (bool depth : {true, false}) {
    SCOPED_TRACE(depth);
    // Changed between two zooms of the same view, which shows that the setting is read anew at
    // each zoom in and not kept from waking.
    GraphicsQualitySettings::Current().depth_of_field_level =
        depth ? DepthOfFieldLevel::kLow : DepthOfFieldLevel::kOff;
    zoom_->BeginZoomIn(end);
    zoom_->TeleportWithoutFlash();
    EXPECT_EQ(zoom_camera_->DepthTextureMode(),
              depth ? engine::kDepthTextureDepth : engine::kDepthTextureNone);
    // Leaves the zoomed state, as the begin in the second pass would otherwise be refused.
    zoom_->BeginZoomOut(end, false);
    zoom_->TeleportWithoutFlash();
  }
}

// While zoomed in, the two named layers leave the main camera (not the zoom camera, which
// shows the normal world) and come back at the swap out.
TEST_F(FaceZoomViewTextureTest, HiddenLayersLeaveOnlyTheMainCameraWhileZoomedIn) {
  ASSERT_TRUE(engine::LayerMask::SetLayerName(21, FaceZoomView::kHiddenLayerA));
  ASSERT_TRUE(engine::LayerMask::SetLayerName(22, FaceZoomView::kHiddenLayerB));
  const int hidden = (1 << 21) | (1 << 22);
  const int everything = camera_->CullingMask();
  // Both layers must be visible at first, or the mask comparison after the swap would prove
  // nothing.
  ASSERT_EQ(everything & hidden, hidden);
  zoom_->SetHideLayersWhenZoomed(true);
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  // Only the two bits are cleared; every other layer of the main camera's mask must survive.
  EXPECT_EQ(camera_->CullingMask(), everything & ~hidden);
  EXPECT_EQ(zoom_camera_->CullingMask(), everything);
  zoom_->BeginZoomOut(end, false);
  zoom_->TeleportWithoutFlash();
  EXPECT_EQ(camera_->CullingMask(), everything);
}

// The far plane reaches every face below the owner, each once (the list may lead back); the
// swap out gives back the view clip planes of the owner face only.
TEST_F(FaceZoomViewTextureTest, TheZoomedFarPlaneReachesEveryFaceBelowTheOwnerOnce) {
  Face* deeper = MakeFace("Deeper", {100, 0, 20}, {0, 0, -3});
  Face* deepest = MakeFace("Deepest", {100, 0, 30}, {0, 0, -3});
  inside_->ChildFaces().push_back(deeper->GetTransform());
  deeper->ChildFaces().push_back(deepest->GetTransform());
  // Closes a ring: inside, deeper, deepest and inside again. A walk that did not remember the
  // faces it had visited would never end.
  deepest->ChildFaces().push_back(inside_->GetTransform());
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  for (Face* face : {inside_, deeper, deepest}) {
    SCOPED_TRACE(face->GetGameObject()->Name());
    EXPECT_FLOAT_EQ(face->ViewCamera()->FarClipPlane(), 15.0f);
    EXPECT_TRUE(face->FocusSettings()->UseViewClipPlanes());
  }
  EXPECT_NE(room_->ViewCamera()->FarClipPlane(), 15.0f);  // above the owner
  zoom_->BeginZoomOut(end, false);
  zoom_->TeleportWithoutFlash();
  EXPECT_FALSE(inside_->FocusSettings()->UseViewClipPlanes());
  // These two keep the flag after the swap out, so code that relies on it must not expect the
  // whole branch to be restored.
  EXPECT_TRUE(deeper->FocusSettings()->UseViewClipPlanes());
  EXPECT_TRUE(deepest->FocusSettings()->UseViewClipPlanes());
}

TEST_F(FaceZoomViewTextureTest, RendersIntoHalfTheScreen) {
  engine::RenderTexture* texture = zoom_->ZoomTexture();
  ASSERT_NE(texture, nullptr);
  // Half of 2048 by 1536.
  EXPECT_EQ(texture->Width(), 1024);
  EXPECT_EQ(texture->Height(), 768);
  EXPECT_EQ(texture->Depth(), 16);
  EXPECT_TRUE(texture->IsCreated());
  EXPECT_EQ(zoom_camera_->TargetTexture(), texture);
  // The camera has its target from the start but stays off until the swap, so it renders nothing
  // while the player is outside.
  EXPECT_FALSE(zoom_camera_->Enabled());

  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  EXPECT_TRUE(zoom_camera_->Enabled());
  EXPECT_FLOAT_EQ(zoom_camera_->NearClipPlane(), 1.4f);
  EXPECT_FLOAT_EQ(camera_->FarClipPlane(), 15.0f);
  EXPECT_EQ(camera_->ClearFlags(), engine::CameraClearFlags::kSolidColor);
  EXPECT_TRUE(surface_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(inside_->FocusSettings()->UseViewClipPlanes());
  // The zoom camera's pose is compared only after a step, in which it follows the main camera.
  Step();
  // The zoom camera shows the normal world from the matching pose in the miniature.
  EXPECT_TRUE(Near(zoom_camera_->GetTransform()->Position(),
                   zoom_->FullSizeToMiniaturePoint(driver_->GetTransform()->Position())));

  zoom_->BeginZoomOut(end, false);
  zoom_->TeleportWithoutFlash();
  EXPECT_FALSE(zoom_camera_->Enabled());
  // The swap in replaced the main camera's background and far plane; both must return, or the room
  // would be drawn with the settings meant for the inside of the house.
  EXPECT_EQ(camera_->ClearFlags(), engine::CameraClearFlags::kSkybox);
  EXPECT_FLOAT_EQ(camera_->FarClipPlane(), driver_->DefaultFarClip());
  EXPECT_FALSE(surface_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(inside_->FocusSettings()->UseViewClipPlanes());
}

class FaceZoomViewReducedTextureTest : public FaceZoomViewTextureTest {
 protected:
  void ConfigureZoom(GameObject* view_object) override {
    // Set before the base hook runs, which passes it on to the view. Turning the high frame rate
    // off is what makes this count as low quality.
    reduce_ = true;
    GraphicsQualitySettings::Current().high_frame_rate = false;
    FaceZoomViewTextureTest::ConfigureZoom(view_object);
  }
};

TEST_F(FaceZoomViewReducedTextureTest, RendersIntoAThirdOnLowQuality) {
  engine::RenderTexture* texture = zoom_->ZoomTexture();
  ASSERT_NE(texture, nullptr);
  // Whole-number division drops the remainder: 2048 / 3 gives 682, while 1536 / 3 is exactly 512.
  EXPECT_EQ(texture->Width(), 682);
  EXPECT_EQ(texture->Height(), 512);
}

// In cutscene mode the level's cutscenes carry the camera: the faces stay where they are, the
// distance starts no swap, and a cutscene with a sound of its own replaces the view's.
class FaceZoomViewCutsceneTest : public FaceZoomViewTest {
 protected:
  void ConfigureZoom(GameObject* view_object) override {
    audio_ = GameObject::CreateIn(scene_, "Audio")->AddComponent<AudioManager>();
    // Played searches this history, so recording has to be on before the first zoom.
    audio_->SetHistoryEnabled(true);
    zoom_->SetZoomMode(FaceZoomView::kCutsceneMode);
    in_cutscene_ = GameObject::CreateIn(scene_, "ZoomInCutscene");
    // Only the zoom-in cutscene gets a sound source. That difference is why the test expects the
    // view's own sound on the way out but not on the way in.
    in_cutscene_->AddComponent<AudioEventSource>();
    out_cutscene_ = GameObject::CreateIn(scene_, "ZoomOutCutscene");
    in_end_ = GameObject::CreateIn(scene_, "InEnd")->GetTransform();
    out_end_ = GameObject::CreateIn(scene_, "OutEnd")->GetTransform();
    zoom_->SetCutscenes(in_cutscene_, in_end_, out_cutscene_, out_end_);
  }
  // True as soon as one entry matches; it does not tell how often or when the sound was played.
  bool Played(const AudioEventReference& sound) const {
    for (const AudioEventHistoryEntry& entry : audio_->History()->Entries())
      if (entry.reference == sound) return true;
    return false;
  }
  AudioManager* audio_ = nullptr;
  GameObject* in_cutscene_ = nullptr;
  GameObject* out_cutscene_ = nullptr;
  engine::Transform* in_end_ = nullptr;
  engine::Transform* out_end_ = nullptr;
};

TEST_F(FaceZoomViewCutsceneTest, TheCutscenesCarryTheZoomAndOnlyACallSwaps) {
  EXPECT_TRUE(Near(InsidePivot(), {100, 0, 10}));  // never moved into the miniature
  driver_->Suspend();
  // Puts the camera right on the pivot, at distance 0, where the other mode would swap at the next
  // step.
  driver_->GetTransform()->SetPosition(InsidePivot());
  engine::Transform* end = nullptr;
  EXPECT_EQ(zoom_->BeginZoomIn(end), in_cutscene_);
  // Besides returning the cutscene, a begin hands back through its argument the transform that
  // belongs to the cutscene's end.
  EXPECT_EQ(end, in_end_);
  EXPECT_FALSE(Played(zoom_->ZoomInSound()));
  Step(5);
  EXPECT_TRUE(zoom_->IsZoomingIn());
  EXPECT_FALSE(zoom_->IsZoomedIn());

  zoom_->TeleportWithoutFlash();
  EXPECT_TRUE(zoom_->IsZoomedIn());
  EXPECT_TRUE(Near(InsidePivot(), {100, 0, 10}));
  EXPECT_TRUE(full_size_visibility_->IsVisible());
  EXPECT_EQ(controller_->InputBlockCount(), 0);

  EXPECT_EQ(zoom_->BeginZoomOut(end, true), out_cutscene_);
  EXPECT_EQ(end, out_end_);
  EXPECT_TRUE(Played(zoom_->ZoomOutSound()));
  // 50 away is ten times the distance that swaps out in the other mode, and still nothing may
  // happen without a call.
  driver_->GetTransform()->SetPosition(InsidePivot() + Vector3(0, 0, -50));
  Step(5);
  EXPECT_TRUE(zoom_->IsZoomedIn());
  zoom_->TeleportWithoutFlash();
  EXPECT_FALSE(zoom_->IsZoomedIn());
  EXPECT_EQ(events_,
            (std::vector<std::string>{"ZoomInStarted", "ZoomedIn", "ZoomOutStarted", "ZoomedOut"}));
}

// A view in cutscene mode without a zoom-in cutscene: nothing would swap it, so a player's move
// to its owner face gives the zoom up and moves the camera as to any face, the input free.
class FaceZoomViewWithoutCutsceneTest : public FaceZoomViewTest {
 protected:
  // Sets the mode but no cutscenes, which is the whole difference from the base fixture.
  void ConfigureZoom(GameObject*) override { zoom_->SetZoomMode(FaceZoomView::kCutsceneMode); }
};

TEST_F(FaceZoomViewWithoutCutsceneTest, AMoveToTheOwnerFaceGivesTheZoomUpAndLeavesInputFree) {
  ASSERT_TRUE(controller_->FocusOnFaceSimple(inside_->GetGameObject()));
  EXPECT_FALSE(zoom_->IsZoomingIn());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(goggles_->AllowToggle());
  // Waits for the owner face to report the camera's arrival, since there is no swap to wait for.
  ASSERT_TRUE(StepUntil([&] { return inside_->HasCameraArrived(); }, 600));
  EXPECT_EQ(controller_->CurrentFace(), inside_);
  EXPECT_FALSE(zoom_->IsZoomedIn());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

// Zooming out with light faders: nothing fades while the camera is still near the owner face;
// the swap brings the captured intensities back.
TEST_F(FaceZoomViewTest, LightFadersComeBackAtTheSwap) {
  GameObject* lamp = GameObject::CreateIn(scene_, "Lamp");
  lamp->AddComponent<engine::Light>()->SetIntensity(2.0f);
  auto* fader = lamp->AddComponent<LightIntensityFader>();
  zoom_->SetLightFaders(true, {fader});
  engine::Transform* end = nullptr;
  zoom_->BeginZoomIn(end);
  zoom_->TeleportWithoutFlash();
  driver_->Suspend();  // the test places the camera
  // Placed before the zoom out begins: at 1 from the pivot, the step below finds the camera well
  // short of the 5 at which it would swap.
  driver_->GetTransform()->SetPosition(InsidePivot() + Vector3(0, 0, -1));
  zoom_->BeginZoomOut(end, false);
  Step();
  EXPECT_FLOAT_EQ(fader->Intensity(), 2.0f);  // 1 away: d = 4 is not below e = 2
  EXPECT_TRUE(zoom_->IsZoomingOut());
  driver_->GetTransform()->SetPosition(InsidePivot() + Vector3(0, 0, -4));
  // At 4 from the pivot, one short of the swap, the fade has begun but not finished, so the
  // intensity must lie strictly between 0 and 2.
  zoom_->Update();
  EXPECT_LT(fader->Intensity(), 2.0f);
  EXPECT_GT(fader->Intensity(), 0.0f);
  zoom_->TeleportWithoutFlash();
  EXPECT_FLOAT_EQ(fader->Intensity(), 2.0f);
}

}  // namespace
}  // namespace cindral
