#pragma once

// Shared by the family tests: a game scene with a camera at the origin looking along +z and the
// touch input manager, items made on it, and fingers that drag along lines and arcs in front of
// the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral::testing {

class FamilyTest : public PuzzleTest {
 protected:
  static constexpr float kPi = 3.14159265f;
  // Where most of the tests stand their item: on the camera's axis, in easy reach of a finger.
  static inline const engine::Vector3 kFront{0, 0, 4.5f};

  // Active definitions for "Item", "Other" and "Combo", then the game scene.
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeDefinitionsAndScene();
  }

  void MakeDefinitionsAndScene() {
    Define("Item", 2);
    Define("Other", 2);
    Define("Combo", 2);
    MakeGameScene();
  }

  // A restarted game: the item is made again and its saved record comes back before the item's
  // first frame, as when a saved game is loaded.
  template <class T>
  T* RemakeRestoredBeforeStart(const SceneSaveState& saved, const std::string& name = "Item") {
    Restart();
    MakeDefinitionsAndScene();
    T* item = MakeItem<T>(name);
    manager_->FlushPending();
    RegistrationOf(game_scene_)->ApplySceneState(saved);
    return item;
  }

  // The angle the item's local rotation turns its side by about the axis.
  static float AngleOfPose(const engine::Component* item, const engine::Vector3& axis) {
    engine::Quaternion q = item->GetTransform()->LocalRotation();
    engine::Vector3 side =
        std::fabs(axis.x) < 0.9f ? engine::Vector3::Right() : engine::Vector3::Up();
    return engine::Vector3::SignedAngle(side, q * side, axis);
  }

  // A point of the circle of radius r about centre in the plane facing the camera.
  static engine::Vector3 OnCircle(const engine::Vector3& centre, float radius, float degrees) {
    float a = degrees * kPi / 180.0f;
    return centre + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
  }

  void Down(const engine::Vector3& world, int finger = 0) {
    Touches().TouchDown(finger, ScreenOf(world));
    Step();
  }
  void MoveTo(const engine::Vector3& world, int finger = 0) {
    Touches().TouchMove(finger, ScreenOf(world));
    Step();
  }
  void Up(int finger = 0) {
    Touches().TouchUp(finger);
    Step();
  }

  // Finger down at `from`, then `steps` frames of even moves to `to` (still down).
  void DragLine(const engine::Vector3& from, const engine::Vector3& to, int steps, int finger = 0) {
    Down(from, finger);
    for (int i = 1; i <= steps; ++i) {
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), finger);
    }
  }

  // Finger down on the circle at from_degrees and along it to to_degrees (still down).
  void DragArc(const engine::Vector3& centre, float radius, float from_degrees, float to_degrees,
               int steps, int finger = 0) {
    Down(OnCircle(centre, radius, from_degrees), finger);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveTo(OnCircle(centre, radius, from_degrees + (to_degrees - from_degrees) * t), finger);
    }
  }

  // Lets a rotating item go at a total angle and waits until it has come to rest and slept.
  void ReleaseAt(PuzzleItemRotatable* item, float angle, int max_frames = 1200) {
    item->SetAngle(angle);
    item->Wake();
    StepUntil([&] { return !item->Enabled(); }, max_frames);
  }

  // With a finger already down on the circle about centre, carries the item on to the total
  // angle in 20 moves, then holds.
  void TurnTo(PuzzleItemRotatable* item, const engine::Vector3& centre, float radius,
              float degrees) {
    float from = item->TotalAngle();
    for (int i = 1; i <= 20; ++i)
      MoveTo(OnCircle(centre, radius, from + (degrees - from) * static_cast<float>(i) / 20.0f));
    Hold(10);
  }

  // Frames until the prediction of the last move has worn off (touch velocities reset after a
  // tenth of a second) and the items have caught up.
  void Hold(int frames = 30) { Step(frames); }
};

}  // namespace cindral::testing
