/*
 * Steps engine time by exact amounts and reads back what a flip-book player shows: its sheet
 * index, its animated material's texture, offset and scale, and the user counts in the shared
 * texture cache. The fixture writes small texture descriptions into the resources and builds
 * players on inactive objects, so a test can finish the setup before activation starts them. Play
 * puts the clock back to zero, after which a step lands on a known frame. The sheet follows from
 * the frame divided by the cells of the grid: with 2 x 2, frame 5 is on sheet 1.
 */
#include "game/platform/ImageSequencePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/ImageSequenceTextureCache.h"

namespace cindral {
namespace {

using engine::Vector2;

constexpr const char* kProperty = "_MainTex";

// Players on a material with sheets fx/intro00.. and fx/loop00.. in the resources; a 2 x 2 grid
// at 100 frames a second unless a test says otherwise.
class ImageSequencePlayerTest : public engine::testing::EngineTest {
 protected:
  // The types have to be registered before a scene file can name its components. Only these five
  // sheets get a file; fx/loop02 is left out, and the missing-sheet test depends on that.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    material_ = std::make_unique<engine::Material>(&shader_);
    for (const char* name : {"intro00", "intro01", "intro02", "loop00", "loop01"}) {
      auto folder = DataFolder() / "resources" / "fx";
      std::filesystem::create_directories(folder);
      std::ofstream(folder / (std::string(name) + ".json")) << R"({"type":"Texture2D"})";
    }
  }

  // The object stays inactive while it is configured, so grid, rate and layers are all in place
  // when Start activates it. The loop layer carries an extension and the intro layer does not, so
  // the tests that compare sheets also cover the stripping of ".png".
  ImageSequencePlayer* MakePlayer(int loop_sheets, bool loop, int intro_sheets = 0) {
    engine::GameObject* object = engine::GameObject::Create("Flipbook");
    object->SetActive(false);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material_.get());
    auto* player = object->AddComponent<ImageSequencePlayer>();
    player->SetGrid(2, 2);
    player->SetFrameRate(100);
    player->SetLoopSheets(loop_sheets);
    player->SetLoop(loop);
    player->LoopLayers().push_back({"fx/loop00.png", kProperty, nullptr, {}});
    if (intro_sheets > 0) {
      player->SetHasIntro(true);
      player->SetIntroSheets(intro_sheets);
      player->IntroLayers().push_back({"fx/intro00", kProperty, nullptr, {}});
    }
    return player;
  }

  static void Start(ImageSequencePlayer* player) { player->GetGameObject()->SetActive(true); }

  // Steps so that `frames` whole frames of the current part have passed.
  void StepFrames(int frames) { Step(1, (static_cast<float>(frames) + 0.5f) / 100.0f); }

  // Reads the player's own animated material rather than material_. Players built on the same
  // shared material can show different sheets at once, so looking at material_ would not tell them
  // apart.
  static engine::Texture* Shown(ImageSequencePlayer* player) {
    return player->AnimatedMaterial()->GetTexture(kProperty);
  }
  // Tests compare the result by pointer, which relies on a repeated load of one name giving the
  // same texture object.
  static engine::Texture* Sheet(const std::string& name) {
    return engine::Resources::Load<engine::Texture>(name);
  }

  // Declared before material_, which keeps its address: members are destroyed in reverse order, so
  // the material goes first.
  engine::Shader shader_{"Sheet"};
  std::unique_ptr<engine::Material> material_;
};

// Uses a wide 8 x 4 grid so that mixing up columns and rows would change the numbers. The
// additions and the scale factor are set as well, to show which of the values they reach.
TEST_F(ImageSequencePlayerTest, FramesRunFromTheTopLeftAcrossThenDownAndLoop) {
  ImageSequencePlayer* player = MakePlayer(1, true);
  player->SetGrid(8, 4);
  player->SetFrameRate(300);
  player->SetOffsetXAddition(0.01f);
  player->SetScaleXAddition(0.5f);
  player->SetScaleYFactor(2.0f);
  Start(player);
  Step();
  struct Case {
    int frame;
    Vector2 offset;
  };
  // Frame 13 is column 13 % 8 = 5 in row 13 / 8 = 1, so x = 5/8 + 0.01 = 0.635 and y = 1 - 2/4 =
  // 0.5, the offset being counted from the bottom of the sheet. Frame 40 would give y = 0.5 if the
  // overshoot were carried over as 40 - 32 = 8; the expected 0.75 pins a restart at frame 0.
  const Case cases[] = {
      {0, {0.01f, 0.75f}},
      {1, {0.135f, 0.75f}},
      {7, {0.885f, 0.75f}},
      {8, {0.01f, 0.5f}},
      {13, {0.635f, 0.5f}},
      {31, {0.885f, 0.0f}},
      {32, {0.01f, 0.75f}},
      // Past the loop part the sequence starts again at its first frame.
      {40, {0.01f, 0.75f}},
  };
  for (const auto& c : cases) {
    // Restarts the clock for each case; without it the steps would add up and the frame numbers
    // would no longer hold.
    player->Play();
    Step(1, (static_cast<float>(c.frame) + 0.5f) / 300.0f);
    Vector2 offset = player->AnimatedMaterial()->GetTextureOffset(kProperty);
    EXPECT_NEAR(offset.x, c.offset.x, 1e-5f) << c.frame;
    EXPECT_NEAR(offset.y, c.offset.y, 1e-5f) << c.frame;
    EXPECT_TRUE(player->IsPlaying());
  }
  // The addition is added to the cell width, 1/8 + 0.5 = 0.625, while the factor multiplies the
  // cell height, 1/4 * 2 = 0.5. Neither of them moved the offsets checked above.
  Vector2 scale = player->AnimatedMaterial()->GetTextureScale(kProperty);
  EXPECT_NEAR(scale.x, 0.125f + 0.5f, 1e-6f);
  EXPECT_NEAR(scale.y, 0.5f, 1e-6f);
}

// Two sheets of 4 cells make a cycle of 8 frames: frame 4 is the first on sheet 1, and frame 8 is
// already past the end.
TEST_F(ImageSequencePlayerTest, SheetsFollowTheFramesAndTheLoopComesBack) {
  ImageSequencePlayer* player = MakePlayer(2, true);
  Start(player);
  Step();
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
  player->Play();
  StepFrames(4);
  EXPECT_EQ(Shown(player), Sheet("fx/loop01"));
  EXPECT_EQ(player->CurrentSheet(), 1);
  player->Play();
  StepFrames(8);  // past the two sheets: the loop starts again
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
  EXPECT_EQ(player->CurrentSheet(), 0);
  // Loop sheets are kept while the sequence cycles.
  EXPECT_EQ(ImageSequenceTextureCache::UserCount("fx/loop00"), 1);
  EXPECT_EQ(ImageSequenceTextureCache::UserCount("fx/loop01"), 1);
}

TEST_F(ImageSequencePlayerTest, WithoutLoopingItFinishesOnceAndClearsItsLayers) {
  ImageSequencePlayer* player = MakePlayer(1, false);
  int finished = 0;
  player->Finished.Add([&](engine::Object*, const ImageSequenceEventArgs& args) {
    ++finished;
    EXPECT_EQ(args.player.Get(), player);
  });
  Start(player);
  Step();
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
  // One sheet holds 4 frames, so 0.045 s passes the 0.04 s end of the sequence. No Play is needed
  // first, as time already elapsed only brings the end nearer.
  StepFrames(4);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Shown(player), nullptr);
  // Further updates after the end must not raise the event a second time.
  Step(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(ImageSequencePlayerTest, AnIntroWithoutLoopingEndsIntoTheLoopPartWhichFinishes) {
  // The intro is 2 sheets of 4 frames, so 8 frames long, and the loop part is 4 frames.
  ImageSequencePlayer* player = MakePlayer(1, false, 2);
  int finished = 0;
  player->Finished.Add([&](engine::Object*, const ImageSequenceEventArgs&) { ++finished; });
  Start(player);
  Step();
  EXPECT_EQ(Shown(player), Sheet("fx/intro00"));
  // The intro is not done yet, so this starts it over and the next step counts from its frame 0.
  player->Play();
  StepFrames(4);
  EXPECT_EQ(Shown(player), Sheet("fx/intro01"));
  // An intro sheet is let go as soon as the next one shows.
  EXPECT_EQ(ImageSequenceTextureCache::UserCount("fx/intro00"), 0);
  // With no users left the cache must have unloaded the sheet too, not merely dropped the count.
  EXPECT_FALSE(ImageSequenceTextureCache::IsLoaded("fx/intro00"));
  // Two steps of 4.5 frames make 9, past the 8 of the intro. Entering the loop part is not an end,
  // so Finished stays silent until that part has run out too.
  StepFrames(4);
  EXPECT_TRUE(player->IntroDone());
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
  EXPECT_EQ(finished, 0);
  StepFrames(4);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(player->IsPlaying());

  // Once the intro is done, playing again starts with the loop part.
  player->Play();
  // Half way into frame 1 of the loop part; had the intro come back, its first sheet would show
  // instead.
  StepFrames(1);
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ImageSequencePlayerTest, PreloadTakesEverySheetOfBothParts) {
  ImageSequencePlayer* player = MakePlayer(2, true, 3);
  player->SetPreload(true);
  Start(player);
  // No Step has run since activation, so all five sheets must have been loaded by the start itself
  // and not by showing them.
  for (const char* name : {"fx/intro00", "fx/intro01", "fx/intro02", "fx/loop00", "fx/loop01"}) {
    EXPECT_TRUE(ImageSequenceTextureCache::IsLoaded(name)) << name;
  }
}

TEST_F(ImageSequencePlayerTest, PlayersOfOneSequenceShareItsSheetsUntilTheLastLetsGo) {
  // Other resources may be loaded already, so the test looks at the difference and not at the
  // total.
  int loaded_before = engine::Resources::LoadedCount();
  ImageSequencePlayer* first = MakePlayer(2, true);
  ImageSequencePlayer* second = MakePlayer(2, true);
  Start(first);
  Start(second);
  Step();
  first->Play();
  second->Play();
  StepFrames(4);
  // Two players on two sheets still mean two loaded textures; the second player only adds itself
  // as a user.
  EXPECT_EQ(engine::Resources::LoadedCount() - loaded_before, 2);
  EXPECT_EQ(ImageSequenceTextureCache::UserCount("fx/loop01"), 2);

  first->Stop();
  EXPECT_EQ(Shown(first), nullptr);
  EXPECT_EQ(Shown(second), Sheet("fx/loop01"));
  // The second player is still a user of this sheet, so it stays loaded whatever the first one
  // released.
  EXPECT_TRUE(ImageSequenceTextureCache::IsLoaded("fx/loop00"));

  // Destroying at once lets the counts be read on the next line. The first player's destruction
  // has to remove its own use only; the second's is the last one and unloads both sheets.
  engine::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(ImageSequenceTextureCache::UserCount("fx/loop01"), 1);
  EXPECT_TRUE(ImageSequenceTextureCache::IsLoaded("fx/loop01"));
  engine::DestroyImmediate(second->GetGameObject());
  EXPECT_FALSE(ImageSequenceTextureCache::IsLoaded("fx/loop00"));
  EXPECT_FALSE(ImageSequenceTextureCache::IsLoaded("fx/loop01"));
}

TEST_F(ImageSequencePlayerTest, HidingStopsAndShowingRestartsFromTheFirstFrame) {
  ImageSequencePlayer* player = MakePlayer(2, true);
  auto* visibility = player->GetGameObject()->AddComponent<VisibilityController>();
  Start(player);
  Step();
  player->Play();
  // Frame 5 lies on sheet 5 / 4 = 1, so a later return to sheet 0 can only come from a restart.
  StepFrames(5);
  EXPECT_EQ(player->CurrentSheet(), 1);
  visibility->Hide("Script");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(Shown(player), nullptr);
  visibility->Show("Script");
  EXPECT_TRUE(player->IsPlaying());
  // Showing restarts the clock at the current time but picks no sheet yet: the index stays at -1
  // until the next update chooses one.
  EXPECT_EQ(player->CurrentSheet(), -1);
  EXPECT_FLOAT_EQ(player->PhaseStart(), engine::Time::CurrentTime());
  // Half a frame at 100 frames a second, so the update lands in frame 0.
  Step(1, 0.005f);
  EXPECT_EQ(player->CurrentSheet(), 0);
  EXPECT_EQ(Shown(player), Sheet("fx/loop00"));
}

TEST_F(ImageSequencePlayerTest, AnObjectThatStartsHiddenDoesNotPlay) {
  ImageSequencePlayer* player = MakePlayer(1, true);
  auto* visibility = player->GetGameObject()->AddComponent<VisibilityController>();
  // Set while the object is still inactive, so that it already holds when activation would start
  // the playback.
  visibility->SetInitialHiddenReasons(1);
  Start(player);
  Step();
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ImageSequencePlayerTest, SheetNamesWidenTheirDigitsWhenTheNumberIsLonger) {
  struct Case {
    const char* base;
    int sheet;
    const char* name;
  };
  // The sheet number replaces the digits at the end of the base and is not added to them: "a/fx9"
  // with 10 gives "a/fx10". Those digits only set the least width, padded with zeros, so "00"
  // turns 5 into "05" but lets 123 grow. Without digits the number is appended as it is.
  const Case cases[] = {
      {"a/fx0000", 12, "a/fx0012"}, {"a/fx00", 5, "a/fx05"}, {"a/fx00", 12, "a/fx12"},
      {"a/fx_00", 123, "a/fx_123"}, {"a/fx9", 10, "a/fx10"}, {"a/fx", 3, "a/fx3"},
  };
  ImageSequencePlayer* player = MakePlayer(1, true);
  for (const auto& c : cases) {
    // Each case needs its own layer: the name cache is keyed by sheet number alone, and sheet 12
    // occurs with two different bases.
    ImageSequenceLayer layer{c.base, kProperty, nullptr, {}};
    EXPECT_EQ(player->GetFrameName(c.sheet, layer), c.name) << c.base << " " << c.sheet;
    EXPECT_EQ(layer.name_cache.at(c.sheet), c.name);
  }
  // Only the last dot after the last slash starts an extension, so a dot in a folder name is kept
  // and "a/b.c.d" loses just ".d".
  const std::pair<const char*, const char*> paths[] = {
      {"a/b.png", "a/b"}, {"b.png", "b"}, {"a.b/c", "a.b/c"}, {"a/b", "a/b"}, {"a/b.c.d", "a/b.c"}};
  for (auto [path, stripped] : paths) {
    EXPECT_EQ(ImageSequencePlayer::StripExtension(path), stripped) << path;
  }
}

TEST_F(ImageSequencePlayerTest, AMissingSheetKeepsTheSheetShown) {
  ImageSequencePlayer* player = MakePlayer(3, true);  // fx/loop02 does not exist
  Start(player);
  Step();
  player->Play();
  StepFrames(4);
  EXPECT_EQ(Shown(player), Sheet("fx/loop01"));
  Step(1, 0.05f);  // frame 9, on the third sheet
  // 0.045 s + 0.05 s = 0.095 s is frame 9, and 9 / 4 = 2. The index moves on to the sheet without
  // a texture, while the material keeps the last one that loaded.
  EXPECT_EQ(player->CurrentSheet(), 2);
  EXPECT_EQ(Shown(player), Sheet("fx/loop01"));
}

TEST_F(ImageSequencePlayerTest, ABillboardFacesTheCameraFromItsBasePosition) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition(engine::Vector3(0, 5, 0));
  // The direction from the camera to the player's base position, about (0, -0.447, 0.894). A
  // positive billboard distance pushes the player along it, away from the camera.
  const engine::Vector3 toward = engine::Vector3(0, -5, 10).Normalized();
  for (bool constrain : {false, true}) {
    ImageSequencePlayer* player = MakePlayer(1, true);
    player->GetTransform()->SetPosition(engine::Vector3(0, 0, 10));
    player->SetBillboard(true);
    player->SetBillboardDistance(2);
    player->SetConstrainBillboard(constrain);
    player->SetFlattenAxes(3, 4);  // -x of the rotation, -y of the offset: signs do not matter
    Start(player);
    Step();  // one update: the next one aims from where this one put it
    engine::Transform* transform = player->GetTransform();
    // Flattening zeroes the y part without normalizing again, so the constrained player moves 2 *
    // 0.894 = 1.789 along z and not the full 2.
    engine::Vector3 offset = constrain ? engine::Vector3(0, 0, toward.z) : toward;
    EXPECT_TRUE(engine::Vector3::Distance(transform->Position(),
                                          engine::Vector3(0, 0, 10) + offset * 2.0f) < 1e-4f)
        << constrain;
    // The direction has no x part, so the only turn is about the x axis; flattening that axis
    // leaves no rotation at all.
    engine::Quaternion expected =
        constrain ? engine::Quaternion::Identity() : engine::Quaternion::LookRotation(toward);
    EXPECT_LT(engine::Quaternion::Angle(transform->Rotation(), expected), 0.01f) << constrain;
  }
}

TEST_F(ImageSequencePlayerTest, AScenePlayerTakesItsLayersAndSettingsFromTheFile) {
  engine::Scene* scene = MakeScene("Fx");
  ASSERT_TRUE(engine::SceneFile::BuildFromText(*scene, R"({
    "name": "Fx",
    "objects": [{"name": "Fire", "components": [
      {"type": "MeshRenderer"},
      {"type": "ImageSequencePlayer", "fields": {
        "loopLayers": [{"baseName": "fx/loop00.png", "property": "_MainTex"}],
        "loopSheets": 2, "columns": 2, "rows": 2, "frameRate": 100, "loop": true}}]}]})",
                                               "fx.scene.json"));
  auto* player = engine::GameObject::Find("Fire")->GetComponent<ImageSequencePlayer>();
  ASSERT_NE(player, nullptr);
  Step();
  ASSERT_EQ(player->LoopLayers().size(), 1u);
  // Layers read from a file lose their extension as well, which the frame name below builds on.
  EXPECT_EQ(player->LoopLayers()[0].base_name, "fx/loop00");
  EXPECT_EQ(player->GetFrameName(1, player->LoopLayers()[0]), "fx/loop01");
  EXPECT_EQ(player->CurrentSheet(), 0);
  // Sheet 1 covers 0.04 to 0.08 s of the cycle, so this much more time reaches it without starting
  // the loop again.
  Step(1, 0.045f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->CurrentSheet(), 1);
}

TEST_F(ImageSequencePlayerTest, APlayerWithoutAMaterialRunsItsClockAndSaysWhy) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  object->SetActive(false);
  auto* player = object->AddComponent<ImageSequencePlayer>();
  player->LoopLayers().push_back({"fx/loop00", kProperty, nullptr, {}});
  // Without looping the end of the clock can be seen as IsPlaying turning false.
  player->SetLoop(false);
  object->SetActive(true);
  // The error must come from activation itself, before any update.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no material"));
  Step(120);  // past the 32 frames of its one sheet at 30 a second
  EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace cindral
