#include "picture_table.h"

#include "pictures/pictures.h"

namespace velmora {
namespace {

constexpr PaletteEntry black{0, 0, 0};
constexpr PaletteEntry white{255, 255, 255};
constexpr PaletteEntry skyBlue{0xd4, 0xe6, 0xf4};  // the ground of the cutaway drawing
constexpr PaletteEntry rayWhite{0xf0, 0xee, 0xe8}; // the Moon's brightest young craters

} // namespace

const std::vector<PictureSpec>& pictureTable()
{
    static const std::vector<PictureSpec> table = {
        {PageId::frmTit, 400, 301, 256, 122'698, BmpCompression::Rle8, {black}, renderTitlePicture},
        {PageId::frmInn, 628, 348, 16, 8'868, BmpCompression::Rle8, {black}, renderInnerOrbits},
        {PageId::frmOut, 628, 348, 16, 12'698, BmpCompression::Rle8, {black}, renderOuterOrbits},
        {PageId::frmSun, 130, 84, 256, 11'644, BmpCompression::Rle8, {black}, renderSunTitle},
        {PageId::frmSuna, 478, 313, 256, 150'678, BmpCompression::Rle8, {black}, renderSunHelium},
        {PageId::frmSunb, 508, 406, 148, 207'164, BmpCompression::Rle8, {}, renderSunEclipse},
        {PageId::frmSunc, 569, 406, 256, 234'630, BmpCompression::Rle8, {skyBlue}, renderSunLayers},
        {PageId::frmSune, 512, 512, 256, 244'174, BmpCompression::Rle8, {black}, renderSunXRays},
        {PageId::frmSund, 506, 301, 256, 129'236, BmpCompression::Rle8, {white}, renderSunspots},
        {PageId::frmMer, 125, 124, 128, 13'932, BmpCompression::Rle8, {black}, renderFrmMer},
        {PageId::frmMera, 420, 420, 128, 141'058, BmpCompression::Rle8, {black}, renderFrmMera},
        {PageId::frmMerb, 312, 406, 256, 102'640, BmpCompression::Rle8, {black}, renderFrmMerb},
        {PageId::frmMerc, 632, 379, 62, 165'754, BmpCompression::Rle8, {white, black},
         renderFrmMerc},
        {PageId::frmVen, 119, 102, 256, 13'706, BmpCompression::Rle8, {black}, renderFrmVen},
        {PageId::frmVena, 270, 234, 256, 65'638, BmpCompression::Rle8, {black}, renderFrmVena},
        {PageId::frmVenb, 406, 406, 256, 168'756, BmpCompression::Rle8, {black}, renderFrmVenb},
        {PageId::frmVenc, 384, 396, 256, 153'284, BmpCompression::Rle8, {black}, renderFrmVenc},
        {PageId::frmEar, 126, 126, 256, 17'468, BmpCompression::Rle8, {black}, renderEarthTitle},
        {PageId::frmEara, 355, 356, 256, 79'934, BmpCompression::Rle8, {black}, renderSouthAmerica},
        {PageId::frmEarb, 541, 406, 256, 168'680, BmpCompression::Rle8, {black}, renderApolloEarth},
        {PageId::frmEarc, 550, 378, 256, 58'352, BmpCompression::Rle8, {black}, renderUsaAtNight},
        {PageId::frmEard, 541, 406, 256, 103'258, BmpCompression::Rle8, {black, rayWhite, white},
         renderEarthsMoon},
        {PageId::frmMar, 125, 121, 256, 16'942, BmpCompression::Rle8, {black}, renderMarsGlobe},
        {PageId::frmMara, 410, 406, 256, 165'602, BmpCompression::Rle8, {black}, renderMarsGlobe},
        {PageId::frmMarb, 620, 298, 256, 187'968, BmpCompression::Rle8, {black}, renderMarsCanyons},
        {PageId::frmMarc, 580, 392, 256, 231'548, BmpCompression::Rle8, {black}, renderMeteorite},
        {PageId::frmMard, 420, 315, 256, 33'750, BmpCompression::Rle8, {black}, renderMarsMoons},
        {PageId::frmAst, 120, 96, 32, 10'444, BmpCompression::Rle8, {black}, renderAsteroids},
        {PageId::frmAsta, 460, 372, 32, 147'366, BmpCompression::Rle8, {black}, renderAsteroids},
        {PageId::frmAstb, 541, 406, 256, 224'380, BmpCompression::Rle8, {black}, renderIda},
        {PageId::frmAstc, 541, 406, 256, 224'846, BmpCompression::Rle8, {black}, renderGaspra},
        {PageId::frmJup, 130, 127, 256, 15'054, BmpCompression::Rle8, {black},
         renderJupiterTitlePicture},
        {PageId::frmJupa, 437, 414, 256, 135'624, BmpCompression::Rle8, {white, black},
         renderJupiterOrangeDisc},
        {PageId::frmJupb, 347, 369, 256, 120'786, BmpCompression::Rle8, {black},
         renderJupiterStorms},
        {PageId::frmJupc, 460, 387, 256, 179'822, BmpCompression::Rle8, {}, renderGreatRedSpot},
        {PageId::frmJupd, 500, 390, 256, 196'078, BmpCompression::None, {black, white},
         renderGalileanMoons},
        {PageId::frmSat, 130, 56, 256, 8'682, BmpCompression::Rle8, {black}, renderSmallSaturn},
        {PageId::frmSata, 600, 259, 256, 156'272, BmpCompression::Rle8, {black}, renderFullSaturn},
        {PageId::frmSatb, 632, 375, 256, 195'050, BmpCompression::Rle8, {black}, renderNightSaturn},
        {PageId::frmSatc, 500, 362, 256, 151'418, BmpCompression::Rle8, {black}, renderRingCloseUp},
        {PageId::frmSatd, 406, 406, 256, 103'858, BmpCompression::Rle8, {black}, renderTitan},
        {PageId::frmUra, 133, 134, 256, 19'806, BmpCompression::Rle8, {black}, renderUranusTitle},
        {PageId::frmUraa, 437, 441, 256, 196'096, BmpCompression::Rle8, {black}, renderUranusDisc},
        {PageId::frmUrab, 390, 390, 256, 144'798, BmpCompression::Rle8, {}, renderUranusBlue},
        {PageId::frmUrac, 508, 406, 256, 194'510, BmpCompression::Rle8, {}, renderUranusRings},
        {PageId::frmUrad, 632, 142, 256, 31'796, BmpCompression::Rle8, {black}, renderUranusMoons},
        {PageId::frmNep, 139, 138, 256, 20'810, BmpCompression::Rle8, {black}, renderNeptuneTitle},
        {PageId::frmNepa, 405, 406, 256, 166'314, BmpCompression::Rle8, {black}, renderNeptuneDisc},
        {PageId::frmNepb, 600, 345, 256, 193'050, BmpCompression::Rle8, {black}, renderNeptuneHst},
        {PageId::frmNepc, 548, 406, 256, 224'828, BmpCompression::Rle8, {}, renderNeptuneSpot},
        {PageId::frmNepd, 541, 406, 16, 86'174, BmpCompression::Rle8, {black}, renderTritonRising},
        {PageId::frmPlu, 117, 116, 256, 12'888, BmpCompression::Rle8, {black}, renderPlutoDisc},
        {PageId::frmPlub, 585, 406, 256, 58'618, BmpCompression::Rle8, {black}, renderPlutoMap, 0},
        {PageId::frmPluc, 118, 118, 256, 12'824, BmpCompression::Rle8, {black}, renderCharon},
    };
    return table;
}

} // namespace velmora
