/*
 * Declares the lever-code item: setters supply levers, code and clips, Start hooks up the levers,
 * and their limit events then drive the private handlers that record and check pushes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A row of levers: while listening, the indices of the last levers pushed to their upper limit,
// oldest first, must spell Code (one decimal digit per lever index).
class PuzzleItemLimitSound : public PuzzleItem {
 public:
  void Start() override;

  // Leaves the recorded pushes alone, so those made before a pause still count after it.
  void SetListening(bool listening) { listening_ = listening; }
  bool Listening() const { return listening_; }
  const std::vector<int>& Recent() const { return recent_; }

  // Call before Start, which makes the subscriptions; a lever's position in this list is its digit
  // in the code.
  void SetLevers(std::vector<engine::Ref<PuzzleItemRotateBetweenPoints>> levers) {
    levers_ = std::move(levers);
  }
  // One digit per push means that only the first ten levers, 0 to 9, can be named.
  void SetCode(std::string code) { code_ = std::move(code); }
  void SetInactiveMessage(std::string key) { inactive_message_ = std::move(key); }
  void SetClips(engine::AudioClip* record, engine::AudioClip* ret) {
    record_clip_ = record;
    return_clip_ = ret;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLimitSound>& t);

 private:
  void OnUpperLimit(engine::Object* sender, const engine::EventArgs& args);
  void OnLowerLimit(engine::Object* sender, const engine::EventArgs& args);
  void Check();

  std::vector<engine::Ref<PuzzleItemRotateBetweenPoints>> levers_;
  std::string code_;
  bool listening_ = false;
  std::string inactive_message_;
  engine::Ref<engine::AudioClip> return_clip_;
  engine::Ref<engine::AudioClip> record_clip_;
  std::vector<int> recent_;
  bool bad_code_logged_ = false;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
