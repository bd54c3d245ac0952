#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/platform/autoplay/HintPresumptionTables.h"

namespace cindral {

class AutoPlayAreaLog;
class Face;
class HintManager;
struct HintEntry;

// What one ask for a hint found.
struct AutoPlayHintAskResult {
  enum class Outcome {
    kShown,     // a stage's text showed and closed again
    kNothing,   // no hint is offered, and none is missing
    kNoText,    // the hint chosen has no stage text in the string tables
    kMissed,    // nothing is offered, though a hint is available and its puzzle active (a
                // hint chosen that shows nothing is faulted for such hints too)
    kNotShown,  // a hint is chosen, but its stage did not come or did not show
  };

  std::string place;  // "Hub" or the area the player is in
  std::string after;  // the checkpoints it follows, quoted and joined
  Outcome outcome = Outcome::kNothing;
  std::string hint_key;   // the hint chosen, when one is
  std::string stage_key;  // the text shown
  int stage = -1;         // the stage shown, from 0
  int stage_count = 0;
  // The loaded scene that holds the hint's object; empty when none does (it points at nothing).
  std::string live_in;
  std::string note;  // why nothing was shown, when no fault is
  // The text of each error logged for it: a fault in the level data, or a step that failed.
  std::vector<std::string> faults{};
  // The set shown held to its row of what its stages presume: whether it had one, and how many
  // presumptions did not hold.
  bool presumptions_checked = false;
  bool without_row = false;
  int presumptions_failed = 0;
};

// Asks for a hint as a stuck player would, after each checkpoint, once the game is idle:
// when the hint manager has chosen a hint, the debug menu's "Hints In 1 Second" shortens the
// wait for its stage, the delays are put back once the stage is ready, the HUD's hint button is
// pressed by a tap, the text read and closed by a second tap. Nothing else of the play is
// touched: the following step starts once the text has faded out.
//
// Each ask is logged with what it showed and whether the hint's object is live in a loaded
// scene, and counted for its place in the area log. These findings are errors: a hint that
// points at nothing (no loaded scene holds its object), one whose object stands on no face a
// player reaches by touch from its scene's first face or from the face the camera is on, one
// whose object a player cannot act on now (CannotActOn; unless the game keeps that hint offered
// on purpose, a row of KeptOffered), one that shows no text (its stage key is not in the string
// tables), a stage of the set offered whose presumption (its row in the level data's
// HintPresumptionTables) does not hold now, a set offered that has no row, an ask that shows
// nothing although a hint is available whose object's puzzle item is active (or whose face is
// unlocked) or that can never become a candidate (nothing sets its puzzle flag; unless the
// tables list it silent), and a ready last stage whose hint button is hidden.
//
// Each ask that showed a hint waits, in the area log, for a later step of the road to act on the
// hint's object or a stand-in its row names: a touch the object (or one under it) takes, a drop
// onto it, the camera's arrival at it when it is a face.
class AutoPlayHintAsker : public engine::Behaviour {
 public:
  // A hint the game keeps offered while a player cannot act on its object yet, with the reason.
  struct KeptOffered {
    const char* key;  // "Scene::Object"
    const char* why;
  };

  // Game seconds the shortened countdown may take to bring the stage.
  static constexpr float kStageWaitLimit = 20.0f;
  // Game seconds for a text to open, to close, or for another text to go first.
  static constexpr float kTextWaitLimit = 30.0f;

  void Start() override;
  void Update() override;

  // A checkpoint was reached: an ask follows once the runner lets it.
  void Queue(const std::string& checkpoint);
  bool HasPending() const { return !pending_.empty(); }
  bool IsAsking() const { return phase_ != Phase::kIdle; }
  // Starts the ask for the checkpoints queued; false when none is. An ask that finds the
  // touches held (a message to close, a graph's block) when it would tap goes back to the
  // queue: the play frees them first.
  bool Begin();
  // The asks queued are not made, told with the reason (the section ends with the touches held).
  void Drop(const std::string& why);
  // What the ask waits for; empty while idle.
  std::string Status() const;

  void SetAreaLog(AutoPlayAreaLog* log);
  const std::vector<AutoPlayHintAskResult>& Results() const { return results_; }

  // The loaded scene that holds the object a hint key ("Scene::Object") names; empty, with
  // why, when none does.
  static std::string SceneHolding(const std::string& key, std::string* why);
  // The hints the manager does not offer though a player should be offered them: available,
  // not flagged active by their puzzle, while the puzzle item on their live object is active
  // (or their face unlocked); each "'Key' (why)".
  static std::vector<std::string> MissedHints(const HintManager& hints);
  // "Hub", or the area the player is in.
  static std::string PlaceNow();
  // Why a player cannot act on a hint's object now; empty when they can: a puzzle item that is
  // solved, asleep (disabled) or locked, a receiver whose expected items are neither held nor
  // on an awake pickup a player reaches by touch, a face that is locked, or level data that
  // gives no way to solve it.
  static std::string CannotActOn(const engine::GameObject& object);
  // The hints available that can never become a candidate: no component sets their puzzle flag
  // and the tables do not list them silent; each "'Key' (why)".
  static std::vector<std::string> NeverCandidates(const HintManager& hints,
                                                  const HintPresumptionTables& tables);
  // The level data's tables of what each hint set presumes, read from the resources at the first
  // ask unless a test gives its own. Without any table the asks judge no text.
  void SetTables(HintPresumptionTables tables);
  // The hints kept offered on purpose: the game's own table, unless a test gives another.
  void SetKeptOffered(std::vector<KeptOffered> rows) { kept_offered_ = std::move(rows); }
  static const std::vector<KeptOffered>& GameKeptOffered();

  static void RegisterType(engine::TypeBuilder<AutoPlayHintAsker>& t) {
    t.Base<engine::Behaviour>();
  }

 private:
  enum class Phase { kIdle, kOtherText, kStage, kOpening, kClosing };

  void Choose();
  void Defer();
  void WaitForStage();
  void WaitForText();
  void WaitForClose();
  bool TapHintButton();
  bool PressQuickHints();
  void RestoreDelays();
  void Fault(const std::string& what);
  const HintPresumptionTables& Tables();
  // Every stage of the set offered held to its row.
  void CheckPresumptions(const HintEntry& offered);
  // The road's touch, drop or arrival on the object: the asks it follows are followed.
  void NoteActedOn(const engine::GameObject& object);
  void WatchArrivals();
  void Finish(AutoPlayHintAskResult::Outcome outcome);
  std::string Lead() const;

  std::vector<std::string> pending_;
  std::vector<std::string> asking_for_;  // the checkpoints of the ask under way
  Phase phase_ = Phase::kIdle;
  float waited_ = 0.0f;
  AutoPlayHintAskResult ask_;
  bool shortened_ = false;
  float saved_default_delay_ = 0.0f;
  float saved_next_stage_delay_ = 0.0f;
  float saved_countdown_ = 0.0f;
  int taps_ = 0;
  float since_tap_ = 0.0f;  // game seconds since the last tap's gesture ended
  std::vector<AutoPlayHintAskResult> results_;
  std::vector<KeptOffered> kept_offered_ = GameKeptOffered();
  engine::Ref<AutoPlayAreaLog> area_log_;
  HintPresumptionTables tables_;
  bool tables_read_ = false;
  std::vector<std::string> followed_by_;  // the stand-ins of the set shown, for its follow
  engine::Ref<Face> arrived_at_;
  engine::ScopedSubscription touch_observed_;
  engine::ScopedSubscription drop_observed_;
};

}  // namespace cindral
