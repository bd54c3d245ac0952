// The lens views: by the direction the camera looks from, and by the current face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/camera/CameraTestSupport.h"
#include "game/playeraids/LensLayerCamera.h"
#include "game/playeraids/LensRevealTarget.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

// A mask with bit 12 set, not a layer number, as SetLayer and the culling mask both work with
// masks.
constexpr int kLensLayer = 1 << 12;
constexpr float kFrame = 1.0f / 60.0f;  // the fixture's frame

// Builds lens cameras with their displays and reads back what was rendered and shown. The fixture
// owns the textures and materials, since cameras and renderers are handed plain pointers to them.
class LensViewsTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    // All layers are drawn at first, so the lens layer is missing only once a component has taken
    // it out.
    camera_->SetCullingMask(~0);
  }

  // A lens camera rendering into its own texture and the display that shows it.
  void MakeLens(const std::string& name, engine::Ref<engine::Camera>& lens,
                engine::Ref<engine::Renderer>& display) {
    engine::GameObject* eye = engine::GameObject::CreateIn(scene_, name + "Camera");
    lens = eye->AddComponent<engine::Camera>();
    textures_.push_back(std::make_unique<engine::RenderTexture>(64, 64, 16));
    // Created up front, or TextureLost would report it as lost from the start.
    textures_.back()->Create();
    lens->SetTargetTexture(textures_.back().get());
    engine::GameObject* quad = engine::GameObject::CreateIn(scene_, name + "Display");
    auto* renderer = quad->AddComponent<engine::MeshRenderer>();
    // One material per display keeps the fades and render queues of the views apart.
    materials_.push_back(std::make_unique<engine::Material>(&shader_));
    renderer->SetSharedMaterial(materials_.back().get());
    display = renderer;
  }

  // Counts the camera's renders in the current log. The tests expect 1 after the frame that
  // renders and 0 after later ones, so they rely on the log starting afresh with the frames.
  static int Renders(const std::string& camera) {
    int renders = 0;
    for (const engine::GraphicsCommand& c : engine::GraphicsLog::Current()->Commands())
      if (c.kind == engine::GraphicsCommandKind::kCameraRender && c.camera == camera) ++renders;
    return renders;
  }
  // Reads the material and not the view's own fade, so it checks what reaches the display.
  static float Fade(engine::Renderer* display) {
    return display->Material()->GetFloat(LensViews::kFadeProperty);
  }
  bool LayerDrawn() const { return (camera_->CullingMask() & kLensLayer) != 0; }
  // Rounds to the nearest frame: 0.3 seconds are 18 frames, and a float error just below 18 would
  // lose one if it were cut off.
  void StepFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  engine::Shader shader_{"LensDisplay"};
  std::vector<std::unique_ptr<engine::RenderTexture>> textures_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
};

class LensRevealTargetTest : public LensViewsTest {
 protected:
  void SetUp() override {
    LensViewsTest::SetUp();
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Target");
    object->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    target_ = object->AddComponent<LensRevealTarget>();
    target_->SetLayer(kLensLayer);
    // Three views seen from +x, from +z and, again, from +x.
    for (const char* name : {"East", "North", "EastAgain"}) {
      LensRevealView view;
      MakeLens(name, view.lens_camera, view.display);
      engine::Vector3 at =
          std::string(name) == "North" ? engine::Vector3(0, 0, 5) : engine::Vector3(5, 0, 0);
      engine::GameObject* marker = engine::GameObject::CreateIn(scene_, std::string(name) + "Dir");
      marker->GetTransform()->SetPosition(at);
      view.direction_target = marker->GetTransform();
      // The views go in before the first Step, because Start turns the direction targets into
      // directions.
      target_->Views().push_back(view);
    }
  }
  // Moves the driver's transform, which is the one Evaluate reads while the driver is idle.
  void PlaceCamera(const engine::Vector3& at) { driver_->GetTransform()->SetPosition(at); }
  engine::Renderer* Display(int i) { return target_->Views()[i].display.Get(); }

  LensRevealTarget* target_ = nullptr;
};

TEST_F(LensRevealTargetTest, InsideTheSphereNoViewShowsAndTheMainCameraDrawsTheLayer) {
  // At 0.5 from the centre, within the radius of 1.
  PlaceCamera({0.5f, 0, 0});
  StepFor(1.0f);
  EXPECT_EQ(target_->CurrentView(), -1);
  EXPECT_TRUE(LayerDrawn());
  EXPECT_EQ(Renders("EastCamera"), 0);
  EXPECT_FALSE(Display(0)->Enabled());
}

TEST_F(LensRevealTargetTest, TheBestViewRendersOnceFadesInAndThenHidesTheLayer) {
  // East and EastAgain both score about 0.9997 here and North about 0.025, so the order of the
  // views decides for index 0.
  PlaceCamera({4, 0, 0.1f});
  Step();
  EXPECT_EQ(target_->CurrentView(), 0) << "of two equal scores the earlier view";
  EXPECT_EQ(Renders("EastCamera"), 1);
  EXPECT_TRUE(Display(0)->Enabled());
  EXPECT_FALSE(target_->Views()[0].lens_camera->Enabled());
  EXPECT_TRUE(LayerDrawn()) << "until the view is fully in";
  // One frame of 1/60 in a fade of 0.3 gives about 0.056, stepped on the same frame the view was
  // chosen.
  EXPECT_NEAR(Fade(Display(0)), kFrame / 0.3f, 1e-4f);
  // These 18 frames make 19 in all, one more than the fade needs.
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 1.0f);
  EXPECT_FALSE(target_->LayerShown());
  EXPECT_FALSE(LayerDrawn());
  EXPECT_EQ(Renders("EastCamera"), 0) << "no render while the texture lasts";

  // MakeLens adds the textures in view order, so index 0 is East's.
  textures_[0]->Release();
  Step();
  EXPECT_EQ(Renders("EastCamera"), 1) << "a lost texture is rendered again";

  // Into the sphere: the view goes, the layer comes back.
  PlaceCamera({0, 0, 0.5f});
  StepFor(0.3f);
  EXPECT_EQ(target_->CurrentView(), -1);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 0.0f);
  EXPECT_FALSE(Display(0)->Enabled());
  EXPECT_TRUE(LayerDrawn());
}

TEST_F(LensRevealTargetTest, AnotherViewTakesOverOnlyPastTheMargin) {
  // Two different times, so that the check further down can tell a switch from a first fade.
  target_->SetFadeTimes(0.3f, 0.6f);
  PlaceCamera({4, 0, 0});
  StepFor(0.5f);
  ASSERT_EQ(target_->CurrentView(), 0);
  // The cases share one target and run in order, so view 0 is still current when the 47 degree
  // case begins.
  struct Case {
    float angle_degrees;  // from +x towards +z
    int current;
  };
  // At 45 degrees the scores tie; just past it the north view wins by less than the margin.
  for (Case c : {Case{45.0f, 0}, Case{45.2f, 0}, Case{47.0f, 1}}) {
    float a = c.angle_degrees * engine::Mathf::Deg2Rad;
    // North scores sin(a) and East cos(a). At 45.2 degrees they are about 0.0049 apart, just under
    // the margin of 0.005; at 47 degrees it is 0.731 against 0.682, well past it.
    PlaceCamera({4 * std::cos(a), 0, 4 * std::sin(a)});
    Step();
    EXPECT_EQ(target_->CurrentView(), c.current) << c.angle_degrees;
  }
  EXPECT_FLOAT_EQ(target_->FadeTime(), 0.6f) << "a switch fades at the switch time";
  // These 36 frames are enough for both views, as the old one goes out at the same rate.
  StepFor(0.6f);
  EXPECT_FLOAT_EQ(Fade(Display(1)), 1.0f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 0.0f) << "the old view fades out meanwhile";
  EXPECT_FALSE(Display(0)->Enabled());
}

TEST_F(LensRevealTargetTest, DisableAndItsSavedStateDrawTheLayerAgain) {
  PlaceCamera({4, 0, 0});
  StepFor(0.5f);
  ASSERT_FALSE(LayerDrawn());
  // Taken with the view fully in, so the record says enabled with the layer out of the mask.
  std::unique_ptr<SavedState> shown = target_->CaptureState();
  target_->Disable();
  EXPECT_FALSE(target_->Enabled());
  EXPECT_TRUE(LayerDrawn());
  EXPECT_FALSE(Display(0)->Enabled());
  std::unique_ptr<SavedState> disabled = target_->CaptureState();

  // No frame runs after the load, so the mask checked is the one LoadState wrote and not one from
  // Update.
  target_->LoadState(*shown, 1);
  EXPECT_TRUE(target_->Enabled());
  EXPECT_FALSE(LayerDrawn()) << "the saved mask";
  target_->LoadState(*disabled, 1);
  EXPECT_FALSE(target_->Enabled());
  EXPECT_TRUE(LayerDrawn());
}

TEST_F(LensRevealTargetTest, WhereTheDeviceDrawsTheLayerTheObjectGoesAway) {
  GraphicsQualitySettings::Current().use_metal = true;
  camera_->SetCullingMask(0);
  // Start has to run first, as it subscribes to GameStarted.
  Step();
  controller_->GameStarted.Invoke(controller_, engine::EventArgs{});
  EXPECT_TRUE(LayerDrawn());
  EXPECT_FALSE(target_->GetGameObject()->ActiveSelf());
}

class LensLayerCameraTest : public LensViewsTest {
 protected:
  void SetUp() override {
    LensViewsTest::SetUp();
    // Comes before the lens component, whose Start subscribes to the save events only if there is
    // a SaveManager.
    saves_ = engine::GameObject::CreateIn(scene_, "Saves")->AddComponent<SaveManager>();
    hall_ = MakeFace("Hall", {0, 0, 0}, {0, 0, -4});
    desk_ = MakeFace("Desk", {10, 0, 0}, {0, 0, -4});
    door_ = MakeFace("Door", {20, 0, 0}, {0, 0, -4});
    lenses_ = engine::GameObject::CreateIn(scene_, "Lenses")->AddComponent<LensLayerCamera>();
    lenses_->SetLayer(kLensLayer);
    for (const char* name : {"First", "Second"}) {
      LensFaceView view;
      MakeLens(name, view.lens_camera, view.display);
      lenses_->Views().push_back(view);
    }
    // The hall is listed by both views; the desk by the second only.
    lenses_->Views()[0].faces = {hall_};
    lenses_->Views()[1].faces = {desk_, hall_};
    // Lets Start run, so the displays are off and the save events are subscribed to before a test
    // changes the face.
    Step();
  }
  engine::Renderer* Display(int i) { return lenses_->Views()[i].display.Get(); }
  // The tests check the view right after this call with no frame between, so they need the face
  // event raised within it.
  void AtFace(Face* face) { controller_->AdoptCurrentFace(face); }

  Face* hall_ = nullptr;
  Face* desk_ = nullptr;
  Face* door_ = nullptr;
  SaveManager* saves_ = nullptr;
  LensLayerCamera* lenses_ = nullptr;
};

TEST_F(LensLayerCameraTest, TheFirstViewListingTheFaceShowsAndHidesTheLayerOnceIn) {
  AtFace(hall_);
  // With no delay Choose activates at once, so the view and its render are there before a frame
  // has run.
  EXPECT_EQ(lenses_->CurrentView(), 0);
  EXPECT_EQ(Renders("FirstCamera"), 1);
  EXPECT_EQ(Display(0)->Material()->RenderQueue(), LensLayerCamera::kCurrentQueue);
  EXPECT_EQ(Display(1)->Material()->RenderQueue(), LensLayerCamera::kOtherQueue);
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 1.0f);
  EXPECT_FALSE(LayerDrawn());
  AtFace(hall_);
  EXPECT_EQ(Renders("FirstCamera"), 0) << "the current view again: nothing";

  AtFace(door_);
  EXPECT_EQ(lenses_->CurrentView(), -1);
  // The view is gone already, but the mask changes only when Update writes it.
  Step();
  EXPECT_TRUE(LayerDrawn());
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 0.0f);
  EXPECT_FALSE(Display(0)->Enabled());
}

TEST_F(LensLayerCameraTest, ADelayedViewIsCurrentAtOnceAndShownAfterItsDelay) {
  AtFace(hall_);
  StepFor(0.3f);
  // Choose reads the delay when the view is picked, so a change after Start still counts.
  lenses_->Views()[1].delay = 2.0f;
  AtFace(desk_);
  EXPECT_EQ(lenses_->CurrentView(), 1);
  EXPECT_EQ(Renders("SecondCamera"), 0);
  // 114 of the delay's 120 frames, which leaves about 0.1 seconds.
  StepFor(1.9f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 1.0f) << "the old view holds during the delay";
  EXPECT_FALSE(Display(1)->Enabled());
  // Of these 12 frames about half use up the delay; the rest begin the fade, which needs 18.
  StepFor(0.2f);
  EXPECT_TRUE(Display(1)->Enabled());
  EXPECT_GT(Fade(Display(1)), 0.0f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 1.0f) << "until the new view is fully in";
  StepFor(0.3f);
  EXPECT_FLOAT_EQ(Fade(Display(1)), 1.0f);
  // 24 frames where a fade takes 18. View 0 comes before view 1 in the loop, so it starts out one
  // frame after view 1 is fully in.
  StepFor(0.4f);
  EXPECT_FLOAT_EQ(Fade(Display(0)), 0.0f);
}

TEST_F(LensLayerCameraTest, TheBlendFollowsTheCameraAlongTheSegmentAndStaysFinite) {
  engine::GameObject* start = engine::GameObject::CreateIn(scene_, "SegmentStart");
  engine::GameObject* end = engine::GameObject::CreateIn(scene_, "SegmentEnd");
  LensFaceView& view = lenses_->Views()[0];
  view.segment_start = start->GetTransform();
  view.segment_end = end->GetTransform();
  view.blend_range = engine::Vector2(0.2f, 0.8f);
  // Start has already run, and it gives an id only to views that had a segment then, so the test
  // fills this one in.
  view.blend_property_id = engine::Shader::PropertyToID(view.blend_property);
  AtFace(hall_);
  struct Case {
    engine::Vector3 end;
    engine::Vector3 camera;
    float blend;
  };
  // The blend is 0.2 + 0.6 * t. Distance across the segment does not count. At x = -4 t would be
  // -0.4 and is clamped to 0; at x = 25 it would be 2.5 and is clamped to 1.
  const Case cases[] = {
      {{10, 0, 0}, {0, 5, 0}, 0.2f},  {{10, 0, 0}, {10, -3, 0}, 0.8f},
      {{10, 0, 0}, {5, 0, 1}, 0.5f},  {{10, 0, 0}, {-4, 0, 0}, 0.2f},
      {{10, 0, 0}, {25, 0, 0}, 0.8f}, {{0, 0, 0}, {3, 0, 0}, 0.2f},  // a segment of no length
  };
  for (const Case& c : cases) {
    end->GetTransform()->SetPosition(c.end);
    driver_->GetTransform()->SetPosition(c.camera);
    driver_->Suspend();  // the camera stays where it is put
    Step();
    float blend = Display(0)->Material()->GetFloat(view.blend_property);
    EXPECT_FALSE(std::isnan(blend));
    EXPECT_NEAR(blend, c.blend, 1e-5f) << c.camera.x << " " << c.end.x;
  }
}

TEST_F(LensLayerCameraTest, ALoadedViewCompletesItsFadeOnTheNextFrame) {
  AtFace(hall_);
  // Two frames bring the fade to about 0.11.
  Step(2);
  ASSERT_LT(Fade(Display(0)), 1.0f);
  // The name is not that of the object's scene, so OnSceneRestored passes it over.
  saves_->SceneRestored.Invoke(saves_, SceneRestoredEventArgs{"Elsewhere", false});
  EXPECT_EQ(Renders("FirstCamera"), 0) << "another scene's restore";
  saves_->GameLoaded.Invoke(saves_, engine::EventArgs{});
  EXPECT_EQ(Renders("FirstCamera"), 1);
  EXPECT_FLOAT_EQ(lenses_->Views()[0].fade, LensLayerCamera::kLoadedFade);
  // 0.999 and one frame's 0.056 clamp to 1, and the same update takes the layer out of the mask.
  Step();
  EXPECT_FLOAT_EQ(Fade(Display(0)), 1.0f);
  EXPECT_FALSE(LayerDrawn());

  std::unique_ptr<SavedState> on = lenses_->CaptureState();
  lenses_->Disable();
  std::unique_ptr<SavedState> off = lenses_->CaptureState();
  EXPECT_TRUE(LayerDrawn());
  EXPECT_FALSE(Display(0)->Enabled());
  lenses_->LoadState(*on, 1);
  EXPECT_TRUE(lenses_->Enabled());
  EXPECT_EQ(lenses_->CurrentView(), 0);
  lenses_->LoadState(*off, 1);
  EXPECT_FALSE(lenses_->Enabled());
  EXPECT_TRUE(LayerDrawn());
}

TEST_F(LensLayerCameraTest, WhereTheDeviceDrawsTheLayerTheObjectGoesAwayAtStart) {
  GraphicsQualitySettings::Current().use_metal = true;
  camera_->SetCullingMask(0);
  // A second component is needed, because the setting is read in Start and the fixture's own has
  // already run it.
  auto* direct = engine::GameObject::CreateIn(scene_, "Direct")->AddComponent<LensLayerCamera>();
  direct->SetLayer(kLensLayer);
  Step();
  EXPECT_TRUE(LayerDrawn());
  EXPECT_FALSE(direct->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace cindral
