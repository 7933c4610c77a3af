#include "all_pages.h"
#include "display_probe.h"
#include "page_content.h"
#include "page_shell.h"
#include "platform_look.h"
#include "program_icon.h"

#include <cstdio>

#include <QApplication>

int main(int, char** argv)
{
    velmora::DisplayProbe display;
    if (const auto& refusal = display.refusal(); !refusal.empty()) {
        std::fprintf(stderr, "orvanta: %s\n", refusal.c_str());
        return 1;
    }

    // The tour reads no command line: Qt gets the program name alone.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    display.close();

    // The windows and the desktop entry name each other, so that docks show the launcher's name
    // and icon: the window class, whatever name started the program, is the entry's
    // StartupWMClass, and the desktop file name is the entry's.
    QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    velmora::applyPlatformLook(application);
    application.setWindowIcon(velmora::programIcon());

    velmora::PageShell shell(velmora::allPages());
    shell.start();
    return application.exec();
}
