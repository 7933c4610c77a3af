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
    // The softness of a telescope's image through the air.
    return gaussianBlur(canvas, 0.55).toImage();
}

} // namespace velmora
