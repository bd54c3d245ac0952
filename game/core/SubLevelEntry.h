#pragma once

#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/Face.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/AsyncPrefabLoader.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/views/MaterialRenderEffect.h"

namespace cindral {

// One area of the game scene's sub-level list.
struct SubLevelEntry {
  // Area states.
  static constexpr int kUnreached = 0;
  static constexpr int kLocked = 1;
  static constexpr int kVisited = 2;
  static constexpr int kUnlocked = 3;

  // The area scene's name; also the key of its saved state.
  std::string scene_name;
  // Where the camera returns when the player leaves; a game resumed in this area starts there.
  engine::Ref<Face> exit_face;
  engine::Ref<engine::Transform> exit_camera_point;
  float exit_camera_speed = 0.5f;
  // Windows into the area, live while it is locked and removed once it is unlocked.
  engine::Ref<MaterialRenderEffect> lock_effect_a;
  engine::Ref<MaterialRenderEffect> lock_effect_b;
  // What the main scene shows of a locked area, and the real content once it is unlocked.
  engine::Ref<VisibilityController> placeholder;
  engine::Ref<VisibilityController> content;
  // Streams the content in when there is no content object.
  engine::Ref<AsyncPrefabLoader> content_loader;
  // The controller's area marker while this area is current; without a pose it is hidden.
  engine::Ref<engine::Transform> marker_pose;
  engine::Ref<engine::Transform> marker_angle_reference;
  float marker_angle_threshold = 90.0f;
  // The achievement reported for the area, and the keys the area-complete screen shares it by.
  std::string achievement;
  std::string achievement_title_key;
  std::string achievement_description_key;
  std::string achievement_share_text_key;
  AudioEventReference sound;

  // Run-time: the state (saved by the manager) and the area scene's marker once it is loaded.
  int state = kUnreached;
  engine::Ref<LevelSceneInfo> area_data;

  bool IsLoadable() const { return state == kLocked || state == kVisited; }
  bool IsUnlockedOrVisited() const { return state == kVisited || state == kUnlocked; }
  bool IsUnlocked() const { return state == kUnlocked; }
  bool IsUnreached() const { return state == kUnreached; }

  static void RegisterStruct(engine::StructBuilder<SubLevelEntry>& b) {
    b.Field("sceneName", &SubLevelEntry::scene_name)
        .Field("exitFace", &SubLevelEntry::exit_face)
        .Field("exitCameraPoint", &SubLevelEntry::exit_camera_point)
        .Field("exitCameraSpeed", &SubLevelEntry::exit_camera_speed)
        .Field("lockEffectA", &SubLevelEntry::lock_effect_a)
        .Field("lockEffectB", &SubLevelEntry::lock_effect_b)
        .Field("placeholder", &SubLevelEntry::placeholder)
        .Field("content", &SubLevelEntry::content)
        .Field("contentLoader", &SubLevelEntry::content_loader)
        .Field("markerPose", &SubLevelEntry::marker_pose)
        .Field("markerAngleReference", &SubLevelEntry::marker_angle_reference)
        .Field("markerAngleThreshold", &SubLevelEntry::marker_angle_threshold)
        .Field("achievement", &SubLevelEntry::achievement)
        .Field("achievementTitleKey", &SubLevelEntry::achievement_title_key)
        .Field("achievementDescriptionKey", &SubLevelEntry::achievement_description_key)
        .Field("achievementShareTextKey", &SubLevelEntry::achievement_share_text_key)
        .Field("sound", &SubLevelEntry::sound);
  }
};

}  // namespace cindral
