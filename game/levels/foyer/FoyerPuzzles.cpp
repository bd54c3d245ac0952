// The foyer graph's answers to its own puzzles: the opening item, the rotators that tilt the
// large object, the button pairs that spring back until their puzzle is solved, and the three
// stages that buttons' second listeners check.
#include <string>

#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerDeclaration.h"

namespace cindral::levels {

using foyer_labels::Named;
using foyer_labels::Numbered;
using foyer_labels::O;

namespace {

// A rotator's limit: the test of its raised flag, the write, and the clip.
struct Limit {
  int compare, set, anim;
};
struct Rotator {
  int label;
  Limit upper, lower;
};
// Each button plays its press clip on press and the same clip back, ten times as fast, on
// release unless the pair's puzzle is solved (read at that moment).
struct Button {
  int label;
  int press_anim;
  int read;  // IsSolved k
  int compare;
  int release_anim;
};

}  // namespace

void Foyer::Declaration::RotatorsAndPairs() {
  // Once O8 is solved it opens after a short hold (the delay's end is wired with the others).
  g_.Link(O(8) + ".On Solved", "Delay08.In");

  // Each limit plays its clip once per change of limit: a raised flag per rotator.
  const Rotator kRotators[] = {
      {18, {1, 1, 3}, {2, 2, 4}},
      {144, {9, 7, 22}, {8, 6, 21}},
      {146, {10, 9, 23}, {11, 8, 24}},
  };
  int k = 0;
  for (const Rotator& r : kRotators) {
    const std::string raised = Named("rotatorRaised", ++k);
    for (bool upper : {true, false}) {
      const Limit& limit = upper ? r.upper : r.lower;
      const std::string compare = Numbered("CmpBool", limit.compare);
      const std::string set = Numbered("SetBool", limit.set);
      g_.Link(O(r.label) + (upper ? ".Hit Upper Limit" : ".Hit Lower Limit"), compare + ".In");
      g_.Link(raised, compare + ".Bool");
      g_.Link(compare + (upper ? ".False" : ".True"), set + (upper ? ".Set True" : ".Set False"));
      g_.Link(set + ".Target", raised);
      g_.Link(set + ".Out", Numbered("Anim", limit.anim) + ".In");
    }
  }

  const Button kButtons[] = {
      {55, 6, 2, 5, 7},     {58, 8, 1, 4, 9},      {155, 28, 3, 12, 26},  {156, 25, 4, 13, 27},
      {161, 29, 6, 14, 32}, {162, 30, 5, 15, 31},  {169, 33, 7, 16, 34},  {170, 35, 8, 17, 36},
      {177, 37, 9, 18, 38}, {178, 39, 10, 19, 40}, {193, 42, 12, 21, 41}, {194, 44, 11, 22, 43},
  };
  for (const Button& b : kButtons) {
    const std::string read = Numbered("IsSolved", b.read);
    const std::string compare = Numbered("CmpBool", b.compare);
    g_.Link(O(b.label) + ".Button pressed", Numbered("Anim", b.press_anim) + ".In");
    g_.Link(O(b.label) + ".Button released", read + ".In");
    g_.Link(read + ".Out", compare + ".In");
    g_.Link(compare + ".False", Numbered("Anim", b.release_anim) + ".In");
  }
  // The flags the reads fill, into their tests.
  const std::pair<const char*, int> kFlags[] = {
      {"pairSolved1b", 4},  {"pairSolved1a", 5},  {"pairSolved2a", 12}, {"pairSolved2b", 13},
      {"pairSolved3a", 14}, {"pairSolved3b", 15}, {"pairSolved4a", 16}, {"pairSolved4b", 17},
      {"pairSolved5a", 18}, {"pairSolved5b", 19}, {"pairSolved6a", 21}, {"pairSolved6b", 22},
  };
  for (const auto& [flag, compare] : kFlags) g_.Link(flag, Numbered("CmpBool", compare) + ".Bool");
}

void Foyer::Declaration::Stages() {
  // Stage 1, when pair 2's puzzle is solved: its buttons go, the large object moves, the next
  // items come on and the game saves.
  g_.Link(O(220) + ".Button released", "IsSolved13.In");
  g_.Link("IsSolved13.Out", "CmpBool24.In");
  g_.Link("pair2PuzzleSolved", "CmpBool24.Bool");
  g_.Link("CmpBool24.True", "State16.In");
  Run({"State16", "Delay19"});
  Run({"State15", "Save10"});

  // Stage 2 needs the puzzles of pairs 6 and 1; the second is read only once the first is.
  for (int o : {207, 210}) g_.Link(O(o) + ".Button released", "IsSolved14.In");
  g_.Link("IsSolved14.Out", "CmpBool25.In");
  g_.Link("pair6PuzzleSolved", "CmpBool25.Bool");
  g_.Link("CmpBool25.True", "IsSolved15.In");
  g_.Link("IsSolved15.Out", "CmpBool26.In");
  g_.Link("pair1PuzzleSolved", "CmpBool26.Bool");
  g_.Link("CmpBool26.True", "State17.In");
  Run({"State17", "Delay20"});
  Run({"State18", "Save11"});

  // Stage 3, once the final puzzle is solved: two objects come, two go, the cutscene starts and
  // the four lights' component goes off as it does.
  for (int o : {211, 212, 213}) g_.Link(O(o) + ".Button released", "IsSolved16.In");
  g_.Link("IsSolved16.Out", "CmpBool27.In");
  g_.Link("finalPuzzleSolved", "CmpBool27.Bool");
  g_.Link("CmpBool27.True", "Delay04.In");
  Run({"Vis05", "Vis07.Turn Off", "Cutscene02", "ToggleComp01.Turn Off"});
}

}  // namespace cindral::levels
