#include "platform_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <QFontDatabase>

namespace velmora {
namespace {

// A stand-in's width at one pixel size, in percent of its own design, regular and bold.
struct Stretch {
    int pixelSize;
    int regular;
    int bold;
};

// Liberation Sans narrowed to the widths of "MS Sans Serif", so that text broken into lines for
// that face fits as it did. Over the tour's texts the stored face averages 4.6 pixels a character
// at 11 pixels and Liberation Sans 4.78; at 96 % it is 4.58, and the stored face keeps these
// proportions at every size. The stored bold adds about a pixel to most glyphs: up to 16 pixels
// Liberation's bold is no wider even so and keeps its own width; above, that pixel weighs less and
// the bold is narrowed to match.
constexpr std::array liberationSansStretches{
    Stretch{11, 96, 100}, Stretch{13, 96, 100}, Stretch{16, 96, 100},
    Stretch{18, 96, 99},  Stretch{20, 96, 98},  Stretch{30, 96, 95},
};

// A family that can stand in for a stored face, and how it is narrowed to the stored widths.
struct StandIn {
    const char* family;
    std::span<const Stretch> stretches; // none: the family's own widths
};

// A stored face and the families that stand in for it, the first installed one used. The heading
// face is itself a black italic, so its stand-in is drawn heavy and slanted even though the layouts
// store it as not bold.
struct Substitute {
    std::string_view face;
    std::array<StandIn, 2> standIns;
    bool forceHeavyItalic;
};

constexpr std::array substitutes{
    Substitute{"MS Sans Serif",
               {StandIn{"Liberation Sans", liberationSansStretches}, StandIn{"DejaVu Sans", {}}},
               false},
    Substitute{"Futura XBlkIt BT", {StandIn{"URW Gothic", {}}, StandIn{"DejaVu Sans", {}}}, true},
};

// What a stored face is drawn with on this machine.
struct FaceChoice {
    QString family;
    std::span<const Stretch> stretches; // none: the family's own widths
    bool heavyItalic = false;
};

// The stored face where it is installed, else its first stand-in that is; where none is, the last
// one is named and the platform finds a face for it.
FaceChoice choose(const Substitute& substitute)
{
    const QString stored =
        QString::fromLatin1(substitute.face.data(), static_cast<qsizetype>(substitute.face.size()));
    if (QFontDatabase::hasFamily(stored))
        return {stored, {}, false};
    const auto installed = std::ranges::find_if(substitute.standIns, [](const StandIn& standIn) {
        return QFontDatabase::hasFamily(QString::fromLatin1(standIn.family));
    });
    const StandIn& standIn =
        installed != substitute.standIns.end() ? *installed : substitute.standIns.back();
    return {QString::fromLatin1(standIn.family), standIn.stretches, substitute.forceHeavyItalic};
}

// Each question to the font database runs a fontconfig substitution, and no font is installed
// while the program runs, so every face is decided once, when the first font is asked for.
const FaceChoice& choiceFor(const Substitute& substitute)
{
    static const auto choices = [] {
        std::array<FaceChoice, substitutes.size()> decided;
        std::ranges::transform(substitutes, decided.begin(), choose);
        return decided;
    }();
    return choices[static_cast<std::size_t>(&substitute - substitutes.data())];
}

} // namespace

QFont platformFont(std::string_view face, double points, bool bold)
{
    const int pixelSize = static_cast<int>(std::lround(points * 96.0 / 72.0));
    QFont font;
    font.setStyleStrategy(QFont::PreferDefault);
    font.setPixelSize(pixelSize);
    font.setBold(bold);

    const auto substitute = std::ranges::find(substitutes, face, &Substitute::face);
    if (substitute == substitutes.end()) {
        font.setFamily(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())));
        return font;
    }
    const FaceChoice& choice = choiceFor(*substitute);
    font.setFamily(choice.family);
    const auto stretch = std::ranges::find(choice.stretches, pixelSize, &Stretch::pixelSize);
    if (stretch != choice.stretches.end())
        font.setStretch(bold ? stretch->bold : stretch->regular);
    if (choice.heavyItalic) {
        font.setWeight(QFont::DemiBold);
        font.setItalic(true);
    }
    return font;
}

} // namespace velmora
