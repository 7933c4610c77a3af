#pragma once

#include <string>

struct xcb_connection_t;

namespace velmora {

// The X display that the tour is shown on, opened and looked at before Qt starts on it: Qt aborts
// where it cannot connect and paints nothing on a display of too few colours, so the user gets
// one clear line instead.
class DisplayProbe final {
public:
    // Where no Qt platform is chosen, chooses X: the pages open at their stored places, which only
    // X lets a program choose (a Wayland session shows the tour through XWayland).
    DisplayProbe();
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    // Why the tour cannot be shown, or an empty text.
    const std::string& refusal() const { return m_refusal; }

    // To be called once Qt holds its own connection. Until then this one keeps the server from
    // seeing its last client leave: Xvfb resets then, and refuses Qt's connection meanwhile.
    void close();

private:
    void look();

    xcb_connection_t* m_connection = nullptr;
    std::string m_refusal;
};

} // namespace velmora
