#pragma once

#include <vector>

#include "engine/native/Social.h"
#include "engine/scene/World.h"

namespace engine {

// What the social platform stand-in knows in one World: the sign-in, the script of its
// answers and the requests made.
class SocialState : public WorldModule {
 public:
  // The current World's (made on first use); null without a World (with an error naming what
  // was asked).
  static SocialState* Get(const char* what);

  bool authenticated = false;
  bool script_accepts = true;
  int script_frames = 1;
  int sign_in_requests = 0;
  std::vector<Social::ProgressReport> reports;
  int views_shown = 0;
  bool banner_shown = true;
  int banner_switches = 0;
};

}  // namespace engine
