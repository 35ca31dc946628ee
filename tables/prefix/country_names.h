#pragma once

#include <utility>
#include <vector>

// Pairs of (canonical country name, alternative name) for the country-name search.
const std::vector<std::pair<const char16_t*, const char16_t*>>& LaenderNamenTabelle();
