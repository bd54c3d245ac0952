#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/mechanisms/scene/PlanetaryCog.h"
#include "game/puzzles/families/PuzzleItemRotateCogButton.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

// A push button that rolls a planetary cog between three stations, -1, 0 and +1, bouncing at
// the ends (0, -1, 0, +1, 0, -1, ...). Before each roll the station's clip plays backwards and
// the three station buttons are disabled; on arrival the new station's button is made active
// and its clip plays forwards, unless the button is still held, which rolls on at once. It is
// solved when the cog and the station buttons rest and every listed driven cog is home.
class PuzzleItemAnimatedButton : public PuzzleItemButton {
 public:
  void Start() override;
  void Update() override;

  // One roll towards the next station; nothing while the cog or a station button moves.
  void Advance();

  int Station() const { return station_; }
  int Direction() const { return direction_; }
  bool IsRolling() const { return rolling_; }
  bool CogArrived() const;
  engine::AudioSource* RollAudio() const { return roll_audio_.Get(); }

  void SetCog(PlanetaryCog* cog) { cog_ = cog; }
  void SetSteps(float plus, float minus) {
    plus_step_ = plus;
    minus_step_ = minus;
  }
  void SetStationButtons(PuzzleItemRotateCogButton* plus, PuzzleItemRotateCogButton* centre,
                         PuzzleItemRotateCogButton* minus) {
    plus_button_ = plus;
    centre_button_ = centre;
    minus_button_ = minus;
  }
  void SetDrivenCogs(std::vector<engine::Ref<DrivenCog>> cogs) { driven_cogs_ = std::move(cogs); }
  void SetStationAnimation(engine::Animation* animation, engine::AnimationClip* plus,
                           engine::AnimationClip* centre, engine::AnimationClip* minus) {
    station_animation_ = animation;
    plus_clip_ = plus;
    centre_clip_ = centre;
    minus_clip_ = minus;
  }
  void SetRollLoopClip(engine::AudioClip* clip) { roll_loop_clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemAnimatedButton>& t);

 private:
  // Plays the clip's state by name at the speed; a backwards play from a rewound state starts
  // at its end.
  void PlayClip(engine::AnimationClip* clip, float speed);
  bool AnyStationButtonMoving() const;

  engine::Ref<PlanetaryCog> cog_;
  float plus_step_ = 0.0f;
  float minus_step_ = 0.0f;
  engine::Ref<PuzzleItemRotateCogButton> plus_button_;
  engine::Ref<PuzzleItemRotateCogButton> centre_button_;
  engine::Ref<PuzzleItemRotateCogButton> minus_button_;
  std::vector<engine::Ref<DrivenCog>> driven_cogs_;
  engine::Ref<engine::Animation> station_animation_;
  engine::Ref<engine::AnimationClip> plus_clip_;
  engine::Ref<engine::AnimationClip> centre_clip_;
  engine::Ref<engine::AnimationClip> minus_clip_;
  engine::Ref<engine::AudioClip> roll_loop_clip_;

  int direction_ = -1;
  int station_ = 0;
  bool rolling_ = false;
  engine::Ref<engine::AudioSource> roll_audio_;
};

}  // namespace cindral
