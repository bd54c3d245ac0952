#include "game/platform/autoplay/AutoPlayTouchEverything.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/items/PuzzleItemSelector.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// A puzzle item that counts the touches it is handed; one may block the game's input for good
// when touched, as a graph that never lets go would.
class ToucherTestItem : public PuzzleItem {
 public:
  void OnTouchStart() {
    ++touches;
    if (blocks_input) CindralController::Instance()->BlockInput();
  }
  int touches = 0;
  bool blocks_input = false;

  static void RegisterType(engine::TypeBuilder<ToucherTestItem>& t) {
    t.Base<PuzzleItem>().Message("OnTouchStart", &ToucherTestItem::OnTouchStart);
  }
};

// The game at the desk face: a crate, an item asleep, a cover with an item hidden behind it, a
// lock that takes the key held, and a shelf face beside, reached by a double tap, with a vase.
class AutoPlayToucherTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::TypeRegistry::Global().Register<ToucherTestItem>("AutoPlayToucherTestItem");
    DebugMenu::SetEnabled(true);
    FadeManager::EnsureInstance();
    DefineItem("Key");
    for (const char* name : {"Crate", "Cover", "Hidden", "Lock", "Vase", "Trunk", "Dial"})
      Define(name, PuzzleItem::kActive);
    Define("Sleeper", PuzzleItem::kDisabled);
    // The parts of the selectors a test may make.
    for (const std::string m : {"Plain", "Meant"}) {
      Define(m + "Lever", PuzzleItem::kActive);
      Define(m + "Enabler", PuzzleItem::kActive);
      for (const char* slot : {"Slot0", "Slot1"}) Define(m + slot, PuzzleItem::kDisabled);
    }
    MakeGame();
    crate_ = MakeOnDesk("Crate", {1.0f, -1.0f, 5});
    sleeper_ = MakeOnDesk("Sleeper", {-1.0f, -1.0f, 5});
    cover_ = MakeOnDesk("Cover", {1.0f, 1.0f, 5});
    hidden_ = MakeOnDesk("Hidden", {1.0f, 1.0f, 5.6f});
    lock_ = MakeReceiver("Lock", {-1.5f, 1.0f, 5}, {"Key"});

    shelf_ = MakeFace("Shelf", 3.0f);
    desk_->ChildFaces().emplace_back(shelf_->GetTransform());
    vase_ = MakeItem<ToucherTestItem>("Vase", {3.0f, 0, 7.5f});
    vase_->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    shelf_->PuzzleObjects().emplace_back(vase_->GetTransform());
    Step();
    // Focused again now that the shelf has woken: a face shows its child faces as it is focused.
    controller_->SetCurrentFace(shelf_->GetGameObject());
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
    Collect("Key");
    Step(10);
  }

  // An unlocked face beside the desk, its child, with a view of its own.
  Face* MakeFace(const std::string& name, float x) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition({x, 0, 9});
    object->AddComponent<engine::BoxCollider>();
    GameObject* view = GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPosition({x, 0, 6});
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    auto* face = object->AddComponent<Face>();
    face->Unlock();
    face->SetParentFace(desk_);
    return face;
  }

  // A touch of `by` sets `what` to the state, as a graph that hears it would.
  static void OnTouchSet(ToucherTestItem* by, ToucherTestItem* what, int state) {
    by->GetComponent<TouchInterface>()->TouchStarted.Add(
        [what, state](engine::Object*, const engine::EventArgs&) { what->SetState(state); });
  }

  // The walk took the item, with one touch, and logged no error.
  void ExpectTakenOnce(const AutoPlayToucher& toucher, const ToucherTestItem& item) {
    const AutoPlayTouchOutcome* outcome = OutcomeOf(toucher, item.GetGameObject()->Name());
    ASSERT_NE(outcome, nullptr);
    EXPECT_TRUE(outcome->taken) << outcome->why;
    EXPECT_EQ(item.touches, 1);
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
  }

  ToucherTestItem* MakeOnDesk(const std::string& name, const Vector3& at) {
    auto* item = MakeItem<ToucherTestItem>(name, at);
    item->GetComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    desk_->PuzzleObjects().emplace_back(item->GetTransform());
    return item;
  }

  AutoPlayToucher* Walk(float most_seconds = 300.0f, const std::string& start_face = "") {
    auto* toucher = GameObject::CreateIn(game_scene_, "Toucher")->AddComponent<AutoPlayToucher>();
    toucher->SetPlace("Hub");
    toucher->SetStartFace(start_face);
    EXPECT_TRUE(toucher->Begin());
    StepUntil([toucher] { return !toucher->IsWalking(); },
              static_cast<int>(most_seconds * 60.0f));
    EXPECT_TRUE(toucher->Walked());
    return toucher;
  }

  static const AutoPlayTouchOutcome* OutcomeOf(const AutoPlayToucher& toucher,
                                               const std::string& object) {
    for (const AutoPlayTouchOutcome& outcome : toucher.Outcomes())
      if (outcome.object == object) return &outcome;
    return nullptr;
  }

  ToucherTestItem* crate_ = nullptr;
  ToucherTestItem* sleeper_ = nullptr;
  ToucherTestItem* cover_ = nullptr;
  ToucherTestItem* hidden_ = nullptr;
  ToucherTestItem* vase_ = nullptr;
  PuzzleItemReceiveInventory* lock_ = nullptr;
  Face* shelf_ = nullptr;
};

// Each item is touched as a player could, or told with the reason no touch of a player takes:
// the receiver by a drop of the item held it takes, the shelf's vase after a double tap brings
// the camera there; the sleeping item and the one under the cover are not touched at all.
TEST_F(AutoPlayToucherTest, EachItemIsTouchedWithItsGestureOrToldWithTheReason) {
  AutoPlayToucher* toucher = Walk();
  struct Expected {
    const char* object;
    bool taken;
    const char* gesture;
    const char* why;
  };
  const Expected expected[] = {
      {"Crate", true, "tap", ""},
      {"Cover", true, "tap", ""},
      {"Vase", true, "tap", ""},
      {"Lock", true, "drop", ""},
      {"Sleeper", false, "", "'Sleeper' is asleep (puzzle state 0)"},
      {"Hidden", false, "", "'Hidden' is under another object 'Cover'"},
  };
  for (const Expected& each : expected) {
    const AutoPlayTouchOutcome* outcome = OutcomeOf(*toucher, each.object);
    ASSERT_NE(outcome, nullptr) << each.object;
    EXPECT_EQ(outcome->taken, each.taken) << each.object << ": " << outcome->why;
    EXPECT_EQ(outcome->gesture, each.gesture) << each.object;
    EXPECT_EQ(outcome->why, each.why) << each.object;
  }
  // Asleep when the walk came to it: an earlier touch may have done that, a later walk may not.
  EXPECT_TRUE(OutcomeOf(*toucher, "Sleeper")->gone);
  EXPECT_FALSE(OutcomeOf(*toucher, "Hidden")->gone);
  EXPECT_EQ(crate_->touches, 1);
  EXPECT_EQ(vase_->touches, 1);
  EXPECT_EQ(sleeper_->touches, 0);
  EXPECT_EQ(hidden_->touches, 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "to face 'Shelf' by a double tap"));
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
  EXPECT_TRUE(inventory_->IsHeld("Key"));
}

// A face only a graph's camera move shows (no child face or link leads there, a pinch leads
// back): its items are reached from it when the walk starts there, as the camera stood when the
// slot was saved, and not at all otherwise.
TEST_F(AutoPlayToucherTest, AFaceNoTouchLeadsToIsWalkedOnlyFromItsStart) {
  Face* face = MakeFace("Loft", -6.0f);
  ToucherTestItem* trunk = MakeItem<ToucherTestItem>("Trunk", {-6.0f, 0, 7.5f});
  trunk->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  face->PuzzleObjects().emplace_back(trunk->GetTransform());
  Step();
  for (const char* start : {"", "Loft"}) {
    SCOPED_TRACE(*start ? "from the loft" : "from where the game starts");
    AutoPlayToucher* toucher = Walk(300.0f, start);
    const AutoPlayTouchOutcome* outcome = OutcomeOf(*toucher, "Trunk");
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->taken, *start != 0) << outcome->why;
    EXPECT_EQ(trunk->touches, *start != 0 ? 1 : 0);
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
    engine::DestroyImmediate(toucher->GetGameObject());
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step(10);
  }
}

// An item woken by the touch of one weighed after it is touched in the next pass over the
// faces.
TEST_F(AutoPlayToucherTest, AnItemWokenMeanwhileIsTouchedInTheNextPass) {
  OnTouchSet(cover_, sleeper_, PuzzleItem::kActive);
  AutoPlayToucher* toucher = Walk();
  const AutoPlayTouchOutcome* woken = OutcomeOf(*toucher, "Sleeper");
  ASSERT_NE(woken, nullptr);
  EXPECT_TRUE(woken->taken) << woken->why;
  EXPECT_EQ(sleeper_->touches, 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "'Sleeper' is asleep (puzzle state 0)"));
}

// An item a touch wakes on the face shown is touched next, before a later touch (here on another
// face) puts it to sleep again, as the end of a stage does; the next pass would find it asleep.
TEST_F(AutoPlayToucherTest, AnItemATouchWakesIsTouchedBeforeALaterTouchPutsItToSleep) {
  OnTouchSet(cover_, sleeper_, PuzzleItem::kActive);
  OnTouchSet(vase_, sleeper_, PuzzleItem::kDisabled);
  AutoPlayToucher* toucher = Walk();
  ExpectTakenOnce(*toucher, *sleeper_);
  EXPECT_EQ(vase_->touches, 1);
}

// An item a touch wakes on another face is gone to before a later touch on the face shown puts
// it to sleep again; then the walk comes back for the rest.
TEST_F(AutoPlayToucherTest, AnItemATouchWakesOnAnotherFaceIsGoneToFirst) {
  auto& desk_items = desk_->PuzzleObjects();
  desk_items.erase(std::remove_if(desk_items.begin(), desk_items.end(),
                                  [this](const auto& entry) {
                                    return entry.Get() == sleeper_->GetTransform();
                                  }),
                   desk_items.end());
  sleeper_->GetTransform()->SetPosition({3.5f, 0.3f, 7.5f});
  shelf_->PuzzleObjects().emplace_back(sleeper_->GetTransform());
  OnTouchSet(crate_, sleeper_, PuzzleItem::kActive);
  OnTouchSet(cover_, sleeper_, PuzzleItem::kDisabled);
  AutoPlayToucher* toucher = Walk();
  ExpectTakenOnce(*toucher, *sleeper_);
  EXPECT_EQ(cover_->touches, 1);
  EXPECT_EQ(vase_->touches, 1);
}

// A puzzle item without the receiver the game hands touches to can never be touched: a fault of
// the level data, not a refusal.
TEST_F(AutoPlayToucherTest, AnItemWithoutATouchReceiverIsAFault) {
  engine::DestroyImmediate(crate_->GetComponent<TouchInterface>());
  Walk();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "Touch of 'Crate' in Hub (tap): 'Crate' has no touch receiver"));
  EXPECT_EQ(crate_->touches, 0);
}

// A game that never takes touches again after a touch stops the walk with an error naming what
// it waited for, within its time limit.
TEST_F(AutoPlayToucherTest, AGameThatNeverSettlesStopsTheWalkNamingWhatItWaitedFor) {
  crate_->blocks_input = true;
  Walk(AutoPlayToucher::kSettleLimit + 60.0f);
  EXPECT_TRUE(Logged().Contains(
      engine::LogLevel::kError,
      "did not settle within 120 s after the tap on 'Crate'; it waited for the touches to be free "
      "(the game's input was blocked (1 block(s)))"));
}

// The objects to touch first are touched before the walk, in their order, wherever they stand
// (the vase on the shelf before the crate on the desk); a receiver among them that takes a tap
// (its message) is given a drop of the held item it takes instead, which a walk alone taps.
TEST_F(AutoPlayToucherTest, TheObjectsToTouchFirstAreTouchedInTheirOrderAReceiverByADrop) {
  lock_->SetMessage("LOCK_HINT");
  for (const bool first : {false, true}) {
    SCOPED_TRACE(first ? "touched first" : "the walk alone");
    auto* toucher = GameObject::CreateIn(game_scene_, "Toucher")->AddComponent<AutoPlayToucher>();
    toucher->SetPlace("Hub");
    if (first) toucher->SetFirst({"Vase", "Crate", "Lock"});
    ASSERT_TRUE(toucher->Begin());
    StepUntil([toucher] { return !toucher->IsWalking(); }, 300 * 60);
    const AutoPlayTouchOutcome* lock = OutcomeOf(*toucher, "Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->taken) << lock->why;
    EXPECT_EQ(lock->gesture, first ? "drop" : "tap");
    if (first) {
      // The walk's own touches follow those made first.
      const std::vector<std::string> lines = Logged().Messages(engine::LogLevel::kInfo);
      auto at = [&lines](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&text](const std::string& line) {
                 return line.find(text) != std::string::npos;
               }) - lines.begin();
      };
      const auto vase = at("Touch of 'Vase' in Hub (tap) taken");
      const auto crate = at("Touch of 'Crate' in Hub (tap) taken");
      const auto cover = at("Touch of 'Cover' in Hub (tap) taken");
      EXPECT_LT(vase, crate);
      EXPECT_LT(crate, cover);
      EXPECT_LT(cover, static_cast<std::ptrdiff_t>(lines.size()));
    }
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
    engine::DestroyImmediate(toucher->GetGameObject());
    controller_->SetCurrentFace(desk_->GetGameObject());
    Logged().Clear();
    Step(10);
  }
}

// One to touch first that is not there, or does not take its touch, ends the walk with an error
// saying so: what the walk is for would not be woken.
TEST_F(AutoPlayToucherTest, AnObjectToTouchFirstThatIsNotThereOrTakesNoTouchEndsTheWalk) {
  const struct {
    const char* object;
    const char* error;
  } cases[] = {
      {"Nowhere", "'Nowhere', to be touched first, is no puzzle item at the hub or in Hub"},
      {"Sleeper",
       "'Sleeper', to be touched first, did not take its touch ('Sleeper' is asleep (puzzle "
       "state 0))"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.object);
    auto* toucher = GameObject::CreateIn(game_scene_, "Toucher")->AddComponent<AutoPlayToucher>();
    toucher->SetPlace("Hub");
    toucher->SetFirst({each.object});
    ASSERT_TRUE(toucher->Begin());
    StepUntil([toucher] { return !toucher->IsWalking(); }, 300 * 60);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, each.error));
    EXPECT_EQ(crate_->touches, 0);
    engine::DestroyImmediate(toucher->GetGameObject());
    Logged().Clear();
    Step(10);
  }
}

// A selector's lever is dragged onto a slot point, and its enabling item touched after it clamps
// the lever there: the slot's item wakes and is touched next. The walk of every face takes the
// first slot; a walk for the second slot's item, touching the lever and the enabler first,
// takes that one. A lever dragged anywhere else would clamp nowhere and wake nothing.
TEST_F(AutoPlayToucherTest, ASelectorsLeverGoesOntoTheSlotWhoseItemTheWalkIsFor) {
  const struct {
    const char* mouth;  // the prefix of its objects' names
    bool for_second;    // a walk for the second slot's item, or of every face
    int slot;           // the slot it clamps on
  } cases[] = {{"Plain", false, 0}, {"Meant", true, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mouth);
    const std::string m = each.mouth;
    auto* lever = MakeItem<PuzzleItemDrag2D>(m + "Lever", {-1.0f, -2.0f, 5});
    lever->GetComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    // Awake already: its range is set by its far ends, x to 0.2 and y to -1.2.
    lever->SetMaxHorizontal(0.2f);
    lever->SetMaxVertical(-1.2f);
    lever->SetFollowSpeed(1000.0f);
    auto* enabler = MakeItem<PuzzleItemButton>(m + "Enabler", {-2.0f, -2.0f, 5});
    enabler->GetComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    desk_->PuzzleObjects().emplace_back(lever->GetTransform());
    desk_->PuzzleObjects().emplace_back(enabler->GetTransform());
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<PuzzleItem>> slots;
    std::vector<GameObject*> made = {lever->GetGameObject(), enabler->GetGameObject()};
    for (int k = 0; k < 2; ++k) {
      const Vector3 at(-0.4f + 0.4f * static_cast<float>(k), -1.6f, 5);
      GameObject* point = GameObject::CreateIn(game_scene_, engine::Str(m, "Point", k));
      point->GetTransform()->SetPosition(at);
      points.emplace_back(point->GetTransform());
      auto* slot = MakeItem<ToucherTestItem>(engine::Str(m, "Slot", k), at);
      slot->GetComponent<engine::BoxCollider>()->SetSize({0.25f, 0.25f, 0.25f});
      desk_->PuzzleObjects().emplace_back(slot->GetTransform());
      slots.emplace_back(slot);
      made.insert(made.end(), {point, slot->GetGameObject()});
    }
    GameObject* mouth = GameObject::CreateIn(game_scene_, m + "Mouth");
    auto* selector = mouth->AddComponent<PuzzleItemSelector>();
    selector->SetDragItem(lever);
    selector->SetSlotPoints(points);
    selector->SetSlotItems(slots);
    selector->SetEnablingItem(enabler);
    made.push_back(mouth);
    Step();
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step(10);

    auto* toucher = GameObject::CreateIn(game_scene_, "Toucher")->AddComponent<AutoPlayToucher>();
    toucher->SetPlace("Hub");
    if (each.for_second) {
      toucher->SetFirst({m + "Lever", m + "Enabler"});
      toucher->SetMeant({engine::Str(game_scene_->Name(), "/", m, "Slot1")});
    }
    ASSERT_TRUE(toucher->Begin());
    StepUntil([toucher] { return !toucher->IsWalking(); }, 300 * 60);
    EXPECT_EQ(selector->ActiveSlot(), each.slot);
    for (int k = 0; k < 2; ++k) {
      const AutoPlayTouchOutcome* outcome = OutcomeOf(*toucher, engine::Str(m, "Slot", k));
      ASSERT_NE(outcome, nullptr);
      EXPECT_EQ(outcome->taken, k == each.slot) << k << ": " << outcome->why;
    }
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
    // The next mouth stands where this one stood.
    engine::DestroyImmediate(toucher->GetGameObject());
    for (GameObject* object : made) engine::DestroyImmediate(object);
    Logged().Clear();
    Step(10);
  }
}

// A glow dial is touched once a graph lets it solve, and then with the gesture that solves it:
// rested in each zone of its solution in turn, here out of the zones' own order. Before that a
// turn would light its zones only to reset them, and the walk leaves it, saying why.
TEST_F(AutoPlayToucherTest, AGlowDialLetSolveIsSolvedByRestsInItsZonesInTheSolutionsOrder) {
  engine::Shader shader("Zone");
  engine::Material material(&shader);
  material.SetColor(PuzzleItemRotateGlow::kDefaultColourProperty, engine::Color(1, 1, 1, 1));
  material.SetFloat(PuzzleItemRotateGlow::kDefaultGlowProperty, 0.0f);
  auto* dial = MakeItem<PuzzleItemRotateGlow>("Dial", {0.0f, 0.0f, 5});
  dial->GetComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.2f});
  dial->SetReturnSpeed(90.0f);
  desk_->PuzzleObjects().emplace_back(dial->GetTransform());
  std::vector<GlowZone> zones;
  std::vector<engine::Renderer*> renderers;
  for (int i = 0; i < 4; ++i) {
    GameObject* lamp = GameObject::CreateIn(game_scene_, engine::Str("Lamp", i));
    auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material);
    renderers.push_back(renderer);
    GlowZone zone;
    zone.zone_renderer = renderer;
    zone.start_angle = 20.0f + 90.0f * static_cast<float>(i);
    zone.end_angle = zone.start_angle + 60.0f;
    zones.push_back(zone);
  }
  dial->SetZones(std::move(zones));
  dial->SetSolutionOrder({engine::Ref<engine::Renderer>(renderers[2]), renderers[0], renderers[3],
                          renderers[1]});
  Step(10);
  dial->SetPlaneMode(PuzzleItemRotatable::kPlaneAxis);

  AutoPlayToucher* before = Walk();
  const AutoPlayTouchOutcome* unarmed = OutcomeOf(*before, "Dial");
  ASSERT_NE(unarmed, nullptr);
  EXPECT_FALSE(unarmed->taken);
  EXPECT_EQ(unarmed->why, "'Dial' is not yet let solve: its zones would only reset");
  EXPECT_TRUE(dial->LitRenderers().empty());
  EXPECT_FALSE(AutoPlayToucher::IsAwake(*dial));
  engine::DestroyImmediate(before->GetGameObject());

  dial->set_CanSolve(true);
  EXPECT_TRUE(AutoPlayToucher::IsAwake(*dial));
  auto* after = GameObject::CreateIn(game_scene_, "Toucher")->AddComponent<AutoPlayToucher>();
  after->SetPlace("Hub");
  EXPECT_TRUE(after->Begin());
  for (int f = 0; f < 3000 && after->IsWalking(); ++f) {
    Step();
  }
  const AutoPlayTouchOutcome* armed = OutcomeOf(*after, "Dial");
  ASSERT_NE(armed, nullptr);
  EXPECT_TRUE(armed->taken) << armed->why;
  EXPECT_EQ(armed->gesture, "turn");
  EXPECT_TRUE(StepUntil([dial] { return dial->IsSolved(); }, 600));
  EXPECT_TRUE(dial->IsDisabled());
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
}

}  // namespace
}  // namespace cindral
