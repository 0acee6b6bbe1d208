// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader on photos the test makes, where the truth is known: each stage (the axis
// found near the marked ends, the bands found along it, each band's colour), and the whole
// reading, under light falling off, noise, blur, a turn, other bodies, ends marked loosely;
// and why no reading is possible where none is.
#include "photo_bands.h"
#include "photo_paint_model.h"
#include "photo_reader.h"
#include "synthetic_photo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tintavel::photo {
namespace {

using testing::Rgb;
using testing::Scene;
using testing::SyntheticPhoto;

struct Part {
    std::vector<Rgb> paints;
    std::vector<BandColour> colours; // the same, as the reader names them
    long long milliohms;
};

const Part YellowVioletRedGold{
    {testing::PaintYellow, testing::PaintViolet, testing::PaintRed, testing::PaintGold},
    {BandColour::Yellow, BandColour::Violet, BandColour::Red, BandColour::Gold},
    4'700'000};
const Part OneKiloOhm{
    {testing::PaintBrown, testing::PaintBlack, testing::PaintBlack, testing::PaintBrown,
     testing::PaintBrown},
    {BandColour::Brown, BandColour::Black, BandColour::Black, BandColour::Brown, BandColour::Brown},
    1'000'000};
const Part TenKiloOhms{
    {testing::PaintBrown, testing::PaintBlack, testing::PaintOrange, testing::PaintGold},
    {BandColour::Brown, BandColour::Black, BandColour::Orange, BandColour::Gold},
    10'000'000};
const Part FortyNineNine{
    {testing::PaintYellow, testing::PaintWhite, testing::PaintWhite, testing::PaintGold,
     testing::PaintBrown},
    {BandColour::Yellow, BandColour::White, BandColour::White, BandColour::Gold, BandColour::Brown},
    49'900};
const Part SixBands{{testing::PaintBrown, testing::PaintBlack, testing::PaintBlack,
                     testing::PaintRed, testing::PaintBrown, testing::PaintRed},
                    {BandColour::Brown, BandColour::Black, BandColour::Black, BandColour::Red,
                     BandColour::Brown, BandColour::Red},
                    10'000'000};

constexpr Rgb Beige{225, 200, 155};
constexpr Rgb LightBlue{115, 185, 225};
constexpr Rgb Blue{45, 115, 210};

Scene sceneOf(const Part& part, Rgb body)
{
    Scene scene;
    scene.body = body;
    scene.bands = testing::bandsOf(part.paints);
    return scene;
}

// A scene turned about the middle of its body.
Scene turned(Scene scene, double degrees)
{
    const double a = degrees * M_PI / 180;
    const Point middle{(scene.first.x + scene.second.x) / 2, (scene.first.y + scene.second.y) / 2};
    for (Point* end : {&scene.first, &scene.second}) {
        const double x = end->x - middle.x, y = end->y - middle.y;
        *end = {middle.x + x * std::cos(a) - y * std::sin(a),
                middle.y + x * std::sin(a) + y * std::cos(a)};
    }
    return scene;
}

struct Case {
    const char* name;
    Part part;
    Scene scene;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ReadsTheBands : public ::testing::TestWithParam<Case> {};

// The part's value is the first reading, with its colours, read from its first end.
TEST_P(ReadsTheBands, FirstReadingIsThePart)
{
    const Case& c = GetParam();
    const SyntheticPhoto photo(c.scene);
    const Result result = read(photo.pixels(), c.scene.first, c.scene.second);
    ASSERT_EQ(result.failure, Failure::None);
    ASSERT_FALSE(result.readings.empty());
    const Reading& best = result.readings.front();
    EXPECT_EQ(best.milliohms(), c.part.milliohms);
    EXPECT_EQ(best.colours, c.part.colours);
    EXPECT_EQ(best.bandCount, static_cast<int>(c.part.colours.size()));
    EXPECT_FALSE(best.reversed);
    EXPECT_GT(best.confidence, 0.2);
    // Read from the other end it is the same part, read backwards.
    const Result backwards = read(photo.pixels(), c.scene.second, c.scene.first);
    ASSERT_FALSE(backwards.readings.empty());
    EXPECT_EQ(backwards.readings.front().milliohms(), c.part.milliohms);
    EXPECT_TRUE(backwards.readings.front().reversed);
}

Scene lit(Scene scene, double fallOff, double noise, int blur)
{
    scene.fallOff = fallOff;
    scene.noise = noise;
    scene.blur = blur;
    return scene;
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ReadsTheBands,
    ::testing::Values(
        Case{"BeigeFourBands", YellowVioletRedGold, sceneOf(YellowVioletRedGold, Beige)},
        Case{"LightBlueFiveBands", OneKiloOhm, sceneOf(OneKiloOhm, LightBlue)},
        Case{"BlueBody", TenKiloOhms, sceneOf(TenKiloOhms, Blue)},
        Case{"SixBands", SixBands, sceneOf(SixBands, LightBlue)},
        Case{"GoldMultiplier", FortyNineNine, sceneOf(FortyNineNine, LightBlue)},
        // Light falling off along the body, noise, blur.
        Case{"LightFallsOff", YellowVioletRedGold,
             lit(sceneOf(YellowVioletRedGold, Beige), 0.35, 0, 0)},
        Case{"Noisy", OneKiloOhm, lit(sceneOf(OneKiloOhm, LightBlue), 0, 6, 0)},
        Case{"Blurred", YellowVioletRedGold, lit(sceneOf(YellowVioletRedGold, Beige), 0, 2, 1)},
        Case{"AllAtOnce", TenKiloOhms, lit(sceneOf(TenKiloOhms, Beige), 0.25, 4, 1)},
        // At an angle.
        Case{"Turned", OneKiloOhm, turned(sceneOf(OneKiloOhm, LightBlue), 33)},
        Case{"Upright", YellowVioletRedGold, turned(sceneOf(YellowVioletRedGold, Beige), 90)}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The axis is found down the middle of the body, from cap to cap, whether the ends are
// marked on it, a few pixels off it, or short of the caps.
struct Marking {
    const char* name;
    Point first;
    Point second;
};

void PrintTo(const Marking& c, std::ostream* out)
{
    *out << c.name;
}

class FindsTheAxis : public ::testing::TestWithParam<Marking> {};

TEST_P(FindsTheAxis, DownTheMiddleFromCapToCap)
{
    const Scene scene = sceneOf(OneKiloOhm, LightBlue);
    const SyntheticPhoto photo(scene);
    const Sampler sampler(photo.pixels());
    const Axis axis = placeAxis(sampler, GetParam().first, GetParam().second);
    EXPECT_TRUE(axis.outlineFound);
    // The body lies along y = 150 from x = 110 to 290, its half thickness 30 px.
    EXPECT_NEAR(axis.from.y, 150, 2.5);
    EXPECT_NEAR(axis.to.y, 150, 2.5);
    EXPECT_NEAR(std::min(axis.from.x, axis.to.x), 110, 5);
    EXPECT_NEAR(std::max(axis.from.x, axis.to.x), 290, 5);
    // The outline is the body's, its sides shaded or not.
    EXPECT_GT(axis.halfWidth, 0.6 * 30);
    EXPECT_LT(axis.halfWidth, 1.1 * 30);
    // And the reading stays.
    const Result result = read(photo.pixels(), GetParam().first, GetParam().second);
    ASSERT_FALSE(result.readings.empty());
    EXPECT_EQ(result.readings.front().milliohms(), OneKiloOhm.milliohms);
}

INSTANTIATE_TEST_SUITE_P(Marks, FindsTheAxis,
                         ::testing::Values(Marking{"OnTheAxis", {110, 150}, {290, 150}},
                                           Marking{"OffToOneSide", {110, 156}, {290, 157}},
                                           Marking{"Tilted", {110, 144}, {290, 156}},
                                           Marking{"ShortOfTheCaps", {119, 150}, {281, 150}},
                                           Marking{"PastTheCaps", {102, 150}, {298, 150}}),
                         [](const ::testing::TestParamInfo<Marking>& info) {
                             return info.param.name;
                         });

// A shadow cast beside the body, on a background near the body's own colour, is no part of
// it: the axis stays down the body's middle, its width the body's.
struct Shadowed {
    const char* name;
    Rgb body;
    Rgb background;
    double shadow;
};

void PrintTo(const Shadowed& c, std::ostream* out)
{
    *out << c.name;
}

class KeepsToTheBody : public ::testing::TestWithParam<Shadowed> {};

TEST_P(KeepsToTheBody, BesideItsShadow)
{
    Scene scene = sceneOf(YellowVioletRedGold, GetParam().body);
    scene.background = GetParam().background;
    scene.shadow = GetParam().shadow;
    scene.noise = 2;
    const SyntheticPhoto photo(scene);
    const Axis axis = placeAxis(Sampler(photo.pixels()), scene.first, scene.second);
    ASSERT_TRUE(axis.outlineFound);
    EXPECT_NEAR(axis.from.y, 150, 2.5);
    EXPECT_NEAR(axis.to.y, 150, 2.5);
    EXPECT_GT(axis.halfWidth, 0.8 * 30);
    EXPECT_LT(axis.halfWidth, 1.2 * 30);
}

INSTANTIATE_TEST_SUITE_P(
    Shadows, KeepsToTheBody,
    ::testing::Values(Shadowed{"GreyOnGrey", {150, 150, 150}, {170, 170, 168}, 0.6},
                      Shadowed{"BeigeOnWood", Beige, {160, 110, 70}, 0.7},
                      Shadowed{"LightBlueOnWhite", LightBlue, {235, 235, 235}, 0.5}),
    [](const ::testing::TestParamInfo<Shadowed>& info) { return info.param.name; });

// The bands stand out of the body where they are painted, each once; the body's colour is
// measured between them, light falling off or not.
TEST(FindsTheBands, WhereTheyArePainted)
{
    for (const double fallOff : {0.0, 0.4}) {
        Scene scene = sceneOf(OneKiloOhm, LightBlue);
        scene.fallOff = fallOff;
        const SyntheticPhoto photo(scene);
        const Sampler sampler(photo.pixels());
        const Axis axis = placeAxis(sampler, scene.first, scene.second);
        const Profile profile = profileAlong(sampler, axis);
        const Bands bands = findBands(profile, findBody(profile));
        std::vector<double> found;
        for (const FoundBand& band : bands.found)
            if (!band.atEnd)
                found.push_back(band.centre / axis.length());
        ASSERT_EQ(found.size(), scene.bands.size()) << "fall-off " << fallOff;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], scene.bands[i].at, 0.02) << "band " << i;
    }
}

// Each paint is told from the others beside each kind of body.
struct Painted {
    const char* name;
    Rgb paint;
    BandColour colour;
};

void PrintTo(const Painted& painted, std::ostream* out)
{
    *out << painted.name;
}

class TellsThePaints : public ::testing::TestWithParam<Painted> {};

TEST_P(TellsThePaints, BesideEachBody)
{
    for (const Rgb body : {Beige, LightBlue, Blue}) {
        const Rgb paint = GetParam().paint;
        const Linear measured =
            fromSrgb(static_cast<std::uint8_t>(paint.r), static_cast<std::uint8_t>(paint.g),
                     static_cast<std::uint8_t>(paint.b));
        const Linear beside =
            fromSrgb(static_cast<std::uint8_t>(body.r), static_cast<std::uint8_t>(body.g),
                     static_cast<std::uint8_t>(body.b));
        const std::vector<Seeing> ways = seeingsFor(beside);
        const Likelihoods like = overall(fits(measured, beside, 8, ways), ways);
        const auto best = std::max_element(like.begin(), like.end()) - like.begin();
        EXPECT_EQ(static_cast<BandColour>(best), GetParam().colour)
            << "on a body " << body.r << "," << body.g << "," << body.b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paints, TellsThePaints,
    ::testing::Values(Painted{"Black", testing::PaintBlack, BandColour::Black},
                      Painted{"Brown", testing::PaintBrown, BandColour::Brown},
                      Painted{"Red", testing::PaintRed, BandColour::Red},
                      Painted{"Orange", testing::PaintOrange, BandColour::Orange},
                      Painted{"Yellow", testing::PaintYellow, BandColour::Yellow},
                      Painted{"Green", testing::PaintGreen, BandColour::Green},
                      Painted{"Blue", testing::PaintBlue, BandColour::Blue},
                      Painted{"Violet", testing::PaintViolet, BandColour::Violet},
                      Painted{"Grey", testing::PaintGrey, BandColour::Grey},
                      Painted{"White", testing::PaintWhite, BandColour::White},
                      Painted{"Gold", testing::PaintGold, BandColour::Gold},
                      Painted{"Silver", testing::PaintSilver, BandColour::Silver}),
    [](const ::testing::TestParamInfo<Painted>& info) { return info.param.name; });

// Where no reading is possible, why.
TEST(NoReading, SaysWhy)
{
    Scene grey = sceneOf(YellowVioletRedGold, Beige);
    for (std::vector<testing::SyntheticBand>::value_type& band : grey.bands)
        band.colour = {band.colour.g, band.colour.g, band.colour.g};
    grey.body = {200, 200, 200};
    grey.background = {120, 120, 120};
    const SyntheticPhoto greyPhoto(grey);
    EXPECT_EQ(read(greyPhoto.pixels(), grey.first, grey.second).failure, Failure::GreyScale);

    Scene tiny = sceneOf(YellowVioletRedGold, Beige);
    tiny.first = {190, 150};
    tiny.second = {210, 150};
    const SyntheticPhoto tinyPhoto(tiny);
    const Result small = read(tinyPhoto.pixels(), tiny.first, tiny.second);
    EXPECT_EQ(small.failure, Failure::TooShort);
    EXPECT_LT(small.bodyLength, ShortestBody);

    Scene bare = sceneOf(YellowVioletRedGold, Beige);
    bare.bands.clear();
    const SyntheticPhoto barePhoto(bare);
    EXPECT_EQ(read(barePhoto.pixels(), bare.first, bare.second).failure, Failure::NoBands);
}

// A band the reader doubts is named with the colours it may be instead.
TEST(Doubts, NameTheOtherColours)
{
    Scene scene = sceneOf(TenKiloOhms, Beige);
    // An orange between red and orange.
    scene.bands[2].colour = {220, 75, 32};
    const SyntheticPhoto photo(scene);
    const Result result = read(photo.pixels(), scene.first, scene.second);
    ASSERT_FALSE(result.readings.empty());
    bool doubted = false;
    for (const Doubt& doubt : result.unsure)
        if (doubt.band == 3) {
            doubted = true;
            EXPECT_FALSE(doubt.otherwise.empty());
        }
    EXPECT_TRUE(doubted);
}

} // namespace
} // namespace tintavel::photo
