/*
 * Keeps a table of the places visited during automated play, with outcome, game time, checkpoints
 * and hints for each, and logs it when the run ends. Update finds the current controller and Watch
 * subscribes to its area events; these open and close visits, while CountTimeSinceMark charges the
 * time that has passed to the open area or to the hub. Time has to be counted before the open area
 * or the hub flag changes, or it lands on the wrong place. CarryOver reads the table of an earlier
 * process through ReadTable, and EndRun writes the combined one back through TableText.
 */
#include "game/platform/autoplay/AutoPlayAreaLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Time.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/save/SaveStateDigest.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {

using engine::Str;

namespace {

constexpr const char* kPrefix = "AutoPlay: ";
// The hub is a row of the table like any area, but it is never the open visit: at_hub_ says that
// its time is running.
constexpr const char* kHub = "Hub";

// Area names come from content and from the table file: a line break in one must not make a
// log line of its own.
void Line(const std::string& text) { engine::Log::Info(kPrefix + engine::OneLine(text)); }

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", seconds);
  return text;
}

// Pads on the right up to the width, so "Hub" at 10 gets seven spaces; a longer text is returned
// whole and not cut.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string Counted(int checkpoints) { return Str(checkpoints, " checkpoint(s)"); }

// The names quoted and joined, a few lines' worth each so that the log stays readable.
std::vector<std::string> NameLines(const std::vector<std::string>& names) {
  // The limit counts the two characters of the separator. A full line ends with a comma to show
  // that the list goes on, and a single name longer than the limit still gets a line of its own,
  // because an empty line accepts any length.
  constexpr size_t kWidth = 140;
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& name : names) {
    std::string quoted = Str("'", name, "'");
    if (!line.empty() && line.size() + quoted.size() + 2 > kWidth) {
      lines.push_back(line + ",");
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + quoted;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The names a table file's place holds under the key (the checkpoints reached, the hints
// shown); absent in a table written before they were kept. False for anything but a list of
// texts.
bool ReadNames(const nlohmann::json& row, const char* key, std::vector<std::string>& reached) {
  // A missing key counts as success and adds nothing. Names read before a bad entry stay in the
  // vector, so a caller has to drop its result on false, as ReadTable does.
  if (!row.contains(key)) return true;
  const nlohmann::json& names = row[key];
  if (!names.is_array()) return false;
  for (const nlohmann::json& name : names) {
    if (!name.is_string()) return false;
    reached.push_back(name.get<std::string>());
  }
  return true;
}

// Prefers the controller's own area manager and falls back to the global one. Each link of the
// chain may be null, and the log line then says "(none)".
std::string FirstFaceOf(CindralController* controller, const std::string& area) {
  SubLevelManager* areas =
      controller != nullptr ? controller->GetComponent<SubLevelManager>() : nullptr;
  if (areas == nullptr) areas = SubLevelManager::Instance();
  LevelSceneInfo* data = areas != nullptr ? areas->GetAreaData(areas->IndexOf(area)) : nullptr;
  Face* face = data != nullptr ? data->FirstFace() : nullptr;
  return face != nullptr ? face->GetGameObject()->Name() : std::string("(none)");
}

}  // namespace

// The texts are part of the table file as well as of the log: TableText writes them and ReadTable
// accepts only these three, so a changed text makes existing tables unreadable.
const char* AutoPlayAreaLog::OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kNotEntered:
      return "not entered";
    case Outcome::kNotFinished:
      return "not finished";
    case Outcome::kFinished:
      return "finished";
  }
  return "not entered";
}

// Polls each frame, because controllers come and go with the game scene; nothing is watched while
// the debug menu is disabled.
void AutoPlayAreaLog::Update() {
  if (!DebugMenu::IsEnabled()) return;
  CindralController* now = CindralController::Instance();
  // A destroyed controller reads as null: the watch itself tells that one was there.
  if (now != watched_.Get() || (now == nullptr && watching_)) Watch(now);
  // Runs once: OnLevelComplete sets the flag. A table carried over with a completed level sets it
  // too, so a later process does not report the completion again.
  if (now != nullptr && !level_complete_ && now->IsLevelComplete()) OnLevelComplete();
}

// The subscriptions call methods of this object, so they are dropped when it goes.
void AutoPlayAreaLog::OnDestroy() {
  loaded_.Reset();
  unlocked_.Reset();
  unloaded_.Reset();
}

// Moves the log from one controller to another, or to none. The old visit is closed first, then
// the old subscriptions are dropped, and only then is the new controller taken on, so events of
// two controllers never mix.
void AutoPlayAreaLog::Watch(CindralController* controller) {
  if (controller != nullptr && controller == watched_.Get() && watching_) return;
  if (watching_) {
    // Has to come before CloseVisit, which prints the seconds and clears the open area the time
    // belongs to.
    CountTimeSinceMark();
    // The process's game scene closing mid-area: a later process may resume the visit.
    if (!open_.empty()) CloseVisit("the game scene closed", "paused");
    at_hub_ = false;
  }
  loaded_.Reset();
  unlocked_.Reset();
  unloaded_.Reset();
  watched_ = controller;
  watching_ = controller != nullptr;
  // The list is replaced only by one that is not empty, so the summary can still name the areas
  // after the loader has gone.
  if (SceneLoader* loader = SceneLoader::Instance();
      loader != nullptr && !loader->AreaNames().empty())
    area_names_ = loader->AreaNames();
  // Without a controller the work ends here: the visit is closed, the handlers are gone, and time
  // is charged to no place.
  if (controller == nullptr) return;
  finale_name_ = controller->FinaleAreaName();
  SubLevelManager* manager = controller->GetComponent<SubLevelManager>();
  if (manager == nullptr) manager = SubLevelManager::Instance();
  if (manager != nullptr) {
    // Collected apart and taken over only when at least one entry names a scene; otherwise the
    // areas known from an earlier scene stay.
    std::vector<std::string> held;
    for (const SubLevelEntry& entry : manager->SubLevels())
      if (!entry.scene_name.empty()) held.push_back(entry.scene_name);
    if (!held.empty()) scene_areas_ = std::move(held);
  }
  loaded_ = controller->SubLevelLoaded.Add(this, &AutoPlayAreaLog::OnAreaLoaded);
  unlocked_ = controller->SubLevelUnlocked.Add(this, &AutoPlayAreaLog::OnAreaUnlocked);
  unloaded_ = controller->SubLevelUnloaded.Add(this, &AutoPlayAreaLog::OnAreaUnloaded);
  // Creates the hub's row if needed. Only "not entered" is raised, so a hub already finished in a
  // carried table keeps its outcome.
  Place& hub = PlaceNamed(kHub);
  if (hub.outcome == Outcome::kNotEntered) hub.outcome = Outcome::kNotFinished;
  at_hub_ = true;
  // The hub's time starts now; whatever passed without a controller is skipped.
  mark_ = engine::Time::TimeAsDouble();
}

// Finds or creates the row: emplace does nothing when the name is known, and otherwise stores the
// position the new row is about to take. The reference points into a vector, so it must not be
// used after a call that may add another place.
AutoPlayAreaLog::Place& AutoPlayAreaLog::PlaceNamed(const std::string& name) {
  auto [at, added] = index_.emplace(name, places_.size());
  if (added) places_.push_back(Place{name});
  return places_[at->second];
}

// Charges the time since the last mark to the open area, else to the hub, else to nobody. With a
// mark at 10 and the clock at 25, the open area gains 15 seconds. The mark moves in all three
// cases, so no stretch of time is counted twice or charged later.
void AutoPlayAreaLog::CountTimeSinceMark() {
  double now = engine::Time::TimeAsDouble();
  if (!open_.empty()) {
    PlaceNamed(open_).seconds += now - mark_;
  } else if (at_hub_) {
    PlaceNamed(kHub).seconds += now - mark_;
  }
  mark_ = now;
}

// The count rises on each call, while a name is kept once: the same checkpoint reached twice gives
// a count of 2 and one name. A checkpoint without a name is only counted.
void AutoPlayAreaLog::CountCheckpoint(const std::string& place, const std::string& name) {
  Place& counted = PlaceNamed(place);
  counted.checkpoints++;
  if (!name.empty() &&
      std::find(counted.reached.begin(), counted.reached.end(), name) == counted.reached.end())
    counted.reached.push_back(name);
}

// Asks and faults count whatever the outcome; the rest counts only when a stage was shown. A shown
// ask is either without a row or, if its presumptions were checked, held to one, so those two
// counts together never pass the number shown.
void AutoPlayAreaLog::CountHintAsk(const AutoPlayHintAskResult& ask) {
  Place& place = PlaceNamed(ask.place);
  place.hint_asks++;
  place.hint_faults += static_cast<int>(ask.faults.size());
  if (ask.outcome != AutoPlayHintAskResult::Outcome::kShown) return;
  place.hint_shown++;
  if (ask.presumptions_checked && !ask.without_row) place.hint_rows_held++;
  place.hint_presumptions_failed += ask.presumptions_failed;
  if (ask.without_row) place.hint_sets_without_row++;
  if (!ask.live_in.empty()) place.hint_live++;
  // One hint may be asked for many times; the list keeps each key once, so its size is the number
  // of different hints.
  if (std::find(place.hint_keys.begin(), place.hint_keys.end(), ask.hint_key) ==
      place.hint_keys.end())
    place.hint_keys.push_back(ask.hint_key);
}

// The totals run over all stored places, while the lines below follow the order of Table(). A run
// without any ask logs nothing.
void AutoPlayAreaLog::LogHintAccount() const {
  int asks = 0;
  int shown = 0;
  int faults = 0;
  int held = 0;
  int failed = 0;
  int without_row = 0;
  for (const Place& place : places_) {
    asks += place.hint_asks;
    shown += place.hint_shown;
    faults += place.hint_faults;
    held += place.hint_rows_held;
    failed += place.hint_presumptions_failed;
    without_row += place.hint_sets_without_row;
  }
  if (asks == 0) return;
  Line(Str("Hints asked for after the checkpoints, in all: ", asks, " ask(s), ", shown,
           " showed a stage, ", faults, " fault(s)"));
  // Both counts are zero when no ask had its texts checked and none lacked a row, and the line
  // would then say nothing.
  if (held + without_row > 0)
    Line(Str("Hints' texts held to what they presume: ", held, " of ", shown,
             " ask(s) that showed a stage, ", failed, " presumption(s) failed, ", without_row,
             " set(s) shown without a row"));
  for (const Place& place : Table()) {
    if (place.hint_asks == 0) continue;
    const std::string name = Padded(place.name, 10);
    Line(Str("Hints ", name, " ", place.hint_asks, " ask(s), ", place.hint_shown,
             " showed a stage of ", place.hint_keys.size(), " hint(s) (", place.hint_live,
             " with the hint's object live in a loaded scene), ", place.hint_faults, " fault(s)"));
    for (const std::string& names : NameLines(place.hint_keys))
      Line(Str("Hints ", name, " shown: ", names));
  }
}

// awaited_asks_ counts all asks ever made and does not go down; awaited_ holds only those still
// open. Followed and waiting asks together never exceed it, and ReadTable refuses a file that
// breaks this.
void AutoPlayAreaLog::AwaitFollow(AwaitedFollow follow) {
  ++awaited_asks_;
  awaited_.push_back(std::move(follow));
}

// One shared key is enough to settle an ask, and one step may settle several. With asks waiting on
// {a, b} and {c}, acting on b removes the first and adds 1 to the followed count.
void AutoPlayAreaLog::ActedOn(const std::vector<std::string>& keys) {
  auto named = [&](const AwaitedFollow& follow) {
    return std::any_of(follow.keys.begin(), follow.keys.end(), [&](const std::string& key) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    });
  };
  const size_t before = awaited_.size();
  awaited_.erase(std::remove_if(awaited_.begin(), awaited_.end(), named), awaited_.end());
  followed_asks_ += static_cast<int>(before - awaited_.size());
}

// What an open ask means depends on the level. Before it is complete, a later process may still
// follow the hint, so the line is only information; afterwards it is an error, unless the ask
// gives a reason why the puzzle may be left undone.
void AutoPlayAreaLog::LogFollowAccount() const {
  if (awaited_asks_ == 0) return;
  int optional = 0;
  for (const AwaitedFollow& follow : awaited_)
    if (!follow.optional_why.empty()) ++optional;
  const int open = static_cast<int>(awaited_.size());
  Line(Str("Hints followed: ", followed_asks_, " of ", awaited_asks_,
           " ask(s) that showed a hint were followed by a later step acting on its object; ", open,
           " not (", optional, " of a puzzle a player may leave undone)"));
  for (const AwaitedFollow& follow : awaited_) {
    std::string names;
    // Each turn closes the quote of the name before it, so the keys a and b become 'a', 'b' once
    // the last quote is added below.
    for (const std::string& key : follow.keys) names += (names.empty() ? "'" : "', '") + key;
    names += "'";
    if (!level_complete_) {
      Line(Str("Hints followed: ", follow.ask, ": the hint '", follow.hint,
               "' waits for a later process to act on ", names));
    } else if (!follow.optional_why.empty()) {
      Line(Str("Hints followed: ", follow.ask, ": the hint '", follow.hint,
               "' was never followed, a puzzle a player may leave undone (", follow.optional_why,
               ")"));
    } else {
      engine::Log::Error(engine::OneLine(
          Str(kPrefix, follow.ask, ": the hint '", follow.hint,
              "' shown there was never followed: no later step of the road acted on ", names)));
    }
  }
}

// The flag is kept apart from the list, so that an empty list still gets its account at the end of
// the run, while a run that was never given one gets none.
void AutoPlayAreaLog::SetDeclaredCheckpoints(std::vector<AutoPlayDeclaredCheckpoint> declared) {
  declared_ = std::move(declared);
  has_declared_ = true;
}

std::set<std::string> AutoPlayAreaLog::ReachedNames() const {
  std::set<std::string> reached;
  for (const Place& place : places_) reached.insert(place.reached.begin(), place.reached.end());
  return reached;
}

std::set<std::string> AutoPlayAreaLog::DeclaredNames() const {
  std::set<std::string> declared;
  for (const AutoPlayDeclaredCheckpoint& each : declared_) declared.insert(each.name);
  return declared;
}

// Puts each declared name in exactly one of three groups: reached, set aside, or never reached.
// Reached is tested first, so a checkpoint that was set aside but reached after all counts as
// reached. Names are matched over the whole run: one declared for an area counts there even if it
// was reached in another place.
std::vector<AutoPlayAreaLog::CheckpointAccount> AutoPlayAreaLog::Account() const {
  const std::set<std::string> reached = ReachedNames();
  std::vector<std::string> areas;
  // The table's order leads, and areas known only from declarations follow, so that their
  // checkpoints are not lost.
  for (const Place& row : Table()) areas.push_back(row.name);
  for (const AutoPlayDeclaredCheckpoint& each : declared_)
    if (std::find(areas.begin(), areas.end(), each.area) == areas.end()) areas.push_back(each.area);
  std::vector<CheckpointAccount> account;
  for (const std::string& area : areas) {
    CheckpointAccount entry{area};
    std::set<std::string> seen;  // a name two graphs of the area record counts once
    for (const AutoPlayDeclaredCheckpoint& each : declared_) {
      if (each.area != area || !seen.insert(each.name).second) continue;
      if (reached.count(each.name) != 0) {
        entry.reached.push_back(each.name);
      } else if (const AutoPlaySetAside* aside = SetAsideNamed(each.name)) {
        entry.set_aside.push_back(*aside);
      } else {
        entry.never.push_back(each.name);
      }
    }
    // An area without a declared checkpoint has nothing to account for and gets no entry.
    if (!seen.empty()) account.push_back(std::move(entry));
  }
  return account;
}

// The first match wins. The pointer leads into set_aside_, so it holds only as long as that list
// is unchanged.
const AutoPlaySetAside* AutoPlayAreaLog::SetAsideNamed(const std::string& name) const {
  for (const AutoPlaySetAside& each : set_aside_)
    if (each.checkpoint == name) return &each;
  return nullptr;
}

// Lists a name once for each place where it was reached, since the text names the place too.
std::vector<std::string> AutoPlayAreaLog::Undeclared() const {
  const std::set<std::string> declared = DeclaredNames();
  std::vector<std::string> out;
  for (const Place& place : places_)
    for (const std::string& name : place.reached)
      if (declared.count(name) == 0) out.push_back(Str("'", name, "' in ", place.name));
  return out;
}

void AutoPlayAreaLog::LogAccount() const {
  std::vector<CheckpointAccount> account = Account();
  size_t reached = 0;
  size_t declared = 0;
  size_t aside = 0;
  for (const CheckpointAccount& area : account) {
    reached += area.reached.size();
    aside += area.set_aside.size();
    // The three groups do not overlap, so their sizes add up to what is declared: 5 reached, 2
    // never and 1 set aside make 8.
    declared += area.reached.size() + area.never.size() + area.set_aside.size();
  }
  Line(Str("Checkpoints the graphs declare, reached in all: ", reached, " of ", declared, " in ",
           account.size(), " areas", aside == 0 ? "" : Str(", ", aside, " set aside")));
  // Kept in a variable because the row iterator below points into it.
  std::vector<Place> rows = Table();
  for (const CheckpointAccount& area : account) {
    const std::string name = Padded(area.area, 10);
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const Place& place) { return place.name == area.area; });
    // An area never entered has all its names unreached: --list-checkpoints names them.
    bool unentered =
        area.reached.empty() && (row == rows.end() || row->outcome == Outcome::kNotEntered);
    const size_t of = area.reached.size() + area.never.size() + area.set_aside.size();
    Line(Str("Checkpoints ", name, " ", area.reached.size(), " of ", of, " reached",
             area.set_aside.empty() ? "" : Str(", ", area.set_aside.size(), " set aside"),
             unentered ? " (not entered)" : ""));
    // Skips the lines for set-aside names as well as those for unreached ones.
    if (unentered) continue;
    for (const std::string& names : NameLines(area.never))
      Line(Str("Checkpoints ", name, " never reached: ", names));
    for (const AutoPlaySetAside& each : area.set_aside)
      Line(Str("Checkpoints ", name, " set aside: '", each.checkpoint, "' (", each.why, ")"));
  }
  // The lists of declared and set-aside names are kept by different hands, so the rest compares
  // them: an entry that no graph declares, or that the run reached, is out of date and gets a
  // warning.
  const std::set<std::string> declared_names = DeclaredNames();
  const std::set<std::string> reached_names = ReachedNames();
  for (const AutoPlaySetAside& each : set_aside_) {
    if (declared_names.count(each.checkpoint) == 0)
      engine::Log::Warning(Str(kPrefix, "The checkpoint '", each.checkpoint,
                               "' is set aside, but no graph of the game declares it"));
    else if (reached_names.count(each.checkpoint) != 0)
      engine::Log::Warning(Str(kPrefix, "The checkpoint '", each.checkpoint,
                               "' is set aside, but the run reached it; it need not be set aside"));
  }
  // The names come from the table's file as well as from the run.
  for (const std::string& checkpoint : Undeclared())
    engine::Log::Warning(engine::OneLine(Str(kPrefix, "The checkpoint ", checkpoint,
                                             " was reached, but no graph of the game declares "
                                             "it; it counts for no area")));
}

// The runner may supply a callback that tells which step is running; without one a fixed text is
// used.
std::string AutoPlayAreaLog::Where() const {
  return where_now_ ? where_now_() : std::string("with no step running");
}

// Opens a visit. The time up to now still belongs to the place being left, so it is counted before
// anything else changes.
void AutoPlayAreaLog::OnAreaLoaded(engine::Object*, const SubLevelEventArgs& args) {
  CountTimeSinceMark();
  // A visit can still be open when the next area loads without an unload in between; it is closed
  // here so that only one is ever open.
  if (!open_.empty()) CloseVisit(Str("the area ", args.Name, " was entered"));
  at_hub_ = false;
  open_ = args.Name;
  open_unlocked_ = false;
  Place& area = PlaceNamed(open_);
  // A finished area that is entered again stays finished; only a first entry changes the outcome.
  if (area.outcome == Outcome::kNotEntered) area.outcome = Outcome::kNotFinished;
  CindralController* controller = watched_.Get();
  bool resumed = controller != nullptr && controller->State() == CindralController::kResumeInFinale;
  Line(Str("Area ", open_, " entered at face ", FirstFaceOf(controller, open_),
           resumed ? " (resumed)" : ""));
  // Taken while open_ names the new area; OnAreaUnloaded takes the matching state on the way out.
  KeepAreaState(true);
  // The hub's part is played once the finale opens.
  if (open_ == finale_name_) PlaceNamed(kHub).outcome = Outcome::kFinished;
}

// Only notes the unlock. The visit goes on until the area unloads, and an unlock for any area
// other than the open one is ignored.
void AutoPlayAreaLog::OnAreaUnlocked(engine::Object*, const SubLevelEventArgs& args) {
  if (!open_.empty() && args.Name == open_) open_unlocked_ = true;
}

void AutoPlayAreaLog::OnAreaUnloaded(engine::Object*, const SubLevelEventArgs&) {
  // The event carries the area's title, not its scene name: the open visit is the one left.
  if (open_.empty()) return;
  // Uses open_, so it has to run before the branches below clear it; the time is counted next so
  // that the logged seconds include this visit.
  KeepAreaState(false);
  CountTimeSinceMark();
  if (open_unlocked_) {
    Place& area = PlaceNamed(open_);
    area.outcome = Outcome::kFinished;
    Line(Str("Area ", area.name, " finished in ", Seconds(area.seconds), " s of game time, ",
             Counted(area.checkpoints)));
    open_.clear();
    // Comes after the outcome is set, because it asks whether all the scene's areas are finished,
    // this one included.
    FinishHubWithoutFinale();
  } else if (PlaceNamed(open_).outcome == Outcome::kFinished) {
    // A revisit of a finished area ends without a new unlock: it stays finished.
    Place& area = PlaceNamed(open_);
    Line(Str("Area ", area.name, " left again (finished before) ", Where(), "; ",
             Seconds(area.seconds), " s of game time, ", Counted(area.checkpoints)));
    open_.clear();
    open_unlocked_ = false;
  } else {
    CloseVisit("it was left without being marked unlocked");
  }
  // The hub's time runs from here, starting at the mark that was set above.
  at_hub_ = true;
}

// The hub normally finishes when the finale is entered. In content without a finale that moment
// never comes, so the hub finishes with the last of the scene's areas. An unknown list of areas
// decides nothing.
void AutoPlayAreaLog::FinishHubWithoutFinale() {
  if (scene_areas_.empty() ||
      std::find(scene_areas_.begin(), scene_areas_.end(), finale_name_) != scene_areas_.end())
    return;
  for (const std::string& name : scene_areas_) {
    // Looks in the index directly, because PlaceNamed would add a row for an area that was not
    // visited.
    auto found = index_.find(name);
    if (found == index_.end() || places_[found->second].outcome != Outcome::kFinished) return;
  }
  PlaceNamed(kHub).outcome = Outcome::kFinished;
}

// Appends one record per entry and one per exit, so the two states of a visit can be compared
// later.
void AutoPlayAreaLog::KeepAreaState(bool entered) {
  area_states_.push_back(
      {open_, entered, AreaStateText(SaveStateDigest::CanonicalTextOfCurrentState(), open_)});
}

// Reduces the full save text to short lines about one area: a "puzzle" line for each record with a
// solved flag, and a "state" line for each registry item. It works by plain text search, so it
// depends on the exact spelling of the canonical text. An area that does not occur gives an empty
// result.
std::string AutoPlayAreaLog::AreaStateText(const std::string& canonical, const std::string& area) {
  // The quoted value that follows `key` in `text` from `from` on, or nothing.
  auto value_after = [](const std::string& text, const std::string& key, size_t from = 0) {
    size_t at = text.find(key, from);
    if (at == std::string::npos) return std::string();
    at += key.size();
    size_t end = text.find('"', at);
    return end == std::string::npos ? std::string() : text.substr(at, end - at);
  };
  std::string text;
  const std::string heading = Str("scene ", area, " version");
  // The heading counts only at the start of the text or of a line, and its closing word keeps an
  // area "Hall" from matching a scene "Hall2".
  size_t at = canonical.rfind(heading, 0) == 0 ? 0 : canonical.find("\n" + heading);
  if (at != std::string::npos) {
    // The search starts one character on, so that it does not find the line break in front of this
    // same heading. Without a further scene, npos as the length takes the rest of the text.
    size_t end = canonical.find("\nscene ", at + 1);
    const std::string scene = canonical.substr(at, end == std::string::npos ? end : end - at);
    // A puzzle item's record, of whatever type, holds its solved and enabled flags.
    for (const std::string& line : engine::Split(scene, '\n')) {
      if (line.find("<Data name=\"solved\">") == std::string::npos) continue;
      text += Str("puzzle ", value_after(line, "object=\""), " ", value_after(line, "type=\""),
                  " solved ", value_after(line, "<Data name=\"solved\"><bool v=\""), " enabled ",
                  value_after(line, "<Data name=\"enabled\"><bool v=\""), "\n");
    }
  }
  // The registry keeps every scene's states in one record: its items of this area.
  const std::string key = Str("<item><key><string v=\"", area, "::");
  // The two colons in the key keep an area from taking items of one whose name merely begins the
  // same way. Each search starts behind the last match, so the loop always moves forward.
  for (size_t item = canonical.find(key); item != std::string::npos;
       item = canonical.find(key, item + key.size())) {
    // Reads the key's whole string, area prefix included, and then the first integer value that
    // follows the item's start.
    text += Str("state ", value_after(canonical, "<string v=\"", item), " ",
                value_after(canonical, "<value><int v=\"", item), "\n");
  }
  return text;
}

void AutoPlayAreaLog::OnLevelComplete() {
  CountTimeSinceMark();
  level_complete_ = true;
  // Game time over all processes: 600 seconds carried over and 120 on this process's clock give
  // 720.
  level_complete_time_ = earlier_seconds_ + engine::Time::TimeAsDouble();
  // Read before open_ is cleared below, or the hub would be named in place of the finale.
  level_complete_place_ = open_.empty() ? std::string(kHub) : open_;
  // The finale counts as finished by the level's completion, without waiting for an unlock and an
  // unload. Any other open area stays open and is closed later in the usual way.
  if (!open_.empty() && open_ == finale_name_) {
    Place& area = PlaceNamed(open_);
    area.outcome = Outcome::kFinished;
    Line(Str("Area ", area.name, " finished in ", Seconds(area.seconds), " s of game time, ",
             Counted(area.checkpoints), " (level complete)"));
    open_.clear();
  }
  // The end panel and the way back to the front end count for no place.
  at_hub_ = false;
}

// Ends the open visit without finishing it; an area finished earlier keeps that outcome. The state
// text changes only the log line. A visit must be open, since an empty name would create a row of
// its own.
void AutoPlayAreaLog::CloseVisit(const std::string& why, const char* state) {
  Place& area = PlaceNamed(open_);
  if (area.outcome != Outcome::kFinished) area.outcome = Outcome::kNotFinished;
  Line(Str("Area ", area.name, " ", state, " (", why, ") ", Where(), "; ", Seconds(area.seconds),
           " s of game time, ", Counted(area.checkpoints)));
  open_.clear();
  open_unlocked_ = false;
}

// Builds the rows for display: the hub, the areas in the loader's order, the finale, then any
// other place that was entered. Areas without a stored row appear as not entered with zero counts,
// so the summary also shows what the run missed.
std::vector<AutoPlayAreaLog::Place> AutoPlayAreaLog::Table() const {
  std::vector<std::string> names = {kHub};
  std::vector<std::string> areas = area_names_;
  if (SceneLoader* loader = SceneLoader::Instance(); loader != nullptr && areas.empty())
    areas = loader->AreaNames();
  // Falls back to the standard name when no controller has been seen yet.
  std::string finale =
      finale_name_.empty() ? std::string(SceneLoader::kFinaleAreaName) : finale_name_;
  // With no list from a game scene, the loader's full list of areas is used.
  if (scene_areas_.empty()) {
    names.insert(names.end(), areas.begin(), areas.end());
    names.push_back(finale);
  } else {
    // The areas the game scene holds: content with fewer areas than the game (the demo's one
    // garden) is summed up by its own. The loader's order first, the finale last.
    auto held = [this](const std::string& name) {
      return std::find(scene_areas_.begin(), scene_areas_.end(), name) != scene_areas_.end();
    };
    for (const std::string& name : areas)
      if (held(name)) names.push_back(name);
    for (const std::string& name : scene_areas_)
      if (name != finale && std::find(areas.begin(), areas.end(), name) == areas.end())
        names.push_back(name);
    if (held(finale)) names.push_back(finale);
  }
  // Brings in places outside the lists above, such as areas from a carried table. Most names come
  // up here a second time, and the set below drops the repeats.
  for (const Place& place : places_)
    if (place.outcome != Outcome::kNotEntered) names.push_back(place.name);
  // Each name once, where it first comes: a read-back table may hold any number of places.
  std::unordered_set<std::string> listed;
  std::vector<Place> rows;
  rows.reserve(names.size());
  for (const std::string& name : names) {
    if (!listed.insert(name).second) continue;
    auto found = index_.find(name);
    rows.push_back(found != index_.end() ? places_[found->second] : Place{name});
  }
  return rows;
}

// Logs everything once; later calls return false and do nothing, so several ways of ending a run
// may all call it.
bool AutoPlayAreaLog::EndRun(const std::string& why) {
  if (ended_) return false;
  ended_ = true;
  // Counts the last stretch before the visit is closed; the rows are copied only after that, so
  // they show the final time and outcome.
  CountTimeSinceMark();
  if (!open_.empty()) CloseVisit(why);
  at_hub_ = false;
  std::vector<Place> rows = Table();
  Line(Str("Summary of ", rows.size(), " places: outcome, game time, checkpoints"));
  for (const Place& place : rows) {
    // Right-aligned in ten characters: "12.3 s" has six, so four spaces go in front.
    std::string time = Seconds(place.seconds) + " s";
    Line(Str("Summary ", Padded(place.name, 10), " ", Padded(OutcomeName(place.outcome), 12), " ",
             std::string(time.size() < 10 ? 10 - time.size() : 0, ' '), time, "  ",
             Counted(place.checkpoints)));
  }
  if (has_declared_) LogAccount();
  LogHintAccount();
  LogFollowAccount();
  // Written after the visit is closed, so the next process starts from final numbers; with no path
  // set, nothing is written.
  if (!carry_file_.empty()) engine::FileUtil::WriteFileAtomic(carry_file_, TableText());
  if (level_complete_) {
    Line(Str("Level Complete came in ", level_complete_place_, " at ",
             Seconds(level_complete_time_), " s of game time"));
  } else {
    Line("Level Complete not reached in this process");
  }
  return true;
}

// Writes what ReadTable reads, so a key changed here has to change there too. The rows are the
// stored places, without the empty ones that Table() adds.
std::string AutoPlayAreaLog::TableText() const {
  nlohmann::json places = nlohmann::json::array();
  for (const Place& place : places_) {
    places.push_back({{"name", place.name},
                      {"outcome", OutcomeName(place.outcome)},
                      {"seconds", place.seconds},
                      {"checkpoints", place.checkpoints},
                      {"reached", place.reached},
                      {"hintAsks", place.hint_asks},
                      {"hintShown", place.hint_shown},
                      {"hintLive", place.hint_live},
                      {"hintFaults", place.hint_faults},
                      {"hintRowsHeld", place.hint_rows_held},
                      {"hintPresumptionsFailed", place.hint_presumptions_failed},
                      {"hintSetsWithoutRow", place.hint_sets_without_row},
                      {"hintKeys", place.hint_keys}});
  }
  // The total includes the earlier processes' time, so the next one needs to add only its own
  // clock.
  nlohmann::json table = {{"places", places},
                          {"seconds", earlier_seconds_ + engine::Time::TimeAsDouble()}};
  // Left out when no ask was made; ReadTable takes a missing entry as zero asks.
  if (awaited_asks_ > 0) {
    nlohmann::json awaited = nlohmann::json::array();
    for (const AwaitedFollow& follow : awaited_)
      awaited.push_back({{"ask", follow.ask},
                         {"hint", follow.hint},
                         {"keys", follow.keys},
                         {"optional", follow.optional_why}});
    table["hintFollows"] = {
        {"asks", awaited_asks_}, {"followed", followed_asks_}, {"waiting", awaited}};
  }
  if (level_complete_)
    table["levelComplete"] = {{"place", level_complete_place_}, {"seconds", level_complete_time_}};
  return table.dump(1) + "\n";
}

namespace {

// A number of the table, from 0 to `high`; 0 when the key is missing and that is allowed.
bool ReadNumber(const nlohmann::json& object, const char* key, double high, bool required,
                double& out) {
  // A missing key sets 0 and succeeds only when the number is optional. A wrong type or a value
  // outside the range always fails and leaves the output as it was.
  auto it = object.find(key);
  if (it == object.end()) {
    out = 0.0;
    return !required;
  }
  if (!it->is_number()) return false;
  double number = it->get<double>();
  if (!std::isfinite(number) || number < 0.0 || number > high) return false;
  out = number;
  return true;
}

}  // namespace

// Checks the whole file into local variables and takes them over only after the last check, so a
// refused table leaves this object unchanged. On failure the reason goes to `why`, if the caller
// gave one.
bool AutoPlayAreaLog::ReadTable(const std::string& text, std::string* why) {
  std::string error;
  std::optional<nlohmann::json> doc = engine::ParseJsonObject(text, "the area table", &error);
  // Always returns false, so that each check can set the reason and leave in one statement.
  auto fail = [why](std::string what) {
    if (why != nullptr) *why = std::move(what);
    return false;
  };
  if (!doc) return fail(error);
  const std::string seconds_range = Str("a number from 0 to ", kMaxTableSeconds);
  auto places = doc->find("places");
  if (places == doc->end() || !places->is_array()) return fail("it has no list of places");
  std::vector<Place> read;
  std::unordered_map<std::string, size_t> index;
  read.reserve(places->size());
  for (const nlohmann::json& row : *places) {
    if (!row.is_object() || !row.contains("name") || !row["name"].is_string() ||
        !row.contains("seconds") || !row.contains("checkpoints"))
      return fail("a place lacks its name, seconds or checkpoints");
    Place place{row["name"].get<std::string>()};
    // The index is built along with the list: read.size() is the position this row will take. A
    // repeated name is refused because the index can lead to only one row.
    if (!index.emplace(place.name, read.size()).second)
      return fail(Str("the place '", place.name, "' is listed twice"));
    auto outcome = row.find("outcome");
    bool known = false;
    // Tries each outcome's text; a missing, non-text or unknown value matches none of them and is
    // reported below.
    for (Outcome each : {Outcome::kNotEntered, Outcome::kNotFinished, Outcome::kFinished}) {
      if (outcome == row.end() || !outcome->is_string() || *outcome != OutcomeName(each)) continue;
      place.outcome = each;
      known = true;
    }
    if (!known) {
      return fail(Str("the place '", place.name, "' has the outcome ",
                      outcome == row.end() ? std::string("(none)") : outcome->dump(),
                      " (it is \"not entered\", \"not finished\" or \"finished\")"));
    }
    if (!ReadNumber(row, "seconds", kMaxTableSeconds, true, place.seconds))
      return fail(Str("the place '", place.name, "' has the seconds ", row["seconds"].dump(),
                      ", not ", seconds_range));
    const nlohmann::json& checkpoints = row["checkpoints"];
    // Compared as long long before the cast to int, so a number too large for an int is refused
    // and not wrapped into a wrong count.
    if (!checkpoints.is_number_integer() || checkpoints.get<long long>() < 0 ||
        checkpoints.get<long long>() > kMaxTableCheckpoints)
      return fail(Str("the place '", place.name, "' has the checkpoints ", checkpoints.dump(),
                      ", not a whole number from 0 to ", kMaxTableCheckpoints));
    place.checkpoints = static_cast<int>(checkpoints.get<long long>());
    if (!ReadNames(row, "reached", place.reached))
      return fail(Str("the place '", place.name, "' has checkpoints reached that are no names"));
    // The hints' counts, absent in a table of a run without asks.
    for (auto [key, count] :
         {std::pair{"hintAsks", &place.hint_asks}, std::pair{"hintShown", &place.hint_shown},
          std::pair{"hintLive", &place.hint_live}, std::pair{"hintFaults", &place.hint_faults},
          std::pair{"hintRowsHeld", &place.hint_rows_held},
          std::pair{"hintPresumptionsFailed", &place.hint_presumptions_failed},
          std::pair{"hintSetsWithoutRow", &place.hint_sets_without_row}}) {
      auto it = row.find(key);
      if (it == row.end()) continue;
      if (!it->is_number_integer() || it->get<long long>() < 0 ||
          it->get<long long>() > kMaxTableCheckpoints)
        return fail(Str("the place '", place.name, "' has the ", key, " ", it->dump(),
                        ", not a whole number from 0 to ", kMaxTableCheckpoints));
      *count = static_cast<int>(it->get<long long>());
    }
    if (!ReadNames(row, "hintKeys", place.hint_keys))
      return fail(Str("the place '", place.name, "' has hints shown that are no names"));
    read.push_back(std::move(place));
  }
  // Optional: a table without a total counts as zero earlier seconds.
  double seconds = 0.0;
  if (!ReadNumber(*doc, "seconds", kMaxTableSeconds, false, seconds))
    return fail(Str("its seconds are ", (*doc)["seconds"].dump(), ", not ", seconds_range));
  bool complete = false;
  std::string complete_place;
  double complete_time = 0.0;
  // The presence of the entry is what marks the level complete. It must name a place, while its
  // time may be missing and is then 0.
  if (auto done = doc->find("levelComplete"); done != doc->end()) {
    if (!done->is_object() || !done->contains("place") || !(*done)["place"].is_string())
      return fail("its Level Complete names no place");
    if (!ReadNumber(*done, "seconds", kMaxTableSeconds, false, complete_time))
      return fail(Str("its Level Complete has the seconds ", (*done)["seconds"].dump(), ", not ",
                      seconds_range));
    complete = true;
    complete_place = (*done)["place"].get<std::string>();
  }
  std::vector<AwaitedFollow> awaited;
  int awaited_asks = 0;
  int followed_asks = 0;
  if (auto follows = doc->find("hintFollows"); follows != doc->end()) {
    auto count = [&](const char* key, int* out) {
      auto it = follows->find(key);
      if (it == follows->end() || !it->is_number_integer() || it->get<long long>() < 0 ||
          it->get<long long>() > kMaxTableCheckpoints)
        return false;
      *out = static_cast<int>(it->get<long long>());
      return true;
    };
    auto waiting = follows->is_object() ? follows->find("waiting") : follows->end();
    if (!follows->is_object() || !count("asks", &awaited_asks) ||
        !count("followed", &followed_asks) || waiting == follows->end() || !waiting->is_array())
      return fail(Str("its hints' follows are not counts and a list of asks: ", follows->dump()));
    for (const nlohmann::json& row : *waiting) {
      AwaitedFollow follow;
      // Fails for a row that is not an object too. The three texts are tested before the keys are
      // read, so ReadNames only sees rows that are objects.
      auto text = [&](const char* key, std::string* out) {
        auto it = row.is_object() ? row.find(key) : row.end();
        if (it == row.end() || !it->is_string()) return false;
        *out = it->get<std::string>();
        return true;
      };
      if (!text("ask", &follow.ask) || !text("hint", &follow.hint) ||
          !text("optional", &follow.optional_why) || !ReadNames(row, "keys", follow.keys))
        return fail(Str("an ask waiting to be followed lacks its ask, hint, keys or optional: ",
                        row.dump()));
      awaited.push_back(std::move(follow));
    }
    // An ask is either followed or waiting, so 3 followed and 3 waiting out of 5 cannot be right.
    if (static_cast<int>(awaited.size()) + followed_asks > awaited_asks)
      return fail(Str("its hints' follows count more asks followed and waiting than were made"));
  }
  // Nothing can fail from here on, so the places, the index and the totals change together.
  awaited_ = std::move(awaited);
  awaited_asks_ = awaited_asks;
  followed_asks_ = followed_asks;
  level_complete_ = complete;
  level_complete_place_ = std::move(complete_place);
  level_complete_time_ = complete_time;
  places_ = std::move(read);
  index_ = std::move(index);
  earlier_seconds_ = seconds;
  return true;
}

// Call it before the run counts anything: a table that is read replaces the places and totals held
// so far and does not add to them.
void AutoPlayAreaLog::CarryOver(const std::string& path) {
  // Set before the file is looked at, so EndRun writes the table even when there was none to read
  // or it was refused.
  carry_file_ = path;
  std::string text;
  std::string why;
  // A missing file is the normal case for the first process and gives no warning.
  if (engine::KindOfFile(path) == engine::FileKind::kMissing) return;
  if (!engine::ReadRegularFile(path, text, &why) || !ReadTable(text, &why)) {
    engine::Log::Warning(engine::OneLine(Str(kPrefix, "The area table '", path, "' is not used (",
                                             why, "); this run's table starts empty")));
    // Clears all that a table can set, so the run starts empty as the warning says, even if
    // something was held before the call.
    places_.clear();
    index_.clear();
    level_complete_ = false;
    level_complete_place_.clear();
    level_complete_time_ = 0.0;
    earlier_seconds_ = 0.0;
    awaited_.clear();
    awaited_asks_ = 0;
    followed_asks_ = 0;
  }
}

}  // namespace cindral
