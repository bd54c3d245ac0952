/*
 * Picks the candidate that a mistyped name most likely meant. NearestName sets how many edits it
 * tolerates, skips candidates by length and lends Distance one scratch vector for the whole
 * search. DidYouMean turns the result into a message ending, or nothing when no candidate is
 * close.
 */
#include "engine/base/NearestName.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits (insert, delete, change, swap of neighbours) between the two, case ignored.
size_t Distance(std::string_view a, std::string_view b, std::vector<size_t>& rows) {
  const size_t w = b.size() + 1;
  rows.assign(3 * w, 0);
  // Three rows are enough, because the swap case reaches back only to row i - 2.
  auto at = [&](size_t i, size_t j) -> size_t& { return rows[(i % 3) * w + j]; };
  for (size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    at(i, 0) = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      size_t d = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // For "wiat" and "wait" at i = 3, j = 3 this gives at(1, 1) + 1 = 1, where other edits cost
      // 2.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d = std::min(d, at(i - 2, j - 2) + 1);
      at(i, j) = d;
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  size_t limit = std::max<size_t>(1, name.size() / 3);
  // Starting one past the limit lets the strict d < best enforce it: six letters allow two edits.
  // On a tie the earlier candidate stays.
  size_t best = limit + 1;
  const std::string* found = nullptr;
  std::vector<size_t> row;
  for (const std::string& candidate : candidates) {
    // Lengths far apart cannot be close.
    size_t gap = candidate.size() > name.size() ? candidate.size() - name.size()
                                                : name.size() - candidate.size();
    if (gap >= best) continue;
    size_t d = Distance(name, candidate, row);
    if (d < best) {
      best = d;
      found = &candidate;
    }
  }
  return found != nullptr ? *found : std::string();
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  std::string nearest = NearestName(name, candidates);
  return nearest.empty() ? std::string() : " (did you mean '" + nearest + "'?)";
}

}  // namespace engine
