#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The candidate closest to a misspelt name (edit distance, case ignored), or empty when none
// is close enough to be a likely meaning: at most a third of the name's letters differ.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);

// " (did you mean 'X'?)" for the nearest candidate, or empty.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine
