#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cindral {

// Recycles text builders so that formatting does not allocate a fresh buffer per text. A taken
// builder is empty and keeps the capacity it grew to. Main thread only.
class StringBuilderPool {
 public:
  StringBuilderPool(int capacity, int initial_count);
  StringBuilderPool(const StringBuilderPool&) = delete;
  StringBuilderPool& operator=(const StringBuilderPool&) = delete;

  // The last free builder, emptied; a new one of the pool's capacity when none is free.
  std::string& Take();
  // Gives a taken builder back. One that is not in use (returned twice, or never taken from
  // this pool) is left alone with a warning, so no builder is ever handed out twice.
  void Return(std::string& builder);

  int FreeCount() const { return static_cast<int>(free_.size()); }
  int InUseCount() const { return static_cast<int>(in_use_.size()); }
  int Capacity() const { return capacity_; }

  // Takes a builder for the scope and returns it on the way out.
  class Lease {
   public:
    explicit Lease(StringBuilderPool& pool) : pool_(pool), builder_(pool.Take()) {}
    ~Lease() { pool_.Return(builder_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::string& operator*() const { return builder_; }
    std::string* operator->() const { return &builder_; }

   private:
    StringBuilderPool& pool_;
    std::string& builder_;
  };

 private:
  std::string& Make();

  std::vector<std::unique_ptr<std::string>> builders_;  // owns every builder made
  std::vector<std::string*> free_;
  std::vector<std::string*> in_use_;
  int capacity_;
};

}  // namespace cindral
