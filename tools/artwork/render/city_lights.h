#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

class Canvas;
class ColourRamp;

// The lights of a land at night seen from orbit. Each city is a glow whose lit area grows with
// its population, brightest over its core and blooming softly beyond it, with its suburbs and
// satellite towns about it; roads are strings of small towns between the cities. The light is
// shown in flat levels of a colour ramp, and light too faint for the first level leaves the
// ground exactly as it was.
class CityLights final {
public:
    // `onLand` tells whether a town could stand at a pixel, so that none is put at sea.
    CityLights(int width, int height, double kmPerPixel,
               std::function<bool(double x, double y)> onLand);

    // A city of `population` thousand people centred at (x, y) in pixels; `seed` places its
    // satellite towns.
    void addCity(double x, double y, double population, std::uint64_t seed);

    // Towns along a road from (x0, y0) to (x1, y1), the larger the more people live about it:
    // add the cities first. `seed` spaces the towns.
    void addRoad(double x0, double y0, double x1, double y1, std::uint64_t seed);

    // Lays the light over the canvas in `levels` steps of `ramp`, which runs from the faintest
    // light shown, at 0, to the brightest, at 1.
    void draw(Canvas& canvas, const ColourRamp& ramp, int levels) const;

    // The light that reached a pixel, in thousands of people per square kilometre.
    double light(int x, int y) const { return m_light[index(x, y)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    struct Placed {
        double x;
        double y;
        double population;
    };

    double regionalPopulation(double x, double y) const;
    void addTown(double x, double y, double population);
    void addBlob(double x, double y, double sigma, double peak);
    void addBloom(double x, double y, double scale, double peak);

    int m_width;
    int m_height;
    double m_kmPerPixel;
    std::function<bool(double x, double y)> m_onLand;
    std::vector<double> m_light;
    std::vector<Placed> m_cities;
};

} // namespace velmora
