#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

// Thrown when code reaches through a null Ref. The World catches it at the callback boundary
// and logs it; code should still test a Ref before using it.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A weak handle to an engine Object that reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  Ref(T* object)          // NOLINT: implicit like a pointer
      : object_(object), life_(object != nullptr ? object->Life() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT
      : Ref(other.Get()) {}

  T* Get() const { return (life_ && life_->alive) ? object_ : nullptr; }
  T* operator->() const {
    T* object = Get();
    if (object == nullptr) throw NullReferenceError("null reference");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Downcast; null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  void Reset() {
    object_ = nullptr;
    life_.reset();
  }

  // True for a Ref that was never set, as opposed to one whose object was destroyed.
  bool IsUnset() const { return life_ == nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<detail::ObjectLife> life_;
};

// A live pointer or null: for code that holds a raw pointer within one call.
template <class T>
bool IsAlive(const T* object) {
  return object != nullptr && !object->IsDestroyed();
}

}  // namespace engine
