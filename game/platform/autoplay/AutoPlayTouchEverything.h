#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "game/platform/autoplay/AutoPlayTouches.h"

namespace engine {
class Camera;
class Collider;
class Scene;
}  // namespace engine

namespace cindral {

class CindralController;
class Face;
class PuzzleItem;
class PuzzleItemDrag2D;
class PuzzleItemReceiveInventory;

// What the walk made of one touchable item: taken (the game handed the touch to the item, or
// raised its locked touch for a graph that hears it), or why not, in the words a player's touch
// would be refused with (TouchRefusal's), or why no touch was made (hidden, on no face reached).
struct AutoPlayTouchOutcome {
  std::string place;  // "Hub" or the area walked
  std::string scene;
  std::string object;
  std::string gesture;  // "tap", "drag" or "turn"; empty while no touch was made
  bool taken = false;
  bool tried = false;  // a touch was made or weighed (the item on the face shown)
  // Not taken because it was asleep or off the screen when the walk came to it: what the
  // walk's own earlier touches may have done, so that a walk going to it first may take it.
  bool gone = false;
  std::string why;  // empty when taken
};

// Walks the faces of one place (the hub, or an area entered by its entrance at the hub) by
// touch, as a player does, and touches each touchable item it finds there with its family's
// own gesture: a tap for buttons, switches, touch items and pickups, a drag along a slider's
// track (sliders, notched and colliding sliders, path sliders) or of a selector's lever onto a
// slot point, a turn about a dial's or a
// rotator's pivot, and for a receiver a tap (its message) or, where it takes no tap, a drop of
// an item held (one it takes first; another it must refuse, held to what a wrong drop is held
// to). From face to face it goes by double taps on child faces and face links,
// pinches back to parent faces and the eyepiece button; it leaves an area by a pinch out of
// its first face and the leave question. Between touches it closes what a touch brings up as a
// player would (a message, the found-item prompt, the examine view, the area's end panel) and
// goes back to the face it was on when a graph moved the camera.
//
// Every touch is answered as a player sees it: the item takes it, or the refusal is told with
// its reason; a touch that is neither, a held item lost, and a touch, a move or a walk that
// does not settle within its time limit are error lines naming what they waited for. A walk
// makes passes over the faces until one takes no new item. It changes the game as the touches
// do: it is for a process of its own (a side process from a saved slot), which is then dropped.
class AutoPlayToucher : public engine::Behaviour {
 public:
  // Game seconds a touch's consequences may take to settle (cutscenes and camera moves included).
  static constexpr float kSettleLimit = 120.0f;
  // Game seconds a move to a face, an entry or a leave may take.
  static constexpr float kMoveLimit = 60.0f;
  // Game seconds a whole walk may take.
  static constexpr float kWalkLimit = 2400.0f;
  // Passes over the faces at most; a pass that takes no new item ends the walk sooner.
  static constexpr int kMostPasses = 3;
  // Attempts at reaching one face before it is given up for the pass.
  static constexpr int kMostMoves = 8;
  // Faces a graph moves the camera on to, one after the other, whose items are touched before
  // the walk goes back; and entries into the area after a touch has ended it.
  static constexpr int kMostDepth = 4;
  static constexpr int kMostEntries = 2;
  // Frames the puzzle states stay the same before a wrong drop, and the game seconds that may
  // take.
  static constexpr int kQuietFrames = 90;
  static constexpr float kQuietLimit = 30.0f;
  // Frames a drag or a turn moves in.
  static constexpr int kDragFrames = 16;
  static constexpr int kTurnFrames = 24;

  enum class Gesture { kTap, kDrag, kTurn };
  static const char* GestureName(Gesture gesture);
  // The family's own gesture for the item.
  static Gesture GestureFor(const PuzzleItem& item);
  // Whether a component of this type answers what a touch receiver sends its object (a touch's
  // start or end): a puzzle item of this type takes touches itself.
  static bool AnswersTouches(const engine::TypeInfo& type);
  // The object carries a puzzle item and a component that answers touches.
  static bool IsTouchable(const engine::GameObject& object);
  // The item takes a touch by its own state: shown, awake (or locked), and, for an area's
  // entrance, offered.
  static bool IsAwake(const PuzzleItem& item);
  // A glow dial that no graph has let solve yet: turned, it lights its zones only to reset them,
  // so it is touched once it can be solved.
  static bool WaitsToBeLetSolve(const PuzzleItem& item);

  void OnDestroy() override;

  // The place to walk: "Hub", or an area's scene name (entered from the hub by its entrance,
  // unless the game is in it); empty: where the game is when the walk begins.
  void SetPlace(std::string place) { place_ = std::move(place); }
  const std::string& Place() const { return place_; }
  // The items the walk is for ("Scene/Object"): it goes only to the faces that show one not yet
  // taken, touches everything there, and ends once every one is taken or weighed in vain.
  // Empty: every face of the place.
  void SetMeant(std::set<std::string> meant) { meant_ = std::move(meant); }
  // The face of the place the camera stood on at the moment the slot was saved (one that only a
  // graph's camera move shows): the walk starts there, as the player stood, and comes back to it
  // for what only it leads to. Empty: the walk starts where the game puts the camera.
  void SetStartFace(std::string face) { start_face_ = std::move(face); }
  // Objects touched first, in this order, before the walk (at the hub or in the place, leaving
  // or entering the area for each as a player does): the order a player plays that brings out
  // what the walk is for. A receiver among them is given a drop of the held item it takes. One
  // not taken is an error that ends the walk.
  void SetFirst(std::vector<std::string> first) { first_ = std::move(first); }
  // Starts the walk, once; false when it has begun already or there is no game to walk.
  bool Begin();
  bool IsWalking() const { return walking_; }
  bool Walked() const { return walked_; }
  // What the walk waits for; empty while idle.
  std::string Status() const;
  // Every touchable item of the place's scene met, with the walk's last word on it (taken once
  // stays taken), in the order first met.
  const std::vector<AutoPlayTouchOutcome>& Outcomes() const { return outcomes_; }
  // Logs how many of the place's touchable items were taken, and names the others with why.
  void Summarise() const;

  static void RegisterType(engine::TypeBuilder<AutoPlayToucher>& t) {
    t.Base<engine::Behaviour>();
  }

 private:
  // One way from a face to another by touch.
  struct Move {
    enum class Kind { kDoubleTap, kPinch, kEyepieceOn, kEyepieceOff };
    Kind kind = Kind::kDoubleTap;
    engine::Ref<Face> from;
    engine::Ref<Face> to;
  };

  engine::Coroutine Walk();
  engine::Coroutine EnterArea();
  engine::Coroutine LeaveArea();
  engine::Coroutine GoTo(engine::Ref<Face> face);
  // Puts the camera on the start face at once, as it stood when the slot was saved.
  engine::Coroutine BackToStart();
  // Touches the objects of SetFirst's list in order.
  engine::Coroutine TouchFirst();
  engine::Coroutine MakeMove(Move move);
  engine::Coroutine TouchItem(engine::Ref<PuzzleItem> item);
  // Touches the items of the face shown not yet taken (nor tried from it in this pass); where a
  // touch's graph moves the camera, those of the face it moves to first.
  engine::Coroutine TouchHere(int depth);
  // Waits for the game to take touches again, closing what a player closes; `after` names what
  // it follows.
  engine::Coroutine Settle(std::string after);
  // Waits until no puzzle state changes for a while (a wrong drop is held to changing nothing).
  engine::Coroutine Quiet(std::string before);
  // Plays the gestures and waits for them to end.
  engine::Coroutine PlayAndWait(std::vector<AutoPlayGesture> gestures, std::string what);

  // The place's scene, and its first face (the hub's start face in the game scene).
  engine::Scene* PlaceScene() const;
  Face* FirstFace() const;
  Face* StartFace() const;
  bool InPlace() const;
  // The first move on the shortest way to the face by touch from the face shown; none when no
  // way leads there now (locked faces, a face no view shows). Moves that failed are left out.
  std::optional<Move> NextMove(Face* to) const;
  std::vector<Move> MovesFrom(Face* face) const;
  // The face shown when it holds the object, else one reached by touch from it or from the
  // scene's first face that shows it; none when no touch leads to one.
  Face* FaceShowingReached(const engine::GameObject& object, engine::Scene* scene) const;
  // The touchable items of the place's scene that the face holds.
  std::vector<PuzzleItem*> ItemsOn(Face* face) const;
  // Whether the walk weighs a touch of the item on the face: not yet taken, shown by the face's
  // view, and not tried from the face, or tried in another puzzle state.
  bool Weighs(const Face& face, const PuzzleItem& item) const;
  static std::string TriedKey(const Face& face, const PuzzleItem& item);
  // Notes every touchable item of the place's scene not yet met.
  void MeetItems();
  AutoPlayTouchOutcome& OutcomeOf(const PuzzleItem& item);
  bool IsTaken(const PuzzleItem& item) const;
  void Note(const PuzzleItem& item, const std::string& gesture, bool taken, const std::string& why,
            bool gone = false);
  // Why no touch was weighed: kept only while no touch was.
  void NoteUnreached(const PuzzleItem& item, const std::string& why);
  // A point on the screen where a touch (in the game's pick mode) reaches the item first, or
  // none with why not.
  // `off_screen`, when given, tells whether that is why there is none.
  std::optional<engine::Vector2> AimAtItem(PuzzleItem& item, int pick_mode, std::string* why,
                                           bool* off_screen = nullptr) const;
  // What to drop on a receiver that takes no tap: an item held that it takes, else any held
  // item (refused); none, with why, when nothing is held or a drop does not reach it.
  struct Drop {
    std::string item;
    bool takes = false;
  };
  std::optional<Drop> DropFor(PuzzleItemReceiveInventory& receiver, std::string* why) const;
  // Logs the line once per item.
  void Tell(const PuzzleItem& item, const std::string& line);
  // A point where a double tap picks the face and no item takes the touch.
  std::optional<engine::Vector2> AimAtFace(Face& face) const;
  // A point where a closing tap reaches no item, face or HUD button.
  engine::Vector2 FreePoint() const;
  AutoPlayGesture GestureAt(PuzzleItem& item, Gesture gesture, engine::Vector2 at) const;
  // Where a selector's lever is dragged: the point of a slot whose item the walk is for, else
  // of the first slot whose item it has not taken; none for a lever no selector drives, or one
  // whose slots' items are all taken.
  std::optional<engine::Vector3> SlotToDragTo(const PuzzleItemDrag2D& lever) const;
  // The error line of a fault; a stall also ends the walk.
  void Fault(const std::string& what);
  void Stall(const std::string& what);
  bool Over() const;
  int TakenCount() const;
  bool IsMeant(const PuzzleItem& item) const;
  // Every item the walk is for is taken (never, for a walk of every face).
  bool AllMeantTaken() const;
  // An item the walk is for, not yet taken, that its state says is awake while its collider is
  // off: a graph woke it across scenes while its own scene was loaded, and only the registry
  // holds the state until the scene loads again.
  bool AwakeButUntouchable() const;

  std::string place_;
  bool walking_ = false;
  bool walked_ = false;
  bool over_ = false;  // stalled, the game gone, or the level complete: the walk stops
  float started_at_ = 0.0f;
  std::string status_;
  int pass_ = 0;
  // What a sub-step found, read by its caller.
  bool arrived_ = false;
  bool settled_ = false;
  bool quiet_ = false;
  std::string answer_;
  bool answered_ = false;
  std::set<std::string> failed_moves_;  // "from\nto" within the current pass
  // "face\nscene/object": the item's puzzle state when a touch of it was weighed on the face.
  std::map<std::string, int> tried_;
  std::set<std::string> told_;          // lines told, by item
  std::vector<AutoPlayTouchOutcome> outcomes_;
  std::map<std::string, size_t> index_;  // scene + "\n" + object
  std::set<std::string> meant_;
  std::string start_face_;
  std::vector<std::string> first_;
  bool drop_first_ = false;  // a receiver touched is given a drop it takes rather than a tap
  int touches_ = 0;
  bool reloaded_ = false;  // the walk has left and re-entered for such an item
};

}  // namespace cindral
