/*
 * Passes text messages from arbitrary threads to scene objects through one process-wide queue.
 * SendMessage only appends under the mutex; DeliverPending takes the whole queue and looks up each
 * target by name on the thread that calls it.
 */
#include "engine/native/NativeMessageBridge.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

struct Message {
  std::string object_name;
  std::string method;
  std::string text;
};

// Never destroyed, so a thread still sending while the process exits finds a live mutex; the queue
// is kept the same way.
std::mutex& QueueMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::vector<Message>& Queue() {
  static auto* queue = new std::vector<Message>();
  return *queue;
}

}  // namespace

void NativeMessageBridge::SendMessage(const std::string& object_name, const std::string& method,
                                      const std::string& text) {
  std::lock_guard<std::mutex> lock(QueueMutex());
  Queue().push_back(Message{object_name, method, text});
}

void NativeMessageBridge::DeliverPending() {
  std::vector<Message> messages;
  {
    // The lock covers only the swap. A receiver may call SendMessage itself, which would deadlock
    // if the lock were held during delivery; its message waits for the next call.
    std::lock_guard<std::mutex> lock(QueueMutex());
    messages.swap(Queue());
  }
  for (const Message& m : messages) {
    GameObject* target = GameObject::Find(m.object_name);
    if (target == nullptr) {
      Log::Error(Str("Native message ", m.method, "(\"", m.text, "\") for '", m.object_name,
                     "': no such object; the message is dropped"));
      continue;
    }
    target->SendMessage(m.method, Variant(m.text));
  }
}

void NativeMessageBridge::Clear() {
  std::lock_guard<std::mutex> lock(QueueMutex());
  Queue().clear();
}

int NativeMessageBridge::PendingCount() {
  std::lock_guard<std::mutex> lock(QueueMutex());
  return static_cast<int>(Queue().size());
}

}  // namespace engine
