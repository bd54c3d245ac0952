#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextBase.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameCompleteShareTexts.h"

namespace cindral {

// The panel of the finished game: reports the end of the game, shows the total play time,
// offers sharing and the store rating, turns to a second page and sends the player back to the
// front end. Its buttons take input only while no clip plays.
class GameCompletePanel : public engine::Behaviour {
 public:
  static constexpr int kShowing = 0;
  static constexpr int kFirstPageReady = 1;
  static constexpr int kPageChangingOut = 2;
  static constexpr int kPageChangingIn = 3;
  static constexpr int kSecondPageReady = 4;

  static constexpr const char* kStoreLink = "https://apps.apple.com/app/id000000000";
  static constexpr const char* kTweetSuffix = " #cindral";

  void Start() override;
  void Update() override;

  void Next();
  void Continue();
  void ShareOnFacebook();
  void ShareOnTwitter();
  void RateGame();
  static void ReportLevelEnd();

  // The play time as shown: the whole hours of the total (not of the day) and the minutes.
  static std::string FormatPlayTime(double seconds);

  int State() const { return state_; }
  void SetPlayTimeText(engine::TextBase* text) { play_time_text_ = text; }
  void SetShareTexts(GameCompleteShareTexts* texts) { share_texts_ = texts; }
  void SetInset(engine::Transform* transform, engine::GameObject* object) {
    inset_transform_ = transform;
    inset_object_ = object;
  }
  void SetClips(std::string show, std::string page_out, std::string page_in);

  static void RegisterType(engine::TypeBuilder<GameCompletePanel>& t);

 private:
  bool ClipPlaying(const std::string& clip);
  void SetBlocksRaycasts(bool blocks);
  void PlayClip(const std::string& clip);

  engine::Ref<GameCompleteShareTexts> share_texts_;
  std::string show_clip_ = "GameCompleteShow";
  std::string page_out_clip_ = "GameCompletePageOut";
  std::string page_in_clip_ = "GameCompletePageIn";
  engine::Ref<engine::TextBase> play_time_text_;
  engine::Ref<engine::Transform> inset_transform_;
  engine::Ref<engine::GameObject> inset_object_;
  engine::Ref<engine::CanvasGroup> canvas_group_;
  engine::Ref<engine::Animation> animation_;
  int state_ = kShowing;
};

}  // namespace cindral
