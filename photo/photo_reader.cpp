// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_reader.h"

#include "photo_colour.h"
#include "photo_profile.h"
#include "standard_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace tintavel::photo {
namespace {

constexpr std::array<std::string_view, BandColourCount> EnglishNames{
    "black",  "brown", "red",   "orange", "yellow", "green", "blue",
    "violet", "grey",  "white", "gold",   "silver", "pink"};

constexpr std::array<NamedColour, BandColourCount> Named{codeColour(Black),
                                                         codeColour(Brown),
                                                         codeColour(Red),
                                                         codeColour(Orange),
                                                         codeColour(Yellow),
                                                         codeColour(Green),
                                                         codeColour(Blue),
                                                         codeColour(Violet),
                                                         codeColour(Grey),
                                                         codeColour(White),
                                                         Gold,
                                                         Silver,
                                                         Pink};

// The first ten colours are the code's, in the order of their digits.
static_assert(static_cast<std::size_t>(BandColour::White) == White);

BandColour colourAt(std::size_t index)
{
    return static_cast<BandColour>(index);
}

std::size_t indexOf(BandColour colour)
{
    return static_cast<std::size_t>(colour);
}

std::optional<int> digitOf(BandColour colour)
{
    const auto index = indexOf(colour);
    return index <= 9 ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

std::optional<int> powerOf(BandColour colour)
{
    const auto option = optionOfColour(Named[indexOf(colour)].colour);
    if (!option || !isResistorOption(*option))
        return std::nullopt;
    return exponentOf(*option);
}

// What a band's place makes of it.
enum class Role { FirstDigit, Digit, Multiplier, Tolerance, Coefficient };

std::vector<Role> rolesOf(int bandCount)
{
    std::vector<Role> roles{Role::FirstDigit, Role::Digit};
    if (bandCount >= 5)
        roles.push_back(Role::Digit);
    roles.push_back(Role::Multiplier);
    roles.push_back(Role::Tolerance);
    if (bandCount == 6)
        roles.push_back(Role::Coefficient);
    return roles;
}

// How often each colour stands in each place on parts one meets, before anything is seen.
// Multipliers: gold to yellow on most parts (gold for the tens of ohms, common in E96), green
// and blue on the megohms, silver and pink rarely.
double multiplierPrior(BandColour colour)
{
    switch (colour) {
    case BandColour::Black:
    case BandColour::Brown:
    case BandColour::Red:
    case BandColour::Orange: return 1.0;
    case BandColour::Yellow: return 0.8;
    case BandColour::Gold: return 0.7;
    case BandColour::Green: return 0.4;
    case BandColour::Blue: return 0.15;
    case BandColour::Silver: return 0.1;
    case BandColour::Pink: return 0.02;
    default: return 0.0;
    }
}

// Tolerances: four-band parts are 5 % (gold) nearly always, then 10 %; five- and six-band
// parts 1 % (brown) mostly, as the backward warning weighs them, 5 % on some.
double tolerancePrior(BandColour colour, int bandCount)
{
    if (bandCount == 4) {
        switch (colour) {
        case BandColour::Gold: return 1.0;
        case BandColour::Silver: return 0.15;
        case BandColour::Brown: return 0.08;
        case BandColour::Red: return 0.04;
        default: return 0.005;
        }
    }
    const auto tolerance = toleranceOfColour(Named[indexOf(colour)].colour);
    if (!tolerance)
        return 0.0;
    if (colour == BandColour::Gold)
        return 0.15; // 5 % parts with five bands are made too
    switch (Tolerances[*tolerance].prevalence) {
    case Prevalence::Commonest: return 1.0;
    case Prevalence::Common: return 0.15;
    case Prevalence::Rare: return 0.04;
    case Prevalence::Rarest: return 0.01;
    }
    return 0.0;
}

double coefficientPrior(BandColour colour)
{
    if (!coefficientOfColour(Named[indexOf(colour)].colour))
        return 0.0;
    switch (colour) {
    case BandColour::Brown: return 1.0;
    case BandColour::Red: return 0.6;
    case BandColour::Yellow:
    case BandColour::Black: return 0.3;
    default: return 0.15;
    }
}

double rolePrior(Role role, BandColour colour, int bandCount)
{
    switch (role) {
    case Role::FirstDigit: return digitOf(colour) && colour != BandColour::Black ? 1.0 : 0.0;
    case Role::Digit: return digitOf(colour) ? 1.0 : 0.0;
    case Role::Multiplier: return multiplierPrior(colour);
    case Role::Tolerance: return tolerancePrior(colour, bandCount);
    case Role::Coefficient: return coefficientPrior(colour);
    }
    return 0.0;
}

// How many bands a part has, before anything is seen.
double countPrior(int bandCount)
{
    return bandCount == 4 ? 0.5 : bandCount == 5 ? 0.45 : 0.05;
}

// A value off the series its tolerance calls for is rarely made: most such readings are a
// band misread.
constexpr double OffSeries = 0.04;
// A band the search missed: the tolerance band apart from the others, faint on some bodies,
// or another.
constexpr double MissedApart = 0.3;
// A band missed stands out of the body by some share of what the search asks: that share,
// this many times over, says how likely it is one.
constexpr double FaintBand = 1.4;
constexpr double Missed = 0.12;
// The colours weighed in each place, the likeliest ones.
constexpr std::size_t ColoursPerBand = 4;

struct Observed {
    double centre = 0;
    double width = 0;
    double strength = 0; // how far it stands out of the body, over the search's threshold
    Fits fits;           // under each way of seeing
    Likelihoods like{};  // over them all, the best 1
    double reality = 1;  // how likely it is a band at all
};

// A set of bands read in one direction: the bands in reading order, and what it costs to
// take them so (bands left out or added).
struct Family {
    std::vector<Observed> bands;
    bool reversed = false;
    double weight = 1;
};

struct Hypothesis {
    std::vector<BandColour> colours;
    Resistance resistance;
    int bandCount = 0;
    bool reversed = false;
    std::size_t family = 0;
    double weight = 0;
};

std::optional<Resistance> resistanceOf(const std::vector<BandColour>& colours)
{
    const int n = static_cast<int>(colours.size());
    const int digits = n == 4 ? 2 : 3;
    int significand = 0;
    for (int i = 0; i < digits; ++i)
        significand = significand * 10 + *digitOf(colours[static_cast<std::size_t>(i)]);
    const auto power = powerOf(colours[static_cast<std::size_t>(digits)]);
    const auto tolerance =
        toleranceOfColour(Named[indexOf(colours[static_cast<std::size_t>(digits + 1)])].colour);
    if (!power || !tolerance)
        return std::nullopt;
    Resistance resistance;
    resistance.significand = digits == 2 ? significand * 10 : significand;
    resistance.exponent = digits == 2 ? *power - 1 : *power;
    resistance.tolerance = *tolerance;
    if (n == 6)
        resistance.coefficient =
            coefficientOfColour(Named[indexOf(colours[static_cast<std::size_t>(5)])].colour);
    if (!isResistor(resistance) || (n == 6 && !resistance.coefficient))
        return std::nullopt;
    return resistance;
}

// How a set of bands lies on a body, read in one direction: the digit bands and the
// multiplier are printed at one pitch, the tolerance band stands apart by a wider gap (not
// on every part), and a coefficient band follows it at the pitch again. A glint found as a
// band, or a band missed, breaks the pitch.
constexpr double PitchSpread = 0.25; // of the pitch
constexpr double ApartBy = 1.7;      // the usual gap before the tolerance, in pitches
constexpr double ApartSpread = 0.35; // of its logarithm
constexpr double NotApart = 0.25;    // parts whose tolerance band does not stand apart
double geometryPrior(const std::vector<Observed>& bands)
{
    const std::size_t n = bands.size();
    if (n < 4)
        return 1;
    std::vector<double> gaps;
    for (std::size_t i = 0; i + 1 < n; ++i)
        gaps.push_back(std::abs(bands[i + 1].centre - bands[i].centre));
    // The gap before the tolerance band, and those at the pitch.
    const std::size_t apart = n == 6 ? n - 3 : n - 2;
    std::vector<double> regular;
    for (std::size_t i = 0; i < gaps.size(); ++i)
        if (i != apart)
            regular.push_back(gaps[i]);
    std::vector<double> sorted = regular;
    std::sort(sorted.begin(), sorted.end());
    const double pitch = sorted[sorted.size() / 2];
    if (pitch <= 0)
        return 0;
    double weight = 1;
    for (const double gap : regular) {
        const double off = (gap - pitch) / (PitchSpread * pitch);
        weight *= std::exp(-0.5 * off * off);
    }
    const double ratio = std::log(gaps[apart] / pitch / ApartBy) / ApartSpread;
    return weight * (NotApart + std::exp(-0.5 * ratio * ratio));
}

void enumerate(const Family& family, std::size_t familyIndex, const std::vector<Seeing>& ways,
               std::vector<Hypothesis>& out)
{
    const int n = static_cast<int>(family.bands.size());
    const std::vector<Role> roles = rolesOf(n);
    std::vector<std::vector<std::pair<BandColour, double>>> choices;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        std::vector<std::pair<BandColour, double>> options;
        for (std::size_t c = 0; c < BandColourCount; ++c) {
            const double prior = rolePrior(roles[i], colourAt(c), n);
            if (prior > 0)
                options.emplace_back(colourAt(c), family.bands[i].like[c] * prior);
        }
        std::sort(options.begin(), options.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        if (options.size() > ColoursPerBand)
            options.resize(ColoursPerBand);
        choices.push_back(std::move(options));
    }
    const double base = family.weight * countPrior(n) * geometryPrior(family.bands);
    std::vector<BandColour> colours(roles.size());
    // The bands' fits multiplied under each way of seeing, which all bands share.
    std::vector<std::vector<double>> partial(roles.size() + 1, std::vector<double>(ways.size()));
    for (std::size_t v = 0; v < ways.size(); ++v)
        partial[0][v] = ways[v].weight;
    std::function<void(std::size_t, double)> walk = [&](std::size_t i, double prior) {
        if (i == roles.size()) {
            const auto resistance = resistanceOf(colours);
            if (!resistance)
                return;
            // The one way of seeing that explains all the bands best.
            double seen = 0;
            for (const double p : partial[i])
                seen = std::max(seen, p);
            const bool standard = isStandardValue(digitsOf(*resistance), resistance->tolerance);
            out.push_back({colours, *resistance, n, family.reversed, familyIndex,
                           seen * prior * base * (standard ? 1.0 : OffSeries)});
            return;
        }
        for (const auto& [colour, ranked] : choices[i]) {
            colours[i] = colour;
            const auto c = static_cast<std::size_t>(colour);
            for (std::size_t v = 0; v < ways.size(); ++v)
                partial[i + 1][v] = partial[i][v] * family.bands[i].fits[v][c];
            walk(i + 1, prior * rolePrior(roles[i], colour, n));
        }
    };
    walk(0, 1.0);
}

Observed observe(const Band& band, const std::vector<Seeing>& ways)
{
    Observed observed{
        band.centre, band.width,  band.strength, fits(band.colour, band.body, band.width, ways),
        {},          band.reality};
    observed.like = overall(observed.fits, ways);
    return observed;
}

// The sets of bands worth reading: those found, one of them left out (a glint, a shadow), or
// one added where the spacing leaves room for a band the search missed (a gold band on a
// beige body); each read both ways.
// Where a band may have been missed in a set of bands, and how likely that is: a tolerance
// band apart after the last or before the first (gold on a beige body is faint), a band at
// the pitch beyond either, one in a gap wide enough. Each is sought where the colour stands
// out most in its stretch.
std::vector<std::pair<Observed, double>>
missedIn(const std::vector<Observed>& bands,
         const std::function<Observed(double from, double to, double width)>& at, double length)
{
    std::vector<std::pair<Observed, double>> missed;
    if (bands.size() < 2)
        return missed;
    std::vector<double> gaps;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        gaps.push_back(bands[i + 1].centre - bands[i].centre);
    const double pitch = *std::min_element(gaps.begin(), gaps.end());
    double width = 0;
    for (const Observed& band : bands)
        width += band.width;
    width /= static_cast<double>(bands.size());
    struct Stretch {
        double from, to, likelihood;
    };
    const double first = bands.front().centre;
    const double last = bands.back().centre;
    std::vector<Stretch> stretches{{last + 1.2 * pitch, last + 2.6 * pitch, MissedApart},
                                   {first - 2.6 * pitch, first - 1.2 * pitch, MissedApart},
                                   {last + 0.7 * pitch, last + 1.3 * pitch, Missed},
                                   {first - 1.3 * pitch, first - 0.7 * pitch, Missed}};
    for (std::size_t i = 0; i < gaps.size(); ++i)
        if (gaps[i] > 1.7 * pitch)
            stretches.push_back({bands[i].centre + gaps[i] / 2 - 0.3 * pitch,
                                 bands[i].centre + gaps[i] / 2 + 0.3 * pitch, Missed});
    for (const Stretch& stretch : stretches) {
        const double from = std::max(stretch.from, 0.02 * length);
        const double to = std::min(stretch.to, 0.98 * length);
        if (to <= from)
            continue;
        const Observed band = at(from, to, width);
        const bool clear = std::all_of(bands.begin(), bands.end(), [&](const Observed& b) {
            return std::abs(b.centre - band.centre) > 0.6 * pitch;
        });
        // A faint band that nearly stood out was more likely missed than none at all.
        if (clear)
            missed.emplace_back(band, stretch.likelihood * std::clamp(band.strength, 0.2, 1.0));
    }
    return missed;
}

// The sets of bands worth reading: those found, one or two of them left out (a glint, the
// cap's edge), and each of these with one band the search missed; each read both ways.
std::vector<Family>
familiesOf(const std::vector<Observed>& found,
           const std::function<Observed(double from, double to, double width)>& at, double length)
{
    // Each band found is a band as likely as it looks: taken, it weighs that; left out, the
    // rest.
    std::vector<std::pair<std::vector<Observed>, double>> bases;
    double all = 1;
    for (const Observed& band : found)
        all *= band.reality;
    bases.emplace_back(found, all);
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::vector<Observed> fewer = found;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        bases.emplace_back(fewer, all / found[i].reality * (1 - found[i].reality));
    }
    for (std::size_t i = 0; i < found.size(); ++i)
        for (std::size_t j = i + 1; j < found.size(); ++j) {
            std::vector<Observed> fewer = found;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(j));
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            bases.emplace_back(fewer, all / (found[i].reality * found[j].reality) *
                                          (1 - found[i].reality) * (1 - found[j].reality));
        }
    // Each with up to two bands the search missed, where it found few.
    std::vector<std::pair<std::vector<Observed>, double>> sets;
    std::function<void(const std::vector<Observed>&, double, int)> grow =
        [&](const std::vector<Observed>& bands, double weight, int added) {
            if (bands.size() >= 4 && bands.size() <= 6)
                sets.emplace_back(bands, weight);
            const std::size_t before = bands.size() - static_cast<std::size_t>(added);
            if (bands.size() < 2 || bands.size() > 5 || added == 2 || (added == 1 && before > 3))
                return;
            for (const auto& [band, likelihood] : missedIn(bands, at, length)) {
                std::vector<Observed> more = bands;
                more.push_back(band);
                std::sort(more.begin(), more.end(),
                          [](const Observed& a, const Observed& b) { return a.centre < b.centre; });
                grow(more, weight * likelihood, added + 1);
            }
        };
    for (const auto& [bands, weight] : bases)
        grow(bands, weight, 0);
    std::vector<Family> families;
    for (auto& [bands, weight] : sets) {
        families.push_back({bands, false, weight});
        std::reverse(bands.begin(), bands.end());
        families.push_back({std::move(bands), true, weight});
    }
    return families;
}

// A set of bands this much less likely than the likeliest is left out.
constexpr double UnlikelySet = 0.01;
// The most bands a body shows; beyond, the weakest go.
constexpr std::size_t MostBands = 7;
// Readings below this share of the evidence are not worth showing, nor more than these.
constexpr double LeastConfidence = 0.01;
constexpr std::size_t MostReadings = 8;
// A band whose colour takes less than this share is one to name as unsure, with the colours
// that take at least the second share.
constexpr double SureShare = 0.8;
constexpr double OtherShare = 0.08;

} // namespace

std::string_view englishName(BandColour colour)
{
    return EnglishNames.at(indexOf(colour));
}

NamedColour namedColour(BandColour colour)
{
    return Named.at(indexOf(colour));
}

namespace {

std::string describe(const Lab& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "Lab(%.0f %.0f %.0f)", c.l, c.a, c.b);
    return text;
}

std::string best3(const Likelihoods& like)
{
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < like.size(); ++i)
        order.emplace_back(like[i], i);
    std::sort(order.begin(), order.end(), std::greater<>());
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) {
        char part[48];
        std::snprintf(part, sizeof part, " %s %.2f", EnglishNames[order[i].second].data(),
                      order[i].first);
        text += part;
    }
    return text;
}

} // namespace

Result read(const Pixels& pixels, Point first, Point second, Trace* trace)
{
    Result result;
    const Sampler sampler(pixels);
    const Axis axis = placeAxis(sampler, first, second);
    result.bodyLength = static_cast<int>(std::lround(axis.length()));
    if (axis.length() < ShortestBody) {
        result.failure = Failure::TooShort;
        return result;
    }
    if (isGreyScale(sampler, axis)) {
        result.failure = Failure::GreyScale;
        return result;
    }
    const Profile profile = profileAlong(sampler, axis);
    Bands bands = findBands(profile);
    while (bands.found.size() > MostBands) {
        const auto weakest =
            std::min_element(bands.found.begin(), bands.found.end(),
                             [](const Band& a, const Band& b) { return a.strength < b.strength; });
        bands.found.erase(weakest);
    }
    const std::vector<Seeing> ways = seeingsFor(bands.body.at(profile.length / 2));
    std::vector<Observed> found;
    for (const Band& band : bands.found)
        found.push_back(observe(band, ways));
    if (trace) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "axis (%.0f,%.0f)-(%.0f,%.0f) half width %.1f%s, %zu samples", axis.from.x,
                      axis.from.y, axis.to.x, axis.to.y, axis.halfWidth,
                      axis.outlineFound ? "" : " (no outline)", profile.colours.size());
        trace->push_back(line);
        std::string kindsSeen;
        for (std::size_t v = 0; v < ways.size(); v += WaysPerKind) {
            double weight = 0;
            for (std::size_t k = v; k < v + WaysPerKind && k < ways.size(); ++k)
                weight += ways[k].weight;
            char part[64];
            std::snprintf(part, sizeof part, " %s %.2f", describe(toLab(ways[v].canonical)).c_str(),
                          weight);
            kindsSeen += part;
        }
        trace->push_back("body " + describe(toLab(bands.body.at(profile.length / 2))) + " kinds" +
                         kindsSeen + ", threshold " + std::to_string(bands.threshold));
        std::string samples = "profile:";
        for (std::size_t i = 0; i < profile.colours.size(); ++i) {
            const Lab c = toLab(profile.colours[i]);
            char part[40];
            std::snprintf(part, sizeof part, " %zu:%.0f/%.0f/%.0f", i, c.l, c.a, c.b);
            samples += part;
        }
        trace->push_back(samples);
        for (std::size_t i = 0; i < bands.found.size(); ++i) {
            const Band& band = bands.found[i];
            std::snprintf(line, sizeof line,
                          "band at %.1f width %.0f strength %.0f%s: ", band.centre, band.width,
                          band.strength, band.atEnd ? " (end)" : "");
            trace->push_back(line + describe(toLab(band.colour)) + best3(found[i].like));
            std::snprintf(line, sizeof line, "linear %.4f %.4f %.4f beside %.4f %.4f %.4f",
                          band.colour.r, band.colour.g, band.colour.b, band.body.r, band.body.g,
                          band.body.b);
            trace->push_back(line);
            std::string all = "likelihoods";
            for (const double like : found[i].like) {
                char part[16];
                std::snprintf(part, sizeof part, " %.4f", like);
                all += part;
            }
            trace->push_back(all + (band.atEnd ? " end" : ""));
        }
    }
    if (bands.found.size() < 2) {
        result.failure = Failure::NoBands;
        return result;
    }
    const auto at = [&](double from, double to, double width) {
        Observed missed = observe(likeliestBand(profile, bands.body, from, to, width), ways);
        missed.strength = FaintBand * missed.strength / bands.threshold;
        return missed;
    };
    const std::vector<Family> families = familiesOf(found, at, profile.length);

    // Sets of bands far less likely than the likeliest, before their colours are weighed,
    // are not worth weighing.
    double likeliest = 0;
    for (const Family& family : families)
        likeliest = std::max(likeliest, family.weight * geometryPrior(family.bands));
    std::vector<Hypothesis> hypotheses;
    for (std::size_t i = 0; i < families.size(); ++i)
        if (families[i].weight * geometryPrior(families[i].bands) >= UnlikelySet * likeliest)
            enumerate(families[i], i, ways, hypotheses);
    double total = 0;
    for (const Hypothesis& h : hypotheses)
        total += h.weight;
    if (trace) {
        std::vector<const Hypothesis*> order;
        for (const Hypothesis& h : hypotheses)
            order.push_back(&h);
        std::sort(order.begin(), order.end(),
                  [](const Hypothesis* a, const Hypothesis* b) { return a->weight > b->weight; });
        std::vector<double> familyTotals(families.size());
        for (const Hypothesis& h : hypotheses)
            familyTotals[h.family] += h.weight;
        for (std::size_t f = 0; f < families.size(); ++f) {
            if (familyTotals[f] / total < 0.02)
                continue;
            std::string places;
            for (const Observed& band : families[f].bands)
                places += std::to_string(static_cast<int>(band.centre)) + ' ';
            char line[160];
            std::snprintf(line, sizeof line, "family %zu (%s) total %.3g weight %.3g geometry %.3g",
                          f, places.c_str(), familyTotals[f] / total, families[f].weight,
                          geometryPrior(families[f].bands));
            trace->push_back(line);
        }
        for (std::size_t i = 0; i < order.size() && i < 12; ++i) {
            const Hypothesis& h = *order[i];
            std::string colours;
            for (const BandColour c : h.colours)
                colours += std::string(englishName(c)) + ' ';
            const Family& family = families[h.family];
            std::string places;
            for (const Observed& band : family.bands)
                places += std::to_string(static_cast<int>(band.centre)) + ' ';
            char line[200];
            std::snprintf(line, sizeof line,
                          "hypothesis %.3g: %s| family %zu (%s) weight %.3g geometry %.3g",
                          h.weight / total, colours.c_str(), h.family, places.c_str(),
                          family.weight, geometryPrior(family.bands));
            trace->push_back(line);
        }
    }
    if (hypotheses.empty() || total <= 0) {
        result.failure = Failure::NoBands;
        return result;
    }

    // One reading a value, however many ways the bands give it: their evidence summed, the
    // likeliest way's colours (and so its tolerance and coefficient) shown; a band whose colour
    // is in doubt, as the tolerance band between gold and silver, is named as unsure.
    using Key = std::pair<long long, bool>;
    std::map<Key, std::pair<double, const Hypothesis*>> readings;
    for (const Hypothesis& h : hypotheses) {
        const Key key{milliohmsOf(h.resistance), h.bandCount == 4};
        auto& [sum, best] = readings[key];
        sum += h.weight;
        if (!best || h.weight > best->weight)
            best = &h;
    }
    std::vector<std::pair<double, const Hypothesis*>> ranked;
    for (const auto& [key, entry] : readings)
        ranked.push_back(entry);
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [sum, h] : ranked) {
        const double confidence = sum / total;
        if (!result.readings.empty() &&
            (confidence < LeastConfidence || result.readings.size() == MostReadings))
            break;
        // Reversed: read from the second end marked, as the axis runs from the first.
        result.readings.push_back(
            {h->resistance, h->bandCount, h->colours, h->reversed, confidence});
    }

    // The bands of the best reading's set whose colour is in doubt.
    const Hypothesis& best = *ranked.front().second;
    std::vector<std::array<double, BandColourCount>> shares(best.colours.size());
    double familyTotal = 0;
    for (const Hypothesis& h : hypotheses) {
        if (h.family != best.family)
            continue;
        familyTotal += h.weight;
        for (std::size_t i = 0; i < h.colours.size(); ++i)
            shares[i][indexOf(h.colours[i])] += h.weight;
    }
    for (std::size_t i = 0; i < shares.size() && familyTotal > 0; ++i) {
        const double own = shares[i][indexOf(best.colours[i])] / familyTotal;
        if (own >= SureShare)
            continue;
        Doubt doubt{static_cast<int>(i) + 1, best.colours[i], {}};
        std::vector<std::pair<double, BandColour>> others;
        for (std::size_t c = 0; c < BandColourCount; ++c)
            if (colourAt(c) != best.colours[i] && shares[i][c] / familyTotal >= OtherShare)
                others.emplace_back(shares[i][c], colourAt(c));
        std::sort(others.begin(), others.end(), std::greater<>());
        for (const auto& [share, colour] : others)
            doubt.otherwise.push_back(colour);
        if (!doubt.otherwise.empty())
            result.unsure.push_back(std::move(doubt));
    }
    return result;
}

} // namespace tintavel::photo
