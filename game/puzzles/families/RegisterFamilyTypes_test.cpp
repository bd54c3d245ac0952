// The registration of the family types and their saved records.
#include "game/puzzles/families/RegisterFamilyTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemCollidingSliderWithGravity.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/puzzles/families/PuzzleItemSafeDial.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

// The fixture adds nothing of its own: the item builders, the scene and the manager that the tests
// use come from PuzzleTest. The tests look types up in the global registry, so the family types
// must be registered there before a test body runs.
class RegisterFamilyTypesTest : public testing::PuzzleTest {};

// Looks each item up by its string name, as data that knows only names would, and checks that it
// descends from PuzzleItem and is concrete. An item added to the families is covered only once its
// name is in this list.
TEST_F(RegisterFamilyTypesTest, EveryFamilyItemIsASaveablePuzzleItemKnownByName) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  for (const char* name : {"PuzzleItemRotatable",
                           "PuzzleItemFreeRotate",
                           "PuzzleItemFreeRotateBetweenPoints",
                           "PuzzleItemFreeRotateBetweenPointsWithSpring",
                           "PuzzleItemFreeRotateWithSolution",
                           "PuzzleItemFreeRotateWithSound",
                           "PuzzleItemOneWayRotate",
                           "PuzzleItemRotateBetweenPoints",
                           "PuzzleItemRotateBetweenPointsWithSegments",
                           "PuzzleItemRotateBetweenPointsWithSolution",
                           "PuzzleItemRotateSegments",
                           "PuzzleItemRotateSegmentsWithLimits",
                           "PuzzleItemRotateSegmentCombo",
                           "PuzzleItemSafeDial",
                           "PuzzleItemRotateAtAngle",
                           "PuzzleItemSwitch",
                           "PuzzleItemSlider",
                           "PuzzleItemNotchedSlider",
                           "PuzzleItemMultiNotchedSlider",
                           "PuzzleItemNotchedSliderVariable",
                           "PuzzleItemNotchedSliderCombo",
                           "PuzzleItemCollidingSlider",
                           "PuzzleItemCollidingSliderWithGravity",
                           "PuzzleItemDrag2D"}) {
    SCOPED_TRACE(name);
    const engine::TypeInfo* type = registry.Find(name);
    // An assertion, not an expectation, because the next lines dereference the pointer. The first
    // missing name therefore ends the whole test, and the trace tells which one it was.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA("PuzzleItem"));
    EXPECT_FALSE(type->IsAbstract());
  }
  // Needs no null check of its own: the loop has already asserted that this name is found.
  const engine::TypeInfo* ring = registry.Find("PuzzleItemRotateSegments");
  EXPECT_NE(ring->FindMessage("OnTouchStart"), nullptr);  // through the rotatable base
  EXPECT_NE(ring->FindField("Axis"), nullptr);
}

// Compares whole strings, so spacing and punctuation count. The combo's text, for instance, has
// two spaces after "correct notch." where the two literals join.
TEST_F(RegisterFamilyTypesTest, DescriptionsStandExactlyAsWritten) {
  struct Case {
    const char* type;
    const char* description;
  };
  const Case cases[] = {
      {"PuzzleItemSwitch", "Auto rotates to limit once passed halfway and plays an audio clip."},
      {"PuzzleItemNotchedSliderCombo",
       "This puzzle is solved when a number of PuzzleItemNotchedSlider are all set to the "
       "correct notch.  These solutions are defined in the PuzzleSolutions property."},
      {"PuzzleItemOneWayRotate", "Only rotate in one direction up to a certain angle"},
      {"PuzzleItemDrag2D", "Free movement that tracks cursor/touch input within limits"},
      {"PuzzleItemCollidingSliderWithGravity",
       "A slider that can be blocked by a selection of colliders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Description(), c.description);
  }
}

// Builds one item for each of nine record types, moves their state off the defaults, captures the
// scene and sends it through XML and back. Equal text alone would also hold if a record were
// absent from both sides, so the end of the test checks that each expected record type was really
// captured.
TEST_F(RegisterFamilyTypesTest, EverySavedRecordSurvivesTheSaveFileUnchanged) {
  const char* names[] = {"Dial",     "Ring",      "Safe",    "Slider", "Notched",
                         "Variable", "Colliding", "Gravity", "Drag"};
  for (const char* name : names) Define(name, 2);
  MakeGameScene();
  float x = 0.0f;
  // The captured x grows before it is used, so the items stand at x = 3, 6, 9 and so on, and no
  // two share a place.
  auto place = [&x] { return engine::Vector3(x += 3.0f, 0, 10); };
  auto* dial = MakeItem<PuzzleItemRotatable>("Dial", place());
  auto* ring = MakeItem<PuzzleItemRotateSegmentsWithLimits>("Ring", place());
  auto* safe = MakeItem<PuzzleItemSafeDial>("Safe", place());
  engine::GameObject* bolt = engine::GameObject::Create("Bolt", safe->GetTransform());
  // Gives the safe one number, at 30 degrees, the same angle that the dial is turned to further
  // down.
  safe->SetNumbers({{30.0f, bolt->GetTransform()}});
  auto* slider = MakeItem<PuzzleItemSlider>("Slider", place());
  slider->SetSlideAxis({1, 0, 0});
  slider->SetLength(2.0f);
  slider->SetSolvedPosition(0.5f);
  auto* notched = MakeItem<PuzzleItemNotchedSlider>("Notched", place());
  notched->SetSlideAxis({1, 0, 0});
  notched->SetLimit(2.0f);
  auto* variable = MakeItem<PuzzleItemNotchedSliderVariable>("Variable", place());
  variable->SetSlideAxis({0, 1, 0});
  variable->SetLimit(1.0f);
  variable->SetConfigurations({{0.0f, 1.0f, 3}});
  auto* colliding = MakeItem<PuzzleItemCollidingSlider>("Colliding", place());
  colliding->SetAxis({1, 0, 0});
  colliding->SetLength(3.0f);
  auto* gravity = MakeItem<PuzzleItemCollidingSliderWithGravity>("Gravity", place());
  gravity->SetAxis({0, 0, 1});
  gravity->SetLength(1.0f);
  auto* drag = MakeItem<PuzzleItemDrag2D>("Drag", place());
  Step();

  // Values away from every default, so that a field lost on the way shows.
  dial->SetAngle(725.0f);
  ring->SetSegmentWithAngle(1, 200.0f);
  ring->SetLimitsEnabled(true, false);
  safe->SetAngle(30.0f);
  safe->Wake();
  Step();
  // 1.25 lies inside the length of 2 and differs from the solved position of 0.5, so neither a
  // limit nor the solution could stand in for it.
  slider->SetPosition(1.25f);
  slider->StartAutoMove(1, 0.75f);
  slider->SuppressPositionAudio();
  // Moves the transform itself to the place the slider reports for notch 3, without going through
  // a setter for the notch.
  notched->GetTransform()->SetLocalPosition(notched->NotchPosition(3));
  variable->SetNotchCount(0);
  colliding->SetAutoMoving(true, 0.25f);
  colliding->SetSolutionFraction(0.6f);
  // Half a unit along z, the item's own axis, is halfway along its length of 1 and so away from
  // both ends.
  gravity->GetTransform()->SetLocalPosition(gravity->StartPosition() + engine::Vector3(0, 0, 0.5f));
  drag->SetMaxHorizontal(4.0f);
  drag->SetNormalisedPosition(0.5f, 0.0f);

  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  std::string xml = saved->ToXml();
  std::string error;
  // Null means that the text could not be read; the reason arrives in the error string, which the
  // assertion prints.
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  // Writing the parsed state again must give the same text, so a value that reading drops or
  // changes shows up as a difference.
  EXPECT_EQ(read->ToXml(), xml);

  std::set<std::string> records;
  for (const auto& state : read->states) {
    // Dereferencing the state makes typeid give the type of the actual record instead of the base
    // it is held by, which is the key the registry is searched with.
    const SavedStateType* type = SavedStateRegistry::Global().Find(std::type_index(typeid(*state)));
    // States whose type the registry does not know are passed over here; a record that the test
    // expects would then be missing from the set and fail below.
    if (type != nullptr) records.insert(type->name);
  }
  for (const char* record :
       {"PuzzleItemRotatableState", "PuzzleItemRotateSegmentsWithLimitsState",
        "PuzzleItemSafeDialState", "PuzzleItemSliderState", "NotchedSliderState",
        "NotchedSliderVariableState", "CollidingSliderState", "CollidingSliderWithGravityState",
        "Drag2DState"}) {
    // A set holds a name once however many states share it, so 1 means that the record is present,
    // not that there was a single one.
    EXPECT_EQ(records.count(record), 1u) << record;
  }
}

}  // namespace
}  // namespace cindral
