// The path slider's event component relaying its item's point reports to the graphs.
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/machines/PuzzleItemPathSliderMultiple.h"

namespace cindral {
namespace {

// Records what the relay raises as short texts, such as "over Point", so that a whole sequence
// compares at once.
class SlidOverPointEventTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The test looks this definition up again by scene and name for each item it creates.
    Define("Item", PuzzleItem::kActive);
    MakeGameScene();
    point_ = engine::GameObject::CreateIn(game_scene_, "Point")->AddComponent<PathSliderPoint>();
  }
  // The item components must already be on the object, because the relay looks for them once, when
  // it starts during the Step() below.
  PathSliderSlidOverPointEvent* Listen(engine::GameObject* object) {
    auto* events = object->AddComponent<PathSliderSlidOverPointEvent>();
    auto record = [this, events](const char* what) {
      return [this, events, what](engine::Object* sender,
                                  const PathSliderSlidOverPointEvent::PointEventArgs& args) {
        // Graphs must see the relay as the sender, not the item that made the report.
        EXPECT_EQ(sender, events);
        heard_.push_back(std::string(what) + " " +
                         (args.Point() != nullptr ? args.Point()->Name() : "none"));
      };
    };
    events->SlidOverPoint.Add(record("over"));
    events->SlidAwayFromPoint.Add(record("away"));
    Step();
    return events;
  }

  PathSliderPoint* point_ = nullptr;
  std::vector<std::string> heard_;
};

using Heard = std::vector<std::string>;

TEST_F(SlidOverPointEventTest, EitherKindOfSliderIsRelayedAndTheSingleOneWinsWhenBothAreThere) {
  struct Case {
    bool single;
    bool multiple;
    Heard heard;
  };
  // With both items present four reports are raised but two are expected; hearing the multiple's
  // as well would make the list four long.
  const Case cases[] = {
      {true, false, {"over Point", "away Point"}},
      {false, true, {"over Point", "away Point"}},
      {true, true, {"over Point", "away Point"}},  // the multiple's reports are not heard
      {false, false, {}},
  };
  for (const Case& c : cases) {
    // A failure shows 10 for the single item, 1 for the multiple, 11 for both and 0 for neither.
    SCOPED_TRACE(c.single * 10 + c.multiple);
    // The record is shared by the rows, so it has to be emptied before each.
    heard_.clear();
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Item");
    PuzzleItemPathSlider* single =
        c.single ? object->AddComponent<PuzzleItemPathSlider>() : nullptr;
    PuzzleItemPathSliderMultiple* multiple =
        c.multiple ? object->AddComponent<PuzzleItemPathSliderMultiple>() : nullptr;
    // An item missing from this row is a null entry and is skipped; the others get their
    // definition before Listen runs a frame.
    for (PuzzleItem* item : {static_cast<PuzzleItem*>(single), static_cast<PuzzleItem*>(multiple)})
      if (item != nullptr) item->SetStateDefinition(Definition(kGameScene, "Item"));
    Listen(object);
    if (single != nullptr) {
      PathSliderBodies::Raise(single->SlidOverPoint, single, point_);
      PathSliderBodies::Raise(single->SlidAwayFromPoint, single, point_);
    }
    if (multiple != nullptr) {
      PathSliderBodies::Raise(multiple->SlidOverPoint, multiple, point_);
      PathSliderBodies::Raise(multiple->SlidAwayFromPoint, multiple, point_);
    }
    EXPECT_EQ(heard_, c.heard);
    // The object goes away at once, so the next row starts without this row's items and relay.
    engine::DestroyImmediate(object);
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
