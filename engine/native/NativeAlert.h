#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the platform's modal alert: one alert at a time, with a title, a message and its
// buttons in order. Nothing is drawn; the player (or a test) presses a button, which runs its
// handler and dismisses the alert. Per World, main thread.
class NativeAlert {
 public:
  struct Action {
    std::string title;
    std::function<void()> handler;
  };
  struct Alert {
    std::string title;
    std::string message;
    std::vector<Action> actions;
  };

  NativeAlert() = delete;

  // False (with a warning) while another alert is shown.
  static bool Present(Alert alert);
  static bool IsShowing();
  // The alert shown, or null.
  static const Alert* Current();
  // Presses a button by index or by title; false when no alert or no such button.
  static bool Press(size_t index);
  static bool Press(const std::string& title);
};

}  // namespace engine
