/*
 * Walks a place as a player would, playing taps, turns, drags and drops on its touchable puzzle
 * items through automated input, and keeps for each item whether a touch was taken or why not.
 * Walk drives the rest: it lists the faces reached in a pass, GoTo brings the camera to one by
 * gestures, TouchHere works through its items, and TouchItem aims, plays and records a single
 * touch. The coroutines hand results back through shared members such as arrived_, quiet_ and
 * answered_, so a caller reads them before awaiting anything that sets them again. Callers test
 * Over() after a wait, because an inner coroutine that gives up ends only itself.
 */
#include "game/platform/autoplay/AutoPlayTouchEverything.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSearch.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/camera/FaceReach.h"
#include "game/core/CindralController.h"
#include "game/core/PickLink.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRefusal.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/mechanisms/scene/AreaCompleteScreen.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlaySpinObject.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"
#include "game/platform/autoplay/AutoPlayWrongDrops.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemPathSlider.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/RotationDrag.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {

using engine::InputEvent;
using engine::Str;
using engine::Vector2;
using engine::Vector3;

namespace {

// The HUD's buttons a player presses on the walk, by their paths.
constexpr const char* kGogglesButton = "Hud/Buttons/GogglesButton";
// Settle taps this to leave the inventory's examine view, so that the items behind it can be
// touched again.
constexpr const char* kExamineBackButton = "Hud/Buttons/ExamineBackButton";
constexpr const char* kFirstBarSlot = "Hud/Buttons/InventoryBar/Slot0";
// Settle taps this while the area's end panel is open. A path that no longer matches the HUD makes
// HudButton return null, and Settle then waits until its limit and stalls the walk.
constexpr const char* kAreaContinueButton =
    "AreaCompleteCanvas/AreaComplete/AreaCompletePanel/ContinueButton";
// Game seconds a tap on an area's entrance is kept apart from the next touch, so that two taps
// never make a double tap that enters.
constexpr float kAfterEntranceTap = 0.5f;
// Pixels a drag moves at least.
constexpr float kShortestDrag = 24.0f;
// The share of a turn a turn gesture sweeps, and the radius it takes about a pivot under the
// finger.
constexpr float kTurnShare = 0.5f;
// In pixels. Around a pivot closer than this the finger would hardly move on the screen, so
// GestureAt uses a circle of this radius beside the finger instead.
constexpr float kSmallestTurnRadius = 30.0f;

// Key of index_. The newline keeps scene and object apart even where a name contains a slash. Two
// objects of one name in one scene share a key, and so share one outcome.
std::string KeyOf(const std::string& scene, const std::string& object) {
  return scene + "\n" + object;
}

// An object outside any scene gets a fixed word, so keys and messages built from it are still well
// formed.
std::string SceneNameOf(const engine::GameObject& object) {
  engine::Scene* scene = object.GetScene();
  return scene != nullptr ? scene->Name() : std::string("(none)");
}

std::string Quoted(const engine::GameObject& object) { return Str("'", object.Name(), "'"); }

// What the player holds, each with its state text.
std::vector<std::string> HeldNow() {
  // Holds names only, in the inventory's order; entries in another held state are left out.
  // TouchItem takes this list before a touch and looks each name up again afterwards. Without an
  // inventory the list is empty and there is nothing to compare.
  std::vector<std::string> held;
  if (InventoryManager* inventory = InventoryManager::Instance())
    for (const InventoryEntry& entry : inventory->Items())
      if (entry.held_state == InventoryEntry::kHeld) held.push_back(entry.name);
  return held;
}

// The screen points a touch tries on the object's colliders: the centre of each, then a grid
// over the rectangle the collider covers on the screen.
std::vector<Vector2> CandidatePoints(const std::vector<engine::Collider*>& colliders) {
  // The order matters, because the callers take the first point that passes their own checks: the
  // centres of all colliders come before any grid point. The points are in screen pixels and are
  // only guesses; a caller still has to ask the game what it picks there.
  std::vector<Vector2> points;
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return points;
  std::string why;
  for (engine::Collider* collider : colliders) {
    if (collider == nullptr) continue;
    const engine::Bounds bounds = collider->Bounds();
    // A centre that has no screen point is left out, and the reason is dropped, since the grid
    // below may still find a visible part of the same collider.
    if (auto centre = AutoPlayTouches::ScreenPointOfWorld(bounds.Center(), "", &why))
      points.push_back(*centre);
  }
  // Shares of the rectangle's width and height, the ones nearer the middle first. They make 4 x 4
  // = 16 points, so a collider gives at most 17 with its centre. For a rectangle from x 100 to x
  // 300 the first column is at 100 + 200 * 0.3 = 160.
  constexpr std::array<float, 4> kSteps = {0.3f, 0.7f, 0.15f, 0.85f};
  for (engine::Collider* collider : colliders) {
    if (collider == nullptr) continue;
    const engine::Bounds bounds = collider->Bounds();
    const Vector3 low = bounds.Min(), high = bounds.Max();
    bool any = false;
    Vector2 least, most;
    // The three low bits of the number choose low or high for x, y and z. Corner 5, binary 101, is
    // high x, low y and high z, so 0 to 7 covers each corner of the box once.
    for (int corner = 0; corner < 8; ++corner) {
      Vector3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                (corner & 4) ? high.z : low.z);
      Vector3 screen = camera->WorldToScreenPoint(p);
      // A corner behind the camera would project to a misleading place, so the rectangle spans
      // only the corners in front. Written with a negation so that a depth that is not a number is
      // skipped too.
      if (!(screen.z > 0.0f)) continue;
      // From the camera's pixels to the screen's, in which touches are given. With a camera 960
      // wide on a screen 1920 wide, x 480 becomes 960. The max keeps a camera without pixels from
      // dividing by zero.
      Vector2 at(screen.x * static_cast<float>(engine::Screen::Width()) /
                     static_cast<float>(std::max(camera->PixelWidth(), 1)),
                 screen.y * static_cast<float>(engine::Screen::Height()) /
                     static_cast<float>(std::max(camera->PixelHeight(), 1)));
      // The first visible corner sets both extremes. Starting from a zero vector instead would
      // stretch the rectangle to the screen's origin.
      least = any ? Vector2(std::min(least.x, at.x), std::min(least.y, at.y)) : at;
      most = any ? Vector2(std::max(most.x, at.x), std::max(most.y, at.y)) : at;
      any = true;
    }
    if (!any) continue;
    for (float u : kSteps)
      for (float v : kSteps) {
        Vector2 at(least.x + (most.x - least.x) * u, least.y + (most.y - least.y) * v);
        // The rectangle can reach past the screen's edge when an object is partly in view, and a
        // finger cannot come down there.
        if (TouchRefusal::OnScreen(at)) points.push_back(at);
      }
  }
  return points;
}

// Touches that fall on the HUD do not count as reaching the world, so each aiming method tests
// this before it asks for a pick. Without a HUD nothing is covered.
bool OverHud(const Vector2& at) {
  HudRoot* hud = HudRoot::Instance();
  return hud != nullptr && hud->RaycastHud(at);
}

// Takes screen pixels, like the rest of the aiming code, and turns them into the camera's pixels
// before it casts. Passing a camera pixel here would scale it twice.
engine::Ray RayAt(const engine::Camera& camera, const Vector2& at) {
  return camera.ScreenPointToRay(AutoPlayTouches::CameraPixelsOf(at));
}

// The item the game's claim of a touch at the point finds on the face shown.
PuzzleItem* ClaimedAt(const CindralController& controller, const Vector2& at) {
  return controller.PickUnderScreenPoint<PuzzleItem>(CindralController::kPickClaim,
                                                     engine::Camera::Main(),
                                                     AutoPlayTouches::CameraPixelsOf(at));
}

// For callers that only need to know whether the point can be seen; the reason it cannot is
// dropped.
std::optional<Vector2> ScreenOf(const Vector3& world) {
  std::string why;
  return AutoPlayTouches::ScreenPointOfWorld(world, "", &why);
}

// Degrees the finger moves a glow dial in a frame between its rests: quick enough to pass a zone
// within its dwell, slow enough for the dial to follow.
constexpr float kGlowStepDegrees = 2.5f;
// Game seconds a rest outlasts the dial's dwell.
constexpr float kGlowRestMargin = 0.3f;

// A glow dial let solve: the finger goes down where `at` is and goes round with the dial, to
// the middle of each zone of the solution in turn, resting there past the dwell, so that they
// light in the solution's order; then it lifts. The finger's points are those of the dial's own
// turning circle seen through the camera, so a slanted view turns it by as much. None when that
// circle cannot be seen.
std::optional<AutoPlayGesture> GlowDialRests(const PuzzleItemRotateGlow& dial, Vector2 at) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return std::nullopt;
  engine::Collider* collider = dial.Collider();
  if (collider == nullptr) return std::nullopt;
  // The dial turns the point the finger grabs about the axis, in the plane through it.
  const Vector3 axis = dial.GetWorldAxis().Normalized();
  // The ray is cast at the dial's own collider alone, so an object in front of it does not change
  // the point that is taken as grabbed.
  engine::RaycastHit hit;
  if (!collider->Raycast(RayAt(*camera, at), hit, engine::Mathf::Infinity)) return std::nullopt;
  // The centre of the finger's circle: the axis point level with the grabbed point. Using the
  // dial's own pivot would tilt the arm whenever the finger lands above or below it, and the
  // points below would leave the dial's turning plane.
  const Vector3 pivot = RotationDrag::AxisPointLevelWith(hit.point, dial.GetPivot(), axis);
  const Vector3 arm = hit.point - pivot;
  if (arm.Magnitude() < 0.01f) return std::nullopt;  // grabbed on the axis: no circle to follow
  // While the game's time stands still the frame length is zero, which would make the rest count
  // below infinite, so a sixtieth of a second is assumed.
  const float dt = engine::Time::DeltaTime() > 0.0f ? engine::Time::DeltaTime() : 1.0f / 60.0f;
  // The gesture is laid out in frames, so the rest in seconds is converted once, rounded up. A
  // dwell of 1.0 s with the 0.3 s margin at 60 frames a second gives about 78 frames.
  const int rest_frames = static_cast<int>(std::ceil((dial.DwellTime() + kGlowRestMargin) / dt));
  // Degrees turned from where the finger went down.
  float turned = 0.0f;
  // The dial's angle when the finger goes down. The angle expected later is start + turned,
  // because the whole gesture is planned here before any of it is played.
  const float start = dial.Angle();
  std::optional<Vector2> down = ScreenOf(pivot + arm);
  if (!down) return std::nullopt;
  AutoPlayGesture g;
  g.name = "glow turn";
  const int finger = AutoPlayTouches::kFirstFinger;
  g.frames.push_back({InputEvent::TouchDown(finger, *down)});
  Vector2 last = *down;
  for (const engine::Ref<engine::Renderer>& wanted : dial.SolutionOrder()) {
    // The solution lists renderers while the angles stand in the zones, so the two are matched by
    // renderer. A renderer that belongs to no zone makes the plan impossible, and GestureAt falls
    // back to a plain circle.
    const GlowZone* zone = nullptr;
    for (const GlowZone& each : dial.Zones())
      if (each.zone_renderer.Get() == wanted.Get()) zone = &each;
    if (zone == nullptr) return std::nullopt;
    // The signed short way round: from 350 degrees to 30 this is +40, not -320. For a dial at 30
    // and a zone from 80 to 100, the middle is 90 and delta is 60.
    const float delta =
        engine::Mathf::DeltaAngle(start + turned, 0.5f * (zone->start_angle + zone->end_angle));
    // 60 degrees at 2.5 a frame take 24 steps. At least one step is made, so that a zone the dial
    // already stands in does not divide by zero below.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / kGlowStepDegrees)));
    for (int i = 1; i <= steps; ++i) {
      // Each step is worked out from the leg's start rather than added to the step before, so
      // rounding does not pile up and the last step lands exactly on turned + delta.
      const float at_step = turned + delta * static_cast<float>(i) / static_cast<float>(steps);
      std::optional<Vector2> point =
          ScreenOf(pivot + engine::Quaternion::AngleAxis(at_step, axis) * arm);
      if (!point) return std::nullopt;
      last = *point;
      g.frames.push_back({InputEvent::TouchMove(finger, last)});
    }
    turned += delta;
    // A frame without events leaves the finger down where it is. These frames are the rest that
    // lets the dial's dwell run out before the next zone.
    for (int i = 0; i < rest_frames; ++i) g.frames.emplace_back();
  }
  g.frames.push_back({InputEvent::TouchUp(finger, last)});
  return g;
}

// A point of the parent's space in the world.
Vector3 WorldOfLocal(const engine::Transform& transform, const Vector3& local) {
  // The sliders' ends are given in the parent's space, so that is the transform to go through, not
  // the slider's own. Without a parent, local and world are the same.
  const engine::Transform* parent = transform.Parent();
  return parent != nullptr ? parent->TransformPoint(local) : local;
}

// The screen offset that moves a slider from where it is to the farther of its two ends.
std::optional<Vector2> SlideOffset(const engine::Transform& transform, const Vector3& start,
                                   const Vector3& end) {
  // The ends are compared as they appear on the screen, not in the world, since the finger moves
  // there. A slider at x 400 with ends at 300 and 900 has offsets -100 and +500, and the drag
  // takes +500.
  std::optional<Vector2> now = ScreenOf(transform.Position());
  std::optional<Vector2> a = ScreenOf(WorldOfLocal(transform, start));
  std::optional<Vector2> b = ScreenOf(WorldOfLocal(transform, end));
  if (!now || (!a && !b)) return std::nullopt;
  // An end that cannot be seen counts as no movement, so the visible one wins. With both ends
  // unseen there was already no offset to give.
  Vector2 to_a = a ? *a - *now : Vector2();
  Vector2 to_b = b ? *b - *now : Vector2();
  return to_a.Magnitude() > to_b.Magnitude() ? to_a : to_b;
}

// The object a HUD button path names, when it is active.
engine::GameObject* HudButton(const char* path) {
  // An inactive button is treated like one that does not exist, so callers need a single test
  // before they ask for its screen point.
  engine::GameObject* button = engine::GameObject::Find(path);
  return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
}

}  // namespace

// The word goes into the log lines and into the outcome's gesture. TouchItem replaces it by "drop"
// or "wrong drop" when an inventory item is used.
const char* AutoPlayToucher::GestureName(Gesture gesture) {
  switch (gesture) {
    case Gesture::kDrag:
      return "drag";
    case Gesture::kTurn:
      return "turn";
    default:
      return "tap";
  }
}

// Decided by class, and a subclass counts as its base. Turning is asked first, so an item that is
// a rotatable is never dragged. A family that is listed nowhere here gets a tap, so a new kind of
// slider has to be added here and in GestureAt, which works out its offset.
AutoPlayToucher::Gesture AutoPlayToucher::GestureFor(const PuzzleItem& item) {
  if (dynamic_cast<const PuzzleItemRotatable*>(&item) != nullptr) return Gesture::kTurn;
  if (dynamic_cast<const PuzzleItemSlider*>(&item) != nullptr ||
      dynamic_cast<const PuzzleItemCollidingSlider*>(&item) != nullptr ||
      dynamic_cast<const PuzzleItemNotchedSlider*>(&item) != nullptr ||
      dynamic_cast<const PuzzleItemPathSlider*>(&item) != nullptr ||
      dynamic_cast<const PuzzleItemDrag2D*>(&item) != nullptr)
    return Gesture::kDrag;
  return Gesture::kTap;
}

// Asks the type's registered messages, so a class that has such a method but does not register it
// does not count. Either message is enough.
bool AutoPlayToucher::AnswersTouches(const engine::TypeInfo& type) {
  return type.FindMessage("OnTouchStart") != nullptr || type.FindMessage("OnTouchEnd") != nullptr;
}

// The listener may be any component on the object, not only its PuzzleItem. The object needs a
// PuzzleItem all the same, because outcomes, states and picks go by it. A component without type
// information is passed over.
bool AutoPlayToucher::IsTouchable(const engine::GameObject& object) {
  if (object.GetComponent<PuzzleItem>() == nullptr) return false;
  for (const auto& component : object.Components())
    if (const engine::TypeInfo* type = component->Type(); type != nullptr && AnswersTouches(*type))
      return true;
  return false;
}

// Stricter than the item's own state: a glow dial that may not solve yet and an area entrance that
// is not offered count as asleep, though neither is disabled.
bool AutoPlayToucher::IsAwake(const PuzzleItem& item) {
  if (item.IsDisabled() || !item.GetGameObject()->ActiveInHierarchy()) return false;
  if (WaitsToBeLetSolve(item)) return false;
  const auto* entrance = dynamic_cast<const PuzzleItemEnterSubLevel*>(&item);
  return entrance == nullptr || entrance->IsOffered();
}

// A glow dial checks the order of its zones only once it has been let solve. Until then TouchItem
// leaves it alone instead of spending a touch that could lead nowhere.
bool AutoPlayToucher::WaitsToBeLetSolve(const PuzzleItem& item) {
  const auto* dial = dynamic_cast<const PuzzleItemRotateGlow*>(&item);
  return dial != nullptr && !dial->CheckOrder();
}

// With the flag down, Status() returns an empty string and nobody goes on waiting for a walk that
// can no longer end.
void AutoPlayToucher::OnDestroy() { walking_ = false; }

// An instance walks once: walked_ is set at the end of Walk and nothing here clears it. Returns
// false and changes nothing while a walk runs, after one has ended, or when there is no game
// controller.
bool AutoPlayToucher::Begin() {
  if (walking_ || walked_) return false;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return false;
  if (place_.empty()) place_ = AutoPlayHintAsker::PlaceNow();
  walking_ = true;
  // Over() measures kWalkLimit from here, in game time. This and walking_ are set before the
  // coroutine is started, since the walk and Status() read them.
  started_at_ = engine::Time::CurrentTime();
  AutoPlayRunner::Log(Str("Touch everything in ", place_, ": the walk begins at face ",
                          controller->CurrentFace() != nullptr
                              ? controller->CurrentFace()->GetGameObject()->Name()
                              : std::string("(none)")));
  StartCoroutine(Walk());
  return true;
}

// Empty when no walk is running, which tells a caller that there is nothing to wait for. The
// status_ text follows the word "to": "reach face 'Desk'" gives "... to reach face 'Desk'".
std::string AutoPlayToucher::Status() const {
  if (!walking_) return std::string();
  return Str("the walk touching everything in ", place_, " (pass ", pass_, ", ", touches_,
             " touch(es) so far) to ", status_.empty() ? std::string("go on") : status_);
}

// The hub is the scene the game controller lives in; any other place is looked up by scene name
// and must have finished loading. Null while an area is unloaded, so callers test it each time.
// The answer follows place_, which EnterArea and TouchFirst change for a while.
engine::Scene* AutoPlayToucher::PlaceScene() const {
  if (place_ == AutoPlayRunner::kHubAreaName) {
    CindralController* controller = CindralController::Instance();
    return controller != nullptr ? controller->GetGameObject()->GetScene() : nullptr;
  }
  engine::Scene* scene = engine::SceneManager::GetSceneByName(place_);
  return scene != nullptr && scene->IsLoaded() ? scene : nullptr;
}

Face* AutoPlayToucher::FirstFace() const {
  engine::Scene* scene = PlaceScene();
  return scene != nullptr ? LevelSceneInfo::FirstFaceOf(*scene) : nullptr;
}

// Null when no start face was asked for, when the place is not loaded, or when the named object
// carries no Face. BackToStart tells these apart and reports only the case where a name was given.
Face* AutoPlayToucher::StartFace() const {
  engine::Scene* scene = PlaceScene();
  if (start_face_.empty() || scene == nullptr) return nullptr;
  engine::GameObject* object = engine::FindInScene(scene, start_face_);
  return object != nullptr ? object->GetComponent<Face>() : nullptr;
}

// The game has to be in a sub level, and in the right one: standing in another area is as much out
// of place as standing at the hub. For the hub it is enough to be in no sub level.
bool AutoPlayToucher::InPlace() const {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return false;
  if (place_ == AutoPlayRunner::kHubAreaName) return !controller->IsInSubLevel();
  return controller->IsInSubLevel() && controller->CurrentAreaSceneName() == place_;
}

// The single test that the coroutines use to stop. It becomes true by itself when the time limit
// passes, the level completes or the controller goes, without over_ being set, so it must be asked
// again after a wait.
bool AutoPlayToucher::Over() const {
  if (over_) return true;
  if (engine::Time::CurrentTime() - started_at_ > kWalkLimit) return true;
  CindralController* controller = CindralController::Instance();
  return controller == nullptr || controller->IsLevelComplete();
}

// Logs an error and lets the walk go on. Use Stall where going on makes no sense.
void AutoPlayToucher::Fault(const std::string& what) {
  engine::Log::Error(
      engine::OneLine(Str(AutoPlayRunner::kLogPrefix, "Touch everything in ", place_, ": ", what)),
      this);
}

// An error that also ends the walk. It only raises the flag: the caller still has to return, and
// the coroutines above it leave when they next test Over().
void AutoPlayToucher::Stall(const std::string& what) {
  Fault(what);
  over_ = true;
}

// Finds the item's record or makes one. A new record starts with the reason that holds if nothing
// ever touches the item, so an item the walk merely met still explains itself in the summary.
AutoPlayTouchOutcome& AutoPlayToucher::OutcomeOf(const PuzzleItem& item) {
  const engine::GameObject& object = *item.GetGameObject();
  const std::string scene = SceneNameOf(object);
  // The value offered is the position the new record is about to take. When the key already exists
  // the value is ignored and `at` points to the old one. The push below must therefore follow
  // directly, or the index would point at the wrong record.
  auto [at, added] = index_.try_emplace(KeyOf(scene, object.Name()), outcomes_.size());
  if (added) {
    AutoPlayTouchOutcome outcome;
    outcome.place = place_;
    outcome.scene = scene;
    outcome.object = object.Name();
    outcome.why = "on no face the walk reached";
    outcomes_.push_back(std::move(outcome));
  }
  return outcomes_[at->second];
}

// Looks without adding: an item that has no record yet is simply not taken.
bool AutoPlayToucher::IsTaken(const PuzzleItem& item) const {
  const engine::GameObject& object = *item.GetGameObject();
  auto at = index_.find(KeyOf(SceneNameOf(object), object.Name()));
  return at != index_.end() && outcomes_[at->second].taken;
}

// Includes inactive objects, so hidden items appear in the outcomes too. Where an object has
// several PuzzleItems only the first one counts, the same rule as in ItemsOn, so each object is
// entered once.
void AutoPlayToucher::MeetItems() {
  engine::Scene* scene = PlaceScene();
  if (scene == nullptr) return;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>(true))
      if (item->GetGameObject()->GetComponent<PuzzleItem>() == item &&
          IsTouchable(*item->GetGameObject()))
        OutcomeOf(*item);
}

// A taken touch is final: a later refusal, say because the item went to sleep after it was solved,
// cannot overwrite it. An empty gesture keeps the one noted earlier. `gone` is kept only for
// touches that were not taken.
void AutoPlayToucher::Note(const PuzzleItem& item, const std::string& gesture, bool taken,
                           const std::string& why, bool gone) {
  AutoPlayTouchOutcome& outcome = OutcomeOf(item);
  if (outcome.taken) return;
  if (!gesture.empty()) outcome.gesture = gesture;
  outcome.taken = taken;
  outcome.tried = true;
  outcome.why = taken ? std::string() : why;
  outcome.gone = !taken && gone;
}

void AutoPlayToucher::NoteUnreached(const PuzzleItem& item, const std::string& why) {
  AutoPlayTouchOutcome& outcome = OutcomeOf(item);
  // A word from a touch weighed on a face shown says more.
  if (!outcome.taken && !outcome.tried) outcome.why = why;
}

// The face is part of the key because an item that cannot be touched from one face may be
// touchable from another.
std::string AutoPlayToucher::TriedKey(const Face& face, const PuzzleItem& item) {
  return Str(face.GetGameObject()->Name(), "\n", SceneNameOf(*item.GetGameObject()), "/",
             item.GetGameObject()->Name());
}

// Says whether a touch from this face is worth making: not taken yet, visible in the face's view,
// and not already tried here in the same state. A locked item that refused a touch is therefore
// weighed again once it is unlocked, but not while it stays locked.
bool AutoPlayToucher::Weighs(const Face& face, const PuzzleItem& item) const {
  const engine::GameObject& object = *item.GetGameObject();
  if (IsTaken(item) || !FaceReach::Shows(face, FaceReach::TouchPoint(object))) return false;
  // Tried from this face already: again only once its state has changed.
  auto tried = tried_.find(TriedKey(face, item));
  return tried == tried_.end() || tried->second != item.GetState();
}

// Active objects only, in contrast to MeetItems. Sleeping items are included, and TouchHere relies
// on that to see which of them a touch wakes. A null face or an unloaded place gives an empty
// list.
std::vector<PuzzleItem*> AutoPlayToucher::ItemsOn(Face* face) const {
  std::vector<PuzzleItem*> items;
  engine::Scene* scene = PlaceScene();
  if (scene == nullptr || face == nullptr) return items;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>(false)) {
      engine::GameObject* object = item->GetGameObject();
      if (object->GetComponent<PuzzleItem>() != item || !IsTouchable(*object)) continue;
      // Given this one face only, FaceHolding returns null for an item that stands on another
      // face.
      if (FaceHolding({face}, *object) != nullptr) items.push_back(item);
    }
  return items;
}

// The steps a player could take from this face right now: a double tap on a child, a pinch to the
// parent, or the eyepiece button. The result depends on locks, the goggles and the moves that
// failed, so it holds only for the moment it is asked; GoTo asks again after each step.
std::vector<AutoPlayToucher::Move> AutoPlayToucher::MovesFrom(Face* face) const {
  std::vector<Move> moves;
  engine::Scene* scene = PlaceScene();
  if (face == nullptr || scene == nullptr) return moves;
  FaceReach reach({}, scene);
  auto add = [&](Move::Kind kind, Face* to) {
    if (to == nullptr || to == face) return;
    // A step that was played in vain, or could not be aimed, is left out until Walk clears the set
    // at its next pass. Without this GoTo would choose the same dead step again and again. The key
    // must be built as in MakeMove: from, newline, to.
    if (failed_moves_.count(Str(face->GetGameObject()->Name(), "\n", to->GetGameObject()->Name())))
      return;
    moves.push_back(Move{kind, engine::Ref<Face>(face), engine::Ref<Face>(to)});
  };
  if (engine::Camera* camera = face->FindViewCamera()) {
    const Vector3 looking = camera->GetTransform()->Forward();
    for (Face* child : reach.ChildrenOf(*face)) {
      // A locked child, or one seen from too far aside, does not take the double tap, so it is no
      // step from here.
      if (child->IsLocked() || !child->IsWithinViewAngle(looking)) continue;
      // One pick collider with its centre in view is enough; leaving the loop keeps the child from
      // being listed twice.
      for (engine::Collider* collider : FaceReach::PickColliders(*child))
        if (FaceReach::Shows(*face, collider->Bounds().Center())) {
          add(Move::Kind::kDoubleTap, child);
          break;
        }
    }
  }
  // The back gesture goes to the parent only where the game lets it (GoBack's own test).
  if (face->HasParent() && face->CanGoBack()) {
    // CanGoBack speaks for the face itself; the parent may still be locked, and then the pinch is
    // not offered.
    Face* parent = face->FindParentFace();
    if (parent != nullptr && !parent->LockedFlag()) add(Move::Kind::kPinch, parent);
  }
  // The eyepiece button: on at a face whose object listens for it, off again at its view.
  HudRoot* hud = HudRoot::Instance();
  GogglesController* goggles = GogglesController::Instance();
  if (hud != nullptr && hud->IsGogglesButtonVisible() && goggles != nullptr) {
    for (GogglesReactiveBase* reactive :
         engine::FindObjectsOfType<GogglesReactiveBase>(/*include_inactive=*/false)) {
      if (!reactive->IsListening()) continue;
      Face* view = reactive->EyepieceFace();
      // An object that names no eyepiece face of its own is looked at through the Face on the same
      // object.
      if (view == nullptr) view = reactive->GetComponent<Face>();
      if (view == nullptr) continue;
      // The goggles' present state decides which of the two steps exists. While they are off, no
      // route can contain "eyepiece off", even behind a step that would turn them on; that step
      // appears once they are on and the route is planned again.
      if (reactive->NormalFace() == face && !goggles->IsActive())
        add(Move::Kind::kEyepieceOn, view);
      if (view == face && goggles->IsActive()) add(Move::Kind::kEyepieceOff, reactive->NormalFace());
    }
  }
  return moves;
}

// Returns only the first step of the shortest route. The rest is thrown away on purpose, since a
// step can change locks, the goggles or the camera. None when no route is known, and also when the
// camera is already at `to`.
std::optional<AutoPlayToucher::Move> AutoPlayToucher::NextMove(Face* to) const {
  CindralController* controller = CindralController::Instance();
  Face* from = controller != nullptr ? controller->CurrentFace() : nullptr;
  if (from == nullptr || to == nullptr || from == to) return std::nullopt;
  // Breadth first from the face shown, keeping each face's first move.
  std::map<Face*, Move> first;
  std::deque<Face*> open{from};
  std::set<Face*> seen{from};
  while (!open.empty()) {
    Face* face = open.front();
    open.pop_front();
    for (const Move& move : MovesFrom(face)) {
      Face* next = move.to.Get();
      // A face seen before was reached by a route at least as short, so its first step stands.
      // This also keeps parent and child from sending the search round forever.
      if (next == nullptr || !seen.insert(next).second) continue;
      // The first step is inherited along the route. With A to B and B to C, starting from A,
      // first[B] is A to B and first[C] takes over first[B], so a search for C answers A to B.
      first[next] = face == from ? move : first[face];
      if (next == to) return first[next];
      open.push_back(next);
    }
  }
  return std::nullopt;
}

// Returns the first candidate point at which the game's own pick, in the given mode, finds exactly
// this item. `why` must not be null, as it is written on failure; `off_screen` may be null and is
// set when the object has no point on the screen at all.
std::optional<Vector2> AutoPlayToucher::AimAtItem(PuzzleItem& item, int pick_mode,
                                                  std::string* why, bool* off_screen) const {
  if (off_screen != nullptr) *off_screen = false;
  CindralController* controller = CindralController::Instance();
  engine::Camera* camera = engine::Camera::Main();
  engine::GameObject* object = item.GetGameObject();
  if (controller == nullptr || camera == nullptr) {
    *why = "there is no game controller or no main camera";
    return std::nullopt;
  }
  // Its own colliders and those that pass their picks on to it.
  std::vector<engine::Collider*> colliders = object->GetComponents<engine::Collider>();
  // An object can be picked through colliders elsewhere in its scene whose PickLink points to it,
  // so those are tried as well, after its own.
  if (engine::Scene* scene = object->GetScene())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      for (PickLink* link : root->GetComponentsInChildren<PickLink>(false))
        if (link->Target() != nullptr && link->Target()->GetGameObject() == object)
          for (engine::Collider* collider : link->GetComponents<engine::Collider>())
            colliders.push_back(collider);
  std::vector<Vector2> points = CandidatePoints(colliders);
  // Two cases look alike here: the object is outside the view, or it is in view but has no
  // collider to hit. They are told apart because TouchItem marks an item off the screen as gone.
  if (points.empty()) {
    std::string off;
    const bool off_the_screen = !AutoPlayTouches::ScreenPointOf(object, &off);
    if (off_screen != nullptr) *off_screen = off_the_screen;
    *why = off_the_screen ? off : Str(Quoted(*object), " has no collider a touch can find");
    return std::nullopt;
  }
  PuzzleItem* in_the_way = nullptr;
  bool under_hud = false;
  for (const Vector2& at : points) {
    // The HUD comes first: whatever the pick says about the world behind it, the finger would not
    // get there.
    if (OverHud(at)) {
      under_hud = true;
      continue;
    }
    PuzzleItem* picked = controller->PickUnderScreenPoint<PuzzleItem>(
        pick_mode, camera, AutoPlayTouches::CameraPixelsOf(at));
    if (picked == &item) return at;
    // Remembers the first other item for the message only. The search goes on, because a different
    // point may still be free.
    if (picked != nullptr && in_the_way == nullptr) in_the_way = picked;
  }
  // Why the item lets a touch there go on to what lies behind it.
  const engine::Ray ray = RayAt(*camera, points.front());
  // The more telling reasons come first. An entrance that is not offered, or a receiver that takes
  // only drops, would otherwise be reported as lying under whatever the pick found behind it.
  if (auto* entrance = dynamic_cast<PuzzleItemEnterSubLevel*>(&item);
      entrance != nullptr && !entrance->IsOffered())
    *why = Str(Quoted(*object), " is not offered (its area's look is hidden)");
  else if (auto* receiver = dynamic_cast<PuzzleItemReceiveInventory*>(&item);
           receiver != nullptr && pick_mode == CindralController::kPickClaim &&
           !receiver->CanBeTouched(ray, pick_mode))
    *why = Str(Quoted(*object), " takes no tap (a receiver without a message takes drops)");
  else if (in_the_way != nullptr)
    *why = Str(Quoted(*object), " is under another object ", Quoted(*in_the_way->GetGameObject()));
  else if (under_hud)
    *why = Str(Quoted(*object), " is under the HUD");
  else if (item.ViewReference() != nullptr && !item.CanBeTouched(ray, pick_mode))
    *why = Str(Quoted(*object), " is seen from a side it takes no touch from");
  else
    *why = Str("no touch at ", Quoted(*object), " finds it");
  return std::nullopt;
}

// An item under the finger claims the touch before the face does, so a usable point has no item on
// it, and the game's face pick there must give this very face. A child face lying in front would
// answer with itself and be passed over.
std::optional<Vector2> AutoPlayToucher::AimAtFace(Face& face) const {
  CindralController* controller = CindralController::Instance();
  engine::Camera* camera = engine::Camera::Main();
  if (controller == nullptr || camera == nullptr) return std::nullopt;
  for (const Vector2& at : CandidatePoints(FaceReach::PickColliders(face))) {
    if (OverHud(at) || ClaimedAt(*controller, at) != nullptr) continue;
    if (controller->PickFace(RayAt(*camera, at), camera) == face.GetGameObject()) return at;
  }
  return std::nullopt;
}

// A place for taps that should only close a message: off the HUD, and with neither item nor face
// behind it, so that the closing tap touches nothing else. If all nine places are occupied the
// centre is used anyway.
Vector2 AutoPlayToucher::FreePoint() const {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  const Vector2 centre(w * 0.5f, h * 0.5f);
  CindralController* controller = CindralController::Instance();
  engine::Camera* camera = engine::Camera::Main();
  if (controller == nullptr || camera == nullptr) return centre;
  // Shares of the screen, centre first and corners last. On a 1920 x 1080 screen the second one is
  // (960, 324).
  constexpr std::array<std::pair<float, float>, 9> kShares = {{{0.5f, 0.5f},
                                                                {0.5f, 0.3f},
                                                                {0.5f, 0.7f},
                                                                {0.3f, 0.5f},
                                                                {0.7f, 0.5f},
                                                                {0.25f, 0.25f},
                                                                {0.75f, 0.25f},
                                                                {0.25f, 0.75f},
                                                                {0.75f, 0.75f}}};
  for (const auto& [x, y] : kShares) {
    const Vector2 at(w * x, h * y);
    if (OverHud(at) || ClaimedAt(*controller, at) != nullptr) continue;
    if (controller->PickFace(RayAt(*camera, at), camera) != nullptr) continue;
    return at;
  }
  return centre;
}

// Builds the gesture for an item once AimAtItem has found where the finger can go down; `at` is
// that point. It always returns something playable: where the item's own movement cannot be worked
// out, it falls back to a simple circle or a short drag.
AutoPlayGesture AutoPlayToucher::GestureAt(PuzzleItem& item, Gesture gesture, Vector2 at) const {
  engine::Transform& transform = *item.GetTransform();
  if (gesture == Gesture::kTurn) {
    // A glow dial needs the rests in its solution's order. When these cannot be planned it is
    // turned like any other rotatable below.
    if (auto* dial = dynamic_cast<PuzzleItemRotateGlow*>(&item))
      if (std::optional<AutoPlayGesture> rests = GlowDialRests(*dial, at)) return *rests;
    auto* rotatable = dynamic_cast<PuzzleItemRotatable*>(&item);
    std::optional<Vector2> pivot = rotatable != nullptr ? ScreenOf(rotatable->GetPivot())
                                                        : ScreenOf(transform.Position());
    // For a pivot that cannot be seen the centre is put just left of the finger, which gives
    // exactly the smallest radius.
    Vector2 centre = pivot.value_or(at - Vector2(kSmallestTurnRadius, 0.0f));
    float radius = (at - centre).Magnitude();
    // A pivot under the finger: a circle beside it that starts where the finger is.
    if (radius < kSmallestTurnRadius) {
      centre = at - Vector2(kSmallestTurnRadius, 0.0f);
      radius = kSmallestTurnRadius;
    }
    // The angle at which the finger already is, so the circle begins under it instead of jumping.
    // With the centre at (500, 400) and the finger at (500, 500) it is a quarter turn, pi / 2.
    const float start = std::atan2(at.y - centre.y, at.x - centre.x);
    return AutoPlaySpinObject::Circle(centre, radius, kTurnShare, kTurnFrames, false, start);
  }
  if (gesture == Gesture::kDrag) {
    // A selector's lever goes onto a slot, where the enabling item touched next clamps it.
    if (auto* lever = dynamic_cast<PuzzleItemDrag2D*>(&item))
      if (std::optional<Vector3> slot = SlotToDragTo(*lever))
        if (std::optional<Vector2> to = ScreenOf(*slot))
          return AutoPlayTouches::Drag(at, *to, kDragFrames);
    // Stays empty for a free drag without a slot, and for a slider whose ends cannot be seen. The
    // default below then applies.
    std::optional<Vector2> offset;
    if (auto* slider = dynamic_cast<PuzzleItemSlider*>(&item))
      offset = SlideOffset(transform, slider->StartPosition(), slider->EndPosition());
    else if (auto* colliding = dynamic_cast<PuzzleItemCollidingSlider*>(&item))
      offset = SlideOffset(transform, colliding->StartPosition(), colliding->EndPosition());
    else if (auto* notched = dynamic_cast<PuzzleItemNotchedSlider*>(&item))
      offset = SlideOffset(transform, notched->LowerEnd(), notched->UpperEnd());
    else if (auto* path = dynamic_cast<PuzzleItemPathSlider*>(&item)) {
      // Along the body's way: to the point it heads for, or back to the one it came from.
      PathFollower* body = path->Body();
      PathSliderPoint* next = body != nullptr ? body->ToPoint() : nullptr;
      // A body that stands on the point it was heading for, or has none, has nothing left to do in
      // that direction, so the drag goes back the way it came.
      if (body != nullptr && (next == nullptr || body->CurrentPoint() == next))
        next = body->FromPoint();
      std::optional<Vector2> from = body != nullptr ? ScreenOf(body->GetTransform()->Position())
                                                    : std::nullopt;
      std::optional<Vector2> to =
          next != nullptr ? ScreenOf(next->GetTransform()->Position()) : std::nullopt;
      if (from && to) offset = *to - *from;
    }
    Vector2 move = offset.value_or(Vector2(0.0f, kShortestDrag));
    // A drag that is too short is lengthened in its own direction: an offset of (6, 8) is 10
    // pixels long and is scaled by 2.4 to (14.4, 19.2), which is 24. A zero offset has no
    // direction and would divide by zero, so it gets a fixed one.
    if (move.Magnitude() < kShortestDrag)
      move = move.Magnitude() > 0.0f ? move * (kShortestDrag / move.Magnitude())
                                     : Vector2(0.0f, kShortestDrag);
    return AutoPlayTouches::Drag(at, at + move, kDragFrames);
  }
  return AutoPlayTouches::Tap(at);
}

// The world position of a slot for a lever that belongs to a selector. None when no active
// selector uses this lever, or when the items of all its slots have been taken; GestureAt then
// makes a short plain drag.
std::optional<Vector3> AutoPlayToucher::SlotToDragTo(const PuzzleItemDrag2D& lever) const {
  for (PuzzleItemSelector* selector :
       engine::FindObjectsOfType<PuzzleItemSelector>(/*include_inactive=*/false)) {
    if (selector->DragItem() != &lever) continue;
    // Points and items belong together by index. The loop stops at the shorter list, so a point
    // without an item is never used.
    const std::vector<engine::Ref<engine::Transform>>& points = selector->SlotPoints();
    const std::vector<engine::Ref<PuzzleItem>>& items = selector->SlotItems();
    // A slot whose item the walk is for, else the first whose item it has not taken.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < points.size() && i < items.size(); ++i) {
        // Read by index in both passes. A slot with a missing point or item, or whose item has
        // taken its touch, no longer needs the lever.
        const engine::Transform* point = points[i].Get();
        const PuzzleItem* slot_item = items[i].Get();
        if (point == nullptr || slot_item == nullptr || IsTaken(*slot_item)) continue;
        // IsMeant is true for everything when no items were named, so the first pass asks for a
        // non-empty list as well. Without that test it would choose a slot just as the second
        // does, and the preference would mean nothing.
        if (pass == 1 || (!meant_.empty() && IsMeant(*slot_item))) return point->Position();
      }
  }
  return std::nullopt;
}

// Queues the gestures and waits until they have been played. The parameters are taken by value,
// because the coroutine runs on after the caller's expression is gone.
engine::Coroutine AutoPlayToucher::PlayAndWait(std::vector<AutoPlayGesture> gestures,
                                               std::string what) {
  AutoPlayTouches* touches = AutoPlayTouches::Make();
  if (touches == nullptr) {
    Stall(Str("no automated touches for ", what));
    co_return;
  }
  for (AutoPlayGesture& gesture : gestures) touches->Play(std::move(gesture));
  status_ = Str("play ", what);
  const float began = engine::Time::CurrentTime();
  while (AutoPlayTouches::IsPlaying()) {
    // The limit covers all gestures of the call together, not each one. A gesture that waits for
    // the game, for example for a HUD that is fading, uses up the same time.
    if (engine::Time::CurrentTime() - began > kMoveLimit) {
      Stall(Str(what, " did not play within ", kMoveLimit, " s: ", AutoPlayTouches::Status()));
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Waits until the game is ready for the next touch, closing what a player would close on the way.
// Each frame it looks afresh and deals with the first thing that holds the game up, so the order
// of the tests below is the order in which things are cleared.
engine::Coroutine AutoPlayToucher::Settle(std::string after) {
  settled_ = false;
  const float began = engine::Time::CurrentTime();
  // Negative means that no closing tap has been made yet, so the first one is not held back by the
  // pause between taps.
  float closing_since = -1.0f;
  while (true) {
    CindralController* controller = CindralController::Instance();
    if (controller == nullptr) {
      over_ = true;
      co_return;
    }
    if (controller->IsLevelComplete()) {
      AutoPlayRunner::Log(Str("Touch everything in ", place_, ": the level is complete after ",
                              after, "; the walk ends"));
      over_ = true;
      co_return;
    }
    std::string waiting;
    std::vector<AutoPlayGesture> closing;
    std::string closing_what;
    MessageBox* box = engine::FindObjectOfType<MessageBox>();
    FoundItemPopup* prompt = engine::FindObjectOfType<FoundItemPopup>();
    InventoryManager* inventory = InventoryManager::Instance();
    AreaCompleteScreen* area_end = AreaCompleteScreen::Instance();
    HudRoot* hud = HudRoot::Instance();
    WorldSpaceUiPanel* leave = hud != nullptr ? hud->CurrentPanel() : nullptr;
    // Comes before anything else: while a gesture is still playing, another tap would mix with it.
    if (AutoPlayTouches::IsPlaying()) {
      waiting = AutoPlayTouches::Status();
    } else if (box != nullptr && box->IsPending()) {
      waiting = Str("the message '", box->MessageKey(), "' to be ready to close");
      if (box->CanDismiss()) {
        // Only once the box can be dismissed. Until then `waiting` alone is set, and the loop goes
        // round until the box is ready or the limit is reached.
        closing.push_back(AutoPlayTouches::Tap(FreePoint()));
        closing_what = Str("the tap closing the message '", box->MessageKey(), "'");
      }
    } else if (prompt != nullptr && prompt->IsWaiting()) {
      waiting = "the found-item prompt to be ready to close";
      if (prompt->CanDismiss()) {
        closing.push_back(AutoPlayTouches::Tap(FreePoint()));
        closing_what = "the tap closing the found-item prompt";
      }
    } else if (area_end != nullptr && area_end->IsOpen()) {
      waiting = "the area's end panel to take its Continue button";
      std::string why;
      engine::GameObject* button = HudButton(kAreaContinueButton);
      // A button that is absent, hidden or without a screen point gives no tap. The walk then
      // waits for it to appear, and the time limit is the way out.
      std::optional<Vector2> at =
          button != nullptr ? AutoPlayTouches::ScreenPointOfUi(button, &why) : std::nullopt;
      if (at) {
        closing.push_back(AutoPlayTouches::Tap(*at));
        closing_what = "the tap on the area's end panel's Continue button";
      }
    } else if (inventory != nullptr && inventory->IsExamining()) {
      waiting = "the examine view to close";
      std::string why;
      engine::GameObject* button = HudButton(kExamineBackButton);
      std::optional<Vector2> at =
          button != nullptr ? AutoPlayTouches::ScreenPointOfUi(button, &why) : std::nullopt;
      if (at) {
        closing.push_back(AutoPlayTouches::Tap(*at));
        closing_what = "the tap on the examine view's back button";
      }
    } else if (controller->IsExaminingItem()) {
      // A graph's examine view of the controller's own has no back button: a player taps an
      // item on the bar, which the inventory's examine view takes over, and leaves that one.
      waiting = "the examine view a graph opened to close";
      std::string why;
      engine::GameObject* slot = HudButton(kFirstBarSlot);
      std::optional<Vector2> at =
          slot != nullptr ? AutoPlayTouches::ScreenPointOfUi(slot, &why) : std::nullopt;
      if (at) {
        closing.push_back(AutoPlayTouches::Tap(*at));
        closing_what = "the tap on the bar's first item, to leave the examine view a graph opened";
      }
    } else if (leave != nullptr && leave->IsShowing()) {
      waiting = "the leave question to run out";
    } else if (std::string busy = AutoPlayRunner::NotReadyReason(); !busy.empty()) {
      waiting = busy;
    } else if (std::string held = TouchRefusal::WhyTouchesAreRefused(); !held.empty()) {
      waiting = Str("the touches to be free (", held, ")");
    } else {
      settled_ = true;
      co_return;
    }
    status_ = Str("settle after ", after, ": waiting for ", waiting);
    // Counts from the start of the call, closing taps included, so a message that keeps coming
    // back cannot hold the walk forever.
    if (engine::Time::CurrentTime() - began > kSettleLimit) {
      Stall(Str("the game did not settle within ", kSettleLimit, " s after ", after,
                "; it waited for ", waiting));
      co_return;
    }
    // A closing tap once per second at most: the box may take a moment to go.
    const float now = engine::Time::CurrentTime();
    // After a tap at 10.0 s the next one comes no earlier than just past 11.0 s. Without the pause
    // a box that is closing would be tapped each time round, and a tap too many could land on the
    // puzzle behind it.
    if (!closing.empty() && (closing_since < 0.0f || now - closing_since > 1.0f)) {
      closing_since = now;
      AutoPlayRunner::Log(Str("Touch everything in ", place_, ": ", closing_what));
      co_await PlayAndWait(std::move(closing), closing_what);
      continue;
    }
    co_await engine::NextFrame{};
  }
}

// Waits until the puzzle states have read the same for kQuietFrames frames in a row. Success is
// told through quiet_; a timeout leaves it false without a fault, and TouchItem then gives up only
// this one drop.
engine::Coroutine AutoPlayToucher::Quiet(std::string before) {
  quiet_ = false;
  const float began = engine::Time::CurrentTime();
  std::string last = AutoPlayWrongDrop::PuzzleStatesNow();
  int still = 0;
  while (still < kQuietFrames) {
    if (engine::Time::CurrentTime() - began > kQuietLimit) co_return;
    status_ = Str("the puzzle states to rest before ", before);
    co_await engine::NextFrame{};
    std::string now = AutoPlayWrongDrop::PuzzleStatesNow();
    // Any change starts the count again: same, same, changed gives 1, 2, 0. A slow movement that
    // pauses for a frame does not pass for rest.
    still = now == last ? still + 1 : 0;
    last = std::move(now);
  }
  quiet_ = true;
}

// Plays one step and tells through arrived_ whether the camera now rests on its target. Does
// nothing when either face has been destroyed.
engine::Coroutine AutoPlayToucher::MakeMove(Move move) {
  arrived_ = false;
  Face* to = move.to.Get();
  Face* from = move.from.Get();
  if (to == nullptr || from == nullptr) co_return;
  const std::string to_name = to->GetGameObject()->Name();
  const std::string from_name = from->GetGameObject()->Name();
  std::vector<AutoPlayGesture> gestures;
  std::string how;
  switch (move.kind) {
    case Move::Kind::kDoubleTap: {
      std::optional<Vector2> at = AimAtFace(*to);
      if (at) {
        gestures.push_back(AutoPlayTouches::DoubleTap(*at));
        how = Str("a double tap on '", to_name, "'");
      }
      break;
    }
    case Move::Kind::kPinch: {
      const float width = static_cast<float>(engine::Screen::Width());
      const Vector2 centre(width * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f);
      // The fingers' spread is a share of the screen's width, so the pinch has the same
      // proportions at any resolution.
      gestures.push_back(
          AutoPlayTouches::Pinch(centre, width * AutoPlayPinchFace::kSpread, 0.3f, 6));
      how = Str("a pinch back from '", from_name, "'");
      break;
    }
    case Move::Kind::kEyepieceOn:
    case Move::Kind::kEyepieceOff: {
      std::string why;
      engine::GameObject* button = HudButton(kGogglesButton);
      std::optional<Vector2> at =
          button != nullptr ? AutoPlayTouches::ScreenPointOfUi(button, &why) : std::nullopt;
      if (at) {
        gestures.push_back(AutoPlayTouches::Tap(*at));
        how = Str("the eyepiece button ", move.kind == Move::Kind::kEyepieceOn ? "on" : "off",
                  " at '", from_name, "'");
      }
      break;
    }
  }
  const std::string failed = Str(from_name, "\n", to_name);
  // Nothing could be aimed at: no free point on the face, or no button shown. The step is
  // remembered as failed, so that the next plan looks for another way.
  if (gestures.empty()) {
    failed_moves_.insert(failed);
    co_return;
  }
  AutoPlayRunner::Log(Str("Touch everything in ", place_, ": to face '", to_name, "' by ", how));
  co_await PlayAndWait(std::move(gestures), how);
  if (Over()) co_return;
  co_await Settle(how);
  if (Over()) co_return;
  CindralController* controller = CindralController::Instance();
  Face* now = controller != nullptr ? controller->CurrentFace() : nullptr;
  // The comparison comes first for a reason: `to` was read before the waits, and it is used again
  // only when it is known to be the controller's present face. Being the current face is not
  // enough either, as the camera may still be on its way.
  arrived_ = now == to && to->HasCameraArrived();
  // Only a step that left the camera where it was counts as failed. If a graph carried the camera
  // elsewhere, the step itself may still work, and GoTo plans on from the new face.
  if (!arrived_ && now == from) failed_moves_.insert(failed);
}

// Reaches a face by single steps, planning the route anew after each one. It does not look at
// whether a step worked: a failed one is in failed_moves_ and so drops out of the next plan.
// kMostMoves keeps it from wandering without end.
engine::Coroutine AutoPlayToucher::GoTo(engine::Ref<Face> face) {
  arrived_ = false;
  for (int attempt = 0; attempt < kMostMoves && !Over(); ++attempt) {
    Face* target = face.Get();
    CindralController* controller = CindralController::Instance();
    if (target == nullptr || controller == nullptr || !InPlace()) co_return;
    if (controller->CurrentFace() == target && target->HasCameraArrived()) {
      arrived_ = true;
      co_return;
    }
    std::optional<Move> move = NextMove(target);
    if (!move) {
      // What only the start face leads to is reached from there, where the player stood.
      Face* start = StartFace();
      // Without a start face there is nowhere else to try, and from the start face itself going
      // back to it would change nothing.
      if (start == nullptr || controller->CurrentFace() == start) co_return;
      co_await BackToStart();
      if (!arrived_) co_return;
      continue;
    }
    status_ = Str("reach face '", target->GetGameObject()->Name(), "'");
    co_await MakeMove(*move);
  }
  // Fetched again, because the last step allowed may just have reached the target, and because the
  // face may have been destroyed during it.
  Face* target = face.Get();
  CindralController* controller = CindralController::Instance();
  arrived_ = target != nullptr && controller != nullptr && controller->CurrentFace() == target &&
             target->HasCameraArrived();
}

// Puts the camera on the start face directly, without a gesture: it is where the player stood, and
// touch may offer no way to it. Without a configured start face it does nothing and says nothing.
engine::Coroutine AutoPlayToucher::BackToStart() {
  arrived_ = false;
  CindralController* controller = CindralController::Instance();
  Face* start = StartFace();
  if (start == nullptr || controller == nullptr || !InPlace()) {
    if (!start_face_.empty() && start == nullptr)
      Fault(Str("the start face '", start_face_, "' is none of the place's shown faces"));
    co_return;
  }
  if (controller->CurrentFace() != start) {
    status_ = Str("stand on the start face '", start_face_, "'");
    if (!controller->SetCurrentFace(start->GetGameObject())) {
      Fault(Str("the camera cannot be put on the start face '", start_face_, "'"));
      co_return;
    }
  }
  co_await Settle(Str("the return to the start face '", start_face_, "'"));
  // Looked up again after the wait, as the scene may have changed while the game settled.
  start = StartFace();
  arrived_ = start != nullptr && controller->CurrentFace() == start;
}

void AutoPlayToucher::Tell(const PuzzleItem& item, const std::string& line) {
  // Once per item and word: a face that shows the whole place weighs every item again.
  const std::string key = Str(SceneNameOf(*item.GetGameObject()), "/", item.GetGameObject()->Name(),
                              "\n", line);
  if (told_.insert(key).second) AutoPlayRunner::Log(line);
}

// Chooses what to drop on a receiver and checks that the drop would land. Returns none with a
// reason when nothing is held, or when the game's pick would not give this receiver.
std::optional<AutoPlayToucher::Drop> AutoPlayToucher::DropFor(PuzzleItemReceiveInventory& receiver,
                                                             std::string* why) const {
  InventoryManager* inventory = InventoryManager::Instance();
  const InventoryEntry* chosen = nullptr;
  if (inventory != nullptr) {
    // An item it takes first, as a player with it would; else any held item, which it refuses.
    for (const InventoryEntry& entry : inventory->Items())
      if (entry.held_state == InventoryEntry::kHeld && AutoPlayWrongDrop::Takes(receiver, entry)) {
        chosen = &entry;
        break;
      }
    // Reached only when the receiver takes none of the held items, so whatever is chosen here ends
    // up with `takes` false and is played as a wrong drop.
    if (chosen == nullptr)
      for (const InventoryEntry& entry : inventory->Items())
        if (entry.held_state == InventoryEntry::kHeld) {
          chosen = &entry;
          break;
        }
  }
  engine::GameObject* object = receiver.GetGameObject();
  if (chosen == nullptr) {
    *why = Str(Quoted(*object), " takes only drops, and nothing is held to drop on it");
    return std::nullopt;
  }
  // The drop lands where the bar's drag ends: the receiver's own point, as the game finds it.
  CindralController* controller = CindralController::Instance();
  std::optional<Vector2> at = AutoPlayTouches::ScreenPointOf(object, why);
  if (!at || controller == nullptr) return std::nullopt;
  // Asked in drop mode, which finds receivers, while a tap goes by the claim mode. Only this one
  // point is tried, since the bar's drag ends at the receiver's own point and nowhere else.
  PuzzleItemReceiveInventory* picked = controller->PickUnderScreenPoint<PuzzleItemReceiveInventory>(
      PuzzleItemReceiveInventory::kPickDrop, engine::Camera::Main(),
      AutoPlayTouches::CameraPixelsOf(*at));
  if (picked != &receiver) {
    *why = picked != nullptr
               ? Str(Quoted(*object), " is under another receiver ", Quoted(*picked->GetGameObject()))
               : Str("a drop at ", Quoted(*object), " lands on nothing");
    return std::nullopt;
  }
  return Drop{chosen->name, AutoPlayWrongDrop::Takes(receiver, *chosen)};
}

// One touch from start to record: rule out items that cannot take it, aim, play, read the game's
// answer, let the game settle, then check that nothing held was lost. Each way out before the
// touch notes a reason, so the summary can explain the item. The item is handed over as a Ref
// because its own touch may destroy it.
engine::Coroutine AutoPlayToucher::TouchItem(engine::Ref<PuzzleItem> ref) {
  PuzzleItem* item = ref.Get();
  CindralController* controller = CindralController::Instance();
  if (item == nullptr || controller == nullptr) co_return;
  engine::GameObject* object = item->GetGameObject();
  const std::string name = object->Name();
  Gesture gesture = GestureFor(*item);
  std::string gesture_name = GestureName(gesture);
  std::string lead = Str("Touch of '", name, "' in ", place_, " (", gesture_name, ")");
  if (!object->ActiveInHierarchy()) {
    Note(*item, "", false, Str("'", name, "' is hidden"));
    co_return;
  }
  // A sleeping item has no collider: a touch there reaches what lies behind it.
  if (item->IsDisabled()) {
    const std::string asleep = TouchRefusal::SleepOf(*item, name);
    Tell(*item, Str(lead, " not made: ", asleep));
    Note(*item, "", false, asleep, /*gone=*/true);
    co_return;
  }
  // The game hands a touch only to the receiver on the item's object.
  if (object->GetComponent<TouchInterface>() == nullptr) {
    const std::string why = Str("'", name, "' has no touch receiver: no touch reaches it");
    Fault(Str(lead, ": ", why));
    Note(*item, "", false, why);
    co_return;
  }
  // A glow dial turned before a graph lets it solve lights its zones only to reset them.
  if (WaitsToBeLetSolve(*item)) {
    const std::string why = Str("'", name, "' is not yet let solve: its zones would only reset");
    Tell(*item, Str(lead, " not made: ", why));
    Note(*item, "", false, why);
    co_return;
  }
  GogglesController* goggles = GogglesController::Instance();
  // An item can demand the eyepiece on or off; a touch in the other state would be refused, so it
  // is not made. The item may still be met again at a face where the eyepiece is set the other
  // way.
  const bool eyepiece_on = goggles != nullptr && goggles->IsActive();
  if ((item->EyepieceMode() == PuzzleItem::kEyepieceOn && !eyepiece_on) ||
      (item->EyepieceMode() == PuzzleItem::kEyepieceOff && eyepiece_on)) {
    const std::string why = Str("'", name, "' takes a touch only with the eyepiece ",
                                eyepiece_on ? "off" : "on");
    Tell(*item, Str(lead, " not made: ", why));
    Note(*item, "", false, why);
    co_return;
  }
  std::string why;
  bool off_screen = false;
  std::optional<Vector2> at = AimAtItem(*item, CindralController::kPickClaim, &why, &off_screen);
  // A receiver that takes no tap is touched by a drop of a held item.
  std::optional<Drop> drop;
  auto* receiver = dynamic_cast<PuzzleItemReceiveInventory*>(item);
  // A drop is considered when no tap can reach the receiver, or when TouchFirst asks for one even
  // though a tap would do.
  if (receiver != nullptr && (!at || drop_first_)) {
    std::string no_drop;
    drop = DropFor(*receiver, &no_drop);
    // Where a drop is wanted first, only one it takes stands in for its tap.
    if (at && drop && !drop->takes) drop.reset();
    // When neither is possible, the drop's reason replaces the tap's, as it says what is really
    // missing, such as an item to drop.
    if (!drop && !at) why = no_drop;
  }
  if (!at && !drop) {
    Tell(*item, Str(lead, " not made: ", why));
    Note(*item, "", false, why, off_screen);
    co_return;
  }
  // Taken before anything is played, so that the check at the end compares against what the player
  // had when the touch began.
  const std::vector<std::string> held_before = HeldNow();
  const bool entrance = dynamic_cast<PuzzleItemEnterSubLevel*>(item) != nullptr;
  std::vector<AutoPlayGesture> gestures;
  answered_ = false;
  answer_.clear();
  // The callbacks below are stored in gestures and may be called after this object is gone. They
  // go through the Ref and do nothing then.
  engine::Ref<AutoPlayToucher> self(this);
  if (drop) {
    gesture_name = drop->takes ? "drop" : "wrong drop";
    lead = Str("Touch of '", name, "' in ", place_, " (", gesture_name, " of '", drop->item, "')");
    gestures = AutoPlayDragInventory::Gestures(drop->item, object, kDragFrames, &why);
    // The bar may be unable to show the item. Nothing has been played yet, so the item is only
    // noted with the reason.
    if (gestures.empty()) {
      Tell(*item, Str(lead, " not made: ", why));
      Note(*item, "", false, why);
      co_return;
    }
    // gestures.back() is the drag itself; any gestures before it only bring the item into a slot.
    // Watching another one would ask for an answer before the item had been dropped.
    if (drop->takes) {
      AutoPlayTouchAction::WatchDropOf(object, drop->item, gestures.back());
    } else {
      // Held to nothing changing: what earlier touches set going comes to rest first.
      const std::string before = Str("the wrong drop on '", name, "'");
      // A wrong drop is judged by whether any puzzle state changes. A mechanism still moving from
      // an earlier touch would be blamed on the drop.
      co_await Quiet(before);
      if (Over()) co_return;
      if (!quiet_) {
        why = Str("the puzzle states did not come to rest within ", kQuietLimit,
                  " s for a wrong drop on it");
        Tell(*item, Str(lead, " not made: ", why));
        Note(*item, "", false, why);
        co_return;
      }
      // A drop it must refuse, held to what the wrong drops are held to (errors of its own).
      AutoPlayWrongDrop::Watch(object, drop->item, gestures.back(),
                               [self](const AutoPlayWrongDropResult& result) {
                                 // The answer is about landing only: a wrong drop that reached the
                                 // receiver leaves answer_ empty and so counts as a touch taken.
                                 if (AutoPlayToucher* toucher = self.Get())
                                   toucher->answer_ =
                                       result.landed ? std::string()
                                                     : std::string("no receiver took the drop");
                               });
    }
  } else {
    AutoPlayGesture touch = GestureAt(*item, gesture, *at);
    touch.name = Str(gesture_name, " on ", name);
    AutoPlayTouchAction::WatchTouchOf(object, touch);
    gestures.push_back(std::move(touch));
  }
  // Told here: a refusal is an answer of the walk's, not a touch of the play gone unheard.
  std::function<std::string()> watched = std::move(gestures.back().refused);
  // Wraps the check that the watch has put on the gesture. It was moved out into `watched` first,
  // because this assignment replaces it.
  gestures.back().refused = [self, watched]() -> std::string {
    std::string refusal = watched ? watched() : std::string();
    if (AutoPlayToucher* toucher = self.Get()) {
      // An answer the wrong-drop watch has already given is kept; the gesture's own refusal fills
      // in only when there is none.
      if (toucher->answer_.empty()) toucher->answer_ = std::move(refusal);
      // An empty answer_ alone could mean either that the touch was taken or that the game was
      // never asked. This flag tells the two apart after the wait.
      toucher->answered_ = true;
    }
    return std::string();
  };
  touches_ += 1;
  const std::string what = Str("the ", gesture_name, " on '", name, "'");
  co_await PlayAndWait(std::move(gestures), what);
  if (Over()) co_return;
  // The touch may have removed the item, as when it is picked up. The result is logged in any case
  // but can be noted only on an item that still exists.
  PuzzleItem* still = ref.Get();
  if (!answered_) {
    Fault(Str(lead, ": the game gave the touch no answer"));
  } else if (answer_.empty()) {
    AutoPlayRunner::Log(Str(lead, " taken"));
    if (still != nullptr) Note(*still, gesture_name, true, "");
  } else {
    // Aimed where the game's own pick finds the item: a touch that still does not reach it
    // is one the player makes in vain, without a word.
    if (answer_ == Str("the touch did not reach '", name, "'"))
      Fault(Str(lead, ": ", answer_, ", though the game's pick finds it there"));
    else
      AutoPlayRunner::Log(Str(lead, " refused: ", answer_));
    if (still != nullptr) Note(*still, gesture_name, false, answer_);
  }
  // Waited for before Settle, which can return at once; without it the next tap might join this
  // one into a double tap and enter the area.
  if (entrance) co_await engine::WaitForSeconds{kAfterEntranceTap};
  co_await Settle(what);
  if (Over()) co_return;
  // Nothing held is lost: an item gone from the bar went to a receiver that took it (used).
  InventoryManager* inventory = InventoryManager::Instance();
  // An entry that is missing, or that is neither held nor used, counts as lost. An item dropped on
  // its lock ends as used, for example, and passes.
  for (const std::string& had : held_before) {
    InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(had) : nullptr;
    if (entry != nullptr &&
        (entry->held_state == InventoryEntry::kHeld || entry->held_state == InventoryEntry::kUsed))
      continue;
    Fault(Str(lead, ": the item '", had, "' held before it is no longer held, and no receiver "
                    "took it"));
  }
}

// The face from which an object can be touched, preferring the one shown, because that costs no
// move. The scene is a parameter since EnterArea asks about the hub while place_ still names the
// area.
Face* AutoPlayToucher::FaceShowingReached(const engine::GameObject& object,
                                          engine::Scene* scene) const {
  CindralController* controller = CindralController::Instance();
  Face* current = controller != nullptr ? controller->CurrentFace() : nullptr;
  if (current != nullptr && FaceHolding({current}, object) != nullptr) return current;
  std::vector<Face*> from;
  if (current != nullptr) from.push_back(current);
  if (Face* first = scene != nullptr ? LevelSceneInfo::FirstFaceOf(*scene) : nullptr)
    from.push_back(first);
  return FaceReach(from, scene).FaceShowing(object);
}

// Takes the player from the hub into the area place_ names, by a double tap on its entrance.
// arrived_ tells whether the player is inside; already being there counts as arrived. A missing
// entrance ends the walk with a plain log line, the other failures with an error.
engine::Coroutine AutoPlayToucher::EnterArea() {
  arrived_ = false;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) co_return;
  if (InPlace()) {
    arrived_ = true;
    co_return;
  }
  // The entrance at the hub, on the face the camera shows or one reached from it.
  PuzzleItemEnterSubLevel* entrance = nullptr;
  for (PuzzleItemEnterSubLevel* each :
       engine::FindObjectsOfType<PuzzleItemEnterSubLevel>(/*include_inactive=*/false))
    if (each->SubLevelName() == place_) entrance = each;
  if (entrance == nullptr) {
    AutoPlayRunner::Log(Str("Touch everything in ", place_, ": no entrance to it is shown at the "
                            "hub; the walk ends"));
    over_ = true;
    co_return;
  }
  // The waits below may outlast the entrance, so it is kept as a Ref and tested again before it is
  // aimed at.
  engine::Ref<PuzzleItemEnterSubLevel> door(entrance);
  Face* holding =
      FaceShowingReached(*entrance->GetGameObject(), controller->GetGameObject()->GetScene());
  if (holding == nullptr) {
    Stall(Str("the entrance '", entrance->GetGameObject()->Name(),
              "' stands on no face reached at the hub"));
    co_return;
  }
  // The hub is walked as the place while the way there is found.
  const std::string area = place_;
  // GoTo, InPlace and PlaceScene all go by place_, and would refuse to move at the hub while it
  // names the area. It is put back right after the await, before any way out of this method.
  place_ = AutoPlayRunner::kHubAreaName;
  const engine::Ref<Face> way(holding);
  co_await GoTo(way);
  place_ = area;
  if (Over() || !arrived_ || door.Get() == nullptr) {
    if (!Over())
      Stall(Str("no way by touch leads to the face '", holding->GetGameObject()->Name(),
                "' of the entrance to ", area));
    co_return;
  }
  std::string why;
  std::optional<Vector2> at = AimAtItem(*door.Get(), CindralController::kPickClaim, &why);
  if (!at) {
    Stall(Str("the entrance to ", area, " cannot be touched: ", why));
    co_return;
  }
  AutoPlayRunner::Log(Str("Touch everything in ", area, ": in by a double tap on its entrance '",
                          door.Get()->GetGameObject()->Name(), "'"));
  std::vector<AutoPlayGesture> taps;
  taps.push_back(AutoPlayTouches::DoubleTap(*at));
  const std::string tapping = Str("the double tap on the entrance to ", area);
  co_await PlayAndWait(std::move(taps), tapping);
  if (Over()) co_return;
  const float began = engine::Time::CurrentTime();
  // Being in the sub level is not yet enough: a current face, a camera at rest and a runner with
  // nothing to wait for are needed too, or the first touches would fall into the entry.
  while (!Over()) {
    status_ = Str("enter ", area);
    CindralController* now = CindralController::Instance();
    if (InPlace() && now != nullptr && now->CurrentFace() != nullptr &&
        now->CurrentFace()->HasCameraArrived() && AutoPlayRunner::NotReadyReason().empty())
      break;
    if (engine::Time::CurrentTime() - began > kMoveLimit) {
      Stall(Str("the double tap on the entrance did not bring the player into ", area,
                " within ", kMoveLimit, " s (", AutoPlayRunner::NotReadyReason(), ")"));
      co_return;
    }
    co_await engine::NextFrame{};
  }
  const std::string entry = Str("the entry into ", area);
  co_await Settle(entry);
  arrived_ = !Over() && InPlace();
}

// Takes the player out of the area the way a player goes: to its first face, then a pinch there,
// which brings up the leave question. Does nothing when the game is not in place_. Callers read
// the outcome from InPlace() or Over().
engine::Coroutine AutoPlayToucher::LeaveArea() {
  Face* first = FirstFace();
  if (first == nullptr || !InPlace()) co_return;
  const engine::Ref<Face> back(first);
  co_await GoTo(back);
  if (Over()) co_return;
  // An error, but not the end of the walk: the player is still in the area, and the caller decides
  // how to go on.
  if (!arrived_) {
    Fault(Str("no way by touch leads back to the first face '", first->GetGameObject()->Name(),
              "' to leave the area"));
    co_return;
  }
  const float width = static_cast<float>(engine::Screen::Width());
  const Vector2 centre(width * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f);
  AutoPlayRunner::Log(Str("Touch everything in ", place_, ": out by a pinch from its first face '",
                          first->GetGameObject()->Name(), "' and the leave question"));
  std::vector<AutoPlayGesture> pinch;
  pinch.push_back(AutoPlayTouches::Pinch(centre, width * AutoPlayPinchFace::kSpread, 0.3f, 6));
  const std::string pinching = "the pinch out of the area";
  co_await PlayAndWait(std::move(pinch), pinching);
  const float began = engine::Time::CurrentTime();
  // Nothing more is tapped here: the loop only waits until the game is back at the hub and ready.
  // Settle is not used, since it would return as soon as the game is ready, wherever the player
  // stands.
  while (!Over()) {
    status_ = Str("leave ", place_, " by the leave question");
    CindralController* controller = CindralController::Instance();
    if (controller != nullptr && !controller->IsInSubLevel() &&
        AutoPlayRunner::NotReadyReason().empty())
      co_return;
    if (engine::Time::CurrentTime() - began > kMoveLimit) {
      Stall(Str("the leave question did not bring the player out of ", place_, " within ",
                kMoveLimit, " s (", AutoPlayRunner::NotReadyReason(), ")"));
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Touches what is worth touching on the face now shown, and follows the camera or newly woken
// items to other faces by calling itself. `depth` counts those nested calls and kMostDepth bounds
// them, so two faces that wake each other's items cannot recurse forever.
engine::Coroutine AutoPlayToucher::TouchHere(int depth) {
  CindralController* controller = CindralController::Instance();
  Face* shown = controller != nullptr ? controller->CurrentFace() : nullptr;
  if (shown == nullptr || !InPlace()) co_return;
  engine::Ref<Face> face(shown);
  const std::string face_name = shown->GetGameObject()->Name();
  // The items the walk is for first, while they are as the moment left them: the others'
  // touches may play on past their state.
  std::vector<engine::Ref<PuzzleItem>> left, others;
  // The list is fixed here, before the first touch. Items that wake later are put in by the code
  // at the end of the loop.
  for (PuzzleItem* item : ItemsOn(shown))
    if (Weighs(*shown, *item)) (IsMeant(*item) ? left : others).emplace_back(item);
  left.insert(left.end(), others.begin(), others.end());
  for (size_t k = 0; k < left.size(); ++k) {
    const engine::Ref<PuzzleItem> item = left[k];
    if (Over() || !InPlace() || face.Get() == nullptr) co_return;
    PuzzleItem* each = item.Get();
    // Another face visited meanwhile, or a nested call, may already have taken it.
    if (each == nullptr || OutcomeOf(*each).taken) continue;
    CindralController* now = CindralController::Instance();
    Face* current = now != nullptr ? now->CurrentFace() : nullptr;
    if (current != face.Get()) {
      // A graph moved the camera: what is there is touched first, then the walk goes back.
      const int deeper = depth + 1;
      if (depth < kMostDepth && current != nullptr && InPlace()) co_await TouchHere(deeper);
      if (Over()) co_return;
      co_await GoTo(face);
      if (Over() || !arrived_) co_return;
      // The faces gone through may have taken it meanwhile.
      each = item.Get();
      if (each == nullptr || face.Get() == nullptr || !Weighs(*face.Get(), *each)) continue;
    }
    // What the touch wakes on this face is touched next, as a player plays what it opened: a
    // later touch may put it to sleep again (a stage that ends).
    std::vector<engine::Ref<PuzzleItem>> asleep;
    // Noted before the touch, because afterwards an item that was awake all along could not be
    // told from one the touch has woken.
    for (PuzzleItem* other : ItemsOn(face.Get()))
      if (other != each && other->IsDisabled()) asleep.emplace_back(other);
    // What it wakes on another face reached from here is gone to first, before a touch here
    // (the one that ends the stage) puts it to sleep again; then the walk comes back.
    std::vector<engine::Ref<PuzzleItem>> asleep_elsewhere;
    // At the deepest level no further face may be visited, so looking for sleepers elsewhere would
    // be wasted.
    if (engine::Scene* scene = PlaceScene(); scene != nullptr && depth < kMostDepth)
      for (engine::GameObject* root : scene->GetRootGameObjects())
        for (PuzzleItem* other : root->GetComponentsInChildren<PuzzleItem>(false)) {
          engine::GameObject* object = other->GetGameObject();
          if (other != each && object->GetComponent<PuzzleItem>() == other && other->IsDisabled() &&
              IsTouchable(*object) && FaceHolding({face.Get()}, *object) == nullptr)
            asleep_elsewhere.emplace_back(other);
        }
    // Written before the touch, with the state the item has now. If the touch changes that state,
    // Weighs allows another try; if it does not, this face leaves the item alone. Writing it
    // afterwards would store the new state and block that second try.
    tried_[TriedKey(*face.Get(), *each)] = each->GetState();
    co_await TouchItem(item);
    if (Over() || face.Get() == nullptr) co_return;
    Face* there = nullptr;
    if (!asleep_elsewhere.empty()) {
      // Built after the touch, so that faces it has just opened are found as well.
      const FaceReach reach({face.Get()}, PlaceScene());
      for (const engine::Ref<PuzzleItem>& other : asleep_elsewhere) {
        PuzzleItem* now_awake = other.Get();
        if (now_awake == nullptr || now_awake->IsDisabled() || IsTaken(*now_awake)) continue;
        Face* holder = reach.FaceShowing(*now_awake->GetGameObject());
        // The first unlocked face holding a woken item is enough, since TouchHere there goes
        // through all of that face's items. Others are left to later faces or passes.
        if (holder != nullptr && holder != face.Get() && !holder->IsLocked()) {
          there = holder;
          break;
        }
      }
    }
    if (there != nullptr && InPlace()) {
      co_await GoTo(engine::Ref<Face>(there));
      if (Over()) co_return;
      if (arrived_) co_await TouchHere(depth + 1);
      if (Over()) co_return;
      // The rest of the list belongs to this face, so the camera has to be back on it before the
      // loop goes on. If it cannot get back, the remaining items are left for a later pass.
      co_await GoTo(face);
      if (Over() || !arrived_ || face.Get() == nullptr) co_return;
    }
    std::vector<engine::Ref<PuzzleItem>> woken;
    // Woken also means still worth touching: an item that woke but cannot be seen from here, or
    // was taken on the way, is not put in front.
    for (const engine::Ref<PuzzleItem>& other : asleep)
      if (PuzzleItem* now_awake = other.Get();
          now_awake != nullptr && !now_awake->IsDisabled() && Weighs(*face.Get(), *now_awake))
        woken.push_back(other);
    if (woken.empty()) continue;
    // (A loop, not a lambda: a lambda kept in a coroutine's frame has a type of no linkage.)
    std::vector<engine::Ref<PuzzleItem>> rest;
    // Gathers the items still to come, without those just woken, so none is listed twice. For [A,
    // B, C, D] at A with C and E woken, rest is [B, D] and the new order is [A, C, E, B, D].
    for (size_t n = k + 1; n < left.size(); ++n) {
      bool among = false;
      for (const engine::Ref<PuzzleItem>& w : woken) among = among || w.Get() == left[n].Get();
      if (!among) rest.push_back(left[n]);
    }
    // The part already worked through keeps its places, so k still points to the current item and
    // the next round takes the first woken one.
    left.resize(k + 1);
    left.insert(left.end(), woken.begin(), woken.end());
    left.insert(left.end(), rest.begin(), rest.end());
  }
  CindralController* now = CindralController::Instance();
  Face* current = now != nullptr ? now->CurrentFace() : nullptr;
  const int deeper = depth + 1;
  // The last touch may have moved the camera, and the check inside the loop no longer runs. What
  // is shown there is touched too, without coming back.
  if (depth < kMostDepth && current != nullptr && current != face.Get() && InPlace() && !Over())
    co_await TouchHere(deeper);
}

// Touches the named objects in their given order before the walk proper. A later object may depend
// on an earlier one, so the first that cannot be found, reached or touched ends the whole walk.
// place_ is moved between hub and area on the way and restored each time.
engine::Coroutine AutoPlayToucher::TouchFirst() {
  const std::string walked = place_;
  for (const std::string& name : first_) {
    if (Over()) break;
    // The object stands at the hub or in the place walked, whichever holds it.
    CindralController* controller = CindralController::Instance();
    // The hub is searched first, so a name that exists in both places means the one at the hub.
    // The area is entered only when the hub does not have it, since its scene must be loaded to be
    // searched.
    engine::Scene* hub = controller != nullptr ? controller->GetGameObject()->GetScene() : nullptr;
    engine::GameObject* object = hub != nullptr ? engine::FindInScene(hub, name) : nullptr;
    std::string there = AutoPlayRunner::kHubAreaName;
    if (object == nullptr && walked != AutoPlayRunner::kHubAreaName) {
      there = walked;
      if (!InPlace()) co_await EnterArea();
      if (Over()) break;
      if (engine::Scene* scene = PlaceScene()) object = engine::FindInScene(scene, name);
    }
    if (object == nullptr || object->GetComponent<PuzzleItem>() == nullptr) {
      Stall(Str("'", name, "', to be touched first, is no puzzle item at the hub or in ", walked));
      break;
    }
    // Out of an area the game is in for what stands at the hub, as a player goes back.
    if (there == AutoPlayRunner::kHubAreaName && controller->IsInSubLevel()) {
      // LeaveArea works on place_, so it has to name the area the game is really in, which need
      // not be the one being walked.
      place_ = controller->CurrentAreaSceneName();
      co_await LeaveArea();
      place_ = walked;
      controller = CindralController::Instance();
      if (Over() || controller == nullptr) break;
    }
    place_ = there;
    engine::Ref<PuzzleItem> item(object->GetComponent<PuzzleItem>());
    Face* holding = FaceShowingReached(*object, PlaceScene());
    if (holding == nullptr) {
      place_ = walked;
      Stall(Str("'", name, "', to be touched first, stands on no face reached by touch"));
      break;
    }
    co_await GoTo(engine::Ref<Face>(holding));
    if (!Over() && arrived_ && item.Get() != nullptr) {
      // Asks for a drop of an item the receiver takes even where a tap would reach it. The flag is
      // lowered right after, so that the walk proper goes back to tapping first.
      drop_first_ = true;
      co_await TouchItem(item);
      drop_first_ = false;
    }
    const bool taken = item.Get() != nullptr && IsTaken(*item.Get());
    place_ = walked;
    if (Over()) break;
    if (!taken) {
      Stall(Str("'", name, "', to be touched first, did not take its touch (",
                item.Get() != nullptr ? OutcomeOf(*item.Get()).why : std::string("it is gone"),
                ")"));
      break;
    }
  }
}

// The whole walk: settle, make the first touches, then pass over the reachable faces until a pass
// brings nothing new. Several passes are needed because a touch can wake or unlock items on faces
// already visited. At the end the player is brought out of an area again.
engine::Coroutine AutoPlayToucher::Walk() {
  const bool area = place_ != AutoPlayRunner::kHubAreaName;
  const std::string start = "the walk's start";
  co_await Settle(start);
  if (!first_.empty() && !Over()) co_await TouchFirst();
  int entries = 0;
  // The pass after the one-time reload does not count against the limit; otherwise a reload in the
  // last pass would leave no pass in which to use it.
  for (pass_ = 1; pass_ <= kMostPasses + (reloaded_ ? 1 : 0) && !Over(); ++pass_) {
    if (!InPlace()) {
      // A touch ended the area (its last item, its exit): back in, as a player goes on.
      if (!area || entries++ > kMostEntries) break;
      co_await EnterArea();
      if (Over() || !arrived_) break;
    }
    if (pass_ == 1 && StartFace() != nullptr) co_await BackToStart();
    if (Over()) break;
    // Steps that failed in the last pass get another chance, since the touches made since may have
    // unlocked them.
    failed_moves_.clear();
    MeetItems();
    // Compared at the end of the pass: if the number has not grown, another pass over the same
    // items would change nothing.
    const int taken_before = TakenCount();
    // The faces a player reaches by touch from the first face, the start face and from where
    // the camera is.
    CindralController* controller = CindralController::Instance();
    std::vector<Face*> from;
    if (Face* first = FirstFace()) from.push_back(first);
    if (Face* start = StartFace()) from.push_back(start);
    if (controller != nullptr && controller->CurrentFace() != nullptr)
      from.push_back(controller->CurrentFace());
    std::vector<engine::Ref<Face>> faces;
    // Worked out anew for each pass, as locks that have opened bring in further faces. The Refs
    // made from it hold through the waits below, during which a face may be destroyed.
    const FaceReach reach(from, PlaceScene());
    for (Face* face : reach.Reached()) faces.emplace_back(face);
    // An eyepiece view before its normal face: a touch there may close the stage whose items
    // the view holds, as a player who looks through the eyepiece first does not.
    for (size_t k = 0; k < faces.size(); ++k) {
      const Face* normal = reach.NormalFaceOf(faces[k].Get());
      // Searches only in front of k: a normal face that already comes after its view needs no
      // change.
      auto at = std::find_if(faces.begin(), faces.begin() + static_cast<std::ptrdiff_t>(k),
                             [&](const engine::Ref<Face>& f) { return f.Get() == normal; });
      if (normal == nullptr || at == faces.begin() + static_cast<std::ptrdiff_t>(k)) continue;
      // With [Desk, Box, Box view] and Box as the view's normal face, the result is [Desk, Box
      // view, Box]. The copy is made before the erase, and `at` stays valid because it lies before
      // the erased place.
      engine::Ref<Face> view = faces[k];
      faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(k));
      faces.insert(at, view);
    }
    for (const engine::Ref<Face>& face : faces) {
      if (Over() || AllMeantTaken()) break;
      if (!InPlace()) {
        // The hub cannot be entered again this way, so it ends the loop. For an area the count is
        // shared with the one at the start of a pass, so both together are bounded.
        if (!area || entries++ > kMostEntries) break;
        co_await EnterArea();
        if (Over() || !arrived_) break;
      }
      Face* each = face.Get();
      if (each == nullptr) continue;
      // A face is gone to for an item awake there that the walk is for, shown by its view and
      // not yet taken.
      bool left = false;
      // Decided now and not when the list was made, because touches on earlier faces may have
      // woken, moved or finished the items here. A face with only sleeping items costs no journey.
      for (PuzzleItem* item : ItemsOn(each))
        left = left || (Weighs(*each, *item) && !item->IsDisabled() && IsMeant(*item));
      if (!left) continue;
      co_await GoTo(face);
      if (Over()) break;
      if (!arrived_) {
        // ItemsOn gives nothing for a face that has been destroyed, so the name is read only from
        // a face that still exists.
        for (PuzzleItem* item : ItemsOn(face.Get()))
          NoteUnreached(*item, Str("its face '", face.Get()->GetGameObject()->Name(),
                                   "' is locked or reached by no touch now"));
        continue;
      }
      co_await TouchHere(0);
    }
    if (TakenCount() == taken_before || AllMeantTaken()) {
      // An item whose collider only the scene's next load turns on, a player touches once they
      // have left and come back: the walk does so once, and tries again.
      if (area && !reloaded_ && !Over() && InPlace() && AwakeButUntouchable()) {
        // Set before leaving, so the reload happens once at most. Clearing tried_ is needed as
        // well: the items come back in the same state, and Weighs would otherwise pass over them.
        // The next pass finds the player outside and enters again.
        reloaded_ = true;
        co_await LeaveArea();
        tried_.clear();
        continue;
      }
      break;
    }
  }
  // The walk ends at the hub. This is skipped when the walk is over, since no more touches are to
  // be played then.
  if (area && !Over() && InPlace()) co_await LeaveArea();
  walking_ = false;
  walked_ = true;
  status_.clear();
  AutoPlayRunner::Log(Str("Touch everything in ", place_, ": the walk ends after ", touches_,
                          " touch(es) in ",
                          static_cast<int>(engine::Time::CurrentTime() - started_at_),
                          " s of game time"));
}

// An empty list means that every item is meant. The entries are written "scene/object", with a
// slash, unlike the newline in the keys of index_.
bool AutoPlayToucher::IsMeant(const PuzzleItem& item) const {
  const engine::GameObject& object = *item.GetGameObject();
  return meant_.empty() || meant_.count(Str(SceneNameOf(object), "/", object.Name())) != 0;
}

// Lets the walk stop early once all the named items are done. Without names it is always false,
// since an empty list must not end a full walk before it starts.
bool AutoPlayToucher::AllMeantTaken() const {
  if (meant_.empty()) return false;
  for (const std::string& key : meant_) {
    // Splits at the first slash, so an object's name may contain more of them: "Attic/Box/Lid" is
    // the object "Box/Lid" in the scene "Attic". A named item that was never met has no record and
    // counts as not taken.
    const size_t slash = key.find('/');
    auto at = index_.find(KeyOf(key.substr(0, slash), key.substr(slash + 1)));
    if (at == index_.end() || !outcomes_[at->second].taken) return false;
  }
  return true;
}

// Looks for a meant item that is awake, active and not yet taken, but whose collider is switched
// off. An item without any collider does not count, as loading the scene again would not give it
// one.
bool AutoPlayToucher::AwakeButUntouchable() const {
  engine::Scene* scene = PlaceScene();
  if (scene == nullptr) return false;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>(false)) {
      const engine::GameObject& object = *item->GetGameObject();
      const engine::Collider* collider = object.GetComponent<engine::Collider>();
      if (object.GetComponent<PuzzleItem>() != item || !IsTouchable(object) || IsTaken(*item) ||
          !IsMeant(*item) || collider == nullptr || collider->Enabled() || !IsAwake(*item))
        continue;
      return true;
    }
  return false;
}

// Counts the records afresh; because a taken record never goes back, the number can only grow
// during a walk.
int AutoPlayToucher::TakenCount() const {
  return static_cast<int>(std::count_if(outcomes_.begin(), outcomes_.end(),
                                        [](const AutoPlayTouchOutcome& each) { return each.taken; }));
}

// Writes one line such as "Touched in Attic: 3 of 5 touchable item(s) took a touch; not: Lid
// ('Lid' is hidden), ...". The part after the semicolon is left out when each item was taken.
void AutoPlayToucher::Summarise() const {
  int taken = 0;
  std::string others;
  for (const AutoPlayTouchOutcome& outcome : outcomes_) {
    if (outcome.taken) {
      ++taken;
      continue;
    }
    others += Str(others.empty() ? "" : ", ", outcome.object, " (", outcome.why, ")");
  }
  AutoPlayRunner::Log(Str("Touched in ", place_, ": ", taken, " of ", outcomes_.size(),
                          " touchable item(s) took a touch",
                          others.empty() ? std::string() : Str("; not: ", others)));
}

}  // namespace cindral
