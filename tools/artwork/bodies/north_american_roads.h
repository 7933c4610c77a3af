#pragma once

#include <span>

namespace velmora {

// A highway as the cities it runs through, in order; each name is one of northAmericanCities().
struct Road {
    const char* name;
    std::span<const char* const> through;
};

// The main highways of the United States in the 1990s, with a few of Canada's and Mexico's that
// carry on from them.
std::span<const Road> northAmericanRoads();

} // namespace velmora
