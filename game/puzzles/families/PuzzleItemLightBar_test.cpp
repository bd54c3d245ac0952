// The light bar, painted by a finger through a stand-in for its symbol panel: the lit
// fraction, the fade of each vertex, twins and their chains, and the alpha levels.
#include "game/puzzles/families/PuzzleItemLightBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Settings = PuzzleItemLightBar::Settings;

// What the symbol panel does with a finger: the point under it on the bar's plane is painted
// on every move, and the bar is evaluated when the finger lifts.
class PaintingPanel : public engine::Behaviour {
 public:
  void OnTouchMove(TouchRecord& touch) {
    engine::Camera* camera = touch.Camera();
    if (camera == nullptr || bar == nullptr) return;
    const engine::Vector2& p = touch.PixelPosition();
    engine::Ray ray = camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
    engine::Plane plane(Vector3(0, 0, -1), bar->GetTransform()->Position());
    float d = 0.0f;
    if (plane.Raycast(ray, d)) bar->Paint(ray.GetPoint(d));
  }
  void OnTouchEnd(TouchRecord& touch) {
    if (bar != nullptr) lit = bar->Evaluate();
  }
  static void RegisterType(engine::TypeBuilder<PaintingPanel>& t) {
    t.Base<engine::Behaviour>()
        .Message("OnTouchMove", &PaintingPanel::OnTouchMove)
        .Message("OnTouchEnd", &PaintingPanel::OnTouchEnd);
  }

  PuzzleItemLightBar* bar = nullptr;
  bool lit = false;
};

class LightBarTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<PaintingPanel>("LightBarTestPanel");
    MakeGameScene();
    settings_->paint_radius = 0.06f;
    settings_->lit_fraction = 0.5f;
    // Ten vertices 0.1 apart along x, in front of the camera; a panel on the same object
    // takes the touches.
    bar_ = MakeBar("Bar", {0, 0, 5}, 10);
    engine::GameObject* object = bar_->GetGameObject();
    object->AddComponent<engine::BoxCollider>()->SetSize({2, 0.5f, 0.1f});
    object->AddComponent<TouchInterface>();
    panel_ = object->AddComponent<PaintingPanel>();
    panel_->bar = bar_;
    Step();
    bar_->SetOwner(settings_);
  }

  PuzzleItemLightBar* MakeBar(const std::string& name, const Vector3& at, int vertices) {
    auto mesh = std::make_unique<engine::Mesh>(name + "Mesh");
    std::vector<Vector3> points;
    for (int i = 0; i < vertices; ++i) points.emplace_back(0.1f * static_cast<float>(i), 0, 0);
    mesh->SetVertices(points);
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
    meshes_.push_back(std::move(mesh));
    return object->AddComponent<PuzzleItemLightBar>();
  }

  // A finger along the bar from vertex `from` to vertex `to`, then lifted.
  void Stroke(int from, int to) {
    auto at = [](int i) { return Vector3(0.1f * static_cast<float>(i), 0, 5); };
    Touches().TouchDown(0, ScreenOf(at(from)));
    Step();
    for (int i = from; i <= to; ++i) {
      Touches().TouchMove(0, ScreenOf(at(i)));
      Step();
    }
    Touches().TouchUp(0);
    Step();
  }

  static int Count(const std::vector<uint8_t>& targets, uint8_t value) {
    return static_cast<int>(std::count(targets.begin(), targets.end(), value));
  }
  static std::vector<int> Alphas(const PuzzleItemLightBar* bar) {
    std::vector<int> alphas;
    for (const engine::Color32& c : bar->Colours()) alphas.push_back(c.a);
    return alphas;
  }

  std::shared_ptr<Settings> settings_ = std::make_shared<Settings>();
  std::vector<std::unique_ptr<engine::Mesh>> meshes_;
  PuzzleItemLightBar* bar_ = nullptr;
  PaintingPanel* panel_ = nullptr;
};

TEST_F(LightBarTest, PaintedOverLessThanItsFractionItFadesBackAndOverMoreItLights) {
  Stroke(0, 3);  // four of ten, below a half
  EXPECT_FALSE(panel_->lit);
  EXPECT_FALSE(bar_->IsLit());
  EXPECT_EQ(Count(bar_->Targets(), 0), 10);
  StepUntil([&] { return !bar_->Enabled(); }, 600);
  EXPECT_EQ(Alphas(bar_), std::vector<int>(10, 0));

  Stroke(0, 4);  // five of ten
  EXPECT_TRUE(panel_->lit);
  EXPECT_TRUE(bar_->IsLit());
  EXPECT_EQ(Count(bar_->Targets(), 255), 10);
  // Lit in the frame the finger lifted, the last vertex has faded up for one frame at 0.2
  // per thirtieth of a second: 1 - 0.8^0.5 of the way.
  EXPECT_EQ(Alphas(bar_)[9], 27);
  EXPECT_TRUE(StepUntil([&] { return !bar_->Enabled(); }, 1200));
  EXPECT_EQ(Alphas(bar_), std::vector<int>(10, 255));  // all the way, not a rounding short
  EXPECT_TRUE(meshes_[0]->Colors().empty());           // the shared mesh is untouched
  engine::Mesh* own = bar_->GetComponent<engine::MeshFilter>()->GetMesh();
  EXPECT_EQ(static_cast<int>(own->Colors32()[9].a), Alphas(bar_)[9]);
}

TEST_F(LightBarTest, PaintingOneBarPaintsTheSameIndicesOnItsTwinsWhateverTheirGeometry) {
  PuzzleItemLightBar* twin = MakeBar("Twin", {0, 30, 40}, 10);
  PuzzleItemLightBar* short_twin = MakeBar("ShortTwin", {5, 5, 5}, 3);
  bar_->SetTwin(twin);
  twin->SetTwin(short_twin);
  Step();
  bar_->SetOwner(settings_);
  Stroke(1, 5);
  EXPECT_EQ(Count(twin->Targets(), 255), 10);  // evaluated lit along with the bar
  // Indices past the short twin's three vertices are skipped.
  EXPECT_EQ(short_twin->VertexCount(), 3);
  EXPECT_TRUE(short_twin->IsLit());
  bar_->Clear();
  EXPECT_EQ(Count(short_twin->Targets(), 0), 3);
  bar_->Paint({0.7f, 0, 5});
  EXPECT_EQ(twin->Targets()[7], 255);
  EXPECT_EQ(Count(short_twin->Targets(), 0), 3);
  EXPECT_TRUE(bar_->IsPainted());
  bar_->Paint({9, 9, 9});
  EXPECT_FALSE(bar_->IsPainted());
}

TEST_F(LightBarTest, ABarWithoutATwinEvaluatesOnlyItselfAndALoopingChainEndsOnce) {
  PuzzleItemLightBar* other = MakeBar("Other", {0, 30, 40}, 10);
  Step();
  other->SetOwner(settings_);
  bar_->Paint({0, 0, 5});
  EXPECT_FALSE(bar_->Evaluate());
  EXPECT_EQ(Count(other->Targets(), 0), 10);
  // A twin chain that comes back to its start is followed once round.
  bar_->SetTwin(other);
  other->SetTwin(bar_);
  bar_->Paint({0.2f, 0, 5});
  EXPECT_EQ(other->Targets()[2], 255);
  bar_->Clear();
  EXPECT_FALSE(bar_->Evaluate());
  EXPECT_FALSE(other->Evaluate());
  // Each bar of the loop says so once.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
}

TEST_F(LightBarTest, LevelsBecomeAlphaBytesRoundingHalvesToEvenAndStoppingAtTheEnds) {
  struct Case {
    float level;
    float offset;
    int alpha;
  };
  const Case cases[] = {{0.5f, 0.0f, 128},  // 127.5 rounds to the even 128
                        {0.25f, 0.25f, 128},
                        {1.0f, 0.0f, 255},
                        {1.0f, 0.5f, 255},  // past the top: stays full
                        {0.0f, -0.2f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level + c.offset);
    settings_->lit_level = c.level;
    bar_->SetLevelOffset(c.offset);
    EXPECT_EQ(bar_->LitAlpha(), c.alpha);
  }
}

TEST_F(LightBarTest, WithEqualLevelsEveryVertexCountsAsPainted) {
  settings_->lit_level = settings_->unlit_level;
  EXPECT_TRUE(bar_->Evaluate());
  EXPECT_TRUE(bar_->IsLit());
}

TEST_F(LightBarTest, DistanceToIsToTheNearestVertex) {
  EXPECT_NEAR(bar_->DistanceTo({0.42f, 0.3f, 5}), std::sqrt(0.02f * 0.02f + 0.09f), 1e-5f);
  PuzzleItemLightBar* empty = MakeBar("Empty", {0, 9, 5}, 0);
  Step();
  EXPECT_EQ(empty->DistanceTo({0, 9, 5}), std::numeric_limits<float>::max());
  EXPECT_TRUE(empty->Evaluate());  // no vertex needs painting
}

TEST_F(LightBarTest, WithoutAMeshItIsLoggedAndStaysDark) {
  auto* bare =
      engine::GameObject::CreateIn(game_scene_, "Bare")->AddComponent<PuzzleItemLightBar>();
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no mesh"));
  bare->Paint({0, 0, 0});
  EXPECT_FALSE(bare->IsPainted());
  EXPECT_EQ(bare->DistanceTo({0, 0, 0}), std::numeric_limits<float>::max());
  Step();
  EXPECT_FALSE(bare->Enabled());
}

}  // namespace
}  // namespace cindral
