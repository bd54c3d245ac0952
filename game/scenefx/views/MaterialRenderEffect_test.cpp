// The area window: set-up (clone, layers, camera and pivot), the texture by screen and frame
// rate, fades in and out with the faces, the off-centre frustum and window matrix, who shows
// with the eyepiece, the enter item's curves, and Begin/End from the area manager.
#include "game/scenefx/views/MaterialRenderEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "game/camera/CameraTestSupport.h"
#include "game/core/MathUtil.h"
#include "game/core/SubLevelManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;
using State = MaterialRenderEffect::WindowState;

// The window finds its layers by name, so these indices are arbitrary as long as SetUp registers
// them; each must also fit as a bit in a 32-bit culling mask.
constexpr int kSourceLayer = 24;
constexpr int kCloneLayer = 25;
constexpr int kKeepOutLayer = 26;

// Owns the settings, shader and materials through unique_ptr, while faces, objects and components
// are raw pointers into the scene. SetUp prepares the shared parts, and each test calls Build when
// it wants the window, so it can place other objects in the scene first.
class MaterialRenderEffectTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::LayerMask::SetLayerName(kSourceLayer, MaterialRenderEffect::kSourceLayerName);
    engine::LayerMask::SetLayerName(kCloneLayer, MaterialRenderEffect::kCloneLayerName);
    engine::LayerMask::SetLayerName(kKeepOutLayer, MaterialRenderEffect::kKeepOutLayerName);
    // The screen size and the graphics record are global, so they are set here to give every test
    // the same width and frame-rate flag.
    engine::Screen::SetResolution(1334, 750);
    GraphicsQualitySettings::Current().high_frame_rate = true;
    settings_ = std::make_unique<MaterialRenderEffectSettings>();
    shader_ = std::make_unique<engine::Shader>("Window");
    engine::ShaderProperty texture;
    texture.name = MaterialRenderEffectSettings::kDefaultTextureProperty;
    texture.type = engine::ShaderPropertyType::kTexture;
    shader_->AddProperty(texture);
    transition_ = std::make_unique<engine::Material>(shader_.get());
    transition_->SetName("Transition");
    idle_ = std::make_unique<engine::Material>(shader_.get());
    idle_->SetName("Idle");
    live_ = std::make_unique<engine::Material>(shader_.get());
    live_->SetName("Live");
    // Two faces, of which Build lists just the desk as active; the hall is the place where the
    // window should go dark.
    desk_ = MakeFace("Desk", {0, 0, 0}, {0, 0, -10});
    hall_ = MakeFace("Hall", {20, 0, 0}, {0, 0, -10});
  }

  // A window surface at the origin with a 2 x 1 box, onto a source with two children.
  MaterialRenderEffect* Build() {
    window_object_ = GameObject::CreateIn(scene_, "Window");
    window_object_->SetActive(false);  // set up before it wakes
    own_visibility_ = window_object_->AddComponent<VisibilityController>();
    GameObject* surface = GameObject::Create("Surface", window_object_->GetTransform());
    surface_ = surface->AddComponent<engine::MeshRenderer>();
    // The third material is put on the surface itself before the window wakes, whereas transition
    // and idle are handed over through SetMaterials.
    surface_->SetSharedMaterial(live_.get());
    box_ = surface->AddComponent<engine::BoxCollider>();
    // Flat box: half extents of 1 and 0.5 are the numbers the frustum test adds and subtracts.
    box_->SetSize({2, 1, 0});
    source_ = GameObject::CreateIn(scene_, "Dollhouse");
    // The source needs its own controller because cloning it is what gives the clone one, and
    // SourceLook and CloneLook read the two separately.
    source_->AddComponent<VisibilityController>();
    GameObject::Create("Roof", source_->GetTransform());
    GameObject* label = GameObject::Create("Label", source_->GetTransform());
    // The keep-out layer goes on the label alone. Its child stays on the default layer, which lets
    // a test tell whether the exclusion stops at the object or spreads to its children.
    label->SetLayer(kKeepOutLayer);
    GameObject::Create("Sticker", label->GetTransform());
    window_ = window_object_->AddComponent<MaterialRenderEffect>();
    window_->SetSettings(settings_.get());
    window_->SetSurfaceRenderer(surface_);
    window_->SetSourceObject(source_);
    window_->SetMaterials(transition_.get(), idle_.get());
    window_->SetActiveFaces({engine::Ref<Face>(desk_)});
    // Activation wakes the component with every setter already applied; the Step after it runs
    // Start, which leaves the idle material on the surface and the component disabled.
    window_object_->SetActive(true);
    Step();  // start
    return window_;
  }

  // Reads the shared material, not a per-renderer copy, so tests can compare the pointer with
  // transition_, idle_ or LiveMaterial().
  engine::Material* Showing() const { return surface_->SharedMaterial(); }
  // Follows whichever material is on the surface at the moment, so the value belongs to the fade
  // just while the window is between idle and live.
  float FadeAmount() const { return Showing()->GetFloat(MaterialRenderEffect::kFadeProperty); }
  engine::Texture* ShownTexture() const {
    return Showing()->GetTexture(MaterialRenderEffectSettings::kDefaultTextureProperty);
  }
  VisibilityController* SourceLook() const { return source_->GetComponent<VisibilityController>(); }
  // Needs an existing clone: after End and a step Clone() is null and this must not be called.
  VisibilityController* CloneLook() const {
    return window_->Clone()->GetComponent<VisibilityController>();
  }

  std::unique_ptr<MaterialRenderEffectSettings> settings_;
  std::unique_ptr<engine::Shader> shader_;
  std::unique_ptr<engine::Material> transition_;
  std::unique_ptr<engine::Material> idle_;
  std::unique_ptr<engine::Material> live_;
  Face* desk_ = nullptr;
  Face* hall_ = nullptr;
  GameObject* window_object_ = nullptr;
  VisibilityController* own_visibility_ = nullptr;
  engine::MeshRenderer* surface_ = nullptr;
  engine::BoxCollider* box_ = nullptr;
  // Goes stale once End has removed the object; tests that look at it afterwards take an
  // engine::Ref beforehand.
  GameObject* source_ = nullptr;
  MaterialRenderEffect* window_ = nullptr;
};

// The size goes by the device's tier, whatever its frame rate.
TEST_F(MaterialRenderEffectTest, TextureSizeFollowsScreenDeviceTierAndHalving) {
  // Fields run in the order width, low_end, high_rate, half, expected side.
  struct Case {
    int width;
    bool low_end;
    bool high_rate;
    bool half;
    int size;
  };
  // The side is width times the tier's scale, halved on request, then capped at 1024. The last row
  // pair proves the order: 3000 * 0.5 * 0.5 = 750, whereas capping 1500 to 1024 before halving
  // would give 512.
  const Case cases[] = {
      {1334, false, true, false, 667},   {1334, true, false, false, 534},  // 533.6 rounded
      {1334, false, false, false, 667},  {1334, true, true, false, 534},   // frame rate aside
      {3000, false, true, false, 1024},  {3000, true, true, false, 1024},  // 1500, 1200 capped
      {3000, false, false, true, 750},   {3000, true, false, true, 600},
  };
  Build();
  GraphicsSettingsData& graphics = GraphicsQualitySettings::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " low end " << c.low_end << " high rate "
                                      << c.high_rate << " half " << c.half);
    // The height is 800 here and 750 further down, yet a low-end device gets 534 both times,
    // because just the width counts.
    engine::Screen::SetResolution(c.width, 800);
    graphics.low_end = c.low_end;
    graphics.high_frame_rate = c.high_rate;
    window_->SetHalfResolution(c.half);
    EXPECT_EQ(window_->TextureSize(), c.size);
  }
  // From here the test checks the texture really acquired by going live, not merely the computed
  // number: 1334 * 0.4 rounds to 534.
  engine::Screen::SetResolution(1334, 750);
  graphics.low_end = true;
  graphics.high_frame_rate = true;
  window_->SetHalfResolution(false);
  window_->SetLive(true);
  // Switched back after the texture exists. The width stays 534 and not 667, since the size is
  // taken when the texture is acquired; it also leaves the global record at its normal tier.
  graphics.low_end = false;
  ASSERT_NE(window_->Texture(), nullptr);
  EXPECT_EQ(window_->Texture()->Width(), 534);
  EXPECT_EQ(window_->Texture()->Height(), 534);
  EXPECT_EQ(window_->Texture()->Depth(), 16);
}

TEST_F(MaterialRenderEffectTest, SetUpClonesOntoItsLayerAndKeepsKeepOutChildrenOut) {
  Build();
  EXPECT_EQ(source_->Layer(), kSourceLayer);
  GameObject* clone = window_->Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Layer(), kCloneLayer);
  // The clone is a sibling of the source, not a child, so hiding or removing one does not carry
  // over to the other through the hierarchy.
  EXPECT_EQ(clone->GetTransform()->Parent(), source_->GetTransform()->Parent());
  // Children of the clone carry the suffix after their own name, so a lookup by the plain name
  // would not find them.
  engine::Transform* roof =
      clone->GetTransform()->Find(std::string("Roof") + MaterialRenderEffect::kCloneChildSuffix);
  engine::Transform* label =
      clone->GetTransform()->Find(std::string("Label") + MaterialRenderEffect::kCloneChildSuffix);
  ASSERT_NE(roof, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(roof->GetGameObject()->Layer(), kCloneLayer);
  EXPECT_EQ(label->GetGameObject()->Layer(), 0) << "the camera never renders it";
  ASSERT_EQ(label->ChildCount(), 1);
  // The sticker is on the clone layer although its parent was kept out: layers are decided object
  // by object.
  EXPECT_EQ(label->GetChild(0)->GetGameObject()->Layer(), kCloneLayer);
  // The clone is built at run time, so its controller is marked to stay out of the save while the
  // source's is still saved.
  EXPECT_TRUE(CloneLook()->ExcludeFromSave());
  EXPECT_FALSE(SourceLook()->ExcludeFromSave());

  engine::Camera* camera = window_->WindowCamera();
  ASSERT_NE(camera, nullptr);
  // The mask has one bit, 1 << 25, so the second camera draws the clone layer and neither the
  // source nor the kept-out label.
  EXPECT_EQ(camera->CullingMask(), 1 << kCloneLayer);
  EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::kSolidColor);
  EXPECT_FLOAT_EQ(camera->FarClipPlane(), 30.0f);
  EXPECT_FALSE(camera->Enabled());
  // Chain of parents: window object, then pivot, then camera. Moving the window object therefore
  // carries the camera's frame along.
  EXPECT_EQ(camera->GetTransform()->Parent(), window_->Pivot());
  EXPECT_EQ(window_->Pivot()->Parent(), window_object_->GetTransform());
  // A dot product of 1 means the pivot faces straight along -z. The window object itself is
  // unrotated, so this half turn comes from flip_pivot_, which is on by default.
  EXPECT_NEAR(Vector3::Dot(window_->Pivot()->Forward(), {0, 0, -1}), 1.0f, 1e-5f) << "flipped";
  // After start: hidden under its own key, idle material, disabled.
  EXPECT_FALSE(own_visibility_->IsVisibleForSource(typeid(MaterialRenderEffect)));
  EXPECT_EQ(Showing(), idle_.get());
  EXPECT_EQ(window_->State(), State::kIdle);
  EXPECT_FALSE(window_->Enabled());
}

// The fade value runs backwards from what one might expect: 1 is the start of a fade-in and 0 its
// end, and a fade-out climbs from 0 to 1.
TEST_F(MaterialRenderEffectTest, FadesInOverASecondAndOutAgainReleasingTheTexture) {
  Build();
  // Taken as a baseline because temporary textures are counted globally; the test cares about one
  // more while live and none left over at the end.
  int before = engine::RenderTexture::TemporaryCount();
  window_->SetLive(true);
  EXPECT_EQ(window_->State(), State::kFadingIn);
  EXPECT_TRUE(window_->Enabled());
  EXPECT_TRUE(window_->WindowCamera()->Enabled());
  EXPECT_EQ(engine::RenderTexture::TemporaryCount(), before + 1);
  EXPECT_EQ(Showing(), transition_.get());
  EXPECT_EQ(ShownTexture(), window_->Texture());
  EXPECT_FLOAT_EQ(FadeAmount(), 1.0f);
  // A quarter second takes a quarter off: 1 becomes 0.75, and three more steps reach 0 after
  // exactly one second, which switches to the live material.
  Step(1, 0.25f);
  EXPECT_NEAR(FadeAmount(), 0.75f, 1e-5f);
  Step(3, 0.25f);
  EXPECT_EQ(window_->State(), State::kLive);
  EXPECT_EQ(Showing(), window_->LiveMaterial());
  EXPECT_EQ(ShownTexture(), window_->Texture());

  window_->SetLive(false);
  EXPECT_EQ(window_->State(), State::kFadingOut);
  EXPECT_FLOAT_EQ(FadeAmount(), 0.0f);
  Step(2, 0.25f);
  EXPECT_NEAR(FadeAmount(), 0.5f, 1e-5f);
  Step(2, 0.25f);
  EXPECT_EQ(window_->State(), State::kIdle);
  EXPECT_EQ(Showing(), idle_.get());
  EXPECT_FALSE(window_->WindowCamera()->Enabled());
  EXPECT_EQ(window_->Texture(), nullptr);
  EXPECT_EQ(engine::RenderTexture::TemporaryCount(), before);
  // The material must let go of the texture when it is released, or it would keep showing one that
  // can be handed to another user.
  EXPECT_EQ(transition_->GetTexture(MaterialRenderEffectSettings::kDefaultTextureProperty),
            nullptr);
  EXPECT_TRUE(window_->Enabled()) << "stays enabled after a fade-out";
}

TEST_F(MaterialRenderEffectTest, InterruptedFadesRestartAndKeepTheTexture) {
  Build();
  window_->SetLive(true);
  engine::RenderTexture* texture = window_->Texture();
  // This counter grows with each allocation. Comparing it later catches a release followed by a
  // new request, which could return the same pointer and slip past the pointer check alone.
  int allocations = engine::RenderTexture::TemporaryAllocationCount();
  Step(1, 0.3f);
  // After 0.3 seconds the fade stands at 0.7, but the reversal jumps to 0 instead of carrying on
  // from there.
  window_->SetLive(false);  // during the fade-in: the fade-out starts from 0
  EXPECT_EQ(window_->State(), State::kFadingOut);
  EXPECT_FLOAT_EQ(FadeAmount(), 0.0f);
  Step(1, 0.3f);
  // The fade-out had reached 0.3 and the texture was still held, so going live again picks it up
  // without a new request.
  window_->SetLive(true);  // during the fade-out: the fade-in starts from 1, same texture
  EXPECT_EQ(window_->State(), State::kFadingIn);
  EXPECT_FLOAT_EQ(FadeAmount(), 1.0f);
  EXPECT_EQ(window_->Texture(), texture);
  EXPECT_EQ(engine::RenderTexture::TemporaryAllocationCount(), allocations);
  window_->SetLive(true);  // the current value does nothing
  EXPECT_FLOAT_EQ(window_->Fade(), 1.0f);
}

TEST_F(MaterialRenderEffectTest, FaceEventsDriveItAndAlwaysLiveIsLiveEverywhere) {
  Build();
  ASSERT_TRUE(controller_->SetCurrentFace(desk_->GetGameObject()));
  EXPECT_TRUE(window_->IsLive());
  ASSERT_TRUE(controller_->SetCurrentFace(hall_->GetGameObject()));
  EXPECT_FALSE(window_->IsLive());
  // Setting the flag changes nothing by itself; the window reconsiders at the next face change.
  // The route goes through the desk to the hall so that the last move is one that would normally
  // end the live state.
  window_->SetAlwaysLive(true);
  ASSERT_TRUE(controller_->SetCurrentFace(desk_->GetGameObject()));
  ASSERT_TRUE(controller_->SetCurrentFace(hall_->GetGameObject()));
  EXPECT_TRUE(window_->IsLive());
}

TEST_F(MaterialRenderEffectTest, FrustumAndWindowMatrixOnAKnownBox) {
  Build();
  box_->SetCenter({0.5f, 0.25f, 0.0f});
  camera_->GetTransform()->SetPosition({0.3f, 0.2f, 5.0f});
  window_->SetLive(true);
  Step(1, 0.1f);
  // Read after the step, from the main camera, because that is the position the window camera has
  // to copy.
  Vector3 eye = engine::Camera::Main()->GetTransform()->Position();
  // Flipped pivot: its x and z run opposite to the world's here.
  Vector3 q(eye.x, -eye.y, eye.z);
  ASSERT_GT(q.z, 0.0f) << "the main camera is on the viewing side";
  engine::Camera* camera = window_->WindowCamera();
  EXPECT_LT((camera->GetTransform()->Position() - eye).Magnitude(), 1e-4f);
  // The near plane lies in the surface itself, so nothing between the viewer and the window is
  // drawn.
  EXPECT_NEAR(camera->NearClipPlane(), q.z, 1e-4f);
  // With that eye the edges are left -1.2, right 0.8, bottom -0.45 and top 0.55. That spans 2 by
  // 1, the size of the box, and the uneven halves are what make the frustum off-centre.
  engine::Matrix4x4 expected = MathUtil::OffCentrePerspective(
      q.x - 1.0f - 0.5f, q.x + 1.0f - 0.5f, q.y - 0.5f + 0.25f, q.y + 0.5f + 0.25f, q.z, 30.0f);
  engine::Matrix4x4 got = camera->ProjectionMatrix();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got(r, c), expected(r, c), 1e-4f) << r << c;
  const engine::Matrix4x4& m = window_->WindowMatrix();
  // The signs on x and z are the pivot's half turn about y; y is stretched by 2 relative to x for
  // a box twice as wide as it is tall.
  const float want[3][3] = {{-1, 0, 0}, {0, 2, 0}, {0, 0, -1}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m(r, c), want[r][c], 1e-5f) << r << c;
  // The x and y offsets stay zero even though the box centre is at (0.5, 0.25): the centre shifts
  // the frustum, not this matrix.
  EXPECT_NEAR(m(0, 3), 0.0f, 1e-5f);
  EXPECT_NEAR(m(1, 3), 0.0f, 1e-5f);
}

TEST_F(MaterialRenderEffectTest, ABoxWithoutAreaLeavesTheLastFrame) {
  Build();
  camera_->GetTransform()->SetPosition({0.3f, 0.2f, 5.0f});
  window_->SetLive(true);
  // One good frame first, so there is a valid projection to fall back on; the check below also
  // shows that the warning is not already in the log.
  Step(1, 0.1f);
  engine::Matrix4x4 before = window_->WindowCamera()->ProjectionMatrix();
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "cannot be framed"));
  box_->SetSize({0, 0, 0});
  Step(1, 0.1f);
  engine::Matrix4x4 after = window_->WindowCamera()->ProjectionMatrix();
  // Compared exactly and not within a tolerance, because the matrix must be left untouched, not
  // recomputed to something close.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "cannot be framed"));
}

TEST_F(MaterialRenderEffectTest, TheEyepieceShowsTheRealObjectAndHidesTheClone) {
  auto* goggles = GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
  Build();
  window_->Begin();  // the window is visible
  struct Case {
    bool live;
    bool eyepiece;
    bool source;
    bool clone;
  };
  // Not live: the real object stands in; live: the clone behind the window; the eyepiece always
  // reveals the real object.
  const Case cases[] = {{false, false, true, true},
                        {true, false, false, true},
                        {true, true, true, false},
                        {false, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.live << " " << c.eyepiece);
    window_->SetLive(c.live);
    // One and a half seconds, longer than the fade, so each row is judged with the window settled
    // as live or idle.
    Step(6, 0.25f);
    if (c.eyepiece) {
      goggles->Activate(false);
    } else {
      goggles->Deactivate(false);
    }
    // Gives Update a frame to notice the eyepiece before visibility is read.
    Step();
    // The source is hidden under a string key and the clone under the effect's type, so each must
    // be asked for in its own way.
    EXPECT_EQ(SourceLook()->IsVisibleForKey(MaterialRenderEffect::kSourceKey), c.source);
    EXPECT_EQ(CloneLook()->IsVisibleForSource(typeid(MaterialRenderEffect)), c.clone);
  }
  // The weak reference turns null when the object is destroyed, which the raw source_ pointer
  // cannot show.
  engine::Ref<GameObject> source(source_);
  window_->End();
  Step();
  EXPECT_EQ(window_->Clone(), nullptr);
  EXPECT_EQ(source.Get(), nullptr);
  window_->End();  // a second end finds nothing left to remove
  Step();
}

TEST_F(MaterialRenderEffectTest, TheAreaManagerBeginsOnLockAndEndsOnUnlock) {
  Build();
  auto* areas = GameObject::CreateIn(scene_, "SubLevels")->AddComponent<SubLevelManager>();
  SubLevelEntry entry;
  entry.scene_name = "Garden";
  // The manager knows the window just through this entry; Lock leads to Begin and Unlock to End.
  entry.lock_effect_a = window_;
  areas->SubLevels().push_back(entry);
  Step();
  areas->Lock("Garden");
  EXPECT_TRUE(own_visibility_->IsVisibleForSource(typeid(MaterialRenderEffect)));
  engine::Ref<GameObject> source(source_);
  areas->Unlock("Garden");
  // Hiding takes effect at once, while the removal of source and clone is checked after a further
  // step.
  EXPECT_FALSE(own_visibility_->IsVisibleForSource(typeid(MaterialRenderEffect)));
  Step();
  EXPECT_EQ(source.Get(), nullptr);
  EXPECT_EQ(window_->Clone(), nullptr);
}

TEST_F(MaterialRenderEffectTest, TheEnterItemTakesItsCurvesFromTheSettings) {
  AnimationCurveHelper curves;
  // The last key of each curve sets the phase length: 0.5 seconds for the first phase and 0.25 for
  // the second.
  curves.first_phase_a = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
  curves.second_phase_a = engine::AnimationCurve::Linear(0, 1, 0.25f, 0);
  curves.first_phase_b = engine::AnimationCurve::Linear(0, 0, 0.5f, 2);
  curves.second_phase_b = engine::AnimationCurve::Linear(0, 2, 0.25f, 0);
  settings_->SetEnterCurves(curves);
  GameObject* entrance = GameObject::CreateIn(scene_, "Entrance");
  // Kept inactive so the item does not wake before the window has given it its target.
  entrance->SetActive(false);
  auto* item = entrance->AddComponent<PuzzleItemEnterSubLevel>();
  Build();
  window_->SetEnterItem(item);
  // The hand-over happens at the window's wake: a second window object shows it.
  GameObject* other = GameObject::CreateIn(scene_, "Window2");
  other->SetActive(false);
  auto* second = other->AddComponent<MaterialRenderEffect>();
  second->SetSettings(settings_.get());
  second->SetSurfaceRenderer(surface_);
  second->SetEnterItem(item);
  other->SetActive(true);
  // The item receives the settings object itself, not a copy of the curves, so both sides share
  // the one helper.
  EXPECT_EQ(item->Target(), settings_.get());
  EXPECT_FLOAT_EQ(settings_->EnterCurves().GetEndTime(), 0.5f);
  EXPECT_FLOAT_EQ(settings_->EnterCurves().GetEndTime2(), 0.25f);
  // The item wakes here, with its target already in place.
  entrance->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(item->PrimaryTime(), 0.0001f) << "at rest before any tap";
}

// With a puzzle state registry: the area's enter item and the liquid's item are switched on
// by Begin and off by End.
class MaterialRenderEffectItemsTest : public testing::PuzzleTest {};

TEST_F(MaterialRenderEffectItemsTest, BeginActivatesAndEndDisablesTheAreasItems) {
  // Both states must be defined as disabled before the items exist, so that a later kActive can
  // come just from Begin.
  Define("Entrance", PuzzleItem::kDisabled);
  Define("Water", PuzzleItem::kDisabled);
  MakeGameScene();
  MaterialRenderEffectSettings settings;
  auto* entrance = MakeItem<PuzzleItemEnterSubLevel>("Entrance");
  auto* water_item = MakeItem<PuzzleItemEmpty>("Water");
  GameObject* water = water_item->GetGameObject();
  auto* surface = water->AddComponent<engine::MeshRenderer>();
  // The liquid sits on the surface renderer's own object and is not passed through SetGoop, so the
  // window has to find it and its item there.
  auto* goop = water->AddComponent<GoopSurface>();
  GameObject* object = GameObject::CreateIn(game_scene_, "Window");
  object->SetActive(false);
  auto* window = object->AddComponent<MaterialRenderEffect>();
  window->SetSettings(&settings);
  window->SetSurfaceRenderer(surface);
  window->SetEnterItem(entrance);
  // No source object was set: Begin and End still have to switch the items when there is nothing
  // to clone or remove.
  object->SetActive(true);
  Step();
  EXPECT_EQ(entrance->Target(), &settings);
  window->Begin();
  EXPECT_EQ(entrance->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(water_item->GetState(), PuzzleItem::kActive) << "found on the surface's object";
  window->End();
  EXPECT_EQ(entrance->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(water_item->GetState(), PuzzleItem::kDisabled);
  (void)goop;
}

TEST(AnimationCurveHelperTest, PhaseEndsAreReadOnceAndKept) {
  AnimationCurveHelper curves;
  // An empty curve yields 0 without filling the cache; otherwise the 0.7 read below would stay 0.
  EXPECT_EQ(curves.GetEndTime(), 0.0f) << "no keys: nothing to keep";
  curves.first_phase_a = engine::AnimationCurve::Linear(0, 0, 0.7f, 1);
  curves.second_phase_a = engine::AnimationCurve::Linear(0, 0, 0.3f, 1);
  EXPECT_FLOAT_EQ(curves.GetEndTime(), 0.7f);
  EXPECT_FLOAT_EQ(curves.GetEndTime2(), 0.3f);
  // Curves must be final before the first read of an end time: the new end of 2.0 is ignored in
  // favour of the 0.7 already kept.
  curves.first_phase_a = engine::AnimationCurve::Linear(0, 0, 2.0f, 1);
  EXPECT_FLOAT_EQ(curves.GetEndTime(), 0.7f) << "the cache is never reset";
}

}  // namespace
}  // namespace cindral
