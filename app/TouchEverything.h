#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ChildProcess.h"
#include "engine/base/Event.h"
#include "game/platform/autoplay/AutoPlayTouchEverything.h"

namespace cindral {
class AutoPlayRunner;
}

namespace cindral::app {

// What a touch walk found, as its side process hands it to the road's: the place walked and
// each touchable item met with the walk's word on it.
struct TouchResults {
  std::string place;
  std::vector<AutoPlayTouchOutcome> outcomes;
};

// Writes the walk's findings to the file whole (JSON); false when it cannot be written.
bool WriteTouchResults(const std::string& path, const std::string& place,
                       const std::vector<AutoPlayTouchOutcome>& outcomes);
// Reads them back; none, with why, for a file that is missing or no such text.
std::optional<TouchResults> ReadTouchResults(const std::string& path, std::string* why);

// A touchable puzzle item, pickup or receiver of the written frames: an object a frame holds
// whose written scene gives it a puzzle item and a component that answers touches
// (AutoPlayToucher::AnswersTouches). `scene` is its scene's name ("Game" at the hub).
struct TouchableItem {
  std::string scene;
  std::string object;
  bool operator<(const TouchableItem& other) const {
    return scene != other.scene ? scene < other.scene : object < other.object;
  }
};
// Those of the content folder's written scenes that have frames (content/game's
// frames/<Scene>.frame.json beside streaming/.../<Scene>.scene.json), by scene and name. Needs
// the game's types registered.
std::vector<TouchableItem> TouchableItemsOfFrames(const std::string& content_dir);

// Why the mode leaves a touchable item of the frames untouched: a branch no player reaches in
// this level data; null for an item not listed.
const char* UntouchedReason(const std::string& scene, const std::string& object);
// Why the mode does not reach yet an item a player reaches (TouchEverythingOpen.h); null for an
// item not listed there.
const char* NotYetTouchedReason(const std::string& scene, const std::string& object);

// The mode's side of a road's process (`cindral autoplay --touch-everything TABLE`): at the
// road's checkpoints, once the save writer has written the slot, a copy of the slot is handed
// to a side process of the player that continues it from the front end, walks the place of the
// checkpoint by touch and touches everything there (AutoPlayToucher), and is then dropped; the
// road goes on from its own slot, its hash list untouched. A checkpoint brings a side only when
// its place holds touchable items awake that no side has taken or is about to try (each item
// is tried from at most a few moments), so the sides together reach what the road's moments
// show; an opening (TouchEverythingOpen.h) brings a side that first plays the touches of an
// order the road does not; at most a few run at once. The findings are carried over the road's processes in the
// table file, and each process ends with the account per area: how many of the frames'
// touchable items were touched, and those not (an error each, once the run has played the
// whole game, unless the mode's table gives the reason).
class TouchEverythingSides {
 public:
  struct Options {
    std::string table_file;    // carried over the road's processes
    std::string content_dir;   // the start scene's folder
    std::string side_script;   // the side processes' script: continues the slot
    std::string startup_scene;
    float dt = 1.0f / 60.0f;
    bool log_frames = false;
    int most_at_once = 3;
    float side_seconds = 1800.0f;  // each side process's time limit, in game seconds
  };
  // Sides meant for an item (from a moment it is awake at), before no moment is chosen for it.
  static constexpr int kMostTries = 1;
  // Follow-ups of a side at most, each from its slot for what the one before it left.
  static constexpr int kMostRounds = 2;

  explicit TouchEverythingSides(Options options);
  ~TouchEverythingSides();
  // Reads the table of the road's earlier processes (a missing file starts a new one) and the
  // frames' touchable items; false, with why, when the table or the side script cannot be used.
  bool Open(std::string* why);
  // After each frame: takes up the road's new checkpoints, copies a slot once its writer is done,
  // starts the sides waiting and reads those that ended.
  void Poll(const AutoPlayRunner& runner);
  // Waits for every side, reads their findings, writes the table and logs the account; with
  // `whole_run` (the game played to its end), each item not touched and not listed is an error.
  void Finish(bool whole_run);

  // The items' record, by "Scene/Object".
  struct Record {
    bool taken = false;
    std::string gesture;
    std::string by;   // the moment of the side that took it
    std::string why;  // when not taken: the last word on it
    int tries = 0;    // sides that were meant to try it and did not take it
    // What the road's moments showed of it: awake at one, and then on a face a player reaches
    // by touch from the first face (where one who came back in, by a pinch out or a continued
    // game, finds it); else the face it stood on (shown), which only a graph's camera move
    // brought the road to.
    bool awake = false;
    bool reachable = false;
    std::string face;
    bool by_road = false;  // the road's own touches took one (a play's steps are a player's)
  };
  const std::map<std::string, Record>& Records() const { return records_; }

 private:
  struct Side {
    int number = 0;
    std::string checkpoint;  // the moment: "'Name'" for a checkpoint, "the entry into X"
    std::string place;
    std::string folder;
    std::set<std::string> meant;  // the items awake at the moment, "Scene/Object"
    // The objects it touches first (an opening of TouchEverythingOpen.h); empty for a moment's.
    std::vector<std::string> first;
    bool copied = false;
    ChildProcess process;
    bool started = false;
    int round = 0;  // a moment's side 0; its follow-ups 1, 2, ...
  };

  // A moment of the road in the place: a checkpoint reached, an area entered.
  void Moment(const std::string& moment, const std::string& place);
  // The road leaves the place: the sides of the visit are chosen from its moments.
  void EndVisit();
  // The openings the moment brings sides for, into the visit's moments.
  void Openings(const std::string& moment, const std::string& place);
  void Queue(std::unique_ptr<Side> side);
  // Copies the slot for the sides that have none yet, once the save asked for is written.
  void CopyWhenWritten();
  bool Copy(Side& side);
  // Copies the slot files of `from` into the folder's `data` and `slot`, the folder made anew.
  static bool CopySlot(const std::filesystem::path& from, const std::string& folder,
                       std::string* why);
  void StartWaiting();
  void Reap(bool wait);
  void Read(Side& side, int code);
  // A side that took some of its items and left others: those may have been put out of reach by
  // its own earlier touches (a stage it ended, a way it locked, the other branch of a choice), so
  // a side from the same slot is meant for them alone and goes to them first.
  // `gone`: those it left that were asleep or off the screen when it came to them.
  void FollowUp(const Side& side, const std::set<std::string>& gone);
  bool ReadTable(std::string* why);
  bool WriteTable() const;
  std::string AreaOf(const std::string& scene) const;

  Options options_;
  std::string sides_dir_;
  std::vector<TouchableItem> universe_;
  std::map<std::string, Record> records_;
  int sides_so_far_ = 0;  // started, by the road's earlier processes and this one
  int planned_ = 0;       // the last side's number
  size_t checkpoints_seen_ = 0;
  // The moments of the place the road is in, each with its slot copy and its items awake.
  std::string visit_place_;
  std::vector<std::unique_ptr<Side>> visit_;
  int moments_ = 0;
  std::string area_now_;
  std::vector<std::unique_ptr<Side>> sides_;
  std::vector<std::unique_ptr<Side>> follow_ups_;  // queued once no side is being read
  int follow_ups_made_ = 0;
  // The records as the road's earlier processes left them, which the moments are chosen by,
  // and the items the sides of this process are meant for.
  std::map<std::string, Record> carried_;
  std::set<std::string> meant_;
  std::set<std::string> warned_;  // the sides' warnings told so far
  int road_touched_ = 0;          // items the road's own touches took first, in this process
  engine::ScopedSubscription touch_observed_;
  std::string hub_scene_;
};

}  // namespace cindral::app
