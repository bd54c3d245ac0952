/*
 * Moves builders between a free list and an in-use list of plain pointers while builders_ owns the
 * strings, so a reference from Take stays valid until the pool is destroyed, even when the lists
 * grow.
 */
#include "game/platform/StringBuilderPool.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace cindral {

StringBuilderPool::StringBuilderPool(int capacity, int initial_count)
    : capacity_(std::max(capacity, 0)) {
  for (int i = 0; i < initial_count; ++i) free_.push_back(&Make());
}

std::string& StringBuilderPool::Make() {
  builders_.push_back(std::make_unique<std::string>());
  // The constructor raised a negative capacity to 0, so this cast cannot wrap round to a huge
  // size.
  builders_.back()->reserve(static_cast<size_t>(capacity_));
  return *builders_.back();
}

std::string& StringBuilderPool::Take() {
  std::string* builder;
  if (!free_.empty()) {
    builder = free_.back();
    free_.pop_back();
    builder->clear();
  } else {
    builder = &Make();
  }
  in_use_.push_back(builder);
  return *builder;
}

void StringBuilderPool::Return(std::string& builder) {
  auto it = std::find(in_use_.begin(), in_use_.end(), &builder);
  if (it == in_use_.end()) {
    engine::Log::Warning("StringBuilderPool: a builder that is not in use was returned; ignored");
    return;
  }
  in_use_.erase(it);
  free_.push_back(&builder);
}

}  // namespace cindral
