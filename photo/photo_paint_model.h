// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Today's colour model: each paint as a camera sees it in neutral light, and the ways the
// camera may have seen this part, one way shared by all its bands. A way is a kind of body
// (its paint in neutral light, which says what the lamp and the white balance did; each kind
// weighed by how near the body's colour is to it, the light as it came one more), a blur
// that mixes each band with the body beside it, and a lacquer thin enough that the body
// shows through a light paint (a yellow band on a blue body looks green). A band is balanced
// on the body (each channel in proportion to the body's beside it) and compared with each
// paint so seen, in CIE Lab.

#include "photo_colour_model.h"

#include <vector>

namespace tintavel::photo {

// A value tried, and how likely it is before anything is seen.
struct Weighed {
    double value = 0;
    double weight = 0;
};

struct PaintModelParameters {
    // The paints of the bands as a camera sees them in neutral light, lacquered and a little
    // duller than the printed code. Gold and silver are metal flake, which reads as a dull
    // ochre and a light grey off the glint.
    PaintTable<Srgb> paints = byPaint<Srgb>({
        {BandColour::Black, {25, 25, 25}},
        {BandColour::Brown, {90, 45, 25}},
        {BandColour::Red, {190, 30, 30}},
        {BandColour::Orange, {230, 100, 30}},
        {BandColour::Yellow, {230, 200, 40}},
        {BandColour::Green, {30, 130, 60}},
        {BandColour::Blue, {30, 70, 170}},
        {BandColour::Violet, {120, 50, 140}},
        {BandColour::Grey, {120, 120, 120}},
        {BandColour::White, {230, 230, 225}},
        {BandColour::Gold, {170, 135, 70}},
        {BandColour::Silver, {170, 170, 175}},
        {BandColour::Pink, {235, 130, 160}},
    });
    // How far a measured colour may stray from its paint, in lightness and in hue and chroma
    // (ΔE): lightness suffers most from the exposure, the shading round the body and blur.
    double lightnessSpread = 18;
    double chromaSpread = 16;
    // The metals glint and dull by the angle of the light: their spreads, times this.
    PaintTable<double> spreadTimes =
        byPaint<double>({{BandColour::Gold, 1.4}, {BandColour::Silver, 1.4}}, 1.0);
    // A measure no paint explains keeps this much likelihood for each: a glint, a shadow.
    double floor = 1e-4;

    // The bodies resistors are made in, as their lacquer looks in neutral light: the carbon
    // film's beige, the metal film's light blue to turquoise, a deeper blue, teal light and
    // dark, green, white, grey and the pink of some power resistors.
    std::vector<Srgb> bodies{
        {225, 200, 155}, {115, 185, 225}, {110, 205, 205}, {45, 115, 210},  {65, 150, 150},
        {40, 100, 95},   {60, 140, 90},   {240, 240, 232}, {150, 150, 150}, {235, 190, 180},
    };
    // How far in chromaticity (hundredths of r, g, b over their sum) a body seen may be from
    // its kind's paint, a lamp's colour and the camera's white balance between them;
    // lightness counts a little (this much a unit of L), to tell a white body from a grey one.
    double kindSpread = 7;
    double lightnessWeight = 0.08;
    // The light as it came, the white balance trusted: a kind this likely, the body brought
    // to this luminance.
    double asItCame = 0.6;
    double plainBodyLuminance = 0.45;
    // Kinds of body that take less than this share of the weight are left out.
    double leastKind = 0.05;

    // A band blurred into the body beside it: the middle of a band w pixels wide under a blur
    // b pixels wide keeps about 1 - b/w of its own colour, at least `leastPurity`. The blurs
    // tried (pixels) and how likely each is; the lacquer's translucencies (the share of the
    // body's light that comes through a band) and theirs.
    std::vector<Weighed> blurs{{0.0, 1.0}, {0.8, 1.0}, {1.6, 0.8}, {2.4, 0.5}};
    std::vector<Weighed> translucencies{{0.0, 1.0}, {0.4, 0.6}};
    // A camera renders the paints less saturated than they are: the shares of their chroma it
    // keeps, tried, and how likely each is (one shared by every band of a part).
    std::vector<Weighed> saturations{{1.0, 1.0}, {0.7, 0.7}};
    // The metals are flakes the body does not show through.
    PaintTable<bool> opaque = byPaint<bool>({{BandColour::Gold, true}, {BandColour::Silver, true}});
    double leastPurity = 0.3;
    // A band balanced on its body is taken no lighter than this (linear light, white 1).
    double brightest = 1.2;

    // Bands read against each other, as a person reads them. Two bands of one paint on one
    // part look alike: balanced under the same way of seeing, their colours lie within about
    // `alikeSpread` (ΔE) of each other, and a pair so alike is `alikeTimes` likelier one paint
    // than two. Two bands of different paints keep the paints' order in lightness and along
    // each colour axis (red redder than orange, brown lighter and redder than black): where
    // the paints differ by `orderLeast` (ΔE) or more along an axis and the bands stand the
    // other way round by more than `orderMargin`, the pair is `outOfOrder` as likely.
    double alikeSpread = 12;
    double alikeTimes = 1.5;
    double orderLeast = 10;
    double orderMargin = 4;
    double outOfOrder = 0.5;
};

// How the camera saw the part, the same for all its bands.
struct Seeing {
    Linear canonical; // the body in neutral light
    double weight = 0;
    double blur = 0;         // pixels
    double translucency = 0; // the share of the body's light that comes through a band
    double saturation = 1;   // the share of a paint's chroma the camera kept
};
// The ways of seeing a part whose body looks so, their weights summing to 1: each kind of
// body kept, with each blur, translucency and saturation.
std::vector<Seeing> seeingsFor(const Linear& body, const PaintModelParameters& parameters = {});

// The band as it would look beside a body of that kind in neutral light: each channel in
// proportion to the body's beside it, so that light falling off along the body cancels.
Lab balanced(const Linear& band, const Linear& body, const Linear& canonical,
             const PaintModelParameters& parameters = {});

// How well a band's colour fits each paint under each way of seeing: the paint, seen
// through the body's light and blurred into the body at this width (pixels).
using Fits = std::vector<Likelihoods>;
Fits fits(const Linear& band, const Linear& body, double width, const std::vector<Seeing>& ways,
          const PaintModelParameters& parameters = {});

// The fits under the way of seeing that explains each paint best, the best 1: for a band on
// its own.
Likelihoods overall(const Fits& fits, const std::vector<Seeing>& ways);

class PaintModel final : public ColourModel {
public:
    explicit PaintModel(PaintModelParameters parameters = {});
    std::unique_ptr<PartColours> part(const Profile& profile, const Body& body) const override;

private:
    PaintModelParameters parameters_;
};

// Today's model, as its parameters are.
const ColourModel& paintModel();

} // namespace tintavel::photo
