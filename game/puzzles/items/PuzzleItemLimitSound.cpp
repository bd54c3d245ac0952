/*
 * Listens to the limit events of a row of levers and solves the item when the latest upper-limit
 * hits match a digit code. Start subscribes to each lever; an upper hit is turned into the lever's
 * index and, while listening, appended to a sliding window that Check compares with the code. Hits
 * while not listening can raise a HUD message but are not recorded, and lower hits just play a
 * clip.
 */
#include "game/puzzles/items/PuzzleItemLimitSound.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/playeraids/HudRoot.h"

namespace cindral {

namespace {
constexpr float kMessageDelay = 0.3f;
constexpr float kMessageSecondTime = 0.6f;
}  // namespace

void PuzzleItemLimitSound::Start() {
  PuzzleItem::Start();
  for (const auto& entry : levers_) {
    PuzzleItemRotateBetweenPoints* lever = entry.Get();
    // An empty slot is skipped but keeps its place, so the digits of the levers after it do not
    // shift.
    if (lever == nullptr) continue;
    subscriptions_.emplace_back(
        lever->HitUpperLimit.Add(this, &PuzzleItemLimitSound::OnUpperLimit));
    subscriptions_.emplace_back(
        lever->HitLowerLimit.Add(this, &PuzzleItemLimitSound::OnLowerLimit));
  }
}

void PuzzleItemLimitSound::OnUpperLimit(engine::Object* sender, const engine::EventArgs&) {
  int index = -1;
  for (size_t i = 0; i < levers_.size(); ++i) {
    if (levers_[i].Get() == sender) {
      index = static_cast<int>(i);
      break;
    }
  }
  // The sender may be gone from levers_ if the list was replaced after Start.
  if (index < 0) return;
  engine::Log::Info(
      engine::Str("Lever ", index, " of ", GetGameObject()->Name(), " reached its upper limit"),
      this);
  if (!listening_) {
    if (!inactive_message_.empty())
      if (HudRoot* hud = HudRoot::Instance())
        hud->ShowMessageBox(inactive_message_, nullptr, 0, kMessageDelay, kMessageSecondTime);
    return;
  }
  if (engine::AudioClip* clip = record_clip_.Get())
    GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(), GetTransform()->Position(),
                             1.0f);
  recent_.push_back(index);
  // Drops the oldest push: with code "120", pushes 0, 1, 2, 0 leave 1, 2, 0.
  if (recent_.size() > code_.size()) recent_.erase(recent_.begin());
  Check();
}

void PuzzleItemLimitSound::OnLowerLimit(engine::Object*, const engine::EventArgs&) {
  PlayEffectClip(return_clip_.Get());
}

void PuzzleItemLimitSound::Check() {
  if (!listening_ || recent_.size() != code_.size()) return;
  // Compares oldest first and stops at the first mismatch, so a bad character is reported only
  // once the digits before it match: "1x0" needs lever 1 as the oldest push.
  for (size_t k = 0; k < code_.size(); ++k) {
    char digit = code_[k];
    if (digit < '0' || digit > '9') {
      // Anything but a digit names no lever: such a code never matches.
      if (!bad_code_logged_)
        engine::Log::Error(engine::Str("The code \"", code_, "\" of ", GetGameObject()->Name(),
                                       " holds a character that is not a digit; it never opens"),
                           this);
      bad_code_logged_ = true;
      return;
    }
    if (digit - '0' != recent_[k]) return;
  }
  ItemSolved();
}

void PuzzleItemLimitSound::RegisterType(engine::TypeBuilder<PuzzleItemLimitSound>& t) {
  t.Base<PuzzleItem>()
      .Field("Levers", &PuzzleItemLimitSound::levers_)
      .Field("Code", &PuzzleItemLimitSound::code_)
      .Field("Listening", &PuzzleItemLimitSound::listening_)
      .Field("InactiveMessage", &PuzzleItemLimitSound::inactive_message_)
      .Field("ReturnClip", &PuzzleItemLimitSound::return_clip_)
      .Field("RecordClip", &PuzzleItemLimitSound::record_clip_)
      .Message("SetListening", &PuzzleItemLimitSound::SetListening);
}

}  // namespace cindral
