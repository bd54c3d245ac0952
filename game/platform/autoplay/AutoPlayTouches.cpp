/*
 * Plays touch and typing gestures into the game's own input, frame by frame, and works out the
 * screen points they are aimed at. The static builders return a gesture as a list of frames, each
 * holding the input events of one update; Play puts it at the end of a queue, and Update pushes
 * one frame of the front gesture per call. A gesture may hold back until its start condition is
 * true, and may be asked at its end whether the game refused it. The point finders return no value
 * on failure and write the reason through their why pointer, which must therefore not be null.
 */
#include "game/platform/autoplay/AutoPlayTouches.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/input/QueuedInputBackend.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/InjectedInput.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/TouchRefusal.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayErrorWatch.h"

namespace cindral {

using engine::InputEvent;
using engine::Str;
using engine::Vector2;

namespace {

// The one player, shared by the static methods; Make sets it and OnDestroy clears it.
engine::Ref<AutoPlayTouches> g_auto_play_touches;

}  // namespace

AutoPlayTouches* AutoPlayTouches::Instance() { return g_auto_play_touches.Get(); }

// Returns the player there is, or makes one. The developer tools are asked about only when one has
// to be made, so callers must be ready for null then.
AutoPlayTouches* AutoPlayTouches::Make() {
  if (AutoPlayTouches* touches = Instance()) return touches;
  if (!DebugMenu::IsEnabled()) {
    engine::Log::Error("The automated touches play only while the developer tools are on");
    return nullptr;
  }
  engine::GameObject* host = engine::GameObject::Create("AutoPlayTouches");
  engine::DontDestroyOnLoad(host);
  g_auto_play_touches = host->AddComponent<AutoPlayTouches>();
  return g_auto_play_touches.Get();
}

// True from the moment a gesture is queued, so also while it still waits for its start condition.
bool AutoPlayTouches::IsPlaying() {
  AutoPlayTouches* touches = Instance();
  return touches != nullptr && !touches->queue_.empty();
}

std::string AutoPlayTouches::Status() {
  AutoPlayTouches* touches = Instance();
  if (touches == nullptr || touches->queue_.empty()) return std::string();
  const AutoPlayGesture& gesture = touches->queue_.front();
  // Frame 0 is still the next one only before the first push, so this tells a gesture that is
  // waiting from one under way.
  if (touches->next_frame_ == 0 && gesture.start_when && !gesture.start_when_text.empty())
    return Str("the automated ", gesture.name, " waits for ", gesture.start_when_text);
  return Str("the automated ", gesture.name, " is playing");
}

void AutoPlayTouches::Play(AutoPlayGesture gesture) {
  // Update indexes the front gesture's frames without a check, so one with no frames must never
  // enter the queue.
  if (gesture.frames.empty()) return;
  // Still playing in the frame its last events are read, so no wait counts before they are.
  gesture.frames.emplace_back();
  // Whatever the order of the frame's updates, the game has answered the last events a frame
  // later.
  if (gesture.refused) gesture.frames.emplace_back();
  queue_.push_back(std::move(gesture));
}

void AutoPlayTouches::OnDestroy() {
  // Compared first, so that the end of another instance does not clear the reference to the
  // current one.
  if (g_auto_play_touches.Get() == this) g_auto_play_touches = nullptr;
}

// Nothing behind the front gesture moves until that one is finished or dropped. next_frame_ and
// waited_ belong to the front gesture, so both must be zero whenever the next one takes its place.
void AutoPlayTouches::Update() {
  if (queue_.empty()) return;
  AutoPlayGesture& gesture = queue_.front();
  if (next_frame_ == 0 && gesture.start_when && !gesture.start_when()) {
    // Unscaled time, so the limit still runs out when the game's time scale is zero.
    waited_ += engine::Time::UnscaledDeltaTime();
    if (waited_ < kStartTimeLimit) return;
    engine::Log::Error(Str("The automated ", gesture.name, " is dropped: ",
                           gesture.start_when_text, " did not come within ", kStartTimeLimit,
                           " s"),
                       this);
    // Dropped before any event was pushed, so no finger is left down, and its refusal check is not
    // asked. The gestures behind it still play, each with a full time limit.
    queue_.erase(queue_.begin());
    waited_ = 0.0f;
    return;
  }
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  // Pushed now, read as the next frame starts.
  engine::InjectedInput& input = world->Module<engine::InjectedInput>();
  if (next_frame_ == 0 && gesture.on_start) gesture.on_start();
  // on_release runs just before the last frame that has events is pushed. For a one-frame tap that
  // takes a refusal check, the frames are down, up, empty, empty: the scan finds only empty ones
  // after index 1, so it is called there.
  if (gesture.on_release && !gesture.frames[next_frame_].empty()) {
    bool last = true;
    for (size_t k = next_frame_ + 1; k < gesture.frames.size() && last; ++k)
      last = gesture.frames[k].empty();
    if (last) gesture.on_release();
  }
  for (const InputEvent& event : gesture.frames[next_frame_]) input.Push(event);
  // Past this line the count is at least 1, so the start condition and on_start are not run again
  // for this gesture.
  if (++next_frame_ < gesture.frames.size()) return;
  // Taken off the queue first: the warning's sinks may look at the player.
  AutoPlayGesture played = std::move(gesture);
  queue_.erase(queue_.begin());
  next_frame_ = 0;
  waited_ = 0.0f;
  if (!played.refused) return;
  // Asked only after the trailing empty frames; an empty answer means the game took the gesture.
  std::string why = played.refused();
  if (why.empty()) return;
  std::string step = AutoPlayErrorWatch::RunningStep();
  engine::Log::Warning(Str("AutoPlay: ", step.empty() ? std::string("with no step running") : step,
                           ": the game refused the automated ", played.name, ": ", why),
                       this);
}

// The finger lifts hold_frames frames after it went down: 3 gives down, two empty frames, up. Zero
// or less counts as 1, so down and up never share a frame.
AutoPlayGesture AutoPlayTouches::Tap(Vector2 at, int hold_frames) {
  AutoPlayGesture g;
  g.name = "tap";
  g.frames.push_back({InputEvent::TouchDown(kFirstFinger, at)});
  for (int i = 1; i < std::clamp(hold_frames, 1, kMaxFrames); ++i) g.frames.emplace_back();
  g.frames.push_back({InputEvent::TouchUp(kFirstFinger, at)});
  return g;
}

AutoPlayGesture AutoPlayTouches::DoubleTap(Vector2 at) {
  AutoPlayGesture g = Tap(at, 1);
  g.name = "double tap";
  // The first tap ends with its lift, so this gap is counted from there to the second touch down.
  for (int i = 0; i < kDoubleTapGapFrames; ++i) g.frames.emplace_back();
  AutoPlayGesture second = Tap(at, 1);
  g.frames.insert(g.frames.end(), second.frames.begin(), second.frames.end());
  return g;
}

// With 4 move frames the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the finger is at the
// end point before it lifts.
AutoPlayGesture AutoPlayTouches::Drag(Vector2 from, Vector2 to, int move_frames) {
  AutoPlayGesture g;
  g.name = "drag";
  int steps = std::clamp(move_frames, 1, kMaxFrames);
  g.frames.push_back({InputEvent::TouchDown(kFirstFinger, from)});
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    g.frames.push_back({InputEvent::TouchMove(kFirstFinger, from + (to - from) * t)});
  }
  // Held still a frame where it ends, as a finger lifts.
  g.frames.emplace_back();
  g.frames.push_back({InputEvent::TouchUp(kFirstFinger, to)});
  return g;
}

AutoPlayGesture AutoPlayTouches::DragTwo(Vector2 from, Vector2 second, Vector2 to,
                                         int move_frames) {
  AutoPlayGesture g;
  g.name = "two-finger drag";
  int steps = std::clamp(move_frames, 1, kMaxFrames);
  // Both fingers move by this same offset, which keeps the distance between them constant; a
  // changing distance would make it a pinch.
  const Vector2 offset = to - from;
  g.frames.push_back({InputEvent::TouchDown(kFirstFinger, from),
                      InputEvent::TouchDown(kFirstFinger + 1, second)});
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    g.frames.push_back({InputEvent::TouchMove(kFirstFinger, from + offset * t),
                        InputEvent::TouchMove(kFirstFinger + 1, second + offset * t)});
  }
  g.frames.emplace_back();
  g.frames.push_back({InputEvent::TouchUp(kFirstFinger, to),
                      InputEvent::TouchUp(kFirstFinger + 1, second + offset)});
  return g;
}

// The fingers lie level on either side of the centre, and their distance goes linearly from spread
// to spread * scale. With spread 200, scale 0.5 and 2 steps, each is 100, then 75, then 50 pixels
// from the centre.
AutoPlayGesture AutoPlayTouches::Pinch(Vector2 centre, float spread, float scale,
                                       int move_frames) {
  AutoPlayGesture g;
  g.name = "pinch";
  int steps = std::clamp(move_frames, 1, kMaxFrames);
  auto finger = [&](float half) {
    return std::pair{centre - Vector2(half, 0.0f), centre + Vector2(half, 0.0f)};
  };
  auto [a0, b0] = finger(spread * 0.5f);
  g.frames.push_back({InputEvent::TouchDown(kFirstFinger, a0),
                      InputEvent::TouchDown(kFirstFinger + 1, b0)});
  Vector2 a = a0, b = b0;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    std::tie(a, b) = finger(spread * 0.5f * (1.0f + (scale - 1.0f) * t));
    g.frames.push_back({InputEvent::TouchMove(kFirstFinger, a),
                        InputEvent::TouchMove(kFirstFinger + 1, b)});
  }
  // They lift where the last move left them, at the full scale.
  g.frames.push_back(
      {InputEvent::TouchUp(kFirstFinger, a), InputEvent::TouchUp(kFirstFinger + 1, b)});
  return g;
}

AutoPlayGesture AutoPlayTouches::TypeText(const std::string& text, bool confirm) {
  // The queued back-end's typing turns UTF-8 into character events, as a keyboard sends them.
  engine::QueuedInputBackend keyboard;
  keyboard.TypeText(confirm ? text + "\n" : text);
  engine::InputEventQueue events;
  keyboard.Poll(0.0, 0, events);
  AutoPlayGesture g;
  g.name = Str("typing of '", text, "'");
  // All characters go into a single frame. Empty text without confirm still gives one empty frame,
  // so Play accepts it.
  g.frames.emplace_back(events.Events().begin(), events.Events().end());
  return g;
}

std::optional<Vector2> AutoPlayTouches::ScreenPointOf(engine::GameObject* object,
                                                      std::string* why) {
  engine::Vector3 world = object->GetTransform()->Position();
  // The collider's centre is preferred to the transform's position, which may lie outside the
  // shape that touches hit.
  if (auto* collider = object->GetComponent<engine::Collider>())
    world = collider->Bounds().Center();
  return ScreenPointOfWorld(world, Str("'", object->Name(), "'"), why);
}

std::optional<Vector2> AutoPlayTouches::ScreenPointOfWorld(const engine::Vector3& world,
                                                           const std::string& what,
                                                           std::string* why) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    *why = "there is no main camera";
    return std::nullopt;
  }
  engine::Vector3 p = camera->WorldToScreenPoint(world);
  // Written as a negation so that a NaN depth is turned down too.
  if (!(p.z > 0.0f)) {
    *why = Str(what, " is behind the camera");
    return std::nullopt;
  }
  // Camera pixels to screen pixels: the input manager scales the other way.
  Vector2 at(p.x * static_cast<float>(engine::Screen::Width()) /
                 static_cast<float>(std::max(camera->PixelWidth(), 1)),
             p.y * static_cast<float>(engine::Screen::Height()) /
                 static_cast<float>(std::max(camera->PixelHeight(), 1)));
  // Tested after the scaling, since the check is given screen pixels: on a 1920 wide screen with a
  // 960 wide camera, camera x 480 becomes 960.
  if (!TouchRefusal::OnScreen(at)) {
    *why = TouchRefusal::OffScreen(what, at);
    return std::nullopt;
  }
  return at;
}

// The reverse of the scaling in ScreenPointOfWorld, with a depth of zero. Without a main camera
// the point comes back unscaled rather than as a failure.
engine::Vector3 AutoPlayTouches::CameraPixelsOf(Vector2 at) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return engine::Vector3(at.x, at.y, 0.0f);
  return engine::Vector3(at.x * static_cast<float>(camera->PixelWidth()) /
                             static_cast<float>(std::max(engine::Screen::Width(), 1)),
                         at.y * static_cast<float>(camera->PixelHeight()) /
                             static_cast<float>(std::max(engine::Screen::Height(), 1)),
                         0.0f);
}

std::optional<Vector2> AutoPlayTouches::ScreenPointOfUi(engine::GameObject* object,
                                                        std::string* why) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    *why = Str("'", object->Name(), "' is not an interface element");
    return std::nullopt;
  }
  std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even if the element is
  // rotated or its pivot is off centre.
  engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  auto* canvas = object->GetComponentInParent<engine::Canvas>();
  Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
      canvas != nullptr ? canvas->EventCamera() : nullptr, centre);
  if (!TouchRefusal::OnScreen(at)) {
    *why = TouchRefusal::OffScreen(Str("'", object->Name(), "'"), at);
    return std::nullopt;
  }
  return at;
}

}  // namespace cindral
