/*
 * Registers the three localisation keys under names that lack the members' key ending, so
 * shareTitle fills share_title_key.
 */
#include "game/core/GameCompleteShareTexts.h"

namespace cindral {

void GameCompleteShareTexts::RegisterType(engine::TypeBuilder<GameCompleteShareTexts>& t) {
  t.Field("shareTitle", &GameCompleteShareTexts::share_title_key)
      .Field("shareDescription", &GameCompleteShareTexts::share_description_key)
      .Field("tweet", &GameCompleteShareTexts::tweet_key);
}

}  // namespace cindral
