// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace tintavel::photo {
namespace {

// Lists the sets of bands that may make up a reading, weighs each, and reads the likely ones with
// every paint combination worth trying. Bands live in result_.bands, and the rest of the class
// passes them round as indices into it, so bands may be appended but not moved or removed. Sets
// come either from the constraint's places, or from the bands found, grown by missed ones and then
// by regular layouts. They must all be in result_.sets before weigh, which compares them with the
// likeliest and turns those it keeps into hypotheses.
class Searcher {
public:
    Searcher(const Profile& profile, const Body& body, const Bands& bands, PartColours& colours,
             const BandParameters& bandParameters, const PriorParameters& priors,
             const SearchParameters& parameters, const Constraint& constraint)
        : profile_(profile), body_(body), bands_(bands), colours_(colours),
          bandParameters_(bandParameters), priors_(priors), parameters_(parameters),
          constraint_(constraint)
    {
    }

    // Meant to be called once for each object, as the result is moved out at the end and leaves
    // the members without it.
    Search run()
    {
        // The bands found are added first, so that sets can refer to them by index; bands sought
        // later are appended after them.
        std::vector<std::size_t> found;
        for (const FoundBand& band : bands_.found)
            found.push_back(add(band));
        // With places given, no other set is tried: leaving out, growing and patterns are all
        // passed by.
        if (!constraint_.places.empty()) {
            kept(found);
        } else {
            // A base set starts with its weight equal to taken and with missed at 1. The weight
            // stays taken times missed from here on, which lets judge in photo_result.cpp compare
            // the two parts separately.
            for (const auto& [bands, taken] : takenOrLeftOut(found))
                grow(bands, taken, taken, 1, 0);
            // Runs after grow because it reads the sets already made, so as not to make one of
            // them again.
            patterns(found);
        }
        weigh();
        result_.model = colours_.notes();
        return std::move(result_);
    }

private:
    // Two numberings meet here: the id is the one colours_ knows the band by and is handed back to
    // it in enumerate, while the index returned is the place in result_.bands that the sets hold.
    std::size_t add(const FoundBand& band)
    {
        const std::size_t id = colours_.add(band);
        result_.bands.push_back({band, colours_.likelihoods(id), id});
        return result_.bands.size() - 1;
    }

    double centre(std::size_t band) const { return result_.bands[band].band.centre; }

    // The sets of the bands found: all of them, and one or two left out (a glint, the cap's
    // edge). Each band found is a band as likely as it looks: taken, it weighs that; left out,
    // the rest.
    std::vector<std::pair<std::vector<std::size_t>, double>>
    takenOrLeftOut(const std::vector<std::size_t>& found) const
    {
        // With realities 0.9, 0.8 and 0.5, all three taken weigh 0.36. Leaving out the first gives
        // 0.36 / 0.9 * 0.1 = 0.04, and leaving out the first two gives 0.36 / 0.72 * 0.1 * 0.2 =
        // 0.01.
        const auto reality = [this](std::size_t band) { return result_.bands[band].band.reality; };
        std::vector<std::pair<std::vector<std::size_t>, double>> bases;
        double all = 1;
        for (const std::size_t band : found)
            all *= reality(band);
        bases.emplace_back(found, all);
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::vector<std::size_t> fewer = found;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            bases.emplace_back(fewer, all / reality(found[i]) * (1 - reality(found[i])));
        }
        for (std::size_t i = 0; i < found.size(); ++i)
            for (std::size_t j = i + 1; j < found.size(); ++j) {
                // The later index is erased first, since erasing i would shift the band at j down
                // by one.
                std::vector<std::size_t> fewer = found;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(j));
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
                const double ri = reality(found[i]), rj = reality(found[j]);
                bases.emplace_back(fewer, all / (ri * rj) * (1 - ri) * (1 - rj));
            }
        return bases;
    }

    // Where a band may have been missed in a set of bands (in order along the body), and how
    // likely that is; each sought where the colour stands out most in its stretch.
    std::vector<std::pair<std::size_t, double>> missedIn(const std::vector<std::size_t>& bands)
    {
        // One band has no gap to measure a pitch from, so nothing can be sought around it.
        std::vector<std::pair<std::size_t, double>> missed;
        if (bands.size() < 2)
            return missed;
        std::vector<double> gaps;
        for (std::size_t i = 0; i + 1 < bands.size(); ++i)
            gaps.push_back(centre(bands[i + 1]) - centre(bands[i]));
        // The smallest gap serves as the unit for the distances below. Centres at 100, 120, 140
        // and 180 have gaps of 20, 20 and 40, so the pitch is 20.
        const double pitch = *std::min_element(gaps.begin(), gaps.end());
        double width = 0;
        for (const std::size_t band : bands)
            width += result_.bands[band].band.width;
        width /= static_cast<double>(bands.size());
        struct Stretch {
            double from, to, likelihood;
        };
        const SearchParameters& p = parameters_;
        const double first = centre(bands.front());
        const double last = centre(bands.back());
        // The first two stretches look for a band standing apart from the rest, beyond either end,
        // and have a likelihood of their own; the next two look for the next band of the row.
        std::vector<Stretch> stretches{
            {last + p.apartFrom * pitch, last + p.apartTo * pitch, p.missedApart},
            {first - p.apartTo * pitch, first - p.apartFrom * pitch, p.missedApart},
            {last + p.nextFrom * pitch, last + p.nextTo * pitch, p.missed},
            {first - p.nextTo * pitch, first - p.nextFrom * pitch, p.missed}};
        // A gap much wider than the pitch may hide a band at its middle. In the example of 140 and
        // 180 the search is centred on 160, if 40 is more than wideGap times 20.
        for (std::size_t i = 0; i < gaps.size(); ++i)
            if (gaps[i] > p.wideGap * pitch)
                stretches.push_back({centre(bands[i]) + gaps[i] / 2 - p.inGap * pitch,
                                     centre(bands[i]) + gaps[i] / 2 + p.inGap * pitch, p.missed});
        for (const Stretch& stretch : stretches) {
            // The stretch is cut to the part of the body where bands are sought; one that lies
            // wholly outside it comes out empty and is skipped.
            const double from = std::max(stretch.from, p.soughtFrom * profile_.length);
            const double to = std::min(stretch.to, p.soughtTo * profile_.length);
            if (to <= from)
                continue;
            const std::size_t id = seek(from, to, width);
            // The reference is taken after seek, which may append to result_.bands and so move its
            // elements; it must not be kept past the next call.
            const FoundBand& band = result_.bands[id].band;
            // A band too near one of the set's own would be the same paint counted twice.
            const bool clear = std::all_of(bands.begin(), bands.end(), [&](std::size_t b) {
                return std::abs(centre(b) - band.centre) > p.clearBy * pitch;
            });
            if (clear)
                missed.emplace_back(id, stretch.likelihood * faintness(band));
        }
        return missed;
    }

    // Each set with up to two bands the search missed, where it found few; each set of a
    // band count a reading may have, read both ways.
    void grow(const std::vector<std::size_t>& bands, double weight, double taken, double missed,
              std::size_t added)
    {
        // A set is pushed as it stands before more is added, so the set with and the set without a
        // missed band compete. Sets too small to read are still grown below.
        if (bands.size() >= FewestBands && bands.size() <= MostBands)
            push(bands, weight, taken, missed);
        // The size of the base set decides how far it may grow: one band may be added to any base
        // of two or more with room left, a second only where the base had at most fewFound.
        const std::size_t before = bands.size() - added;
        if (bands.size() < 2 || bands.size() >= MostBands || added == 2 ||
            (added == 1 && before > parameters_.fewFound))
            return;
        for (const auto& [band, likelihood] : missedIn(bands)) {
            std::vector<std::size_t> more = bands;
            more.push_back(band);
            // missedIn measures gaps between neighbours, so the order along the body has to be
            // restored after each addition.
            std::sort(more.begin(), more.end(),
                      [this](std::size_t a, std::size_t b) { return centre(a) < centre(b); });
            // Only weight and missed are lowered. A base with taken 0.36 and an added band of
            // likelihood 0.1 goes on with weight 0.036, taken 0.36 and missed 0.1.
            grow(more, weight * likelihood, taken, missed * likelihood, added + 1);
        }
    }

    // The band found nearest `place`, within `reach` of it.
    std::optional<std::size_t> nearestFound(const std::vector<std::size_t>& found, double place,
                                            double reach) const
    {
        // The reach shrinks to the distance of each nearer band, so the last one accepted is the
        // nearest. Without a band in reach the result is empty.
        std::optional<std::size_t> nearest;
        for (const std::size_t band : found)
            if (const double d = std::abs(centre(band) - place); d <= reach) {
                reach = d;
                nearest = band;
            }
        return nearest;
    }

    // A faint band that nearly stood out was more likely missed than none at all.
    double faintness(const FoundBand& band) const
    {
        // The factor grows with the band's strength against the threshold. With a faintBand of 1,
        // a band at half the threshold gives 0.5, unless faintest is higher; the cap at 1 keeps a
        // strong band from raising a set's likelihood.
        return std::clamp(parameters_.faintBand * band.strength / bands_.threshold,
                          parameters_.faintest, 1.0);
    }

    // The band sought where the colour stands out most between `from` and `to`; one sought
    // before from another stretch, if it lands where that one did.
    std::size_t seek(double from, double to, double width)
    {
        const FoundBand band = likeliestBand(profile_, body_, from, to, width, bandParameters_);
        // Reusing the index keeps one physical band from having several, which lets patterns
        // recognise a set it has already made. Only sought bands are compared, not those found.
        for (std::size_t i = 0; i < result_.bands.size(); ++i)
            if (result_.bands[i].band.sought &&
                std::abs(result_.bands[i].band.centre - band.centre) <= parameters_.sameSought)
                return i;
        return add(band);
    }

    // The sets laid out as parts are printed, through two bands found at a time.
    void patterns(const std::vector<std::size_t>& found)
    {
        const SearchParameters& p = parameters_;
        const double length = profile_.length;
        // Anchors are the bands sure enough to lay a pattern through; those at the body's end are
        // left out, as they would set a false pitch. Their mean width is the width sought for
        // missing bands.
        std::vector<std::size_t> anchors;
        double width = 0;
        for (const std::size_t band : found)
            if (result_.bands[band].band.reality >= p.patternFrom &&
                !result_.bands[band].band.atEnd) {
                anchors.push_back(band);
                width += result_.bands[band].band.width;
            }
        if (anchors.size() < 2)
            return;
        width /= static_cast<double>(anchors.size());
        // Sets are compared by their sorted indices, so the two reading directions of a set count
        // as one. A set made twice would have its evidence summed twice.
        std::set<std::vector<std::size_t>> made;
        for (const BandSet& set : result_.sets)
            made.insert(sorted(set.bands));
        // The band at a place: the nearest found within reach, else one sought there.
        const auto at = [&](double place, double pitch,
                            double& missed) -> std::optional<std::size_t> {
            // A band found nearby costs nothing here, since takenAmong accounts for it; only a
            // band that had to be sought lowers missed.
            if (const auto nearest = nearestFound(found, place, p.patternSnap * pitch))
                return nearest;
            const double from = std::max(place - p.patternSeek * pitch, p.soughtFrom * length);
            const double to = std::min(place + p.patternSeek * pitch, p.soughtTo * length);
            if (to <= from)
                return std::nullopt;
            const std::size_t id = seek(from, to, width);
            missed *= p.missedInPattern * faintness(result_.bands[id].band);
            return id;
        };
        for (std::size_t a = 0; a < anchors.size(); ++a)
            for (std::size_t b = a + 1; b < anchors.size(); ++b)
                for (int between = 1; between <= p.mostPitchesBetween; ++between) {
                    // The two anchors need not be neighbours. Anchors at 100 and 160 give a pitch
                    // of 60 with one pitch between them, 30 with two and 20 with three.
                    const double pitch = (centre(anchors[b]) - centre(anchors[a])) / between;
                    if (pitch < p.leastPitch * length)
                        continue;
                    for (int count = static_cast<int>(FewestBands);
                         count <= static_cast<int>(MostBands); ++count) {
                        // The digits and the multiplier: four on six bands.
                        const int regular = count == 6 ? 4 : count - 1;
                        // The first anchor is the regular band with index `first`, and the bound
                        // keeps the second anchor on a regular band too. With four regular bands
                        // and two pitches between, `first` is 0 or 1.
                        for (int first = 0; first + between <= regular - 1; ++first)
                            for (const double gap : p.patternGaps)
                                for (const bool apartAfter : {true, false}) {
                                    std::vector<double> places;
                                    // With the anchor at 100, a pitch of 20 and `first` 1, the
                                    // regular places are 80, 100, 120 and 140.
                                    const double start = centre(anchors[a]) - first * pitch;
                                    for (int i = 0; i < regular; ++i)
                                        places.push_back(start + i * pitch);
                                    if (apartAfter) {
                                        // Continuing that example, a gap of 1.5 puts the band
                                        // apart at 170, and a sixth band follows one pitch on at
                                        // 190.
                                        places.push_back(places.back() + gap * pitch);
                                        if (count == 6)
                                            places.push_back(places.back() + pitch);
                                    } else {
                                        // The mirrored layout goes in at the front, at 50 and then
                                        // 30 in the same example, so the places still run along
                                        // the body in order.
                                        places.insert(places.begin(), places.front() - gap * pitch);
                                        if (count == 6)
                                            places.insert(places.begin(), places.front() - pitch);
                                    }
                                    // The places rise, so checking the two outermost is enough to
                                    // drop a layout that runs off the body.
                                    if (places.front() < 0 || places.back() > length)
                                        continue;
                                    double missed = 1;
                                    std::vector<std::size_t> bands;
                                    for (const double place : places) {
                                        const auto band = at(place, pitch, missed);
                                        // Two places that settle on one band do not make a set.
                                        // Stopping here leaves `bands` short, which the size check
                                        // below turns down.
                                        if (!band || std::find(bands.begin(), bands.end(), *band) !=
                                                         bands.end())
                                            break;
                                        bands.push_back(*band);
                                    }
                                    // The size is tested first, so that only complete sets are
                                    // entered in `made`.
                                    if (bands.size() != places.size() ||
                                        !made.insert(sorted(bands)).second)
                                        continue;
                                    const double taken = takenAmong(found, bands);
                                    push(bands, taken * missed, taken, missed);
                                }
                    }
                }
    }

    // The set of the first reading read again: its places, each a band found there or one
    // measured there.
    void kept(const std::vector<std::size_t>& found)
    {
        const double length = profile_.length;
        std::vector<double> places;
        // Places come as shares of the body's length, the same measure ReadBand gives them in.
        for (const double share : constraint_.places)
            places.push_back(share * length);
        // Without a set of a readable size nothing is pushed, so no hypothesis follows and
        // conclude reports NoBands.
        if (places.size() < FewestBands || places.size() > MostBands)
            return;
        // The smallest spacing sets how far a place may reach for a band found; taking the
        // absolute value lets places run in either direction.
        double pitch = length;
        for (std::size_t i = 0; i + 1 < places.size(); ++i)
            pitch = std::min(pitch, std::abs(places[i + 1] - places[i]));
        double width = 0;
        for (const std::size_t band : found)
            width += result_.bands[band].band.width;
        // With no band found to take a width from, half the pitch stands in, at least 1: places 20
        // apart give a width of 10.
        width =
            found.empty() ? std::max(1.0, pitch / 2) : width / static_cast<double>(found.size());
        std::vector<std::size_t> bands;
        for (const double place : places) {
            const auto nearest = nearestFound(found, place, parameters_.patternSnap * pitch);
            bands.push_back(nearest ? *nearest
                                    : add(bandAt(profile_, body_, place, width, bandParameters_)));
        }
        // This is the only set of bands, so there is nothing to weigh it against and its factors
        // are all 1.
        push(bands, 1, 1, 1);
    }

    // How likely the bands found are taken so: those in the set as bands, the others as none.
    double takenAmong(const std::vector<std::size_t>& found,
                      const std::vector<std::size_t>& set) const
    {
        // With realities 0.9, 0.8 and 0.3 and only the first two in the set, this gives 0.9 * 0.8
        // * 0.7 = 0.504. Sought bands in the set are not among those found and change nothing.
        double taken = 1;
        for (const std::size_t band : found) {
            const double reality = result_.bands[band].band.reality;
            taken *= std::find(set.begin(), set.end(), band) != set.end() ? reality : 1 - reality;
        }
        return taken;
    }

    static std::vector<std::size_t> sorted(std::vector<std::size_t> bands)
    {
        std::sort(bands.begin(), bands.end());
        return bands;
    }

    // A set of bands along the body, read both ways.
    void push(const std::vector<std::size_t>& bands, double weight, double taken, double missed)
    {
        // Both directions start with the same weight; the priors on places, paints and values then
        // tell them apart.
        for (const bool reversed : {false, true}) {
            BandSet set;
            set.bands = bands;
            // A set's bands are held in reading order, so a reversed set runs from the body's
            // second end. bandsOf turns them back for the result.
            if (reversed)
                std::reverse(set.bands.begin(), set.bands.end());
            set.reversed = reversed;
            set.missed = missed;
            set.taken = taken;
            set.weight = weight;
            result_.sets.push_back(std::move(set));
        }
    }

    // Centres come in reading order, so they fall instead of rise for a reversed set.
    std::vector<double> centres(const BandSet& set) const
    {
        std::vector<double> places;
        for (const std::size_t band : set.bands)
            places.push_back(centre(band));
        return places;
    }

    // Sets of bands far less likely than the likeliest, before their colours are weighed, are
    // not worth weighing; the others are read with every likely paint in each place.
    void weigh()
    {
        // The first pass covers all the sets, because the cut below needs the likeliest before any
        // set is dropped. The count prior is stored but plays no part in that cut.
        double likeliest = 0;
        for (BandSet& set : result_.sets) {
            set.geometry = geometryPrior(centres(set), priors_);
            set.count = countPrior(static_cast<int>(set.bands.size()), priors_);
            likeliest = std::max(likeliest, set.weight * set.geometry);
        }
        for (std::size_t i = 0; i < result_.sets.size(); ++i) {
            BandSet& set = result_.sets[i];
            if (constraint_.bandCount &&
                static_cast<int>(set.bands.size()) != *constraint_.bandCount) {
                set.fate = Fate::Unlikely;
                continue;
            }
            // With unlikelySet at 0.01 and a likeliest of 0.5, for example, sets below 0.005 are
            // dropped before the costly walk over paints.
            if (set.weight * set.geometry < parameters_.unlikelySet * likeliest) {
                set.fate = Fate::Unlikely;
                continue;
            }
            // enumerate appends to the shared list, so this set's own hypotheses are those from
            // `before` on.
            const std::size_t before = result_.hypotheses.size();
            enumerate(i);
            if (result_.hypotheses.size() == before)
                set.fate = Fate::NoReading;
            for (std::size_t h = before; h < result_.hypotheses.size(); ++h) {
                const Hypothesis& hypothesis = result_.hypotheses[h];
                set.evidence += hypothesis.weight;
                // The best is stored in the set itself, so it does not depend on how many
                // hypotheses the record later keeps. On equal weights the earlier one stays.
                if (!set.best || hypothesis.weight > set.best->weight)
                    set.best = hypothesis;
            }
        }
        // conclude divides by this total to get each value's share of the evidence.
        for (const Hypothesis& hypothesis : result_.hypotheses)
            result_.total += hypothesis.weight;
    }

    // Builds the paint choices for each place in reading order, then walks their combinations and
    // appends a hypothesis for each that spells a resistance.
    void enumerate(std::size_t setIndex)
    {
        const BandSet& set = result_.sets[setIndex];
        const int n = static_cast<int>(set.bands.size());
        const std::vector<Role> roles = rolesOf(n);
        std::vector<std::vector<std::pair<BandColour, double>>> choices;
        std::vector<std::size_t> ids;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const SearchedBand& band = result_.bands[set.bands[i]];
            ids.push_back(band.id);
            std::vector<std::pair<BandColour, double>> options;
            // A paint fixed at this place: the place's index along the body from its first end.
            const std::size_t place = set.reversed ? roles.size() - 1 - i : i;
            std::optional<BandColour> fixed;
            for (const auto& [at, paint] : constraint_.fixed)
                if (at == place)
                    fixed = paint;
            // A paint the role does not allow is left out even when it is fixed there. The place
            // then has no options, the walk reaches no end, and the set is marked NoReading.
            for (std::size_t c = 0; c < BandColourCount; ++c) {
                const double prior = rolePrior(roles[i], paintAt(c), n, priors_);
                if (prior > 0 && (!fixed || *fixed == paintAt(c)))
                    options.emplace_back(paintAt(c), band.paints[c] * prior);
            }
            std::sort(options.begin(), options.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
            // The cap bounds the walk, whose combinations multiply by place: three paints on each
            // of five bands already make up to 243.
            if (options.size() > parameters_.coloursPerBand)
                options.resize(parameters_.coloursPerBand);
            // Paints far behind the best at this place are dropped from the back of the sorted
            // list; the best itself stays.
            while (options.size() > 1 &&
                   options.back().second < parameters_.leastPaintShare * options.front().second)
                options.pop_back();
            choices.push_back(std::move(options));
        }
        // These factors are the same for all the set's readings, so they are multiplied once.
        const double base = set.weight * set.count * set.geometry;
        std::vector<BandColour> colours(roles.size());
        std::function<void(std::size_t, double)> walk = [&](std::size_t i, double prior) {
            if (i == roles.size()) {
                const auto resistance = resistanceOf(colours);
                if (!resistance)
                    return;
                // The colours are judged together over the whole set, with ids and colours in the
                // same reading order.
                const ColourEvidence seen = colours_.evidence(ids, colours);
                Hypothesis hypothesis;
                hypothesis.colours = colours;
                hypothesis.resistance = *resistance;
                hypothesis.bandCount = n;
                hypothesis.reversed = set.reversed;
                hypothesis.set = setIndex;
                hypothesis.colourFit = seen.weight;
                hypothesis.explanation = seen.explanation;
                hypothesis.paintPriors = prior;
                hypothesis.series = seriesPrior(*resistance, priors_);
                // The product holds the factors judge compares one by one: taken and missed within
                // the set's weight, then count, geometry, colour fit, paint priors and series.
                hypothesis.weight = seen.weight * prior * base * hypothesis.series;
                result_.hypotheses.push_back(std::move(hypothesis));
                return;
            }
            // The fit of the single band only ranked the options. It is not multiplied in here, or
            // the colour would count twice beside the evidence for the whole set.
            for (const auto& [colour, ranked] : choices[i]) {
                colours[i] = colour;
                walk(i + 1, prior * rolePrior(roles[i], colour, n, priors_));
            }
        };
        walk(0, 1.0);
    }

    // The inputs are held by reference and must outlive the searcher.
    const Profile& profile_;
    const Body& body_;
    const Bands& bands_;
    PartColours& colours_;
    const BandParameters& bandParameters_;
    const PriorParameters& priors_;
    const SearchParameters& parameters_;
    const Constraint& constraint_;
    Search result_;
};

} // namespace

// The caller's `colours` is changed by the search: the bands found and those sought are added to
// it.
Search search(const Profile& profile, const Body& body, const Bands& bands, PartColours& colours,
              const BandParameters& bandParameters, const PriorParameters& priors,
              const SearchParameters& parameters, const Constraint& constraint)
{
    return Searcher(profile, body, bands, colours, bandParameters, priors, parameters, constraint)
        .run();
}

} // namespace tintavel::photo
