// The combo: solved while its group is, unsolved when it is not, and passing its state on.
#include "game/puzzles/framework/PuzzleItemCombo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/framework/PuzzleItemDoNothing.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Ref;

// A combo "Combo" with children A and B under it and a separate item X, all active.
class PuzzleItemComboTest : public testing::PuzzleTest {
 protected:
  // With start false the components have not had their Start yet, so a test can still set what the
  // combo reads there, such as its extra children.
  void Build(bool start = true) {
    // 2 is the state an item keeps reporting until something changes it. Inner and C are defined
    // here too, but only the nesting test creates objects for them.
    for (const char* name : {"Combo", "A", "B", "X", "Inner", "C"}) Define(name, 2);
    MakeGameScene();
    combo_ = MakeItem<PuzzleItemCombo>("Combo");
    a_ = Child("A", combo_->GetGameObject());
    b_ = Child("B", combo_->GetGameObject());
    // X is not created under the combo, so the descendant search misses it; it joins only when a
    // test lists it as extra or excluded.
    x_ = MakeItem<PuzzleItemDoNothing>("X", {4, 0, 5});
    // Both listeners are added before the first Step, so events raised during start-up would be
    // recorded as well.
    combo_->OnSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("solved"); });
    combo_->OnUnSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("unsolved"); });
    if (start) Step();
  }

  // A puzzle item on a child object, with the definition named after it.
  PuzzleItemDoNothing* Child(const std::string& name, GameObject* parent) {
    // Parenting under the given object is what makes the item a descendant that a combo can find
    // at Start.
    GameObject* object = GameObject::Create(name, parent->GetTransform());
    auto* item = object->AddComponent<PuzzleItemDoNothing>();
    item->SetStateDefinition(Definition(kGameScene, name));
    return item;
  }

  // Hands over the recorded events and empties the list, so a second call would see only what came
  // after the first.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  PuzzleItemCombo* combo_ = nullptr;
  PuzzleItemDoNothing* a_ = nullptr;
  PuzzleItemDoNothing* b_ = nullptr;
  PuzzleItemDoNothing* x_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(PuzzleItemComboTest, SolvedWhileEveryChildIsSolved) {
  Build();
  EXPECT_EQ(combo_->Children().size(), 2u);
  a_->Solve();
  EXPECT_FALSE(combo_->IsSolved());
  b_->Solve();
  EXPECT_TRUE(combo_->IsSolved());
  a_->Unsolve();
  EXPECT_FALSE(combo_->IsSolved());
  a_->Solve();
  // Solving A while B is unsolved leaves no entry; the three entries come from B's solve, A's
  // unsolve and A's second solve.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"solved", "unsolved", "solved"}));
}

TEST_F(PuzzleItemComboTest, WithoutUnsolveOnChangeItStaysSolved) {
  Build();
  // Set after Start has run and still effective, so the option has to be read when the combo
  // evaluates.
  combo_->SetUnsolveOnChange(false);
  a_->Solve();
  b_->Solve();
  a_->Unsolve();
  EXPECT_TRUE(combo_->IsSolved());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"solved"}));
}

TEST_F(PuzzleItemComboTest, NothingIsEvaluatedBeforeAnEventOrARecheck) {
  Build(/*start=*/false);
  // Both children come up solved in the Step below, yet the combo stays unsolved until Recheck,
  // because starting solved does not make it evaluate.
  a_->SetSolvedAtStart(true);
  b_->SetSolvedAtStart(true);
  Step();
  EXPECT_FALSE(combo_->IsSolved());
  combo_->Recheck();
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(PuzzleItemComboTest, AnEmptyGroupIsSolvedAtItsFirstEvaluation) {
  Define("Lone", 2);
  MakeGameScene();
  auto* lone = MakeItem<PuzzleItemCombo>("Lone");
  Step();
  // With no children there is none left unsolved, so the condition holds at once.
  lone->Recheck();
  EXPECT_TRUE(lone->IsSolved());
}

TEST_F(PuzzleItemComboTest, ASolvedExcludedItemUnsolvesIt) {
  Build(/*start=*/false);
  combo_->SetExcludedItems({Ref<PuzzleItem>(x_), Ref<PuzzleItem>()});  // the null is skipped
  Step();
  a_->Solve();
  b_->Solve();
  EXPECT_TRUE(combo_->IsSolved());
  // A and B are both still solved here, so the excluded item alone undoes the combo.
  x_->Solve();
  EXPECT_FALSE(combo_->IsSolved());
  a_->Unsolve();
  x_->Unsolve();  // a child is unsolved now: stays unsolved
  EXPECT_FALSE(combo_->IsSolved());
  // With X unsolved again, A's event is enough to complete the group.
  a_->Solve();
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(PuzzleItemComboTest, ExtraChildrenCountAndDuplicatesDoNotChangeTheResult) {
  Build(/*start=*/false);
  // A is found under the combo and also listed as extra, so it is held twice; the null entry adds
  // nothing, which gives 2 + 2 = 4.
  combo_->SetExtraChildren({Ref<PuzzleItem>(x_), Ref<PuzzleItem>(a_), Ref<PuzzleItem>()});
  Step();
  EXPECT_EQ(combo_->Children().size(), 4u);  // A, B, X, and A again
  // One solve satisfies both entries of A, so X is the last item missing after B.
  a_->Solve();
  b_->Solve();
  EXPECT_FALSE(combo_->IsSolved());
  x_->Solve();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"solved"}));
}

TEST_F(PuzzleItemComboTest, ChildrenOnInactiveObjectsAtStartAreNotCollected) {
  Build(/*start=*/false);
  b_->GetGameObject()->SetActive(false);
  Step();
  // Activating B after Start does not add it: the list keeps the one child found then, and solving
  // A alone completes the group.
  b_->GetGameObject()->SetActive(true);
  EXPECT_EQ(combo_->Children().size(), 1u);
  a_->Solve();
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(PuzzleItemComboTest, ANestedComboIsAChildAndItsChildrenAreCollectedToo) {
  Build(/*start=*/false);
  // Inner sits under the combo and C under Inner, so C is a descendant of both and counts in both
  // groups.
  GameObject* inner_object = GameObject::Create("Inner", combo_->GetTransform());
  auto* inner = inner_object->AddComponent<PuzzleItemCombo>();
  inner->SetStateDefinition(Definition(kGameScene, "Inner"));
  PuzzleItemDoNothing* c = Child("C", inner_object);
  Step();
  EXPECT_EQ(combo_->Children().size(), 4u);  // A, B, Inner, C
  EXPECT_EQ(inner->Children().size(), 1u);
  a_->Solve();
  b_->Solve();
  c->Solve();  // solves Inner, whose event completes the outer combo
  EXPECT_TRUE(inner->IsSolved());
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(PuzzleItemComboTest, TheStateGoesToChildrenAndExcludedItemsByOption) {
  struct Case {
    bool to_children;
    bool to_excluded;
    int children_state;
    int excluded_state;
  };
  // With SetState(1) below, a 1 means that the state was passed on and a 2 that the item kept its
  // defined one.
  const Case cases[] = {{true, true, 1, 1}, {false, true, 2, 1}, {true, false, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.to_children << c.to_excluded);
    // Each case begins from a fresh world, as a state passed on in one case would otherwise still
    // be there in the next.
    Restart();
    Build(/*start=*/false);
    combo_->SetExcludedItems({Ref<PuzzleItem>(x_)});
    combo_->SetStateToChildren(c.to_children);
    combo_->SetStateToExcluded(c.to_excluded);
    // Start has to run before SetState, because the children that receive the state are collected
    // there.
    Step();
    combo_->SetState(1);
    EXPECT_EQ(a_->GetState(), c.children_state);
    EXPECT_EQ(b_->GetState(), c.children_state);
    EXPECT_EQ(x_->GetState(), c.excluded_state);
  }
}

}  // namespace
}  // namespace cindral
