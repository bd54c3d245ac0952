#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"
#include "game/platform/autoplay/AutoPlayScript.h"

namespace cindral {

class CindralController;
struct AutoPlayHintAskResult;

// A checkpoint a graph of the game can save: the area whose scene runs the graph ("Hub" for the
// game scene), the graph, and the name it records.
struct AutoPlayDeclaredCheckpoint {
  std::string area;
  std::string graph;
  std::string name;
};

// The automated play's account of the areas: a line as the game controller enters an area
// (its name and first face), one outcome line as the visit ends, and at the run's end a table of
// the hub, the loader's areas in their order and the finale area, then the Level Complete line.
// Of those areas the table lists the ones the game scene's area manager holds, so content with
// fewer areas than the game is summed up by its own.
//
// An area is finished once it was marked unlocked while current and then left to the hub; the
// finale area once the level is complete inside it. A visit that ends otherwise (left without
// the unlock, the game scene gone, the run over) is not finished, naming the step the run was on
// and what that step waited for. The hub is finished once the finale area is entered; in content
// whose area manager holds no finale area (the demo's one garden), once every area it holds is
// finished. Game time and checkpoints add up over an area's visits within the run.
//
// Given the checkpoints the game's graphs declare, the table's end also tells, per area, how
// many of its declared checkpoints the run reached (anywhere) and names those never reached; a
// checkpoint reached that no graph declares is warned about and counted for no area. A declared
// checkpoint set aside (with its reason) is told apart from those never reached; one set aside
// that the run reached after all, or that no graph declares, is warned about.
//
// It sits beside the runner (which can idle for whole steps) and watches each frame: a game
// scene loaded for a section brings a new controller.
class AutoPlayAreaLog : public engine::Behaviour {
 public:
  enum class Outcome { kNotEntered, kNotFinished, kFinished };

  struct Place {
    std::string name;
    Outcome outcome = Outcome::kNotEntered;
    double seconds = 0.0;  // game time spent in it
    int checkpoints = 0;
    std::vector<std::string> reached{};  // the checkpoint names reached in it, once each
    // Asks for a hint made in it: how many, how many showed a stage (and of those, how many
    // had their object live in a loaded scene), the faults found, and the hints shown, once each.
    int hint_asks = 0;
    int hint_shown = 0;
    int hint_live = 0;
    int hint_faults = 0;
    std::vector<std::string> hint_keys{};
    // Of the asks that showed a stage: those held to their set's row, the presumptions that did
    // not hold, and the sets shown without a row.
    int hint_rows_held = 0;
    int hint_presumptions_failed = 0;
    int hint_sets_without_row = 0;
  };

  // An area's puzzle states as an entry found them (its scene restored) or as a leave left them
  // (before its scene goes): one "puzzle <object> <type> solved <flag> enabled <flag>" line for
  // each puzzle item's saved record, then one "state <key> <state>" line for each of its states
  // the game's registry keeps. A return must find them as the leave before it left them.
  struct AreaState {
    std::string area;
    bool entered = false;  // false: at a leave
    std::string text;
  };

  // An ask that showed a hint, waiting for a later step of the road to act on the hint's object
  // or on a stand-in its table names. One never followed by the road's end is an error, unless
  // the hint is of a puzzle a player may leave undone.
  struct AwaitedFollow {
    std::string ask;                  // "Hint ask after 'X' in Place"
    std::string hint;                 // "Scene::Object"
    std::vector<std::string> keys{};  // the objects whose acting follows it, "Scene::Object"
    std::string optional_why{};       // why a player may leave it undone; empty: a fault
  };

  // The declared checkpoints of one area, split by whether the run reached them.
  struct CheckpointAccount {
    std::string area;
    std::vector<std::string> reached{};
    std::vector<std::string> never{};
    std::vector<AutoPlaySetAside> set_aside{};  // declared, not reached, and set aside
  };

  // Where the run is, for a visit that ends unfinished: "at step 'X' (script 1, section 2,
  // step 3), waiting for ...".
  using WhereNow = std::function<std::string()>;

  static const char* OutcomeName(Outcome outcome);

  void Update() override;
  void OnDestroy() override;

  void SetWhereNow(WhereNow where) { where_now_ = std::move(where); }
  // Follows the controller of the moment (none: the visit open is closed, unfinished).
  void Watch(CindralController* controller);
  // A checkpoint reached in this place ("Hub" outside the areas).
  void CountCheckpoint(const std::string& place, const std::string& name);
  // An ask for a hint, counted for its place; the run's end tells the hints' account once any
  // place has one.
  void CountHintAsk(const AutoPlayHintAskResult& ask);
  // An ask showed a hint: it waits for a later step to act on what it names.
  void AwaitFollow(AwaitedFollow follow);
  // The road acted on these objects ("Scene::Object"): the asks they follow are followed.
  void ActedOn(const std::vector<std::string>& keys);
  // The asks still waiting, over the run's processes so far.
  const std::vector<AwaitedFollow>& AwaitedFollows() const { return awaited_; }
  int FollowedAsks() const { return followed_asks_; }
  // The checkpoints the account is kept against; without them the run's end tells none.
  void SetDeclaredCheckpoints(std::vector<AutoPlayDeclaredCheckpoint> declared);
  // The checkpoints the run is not meant to reach, each with its reason.
  void SetAside(std::vector<AutoPlaySetAside> set_aside) { set_aside_ = std::move(set_aside); }
  // Per area with declared checkpoints, in the table's order: those reached and those not.
  std::vector<CheckpointAccount> Account() const;
  // The checkpoints reached that no graph declares, each "'Name' in Place", by place.
  std::vector<std::string> Undeclared() const;
  // Closes an open visit as not finished (the run ended there), then logs the table and the
  // Level Complete line. Once only; false when it was done already.
  bool EndRun(const std::string& why);
  // One playthrough spans several processes: the table read from this file (when it is there)
  // is the start of this run's, and the whole table is written back at the run's end. An
  // unreadable file is warned about and its table started afresh.
  void CarryOver(const std::string& path);
  // The table as the carry-over file holds it, and back; false (with `why`) for a text that
  // is not such a table: a value of another type, a number out of its range (below), a place
  // listed twice. The reading is linear in the places.
  std::string TableText() const;
  bool ReadTable(const std::string& text, std::string* why);

  // The most a table may hold in a number: far beyond any run (a process plays at most
  // 1,000,000 s), so a larger one is a damaged file.
  static constexpr double kMaxTableSeconds = 1.0e9;
  static constexpr int kMaxTableCheckpoints = 1000000;

  bool Ended() const { return ended_; }
  bool LevelCompleteCame() const { return level_complete_; }
  // The area open now; empty at the hub or outside the game.
  const std::string& OpenArea() const { return open_; }
  // The table's rows: the hub, the loader's areas in order, the finale area (of these, only
  // those the game scene's area manager holds, and the manager's others before the finale),
  // then any other area entered, in the order first entered.
  std::vector<Place> Table() const;
  // Every entry's and leave's state of the area, in the order they came.
  const std::vector<AreaState>& AreaStates() const { return area_states_; }
  // `area`'s puzzle states as SaveStateDigest's canonical text holds them (see AreaState).
  static std::string AreaStateText(const std::string& canonical, const std::string& area);

  static void RegisterType(engine::TypeBuilder<AutoPlayAreaLog>& t) { t.Base<engine::Behaviour>(); }

 private:
  void OnAreaLoaded(engine::Object* sender, const SubLevelEventArgs& args);
  void OnAreaUnlocked(engine::Object* sender, const SubLevelEventArgs& args);
  void OnAreaUnloaded(engine::Object* sender, const SubLevelEventArgs& args);
  void OnLevelComplete();
  void KeepAreaState(bool entered);
  // The hub of content without a finale area is played once all its areas are finished.
  void FinishHubWithoutFinale();
  Place& PlaceNamed(const std::string& name);
  // Adds the game time since the last mark to the place the player is in.
  void CountTimeSinceMark();
  void CloseVisit(const std::string& why, const char* state = "not finished");
  std::string Where() const;
  void LogAccount() const;
  void LogHintAccount() const;
  // How many asks the road followed; at the road's end (Level Complete), an error for each it
  // never followed, else the ones a later process may still follow.
  void LogFollowAccount() const;
  const AutoPlaySetAside* SetAsideNamed(const std::string& name) const;
  // The checkpoint names reached in any place, and those the graphs declare.
  std::set<std::string> ReachedNames() const;
  std::set<std::string> DeclaredNames() const;

  engine::Ref<CindralController> watched_;
  bool watching_ = false;  // a controller was watched (it may be destroyed since)
  engine::ScopedSubscription loaded_;
  engine::ScopedSubscription unlocked_;
  engine::ScopedSubscription unloaded_;
  WhereNow where_now_;
  std::vector<Place> places_;  // the hub first, then in the order first entered
  std::unordered_map<std::string, size_t> index_;  // a place's name to its row in places_
  std::vector<std::string> area_names_;
  // The areas the watched game scene's area manager holds; empty: the loader's and the finale.
  std::vector<std::string> scene_areas_;
  std::string finale_name_;
  std::string open_;
  bool open_unlocked_ = false;
  bool at_hub_ = false;
  double mark_ = 0.0;
  bool level_complete_ = false;
  std::string level_complete_place_;
  double level_complete_time_ = 0.0;
  bool ended_ = false;
  std::string carry_file_;
  double earlier_seconds_ = 0.0;  // game time of the earlier processes of the run
  bool has_declared_ = false;
  std::vector<AutoPlayDeclaredCheckpoint> declared_;
  std::vector<AutoPlaySetAside> set_aside_;
  std::vector<AreaState> area_states_;
  std::vector<AwaitedFollow> awaited_;
  int followed_asks_ = 0;
  int awaited_asks_ = 0;  // every ask that showed a hint and waited, followed or not
};

}  // namespace cindral
