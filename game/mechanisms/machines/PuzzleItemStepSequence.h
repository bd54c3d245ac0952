#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Coroutine.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class Face;

// A puzzle item that, when started from scene content, runs a fixed list of camera and area
// steps one after another with a pause after each: focus a face, enter an area with a black
// fade, leave the current area. Starting it again while it runs starts a second run.
class PuzzleItemStepSequence : public PuzzleItem {
 public:
  static constexpr float kAreaFadeTime = 0.5f;

  struct Step {
    engine::Ref<Face> face{};
    float delay = 0.5f;
    std::string area_name{};
    bool enter_area = false;
    bool leave_area = false;

    static void RegisterStruct(engine::StructBuilder<Step>& b);
  };

  void StartSequence();
  void Solve() { ItemSolved(); }

  std::vector<Step>& Steps() { return steps_; }
  // Runs under way.
  int RunningCount() const { return running_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemStepSequence>& t);

 private:
  // Counts a run for as long as its coroutine lives, however it ends.
  struct RunCount {
    explicit RunCount(PuzzleItemStepSequence* item) : owner(item) { ++item->running_; }
    ~RunCount() {
      if (PuzzleItemStepSequence* item = owner.Get()) --item->running_;
    }
    engine::Ref<PuzzleItemStepSequence> owner;
  };

  engine::Coroutine RunSteps();
  void RunStep(const Step& step);

  std::vector<Step> steps_;
  int running_ = 0;
};

}  // namespace cindral
