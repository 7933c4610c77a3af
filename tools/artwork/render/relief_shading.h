#pragma once

#include "render/vec3.h"

namespace velmora {

// The brightness of rough, dusty ground seen from straight above, in units of flat open ground
// under the same Sun, as each frame of an orbiter's mosaic is stretched for the ground it shows.
// `normal` is the ground's unit normal and `sun` the unit vector towards the Sun (z up, out of
// the ground); `sunShare` is how much of the Sun's disc the ground sees (HeightField::sunShare).
// Shadows are not black: `fill`, in the same units, is the light that the sunlit ground around
// throws back into them, falling from the side away from the Sun.
double reliefBrightness(const Vec3& normal, const Vec3& sun, double sunShare, double fill);

// Brightness above that of flat ground rolled off towards 1 + `knee`, as the stretch of a frame
// would clip slopes turned to a low Sun.
constexpr double toneDown(double brightness, double knee)
{
    return brightness * (1 + knee) / (brightness + knee);
}

} // namespace velmora
