#pragma once

namespace cindral {

// The game's named layers, as the project defines them: content gives objects these layers by
// number, the code finds them by name. The player names them in every World it makes.
struct GameLayer {
  int layer;
  const char* name;
};

class GameLayers {
 public:
  GameLayers() = delete;

  static const GameLayer* Table(int* count);
  // Names each layer of the table in the current World; false when one could not be named.
  static bool Name();
};

}  // namespace cindral
