// The portal traveller: choosing a destination by its button (indicators and the portal's
// cross-fade), the journey with and without a portal, the hand-over to the next mover, the
// blocks it holds, and a chain of movers kept through a save and reload.
#include "game/scenefx/views/ScriptedMover.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/rendering/PortalDestination.h"
#include "game/rendering/PortalSurface.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares all four channels, alpha included, since a lamp with the right hue but the wrong alpha
// has to fail too. A difference equal to the tolerance still passes.
bool Near(const Color& a, const Color& b, float tolerance = 1e-3f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// Two destinations chosen by buttons at x = -2 and x = 2; the dial carries the traveller.
class ScriptedMoverTest : public testing::PuzzleTest {
 protected:
  // Builds everything a journey needs but leaves the mover inactive, so a test can still change
  // speeds, portal or steps before Begin starts it.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Dial", "ButtonA", "ButtonB"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    dial_ = MakeItem<PuzzleItemRotateSegments>("Dial", {0, -3, 5});
    buttons_[0] = MakeItem<PuzzleItemButton>("ButtonA", {-2, 0, 5});
    buttons_[1] = MakeItem<PuzzleItemButton>("ButtonB", {2, 0, 5});
    traveller_ = GameObject::CreateIn(game_scene_, "Boat");
    traveller_->GetTransform()->SetPosition({0, -3, 5});
    for (int i = 0; i < 2; ++i) {
      ScriptedMoverStep step;
      GameObject* target = GameObject::CreateIn(game_scene_, "Target" + std::to_string(i));
      // The targets lie at x = 10 and x = 20 on the traveller's own height and depth, so a
      // straight glide changes x alone. The quarter turn gives the turning phase something to do.
      target->GetTransform()->SetPositionAndRotation(Vector3(10.0f * (i + 1), -3, 5),
                                                     Quaternion::Euler(0, 90, 0));
      step.target = target->GetTransform();
      step.button = buttons_[i];
      indicators_[i] = GameObject::CreateIn(game_scene_, "Lamp" + std::to_string(i))
                           ->AddComponent<MaterialValueBehaviour>();
      flashes_[i] = GameObject::CreateIn(game_scene_, "Flash" + std::to_string(i))
                        ->AddComponent<MaterialValueBehaviour>();
      // Lamp A rests at the normal or selected colour; lamp B carries only the flash and rests at
      // black.
      step.indicator_a = indicators_[i];
      step.indicator_b = flashes_[i];
      GameObject* place = GameObject::CreateIn(game_scene_, "Place" + std::to_string(i));
      // The portal's far sides stand 100 and 200 up, well away from the near side, so a position
      // shows at once which side it belongs to.
      place->GetTransform()->SetPosition(Vector3(0, 100.0f * (i + 1), 0));
      step.destination = place->AddComponent<PortalDestination>();
      steps_.push_back(step);
    }
    mover_object_ = GameObject::CreateIn(game_scene_, "Mover");
    // Inactive while it is configured: the mover's start reads the dial, the steps and the start
    // flag, so these must be set before the object is switched on.
    mover_object_->SetActive(false);
    mover_ = mover_object_->AddComponent<ScriptedMover>();
    mover_->SetDial(dial_);
    mover_->SetTraveller(traveller_);
    // Ten units and 90 degrees a second: the target at x = 10 takes 1 s, the one at x = 20 takes 2
    // s, and the quarter turn 1 s more.
    mover_->SetSpeeds(10.0f, 90.0f);
    mover_->SetStartArmed(true);
  }

  // The portal at the origin, its anchor turned half round; without it the traveller goes
  // straight.
  void AddPortal() {
    shader_ = std::make_unique<engine::Shader>("Portal");
    material_ = std::make_unique<engine::Material>(shader_.get());
    GameObject* surface = GameObject::CreateIn(game_scene_, "Portal");
    // Switched off until the anchor and renderer are set, so the portal does not come up half
    // configured.
    surface->SetActive(false);
    surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material_.get());
    surface->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 0});
    portal_ = surface->AddComponent<PortalSurface>();
    portal_->SetAnchor(surface->GetTransform());
    portal_->SetSurfaceRenderer(surface->GetComponent<engine::MeshRenderer>());
    surface->SetActive(true);
    mover_->SetPortal(portal_);
  }

  // Takes the steps by value, so the mover works on its own copy: edits to the fixture's steps_
  // must come before this call, and Steps() reaches the live ones afterwards. The single frame at
  // the end lets the mover's start run.
  void Begin(std::vector<ScriptedMoverStep> steps) {
    mover_->SetSteps(std::move(steps));
    mover_object_->SetActive(true);
    Step();
  }

  // The portal's surface shows its own copy of the material.
  float PortalFade() const {
    return portal_->SurfaceRenderer()->SharedMaterial()->GetFloat(ScriptedMover::kFadeProperty);
  }

  PuzzleItemRotateSegments* dial_ = nullptr;
  PuzzleItemButton* buttons_[2] = {};
  MaterialValueBehaviour* indicators_[2] = {};
  MaterialValueBehaviour* flashes_[2] = {};
  GameObject* traveller_ = nullptr;
  // Template for the mover's steps. The copies refer to the same targets, buttons and lamps, so
  // moving a target's transform affects them too.
  std::vector<ScriptedMoverStep> steps_;
  GameObject* mover_object_ = nullptr;
  ScriptedMover* mover_ = nullptr;
  // Declared before the material, which is built from a pointer to it: members are destroyed in
  // reverse order, so the shader goes last.
  std::unique_ptr<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  PortalSurface* portal_ = nullptr;
};

// These two repeat the mover's default normal and selected colours; a change of those defaults has
// to be made here as well.
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const Color kCyan(0.0f, 1.0f, 1.0f, 1.0f);

TEST_F(ScriptedMoverTest, AButtonSelectsItsStepWithAFlashAndPressingAgainDoesNothing) {
  Begin(steps_);
  EXPECT_EQ(mover_->SelectedIndex(), 0);
  EXPECT_TRUE(Near(indicators_[0]->ColourValue(), kCyan)) << "the start selection jumps";
  EXPECT_TRUE(Near(indicators_[1]->ColourValue(), kGrey));

  Tap(buttons_[1]->GetTransform()->Position());
  EXPECT_EQ(mover_->SelectedIndex(), 1);
  // A reference to the mover's own step, not to the fixture's copy, so it shows the fade as it
  // runs. It holds as long as the mover's steps are not replaced.
  ScriptedMoverStep& chosen = mover_->Steps()[1];
  EXPECT_LT(chosen.fade_position, 1.0f);
  // Lamp B's resting colour is black, so red above one half can only come from the flash.
  EXPECT_GT(flashes_[1]->ColourValue().r, 0.5f) << "the white flash";
  ASSERT_TRUE(StepUntil([&] { return chosen.fade_position >= 1.0f; }, 400));
  Step();
  EXPECT_TRUE(Near(indicators_[1]->ColourValue(), kCyan));
  EXPECT_TRUE(Near(indicators_[0]->ColourValue(), kGrey));
  EXPECT_TRUE(Near(flashes_[1]->ColourValue(), Color::Black()));

  Tap(buttons_[1]->GetTransform()->Position());
  Tap(buttons_[1]->GetTransform()->Position());
  // Exact equality is meant: a finished fade rests at 1, and a restarted one would have set the
  // position back below it.
  EXPECT_EQ(chosen.fade_position, 1.0f) << "the selected step's button starts no fade";
}

TEST_F(ScriptedMoverTest, WithoutAFlashTheIndicatorFadesFromItsOwnColour) {
  mover_->SetFlashIntensity(0.0f);
  Begin(steps_);
  Tap(buttons_[1]->GetTransform()->Position());
  // Green runs from 0.5 to 1 on the way from grey to cyan, so a value below 1 shows the fade is
  // still under way. Red runs from 0.5 to 0; the tolerance of 0.1 covers the part of the fade that
  // passes during the tap, while a start from white would leave red near 1.
  EXPECT_LT(indicators_[1]->ColourValue().g, 1.0f);
  EXPECT_NEAR(indicators_[1]->ColourValue().r, 0.5f, 0.1f) << "from grey, not from white";
  EXPECT_TRUE(Near(flashes_[1]->ColourValue(), Color::Black()));
}

TEST_F(ScriptedMoverTest, TheNewDestinationShowsAfterAPointThreeSecondFadeOutAndFadesIn) {
  AddPortal();
  Begin(steps_);
  EXPECT_EQ(portal_->Destination(), steps_[0].destination.Get());
  mover_->Select(1, false);
  // One frame of 0.15 s is half the 0.3 s fade, so the level is 0.5. The material receives the
  // level times the fade maximum of 0.7, hence 0.35.
  Step(1, 0.15f);
  EXPECT_NEAR(mover_->PortalLevel(), 0.5f, 1e-4f);
  EXPECT_NEAR(PortalFade(), 0.35f, 1e-4f);
  mover_->Select(0, false);  // changed while fading out
  mover_->Select(1, false);
  // Selecting back and forth neither restarts the fade nor swaps the picture: the old destination
  // stays until the portal is fully faded out.
  EXPECT_EQ(portal_->Destination(), steps_[0].destination.Get());
  // With 0.16 s the total is 0.31 s, just past the fade time, so rounding cannot leave the level a
  // hair above zero. The swap happens in this frame, at level 0.
  Step(1, 0.16f);
  EXPECT_EQ(mover_->ShownIndex(), 1);
  EXPECT_EQ(portal_->Destination(), steps_[1].destination.Get());
  EXPECT_FLOAT_EQ(PortalFade(), 0.0f);
  Step(1, 0.15f);
  EXPECT_NEAR(PortalFade(), 0.35f, 1e-4f);
  // Again 0.31 s in total, now fading in. The level reaches 1 but the material keeps the 0.35 of
  // the frame before.
  Step(1, 0.16f);
  EXPECT_FLOAT_EQ(mover_->PortalLevel(), 1.0f);
  EXPECT_NEAR(PortalFade(), 0.35f, 1e-4f) << "not written again at full level";
}

TEST_F(ScriptedMoverTest, WithoutAPortalTheTravellerGlidesStraightTurnsAndArmsTheNext) {
  GameObject* next_object = GameObject::CreateIn(game_scene_, "NextMover");
  // Start armed is left false, so only the arrival of the first mover can arm this one.
  auto* next = next_object->AddComponent<ScriptedMover>();
  next->SetDial(dial_);
  next->SetTraveller(traveller_);
  steps_[1].next_mover = next;
  Begin(steps_);
  EXPECT_EQ(mover_->Clone(), nullptr);
  EXPECT_EQ(traveller_->GetTransform()->Parent(), dial_->GetTransform()) << "rides the dial";
  int departed = 0;
  engine::GameObject* item = nullptr;
  mover_->Departed.Add([&](engine::Object*, const ScriptedMoverEventArgs& args) {
    ++departed;
    item = args.item;
  });
  mover_->Select(1, true);
  // Solving the dial starts the journey inside this call: the checks that follow hold before any
  // further frame has run.
  dial_->ItemSolved();
  EXPECT_EQ(departed, 1);
  // The event hands over the object of the portal destination, not the target the traveller glides
  // to.
  EXPECT_EQ(item, steps_[1].destination->GetGameObject());
  EXPECT_EQ(mover_->CurrentPhase(), ScriptedMover::kGliding);
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(traveller_->GetTransform()->Parent(), nullptr);
  // Half a second at 10 units a second: x goes from 0 to 5.
  Step(2, 0.25f);
  EXPECT_NEAR(traveller_->GetTransform()->Position().x, 5.0f, 1e-3f);
  // Now 1.1 s since departure, past the default return time of 1 s, while the traveller is only at
  // about x = 11 of 20. The dial is therefore back before the journey ends.
  Step(2, 0.3f);  // past the dial's return time
  EXPECT_EQ(dial_->GetState(), PuzzleItem::kActive);
  ASSERT_TRUE(
      StepUntil([&] { return mover_->CurrentPhase() == ScriptedMover::kTurning; }, 100, 0.1f));
  // Compared exactly, because the glide has to end on the target itself and not one frame's travel
  // beyond it.
  EXPECT_EQ(traveller_->GetTransform()->Position(), Vector3(20, -3, 5));
  ASSERT_TRUE(StepUntil([&] { return !mover_->Armed(); }, 100, 0.1f));
  EXPECT_LT(Quaternion::Angle(traveller_->GetTransform()->Rotation(), Quaternion::Euler(0, 90, 0)),
            1e-3f);
  EXPECT_TRUE(next->Armed());
  // Arming the next mover puts the traveller back on the dial, from which the departure had
  // detached it.
  EXPECT_EQ(traveller_->GetTransform()->Parent(), dial_->GetTransform());
}

TEST_F(ScriptedMoverTest, TheDialSettlesWhileArmedAndStaysWhereLeftOnceTheTravellerHasGone) {
  // Left inactive, so that its own start does not disarm the shared dial.
  GameObject* next_object = GameObject::CreateIn(game_scene_, "NextMover");
  next_object->SetActive(false);
  auto* next = next_object->AddComponent<ScriptedMover>();
  next->SetDial(dial_);
  next->SetTraveller(traveller_);
  steps_[1].next_mover = next;
  Begin(steps_);
  EXPECT_FALSE(dial_->AutoStop()) << "armed: released, the dial settles onto a segment";
  EXPECT_FALSE(dial_->NoAutoMove());
  mover_->Select(1, true);
  dial_->ItemSolved();
  // 1.1 s in all, enough for the dial to return but short of the 2 s the glide to x = 20 takes, so
  // the first mover is still on its journey.
  Step(2, 0.25f);
  Step(2, 0.3f);  // past the dial's return time
  ASSERT_EQ(dial_->GetState(), PuzzleItem::kActive);
  EXPECT_TRUE(dial_->NoAutoMove()) << "back, it does not settle until touched";
  EXPECT_TRUE(dial_->AutoStop());
  EXPECT_TRUE(dial_->CanStop()) << "it may still go to sleep";
  ASSERT_TRUE(StepUntil([&] { return !mover_->Armed(); }, 100, 0.1f));
  EXPECT_TRUE(next->Armed());
  EXPECT_FALSE(dial_->AutoStop()) << "the next traveller's dial settles again";
}

TEST_F(ScriptedMoverTest, AnUnarmedMoverLeavesItsDialWhereItIsLetGo) {
  mover_->SetStartArmed(false);
  Begin(steps_);
  EXPECT_FALSE(mover_->Armed());
  // Starting unarmed sets the dial as well: it gets the same stop flags as after a departure, not
  // those of an armed mover.
  EXPECT_TRUE(dial_->AutoStop());
  EXPECT_TRUE(dial_->CanStop());
}

TEST_F(ScriptedMoverTest, ThroughThePortalACloneCrossesAndTheTravellerTakesItsPlace) {
  // Worked through: the traveller at (0, -3, 5) turned half round about y is (0, -3, -5), and
  // lifted by 100 it is (0, 97, -5), the clone's place. Backwards, the target (0, 100, -20)
  // lowered by 100 and turned is (0, 0, 20), where the traveller itself glides to.
  AddPortal();
  // The far side of destination 0 is turned half round about y and lifted by 100.
  steps_[0].destination->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
  steps_[0].target->SetPosition({0, 100, -20});  // 20 behind the far side: 20 ahead here
  Begin(steps_);
  ASSERT_NE(mover_->Clone(), nullptr);
  // The clone exists from the start but stays hidden until the departure shows it.
  EXPECT_FALSE(mover_->Clone()->ActiveSelf());
  dial_->ItemSolved();
  EXPECT_TRUE(mover_->Clone()->ActiveSelf());
  EXPECT_LT((mover_->TargetPosition() - Vector3(0, 0, 20)).Magnitude(), 1e-3f);
  Vector3 clone_at = mover_->Clone()->GetTransform()->Position();
  EXPECT_LT((clone_at - Vector3(0, 97, -5)).Magnitude(), 1e-3f) << "the traveller carried through";
  ASSERT_TRUE(
      StepUntil([&] { return mover_->CurrentPhase() == ScriptedMover::kTurning; }, 200, 0.1f));
  EXPECT_FALSE(mover_->Clone()->ActiveSelf());
  EXPECT_LT((traveller_->GetTransform()->Position() - Vector3(0, 100, -20)).Magnitude(), 1e-3f)
      << "the traveller jumps to the clone's place on the far side";
}

TEST_F(ScriptedMoverTest, ATravellerWithinOneFrameOfItsTargetArrivesAtOnce) {
  // The gap of 0.05 is far less than the 1 unit covered in a frame of 0.1 s, so the first gliding
  // frame must end the glide without overshooting.
  steps_[0].target->SetPosition({0.05f, -3, 5});
  Begin(steps_);
  dial_->ItemSolved();
  Step(1, 0.1f);
  EXPECT_EQ(mover_->CurrentPhase(), ScriptedMover::kTurning);
}

TEST_F(ScriptedMoverTest, AnInitialSelectionOutsideTheStepsIsClampedWithAWarning) {
  struct Case {
    int initial;
    int selected;
  };
  // With two steps the valid indices are 0 and 1: 5 falls to the last step, -1 rises to the first.
  // The fixture's own mover stays inactive here.
  for (Case c : {Case{5, 1}, Case{-1, 0}}) {
    SCOPED_TRACE(c.initial);
    GameObject* object = GameObject::CreateIn(game_scene_, "Other" + std::to_string(c.initial));
    object->SetActive(false);
    auto* other = object->AddComponent<ScriptedMover>();
    other->SetSteps(steps_);
    other->SetInitialSelection(c.initial);
    object->SetActive(true);
    Step();
    EXPECT_EQ(other->SelectedIndex(), c.selected);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "initial selection"));
  }
}

TEST_F(ScriptedMoverTest, BlocksAreReleasedOnArrivalAndWhenDisabledOrDestroyed) {
  // The controller counts the blocks held on input, so the count shows both a block left behind
  // and one released twice.
  auto* controller =
      RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
  GameObject* view = GameObject::CreateIn(game_scene_, "Harbour");
  Face* face = view->AddComponent<Face>();
  mover_->SetFocusTarget(face, nullptr);
  mover_->SetFocusCameraOnDeparture(true);
  Begin(steps_);
  dial_->ItemSolved();
  EXPECT_TRUE(mover_->InputBlocked());
  EXPECT_EQ(controller->InputBlockCount(), 1);
  // Disabled in mid-glide, when no arrival will come to release the block.
  mover_->SetEnabled(false);
  EXPECT_FALSE(mover_->InputBlocked());
  EXPECT_EQ(controller->InputBlockCount(), 0);

  mover_->SetEnabled(true);
  // The interrupted journey is not resumed: the mover is armed afresh, and the dial's solved flag
  // is cleared so that it can be solved a second time.
  mover_->Arm();
  dial_->ClearSolvedFlag();
  dial_->ItemSolved();
  EXPECT_EQ(controller->InputBlockCount(), 1);
  // Destruction takes effect in the course of the next frame, so the count is read only after a
  // step.
  engine::Destroy(mover_object_);
  Step();
  EXPECT_EQ(controller->InputBlockCount(), 0);
  // Buttons outlive the mover and no longer call it.
  EXPECT_EQ(buttons_[0]->ButtonPressed.Count(), 0);
  Tap(buttons_[1]->GetTransform()->Position());
}

// Where a chain of two movers stands at the save, and how the reload restores them: before or
// after they start, and which of the two records is applied first.
struct Reload {
  // PrintTo uses these values as indices into its names, so both lists must keep the same order.
  enum Stage { kChosen, kUnderWay, kArrived };
  Stage stage;
  bool after_start;
  bool next_first;
};
// GoogleTest finds this function by argument-dependent lookup and prints the parameter with it
// when a case fails. It has to stay in the namespace of Reload.
void PrintTo(const Reload& r, std::ostream* out) {
  const char* stages[] = {"destination chosen", "under way", "arrived"};
  *out << stages[r.stage] << (r.after_start ? ", restored after the start" : ", restored first")
       << (r.next_first ? ", the next mover's record first" : "");
}

class ScriptedMoverReloadTest : public ScriptedMoverTest,
                                public ::testing::WithParamInterface<Reload> {};

// The scene saved and loaded again keeps the chain where it was: the mover waiting for its dial
// waits again with its destination chosen; one that has arrived stays unarmed though it starts
// armed, so its stage is not played again; one under way at the save has arrived after the load,
// its next mover armed, so the chain goes on. Each mover's hint is a candidate exactly while it
// waits armed, also for the one its start armed before its record came.
TEST_P(ScriptedMoverReloadTest, AReloadKeepsTheChainWhereItWas) {
  const Reload r = GetParam();
  GameObject* next_object = GameObject::CreateIn(game_scene_, "NextMover");
  // Never activated before the save, so its start cannot touch the shared dial; an arrival arms it
  // all the same.
  next_object->SetActive(false);
  auto* next = next_object->AddComponent<ScriptedMover>();
  next->SetDial(dial_);
  next->SetTraveller(traveller_);
  steps_[1].next_mover = next;
  Begin(steps_);
  mover_->Select(1, true);
  if (r.stage != Reload::kChosen) {
    dial_->ItemSolved();
    // One frame of 0.1 s covers 1 unit of the 20, so the journey is safely under way when it is
    // saved.
    Step(1, 0.1f);
    ASSERT_EQ(mover_->CurrentPhase(), ScriptedMover::kGliding);
  }
  if (r.stage == Reload::kArrived) {
    ASSERT_TRUE(StepUntil([&] { return next->Armed(); }, 100, 0.1f));
  }
  std::unique_ptr<SavedState> saved = mover_->CreateSavedState();
  mover_->SaveState(*saved);
  std::unique_ptr<SavedState> saved_next = next->CreateSavedState();
  next->SaveState(*saved_next);
  // The old pair must be gone before the new one comes up, since both would otherwise answer to
  // the same dial and buttons.
  engine::Destroy(mover_object_);
  engine::Destroy(next_object);
  Step();

  // The same two movers as the scene builds them again.
  GameObject* first_object = GameObject::CreateIn(game_scene_, "MoverAgain");
  GameObject* second_object = GameObject::CreateIn(game_scene_, "NextMoverAgain");
  first_object->SetActive(false);
  second_object->SetActive(false);
  auto* first = first_object->AddComponent<ScriptedMover>();
  auto* second = second_object->AddComponent<ScriptedMover>();
  for (ScriptedMover* m : {first, second}) {
    m->SetDial(dial_);
    m->SetTraveller(traveller_);
  }
  auto* hints = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
  CrossSceneReference hint_keys[2];
  HintLink* links[2] = {};
  GameObject* mover_objects[2] = {first_object, second_object};
  for (int i = 0; i < 2; ++i) {
    // The key is the scene name plus the object's path, such as "/MoverAgain", and the link on
    // that object is given the same key.
    hint_keys[i].SetSceneName(kGameScene);
    hint_keys[i].SetObjectPath("/" + mover_objects[i]->Name());
    hints->AddHint(hint_keys[i].Key());
    links[i] = mover_objects[i]->AddComponent<HintLink>();
    links[i]->SetHint(&hint_keys[i]);
  }
  // Only the first mover starts armed. If it ends unarmed, its record must have overruled the
  // flag.
  first->SetStartArmed(true);
  // The step still names the destroyed mover; it is redirected before SetSteps copies the list.
  steps_[1].next_mover = second;
  first->SetSteps(steps_);
  // The order matters for a journey under way: the first record arms the second mover, whose own
  // record was saved unarmed. Applied afterwards, that record must not undo the arming.
  auto restore = [&] {
    if (r.next_first) second->LoadState(*saved_next, 1);
    first->LoadState(*saved, 1);
    if (!r.next_first) second->LoadState(*saved_next, 1);
  };
  // Restored first, the records arrive before either mover has started and take effect at the
  // start. Restored later, they must correct what the start has already done, such as arming the
  // first mover.
  if (!r.after_start) restore();
  first_object->SetActive(true);
  second_object->SetActive(true);
  Step();
  if (r.after_start) restore();
  // In every case exactly one mover of the chain is armed: the first while it still waits,
  // otherwise the second.
  EXPECT_EQ(first->Armed(), r.stage == Reload::kChosen);
  EXPECT_EQ(second->Armed(), r.stage != Reload::kChosen);
  EXPECT_EQ(first->SelectedIndex(), 1);
  EXPECT_EQ(hints->IsPuzzleActive(links[0]), first->Armed());
  EXPECT_EQ(hints->IsPuzzleActive(links[1]), second->Armed());
}

// Three stages, two restore times and two record orders give 12 cases.
std::vector<Reload> Reloads() {
  std::vector<Reload> all;
  for (Reload::Stage stage : {Reload::kChosen, Reload::kUnderWay, Reload::kArrived})
    for (bool after_start : {false, true})
      for (bool next_first : {false, true}) all.push_back({stage, after_start, next_first});
  return all;
}
INSTANTIATE_TEST_SUITE_P(Stages, ScriptedMoverReloadTest, ::testing::ValuesIn(Reloads()));

TEST_F(ScriptedMoverTest, ASavedDestinationOutsideTheStepsChoosesTheFirstWithAWarning) {
  ScriptedMoverState record;
  record.selected = 7;
  // Loaded while the mover has no steps yet, so 7 can be judged only at the start. Unlike an
  // initial selection of 5, which falls to the last step, it falls to the first.
  mover_->LoadState(record, 1);
  Begin(steps_);
  EXPECT_EQ(mover_->SelectedIndex(), 0);
  EXPECT_FALSE(mover_->Armed()) << "the record, not its start flag, says whether it waits";
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "saved destination 7"));
}

}  // namespace
}  // namespace cindral
