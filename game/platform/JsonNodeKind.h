#pragma once

namespace cindral {

// The kind of a JSON node. The numbers are also the tags of the binary form, so they never
// change.
enum class JsonNodeKind {
  kArray = 1,
  kObject = 2,
  kString = 3,
  kNumber = 4,
  kNull = 5,
  kBool = 6,
  kNone = 7,  // a placeholder for a position or key that does not exist yet
};

enum class JsonTextLayout { kCompact = 0, kIndented = 1 };

// The container an engine value (vector, rotation, rectangle) is stored in.
enum class JsonContainerKind { kArray = 0, kObject = 1 };

}  // namespace cindral
