#pragma once

// The train graph's declaration, spread over files by concern: the structure and the reactions
// up to the train's stop in STU_Train.cpp, the later puzzles' reactions in
// STU_TrainProgress.cpp.
#include <initializer_list>
#include <string>

#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"

namespace cindral::levels {

class STU_Train::Builder {
 public:
  explicit Builder(STU_Train& graph) : g_(graph) {}

  void Build();

 private:
  // The shared debug command's source.
  static constexpr const char* kCommandSource = "D001";

  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // A scene object's variable, declared the first time a node reads it.
  std::string O(int object);
  void Targets(const std::string& node, std::initializer_list<int> objects);

  // Variables, bindings and nodes.
  void Variables();
  void Bindings();
  void Listen(int e);
  void Nodes();
  void Declare(const std::string& kind, const std::string& label, int k);

  // Up to the train's stop.
  void Drops();
  void Delays();
  void Placements();
  void TwoSolves();
  void Pickups();
  void DropsAndCutscene();
  void Departure();
  void Stopping();
  void ZoomView();
  void GogglesHint();
  void Rings();

  // The later puzzles.
  void FaceAndHintSequences();
  void StatesAndFaceLocks();
  void ComponentSwitches();
  void GlowAndFocus();

  STU_Train& g_;
  bool plain_[train::kObjectCount + 1] = {};
};

}  // namespace cindral::levels
