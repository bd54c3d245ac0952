#include "game/platform/autoplay/AutoPlayHintAsk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/scenefx/levelprops/HintDefinition.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {
namespace {

using engine::GameObject;
using AskOutcome = AutoPlayHintAskResult::Outcome;

// A puzzle item that notes the touches it is handed.
class HintAskTouchCount : public PuzzleItem {
 public:
  void OnTouchStart() { ++touches; }
  int touches = 0;

  static void RegisterType(engine::TypeBuilder<HintAskTouchCount>& t) {
    t.Base<PuzzleItem>().Message("OnTouchStart", &HintAskTouchCount::OnTouchStart);
  }
};

// One arrangement of the lamp and its hint, and what an ask finds in it.
struct HintAskCase {
  const char* name;
  const char* hint_object;  // the object the hint definition names
  const char* hint_set;     // its stage prefix; LAMP's stages are in the string table
  bool lamp_linked;         // the lamp carries a HintLink naming the definition
  int lamp_state;
  bool flagged_by_key;  // a graph's step flags the hint's puzzle active by its key
  AskOutcome outcome;
  const char* error;  // the error the ask logs; empty: none
  // Where the lamp stands: on the desk (the first face), on the shelf face the desk leads to,
  // or on a face no touch reaches (only a graph's camera move would get there).
  enum class Stands { kOnTheDesk, kOnTheShelf, kOnAFaceNoTouchReaches } stands = Stands::kOnTheDesk;
  // What else stands on the desk, or how the lamp stands, when the ask comes: the slot that
  // takes the key (with the key held, on a pickup of the desk or of a face no touch reaches, or
  // nowhere), the dial whose zones the level data left out, the lamp solved (and, for the
  // game, kept offered all the same).
  enum class Then {
    kAsIs,
    kLampSolved,
    kLampSolvedAndKeptOffered,
    kSlotWithTheKeyNowhere,
    kSlotWithTheKeyHeld,
    kSlotWithTheKeyOnAPickup,
    kSlotWithTheKeyOnAPickupNoTouchReaches,
    kDialWithoutZones,
  } then = Then::kAsIs;
};

// The game with its HUD, whose hint button, hint text and stage row are those of the game
// scene; the lamp on the desk face is a puzzle item, and the one hint definition names it (or
// another object). The asker stands beside, as it stands beside the runner.
class AutoPlayHintAskTest : public testing::InventoryTest,
                            public ::testing::WithParamInterface<HintAskCase> {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::TypeRegistry::Global().Register<HintAskTouchCount>("AutoPlayHintAskTestTouchCount");
    DebugMenu::SetEnabled(true);
    const HintAskCase& c = GetParam();
    testing::UseStringTable(Localization::kDefaultLanguage,
                            {{"LAMP_H1", "Look at the lamp"}, {"LAMP_H2", "Turn the lamp on"}});
    std::filesystem::path hints = DataFolder() / "resources" / HintDefinition::kResourceFolder;
    std::filesystem::create_directories(hints);
    std::ofstream(hints / "Game_Hint.json")
        << R"({"type": "HintDefinition", "fields": {"SceneName": "Game", "ObjectPath": "/)"
        << c.hint_object << R"(", "hintSets": [")" << c.hint_set << R"("]}})";
    Define("Lamp", c.lamp_state);
    Define("Crate", PuzzleItem::kActive);
    Define("Slot", PuzzleItem::kActive);
    Define("KeyPickup", PuzzleItem::kActive);
    Define("Dial", PuzzleItem::kActive);
    DefineItem("Key");
    MakeGame();
    MakeHintHud();
    hints_ = GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    Step();
    hud_->GetHintHud()->Initialise();
    lamp_ = MakeItem<HintAskTouchCount>("Lamp", {-1.0f, 0, 5});
    crate_ = MakeItem<HintAskTouchCount>("Crate", {1.0f, 0, 5});
    desk_->PuzzleObjects().emplace_back(crate_->GetTransform());
    controller_->GetComponent<LevelSceneInfo>()->SetFirstFace(desk_);
    // The shelf is the desk's child face, in the desk's view; the cellar only names the desk
    // as its parent.
    Face* shelf = MakeFace("Shelf", {0, 0, 9});
    Face* cellar = MakeFace("Cellar", {0, 50, 6});
    desk_->ChildFaces().emplace_back(shelf->GetTransform());
    shelf->SetParentFace(desk_);
    cellar->SetParentFace(desk_);
    using Stands = HintAskCase::Stands;
    (c.stands == Stands::kOnTheDesk    ? desk_
     : c.stands == Stands::kOnTheShelf ? shelf
                                       : cellar)
        ->PuzzleObjects()
        .emplace_back(lamp_->GetTransform());
    using Then = HintAskCase::Then;
    switch (c.then) {
      case Then::kSlotWithTheKeyNowhere:
      case Then::kSlotWithTheKeyHeld:
      case Then::kSlotWithTheKeyOnAPickup:
      case Then::kSlotWithTheKeyOnAPickupNoTouchReaches:
        MakeReceiver("Slot", {0, 1.0f, 5}, {"Key"});
        break;
      case Then::kDialWithoutZones:
        desk_->PuzzleObjects().emplace_back(
            MakeItem<PuzzleItemRotateGlow>("Dial", {0, 1.0f, 5})->GetTransform());
        break;
      default:
        break;
    }
    if (c.then == Then::kSlotWithTheKeyHeld) Collect("Key");
    if (c.then == Then::kSlotWithTheKeyOnAPickup ||
        c.then == Then::kSlotWithTheKeyOnAPickupNoTouchReaches) {
      auto* pickup = MakeItem<InventoryItemPickup>("KeyPickup", {0, -1.0f, 5});
      pickup->SetItemName("Key");
      (c.then == Then::kSlotWithTheKeyOnAPickup ? desk_ : cellar)
          ->PuzzleObjects()
          .emplace_back(pickup->GetTransform());
    }
    if (c.lamp_linked) {
      auto* link = lamp_->GetGameObject()->AddComponent<HintLink>();
      link->SetHint(engine::Resources::Load<HintDefinition>(
          std::string(HintDefinition::kResourceFolder) + "/Game_Hint"));
    }
    Step();
    if (c.flagged_by_key) hints_->SetPuzzleActiveInScene("Game", c.hint_object, true);
    if (c.then == Then::kLampSolved || c.then == Then::kLampSolvedAndKeptOffered)
      lamp_->SetSolvedFlag();
    asker_ = GameObject::CreateIn(game_scene_, "Asker")->AddComponent<AutoPlayHintAsker>();
    if (c.then == Then::kLampSolvedAndKeptOffered)
      asker_->SetKeptOffered({{"Game::Lamp", "the lamp's next puzzle starts from it"}});
    area_log_ = asker_->GetGameObject()->AddComponent<AutoPlayAreaLog>();
    asker_->SetAreaLog(area_log_);
    Step();
  }

  // A face with a collider to pick it by and a view looking as the desk's does.
  Face* MakeFace(const std::string& name, const engine::Vector3& position) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    GameObject* view = GameObject::Create(name + "View", object->GetTransform());
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    return object->AddComponent<Face>();
  }

  // The game scene's hint button (hidden until a stage is ready), hint text and stage row.
  void MakeHintHud() {
    GameObject* button = GameObject::Create("HintButton", hud_->GetTransform());
    button->AddComponent<engine::Image>()->GetRectTransform()->SetSizeDelta({128, 128});
    button->GetTransform()->SetPosition({1800, 1400, 0});
    button->AddComponent<engine::Button>()->OnClick().AddListener(
        [this](engine::BaseEventData*) { hud_->OnHintButton(); });
    button->SetActive(false);
    hud_->SetHintButton(button);
    GameObject* holder = GameObject::Create("HintText", hud_->GetTransform());
    text_ = holder->AddComponent<HintTextManager>();
    GameObject* panel = GameObject::Create("Panel", holder->GetTransform());
    panel->AddComponent<engine::CanvasGroup>();
    text_->SetPanel(panel);
    text_->SetBodyText(MakeLocalizedText("Body", panel));
    auto* row = holder->AddComponent<HintHud>();
    row->SetRow(GameObject::Create("HintRow", holder->GetTransform()));
    hud_->SetHintHud(row);
  }

  // Asks after a checkpoint and steps until the ask is over.
  const AutoPlayHintAskResult& Ask(const std::string& checkpoint) {
    asker_->Queue(checkpoint);
    EXPECT_TRUE(asker_->Begin());
    EXPECT_TRUE(StepUntil([this] { return !asker_->IsAsking(); }, 60 * 60)) << asker_->Status();
    return asker_->Results().back();
  }

  HintManager* hints_ = nullptr;
  HintTextManager* text_ = nullptr;
  HintAskTouchCount* lamp_ = nullptr;
  HintAskTouchCount* crate_ = nullptr;
  AutoPlayHintAsker* asker_ = nullptr;
  AutoPlayAreaLog* area_log_ = nullptr;
};

TEST_P(AutoPlayHintAskTest, AnAskShowsTheStageOrLogsWhatIsWrongWithTheHint) {
  const HintAskCase& c = GetParam();
  const AutoPlayHintAskResult& ask = Ask("Desk open");
  EXPECT_EQ(ask.outcome, c.outcome) << Logged().Dump();
  EXPECT_EQ(ask.place, "Hub");
  EXPECT_EQ(ask.after, "'Desk open'");
  if (c.error[0] == '\0') {
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
    EXPECT_TRUE(ask.faults.empty());
  } else {
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Hint ask after 'Desk open' in Hub: "))
        << Logged().Dump();
    EXPECT_EQ(ask.faults.size(), 1u);
  }
  if (c.then == HintAskCase::Then::kLampSolvedAndKeptOffered) {
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo,
                                  "the hint 'Game::Lamp' is kept offered though its puzzle item is "
                                  "solved: the lamp's next puzzle starts from it"))
        << Logged().Dump();
  }
  if (c.outcome == AskOutcome::kShown) {
    EXPECT_EQ(ask.stage, 0);
    EXPECT_EQ(ask.stage_count, 2);
    EXPECT_EQ(ask.stage_key, "LAMP_H1");
    EXPECT_EQ(ask.hint_key, std::string("Game::") + c.hint_object);
    // (Only the ghost is no object of the scene.)
    EXPECT_EQ(ask.live_in, std::string(c.hint_object) == "Ghost" ? "" : "Game");
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "shown ('LAMP_H1')"));
  }
  // The play goes on as before: the text closed, no finger left down, the delays as they were,
  // and the next touch reaches the item it is meant for.
  EXPECT_FALSE(hints_->IsTextOpen());
  EXPECT_FALSE(text_->IsShowing());
  EXPECT_FALSE(AutoPlayTouches::IsPlaying());
  EXPECT_FLOAT_EQ(hints_->DefaultDelay(), 60.0f);
  EXPECT_FLOAT_EQ(hints_->NextStageDelay(), 30.0f);
  if (c.outcome == AskOutcome::kShown) {
    EXPECT_GT(hints_->Countdown(), 25.0f) << "the next stage keeps its own delay";
  }
  Tap(crate_->GetTransform()->Position());
  EXPECT_EQ(crate_->touches, 1);
  EXPECT_EQ(lamp_->touches, 0);
  // The account of the place counts the ask.
  std::vector<AutoPlayAreaLog::Place> rows = area_log_->Table();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].name, "Hub");
  EXPECT_EQ(rows[0].hint_asks, 1);
  EXPECT_EQ(rows[0].hint_shown, c.outcome == AskOutcome::kShown ? 1 : 0);
  EXPECT_EQ(rows[0].hint_faults, c.error[0] == '\0' ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPlayHintAskTest,
    ::testing::Values(
        HintAskCase{"Found", "Lamp", "LAMP", true, PuzzleItem::kActive, false, AskOutcome::kShown,
                    ""},
        HintAskCase{
            "NoText", "Lamp", "DARK", true, PuzzleItem::kActive, false, AskOutcome::kNoText,
            "the hint 'Game::Lamp' shows no text: its stage key 'DARK_H1' is not in the string "
            "tables"},
        HintAskCase{"PointsAtNothing", "Ghost", "LAMP", false, PuzzleItem::kActive, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Ghost' points at nothing: its scene 'Game' holds no object "
                    "'Ghost'"},
        HintAskCase{
            "Missed", "Lamp", "LAMP", false, PuzzleItem::kActive, false, AskOutcome::kMissed,
            "nothing is shown, though the hint 'Game::Lamp' is available and its puzzle item "
            "is active, but its object carries no HintLink"},
        HintAskCase{"NothingToOffer", "Lamp", "LAMP", true, PuzzleItem::kDisabled, false,
                    AskOutcome::kNothing, ""},
        HintAskCase{"OnAChildFace", "Lamp", "LAMP", true, PuzzleItem::kActive, false,
                    AskOutcome::kShown, "", HintAskCase::Stands::kOnTheShelf},
        HintAskCase{"OnNoFaceReachedByTouch", "Lamp", "LAMP", true, PuzzleItem::kActive, false,
                    AskOutcome::kShown,
                    "the hint 'Game::Lamp' points at an object on no face a player reaches by "
                    "touch from the first face 'Desk'",
                    HintAskCase::Stands::kOnAFaceNoTouchReaches},
        // What a player can act on now.
        HintAskCase{"Solved", "Lamp", "LAMP", true, PuzzleItem::kActive, false, AskOutcome::kShown,
                    "the hint 'Game::Lamp' points at what a player cannot act on now: its puzzle "
                    "item is solved",
                    HintAskCase::Stands::kOnTheDesk, HintAskCase::Then::kLampSolved},
        HintAskCase{"KeptOffered", "Lamp", "LAMP", true, PuzzleItem::kActive, false,
                    AskOutcome::kShown, "", HintAskCase::Stands::kOnTheDesk,
                    HintAskCase::Then::kLampSolvedAndKeptOffered},
        HintAskCase{"Asleep", "Lamp", "LAMP", true, PuzzleItem::kDisabled, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Lamp' points at what a player cannot act on now: its puzzle "
                    "item is asleep (disabled)"},
        HintAskCase{"LockedItem", "Lamp", "LAMP", true, PuzzleItem::kLocked, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Lamp' points at what a player cannot act on now: its puzzle "
                    "item is locked"},
        HintAskCase{"LockedFace", "Shelf", "LAMP", false, PuzzleItem::kActive, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Shelf' points at what a player cannot act on now: its face "
                    "is locked"},
        HintAskCase{"ReceiverWithItsItemNowhere", "Slot", "LAMP", false, PuzzleItem::kActive, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Slot' points at what a player cannot act on now: its receiver "
                    "expects 'Key', which is neither held nor on an awake pickup a player reaches "
                    "by touch",
                    HintAskCase::Stands::kOnTheDesk, HintAskCase::Then::kSlotWithTheKeyNowhere},
        HintAskCase{"ReceiverWithItsItemHeld", "Slot", "LAMP", false, PuzzleItem::kActive, true,
                    AskOutcome::kShown, "", HintAskCase::Stands::kOnTheDesk,
                    HintAskCase::Then::kSlotWithTheKeyHeld},
        HintAskCase{"ReceiverWithItsItemOnAPickup", "Slot", "LAMP", false, PuzzleItem::kActive,
                    true, AskOutcome::kShown, "", HintAskCase::Stands::kOnTheDesk,
                    HintAskCase::Then::kSlotWithTheKeyOnAPickup},
        HintAskCase{"ReceiverWithItsItemOnAPickupNoTouchReaches", "Slot", "LAMP", false,
                    PuzzleItem::kActive, true, AskOutcome::kShown,
                    "its receiver expects 'Key', which is neither held nor on an awake pickup",
                    HintAskCase::Stands::kOnTheDesk,
                    HintAskCase::Then::kSlotWithTheKeyOnAPickupNoTouchReaches},
        HintAskCase{"NoWayToSolve", "Dial", "LAMP", false, PuzzleItem::kActive, true,
                    AskOutcome::kShown,
                    "the hint 'Game::Dial' points at what a player cannot act on now: its level "
                    "data gives it no way to be solved (no zones)",
                    HintAskCase::Stands::kOnTheDesk, HintAskCase::Then::kDialWithoutZones}),
    [](const ::testing::TestParamInfo<HintAskCase>& info) { return std::string(info.param.name); });

// What each stage of the set offered presumes is held to its row at the ask, every stage of it:
// a player who asks again reads the next. (The key is held from the last case on.)
struct PresumedCase {
  const char* name;
  const char* table;
  bool key_held;
  std::vector<std::string> faults;
};

class AutoPlayHintAskPresumesTest : public AutoPlayHintAskTest {
 protected:
  static HintPresumptionTables Tables(const std::string& text) {
    HintPresumptionTables tables;
    std::vector<std::string> faults;
    EXPECT_TRUE(tables.Read(text, "Game.json", &faults));
    EXPECT_TRUE(faults.empty()) << faults.front();
    return tables;
  }
};

TEST_P(AutoPlayHintAskPresumesTest, EveryStageOfTheSetOfferedHoldsOrIsAFault) {
  const std::vector<PresumedCase> cases = {
      {"the second stage, not shown yet, presumes what does not hold",
       R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP", "stages": [[{"notHeld": "Key"}],
           [{"solved": "Game::Lamp"}, {"held": "Key", "state": "Polished"}]]}]})",
       false,
       {"stage 2 of 2 of the hint 'Game::Lamp' (set 'LAMP') presumes {\"solved\": "
        "\"Game::Lamp\"}, which does not hold now: the puzzle item is not solved",
        "stage 2 of 2 of the hint 'Game::Lamp' (set 'LAMP') presumes {\"held\": \"Key\", "
        "\"state\": \"Polished\"}, which does not hold now: the item is never picked up"}},
      {"what cannot be answered fails",
       R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP", "stages": [[{"solved": "Attic::Door"}],
           [{"reached": "Lamp lit"}]]}]})",
       false,
       {"presumes {\"solved\": \"Attic::Door\"}, which does not hold now: it cannot be answered "
        "now: its scene 'Attic' is not loaded",
        "presumes {\"reached\": \"Lamp lit\"}, which does not hold now: the slot has not reached "
        "it"}},
      {"a set without its row",
       R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP_LIT", "stages": [[], []]}]})",
       false,
       {"the set 'LAMP' of the hint 'Game::Lamp' has no row of what its stages presume"}},
      {"a row of another stage count",
       R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP", "stages": [[]]}]})",
       false,
       {"tells 1 stage(s), but the set has 2 text(s)"}},
      {"every stage holds",
       R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP", "stages": [[{"held": "Key"}],
           [{"unsolved": "Game::Lamp"}, {"awake": "Game::Crate"}, {"unlocked": "Game::Desk"},
            {"notCollected": "Coin"}]]}]})",
       true,
       {}},
  };
  for (const PresumedCase& c : cases) {
    SCOPED_TRACE(c.name);
    asker_->SetTables(Tables(c.table));
    if (c.key_held && !inventory_->IsHeld("Key")) Collect("Key");
    Logged().Clear();
    const AutoPlayHintAskResult& ask = Ask(c.name);
    EXPECT_EQ(ask.outcome, AskOutcome::kShown) << Logged().Dump();
    ASSERT_EQ(ask.faults.size(), c.faults.size()) << Logged().Dump();
    for (size_t i = 0; i < c.faults.size(); ++i)
      EXPECT_NE(ask.faults[i].find(c.faults[i]), std::string::npos) << ask.faults[i];
  }
}

// Each ask that showed a hint waits for a later touch of its object, or of a stand-in its row
// names; a touch elsewhere follows none.
TEST_P(AutoPlayHintAskPresumesTest, AnAskIsFollowedByALaterTouchOfItsObjectOrItsStandIn) {
  asker_->SetTables(Tables(R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP",
                                "stages": [[], []], "followedBy": ["Game::Crate"]}]})"));
  Ask("Desk open");
  ASSERT_EQ(area_log_->AwaitedFollows().size(), 1u);
  EXPECT_EQ(area_log_->AwaitedFollows()[0].keys,
            (std::vector<std::string>{"Game::Lamp", "Game::Crate"}));
  Ask("Drawer open");
  Tap(crate_->GetTransform()->Position());
  EXPECT_TRUE(area_log_->AwaitedFollows().empty());
  EXPECT_EQ(area_log_->FollowedAsks(), 2);

  asker_->SetTables(Tables(R"({"sets": [{"hint": "Game::Lamp", "set": "LAMP",
                                "stages": [[], []]}]})"));
  Ask("Lid open");
  Tap(crate_->GetTransform()->Position());
  EXPECT_EQ(area_log_->AwaitedFollows().size(), 1u) << "the crate stands in for nothing now";
  Tap(lamp_->GetTransform()->Position());
  EXPECT_TRUE(area_log_->AwaitedFollows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lamp, AutoPlayHintAskPresumesTest,
    ::testing::Values(HintAskCase{"Found", "Lamp", "LAMP", true, PuzzleItem::kActive, false,
                                  AskOutcome::kShown, ""}),
    [](const ::testing::TestParamInfo<HintAskCase>& info) { return std::string(info.param.name); });

// A hint made available whose object nothing can flag is never a candidate: an ask that shows
// nothing names it, unless the tables list it silent.
TEST_P(AutoPlayHintAskPresumesTest, AnAskThatShowsNothingNamesAHintThatCanNeverBeACandidate) {
  GameObject* sign = GameObject::CreateIn(game_scene_, "Sign");
  sign->AddComponent<HintLink>();
  hints_->AddHint("Game::Sign", true);
  lamp_->SetState(PuzzleItem::kDisabled);
  Step();
  asker_->SetTables(Tables(R"({"sets": []})"));
  const AutoPlayHintAskResult& ask = Ask("Sign up");
  EXPECT_EQ(ask.outcome, AskOutcome::kNothing);
  ASSERT_EQ(ask.faults.size(), 1u) << Logged().Dump();
  EXPECT_EQ(ask.faults[0],
            "nothing is shown, though the hint 'Game::Sign' is available but can never become a "
            "candidate: its object carries only HintLink, nothing that sets a puzzle flag (bind it "
            "to the puzzle item or face its text leads to, or list it silent)");
  asker_->SetTables(
      Tables(R"({"silent": [{"hint": "Game::Sign", "why": "a sign to read, nothing to do"}]})"));
  EXPECT_TRUE(Ask("Sign read").faults.empty()) << Logged().Dump();
}

// A player stuck again asks again: the next stage, after its own delay shortened as before.
class AutoPlayHintAskAgainTest : public AutoPlayHintAskTest {};

TEST_P(AutoPlayHintAskAgainTest, ASecondAskShowsTheNextStageAndTheLastOneStays) {
  EXPECT_EQ(Ask("Desk open").stage_key, "LAMP_H1");
  EXPECT_EQ(Ask("Drawer open").stage_key, "LAMP_H2");
  const AutoPlayHintAskResult& third = Ask("Lid open");
  EXPECT_EQ(third.outcome, AskOutcome::kShown);
  EXPECT_EQ(third.stage_key, "LAMP_H2") << "the last stage is shown again";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  // A ready last stage whose button is hidden can never be asked for: a fault.
  hud_->SetHintButtonVisible(false);
  const AutoPlayHintAskResult& hidden = Ask("Button hidden");
  EXPECT_EQ(hidden.outcome, AskOutcome::kNotShown);
  ASSERT_EQ(hidden.faults.size(), 1u);
  EXPECT_EQ(hidden.faults[0],
            "stage 2 of 2 of the hint 'Game::Lamp' is ready, but the hint button is hidden");
  EXPECT_FLOAT_EQ(hints_->DefaultDelay(), 60.0f);
  EXPECT_FLOAT_EQ(hints_->NextStageDelay(), 30.0f);
  EXPECT_EQ(area_log_->Table()[0].hint_shown, 3);
  EXPECT_EQ(area_log_->Table()[0].hint_keys, std::vector<std::string>{"Game::Lamp"});
}

INSTANTIATE_TEST_SUITE_P(
    Lamp, AutoPlayHintAskAgainTest,
    ::testing::Values(HintAskCase{"Found", "Lamp", "LAMP", true, PuzzleItem::kActive, false,
                                  AskOutcome::kShown, ""}),
    [](const ::testing::TestParamInfo<HintAskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cindral
