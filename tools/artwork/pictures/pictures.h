#pragma once

#include <QImage>
#include <QSize>

namespace velmora {

// The render functions of the pictures, each in a file of its own, named after its page.

// The planets in a diagonal line on a black sky, from the Sun's limb at the lower left to
// Pluto at the upper right.
QImage renderTitlePicture(QSize size);

// Mars as a whole: its reddish disc with Valles Marineris, the Tharsis volcanoes and the white
// northern polar cap at the top. Laid out for the full-size picture and scaled to `size`, so the
// small title picture shows it too.
QImage renderMarsGlobe(QSize size);

// Valles Marineris seen from above as an orbiter's mosaic: its canyons and the cratered plateau
// around them in ochre under a low Sun, the walls bright on one side and shadowed on the other,
// the floors a duskier red-brown with light layered mounds and blue-grey dunes.
QImage renderMarsCanyons(QSize size);

// A grey electron-microscope close-up of the Martian meteorite ALH84001: a rough, grainy face
// with a thin, segmented, worm-like form across the middle.
QImage renderMeteorite(QSize size);

// Phobos at the left and Deimos at the right, each a dark, cratered rock on black.
QImage renderMarsMoons(QSize size);

// The small bodies that spacecraft had seen up close, set together on black at one scale and
// lit alike, in grey: Ida with Dactyl at the right, Phobos, Deimos and Gaspra at the left. The
// group is laid out for the full-size picture and scaled to `size`, so the small title picture
// shows it too.
QImage renderAsteroids(QSize size);

// Ida, long and cratered, slanting across the picture, with its small moon Dactyl to the right.
QImage renderIda(QSize size);

// Gaspra, angular and cratered, rising from the lower left to the upper right.
QImage renderGaspra(QSize size);
// The whole disc of Mercury on black: the mosaic globe of frmMera, small.
QImage renderFrmMer(QSize size);

// Mercury's whole globe as a tan mosaic, with a band near its upper right no frame covered.
QImage renderFrmMera(QSize size);

// Mercury's half-lit disc in grey, pieced from many frames as the Mariner 10 mosaics were.
QImage renderFrmMerb(QSize size);

// A grey mosaic of the heavily cratered south polar region around the crater Bach: a half-disc
// map on white.
QImage renderFrmMerc(QSize size);

// The whole disc of Venus on a black sky with stars: the cloud-banded disc of frmVena, small.
QImage renderFrmVen(QSize size);

// Venus's cloud-banded disc in pale yellow and tan on a starry black sky.
QImage renderFrmVena(QSize size);

// Venus's half-lit disc in blue, as through a violet filter, on black.
QImage renderFrmVenb(QSize size);

// A global view of Venus's surface in orange and dark red, as radar mapping showed it, on black.
QImage renderFrmVenc(QSize size);
// The small title picture of Earth: its whole disc over South America, on black.
QImage renderEarthTitle(QSize size);

// Earth's full globe over South America, under swirls of cloud, on black.
QImage renderSouthAmerica(QSize size);

// Earth's half-lit globe with Africa and Arabia, on black, as Apollo 11 saw it.
QImage renderApolloEarth(QSize size);

// The United States at night from orbit: city lights on black, a block of title lettering at
// the upper right and an emblem at the lower right.
QImage renderUsaAtNight(QSize size);

// Earth's Moon, full, a grey disc on black with its maria and rayed craters.
QImage renderEarthsMoon(QSize size);
// The orbits of Mercury to Jupiter and part of Saturn's, seen slant from above the ecliptic,
// with the planets where they stood in October 1996.
QImage renderInnerOrbits(QSize size);

// The same view at a smaller scale: the orbits of Jupiter to Pluto around the small inner ones.
QImage renderOuterOrbits(QSize size);

// Pluto as Hubble sees it: a blurred grey disc with darker patches.
QImage renderPlutoDisc(QSize size);

// Two framed grey globes of Pluto's opposite hemispheres, drawn from the Hubble map, each under a
// small inset of the camera's own image, with two lines of lettering below.
QImage renderPlutoMap(QSize size);

// Charon: a small grey disc.
QImage renderCharon(QSize size);

// The program icon: a ringed planet, 32 x 32 pixels with an alpha channel; where it is
// transparent becomes the icon's mask.
QImage renderAppIcon();

// Uranus as Voyager 2 saw it in January 1986, its south pole turned towards the Sun and the
// camera: a pale cyan disc on black. The small title picture and the full-size one.
QImage renderUranusTitle(QSize size);
QImage renderUranusDisc(QSize size);

// Uranus in deeper, contrast-stretched blue on a dark blue-green ground.
QImage renderUranusBlue(QSize size);

// The rings of Uranus in false colour, stretched into horizontal bands and lines.
QImage renderUranusRings(QSize size);

// Miranda, Ariel, Umbriel, Titania and Oberon in a row, at their true relative sizes.
QImage renderUranusMoons(QSize size);

// Neptune as Voyager 2 saw it in August 1989: a blue disc with the great dark spot and its white
// clouds. The small title picture and the full-size one.
QImage renderNeptuneTitle(QSize size);
QImage renderNeptuneDisc(QSize size);

// Two framed views of Neptune from the Hubble Space Telescope, with the release's lettering.
QImage renderNeptuneHst(QSize size);

// A close view of the great dark spot and the white clouds along its edge.
QImage renderNeptuneSpot(QSize size);

// Triton below the limb of Neptune, in the sixteen colours of its page.
QImage renderTritonRising(QSize size);
// Jupiter's banded disc with the great red spot, small, for its page's title.
QImage renderJupiterTitlePicture(QSize size);

// The whole of Jupiter in Voyager's stretched colours: an orange disc with dark belts and light
// zones.
QImage renderJupiterOrangeDisc(QSize size);

// Jupiter as Voyager 1 saw it: a pale banded disc with the great red spot and the white ovals
// south of it.
QImage renderJupiterStorms(QSize size);

// The great red spot close up, among the cloud bands it turns and tears.
QImage renderGreatRedSpot(QSize size);

// Io, Europa, Ganymede and Callisto in a grid of two by two at their true relative sizes, each
// named beneath.
QImage renderGalileanMoons(QSize size);
// The small title picture of Saturn's page: the planet and its rings seen obliquely, pale yellow
// on black.
QImage renderSmallSaturn(QSize size);

// Saturn with its rings, seen a little from above the ring plane, on black.
QImage renderFullSaturn(QSize size);

// Saturn and its rings seen from the night side after a probe's passage: a bright crescent, the
// rings and the globe's shadow across them, in sepia.
QImage renderNightSaturn(QSize size);

// A close view of part of Saturn's rings in false colour: yellow ringlets curving over dark
// green.
QImage renderRingCloseUp(QSize size);

// Titan: a hazy orange disc lit from the left, on black.
QImage renderTitan(QSize size);
// Part of the Sun's disc with a tall prominence over its limb, yellow and red on black.
QImage renderSunTitle(QSize size);

// The Sun in the ultraviolet light of ionised helium, in orange and yellow false colour, a great
// prominence arching from its upper limb.
QImage renderSunHelium(QSize size);

// The total eclipse of July 1991: the Moon's dark disc ringed by the white corona and its
// streamers, on a grey-violet sky.
QImage renderSunEclipse(QSize size);

// A cutaway drawing of the Sun on a pale blue ground, its layers, spots, a flare and a
// prominence labelled with their temperatures.
QImage renderSunLayers(QSize size);

// Two grey discs of the Sun on white, headed MINIMUM and MAXIMUM: the quiet Sun and the
// spotted, active Sun.
QImage renderSunspots(QSize size);

// The Sun in soft X-rays: a dark disc with bright active regions and loops at its edge, red and
// yellow on black.
QImage renderSunXRays(QSize size);

} // namespace velmora
