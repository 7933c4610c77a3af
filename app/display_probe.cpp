#include "display_probe.h"

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace velmora {
namespace {

// Qt paints on a true-colour root visual of 15 bits or more.
constexpr int fewestColourBits = 15;

// xcb_connect fails where the display lacks the screen that DISPLAY names.
const xcb_screen_t& screenAt(const xcb_setup_t* setup, int number)
{
    auto screens = xcb_setup_roots_iterator(setup);
    for (; number > 0; --number)
        xcb_screen_next(&screens);
    return *screens.data;
}

const xcb_visualtype_t* rootVisual(const xcb_screen_t& screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

bool isTrueColour(const xcb_visualtype_t* visual)
{
    return visual && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                      visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
}

} // namespace

DisplayProbe::DisplayProbe()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    else if (std::string_view(platform) != "xcb")
        return; // another platform chosen by hand, such as the tests' offscreen one
    look();
}

DisplayProbe::~DisplayProbe()
{
    close();
}

void DisplayProbe::close()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

void DisplayProbe::look()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        m_refusal = "no display to show the tour on: DISPLAY is not set";
        if (std::getenv("WAYLAND_DISPLAY"))
            m_refusal += " (the tour runs on X: under Wayland, through XWayland)";
        return;
    }
    const std::string name(display);

    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        m_refusal = "cannot open the display " + name;
        return;
    }
    const xcb_screen_t& screen = screenAt(xcb_get_setup(m_connection), screenNumber);
    if (screen.root_depth < fewestColourBits) {
        m_refusal = "the display " + name + " shows only " +
                    std::to_string(1u << screen.root_depth) + " colours; the tour needs " +
                    std::to_string(fewestColourBits) + "-bit colour or more";
        return;
    }
    if (!isTrueColour(rootVisual(screen)))
        m_refusal = "the display " + name + " shows no true colour, which the tour needs";
}

} // namespace velmora
