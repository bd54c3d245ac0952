#pragma once

#include <string>

namespace engine {

// The native side's way to answer the game: a message with one text argument to a method of a
// named scene object, delivered on the main thread at the end of the frame (as SendMessage by
// name). May be called from any thread.
class NativeMessageBridge {
 public:
  NativeMessageBridge() = delete;

  static void SendMessage(const std::string& object_name, const std::string& method,
                          const std::string& text);
  // Delivers what is queued now (the World's native services call it every frame). A missing
  // object is logged and the message dropped.
  static void DeliverPending();
  // Drops undelivered messages (a World going away).
  static void Clear();
  static int PendingCount();
};

}  // namespace engine
