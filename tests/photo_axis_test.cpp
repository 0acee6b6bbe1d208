// SPDX-License-Identifier: GPL-3.0-or-later
// The finders of the body: from rough ends, from one click on it, from nothing. On photos the
// test draws, where the ends are known (bodies on grey, wood and a light box, with a shadow,
// leads, blur and noise, at angles, small as a far shot and large as a close-up), and on a few
// real photos whose ends were marked by eye.
#include "photo_finder.h"
#include "synthetic_photo.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tintavel::photo {
namespace {

using testing::Rgb;
using testing::Scene;
using testing::SyntheticPhoto;

// How near the ends must be, as shares of the body's length: from marks and from a click, and
// from nothing.
constexpr double Near = 0.06;
constexpr double Fair = 0.08;

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The worse end's distance from the true one, as a share of the true length, the ends paired
// the way that fits.
double endError(const Axis& axis, Point first, Point second)
{
    const double straight = std::max(distance(axis.from, first), distance(axis.to, second));
    const double crossed = std::max(distance(axis.from, second), distance(axis.to, first));
    return std::min(straight, crossed) / distance(first, second);
}

constexpr Rgb Beige{225, 200, 155};
constexpr Rgb LightBlue{115, 185, 225};
constexpr Rgb Blue{45, 115, 210};
constexpr Rgb Grey{150, 150, 150};
constexpr Rgb Wood{160, 110, 70};
constexpr Rgb White{235, 235, 235};

struct Drawn {
    const char* name;
    Scene scene;
};

void PrintTo(const Drawn& drawn, std::ostream* out)
{
    *out << drawn.name;
}

// A four-band part lying on `background`, lit from above so that its shadow falls below it,
// with leads, a pixel of blur and a little noise; turned about its middle by `degrees`.
Scene drawn(Rgb body, Rgb background, double degrees = 0, double shadow = 0.4)
{
    Scene scene;
    scene.body = body;
    scene.background = background;
    scene.bands = testing::bandsOf(
        {testing::PaintYellow, testing::PaintViolet, testing::PaintRed, testing::PaintGold});
    scene.shadow = shadow;
    scene.lead = 0.025;
    scene.blur = 1;
    scene.noise = 2;
    return testing::turned(scene, degrees);
}

// The same part at another size in a photo of another size.
Scene sized(Scene scene, int width, int height, double length)
{
    const Frame frame = frameOf(scene.first, scene.second);
    const Point middle{width / 2.0, height / 2.0};
    scene.width = width;
    scene.height = height;
    scene.first = along(middle, frame.along, -length / 2);
    scene.second = along(middle, frame.along, length / 2);
    return scene;
}

const std::vector<Drawn>& drawnScenes()
{
    static const std::vector<Drawn> scenes{
        {"BeigeOnGrey", drawn(Beige, Grey)},
        {"LightBlueOnWood", drawn(LightBlue, Wood)},
        {"BlueOnALightBox", drawn(Blue, White, 0, 0.6)},
        {"Turned", drawn(LightBlue, Grey, 33)},
        {"Upright", drawn(Beige, Wood, 90)},
        {"SmallAndFar", sized(drawn(LightBlue, Wood, -20), 400, 300, 64)},
        {"CloseUp", sized(drawn(Blue, Grey, 8), 640, 480, 380)},
    };
    return scenes;
}

std::string nameOf(const ::testing::TestParamInfo<Drawn>& info)
{
    return info.param.name;
}

// Marks a hand might make: each end moved along the body (inwards positive) and across it, as
// shares of its length.
struct Marks {
    const char* name;
    double firstIn, firstAcross, secondIn, secondAcross;
};

constexpr Marks Markings[] = {
    {"AtTheCaps", 0, 0, 0, 0},           {"ShortOfTheCaps", 0.15, 0, 0.15, 0},
    {"PastTheCaps", -0.15, 0, -0.15, 0}, {"OffToOneSide", 0, 0.08, 0, 0.08},
    {"Askew", 0, -0.08, 0, 0.08},        {"ShortPastAndAskew", 0.12, 0.05, -0.1, -0.04},
};

class FromRoughEnds : public ::testing::TestWithParam<Drawn> {};

// From ends marked short of the caps or past them, off the axis or askew of it: the axis down
// the body's middle from cap to cap.
TEST_P(FromRoughEnds, FindsTheCaps)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Frame frame = frameOf(scene.first, scene.second);
    const double length = frame.length;
    for (const Marks& marks : Markings) {
        const Point first = along(along(scene.first, frame.along, marks.firstIn * length),
                                  frame.across, marks.firstAcross * length);
        const Point second = along(along(scene.second, frame.along, -marks.secondIn * length),
                                   frame.across, marks.secondAcross * length);
        const Axis axis = placeAxis(Sampler(photo.pixels()), first, second);
        EXPECT_TRUE(axis.outlineFound) << marks.name;
        EXPECT_LE(endError(axis, scene.first, scene.second), Near) << marks.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Drawn, FromRoughEnds, ::testing::ValuesIn(drawnScenes()), nameOf);

// Ends that are no numbers, or further apart than any body the photo could hold, find none
// (and make the finder measure nothing of that size).
TEST(FromRoughEnds, NoneBetweenEndsNoPhotoHolds)
{
    const Scene scene = drawnScenes().front().scene;
    const SyntheticPhoto photo(scene);
    const double nan = std::nan("");
    const double huge = 1e300;
    for (const auto& [first, second] :
         {std::pair(Point{nan, 150}, Point{290, 150}), std::pair(Point{110, 150}, Point{huge, 150}),
          std::pair(Point{-huge, -huge}, Point{huge, huge}),
          std::pair(Point{-5000, 150}, Point{5000, 150})})
        EXPECT_FALSE(placeAxis(Sampler(photo.pixels()), first, second).outlineFound)
            << first.x << "," << first.y << " " << second.x << "," << second.y;
}

class FromOneClick : public ::testing::TestWithParam<Drawn> {};

// From one click anywhere on the middle half of the body, on a band or between them, on its
// axis or off it: both ends.
TEST_P(FromOneClick, FindsBothEnds)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const Frame frame = frameOf(scene.first, scene.second);
    const double half = scene.radius * frame.length;
    for (const double at : {0.28, 0.5, 0.72})
        for (const double off : {0.0, 0.4}) {
            const Point click =
                along(along(scene.first, frame.along, at * frame.length), frame.across, off * half);
            const auto axis = axisThrough(photo.pixels(), click);
            ASSERT_TRUE(axis) << "at " << at << ", " << off;
            EXPECT_LE(endError(*axis, scene.first, scene.second), Near)
                << "at " << at << ", " << off;
        }
}

INSTANTIATE_TEST_SUITE_P(Drawn, FromOneClick, ::testing::ValuesIn(drawnScenes()), nameOf);

// A click on a band the colour of what lies around, where nothing departs from it: the body
// that holds the click all the same; a click beside the body, none.
TEST(FromOneClick, OnABandTheColourOfWhatLiesAround)
{
    Scene scene = drawn(Beige, Grey, 20);
    scene.shadow = 0;
    scene.bands = {{testing::PaintRed, 0.2, 0.07},
                   {Grey, 0.5, 0.1},
                   {testing::PaintRed, 0.72, 0.07},
                   {testing::PaintGold, 0.86, 0.05}};
    const SyntheticPhoto photo(scene);
    const Frame frame = frameOf(scene.first, scene.second);
    const Point onTheBand = along(scene.first, frame.along, 0.5 * frame.length);
    const auto axis = axisThrough(photo.pixels(), onTheBand);
    ASSERT_TRUE(axis);
    EXPECT_LE(endError(*axis, scene.first, scene.second), Near);
    const Point beside = along(onTheBand, frame.across, 2.5 * scene.radius * frame.length);
    EXPECT_FALSE(axisThrough(photo.pixels(), beside));
}

class FromNothing : public ::testing::TestWithParam<Drawn> {};

// With nothing marked, the part is found, and said to be one.
TEST_P(FromNothing, FindsThePart)
{
    const Scene& scene = GetParam().scene;
    const SyntheticPhoto photo(scene);
    const auto part = findPart(photo.pixels());
    ASSERT_TRUE(part);
    EXPECT_LE(endError(part->axis, scene.first, scene.second), Fair);
    EXPECT_GT(part->confidence, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Drawn, FromNothing, ::testing::ValuesIn(drawnScenes()), nameOf);

// Where there is no part, none is found: a bare background, plain or grained.
TEST(FromNothing, NoneOnABareBackground)
{
    for (const Rgb background : {Grey, Wood}) {
        Scene bare = drawn(Beige, background);
        // The part drawn far outside the photo.
        bare.first = {-2000, -2000};
        bare.second = {-1800, -2000};
        bare.noise = 6;
        const SyntheticPhoto photo(bare);
        EXPECT_FALSE(findPart(photo.pixels()));
    }
}

// A few real photos (the development photos copied with their notice), their ends as marked
// by eye: from those ends, from a click on the middle of the body, and from nothing. Marks by
// eye on a body 50 to 80 pixels long are themselves a few pixels off: the fairer tolerance.
struct Real {
    const char* file;
    Point first;
    Point second;
    bool fromNothing; // the part most like a resistor in the photo is this one
};

void PrintTo(const Real& real, std::ostream* out)
{
    *out << real.file;
}

class RealPhoto : public ::testing::TestWithParam<Real> {};

TEST_P(RealPhoto, EachFinderFindsTheMarkedEnds)
{
    const Real& real = GetParam();
    QImage image(QStringLiteral(TINTAVEL_TEST_PHOTOS "/") + QString::fromLatin1(real.file));
    ASSERT_FALSE(image.isNull());
    image = image.convertToFormat(QImage::Format_RGB888);
    const Pixels pixels{image.width(), image.height(),
                        static_cast<std::size_t>(image.bytesPerLine()), image.constBits()};
    const Axis marked = placeAxis(Sampler(pixels), real.first, real.second);
    EXPECT_LE(endError(marked, real.first, real.second), Fair) << "from the marks";
    const Point middle{(real.first.x + real.second.x) / 2, (real.first.y + real.second.y) / 2};
    const auto clicked = axisThrough(pixels, middle);
    ASSERT_TRUE(clicked);
    EXPECT_LE(endError(*clicked, real.first, real.second), Fair) << "from a click";
    if (!real.fromNothing)
        return;
    const auto part = findPart(pixels);
    ASSERT_TRUE(part);
    EXPECT_LE(endError(part->axis, real.first, real.second), Fair) << "from nothing";
}

INSTANTIATE_TEST_SUITE_P(Photos, RealPhoto,
                         ::testing::Values(Real{"d23_5k6_4b.jpg", {272, 240}, {353, 240}, false},
                                           Real{"d31_100r_5b.jpg", {326, 299}, {326, 363}, true}),
                         [](const ::testing::TestParamInfo<Real>& info) {
                             return std::string(info.param.file).substr(0, 3);
                         });

} // namespace
} // namespace tintavel::photo
