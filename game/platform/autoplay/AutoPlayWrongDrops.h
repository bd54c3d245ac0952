#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/platform/autoplay/AutoPlayTouches.h"

namespace cindral {

struct InventoryEntry;
class PuzzleItemReceiveInventory;

// What one wrong drop found.
struct AutoPlayWrongDropResult {
  std::string place;     // "Hub" or the area the player is in
  std::string scene;     // the receiver's scene
  std::string receiver;  // the receiver's object
  std::string item;      // the item dragged, with its state string in brackets when it has one
  bool landed = false;   // the receiver heard the drop (an asleep one never does)
  std::vector<std::string> faults{};  // empty: refused as it must be
};

// A drop the game must refuse: an inventory item dragged from the bar onto a receiver that does
// not take it (the item is not one it expects, or not in the state it asks) or that sleeps. The
// watch on the drag holds the game to what a player sees and keeps: the drag icon shows the
// refusal over the receiver as the finger lifts, and a frame later the item is still held in
// its state and no puzzle item of a loaded scene has changed (solved and enabled flags, puzzle
// states). Each fault is logged as an error naming the drop, a refusal as a line of the run.
class AutoPlayWrongDrop {
 public:
  using Done = std::function<void(const AutoPlayWrongDropResult&)>;

  // Watches `gesture`, the drag of `item` onto `target`; `done`, when given, hears the result.
  static void Watch(engine::GameObject* target, const std::string& item, AutoPlayGesture& gesture,
                    Done done);
  // Whether the receiver takes the held item as the bar's drop feedback judges it: the item is
  // one it expects, in the state it asks when it asks one.
  static bool Takes(const PuzzleItemReceiveInventory& receiver, const InventoryEntry& entry);
  // Every loaded scene's puzzle items, a line each with its solved and enabled flags, then
  // every puzzle state of the registry.
  static std::string PuzzleStatesNow();
};

// Makes the wrong drops a player could make, between the steps of the play. Whenever the game
// is ready and takes touches, each held item is dragged onto each receiver of the face shown
// that does not take it and that a drop reaches (awake or locked, on the screen, and the first
// receiver under its point), once for each receiver, item and item state. A message up after a
// drop is closed by a tap, as a player would. Each drop is watched as AutoPlayWrongDrop says;
// the receivers no wrong drop was made on are told at the run's end.
class AutoPlayWrongDropper : public engine::Behaviour {
 public:
  // Game seconds a drop, or the message it brings, may take.
  static constexpr float kWaitLimit = 30.0f;

  void Update() override;

  // Starts the next wrong drop not yet made on the face shown; false when there is none.
  bool Begin();
  bool IsDropping() const { return phase_ != Phase::kIdle; }
  // What the drop under way waits for; empty while idle.
  std::string Status() const;
  const std::vector<AutoPlayWrongDropResult>& Results() const { return results_; }
  // Logs, for each scene whose receivers were met, how many wrong drops were refused on how
  // many of its receivers, and names those no wrong drop was made on, each with how far the
  // play came to one.
  void Summarise() const;

  static void RegisterType(engine::TypeBuilder<AutoPlayWrongDropper>& t) {
    t.Base<engine::Behaviour>();
  }

 private:
  enum class Phase { kIdle, kDropping, kClosing };
  // How far the play came to a wrong drop on a receiver, in order.
  enum class Reach { kMet, kOnFace, kAwake, kReachable, kDroppedOn };
  static const char* ReachText(Reach reach);

  void Finished(const AutoPlayWrongDropResult& result);
  void Fail(const std::string& why);

  Phase phase_ = Phase::kIdle;
  float waited_ = 0.0f;
  // The tap that closed a message, and since when (real time) the touches are free after it.
  bool tapped_ = false;
  float free_since_ = -1.0f;
  std::string dropping_;  // "'Item' on 'Receiver'"
  std::set<std::string> tried_;
  // By scene, then receiver: how far the play came to a wrong drop on it.
  std::map<std::string, std::map<std::string, Reach>> reach_;
  std::vector<AutoPlayWrongDropResult> results_;
};

}  // namespace cindral
