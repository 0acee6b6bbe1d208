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

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tintavel::photo {
namespace {

using testing::Rgb;
using testing::Scene;
using testing::SyntheticPhoto;
using testing::turned;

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

// The cases of the tables below print, and name their tests, by their names.
template <typename Case>
requires requires(const Case& c)
{
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct ByName {
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Each stage through the record of a whole reading: what it found, where the scene put it.
struct Staged {
    const char* name;
    Part part;
    Scene scene;
};

const std::vector<Staged>& stagedScenes()
{
    static const std::vector<Staged> scenes{
        {"BeigeFourBands", YellowVioletRedGold, sceneOf(YellowVioletRedGold, Beige)},
        {"LightBlueFiveBands", OneKiloOhm, sceneOf(OneKiloOhm, LightBlue)},
        {"BlueBody", TenKiloOhms, sceneOf(TenKiloOhms, Blue)},
        {"SixBands", SixBands, sceneOf(SixBands, LightBlue)},
        {"LightFallsOff", YellowVioletRedGold,
         lit(sceneOf(YellowVioletRedGold, Beige), 0.35, 0, 0)},
        {"Noisy", OneKiloOhm, lit(sceneOf(OneKiloOhm, LightBlue), 0, 6, 0)},
        {"Blurred", YellowVioletRedGold, lit(sceneOf(YellowVioletRedGold, Beige), 0, 2, 1)},
        {"Turned", OneKiloOhm, turned(sceneOf(OneKiloOhm, LightBlue), 33)},
        {"Upright", YellowVioletRedGold, turned(sceneOf(YellowVioletRedGold, Beige), 90)},
    };
    return scenes;
}

// A place found against the true one, along the body and across it.
struct Offset {
    double along;
    double across;
};

Offset offsetOf(Point found, Point truth, const Scene& scene)
{
    const Frame frame = frameOf(scene.first, scene.second);
    const double dx = found.x - truth.x, dy = found.y - truth.y;
    return {dx * frame.along.x + dy * frame.along.y, dx * frame.across.x + dy * frame.across.y};
}

// The axis found runs from the scene's one cap to its other, down the middle of the body.
void expectFromCapToCap(const Record& record, const Scene& scene)
{
    ASSERT_TRUE(record.axis.outlineFound);
    for (const auto& [found, truth] :
         {std::pair(record.axis.from, scene.first), std::pair(record.axis.to, scene.second)}) {
        const Offset off = offsetOf(found, truth, scene);
        EXPECT_LT(std::abs(off.along), 5);
        EXPECT_LT(std::abs(off.across), 2.5);
    }
}

Lab labOf(Rgb colour, double light)
{
    const auto level = [light](double value) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value * light), 0L, 255L));
    };
    return toLab(fromSrgb(level(colour.r), level(colour.g), level(colour.b)));
}

// A paint on the body as the profile sees it at `along` (a share of the length from the first
// end): the light falling off along the body, and the shading of its sides where the median
// across the middle of the body lies, at about 0.3 of its half width.
Lab litAt(const Scene& scene, Rgb paint, double along)
{
    constexpr double MedianSide = 0.3;
    return labOf(paint,
                 (1 - scene.shading * MedianSide * MedianSide) * (1 - scene.fallOff * along));
}

// The places midway between neighbouring bands, shares of the length: the body's own colour.
std::vector<double> betweenBands(const Scene& scene)
{
    std::vector<double> places;
    for (std::size_t i = 0; i + 1 < scene.bands.size(); ++i)
        places.push_back((scene.bands[i].at + scene.bands[i + 1].at) / 2);
    return places;
}

std::size_t sampleAt(const Record& record, double along)
{
    return record.profile.start +
           static_cast<std::size_t>(std::lround(along * record.axis.length()));
}

class EachStage : public ::testing::TestWithParam<Staged> {};

// The axis from cap to cap, down the middle of the body.
TEST_P(EachStage, AxisFromCapToCap)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    expectFromCapToCap(record, scene);
    EXPECT_GT(record.axis.halfWidth, 0.6 * 30);
    EXPECT_LT(record.axis.halfWidth, 1.1 * 30);
}

// The profile holds each band's paint at its middle and the body's colour between the bands,
// and reaches past the caps onto what lies around the body.
TEST_P(EachStage, ProfileAlongTheBody)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    const std::vector<Linear>& colours = record.profile.colours;
    ASSERT_GT(colours.size(), sampleAt(record, 1));
    for (const testing::SyntheticBand& band : scene.bands)
        EXPECT_LT(
            deltaE(toLab(colours[sampleAt(record, band.at)]), litAt(scene, band.colour, band.at)),
            3)
            << "the band at " << band.at;
    for (const double along : betweenBands(scene))
        EXPECT_LT(deltaE(toLab(colours[sampleAt(record, along)]), litAt(scene, scene.body, along)),
                  3)
            << "the body at " << along;
    for (const Linear& past : {colours.front(), colours.back()})
        EXPECT_LT(deltaE(toLab(past), labOf(scene.background, 1)), 3);
}

// The body's colour is fitted between the bands, light falling off or not; the bands are no
// part of it, and its own colour wanders far less than a band departs from it.
TEST_P(EachStage, BodyBetweenTheBands)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    const Body& body = record.body;
    ASSERT_TRUE(body.measured);
    for (const double along : betweenBands(scene)) {
        EXPECT_LT(deltaE(toLab(body.colour.at(along * record.axis.length())),
                         litAt(scene, scene.body, along)),
                  2)
            << "at " << along;
        EXPECT_TRUE(body.between[sampleAt(record, along)]) << "at " << along;
    }
    for (const testing::SyntheticBand& band : scene.bands)
        EXPECT_FALSE(body.between[sampleAt(record, band.at)]) << "the band at " << band.at;
    EXPECT_LT(body.typical + 3 * body.spread, record.bands.threshold);
}

// Each band is found once, where and as wide as it is painted, and taken for a band.
TEST_P(EachStage, BandsWherePainted)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    const double length = record.axis.length();
    ASSERT_EQ(record.bands.found.size(), scene.bands.size());
    for (std::size_t i = 0; i < scene.bands.size(); ++i) {
        const FoundBand& band = record.bands.found[i];
        EXPECT_FALSE(band.atEnd);
        EXPECT_NEAR(band.centre / length, scene.bands[i].at, 0.02) << "band " << i;
        EXPECT_NEAR(band.width / length, scene.bands[i].width, 0.015) << "band " << i;
        EXPECT_GT(band.reality, 0.9) << "band " << i;
    }
}

// The colour model gives each band found its own paint first.
TEST_P(EachStage, PaintsRankedFirst)
{
    const Staged& c = GetParam();
    const SyntheticPhoto photo(c.scene);
    const Record record = read(photo.pixels(), c.scene.first, c.scene.second).record;
    ASSERT_GE(record.search.bands.size(), c.part.colours.size());
    for (std::size_t i = 0; i < c.part.colours.size(); ++i) {
        const Likelihoods& paints = record.search.bands[i].paints;
        EXPECT_EQ(paintAt(static_cast<std::size_t>(std::max_element(paints.begin(), paints.end()) -
                                                   paints.begin())),
                  c.part.colours[i])
            << "band " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachStage, ::testing::ValuesIn(stagedScenes()), ByName());

// The ends marked loosely: the axis runs from cap to cap all the same. Walking out to a cap
// from the middle, the reader takes an outline less than half as strong as the body's for a
// lead's and stops there, moving the end in by no more than 3 % of the length: marks short
// of the caps are read right where every band stands out of the background as the body does
// (the light-blue parts here, not the gold and silver bands beside a beige or blue cap).
struct LooseEnds {
    const char* name;
    Offset first;  // along the body towards the other end, and across it
    Offset second; // along the body towards the first end, and across it
};

struct Loosely {
    Staged staged;
    LooseEnds marks;
};

void PrintTo(const Loosely& c, std::ostream* out)
{
    *out << c.staged.name << '_' << c.marks.name;
}

std::vector<Loosely> looselyMarked()
{
    const LooseEnds beside[] = {{"OffToOneSide", {0, 6}, {0, 7}},
                                {"Tilted", {0, -6}, {0, 6}},
                                {"PastTheCaps", {-8, 0}, {-8, 0}}};
    const LooseEnds short_{"ShortOfTheCaps", {9, 0}, {9, 0}};
    const std::vector<std::string> outlined{"LightBlueFiveBands", "SixBands", "Noisy", "Turned"};
    const std::vector<std::string> faintBandsNearACap{"BeigeFourBands", "LightFallsOff", "Blurred",
                                                      "Upright"};
    std::vector<Loosely> all;
    for (const Staged& staged : stagedScenes()) {
        const auto in = [&staged](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), staged.name) != names.end();
        };
        if (!in(outlined) && !in(faintBandsNearACap))
            continue;
        for (const LooseEnds& marks : beside)
            all.push_back({staged, marks});
        if (in(outlined))
            all.push_back({staged, short_});
    }
    return all;
}

class FindsTheAxisNearLooseEnds : public ::testing::TestWithParam<Loosely> {};

TEST_P(FindsTheAxisNearLooseEnds, FromCapToCap)
{
    const Scene& scene = GetParam().staged.scene;
    const LooseEnds& marks = GetParam().marks;
    const Frame frame = frameOf(scene.first, scene.second);
    const Point first =
        along(along(scene.first, frame.along, marks.first.along), frame.across, marks.first.across);
    const Point second = along(along(scene.second, frame.along, -marks.second.along), frame.across,
                               marks.second.across);
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), first, second).record;
    expectFromCapToCap(record, scene);
}

INSTANTIATE_TEST_SUITE_P(Marks, FindsTheAxisNearLooseEnds, ::testing::ValuesIn(looselyMarked()),
                         [](const ::testing::TestParamInfo<Loosely>& info) {
                             return std::string(info.param.staged.name) + '_' +
                                    info.param.marks.name;
                         });

// The colour model ranks each paint first beside each kind of body, twelve paints on three
// bodies, as the bands are found on a drawn part.
struct Ranked {
    std::string name;
    Rgb body;
    std::vector<Rgb> paints;
    std::vector<BandColour> colours;
};

std::vector<Ranked> rankedPaints()
{
    struct Painted {
        const char* name;
        std::vector<Rgb> paints;
        std::vector<BandColour> colours;
    };
    const Painted parts[] = {
        {"YellowVioletRedGold",
         {testing::PaintYellow, testing::PaintViolet, testing::PaintRed, testing::PaintGold},
         {BandColour::Yellow, BandColour::Violet, BandColour::Red, BandColour::Gold}},
        {"BrownBlackOrangeSilver",
         {testing::PaintBrown, testing::PaintBlack, testing::PaintOrange, testing::PaintSilver},
         {BandColour::Brown, BandColour::Black, BandColour::Orange, BandColour::Silver}},
        {"GreenBlueGreyWhiteBrown",
         {testing::PaintGreen, testing::PaintBlue, testing::PaintGrey, testing::PaintWhite,
          testing::PaintBrown},
         {BandColour::Green, BandColour::Blue, BandColour::Grey, BandColour::White,
          BandColour::Brown}},
    };
    const std::pair<const char*, Rgb> bodies[] = {
        {"Beige", Beige}, {"LightBlue", LightBlue}, {"Blue", Blue}};
    std::vector<Ranked> all;
    for (const auto& [bodyName, body] : bodies)
        for (const Painted& part : parts)
            all.push_back({std::string(bodyName) + part.name, body, part.paints, part.colours});
    return all;
}

class RanksEachPaint : public ::testing::TestWithParam<Ranked> {};

TEST_P(RanksEachPaint, FirstBesideTheBody)
{
    Scene scene;
    scene.body = GetParam().body;
    scene.bands = testing::bandsOf(GetParam().paints);
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    ASSERT_EQ(record.bands.found.size(), GetParam().colours.size());
    for (std::size_t i = 0; i < GetParam().colours.size(); ++i) {
        const Likelihoods& paints = record.search.bands[i].paints;
        EXPECT_EQ(paintAt(static_cast<std::size_t>(std::max_element(paints.begin(), paints.end()) -
                                                   paints.begin())),
                  GetParam().colours[i])
            << "band " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, RanksEachPaint, ::testing::ValuesIn(rankedPaints()), ByName());

// Beyond the most bands a body shows, the weakest found go.
TEST(FindsTheBands, NoMoreThanABodyShows)
{
    const Scene scene = sceneOf(SixBands, LightBlue);
    const SyntheticPhoto photo(scene);
    const std::vector<FoundBand> all =
        read(photo.pixels(), scene.first, scene.second).record.bands.found;
    Parameters fewer;
    fewer.bands.mostFound = 4;
    const std::vector<FoundBand> kept =
        read(photo.pixels(), scene.first, scene.second, fewer, paintModel()).record.bands.found;
    ASSERT_EQ(all.size(), 6u);
    ASSERT_EQ(kept.size(), 4u);
    double weakestKept = kept.front().strength;
    for (const FoundBand& band : kept)
        weakestKept = std::min(weakestKept, band.strength);
    for (const FoundBand& band : all) {
        const bool isKept = std::any_of(
            kept.begin(), kept.end(), [&](const FoundBand& k) { return k.centre == band.centre; });
        if (!isKept) {
            EXPECT_LE(band.strength, weakestKept) << "the band at " << band.centre;
        }
    }
}

// The search's band sets: the first reading's is the painted bands, a glint left out, a faint
// band the search missed sought where it is painted; the same bands read backwards lose by
// what tells a part's direction (the tolerance band apart, the paints a first band may be).
struct Searched {
    const char* name;
    Scene scene;
    std::vector<double> painted; // the first set's places, shares of the length, in reading order
    bool sought;                 // one of them sought, not found
    Shortfall backwards;         // what the same bands read backwards lost by
};

std::vector<double> placesOf(const Part& part)
{
    std::vector<double> places;
    for (const testing::SyntheticBand& band : testing::bandsOf(part.paints))
        places.push_back(band.at);
    return places;
}

Scene withGlint(Scene scene, double at)
{
    scene.bands.push_back({{250, 250, 245}, at, 0.03});
    return scene;
}

Scene withFaintLastBand(Scene scene, Rgb colour)
{
    scene.bands.back().colour = colour;
    return scene;
}

class SearchesTheSets : public ::testing::TestWithParam<Searched> {};

TEST_P(SearchesTheSets, FirstIsThePaintedBands)
{
    const Searched& c = GetParam();
    const SyntheticPhoto photo(c.scene);
    const Record record = read(photo.pixels(), c.scene.first, c.scene.second).record;
    const Search& search = record.search;
    const auto first = std::find_if(search.sets.begin(), search.sets.end(),
                                    [](const BandSet& set) { return set.fate == Fate::First; });
    ASSERT_NE(first, search.sets.end());
    EXPECT_EQ(std::count_if(search.sets.begin(), search.sets.end(),
                            [](const BandSet& set) { return set.fate == Fate::First; }),
              1);
    EXPECT_FALSE(first->reversed);
    ASSERT_EQ(first->bands.size(), c.painted.size());
    bool sought = false;
    for (std::size_t i = 0; i < c.painted.size(); ++i) {
        const FoundBand& band = search.bands[first->bands[i]].band;
        // Within half a band's width.
        EXPECT_NEAR(band.centre / record.axis.length(), c.painted[i], 0.04) << "band " << i;
        sought = sought || band.sought;
    }
    EXPECT_EQ(sought, c.sought);
    std::vector<std::size_t> backwards(first->bands.rbegin(), first->bands.rend());
    const auto twin = std::find_if(search.sets.begin(), search.sets.end(),
                                   [&](const BandSet& set) { return set.bands == backwards; });
    ASSERT_NE(twin, search.sets.end());
    EXPECT_TRUE(twin->reversed);
    EXPECT_LT(twin->evidence, first->evidence);
    EXPECT_EQ(twin->lostBy, c.backwards) << nameOf(twin->lostBy);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, SearchesTheSets,
    ::testing::Values(Searched{"ToleranceApart", sceneOf(OneKiloOhm, LightBlue),
                               placesOf(OneKiloOhm), false, Shortfall::Geometry},
                      Searched{"SixBands", sceneOf(SixBands, LightBlue), placesOf(SixBands), false,
                               Shortfall::Colours},
                      Searched{"GoldLast", sceneOf(YellowVioletRedGold, Beige),
                               placesOf(YellowVioletRedGold), false, Shortfall::Colours},
                      Searched{"GlintLeftOut", withGlint(sceneOf(YellowVioletRedGold, Beige), 0.86),
                               placesOf(YellowVioletRedGold), false, Shortfall::Colours},
                      Searched{
                          "FaintGoldSought",
                          withFaintLastBand(sceneOf(YellowVioletRedGold, Beige), {205, 180, 135}),
                          placesOf(YellowVioletRedGold), true, Shortfall::Colours}),
    ByName());

// A band the first stage missed in the middle of a part is sought where the others' pitch puts
// it: the set laid out at that pitch through the bands found reads as the part.
TEST(SearchesTheSets, AtThePitchOfTheBandsFound)
{
    const Scene scene = sceneOf(OneKiloOhm, LightBlue);
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    ASSERT_EQ(record.bands.found.size(), 5u);
    Bands missing = record.bands;
    const double missed = missing.found[2].centre;
    missing.found.erase(missing.found.begin() + 2);
    const auto colours = paintModel().part(record.profile, record.body);
    const Search search = tintavel::photo::search(record.profile, record.body, missing, *colours);
    ASSERT_FALSE(search.hypotheses.empty());

    const auto best = std::max_element(
        search.hypotheses.begin(), search.hypotheses.end(),
        [](const Hypothesis& a, const Hypothesis& b) { return a.weight < b.weight; });
    EXPECT_EQ(best->colours, OneKiloOhm.colours);
    const BandSet& set = search.sets[best->set];
    ASSERT_EQ(set.bands.size(), 5u);
    // The middle band, whichever way the set is read.
    const FoundBand& sought = search.bands[set.bands[2]].band;
    EXPECT_TRUE(sought.sought);
    EXPECT_NEAR(sought.centre, missed, 0.02 * record.profile.length);
}

// A band near a cap counts as at the end, where the cap's edge and its shading lie: less
// likely a band than one as strong between the caps.
struct NearACap {
    const char* name;
    double at; // the band's middle, a share of the length
    bool atEnd;
};

class FindsTheBandsNearTheCaps : public ::testing::TestWithParam<NearACap> {};

TEST_P(FindsTheBandsNearTheCaps, AsTheCapsEdge)
{
    const NearACap& c = GetParam();
    Scene scene = sceneOf(YellowVioletRedGold, Beige);
    scene.bands = {{testing::PaintBlack, c.at, 0.05}, {testing::PaintBlack, 0.5, 0.05}};
    const SyntheticPhoto photo(scene);
    // The body from cap to cap as drawn: the stage of the bands alone.
    const Sampler sampler(photo.pixels());
    Axis axis;
    axis.from = scene.first;
    axis.to = scene.second;
    axis.halfWidth = scene.radius * axis.length();
    axis.outlineFound = true;
    const Profile profile = profileAlong(sampler, axis);
    const Bands bands = findBands(profile, findBody(profile));
    const auto at = [&](double share) {
        return std::find_if(bands.found.begin(), bands.found.end(), [&](const FoundBand& band) {
            return std::abs(band.centre / profile.length - share) < 0.03;
        });
    };
    const auto near = at(c.at);
    const auto middle = at(0.5);
    ASSERT_NE(near, bands.found.end());
    ASSERT_NE(middle, bands.found.end());
    EXPECT_EQ(near->atEnd, c.atEnd);
    if (c.atEnd) {
        EXPECT_LT(near->reality, middle->reality / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, FindsTheBandsNearTheCaps,
                         ::testing::Values(NearACap{"AtTheFirstCap", 0.05, true},
                                           NearACap{"AtTheSecondCap", 0.95, true},
                                           NearACap{"BesideTheFirstCap", 0.15, false},
                                           NearACap{"BesideTheSecondCap", 0.85, false}),
                         ByName());

// Bands read against each other, as a person reads them: two bands that measure alike are
// likelier one paint than two, and of two bands between red and orange the redder is the red
// one, whichever paint each alone fits best.
struct Against {
    const char* name;
    Rgb one, other;                 // the two bands, side by side on a beige body
    std::vector<BandColour> likely; // paints of the pair
    std::vector<BandColour> unlikely;
};

class ReadsBandsAgainstEachOther : public ::testing::TestWithParam<Against> {};

TEST_P(ReadsBandsAgainstEachOther, AsAPersonDoes)
{
    const Against& c = GetParam();
    Scene scene = sceneOf(YellowVioletRedGold, Beige);
    scene.bands = {{c.one, 0.35, 0.07}, {c.other, 0.65, 0.07}};
    const SyntheticPhoto photo(scene);
    const Record record = read(photo.pixels(), scene.first, scene.second).record;
    ASSERT_TRUE(record.body.measured);
    const auto colours = paintModel().part(record.profile, record.body);
    std::vector<std::size_t> ids;
    for (const double at : {0.35, 0.65}) {
        FoundBand band = bandAt(record.profile, record.body, at * record.profile.length,
                                0.07 * record.profile.length);
        band.width = 0.07 * record.profile.length;
        ids.push_back(colours->add(band));
    }
    const double likely = colours->evidence(ids, c.likely).weight;
    const double unlikely = colours->evidence(ids, c.unlikely).weight;
    EXPECT_GT(likely, unlikely);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReadsBandsAgainstEachOther,
                         ::testing::Values(
                             // Between brown and red: alike, they are one paint, not one of each.
                             Against{"AlikeBrownsOnePaint",
                                     {140, 45, 35},
                                     {140, 45, 35},
                                     {BandColour::Brown, BandColour::Brown},
                                     {BandColour::Brown, BandColour::Red}},
                             Against{"AlikeRedsOnePaint",
                                     {140, 45, 35},
                                     {140, 45, 35},
                                     {BandColour::Red, BandColour::Red},
                                     {BandColour::Red, BandColour::Brown}},
                             // A crimson and a vermilion: the crimson is the red.
                             Against{"RedderIsRed",
                                     {185, 25, 45},
                                     {215, 60, 30},
                                     {BandColour::Red, BandColour::Orange},
                                     {BandColour::Orange, BandColour::Red}},
                             // A dark brown and a black: the lighter, redder one is the brown.
                             Against{"LighterIsBrown",
                                     {95, 50, 35},
                                     {35, 32, 30},
                                     {BandColour::Brown, BandColour::Black},
                                     {BandColour::Black, BandColour::Brown}}),
                         ByName());

// A reading again under a constraint: the first reading's band set kept, a paint fixed at one
// of its places, or the band count; every reading returned keeps to it.
TEST(ReadsAgain, KeepingAPaintAtAPlace)
{
    const Scene scene = sceneOf(YellowVioletRedGold, Beige);
    const SyntheticPhoto photo(scene);
    const Result first = read(photo.pixels(), scene.first, scene.second);
    ASSERT_EQ(first.bands.size(), 4u);
    Constraint kept;
    for (const ReadBand& band : first.bands)
        kept.places.push_back(band.place);
    kept.fixed = {{2, BandColour::Orange}};
    const Result again = read(photo.pixels(), scene.first, scene.second, kept);
    ASSERT_FALSE(again.readings.empty());
    for (const Reading& reading : again.readings) {
        ASSERT_EQ(reading.colours.size(), 4u);
        const std::size_t place = reading.reversed ? 1 : 2;
        EXPECT_EQ(reading.colours[place], BandColour::Orange);
    }
    EXPECT_EQ(again.readings.front().milliohms(), 47'000'000);
    ASSERT_EQ(again.bands.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(again.bands[i].place, first.bands[i].place, 0.02) << "band " << i;
    EXPECT_EQ(again.bands[2].colour, BandColour::Orange);
}

TEST(ReadsAgain, KeepingTheBandCount)
{
    const Scene scene = sceneOf(OneKiloOhm, LightBlue);
    const SyntheticPhoto photo(scene);
    for (const int count : {4, 5}) {
        Constraint counted;
        counted.bandCount = count;
        const Result result = read(photo.pixels(), scene.first, scene.second, counted);
        ASSERT_FALSE(result.readings.empty()) << count;
        for (const Reading& reading : result.readings)
            EXPECT_EQ(reading.bandCount, count);
        EXPECT_EQ(result.bands.size(), static_cast<std::size_t>(count));
    }
}

// The first reading's bands as they lie from the body's first end, whichever end the reading
// starts from: in order along the body, where they are painted, each with other paints to
// offer but its own.
TEST(Result, BandsFromTheFirstEnd)
{
    const Scene scene = sceneOf(YellowVioletRedGold, Beige);
    const SyntheticPhoto photo(scene);
    // Marked from the tolerance band's end.
    const Result result = read(photo.pixels(), scene.second, scene.first);
    ASSERT_FALSE(result.readings.empty());
    const Reading& reading = result.readings.front();
    EXPECT_TRUE(reading.reversed);
    ASSERT_EQ(result.bands.size(), reading.colours.size());
    const std::vector<double> painted = placesOf(YellowVioletRedGold);
    for (std::size_t i = 0; i < result.bands.size(); ++i) {
        const ReadBand& band = result.bands[i];
        // Painted from the other end: the first band from this end is the last painted.
        EXPECT_NEAR(band.place, 1 - painted[painted.size() - 1 - i], 0.04) << "band " << i;
        EXPECT_EQ(band.colour, reading.colours[reading.colours.size() - 1 - i]);
        EXPECT_FALSE(band.otherwise.empty());
        EXPECT_EQ(std::count(band.otherwise.begin(), band.otherwise.end(), band.colour), 0);
        if (i > 0) {
            EXPECT_GT(band.place, result.bands[i - 1].place);
        }
    }
}

// Another colour model in place of today's: one that reads each band as the paint it was told
// for that place. The search weighs what the model says, whatever it is: the photo's part
// reads as the part the model was told of.
class PaintsByPlace final : public ColourModel {
public:
    explicit PaintsByPlace(std::vector<std::pair<double, BandColour>> told) : told_(std::move(told))
    {
    }

    std::unique_ptr<PartColours> part(const Profile& profile, const Body&) const override
    {
        return std::make_unique<Seen>(told_, profile.length);
    }

private:
    class Seen final : public PartColours {
    public:
        Seen(std::vector<std::pair<double, BandColour>> told, double length)
            : told_(std::move(told)), length_(length)
        {
        }

        std::size_t add(const FoundBand& band) override
        {
            const auto nearest =
                std::min_element(told_.begin(), told_.end(), [&](const auto& a, const auto& b) {
                    return std::abs(a.first * length_ - band.centre) <
                           std::abs(b.first * length_ - band.centre);
                });
            Likelihoods paints;
            paints.fill(0.01);
            paints[indexOf(nearest->second)] = 1;
            seen_.push_back(paints);
            return seen_.size() - 1;
        }
        Likelihoods likelihoods(std::size_t band) const override { return seen_.at(band); }
        ColourEvidence evidence(std::span<const std::size_t> bands,
                                std::span<const BandColour> paints) override
        {
            double weight = 1;
            for (std::size_t i = 0; i < bands.size(); ++i)
                weight *= seen_.at(bands[i])[indexOf(paints[i])];
            return {weight, 0};
        }
        std::vector<std::string> notes() const override { return {}; }
        std::string explanation(std::size_t) const override { return {}; }

    private:
        std::vector<std::pair<double, BandColour>> told_;
        double length_;
        std::vector<Likelihoods> seen_;
    };

    std::vector<std::pair<double, BandColour>> told_;
};

struct Told {
    const char* name;
    Part photographed;
    Rgb body;
    Part told;
};

class TakesAnyColourModel : public ::testing::TestWithParam<Told> {};

TEST_P(TakesAnyColourModel, ReadsWhatItSays)
{
    const Told& c = GetParam();
    const Scene scene = sceneOf(c.photographed, c.body);
    std::vector<std::pair<double, BandColour>> told;
    for (std::size_t i = 0; i < scene.bands.size(); ++i)
        told.emplace_back(scene.bands[i].at, c.told.colours.at(i));
    const SyntheticPhoto photo(scene);
    const Result result =
        read(photo.pixels(), scene.first, scene.second, Parameters{}, PaintsByPlace(told));
    ASSERT_FALSE(result.readings.empty());
    EXPECT_EQ(result.readings.front().milliohms(), c.told.milliohms);
    EXPECT_EQ(result.readings.front().colours, c.told.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Models, TakesAnyColourModel,
    ::testing::Values(Told{"FourBandsAsOthers", YellowVioletRedGold, Beige, TenKiloOhms},
                      Told{"FiveBandsAsOthers", OneKiloOhm, LightBlue, FortyNineNine}),
    ByName());

} // namespace
} // namespace tintavel::photo
