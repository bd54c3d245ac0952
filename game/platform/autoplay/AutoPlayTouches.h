#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// A gesture of the automated play: the input events of each of its frames, in order, and what
// it waits for before its first frame.
struct AutoPlayGesture {
  std::string name;
  std::vector<std::vector<engine::InputEvent>> frames;
  // Until it holds, the gesture waits (a message box not yet ready to close); empty: at once.
  std::function<bool()> start_when;
  std::string start_when_text;
  // Called as its first events go to the input (a watch notes what the game would refuse).
  std::function<void()> on_start;
  // Called as its last events go to the input (a watch reads what the game shows under the
  // fingers before they lift).
  std::function<void()> on_release;
  // Asked a frame after the game has read its last events: empty when the game took the
  // gesture, else what refused it. A refused gesture is logged as a warning naming the step
  // that played it, so a touch the game drops never passes unseen.
  std::function<std::string()> refused;
};

// Plays the automated play's gestures through the engine's input, one frame of events at a
// time, so the touch input manager and the interface read them as a player's fingers. Its
// fingers are numbered apart from the device's. It lives across scene loads, made when first
// asked, and only while the developer tools are on.
class AutoPlayTouches : public engine::Behaviour {
 public:
  static constexpr int kFirstFinger = 100;
  // Frames a finger stays down for a tap: a camera reads a longer hold as no tap.
  static constexpr int kTapFrames = 2;
  // Frames between the two taps of a double tap.
  static constexpr int kDoubleTapGapFrames = 4;
  // The most frames a finger is held or moved for in one gesture (at 60 frames a second nearly
  // three minutes): the gestures are built whole before they play, one entry a frame.
  static constexpr int kMaxFrames = 10000;
  // How long a gesture waits for its start condition (unscaled seconds) before it is dropped.
  static constexpr float kStartTimeLimit = 60.0f;

  // The player, or null when there is none.
  static AutoPlayTouches* Instance();
  // The player, made when there is none; null (logged) while the developer tools are off.
  static AutoPlayTouches* Make();
  // True while a gesture is queued or playing.
  static bool IsPlaying();
  // "the automated tap on Button is playing" or what it waits for; empty when idle.
  static std::string Status();

  void Play(AutoPlayGesture gesture);
  void Update() override;
  void OnDestroy() override;

  // ---- gestures ----
  static AutoPlayGesture Tap(engine::Vector2 at, int hold_frames = kTapFrames);
  static AutoPlayGesture DoubleTap(engine::Vector2 at);
  static AutoPlayGesture Drag(engine::Vector2 from, engine::Vector2 to, int move_frames);
  // As Drag, with a second finger down at `second` moving alongside by the same offset.
  static AutoPlayGesture DragTwo(engine::Vector2 from, engine::Vector2 second, engine::Vector2 to,
                                 int move_frames);
  // Two fingers `spread` pixels apart about the centre, moved to spread times scale.
  static AutoPlayGesture Pinch(engine::Vector2 centre, float spread, float scale, int move_frames);
  // The text's characters (UTF-8), then a press of the return key when confirm is set.
  static AutoPlayGesture TypeText(const std::string& text, bool confirm);

  // ---- where things are on the screen (pixels from the bottom left) ----
  // A scene object's collider centre (else its position) through the main camera; none (with
  // the reason) when there is no main camera, or the point is behind it or off the screen.
  static std::optional<engine::Vector2> ScreenPointOf(engine::GameObject* object,
                                                      std::string* why);
  // The same for a point of the world; `what` names it in the reason.
  static std::optional<engine::Vector2> ScreenPointOfWorld(const engine::Vector3& world,
                                                           const std::string& what,
                                                           std::string* why);
  // A screen point in the main camera's pixels, as the game's picks take it (the input
  // manager's scaling); the point as it is without a main camera.
  static engine::Vector3 CameraPixelsOf(engine::Vector2 at);
  // An interface element's rectangle centre through its canvas.
  static std::optional<engine::Vector2> ScreenPointOfUi(engine::GameObject* object,
                                                        std::string* why);

  static void RegisterType(engine::TypeBuilder<AutoPlayTouches>& t) {
    t.Base<engine::Behaviour>();
  }

 private:
  std::vector<AutoPlayGesture> queue_;
  size_t next_frame_ = 0;
  float waited_ = 0.0f;
};

}  // namespace cindral
