/*
 * Carries one share request per World through the asynchronous start of the Facebook kit.
 * ShareLink checks and stores the request; ContinueShare then shares at once if the kit is
 * running, or starts it and leaves the sharing to the OnInitComplete callback, which works from
 * the stored fields. OnShareResult empties those fields whatever the outcome, while a failed start
 * leaves them stored. OnHideGame runs beside this path, stopping and restoring game time.
 */
#include "game/platform/QMFacebook.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

using engine::FacebookKit;

// Per World, so that no pending share outlives the game it belongs to.
struct FacebookShareState : engine::WorldModule {
  std::string link;
  std::string title;
  std::string description;
  // The time scale when the kit hid the game; restored when it shows the game again.
  float scale_before_hide = 1.0f;
  bool hidden = false;
};

FacebookShareState* State() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("QMFacebook needs a World");
    return nullptr;
  }
  return &world->Module<FacebookShareState>();
}

}  // namespace

bool QMFacebook::IsAbsoluteUri(const std::string& link) {
  size_t mark = link.find("://");
  if (mark == std::string::npos || mark == 0 || mark + 3 >= link.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(link[0]))) return false;
  // The cast matters because std::isalnum is undefined for negative values, which a plain char may
  // hold for bytes above 127.
  bool scheme_ok = std::all_of(link.begin(), link.begin() + static_cast<long>(mark), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
  if (!scheme_ok) return false;
  char host = link[mark + 3];
  if (host == '/' || host == '?' || host == '#') return false;
  // Compared as unsigned, spaces and control characters are caught while bytes above 127 pass.
  return std::none_of(link.begin(), link.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
}

std::string QMFacebook::PendingLink() {
  FacebookShareState* state = State();
  return state != nullptr ? state->link : std::string();
}

void QMFacebook::ShareLink(const std::string& link, const std::string& title,
                           const std::string& description) {
  if (!IsAbsoluteUri(link)) {
    engine::Log::Error(engine::Str("QMFacebook: '", link, "' is not an absolute link; not shared"));
    return;
  }
  FacebookShareState* state = State();
  if (state == nullptr) return;
  state->link = link;
  state->title = title;
  state->description = description;
  ContinueShare();
}

void QMFacebook::ContinueShare() {
  if (FacebookKit::IsInitialized()) {
    FacebookKit::ActivateApp();
    DoShare();
    return;
  }
  // Neither callback carries the request, so it must be stored before the kit is started.
  FacebookKit::Init(&QMFacebook::OnInitComplete, &QMFacebook::OnHideGame);
}

void QMFacebook::OnInitComplete() {
  if (!FacebookKit::IsInitialized()) {
    engine::Log::Info("QMFacebook: the Facebook kit did not start; nothing shared");
    return;
  }
  FacebookKit::ActivateApp();
  DoShare();
}

// The flag is true when the game comes back and false when it is hidden, the reverse of what the
// method's name suggests.
void QMFacebook::OnHideGame(bool game_shown) {
  FacebookShareState* state = State();
  if (state == nullptr) return;
  // Showing the game gives back the scale it had, so a paused game stays paused.
  if (game_shown) {
    engine::Time::SetTimeScale(state->hidden ? state->scale_before_hide : 1.0f);
    state->hidden = false;
    return;
  }
  // A second hide in a row must not save again: after a saved 0.5 it would read the 0 set below,
  // and showing the game would leave time standing.
  if (!state->hidden) state->scale_before_hide = engine::Time::TimeScale();
  state->hidden = true;
  engine::Time::SetTimeScale(0.0f);
}

void QMFacebook::DoShare() {
  FacebookShareState* state = State();
  if (state == nullptr) return;
  FacebookKit::ShareLink({state->link, state->title, state->description, ""},
                         &QMFacebook::OnShareResult);
}

void QMFacebook::OnShareResult(const FacebookKit::ShareResult& result) {
  // A cancelled share counts as not shared even without an error text; a missing post id alone
  // does not make it a failure.
  if (!result.cancelled && result.error.empty()) {
    engine::Log::Info(result.post_id.empty()
                          ? std::string("QMFacebook: shared")
                          : engine::Str("QMFacebook: shared as post ", result.post_id));
  } else {
    engine::Log::Info(engine::Str("QMFacebook: not shared: ", result.error));
  }
  if (FacebookShareState* state = State()) {
    state->link.clear();
    state->title.clear();
    state->description.clear();
  }
}

void QMFacebook::RegisterType(engine::TypeBuilder<QMFacebook>& t) { t.Base<engine::Behaviour>(); }

}  // namespace cindral
