/*
 * Runs FindBest over a table of candidate lists, each set on the same component in turn, with
 * faces placed around a camera at the origin. The rows cover order, ties, an empty entry and an
 * empty list.
 */
#include "game/mechanisms/FaceAnchorList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class FaceAnchorListTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    list_ = engine::GameObject::CreateIn(game_scene_, "Anchors")->AddComponent<FaceAnchorList>();
  }
  Face* MakeFace(const std::string& name, const engine::Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<Face>();
  }
  FaceAnchorList* list_ = nullptr;
};

// The camera sits at the origin looking along +z: the face behind it wins.
TEST_F(FaceAnchorListTest, TheCandidateBehindTheViewerWins) {
  Face* ahead = MakeFace("Ahead", {0, 0, 5});
  Face* side = MakeFace("Side", {5, 0, 0});
  // Slightly off the axis, so its score is 5/sqrt(26), about 0.98, against 0 for the side face and
  // -1 for the one ahead.
  Face* behind = MakeFace("Behind", {1, 0, -5});
  Face* also_ahead = MakeFace("AlsoAhead", {0, 0, 10});
  const engine::Transform* camera = camera_->GetTransform();
  struct Case {
    std::vector<Face*> candidates;
    Face* expected;
  };
  // The first two rows hold the same faces in opposite order, so a result that depended on
  // position in the list would fail one of them.
  const Case cases[] = {
      {{ahead, side, behind}, behind},
      {{behind, side, ahead}, behind},
      {{ahead, side}, side},
      {{ahead, also_ahead}, ahead},  // equal scores: the first stays
      {{nullptr, ahead}, ahead},
      {{}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<engine::Ref<Face>> refs(c.candidates.begin(), c.candidates.end());
    list_->SetCandidates(refs);
    EXPECT_EQ(list_->FindBest(camera), c.expected);
  }
  EXPECT_EQ(list_->FindBest(nullptr), nullptr);
}

}  // namespace
}  // namespace cindral
