// The unique body lists of path points: reports passed on to linked lists and their points,
// remove mode, and the lists through the save system.
#include "game/mechanisms/path/UniqueObjectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using Names = std::vector<std::string>;

// Own is linked to Left and Right, and the links run one way: Left and Right pass nothing on. The
// pointers are plain, so they must be set again whenever the scene is rebuilt, which is what Build
// does.
class UniqueObjectListTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
  }
  // Kept apart from SetUp so that the loading test can build the same objects again after a
  // restart. The Step at the end lets the lists start and find their points, which OccupantOf uses
  // without a null check.
  void Build() {
    own_ = MakeList("Own");
    left_ = MakeList("Left");
    right_ = MakeList("Right");
    own_->SetLinkedLists({left_, right_});
    x_ = MakeBody("X");
    y_ = MakeBody("Y");
    Step();
  }
  UniqueObjectList* MakeList(const std::string& name) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->AddComponent<PathSliderPoint>();
    return object->AddComponent<UniqueObjectList>();  // its point is found at start
  }
  PathFollower* MakeBody(const std::string& name) {
    return engine::GameObject::CreateIn(game_scene_, name)->AddComponent<PathFollower>();
  }
  // Names come in list order, so comparisons check the order as well as the membership.
  static Names NamesOf(const UniqueObjectList* list) {
    Names names;
    for (const auto& body : list->Bodies()) names.push_back(body->GetGameObject()->Name());
    return names;
  }
  static std::string OccupantOf(const UniqueObjectList* list) {
    PathFollower* body = list->Point()->Occupant();
    return body != nullptr ? body->GetGameObject()->Name() : "";
  }

  UniqueObjectList* own_ = nullptr;
  UniqueObjectList* left_ = nullptr;
  UniqueObjectList* right_ = nullptr;
  PathFollower* x_ = nullptr;
  PathFollower* y_ = nullptr;
};

TEST_F(UniqueObjectListTest, AReportListsTheBodyOnceAndStillUpdatesTheLinkedPoints) {
  ASSERT_NE(own_->Point(), nullptr);
  own_->AddUnique(x_);
  own_->AddUnique(y_);
  // Y was the last body reported, so it occupied Left's point. Clearing the point first shows that
  // the repeated report writes X there even though X is already in both lists.
  left_->Point()->SetOccupant(nullptr);
  own_->AddUnique(x_);  // already listed
  EXPECT_EQ(NamesOf(own_), (Names{"X", "Y"}));
  EXPECT_EQ(NamesOf(left_), (Names{"X", "Y"}));
  EXPECT_EQ(OccupantOf(left_), "X");  // rewritten by the repeated report
  EXPECT_EQ(OccupantOf(right_), "X");
  EXPECT_EQ(own_->Point()->Occupant(), nullptr);  // its own point is not changed
}

TEST_F(UniqueObjectListTest, RemoveModeFreesALinkedPointOnlyOnceItsListIsEmpty) {
  own_->AddUnique(x_);
  own_->AddUnique(y_);
  auto* remover = MakeList("Remover");
  remover->SetRemoveMode(true);
  remover->SetLinkedLists({left_});
  // Starts the new list. Left now holds X and Y, with Y, the later report, as occupant.
  Step();
  struct Case {
    PathFollower* body;
    Names left;
    std::string occupant;
  };
  // The rows share the same lists and must run in this order: Left goes from X, Y to Y, stays at
  // Y, and is then emptied, which frees its point.
  const Case cases[] = {
      {x_, {"Y"}, "Y"},  // others remain: the occupant is not rewritten
      {x_, {"Y"}, "Y"},  // not listed: nothing to remove
      {y_, {}, ""},
  };
  for (const Case& c : cases) {
    remover->AddUnique(c.body);
    EXPECT_EQ(NamesOf(left_), c.left);
    EXPECT_EQ(OccupantOf(left_), c.occupant);
  }
  // Remove mode acts on the linked list only; the remover itself gathers the bodies, and X,
  // reported twice, appears once.
  EXPECT_EQ(NamesOf(remover), (Names{"X", "Y"}));
}

TEST_F(UniqueObjectListTest, LoadingAddsTheSavedBodiesOnceAndSkipsUnknownNames) {
  // Y is reported first so that the saved order, Y then X, differs from the order in which the
  // bodies were created.
  own_->AddUnique(y_);
  own_->AddUnique(x_);
  std::string saved = SavedGameScene();
  struct Case {
    std::vector<PathFollower*> before;
    Names after;
  };
  // Each row gives the bodies listed before the load and the order expected after it. With X
  // listed, the saved Y is appended and the saved X is passed over, giving X, Y.
  const std::vector<Case> cases = {
      {{}, {"Y", "X"}},
      {{x_}, {"X", "Y"}},  // already listed: not twice
      {{y_, x_}, {"Y", "X"}},
  };
  for (const Case& c : cases) {
    own_->SetLinkedLists({});
    // A new component starts with no bodies and no links, so nothing carries over from the
    // previous row.
    engine::DestroyImmediate(own_);
    own_ = engine::GameObject::Find("/Own")->AddComponent<UniqueObjectList>();
    for (PathFollower* body : c.before) own_->AddUnique(body);
    LoadGameScene(saved);
    EXPECT_EQ(NamesOf(own_), c.after);
  }
  // A restarted game without body Y restores X alone.
  Restart();
  MakeGameScene();
  Build();
  // Y goes before the load, so its saved name matches no body. X comes second in the save and must
  // still be restored, without an error being logged.
  engine::DestroyImmediate(y_->GetGameObject());
  LoadGameScene(saved);
  EXPECT_EQ(NamesOf(own_), (Names{"X"}));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The null is turned away before Insert, so the list stays empty instead of gaining a null entry.
TEST_F(UniqueObjectListTest, AMissingBodyIsLoggedAndSkipped) {
  own_->AddUnique(nullptr);
  EXPECT_TRUE(own_->Bodies().empty());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral
