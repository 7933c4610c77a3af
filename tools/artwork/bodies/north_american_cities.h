#pragma once

#include <span>

namespace velmora {

// A city as seen from orbit at night: where it stands and how many people live in and around it.
struct City {
    const char* name;
    double latitude;   // degrees north
    double longitude;  // degrees east
    double population; // thousands, in its metropolitan area (a town: its county) about 1990
};

// The cities of the United States, southern Canada and northern Mexico, from the censuses of
// 1990 (Canada 1991).
std::span<const City> northAmericanCities();

} // namespace velmora
