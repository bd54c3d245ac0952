#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/native/FacebookKit.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Shares a link with a title and a description through the Facebook kit, starting the kit on
// first use and reporting app activation before each share. While the kit's sheet hides the
// game, time stands still, and the time scale the game had comes back afterwards. All state is
// static, kept per World; the component exists only so that scenes may name it.
class QMFacebook : public engine::Behaviour {
 public:
  // Stores the request when the link is an absolute address, then shares (starting the kit
  // first when needed); a relative or malformed link is logged and nothing is stored.
  static void ShareLink(const std::string& link, const std::string& title,
                        const std::string& description);
  static void ContinueShare();
  static void OnInitComplete();
  static void OnHideGame(bool game_shown);
  static void DoShare();
  static void OnShareResult(const engine::FacebookKit::ShareResult& result);

  // scheme "://" host, with a scheme of letters, digits, '+', '-' and '.' that begins with a
  // letter, and nothing blank in it.
  static bool IsAbsoluteUri(const std::string& link);
  // The stored request's link; empty when nothing is pending.
  static std::string PendingLink();

  static void RegisterType(engine::TypeBuilder<QMFacebook>& t);
};

}  // namespace cindral
