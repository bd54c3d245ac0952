/*
 * Acts out a player's request for a hint: it waits for the text panel to be free, taps the HUD's
 * hint button, reads the text that opens and taps it shut, recording as faults whatever a player
 * would trip over. Checkpoints queued by Queue are merged by Begin into one ask, which Update then
 * moves on frame by frame through its phases until Finish records the result, or Defer puts the
 * checkpoints back in the queue. The phases share ask_, the result being built, and the counters
 * waited_, taps_ and since_tap_. Hint delays shortened during the stage wait are saved by
 * PressQuickHints and put back by RestoreDelays. Apart from asks, touches, drops and camera
 * arrivals are passed to the area log, which matches them against the hints shown earlier.
 */
#include "game/platform/autoplay/AutoPlayHintAsk.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/camera/FaceReach.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRefusal.h"
#include "game/frontend/Localization.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/playeraids/HintFlagSources.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/WayToSolve.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {

using engine::Str;
using Outcome = AutoPlayHintAskResult::Outcome;

namespace {

// What the debug page shortens the countdown to.
constexpr float kQuickSeconds = 1.0f;
// Game seconds a text that is no hint's (a tutorial's, the hint help) may keep the panel.
constexpr float kOtherTextWaitLimit = 10.0f;
// Game seconds after a tap's end for the text to open before the button is tapped again, and
// the taps an ask makes at most.
constexpr float kRetapSeconds = 1.0f;
constexpr int kMostTaps = 3;

// Both out parameters may be null, as the passes over all hints leave them.
engine::GameObject* LiveObject(const std::string& key, std::string* scene_name, std::string* why) {
  return HintPresumptionTables::LiveObject(key, scene_name, why);
}

// Empty when the object stands on a face a player reaches by touch from its scene's first face,
// or from the face the camera is on (where the graphs' moves have brought the player); else
// where the walk started. A scene without a first face is not judged.
std::string Unreachable(const engine::GameObject& object) {
  engine::Scene* scene = object.GetScene();
  Face* first = scene != nullptr ? LevelSceneInfo::FirstFaceOf(*scene) : nullptr;
  // Callers read an empty string as "reachable", so an object that cannot be judged raises no
  // fault.
  if (first == nullptr) return std::string();
  std::vector<Face*> from = {first};
  CindralController* controller = CindralController::Instance();
  Face* current = controller != nullptr ? controller->CurrentFace() : nullptr;
  // A current face in another scene says nothing about this object, and the first face is not
  // added twice. The list therefore holds two faces only when current is set, which the message
  // below relies on.
  if (current != nullptr && current != first && current->GetGameObject()->GetScene() == scene)
    from.push_back(current);
  if (FaceHolding(FacesReachedByTouch(from), object) != nullptr) return std::string();
  std::string where = Str("from the first face '", first->GetGameObject()->Name(), "'");
  if (from.size() > 1)
    where += Str(" or from '", current->GetGameObject()->Name(), "', where the camera is");
  return where;
}

// Whether a player can get the item: it is held, or an awake pickup of it stands on a face a
// player reaches by touch (a pickup whose object a view hides for now counts).
bool ItemWithinReach(const std::string& item) {
  // Without an inventory nothing is held, and the pickups alone decide.
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory != nullptr && inventory->IsHeld(item)) return true;
  // The name and state tests come before the walk over the faces, so that walk is made only for
  // awake pickups of the wanted item.
  for (InventoryItemPickup* pickup : engine::FindObjectsOfType<InventoryItemPickup>(true))
    if (pickup->ItemName() == item && pickup->IsActive() && !pickup->IsSolved() &&
        Unreachable(*pickup->GetGameObject()).empty())
      return true;
  return false;
}

// Parts "'a'" and "'b'" with " or " give "'a' or 'b'". The separator is left out while the text is
// still empty, so an empty first part would get none after it; the callers pass quoted names,
// which are never empty.
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

}  // namespace

std::string AutoPlayHintAsker::SceneHolding(const std::string& key, std::string* why) {
  std::string scene;
  LiveObject(key, &scene, why);
  return scene;
}

// Finds hints that are available and whose object is in play right now, yet whose puzzle_active
// flag is not set. Each entry returned is the tail of a sentence, which Finish puts after "nothing
// is shown, though the hint".
std::vector<std::string> AutoPlayHintAsker::MissedHints(const HintManager& hints) {
  std::vector<std::string> missed;
  for (const auto& [key, entry] : hints.Entries()) {
    if (!entry.available || entry.puzzle_active) continue;
    engine::GameObject* object = LiveObject(key, nullptr, nullptr);
    // A hint whose object is not found live cannot be judged here and is passed over.
    if (object == nullptr) continue;
    const char* why_offered = nullptr;
    auto* item = object->GetComponent<PuzzleItem>();
    auto* face = object->GetComponent<Face>();
    // A puzzle item outranks the face: an object with a sleeping item and an unlocked face is not
    // counted as missed, since the face is asked only when there is no item.
    if (item != nullptr && item->IsActive()) {
      why_offered = "its puzzle item is active";
    } else if (item == nullptr && face != nullptr && !face->LockedFlag()) {
      why_offered = "its face is unlocked";
    }
    if (why_offered == nullptr) continue;
    auto* link = object->GetComponent<HintLink>();
    // Goes from the missing link to the wrong key, and each case relies on the ones before it
    // having failed: the link is known to exist before its key is read.
    std::string reason = link == nullptr       ? std::string("its object carries no HintLink")
                         : link->Key().empty() ? std::string("its HintLink names no hint")
                         : link->Key() != key  ? Str("its HintLink names '", link->Key(), "'")
                                               : std::string("its puzzle never flagged it");
    missed.push_back(Str("'", key, "' is available and ", why_offered, ", but ", reason));
  }
  return missed;
}

// Unlike MissedHints this does not ask whether the object is in play now, but whether anything on
// it could flag the hint at all. Hints the tables list as silent are left out, so such a hint is
// accepted by giving it a row there.
std::vector<std::string> AutoPlayHintAsker::NeverCandidates(const HintManager& hints,
                                                            const HintPresumptionTables& tables) {
  std::vector<std::string> never;
  for (const auto& [key, entry] : hints.Entries()) {
    if (!entry.available || entry.puzzle_active || tables.Silent(key) != nullptr) continue;
    engine::GameObject* object = LiveObject(key, nullptr, nullptr);
    if (object == nullptr) continue;
    std::string why = HintFlagSources::WhyNeverFlagged(*object);
    if (!why.empty())
      never.push_back(Str("'", key, "' is available but can never become a candidate: ", why,
                          " (bind it to the puzzle item or face its text leads to, or list it "
                          "silent)"));
  }
  return never;
}

// Marks the tables as read too, so that Tables() does not load the resources over the ones given
// here.
void AutoPlayHintAsker::SetTables(HintPresumptionTables tables) {
  tables_ = std::move(tables);
  tables_read_ = true;
}

const HintPresumptionTables& AutoPlayHintAsker::Tables() {
  if (tables_read_) return tables_;
  // Set before loading, so that a missing or faulty table is reported once and not again at each
  // ask; an empty result is kept like any other.
  tables_read_ = true;
  std::vector<std::string> faults;
  tables_ = HintPresumptionTables::FromResources(&faults);
  for (const std::string& fault : faults)
    engine::Log::Error(
        engine::OneLine(Str(AutoPlayRunner::kLogPrefix, "The hint presumption table ", fault)),
        this);
  if (tables_.Empty())
    AutoPlayRunner::Log(Str("No hint presumption table in the resources' '",
                            HintPresumptionTables::kResourceFolder,
                            "': the asks hold no hint text to what it presumes"));
  return tables_;
}

// Compares what the shown hint's set takes for granted with the state of the game. WaitForText
// calls it once the text is fully up, so the state judged is the one the player reads the text in.
void AutoPlayHintAsker::CheckPresumptions(const HintEntry& offered) {
  // Cleared ahead of the early returns: Finish hands these keys to the area log, and those of an
  // earlier hint must not go along.
  followed_by_.clear();
  const HintPresumptionTables& tables = Tables();
  if (tables.Empty()) return;
  const std::string set = offered.ActiveSet();
  const HintSetRow* row = tables.Row(offered.key, set);
  // Set even when the row is missing, so that a result tells "checked, but without a row" from "no
  // tables to check with".
  ask_.presumptions_checked = true;
  if (row == nullptr) {
    ask_.without_row = true;
    Fault(Str("the set '", set, "' of the hint '", offered.key,
              "' has no row of what its stages presume (", HintPresumptionTables::kResourceFolder,
              ")"));
    return;
  }
  followed_by_ = row->followed_by;
  // A wrong count does not end the check. With a row of 2 stages for a set of 3 texts, the
  // mismatch is one fault and the 2 stages are still tested.
  if (static_cast<int>(row->stages.size()) != offered.stage_count)
    Fault(Str("the row of the set '", set, "' of the hint '", offered.key, "' (", row->file,
              ") tells ", row->stages.size(), " stage(s), but the set has ", offered.stage_count,
              " text(s)"));
  // Every stage: a player who asks again reads the next.
  for (size_t stage = 0; stage < row->stages.size(); ++stage) {
    // Each presumption that fails is a fault of its own and adds one to the count. Stages are
    // counted from 0 here and from 1 in the message.
    for (const HintPresumption& presumption : row->stages[stage]) {
      std::string why = HintPresumptionTables::WhyNot(presumption);
      if (why.empty()) continue;
      ++ask_.presumptions_failed;
      Fault(Str("stage ", stage + 1, " of ", row->stages.size(), " of the hint '", offered.key,
                "' (set '", set, "') presumes ", presumption.ToString(),
                ", which does not hold now: ", why));
    }
  }
}

// Hooks the asker up to the touches and inventory drops that receivers observe; camera arrivals
// have no handler here and are polled by WatchArrivals.
void AutoPlayHintAsker::Start() {
  // Handlers owned by the asker: they go with it.
  touch_observed_ = TouchInterface::TouchObserved().Add(
      this, [this](engine::Object* sender, const engine::EventArgs&) {
        // Observations from a sender of another type are passed over.
        if (auto* receiver = dynamic_cast<TouchInterface*>(sender))
          NoteActedOn(*receiver->GetGameObject());
      });
  drop_observed_ = InventoryManager::DropObserved().Add(
      this, [this](engine::Object* sender, const InventoryManager::DropObservedArgs&) {
        if (auto* receiver = dynamic_cast<engine::Component*>(sender))
          NoteActedOn(*receiver->GetGameObject());
      });
}

// Tells the area log what the player's play has just acted on, so that it can settle the hints
// whose follow-up it awaits. Touches, drops and arrivals all come through here.
void AutoPlayHintAsker::NoteActedOn(const engine::GameObject& object) {
  AutoPlayAreaLog* log = area_log_.Get();
  // With no follow-up awaited there is nothing to match, and the walk up the parents is spared.
  if (log == nullptr || log->AwaitedFollows().empty()) return;
  engine::Scene* scene = object.GetScene();
  if (scene == nullptr) return;
  // The object and those it stands under: a dial's grip is the dial's.
  std::vector<std::string> keys;
  // For a touched grip under a dial the list holds the grip's key first, then the dial's, then
  // those of the objects above, all under the scene of the touched object.
  for (const engine::Transform* at = object.GetTransform(); at != nullptr; at = at->Parent())
    keys.push_back(CrossSceneReference::MakeKey(scene->Name(), at->GetGameObject()->Name()));
  log->ActedOn(keys);
}

// Counts the camera's arrival at a face as acting on that face, since a hint may lead to a place
// rather than to a touch.
void AutoPlayHintAsker::WatchArrivals() {
  CindralController* controller = CindralController::Instance();
  Face* face = controller != nullptr ? controller->CurrentFace() : nullptr;
  // While the camera is still on its way the face is not noted; a later frame picks it up.
  if (face == nullptr || !face->HasCameraArrived()) return;
  // Staying on a face counts once. Leaving it and coming back without arriving at another face in
  // between does not count again, as arrived_at_ still holds it.
  if (face == arrived_at_.Get()) return;
  arrived_at_ = face;
  NoteActedOn(*face->GetGameObject());
}

// The hints the game keeps offered while a player cannot act on them yet.
const std::vector<AutoPlayHintAsker::KeptOffered>& AutoPlayHintAsker::GameKeptOffered() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<KeptOffered> rows = {
      // Its buttons and the pickup beside them wake together; the pickup's message makes the
      // combo's hint available whether or not the combo is solved, and a solved combo stays
      // active (its group could un-solve it) until the first object's solve disables it.
      {"Study::STU_DeskObject231",
       "the desk's pickup beside it makes its hint available, solved or not, and it stays active "
       "until the first object it shows is solved"},
      // Drawn onto its mark the cage tower is solved and stays awake, and its hint's last set
      // leads on to the second curve slider beside it until that one's solve retires it.
      {"Japan::DragonCurveSlider",
       "the cage tower stays awake once drawn onto its mark, and its last hint set leads to the "
       "second curve slider beside it, whose solve takes the hint away"},
  };
  return rows;
}

// Gives the first reason found why a player could do nothing with the object, worded to follow
// "cannot act on now:", or an empty string when there is none. A puzzle item decides ahead of the
// face: the face's lock is looked at only on an object without an item.
std::string AutoPlayHintAsker::CannotActOn(const engine::GameObject& object) {
  if (const auto* item = object.GetComponent<PuzzleItem>()) {
    if (item->IsSolved()) return "its puzzle item is solved";
    const int state = item->GetState();
    if (state == PuzzleItem::kDisabled) return "its puzzle item is asleep (disabled)";
    if (state == PuzzleItem::kLocked) return "its puzzle item is locked";
    // One expected item within reach is enough: if the receiver takes 'A' or 'B' and only 'B' is
    // held, there is no complaint. A receiver that lists no items is not judged by this test.
    if (const auto* receiver = dynamic_cast<const PuzzleItemReceiveInventory*>(item)) {
      const std::vector<std::string>& expected = receiver->ExpectedItems();
      if (!expected.empty() && std::none_of(expected.begin(), expected.end(), ItemWithinReach)) {
        std::vector<std::string> quoted;
        for (const std::string& name : expected) quoted.push_back(Str("'", name, "'"));
        return Str("its receiver expects ", Joined(quoted, " or "),
                   ", which is neither held nor on an awake pickup a player reaches by touch");
      }
    }
  } else if (const auto* face = object.GetComponent<Face>(); face != nullptr && face->LockedFlag()) {
    return "its face is locked";
  }
  // Comes last and holds for items and faces alike: the object's present state allows acting on
  // it, but its data may still leave it without a solution.
  if (std::string lacks = NoWayToSolve(object); !lacks.empty())
    return Str("its level data gives it no way to be solved (", lacks, ")");
  return std::string();
}

std::string AutoPlayHintAsker::PlaceNow() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return "(no game)";
  return controller->IsInSubLevel() ? controller->CurrentAreaSceneName()
                                    : std::string(AutoPlayRunner::kHubAreaName);
}

void AutoPlayHintAsker::SetAreaLog(AutoPlayAreaLog* log) { area_log_ = log; }

// May be called while an ask is running; the name then waits for the next Begin.
void AutoPlayHintAsker::Queue(const std::string& checkpoint) { pending_.push_back(checkpoint); }

// Starts one ask for all the checkpoints queued so far, so 'A' and 'B' queued together lead to a
// single tap and a single result. False, with nothing changed, when the queue is empty or an ask
// is under way.
bool AutoPlayHintAsker::Begin() {
  if (pending_.empty() || IsAsking()) return false;
  ask_ = AutoPlayHintAskResult{};
  ask_.place = PlaceNow();
  std::vector<std::string> quoted;
  for (const std::string& name : pending_) quoted.push_back(Str("'", name, "'"));
  ask_.after = Joined(quoted, ", ");
  // Kept apart from the queue so that Defer can put the names back. The clear below is needed
  // because a moved-from vector has no guaranteed content.
  asking_for_ = std::move(pending_);
  pending_.clear();
  followed_by_.clear();
  shortened_ = false;
  waited_ = 0.0f;
  taps_ = 0;
  // A text up already (a tutorial's, the hint help) goes first, as a player would wait for it.
  phase_ = Phase::kOtherText;
  return true;
}

std::string AutoPlayHintAsker::Lead() const {
  return engine::OneLine(Str("Hint ask after ", ask_.after, " in ", ask_.place));
}

// The text continues a sentence about waiting, and is empty when no ask is under way.
std::string AutoPlayHintAsker::Status() const {
  switch (phase_) {
    case Phase::kIdle:
      return std::string();
    case Phase::kOtherText:
      return Str("the hint ask after ", ask_.after, " to find the text panel free");
    case Phase::kStage:
      return Str("the stage of the hint '", ask_.hint_key, "' to be ready");
    case Phase::kOpening:
      return Str("the text of the hint '", ask_.hint_key, "' to open");
    case Phase::kClosing:
      return Str("the text of the hint '", ask_.hint_key, "' to close");
  }
  return std::string();
}

// To be called once a frame: it adds that frame's game time to the wait and runs one step of the
// current phase.
void AutoPlayHintAsker::Update() {
  // Ahead of the idle return, because the follow-up of a hint is awaited after its ask has
  // finished.
  WatchArrivals();
  if (phase_ == Phase::kIdle) return;
  // Starts again from zero when the stage, opening and closing phases are entered. A hint chosen
  // anew during the stage wait does not reset it, so all choices of one ask share the same limit.
  waited_ += engine::Time::DeltaTime();
  switch (phase_) {
    case Phase::kOtherText: {
      HintTextManager* text = HintTextManager::Instance();
      // A panel told to hide is still busy until it has faded out completely. Past the limit the
      // ask goes on even with the text up.
      bool free = text == nullptr || (!text->IsShowing() && text->Alpha() <= 0.0f);
      if (!free && waited_ <= kOtherTextWaitLimit) return;
      waited_ = 0.0f;
      Choose();
      return;
    }
    case Phase::kStage:
      WaitForStage();
      return;
    case Phase::kOpening:
      WaitForText();
      return;
    case Phase::kClosing:
      WaitForClose();
      return;
    case Phase::kIdle:
      return;
  }
}

// Ends the ask without a result and leaves its checkpoints to a later Begin.
void AutoPlayHintAsker::Defer() {
  phase_ = Phase::kIdle;
  // Older names stay ahead: deferring an ask for 'A' while 'B' was queued leaves 'A', 'B'.
  asking_for_.insert(asking_for_.end(), pending_.begin(), pending_.end());
  pending_ = std::move(asking_for_);
  asking_for_.clear();
}

// Gives up the queued checkpoints with one log line and no result. An ask already under way is not
// touched, and neither is what was queued during it.
void AutoPlayHintAsker::Drop(const std::string& why) {
  if (pending_.empty() || IsAsking()) return;
  std::vector<std::string> quoted;
  for (const std::string& name : pending_) quoted.push_back(Str("'", name, "'"));
  AutoPlayRunner::Log(
      engine::OneLine(Str("Hint ask after ", Joined(quoted, ", "), " not made: ", why)));
  pending_.clear();
}

// Adds the fault to the ask's result as well as to the log. Finish copies ask_ into the results,
// so a fault has to be raised before that copy to be part of it.
void AutoPlayHintAsker::Fault(const std::string& what) {
  ask_.faults.push_back(what);
  engine::Log::Error(engine::OneLine(Str(AutoPlayRunner::kLogPrefix, Lead(), ": ", what)), this);
}

// Settles which hint the ask is about and checks that it leads somewhere useful. A hint that
// points at the wrong thing is a fault but is still asked for, as the player would see its text
// all the same; only a missing hint or a missing text ends the ask here.
void AutoPlayHintAsker::Choose() {
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) {
    ask_.note = "there is no hint manager";
    Finish(Outcome::kNothing);
    return;
  }
  if (!HintManager::HintsEnabled()) {
    ask_.note = "hints are off in the options";
    Finish(Outcome::kNothing);
    return;
  }
  const HintEntry* current = hints->CurrentHint();
  if (current == nullptr) {
    // Only the outcome is chosen from the missed hints here; Finish lists them again and raises a
    // fault for each.
    Finish(MissedHints(*hints).empty() ? Outcome::kNothing : Outcome::kMissed);
    return;
  }
  ask_.hint_key = current->key;
  ask_.stage_count = current->stage_count;
  std::string why;
  // Also fills in the scene that the result line names as the one the object is live in.
  engine::GameObject* object = LiveObject(current->key, &ask_.live_in, &why);
  if (object == nullptr) {
    Fault(Str("the hint '", current->key, "' points at nothing: ", why));
  } else if (std::string from = Unreachable(*object); !from.empty()) {
    Fault(Str("the hint '", current->key, "' points at an object on no face a player reaches by ",
              "touch ", from));
  } else if (std::string why_not = CannotActOn(*object); !why_not.empty()) {
    // A hint listed as kept offered gets a log line with its reason in place of a fault. The list
    // excuses only this test, not an object that is missing or out of reach.
    auto kept = std::find_if(kept_offered_.begin(), kept_offered_.end(),
                             [&](const KeptOffered& row) { return current->key == row.key; });
    if (kept == kept_offered_.end())
      Fault(Str("the hint '", current->key, "' points at what a player cannot act on now: ",
                why_not));
    else
      AutoPlayRunner::Log(engine::OneLine(Str(Lead(), ": the hint '", current->key,
                                              "' is kept offered though ", why_not, ": ",
                                              kept->why)));
  }
  // With no text there is no stage to wait for, so the ask ends at once.
  if (current->stage_count == 0) {
    std::string set = current->ActiveSet();
    Fault(set.empty() ? Str("the hint '", current->key, "' shows no text: it has no hint set")
                      : Str("the hint '", current->key, "' shows no text: its stage key '",
                            HintManager::StageKey(set, 0), "' is not in the string tables"));
    Finish(Outcome::kNoText);
    return;
  }
  // The phase is set before the call because the call may already move on to the opening phase or
  // finish. Calling it right away lets a stage that is ready be tapped in this same frame.
  phase_ = Phase::kStage;
  WaitForStage();
}

// Waits until the hint's newest stage is ready, cutting long countdowns short through the debug
// menu, and then taps the button.
void AutoPlayHintAsker::WaitForStage() {
  HintManager* hints = HintManager::Instance();
  HudRoot* hud = HudRoot::Instance();
  if (hints == nullptr || hud == nullptr) {
    Fault("the hint manager or the HUD went away while the stage was awaited");
    Finish(Outcome::kNotShown);
    return;
  }
  const HintEntry* current = hints->CurrentHint();
  // Choose takes over the new key before it calls back here, so the inner call finds a match and
  // the two do not go on calling each other.
  if (current == nullptr || current->key != ask_.hint_key) {
    // Chosen anew meanwhile (a graph's step, a puzzle gone idle): the ask is of the new choice.
    RestoreDelays();
    Choose();
    return;
  }
  engine::GameObject* button = hud->HintButton();
  if (button == nullptr) {
    RestoreDelays();
    Fault("the HUD has no hint button");
    Finish(Outcome::kNotShown);
    return;
  }
  // The newest stage, once it is ready; with none to come, the last one again.
  const bool more = hints->Countdown() > 0.0f && hints->Stage() + 1 < current->stage_count;
  if (hints->Stage() >= 0 && !more && !button->ActiveInHierarchy()) {
    // A ready stage with no stage to come is offered on the button or never: the player is
    // left without it.
    RestoreDelays();
    Fault(Str("stage ", hints->Stage() + 1, " of ", current->stage_count, " of the hint '",
              current->key, "' is ready, but the hint button is hidden"));
    Finish(Outcome::kNotShown);
    return;
  }
  // A gesture still being played has to end first, or the tap would fall into the middle of it.
  if (hints->Stage() >= 0 && !more && !AutoPlayTouches::IsPlaying()) {
    if (!TouchRefusal::WhyTouchesAreRefused().empty()) {
      // The play frees the touches first (a message to close, a graph's block).
      RestoreDelays();
      Defer();
      return;
    }
    // What was shortened is back before the player reads: the next stage keeps its own delay.
    RestoreDelays();
    // The tap has raised its own fault when it returns false, so only the outcome is left to set.
    if (!TapHintButton()) {
      Finish(Outcome::kNotShown);
      return;
    }
    phase_ = Phase::kOpening;
    waited_ = 0.0f;
    return;
  }
  // Pressed only while the countdown stands above the shortened value, so not on every frame; a
  // countdown that is set high again is cut again.
  if (hints->Countdown() > kQuickSeconds && !PressQuickHints()) {
    Finish(Outcome::kNotShown);
    return;
  }
  if (waited_ <= kStageWaitLimit) return;
  RestoreDelays();
  Fault(Str("the hint '", ask_.hint_key, "' offered no ", hints->Stage() >= 0 ? "further " : "",
            "stage within ", kStageWaitLimit, " s (its countdown stands at ", hints->Countdown(),
            " s)"));
  Finish(Outcome::kNotShown);
}

// Waits for the tapped text to be fully up, records what it shows and taps it shut. Nothing is
// judged while the tap is still being played.
void AutoPlayHintAsker::WaitForText() {
  if (AutoPlayTouches::IsPlaying()) return;
  HintManager* hints = HintManager::Instance();
  HintTextManager* text = HintTextManager::Instance();
  if (hints != nullptr && text != nullptr && hints->IsTextOpen() && text->IsShowing() &&
      text->Alpha() >= 1.0f) {
    // The hint may have changed between the tap and the opening; the result names the one current
    // now.
    if (const HintEntry* current = hints->CurrentHint()) {
      ask_.hint_key = current->key;
      ask_.stage_count = current->stage_count;
    }
    ask_.stage = hints->ShownStage();
    // The panel's text is a string table key, so what is recorded is what the panel was really
    // given, and the lookup below tells whether it has a translation.
    ask_.stage_key = text->Text();
    if (const HintEntry* current = hints->CurrentHint()) CheckPresumptions(*current);
    if (!Localization::Has(ask_.stage_key))
      Fault(Str("the hint '", ask_.hint_key, "' shows no text: its stage key '", ask_.stage_key,
                "' is not in the string tables"));
    // The closing tap makes this 4, and WaitForClose taps again while it is below 6, so closing
    // gets up to 3 taps however many the opening took.
    taps_ = kMostTaps;  // the closing taps count on from here
    if (!TapHintButton()) {
      // The text has been read by now, so a closing tap that cannot be made does not turn the
      // outcome into "not shown".
      Finish(Outcome::kShown);
      return;
    }
    phase_ = Phase::kClosing;
    waited_ = 0.0f;
    return;
  }
  // Runs only between gestures, because of the return at the top, and TapHintButton sets it back
  // to zero: it measures the time since the last tap ended.
  since_tap_ += engine::Time::DeltaTime();
  // A tap the button did not take (the HUD busy the frame it came) is tried again, as a player
  // would tap again.
  if (hints != nullptr && !hints->IsTextOpen() && since_tap_ > kRetapSeconds && taps_ < kMostTaps) {
    if (!TapHintButton()) Finish(Outcome::kNotShown);
    return;
  }
  // After the third tap this gives up 1 s later if no text has opened. A text that is open but
  // still fading in is given until the overall limit instead, which the next line sees to.
  if (waited_ <= kTextWaitLimit && since_tap_ <= kRetapSeconds) return;
  if (waited_ <= kTextWaitLimit && hints != nullptr && hints->IsTextOpen()) return;
  std::string refused = TouchRefusal::WhyTouchesAreRefused();
  Fault(Str("the hint button took none of ", taps_, " taps: no text opened",
            refused.empty() ? std::string() : Str(" (", refused, ")")));
  Finish(Outcome::kNotShown);
}

// Waits for the text to be gone. The outcome is "shown" on every path, since the text was read
// before this phase began; a text that stays up only adds a fault.
void AutoPlayHintAsker::WaitForClose() {
  if (AutoPlayTouches::IsPlaying()) return;
  HintManager* hints = HintManager::Instance();
  HintTextManager* text = HintTextManager::Instance();
  // A manager that has gone away has no text left to close and counts as closed.
  bool closed = (hints == nullptr || !hints->IsTextOpen()) &&
                (text == nullptr || (!text->IsShowing() && text->Alpha() <= 0.0f));
  if (closed) {
    Finish(Outcome::kShown);
    return;
  }
  since_tap_ += engine::Time::DeltaTime();
  // Still fully shown, not asked to hide: the closing tap was not taken.
  if (text != nullptr && text->IsShowing() && text->Alpha() >= 1.0f && since_tap_ > kRetapSeconds &&
      taps_ < 2 * kMostTaps) {
    if (!TapHintButton()) Finish(Outcome::kShown);
    return;
  }
  if (waited_ <= kTextWaitLimit) return;
  Fault(Str("the text of the hint '", ask_.hint_key, "' did not close within ", kTextWaitLimit,
            " s of the second tap on the hint button"));
  Finish(Outcome::kShown);
}

// Hands a tap on the hint button to the touch player and returns at once; the tap itself is played
// afterwards, which is why the callers wait on IsPlaying. On false the fault is already recorded,
// and the caller only has to finish.
bool AutoPlayHintAsker::TapHintButton() {
  HudRoot* hud = HudRoot::Instance();
  engine::GameObject* button = hud != nullptr ? hud->HintButton() : nullptr;
  if (button == nullptr) {
    Fault("the HUD has no hint button");
    return false;
  }
  std::string why;
  std::optional<engine::Vector2> at = AutoPlayTouches::ScreenPointOfUi(button, &why);
  // Null either because the button has no point on the screen or because no touch player could be
  // made; only the first case has a reason to add to the message.
  AutoPlayTouches* touches = at ? AutoPlayTouches::Make() : nullptr;
  if (touches == nullptr) {
    Fault(Str("the hint button cannot be tapped", at ? std::string() : Str(": ", why)));
    return false;
  }
  AutoPlayGesture tap = AutoPlayTouches::Tap(*at);
  tap.name = "tap on the hint button";
  // A fading HUD takes no touches.
  tap.start_when = [] {
    // Looked up anew because this runs after the function has returned. With no HUD left the tap
    // starts rather than waiting for a fade that cannot end.
    HudRoot* now = HudRoot::Instance();
    return now == nullptr || !now->IsFading();
  };
  tap.start_when_text = "the HUD to finish fading";
  touches->Play(std::move(tap));
  taps_ += 1;
  since_tap_ = 0.0f;
  return true;
}

// Shortens the hint countdown by invoking the debug menu's own entry, after saving the values
// RestoreDelays needs.
bool AutoPlayHintAsker::PressQuickHints() {
  HintManager* hints = HintManager::Instance();
  std::shared_ptr<DebugMenuPage> page =
      DebugMenu::FindOrCreatePage(HintManager::kDebugPageName, false);
  std::shared_ptr<DebugMenuEntry> entry =
      page != nullptr ? page->FindEntry(HintManager::kDebugQuickText) : nullptr;
  if (hints == nullptr || entry == nullptr) {
    Fault(Str("the debug menu has no entry '", HintManager::kDebugQuickText, "' on its page '",
              HintManager::kDebugPageName, "'"));
    return false;
  }
  // Saved on the first press only. A second press would otherwise save the values already
  // shortened, and these would then be "restored" for the rest of the game.
  if (!shortened_) {
    saved_default_delay_ = hints->DefaultDelay();
    saved_next_stage_delay_ = hints->NextStageDelay();
    saved_countdown_ = hints->Countdown();
    shortened_ = true;
  }
  entry->Invoke();
  return true;
}

// Does nothing unless a press has shortened the delays, so it can be called on any way out of the
// stage wait, more than once.
void AutoPlayHintAsker::RestoreDelays() {
  if (!shortened_) return;
  shortened_ = false;
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) return;
  // The countdown is put back only while the first stage is still to come: saved at 90 s and now
  // at 0.4 s, it returns to 90 s. Once a stage has come the running countdown is left alone.
  hints->SetDefaultDelay(saved_default_delay_);
  hints->SetNextStageDelay(saved_next_stage_delay_);
  // A stage that has not come yet waits as long as it would have.
  if (hints->Stage() < 0 && hints->Countdown() > 0.0f && saved_countdown_ > hints->Countdown())
    hints->SetCountdown(saved_countdown_);
}

// Ends the ask: adds the last faults, logs one line, informs the area log and stores the result.
// The order matters, as both the log and the results get ask_ as it stands at that moment.
void AutoPlayHintAsker::Finish(Outcome outcome) {
  ask_.outcome = outcome;
  phase_ = Phase::kIdle;
  // An ask that shows nothing (no hint chosen, or the chosen one without a text) is a fault
  // for every hint the player should be offered instead.
  if (HintManager* hints = HintManager::Instance();
      hints != nullptr && outcome != Outcome::kShown) {
    for (const std::string& each : MissedHints(*hints))
      Fault(Str("nothing is shown, though the hint ", each));
    // May load the tables here for the first time, when no text was opened before.
    for (const std::string& each : NeverCandidates(*hints, Tables()))
      Fault(Str("nothing is shown, though the hint ", each));
  }
  std::string what;
  switch (outcome) {
    case Outcome::kShown:
      what = Str("stage ", ask_.stage + 1, " of ", ask_.stage_count, " of the hint '",
                 ask_.hint_key, "' shown ('", ask_.stage_key, "'), ",
                 ask_.live_in.empty() ? std::string("its object in no loaded scene")
                                      : Str("its object live in ", ask_.live_in));
      break;
    case Outcome::kNothing:
      what = Str("nothing to show, no hint is offered",
                 ask_.note.empty() ? std::string() : Str(" (", ask_.note, ")"));
      break;
    case Outcome::kNoText:
      what = Str("the hint '", ask_.hint_key, "' has no text to show");
      break;
    case Outcome::kMissed:
      what = "nothing shown, though a hint should be offered";
      break;
    case Outcome::kNotShown:
      what = Str("the hint '", ask_.hint_key, "' was not shown",
                 ask_.note.empty() ? std::string() : Str(" (", ask_.note, ")"));
      break;
  }
  AutoPlayRunner::Log(engine::OneLine(Str(Lead(), ": ", what)));
  if (AutoPlayAreaLog* log = area_log_.Get()) {
    log->CountHintAsk(ask_);
    // From here on the play should act on the hint's own object or on one its row names as
    // following: a hint 'X' followed by 'Y' is awaited under both keys. A hint listed as optional
    // carries its reason along.
    if (outcome == Outcome::kShown && !ask_.hint_key.empty()) {
      AutoPlayAreaLog::AwaitedFollow follow{Lead(), ask_.hint_key, {ask_.hint_key}};
      follow.keys.insert(follow.keys.end(), followed_by_.begin(), followed_by_.end());
      if (const HintListedRow* optional = Tables().Optional(ask_.hint_key))
        follow.optional_why = optional->why;
      log->AwaitFollow(std::move(follow));
    }
  }
  // A copy: ask_ itself stays readable until the next Begin resets it.
  results_.push_back(ask_);
}

}  // namespace cindral
