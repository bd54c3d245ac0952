#pragma once

#include <string>

namespace cindral {

class HintManager;

// What the hint nodes keep of the countdown across their changes: a change of the hint system
// may restart it, which undoes the player's waiting; the nodes put the earlier countdown back.
class HintCountdownCarry {
 public:
  // Remembers the manager's countdown and current hint (none without a manager).
  explicit HintCountdownCarry(HintManager* manager);

  bool CurrentHintChanged() const;
  // Puts the remembered countdown back as both remaining and initial countdown; one that had
  // run out becomes 1 second with the hint sound armed.
  void Restore() const;

 private:
  HintManager* manager_;
  float countdown_ = 0.0f;
  bool had_hint_ = false;
  std::string hint_key_;
};

}  // namespace cindral
