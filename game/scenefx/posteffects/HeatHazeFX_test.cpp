// The heat haze effect and its sources.
#include "game/scenefx/posteffects/HeatHazeFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "game/rendering/PostFXController.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/posteffects/FogFX.h"
#include "game/scenefx/posteffects/HeatHazeSource.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GraphicsCommandKind;
using engine::Vector3;

// A camera at the origin looking down +z with the haze on its controller.
class HeatHazeFXTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
    shader_ = std::make_unique<engine::Shader>("Haze");
    shader_->SetPasses({"distort"});
    material_ = std::make_unique<engine::Material>(shader_.get());
    eye_ = engine::GameObject::CreateIn(scene_, "Main Camera");
    eye_->SetTag("MainCamera");
    camera_ = eye_->AddComponent<engine::Camera>();
    haze_ = eye_->AddComponent<HeatHazeFX>();
    haze_->SetHazeMaterial(material_.get());
    // Drives the haze through its refresh and holds the flip flag shared between effects.
    eye_->AddComponent<PostFXController>();
    Step();
    // Set after the first frame; from here on the sources and their visibility decide.
    haze_->SetQualityEnabled(true);
  }

  // A quad of unit size whose vertices sit `offset` away from the object's pivot.
  HeatHazeSource* MakeSource(const std::string& name, const Vector3& at,
                             const Vector3& offset = Vector3()) {
    // The fixture keeps the mesh alive, while the object only refers to it.
    meshes_.push_back(std::make_unique<engine::Mesh>(name));
    engine::Mesh* mesh = meshes_.back().get();
    mesh->SetVertices({offset + Vector3(-0.5f, -0.5f, 0), offset + Vector3(0.5f, -0.5f, 0),
                       offset + Vector3(0.5f, 0.5f, 0), offset + Vector3(-0.5f, 0.5f, 0)});
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    return object->AddComponent<HeatHazeSource>();
  }

  // Looks in the effect's own list, so it tells membership apart from visibility or permission.
  static bool Registered(HeatHazeFX* haze, HeatHazeSource* source) {
    for (const auto& ref : haze->Sources())
      if (ref.Get() == source) return true;
    return false;
  }

  engine::Scene* scene_ = nullptr;
  std::unique_ptr<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  std::vector<std::unique_ptr<engine::Mesh>> meshes_;
  engine::GameObject* eye_ = nullptr;
  engine::Camera* camera_ = nullptr;
  HeatHazeFX* haze_ = nullptr;
};

TEST_F(HeatHazeFXTest, ASourceRegistersFromOneHundredthAndKeepsItsColoursBelow) {
  // Five units in front of the camera, though this test looks only at registration and colours.
  HeatHazeSource* stove = MakeSource("Stove", Vector3(0, 0, 5));
  struct Case {
    float amount;
    bool registered;
    float colour;  // of every vertex afterwards
  };
  const Case cases[] = {{0.5f, true, 0.5f},
                        {0.005f, false, 0.5f},  // leaves, colours kept
                        {0.01f, true, 0.01f},
                        {0.01f, true, 0.01f},  // a second registration keeps one entry
                        {0.0f, false, 0.01f}};
  // The cases run in order on one source, and each starts from the state the last one left. That
  // is how 0.005 can show the colours of the earlier 0.5, and the closing 0 those of 0.01.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    stove->SetAmount(c.amount);
    EXPECT_EQ(Registered(haze_, stove), c.registered);
    // Catches a repeated amount adding a second entry for the same source.
    EXPECT_LE(haze_->Sources().size(), 1u);
    ASSERT_EQ(stove->GetMesh()->Colors().size(), 4u);
    // The amount goes into all four channels, alpha included.
    for (const Color& colour : stove->GetMesh()->Colors())
      EXPECT_EQ(colour, Color(c.colour, c.colour, c.colour, c.colour));
  }
}

TEST_F(HeatHazeFXTest, SourcesNeverOverrideTheDevicesPermission) {
  HeatHazeSource* stove = MakeSource("Stove", Vector3(0, 0, 5));
  struct Case {
    bool permission;
    float amount;
    bool wanted;
  };
  // The stove stays in view throughout, so only the permission and the amount can change the
  // answer.
  const Case cases[] = {{false, 0.5f, false},  // registering does not grant the effect
                        {true, 0.0f, false},   // allowed, but nothing hot
                        {true, 0.5f, true},
                        {true, 0.0f, false}};  // the last source leaving keeps the permission
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.permission << " " << c.amount);
    haze_->SetQualityEnabled(c.permission);
    stove->SetAmount(c.amount);
    // Checked after the amount has changed, so a source that altered the permission while joining
    // or leaving would show here.
    EXPECT_EQ(haze_->QualityEnabled(), c.permission);
    EXPECT_EQ(haze_->WantsEnabled(), c.wanted);
  }
}

TEST_F(HeatHazeFXTest, VisibilityIsASphereAboutThePivotAsWideAsTheLocalBounds) {
  // The mesh stands in front of the camera, but its pivot is far behind it.
  HeatHazeSource* offset = MakeSource("Offset", Vector3(0, 0, -50), Vector3(0, 0, 55));
  // The vertices lie at z = -50 + 55 = 5, inside the view. The sphere sits at -50 with a radius of
  // about 1.41 and misses it.
  offset->SetAmount(1.0f);
  EXPECT_FALSE(haze_->WantsEnabled());
  EXPECT_FALSE(haze_->AnyVisible());
  // Just behind the camera, but within the bounds' full diagonal (about 1.41).
  HeatHazeSource* near = MakeSource("Near", Vector3(0, 0, -1.0f));
  near->SetAmount(1.0f);
  // The first source is still registered and out of view, so one visible source among several is
  // enough.
  EXPECT_TRUE(haze_->WantsEnabled());
}

TEST_F(HeatHazeFXTest, SourcesAreDrawnInOrderAndTheFlipFlagIsConsumedOnce) {
  HeatHazeSource* a = MakeSource("Burner A", Vector3(0, 0, 5));
  HeatHazeSource* b = MakeSource("Burner B", Vector3(1, 0, 5));
  a->SetAmount(0.4f);
  b->SetAmount(0.6f);
  // The fog drawn next reads the flag the haze left.
  eye_->SetActive(false);
  // Added while the object is inactive, so that Awake runs only after the default material has
  // been set and can copy it.
  auto* fog = eye_->AddComponent<FogFX>();
  engine::Shader fog_shader("Fog");
  fog_shader.SetPasses({"upright", "flipped"});
  engine::Material fog_material(&fog_shader);
  fog->SetDefaultFog(&fog_material);
  eye_->SetActive(true);
  Step();
  // Drops what the frame above logged, leaving only the two effects drawn by hand.
  engine::GraphicsLog::Current()->Clear();
  engine::RenderTexture source(8, 8);
  engine::RenderTexture middle(8, 8);
  engine::RenderTexture destination(8, 8);
  // A reference to the controller's own flag, so the changes made inside RenderEffect are visible
  // here.
  bool& flip = PostFXController::Instance()->FlipNextEffect();
  flip = true;
  PostFXController::Instance()->RenderEffect(haze_, &source, &middle);
  // With two sources, flipping the flag once per mesh would return it to true.
  EXPECT_FALSE(flip) << "two sources do not toggle it back";
  PostFXController::Instance()->RenderEffect(fog, &middle, &destination);
  EXPECT_FALSE(flip);

  const auto& commands = engine::GraphicsLog::Current()->Commands();
  std::vector<std::string> order;
  // Reduces the log to copies, passes and meshes. The fog's quad is another kind of command and
  // shows up only through its pass.
  for (const auto& command : commands) {
    if (command.kind == GraphicsCommandKind::kBlit) order.push_back("copy");
    if (command.kind == GraphicsCommandKind::kDrawMeshNow) order.push_back(command.source);
    if (command.kind == GraphicsCommandKind::kSetPass)
      order.push_back(command.material.shader + " " + std::to_string(command.pass));
  }
  // There is one copy for both sources, then a pass before each mesh. The fog ends with pass 0
  // because the haze cleared the flag; a flag left set would read Fog 1. The Instance suffix shows
  // that each source draws its own instance of the mesh.
  EXPECT_EQ(order, (std::vector<std::string>{"copy", "Haze 0", "Burner A Instance", "Haze 0",
                                             "Burner B Instance", "Fog 0"}));
}

TEST_F(HeatHazeFXTest, TheAmountComesBackFromTheSaveAndADestroyedSourceLeaves) {
  HeatHazeSource* stove = MakeSource("Stove", Vector3(0, 0, 5));
  stove->SetAmount(0.3f);
  // Turned off before the round trip, so a restored source that switched the effect on would be
  // noticed.
  haze_->SetQualityEnabled(false);
  // The callback takes the source off the list after the save, so its return has to come from the
  // restored amount.
  RoundTripScene(scene_, [&] { stove->SetAmount(0.0f); });
  EXPECT_FLOAT_EQ(stove->Amount(), 0.3f);
  EXPECT_TRUE(Registered(haze_, stove));
  // The colours are rebuilt as well, not just the number; one vertex stands for all four.
  EXPECT_EQ(stove->GetMesh()->Colors()[2], Color(0.3f, 0.3f, 0.3f, 0.3f));
  EXPECT_FALSE(haze_->QualityEnabled()) << "a restore leaves the permission to the settings";

  engine::DestroyImmediate(stove->GetGameObject());
  // The source was still registered when its object was destroyed.
  EXPECT_FALSE(haze_->HasSources());
}

TEST_F(HeatHazeFXTest, ASourceWithoutAMeshStaysOffTheEffect) {
  auto* bare = engine::GameObject::CreateIn(scene_, "Bare")->AddComponent<HeatHazeSource>();
  bare->SetAmount(0.5f);
  // A second amount on the same bare object must not log the problem again, hence the single error
  // expected below.
  bare->SetAmount(0.7f);
  EXPECT_FALSE(haze_->HasSources());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
