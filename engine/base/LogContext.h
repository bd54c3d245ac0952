#pragma once

#include <string>

namespace engine {

class Object;

// Names a line's context object that has no name of its own; empty when it cannot. The scene
// layer installs one: a component goes by its game object's name.
using LogContextNamer = std::string (*)(const Object& object);

void SetLogContextNamer(LogContextNamer namer);

}  // namespace engine
