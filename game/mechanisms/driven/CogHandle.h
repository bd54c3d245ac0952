#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "game/mechanisms/driven/DrivenCogBase.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A cog the player turns: its turn is passed on in teeth (reversed) to the cogs and racks it
// drives, and it turns no further than the most restricted of them allows. Clicks every 15
// degrees.
class CogHandle : public PuzzleItemRotatable {
 public:
  void Update() override;
  float GetLimitCorrection() override;

  std::vector<engine::Ref<DrivenCogBase>>& Driven() { return driven_; }
  void SetDriven(std::vector<engine::Ref<DrivenCogBase>> driven) { driven_ = std::move(driven); }
  void SetTeeth(int teeth) { teeth_ = teeth; }
  void SetClickSounds(std::vector<engine::Ref<engine::AudioClip>> clips) {
    click_sounds_ = std::move(clips);
  }

  static void RegisterType(engine::TypeBuilder<CogHandle>& t);

 private:
  // False (logged once) for a handle without teeth.
  bool HasTeeth();

  std::vector<engine::Ref<DrivenCogBase>> driven_;
  int teeth_ = 12;
  std::vector<engine::Ref<engine::AudioClip>> click_sounds_;
  bool reported_ = false;
};

}  // namespace cindral
