#include "bodies/moon.h"
#include "pictures/pictures.h"
#include "render/blur.h"
#include "render/body_pose.h"
#include "render/body_renderer.h"
#include "render/canvas.h"

namespace velmora {

QImage renderEarthsMoon(QSize size)
{
    Canvas canvas(size.width(), size.height());
    // Full, north up, in the 541 x 377 pixels that the page shows and clear of its back button.
    drawBody(canvas, {270, 188, 172, 0, 0, 0, 3, 270}, moonModel());
    // The softness of a telescope's image through the air, within the disc: the sky stays black.
    const Canvas soft = gaussianBlur(canvas, 0.55);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (const Rgb& drawn = canvas.at(x, y); drawn.r > 0 || drawn.g > 0 || drawn.b > 0)
                canvas.over(x, y, soft.at(x, y), 1);
    return canvas.toImage();
}

} // namespace velmora
