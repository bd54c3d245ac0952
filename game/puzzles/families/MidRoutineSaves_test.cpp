// Each family whose routine passes through a state of its own (a settle, a spring, a glide, a
// return, a clamp, a solve spin) saved in the middle of it and loaded into a fresh World, the
// record applied before the items' first frame (as a continued game's area restores it) and
// after it (as a scene already running does): the item ends as the play that never stopped
// ends, and can still be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/SelectorTestSupport.h"
#include "game/puzzles/items/PuzzleItemToneDial.h"
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"

namespace cindral {
namespace {

using engine::Str;
using engine::Vector3;

// The routine table's callbacks take the fixture by reference and the fixture holds the table, so
// its name has to be known before MidRoutine is defined.
class MidRoutineSaveTest;

// One family's routine: the objects it needs, the steps into its routine, the player's solve
// once the routine is over (none when the routine solves it), and what the play ends in.
struct MidRoutine {
  // Given to SCOPED_TRACE, so a failed check tells which routine it belongs to.
  const char* family;
  std::vector<std::string> objects;  // the puzzle items' names, each defined active
  // Runs once for each rig, so twice in a play that loads a save. It must build everything afresh
  // and leave the item under test in item_.
  std::function<void(MidRoutineSaveTest&)> make;
  // Runs only on the rig that is saved from. The rig that loads never sees these steps, so what
  // they changed must come back from the record.
  std::function<void(MidRoutineSaveTest&)> begin;
  // Frames stepped between begin and the save: enough for the routine to have started, too few for
  // it to have ended. The underway check holds the number to that.
  int frames_into_it;
  // True while the routine is under way: the save must fall inside it.
  std::function<bool(MidRoutineSaveTest&)> underway;
  // When this is null the outcome is read once, after the routine's end; otherwise it is read
  // again after the solve.
  std::function<void(MidRoutineSaveTest&)> solve;
  // The plays are compared by this text alone, so it may hold only values that have come to rest
  // by then, with floats rounded.
  std::function<std::string(MidRoutineSaveTest&)> outcome;
  // Asked last, after the solve when there is one.
  std::function<bool(MidRoutineSaveTest&)> solved;
};

// The ways one case is played; the first gives the outcome that the other two must match.
enum class Play { kUninterrupted, kLoadedBeforeStart, kLoadedAfterStart };

const char* NameOf(Play play) {
  switch (play) {
    case Play::kUninterrupted:
      return "the play that never stopped";
    case Play::kLoadedBeforeStart:
      return "saved mid-routine, loaded before the first frame";
    case Play::kLoadedAfterStart:
      return "saved mid-routine, loaded after the first frame";
  }
  // The switch covers every enumerator, so this is reached only by a value outside the enum.
  return "?";
}

// Rounded for the text of an outcome: the two plays agree to float rounding.
std::string Rounded(float value, float step = 0.01f) {
  // With the default step, 0.237 becomes 24 steps and so 0.24.
  float r = std::round(value / step) * step;
  // A small negative value such as -0.004 rounds to negative zero, which compares equal to 0 and
  // is replaced by plain 0, so a sign alone cannot make two texts differ.
  return Str(r == 0.0f ? 0.0f : r);
}

// Plays one case at a time on a rig that is rebuilt for each play. The result is returned as text,
// while underway_ and solved_ keep the last play's answers for the test to ask about.
class MidRoutineSaveTest : public testing::SelectorRigTest {
 public:
  // The item of the case, as its make made it.
  template <class T>
  T* As() {
    // Null when item_ is not a T. The callbacks use the result unchecked, so T must be the class
    // that the case's make built, or a base of it.
    return dynamic_cast<T*>(item_);
  }

  // Plays the case one way and gives what it ends in.
  std::string PlayOut(const MidRoutine& c, Play play) {
    Prepare(c);
    c.begin(*this);
    Step(c.frames_into_it);
    // Read on the same frame as the save below, with no step between them, so true means that the
    // record falls inside the routine.
    underway_ = c.underway(*this);
    if (play != Play::kUninterrupted) {
      // This string is all that passes from the old rig to the new one; the Prepare that follows
      // restarts the game.
      const std::string saved = SavedGameScene();
      // For a load after the start, Prepare gets an empty record and start false, so it neither
      // loads nor steps. The first frame is then stepped here and the record applied on top of it.
      Prepare(c, play == Play::kLoadedBeforeStart ? saved : std::string(), /*start=*/false);
      if (play == Play::kLoadedAfterStart) {
        Step();
        LoadGameScene(saved);
      }
    }
    // At the 60 frames a second that RestAt counts with, this is 15 seconds. The margin matters
    // because a loaded play does not line up frame for frame with the unbroken one, so the
    // outcomes agree only once everything rests.
    Step(900);  // the routine's end
    std::string outcome = c.outcome(*this);
    if (c.solve) {
      c.solve(*this);
      Step(120);
      // The outcome from before the solve stays in the text, so a wrong resting state still shows
      // when the solve brings both plays to the same end.
      outcome = Str(outcome, "; then solved by the player: ", c.outcome(*this));
    }
    solved_ = c.solved(*this);
    return outcome;
  }
  bool Solved() const { return solved_; }
  bool WasUnderway() const { return underway_; }

  // A fresh game with the case's items, started unless asked not to, with a saved game scene
  // applied before the first frame when one is given.
  void Prepare(const MidRoutine& c, const std::string& saved = {}, bool start = true) {
    // Pointers into the previous rig must not be used from here until make has set them again.
    Restart();
    // These names must match the ones that make gives its items.
    for (const std::string& name : c.objects) Define(name, PuzzleItem::kActive);
    Define("Slot0", PuzzleItem::kDisabled);
    Define("Slot1", PuzzleItem::kDisabled);
    MakeGameScene();
    // RestAt puts a finger down only while this is false, so a new rig has to start with it
    // cleared.
    finger_down_ = false;
    c.make(*this);
    // Loaded after make, so that the items are there to take the record, and before the step, so
    // that their first frame already runs with it.
    if (!saved.empty()) LoadGameScene(saved);
    // A rig given a record is stepped even when start is false; only start false with an empty
    // record leaves it before its first frame.
    if (start || !saved.empty()) Step();
  }

  // A finger down on the item's front and carried along the axis by `distance` in a few quick
  // moves, then lifted: the item goes on by itself.
  void Flick(const Vector3& along, float distance) {
    Vector3 from = item_->GetTransform()->Position();
    Down(from);
    // A distance of 0.6 is covered in moves to 0.15, 0.3, 0.45 and 0.6, measured from where the
    // item was at touch-down, so the item's own motion does not shift the later targets.
    for (int i = 1; i <= 4; ++i) MoveTo(from + along * (distance * static_cast<float>(i) / 4.0f));
    Up();
  }
  // Unlike Flick, the finger holds still at the end before it lifts, so the item is let go from
  // rest instead of being thrown.
  void DragTo(const Vector3& along, float distance) {
    Vector3 from = item_->GetTransform()->Position();
    DragLine(from, from + along * distance, 20);
    Hold(10);
    Up();
  }

  // The glow dial: rested in a zone by a finger for the seconds (the finger stays down).
  void RestAt(float degrees, float seconds) {
    auto* dial = As<PuzzleItemRotateGlow>();
    // The finger lands at the dial's present angle, so touching down asks for no turn by itself.
    // Later calls keep the same finger and turn on from there.
    if (!finger_down_) Down(OnCircle(kFront, kGlowRadius, dial->TotalAngle()));
    finger_down_ = true;
    TurnTo(dial, kFront, kGlowRadius, degrees);
    // 0.8 seconds are 48 frames; a fraction of a frame is dropped.
    Step(static_cast<int>(seconds * 60.0f));
  }
  // Clearing the flag makes the next RestAt touch down anew.
  void Lift() {
    finger_down_ = false;
    Up();
  }
  // Four zones on a dial that checks their order, the solution being the order of kZones.
  PuzzleItemRotateGlow* MakeGlowDial() {
    auto* dial = MakeItem<PuzzleItemRotateGlow>("Item", kFront);
    dial->SetReturnSpeed(20.0f);
    std::vector<GlowZone> zones;
    std::vector<engine::Ref<engine::Renderer>> order;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* object =
          engine::GameObject::CreateIn(game_scene_, "Zone" + std::to_string(i));
      auto* renderer = object->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
      GlowZone zone;
      zone.zone_renderer = renderer;
      // Each zone reaches 20 degrees to both sides of its centre: the one at 120 spans 100 to 140.
      // With centres 90 apart, 50 degrees lie free between neighbours.
      zone.start_angle = kZones[i] - 20.0f;
      zone.end_angle = kZones[i] + 20.0f;
      zones.push_back(zone);
      // The order names the same renderers as the zones do; these entries are what ties a step of
      // the solution to a zone.
      order.emplace_back(renderer);
    }
    dial->SetZones(std::move(zones));
    dial->SetSolutionOrder(std::move(order));
    dial->set_CheckOrder(true);
    return dial;
  }

  // The state a turned item ends in.
  static std::string TurnedOutcome(MidRoutineSaveTest& t) {
    // Works for each family derived from PuzzleItemRotatable. The angle is rounded to 0.1 degrees,
    // coarser than the 0.01 used for positions.
    auto* item = t.As<PuzzleItemRotatable>();
    return Str("solved ", item->IsSolved(), ", at ", Rounded(item->TotalAngle(), 0.1f),
               " degrees, state ", item->GetState());
  }
  static std::string SlidOutcome(MidRoutineSaveTest& t) {
    // The local x alone is enough, since the slider cases that use this run along x.
    return Str("solved ", t.item_->IsSolved(), ", at ",
               Rounded(t.item_->GetTransform()->LocalPosition().x), ", state ",
               t.item_->GetState());
  }
  static bool ItemSolved(MidRoutineSaveTest& t) { return t.item_->IsSolved(); }
  static bool Turning(MidRoutineSaveTest& t) {
    auto* item = t.As<PuzzleItemRotatable>();
    // An item that sleeps, creeps at a speed of 1 or less, or is already solved does not count,
    // because a save there would miss the routine.
    return item->Enabled() && std::fabs(item->AngularVelocity()) > 1.0f && !item->IsSolved();
  }
  template <class S>
  static bool Sliding(MidRoutineSaveTest& t) {
    // S must be the class that make built, as the cast is not checked.
    return t.As<S>()->Velocity().Magnitude() > 0.01f && !t.item_->IsSolved();
  }

  // The cases, with values in the order of MidRoutine's fields. The list is built once and shared,
  // so its callbacks capture nothing and reach the current rig only through the fixture they are
  // handed.
  static const std::vector<MidRoutine>& Routines() {
    using T = MidRoutineSaveTest;
    static const std::vector<MidRoutine> routines = {
        {"a segment ring settling onto its solution segment",
         {"Item"},
         [](T& t) {
           auto* ring = t.MakeItem<PuzzleItemRotateSegments>("Item", T::kFront);
           ring->SetSegmentCount(5);
           ring->SetSolutionSegment(1);
           t.item_ = ring;
         },
         [](T& t) {
           auto* ring = t.As<PuzzleItemRotateSegments>();
           // A fifth of a turn is 72 degrees and half of that is 36, so 40 lies nearer to 72 than
           // to 0.
           ring->SetAngle(40.0f);
           // The angle was set from code and no finger touched the ring, so it is woken explicitly
           // to run its settle.
           ring->Wake();
         },
         8,
         Turning,
         nullptr,
         [](T& t) {
           return TurnedOutcome(t) +
                  Str(", segment ", t.As<PuzzleItemRotateSegments>()->CurrentSegment());
         },
         ItemSolved},
        {"a switch let go past half way, springing on",
         {"Item"},
         [](T& t) {
           auto* flip = t.MakeItem<PuzzleItemSwitch>("Item", T::kFront);
           flip->SetMaxAngle(90.0f);
           flip->SetAutoRotateAcceleration(360.0f);
           t.item_ = flip;
         },
         [](T& t) {
           auto* flip = t.As<PuzzleItemSwitch>();
           // Half of the 90 degree range is 45, so 55 is on the far side and the spring goes on to
           // the limit.
           flip->SetAngle(55.0f);
           flip->Wake();
         },
         6,
         Turning,
         nullptr,
         TurnedOutcome,
         ItemSolved},
        {"a valve handle let go past its push angle, pushed to its limit",
         {"Item"},
         [](T& t) {
           auto* handle = t.MakeItem<PuzzleItemAutoRotateBetweenPoints>("Item", T::kFront);
           handle->SetMaxAngle(90.0f);
           handle->SetAngleToPushToMax(45.0f);
           handle->SetPushSpeed(360.0f);
           handle->SetSolveAtLimit(true);
           t.item_ = handle;
         },
         [](T& t) {
           auto* handle = t.As<PuzzleItemAutoRotateBetweenPoints>();
           // Just past the push angle of 45, which leaves 40 degrees for the push to cover.
           handle->SetAngle(50.0f);
           handle->Wake();
         },
         6,
         Turning,
         nullptr,
         TurnedOutcome,
         ItemSolved},
        {"a hatch turned free, gliding to its limit",
         {"Item"},
         [](T& t) {
           auto* hatch = t.MakeItem<PuzzleItemFreeRotateBetweenPoints>("Item", T::kFront);
           hatch->SetMinAngle(0.0f);
           hatch->SetMaxAngle(40.0f);
           hatch->SetBounciness(1.0f);
           t.item_ = hatch;
         },
         [](T& t) {
           auto* hatch = t.As<PuzzleItemFreeRotateBetweenPoints>();
           hatch->SetAngle(10.0f);
           // The limit is 30 degrees away. At 200 degrees a second that takes 0.15 seconds, or 9
           // frames, so a save after 3 falls inside the glide.
           hatch->SetAngularVelocity(200.0f);
           hatch->Wake();
         },
         3,
         Turning,
         nullptr,
         TurnedOutcome,
         ItemSolved},
        {"a free rotor snapping onto its solution angle",
         {"Item"},
         [](T& t) {
           auto* rotor = t.MakeItem<PuzzleItemFreeRotateWithSolution>("Item", T::kFront);
           rotor->SetTargetAngles({90.0f});
           rotor->SetSnapDistance(30.0f);
           rotor->SetSolveDistance(1.0f);
           rotor->SetSnapSpeed(120.0f);
           t.item_ = rotor;
         },
         [](T& t) {
           auto* rotor = t.As<PuzzleItemFreeRotateWithSolution>();
           // 20 degrees short of the target: within the snap distance of 30 but outside the solve
           // distance of 1, so the snap has to carry the rotor before it can solve.
           rotor->SetAngle(70.0f);
           rotor->Wake();
         },
         20,
         Turning,
         nullptr,
         TurnedOutcome,
         ItemSolved},
        {"a segment lever sprung by its graph to its solution segment",
         {"Item"},
         [](T& t) {
           auto* lever = t.MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Item", T::kFront);
           lever->SetMinAngle(0.0f);
           lever->SetMaxAngle(60.0f);
           lever->SetSegmentCount(2);
           lever->SetSolutionSegment(1);
           lever->SetSpringStrength(20.0f);
           t.item_ = lever;
         },
         [](T& t) { t.As<PuzzleItemRotateBetweenPointsWithSegments>()->MoveToSegment(1); },
         10,
         [](T& t) { return t.As<PuzzleItemRotateBetweenPointsWithSegments>()->IsSpringMoving(); },
         nullptr,
         [](T& t) {
           return TurnedOutcome(t) +
                  Str(", segment ",
                      t.As<PuzzleItemRotateBetweenPointsWithSegments>()->CurrentSegment());
         },
         ItemSolved},
        {"a glow dial returning after a wrong order, then turned in order",
         {"Item"},
         [](T& t) { t.item_ = t.MakeGlowDial(); },
         [](T& t) {
           // A wrong order ending on the last zone: the dial returns the long way.
           for (int i : {0, 2, 1, 3}) t.RestAt(T::kZones[i], 0.8f);
           // Returning starts with the finger gone, and clearing the flag also lets a later RestAt
           // touch down again.
           t.Lift();
           // With the 20 frames of the case itself, the save comes 110 frames after the lift.
           t.Step(90);
         },
         20,
         [](T& t) { return t.As<PuzzleItemRotateGlow>()->IsReturning(); },
         [](T& t) {
           // The first rest touches the dial wherever its return left it; from there one finger
           // visits the zones in the solution's order.
           for (float at : T::kZones) t.RestAt(at, 0.8f);
           t.Lift();
         },
         TurnedOutcome,
         ItemSolved},
        {"a slider flicked along its track, gliding to its end",
         {"Item"},
         [](T& t) {
           auto* slider = t.MakeItem<PuzzleItemSlider>("Item", T::kFront);
           slider->SetSlideAxis({1, 0, 0});
           slider->SetLength(2.0f);
           t.item_ = slider;
         },
         [](T& t) {
           // The finger covers 0.6 of a track of 2.0, so the rest of the way is left to the glide.
           t.Flick({1, 0, 0}, 0.6f);
         },
         2,
         Sliding<PuzzleItemSlider>,
         nullptr,
         SlidOutcome,
         ItemSolved},
        {"a notched slider let go between notches, settling on its solution notch",
         {"Item"},
         [](T& t) {
           auto* slider = t.MakeItem<PuzzleItemNotchedSlider>("Item", T::kFront);
           slider->SetSlideAxis({1, 0, 0});
           slider->SetLimit(2.0f);
           slider->SetNotchCount(3);
           slider->SetSolvedNotch(1);
           t.item_ = slider;
         },
         [](T& t) {
           // Three notches spread evenly over 2.0 lie at 0, 1 and 2, so 0.7 is between two of them
           // and nearest to notch 1, the solution.
           t.DragTo({1, 0, 0}, 0.7f);
         },
         3,
         Sliding<PuzzleItemNotchedSlider>,
         nullptr,
         [](T& t) {
           return SlidOutcome(t) + Str(", notch ", t.As<PuzzleItemNotchedSlider>()->CurrentNotch());
         },
         ItemSolved},
        {"a colliding slider flicked along its track, gliding to its end",
         {"Item"},
         [](T& t) {
           auto* slider = t.MakeItem<PuzzleItemCollidingSlider>("Item", T::kFront);
           slider->SetAxis({1, 0, 0});
           slider->SetLength(2.0f);
           // With snapping off, it is the glide from the flick that has to bring the slider to its
           // end.
           slider->SetSnapToSolution(false);
           t.item_ = slider;
         },
         [](T& t) {
           t.Flick({1, 0, 0}, 0.6f);
         },
         2,
         Sliding<PuzzleItemCollidingSlider>,
         nullptr,
         SlidOutcome,
         ItemSolved},
        {"a selector clamped on a slot, freed by its enabling item",
         {"Lever", "Enabler"},
         [](T& t) {
           t.MakeSelectorRig(2);
           // The rig makes its own lever instead of using MakeItem here, so item_ is pointed at it
           // for the shared helpers.
           t.item_ = t.lever_;
         },
         [](T& t) {
           t.ReleaseAt(0.65f, 0.5f);
           // The solve step takes this back with Unsolve, and that is what ends the clamp.
           t.enabler_->ItemSolved();
         },
         2,
         [](T& t) { return t.selector_->ActiveSlot() == 0; },
         [](T& t) { t.enabler_->Unsolve(); },
         [](T& t) {
           // Read once while the lever is held and once after it is freed, so the text compares
           // both states of the lever and its slot.
           return Str("lever ", t.item_->GetState(), ", slot 0 ", t.slots_[0]->GetState(),
                      ", active slot ", t.selector_->ActiveSlot(), ", at ",
                      Rounded(t.item_->GetTransform()->Position().x));
         },
         // Freed: the lever takes touches again and the slot sleeps.
         [](T& t) {
           return t.item_->IsActive() && t.slots_[0]->IsDisabled() && t.selector_->ActiveSlot() < 0;
         }},
        {"a tone dial in its solve spin",
         {"Item"},
         [](T& t) {
           auto* ball = t.MakeItem<PuzzleItemToneDial>("Item", T::kFront);
           // Made in the game scene, so each rig needs a new one and solution_ is set again every
           // time.
           t.solution_ = engine::GameObject::CreateIn(t.game_scene_, "Solution")->GetTransform();
           t.solution_->SetRotation(engine::Quaternion::Euler(10, 200, 30));
           ball->SetSolutionRotation(t.solution_);
           t.item_ = ball;
         },
         [](T& t) { t.As<PuzzleItemToneDial>()->StartSolveSpin(); },
         30,
         [](T& t) { return t.As<PuzzleItemToneDial>()->IsSolving(); },
         nullptr,
         [](T& t) {
           // The angle between the two rotations is compared, not their Euler angles, since one
           // orientation can be written as several sets of those.
           const float off = engine::Quaternion::Angle(t.item_->GetTransform()->Rotation(),
                                                       t.solution_->Rotation());
           return Str("solved ", t.item_->IsSolved(), ", ", Rounded(off, 0.1f),
                      " degrees off its solution, awake ", t.item_->Enabled());
         },
         ItemSolved},
        {"a path slider whose body glides onto its solution point",
         {"Item"},
         [](T& t) {
           t.MakeRoute();
           auto* slider = t.MakeItem<PuzzleItemPathSlider>("Item", {0, 0, 4});
           slider->SetBody(t.body_);
           // The point above the one on which the body rests, so the item is unsolved until the
           // body has moved.
           slider->SetSolutionPoint(t.route_[1]);
           t.item_ = slider;
         },
         [](T& t) { t.body_->MoveToPoint(t.route_[1]); },
         20,
         [](T& t) { return t.body_->IsMovingToPoint(); },
         nullptr,
         [](T& t) {
           return Str("solved ", t.item_->IsSolved(), ", body at ",
                      Rounded(t.body_->GetTransform()->Position().y), ", moving ",
                      t.body_->IsMovingToPoint());
         },
         ItemSolved},
        {"an animated path rotor's segment rotor, locked while the body moves",
         {"Item", "Main", "Vertical"},
         [](T& t) {
           t.MakeRoute();
           auto* main = t.MakeItem<PuzzleItemFreeRotateWithSolution>("Main", {-3, 0, 10});
           main->SetSnapDistance(0.0f);
           t.vertical_ =
               t.MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Vertical", {3, 0, 10});
           t.vertical_->SetMaxAngle(60.0f);
           auto* rotor = t.MakeItem<PuzzleItemAnimatedPathRotor>("Item", {0, 5, 20});
           rotor->SetParts(t.body_, main, t.vertical_, nullptr);
           rotor->SetRoute({engine::Ref<PathSliderPoint>(t.route_[0]),
                            engine::Ref<PathSliderPoint>(t.route_[1])});
           // The rotor is the item of the case, but the outcome and the solved check read the
           // segment rotor and the body that it drives.
           t.item_ = rotor;
         },
         [](T& t) {
           // 60 is the segment rotor's maximum, so this puts it on its limit.
           t.vertical_->SetAngle(60.0f);
           t.vertical_->Wake();
           // These frames let the rotor react to the limit and lock the segment rotor; they have
           // to pass before the angle is turned back.
           t.Step(2);
           // Turned back off its limit while locked: nothing sends the body again after a load.
           t.vertical_->SetAngle(30.0f);
         },
         10,
         [](T& t) { return t.vertical_->GetState() == PuzzleItem::kLocked; },
         nullptr,
         [](T& t) {
           // The state shows whether the lock was given back, and the point's name whether the
           // body arrived; a body on no point reads as none.
           return Str("segment rotor state ", t.vertical_->GetState(), ", body at ",
                      Rounded(t.body_->GetTransform()->Position().y), ", on ",
                      t.body_->CurrentPoint() != nullptr
                          ? t.body_->CurrentPoint()->GetGameObject()->Name()
                          : std::string("none"));
         },
         // Given back: the segment rotor takes touches again.
         [](T& t) { return t.vertical_->IsActive(); }},
    };
    return routines;
  }

  // Two points joined on the network, the second one above the first at z 6, and a body resting
  // on the first.
  void MakeRoute() {
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* object =
          engine::GameObject::CreateIn(game_scene_, "P" + std::to_string(i));
      object->GetTransform()->SetPosition({0, static_cast<float>(i), 6});
      route_[i] = object->AddComponent<PathSliderPoint>();
    }
    // Each point lists its own neighbours, so the link is entered on both sides to let the body
    // travel either way.
    route_[0]->Neighbours().emplace_back(route_[1]);
    route_[1]->Neighbours().emplace_back(route_[0]);
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Body");
    // Kept inactive until the collider, touch receiver, follower and start points are all in
    // place, so the body becomes active only when complete.
    object->SetActive(false);
    object->GetTransform()->SetPosition(route_[0]->GetTransform()->Position());
    object->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    object->AddComponent<TouchInterface>();
    body_ = object->AddComponent<PathFollower>();
    body_->SetStartPoints(route_[0], route_[1]);
    // At a steady 1 unit a second, the 1 unit between the points takes about 60 frames, so a save
    // 20 frames into the path slider's glide finds the body on its way.
    body_->SetAutoMoveSpeed(1.0f);
    object->SetActive(true);
  }

  // Set by each make and good until the next Prepare. The pointers below it are set only by the
  // cases that use them.
  PuzzleItem* item_ = nullptr;
  engine::Transform* solution_ = nullptr;
  PathSliderPoint* route_[2] = {};
  PathFollower* body_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* vertical_ = nullptr;

  static constexpr float kGlowRadius = 0.3f;
  // The zones' centres in degrees, in the order that solves the dial.
  static constexpr float kZones[4] = {30.0f, 120.0f, 210.0f, 300.0f};

 private:
  // Declared before material_, which is constructed with its address.
  engine::Shader shader_{"Zone"};
  engine::Material material_{&shader_};
  bool finger_down_ = false;
  bool solved_ = false;
  bool underway_ = false;
};

// The unbroken play sets the text that both loaded plays must repeat.
TEST_F(MidRoutineSaveTest, AFamilySavedMidRoutineEndsAsThePlayThatNeverStopped) {
  for (const MidRoutine& c : Routines()) {
    SCOPED_TRACE(c.family);
    const std::string whole = PlayOut(c, Play::kUninterrupted);
    // A save after the routine's end would only compare finished states, so the test stops instead
    // of passing for nothing.
    ASSERT_TRUE(WasUnderway()) << "the save would come after the routine";
    // Two plays that fail alike would also have equal texts, so the unbroken one must first be
    // shown to solve.
    ASSERT_TRUE(Solved()) << whole;
    for (Play play : {Play::kLoadedBeforeStart, Play::kLoadedAfterStart}) {
      SCOPED_TRACE(NameOf(play));
      // An expectation, not an assertion, so one failing load does not keep the other way or the
      // later families from running.
      EXPECT_EQ(PlayOut(c, play), whole);
      EXPECT_TRUE(Solved());
    }
  }
}

}  // namespace
}  // namespace cindral
