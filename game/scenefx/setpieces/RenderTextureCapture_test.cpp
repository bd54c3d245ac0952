// The anatomical model's viewer: switching on, off and solved as the level graph does it, its
// own record through a save and a restarted game, and a viewer that lacks its parts.
#include "game/scenefx/setpieces/RenderTextureCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Height 0 makes the expected ends easy to read: 0 - 10 = -10 below and 0 + 0.5 = 0.5 above, with
// x and z unchanged.
const Vector3 kViewerAt(0, 0, 8);

// Each test calls Build and then steps the scene, so the viewer's start has run before it is
// switched. Tests that loop over cases end each pass with Restart, so that renders, warnings and
// the viewer's pose are judged per case.
class RenderTextureCaptureTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Up", PuzzleItem::kActive);
    Define("Down", PuzzleItem::kActive);
    hint_.SetSceneName(kGameScene);
    // Must match the name Build gives the viewer's object, the one that also carries the HintLink.
    hint_.SetObjectPath("/Viewer");
    // The screen's glow, which the viewer dims away from its face.
    screen_.SetFloat("_Glow", 1.0f);
    screen_.SetFloat("_Level", 1.0f);
  }

  // The game scene with the viewer; `parts` false leaves out cameras, screens, buttons, face
  // and loop. A saved scene is loaded before the viewer's first frame, as a load does.
  void Build(bool parts = true, const std::string& saved = std::string()) {
    MakeGameScene();
    hints_ = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    hints_->AddHint(hint_.Key());
    loop_sound_ = MakeSound("Loop");
    GameObject* body = GameObject::CreateIn(game_scene_, "Viewer");
    body->GetTransform()->SetPosition(kViewerAt);
    // The viewer is not handed this link by any setter; it shares the object with it, and the link
    // is added first.
    link_ = body->AddComponent<HintLink>();
    link_->SetHint(&hint_);
    viewer_ = body->AddComponent<RenderTextureCapture>();
    if (parts) {
      auto* up = MakeItem<PuzzleItemButton>("Up", {-1.5f, -1.5f, 5});
      auto* down = MakeItem<PuzzleItemButton>("Down", {1.5f, -1.5f, 5});
      auto* screen_a =
          GameObject::CreateIn(game_scene_, "ScreenA")->AddComponent<engine::MeshRenderer>();
      auto* screen_b =
          GameObject::CreateIn(game_scene_, "ScreenB")->AddComponent<engine::MeshRenderer>();
      // The screen material is last in both lists but at different slots, index 3 of four here and
      // index 1 of two below.
      screen_a->SetSharedMaterials({&plain_, &plain_, &plain_, &screen_});
      screen_b->SetSharedMaterials({&plain_, &screen_});
      auto* cam_a =
          GameObject::Create("CamA", body->GetTransform())->AddComponent<engine::Camera>();
      auto* cam_b =
          GameObject::Create("CamB", body->GetTransform())->AddComponent<engine::Camera>();
      // Switched off so that the renders counted are those the viewer asks for, not ones the
      // cameras make by themselves.
      cam_a->SetEnabled(false);
      cam_b->SetEnabled(false);
      face_ = GameObject::CreateIn(game_scene_, "ViewerFace")->AddComponent<Face>();
      viewer_->SetButtons(up, down);
      viewer_->SetScreens(screen_a, screen_b);
      viewer_->SetCameras(cam_a, cam_b);
      viewer_->SetFace(face_);
      loop_ = audio_->Spawn(loop_sound_, nullptr);
      viewer_->SetHum(loop_);
    }
    // Comes after the wiring because applying the record already uses the parts: a viewer saved as
    // on renders both cameras here, before any Step.
    if (!saved.empty()) LoadGameScene(saved);
  }

  static int RendersOf(const std::string& camera) {
    int n = 0;
    // Selects by camera name, so the names asked for must be the ones Build gives.
    for (const engine::GraphicsCommand* c :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender))
      if (c->camera == camera) ++n;
    return n;
  }
  // Switching on once gives 1 + 1 = 2.
  int Renders() const { return RendersOf("CamA") + RendersOf("CamB"); }
  bool HintActive() const { return hints_->IsPuzzleActive(link_); }
  // Without parts no loop is spawned, and the null pointer reads as not playing.
  bool Playing() const { return loop_ != nullptr && loop_->IsPlaying(); }
  int Warnings(const std::string& text) {
    int n = 0;
    // Counts messages that contain the text, so a message adds one however often the text occurs
    // in it.
    for (const std::string& m : Logged().Messages(LogLevel::kWarning))
      if (m.find(text) != std::string::npos) ++n;
    return n;
  }

  CrossSceneReference hint_;
  // Declared before the two materials, which take its address: members are constructed in
  // declaration order. Scene objects get plain pointers to these members, so they belong to the
  // fixture and not to Build.
  engine::Shader shader_{"Screen"};
  engine::Material plain_{&shader_};
  engine::Material screen_{&shader_};
  AudioEventReference loop_sound_;
  // These pointers are not owned. Each Build sets them to the components of the scene it has just
  // made, so after a Restart they must not be used until the next Build.
  HintManager* hints_ = nullptr;
  HintLink* link_ = nullptr;
  Face* face_ = nullptr;
  AudioEventSource* loop_ = nullptr;
  RenderTextureCapture* viewer_ = nullptr;
};

TEST_F(RenderTextureCaptureTest, StartGivesTheCamerasTheirTexturesAndSitsOffWithItsHintOff) {
  Build();
  // Made active by hand first, so that the inactive hint below shows that the start turned it off.
  hints_->SetPuzzleActive(link_, true);
  Step();
  EXPECT_FALSE(viewer_->Enabled());
  EXPECT_FALSE(HintActive());
  EXPECT_EQ(viewer_->FirstTexture()->Width(), 512);
  EXPECT_EQ(viewer_->SecondTexture()->Width(), 256);
  EXPECT_EQ(viewer_->LowerPosition(), Vector3(0, -10, 8));
  EXPECT_EQ(viewer_->UpperPosition(), Vector3(0, 0.5f, 8));
  // The same wording that the test without parts expects once for each missing part; here every
  // part is present.
  EXPECT_EQ(Warnings("has no"), 0) << Logged().Dump();
  EXPECT_EQ(Warnings("property"), 0) << Logged().Dump();
}

// Each case from a started viewer: what it does, then what it must show.
TEST_F(RenderTextureCaptureTest, SwitchingOnOffAndSolvedAsTheGraphDoes) {
  struct Case {
    const char* name;
    std::function<void(RenderTextureCapture&)> act;
    int renders;
    bool playing;
    bool hint;
  };
  const Case cases[] = {
      {"on renders both screens at once", [](RenderTextureCapture& v) { v.SetPowered(true); }, 2,
       true, true},
      {"off renders nothing and leaves the hint",
       [this](RenderTextureCapture& v) {
         // The start has turned the hint off, so it is set again here; finding it still active
         // shows that switching off leaves it alone.
         hints_->SetPuzzleActive(link_, true);
         v.SetPowered(false);
       },
       0, false, true},
      {"on after solved keeps the hint off",
       [](RenderTextureCapture& v) {
         // Solving comes first: the later switch-on still renders and plays the loop, but the hint
         // stays inactive.
         v.SetSolved();
         v.SetPowered(true);
       },
       2, true, false},
      {"off then solved, as the model's release does",
       [](RenderTextureCapture& v) {
         // Both renders counted for this case come from this call; switching off and solving add
         // none.
         v.SetPowered(true);
         v.SetPowered(false);
         v.SetSolved();
       },
       2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Step();
    // No Step follows, so everything checked below must happen within the calls themselves.
    c.act(*viewer_);
    EXPECT_EQ(Renders(), c.renders);
    EXPECT_EQ(Playing(), c.playing);
    EXPECT_EQ(HintActive(), c.hint);
    if (viewer_->IsSolved()) {
      EXPECT_EQ(viewer_->GetTransform()->Position(), viewer_->LowerPosition()) << "at once";
    }
    Restart();
  }
}

TEST_F(RenderTextureCaptureTest, ItsRecordRestoresSolvedOnAndOffInARestartedGame) {
  struct Case {
    const char* name;
    std::function<void(RenderTextureCapture&)> before_save;
    bool enabled;
    bool playing;
    int renders;  // when the record is applied
    float y;
  };
  // The heights are what the record must bring back: -10 because solving lowers the viewer at
  // once, 0.3 as set by hand, and 0 for one that never moved.
  const Case cases[] = {
      {"solved", [](RenderTextureCapture& v) { v.SetSolved(); }, false, false, 0, -10.0f},
      {"on, raised a little",
       [](RenderTextureCapture& v) {
         v.SetPowered(true);
         // The viewer has no parent, so the local height that is saved equals the world y compared
         // later.
         v.GetTransform()->SetPosition({0, 0.3f, 8});
       },
       true, true, 2, 0.3f},
      {"off", [](RenderTextureCapture& v) { v.SetPowered(false); }, true, false, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Step();
    c.before_save(*viewer_);
    const std::string saved = SavedGameScene();
    Restart();
    // The new viewer is built at height 0 again, so a y of -10 or 0.3 can only come from the
    // record.
    Build(true, saved);
    // Checked before the Step, so these renders belong to the loading itself.
    EXPECT_EQ(Renders(), c.renders);
    Step();
    EXPECT_EQ(viewer_->Enabled(), c.enabled);
    EXPECT_EQ(Playing(), c.playing);
    EXPECT_FLOAT_EQ(viewer_->GetTransform()->Position().y, c.y);
    // The target is where the viewer already stands, so a restored viewer does not set off towards
    // either end.
    EXPECT_EQ(viewer_->TargetPosition(), viewer_->GetTransform()->Position()) << "it stays";
    // Ends measured from the restored height would be off: 0.3 - 10 = -9.7 for the raised case and
    // -20 for the solved one.
    EXPECT_EQ(viewer_->LowerPosition(), Vector3(0, -10, 8)) << "the ends from the scene's pose";
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
    Restart();
  }
}

TEST_F(RenderTextureCaptureTest, AViewerWithoutItsPartsWarnsOnceForEachAndStillSwitches) {
  Build(/*parts=*/false);
  Step();
  for (const char* part :
       {"first camera", "second camera", "first button", "second button", "face"})
    EXPECT_EQ(Warnings(std::string("has no ") + part), 1) << part << Logged().Dump();
  // Switched on twice, yet the missing loop may be reported only once.
  viewer_->SetPowered(true);
  viewer_->SetPowered(false);
  viewer_->SetPowered(true);
  EXPECT_EQ(Warnings("no hum"), 1) << Logged().Dump();
  EXPECT_TRUE(HintActive()) << "switched on without its loop";
  viewer_->SetSolved();
  EXPECT_FALSE(HintActive());
  // Runs a few more frames after solving, so that updates without cameras, face or buttons are
  // covered by the error count too.
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(RenderTextureCaptureTest, ARecordOfAnotherKindIsRefusedAndChangesNothing) {
  Build();
  Step();
  CameraMonitorLiftState lift;
  // Set to true so that the record differs from the viewer's state; if it were accepted, the
  // viewer would become solved.
  lift.finished = true;
  viewer_->LoadState(lift, 1);
  EXPECT_FALSE(viewer_->IsSolved());
  EXPECT_EQ(viewer_->GetTransform()->Position(), kViewerAt);
  EXPECT_EQ(Warnings("another kind"), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
