// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_record.h"

#include "photo_format.h"

#include <algorithm>
#include <functional>

namespace tintavel::photo {
namespace {

// Puts a reading's record into lines of text, stage by stage: the marked ends and the axis, the
// profile, the body, the model's notes, the bands, then the band sets and the readings. describe
// leads, and the helpers add to its lines or return pieces of them. A record that stopped early is
// described as far as its stages got. Bands and sets are named by their indices, which is how a
// reading's line points back to its set.
std::string place(Point p)
{
    return '(' + fixed(p.x, 0) + ',' + fixed(p.y, 0) + ')';
}

// The three likeliest paints and their likelihoods.
std::string likeliest(const Likelihoods& like)
{
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < like.size(); ++i)
        order.emplace_back(like[i], i);
    // Pairs compare by likelihood first, then by index, so of two paints equally likely the later
    // in the table comes first.
    std::sort(order.begin(), order.end(), std::greater<>());
    std::string text;
    for (std::size_t i = 0; i < 3; ++i)
        text += ' ' + std::string(englishName(paintAt(order[i].second))) + ' ' +
                fixed(order[i].first, 2);
    return text;
}

std::string paints(const std::vector<BandColour>& colours)
{
    std::string text;
    // Each name ends in a space, which the callers count on when they add the next word.
    for (const BandColour colour : colours)
        text += std::string(englishName(colour)) + ' ';
    return text;
}

std::string placesOf(const Search& search, const BandSet& set)
{
    std::string text;
    // The set's indices are into the search's bands, which hold those sought as well as those
    // found, and not into the record's found bands.
    for (const std::size_t band : set.bands)
        text += fixed(search.bands[band].band.centre, 0) + ' ';
    return text;
}

void describeBands(const Record& record, std::vector<std::string>& lines)
{
    const Search& search = record.search;
    for (std::size_t i = 0; i < record.bands.found.size(); ++i) {
        const FoundBand& band = record.bands.found[i];
        std::string line = "band " + std::to_string(i) + " at " + fixed(band.centre, 1) +
                           " width " + fixed(band.width, 0) + " strength " +
                           fixed(band.strength, 0) + " reality " + fixed(band.reality, 2) +
                           (band.glint > 0 ? " glint " + fixed(band.glint, 2) : "") +
                           (band.atEnd ? " (end)" : "") + ": " + describe(toLab(band.colour)) +
                           " beside " + describe(toLab(band.body));
        // Matched by index, so the search's bands must begin with the found ones in the same
        // order. Where the search did not run its list is empty, and the line ends without paints.
        if (i < search.bands.size())
            line += " ->" + likeliest(search.bands[i].paints);
        lines.push_back(line);
    }
}

void describeSets(const Record& record, std::vector<std::string>& lines)
{
    const Search& search = record.search;
    // One count for each Fate, indexed by its value: a Fate added needs a place here, and a name
    // in nameOf.
    std::size_t counts[4] = {};
    for (const BandSet& set : search.sets)
        ++counts[static_cast<std::size_t>(set.fate)];
    lines.push_back(
        std::to_string(search.sets.size()) + " band sets: " +
        std::to_string(counts[static_cast<std::size_t>(Fate::Weighed)] +
                       counts[static_cast<std::size_t>(Fate::First)]) +
        " weighed, " + std::to_string(counts[static_cast<std::size_t>(Fate::Unlikely)]) +
        " too unlikely, " + std::to_string(counts[static_cast<std::size_t>(Fate::NoReading)]) +
        " with no reading; " + std::to_string(search.bands.size()) + " bands, found and sought");
    // The sets that hold a share of the evidence worth a look.
    constexpr double WorthALook = 0.02;
    for (std::size_t s = 0; s < search.sets.size(); ++s) {
        const BandSet& set = search.sets[s];
        // A total of 0 would divide by zero, so each share is then 0.
        const double share = search.total > 0 ? set.evidence / search.total : 0;
        // The first set is described whatever its share. Of the others, one with evidence 3 out of
        // a total of 200 has a share of 0.015 and is left out.
        if (set.fate != Fate::First && share < WorthALook)
            continue;
        std::string line = "set " + std::to_string(s) + " (" + placesOf(search, set) +
                           (set.reversed ? "reversed) " : ") ") + std::string(nameOf(set.fate)) +
                           ", share " + fixed(share, 3) + ": taken " + fixed(set.taken, 3) +
                           " missed " + fixed(set.missed, 3) + " count " + fixed(set.count, 2) +
                           " geometry " + fixed(set.geometry, 3);
        // A set may have no best reading, so its part of the line is left out then.
        if (set.best)
            line += "; best " + paints(set.best->colours) + "colours " +
                    fixed(set.best->colourFit, 6) + " paints " + fixed(set.best->paintPriors, 3) +
                    " series " + fixed(set.best->series, 2);
        // What a set lost by is told only for sets other than the first, and only where one part
        // was singled out.
        if (set.fate != Fate::First && set.lostBy != Shortfall::None)
            line +=
                "; lost by " + std::string(nameOf(set.lostBy)) + " x" + fixed(set.lostByFactor, 3);
        lines.push_back(line);
    }
    for (const Hypothesis& h : search.hypotheses) {
        const BandSet& set = search.sets[h.set];
        // The share is of the search's whole total, not of the readings listed, so the shares
        // shown may sum to less than 1 once the list has been cut to the likeliest.
        lines.push_back("reading " + fixed(search.total > 0 ? h.weight / search.total : 0, 3) +
                        ": " + paints(h.colours) + "| set " + std::to_string(h.set) + " (" +
                        placesOf(search, set) + ") colours " + fixed(h.colourFit, 6) + " paints " +
                        fixed(h.paintPriors, 3) + " series " + fixed(h.series, 2) +
                        (h.seenAs.empty() ? "" : ", seen as " + h.seenAs));
    }
}

} // namespace

std::string_view nameOf(Fate fate)
{
    // With no default, a compiler that warns of unhandled enumerators can point out a Fate added
    // without a name; the empty text after the switch answers a value outside the enumeration.
    switch (fate) {
    case Fate::First: return "first";
    case Fate::Weighed: return "weighed";
    case Fate::Unlikely: return "too unlikely";
    case Fate::NoReading: return "no reading";
    }
    return "";
}

std::string_view nameOf(Shortfall part)
{
    // The words are written to follow "lost by" in a set's line. Taken to Geometry name the set's
    // own factors, Colours to Series those of its best reading.
    switch (part) {
    case Shortfall::None: return "nothing";
    case Shortfall::Taken: return "the bands found taken or left out";
    case Shortfall::Missed: return "the bands added";
    case Shortfall::Count: return "the band count";
    case Shortfall::Geometry: return "the spacing";
    case Shortfall::Colours: return "the colours";
    case Shortfall::Paints: return "the paints' places";
    case Shortfall::Series: return "the series";
    }
    return "";
}

std::vector<std::string> describe(const Record& record)
{
    std::vector<std::string> lines;
    const Axis& axis = record.axis;
    lines.push_back("marked " + place(record.first) + "-" + place(record.second) + ", axis " +
                    place(axis.from) + "-" + place(axis.to) + " half width " +
                    fixed(axis.halfWidth, 1) + (axis.outlineFound ? "" : " (no outline)") +
                    ", length " + fixed(axis.length(), 1));
    // Empty when the reading stopped before the profile was taken; no later stage has anything to
    // tell then.
    if (record.profile.colours.empty())
        return lines;
    std::string samples = "profile, " + std::to_string(record.profile.colours.size()) +
                          " samples, the body from " + std::to_string(record.profile.start) + ":";
    for (std::size_t i = 0; i < record.profile.colours.size(); ++i) {
        const Lab c = toLab(record.profile.colours[i]);
        // Each sample reads index:L/a/b. The index counts from the profile's first sample, which
        // lies before the body: with a start of 6, sample 26 is 20 pixels along it.
        samples += ' ' + std::to_string(i) + ':' + fixed(c.l, 0) + '/' + fixed(c.a, 0) + '/' +
                   fixed(c.b, 0);
    }
    lines.push_back(samples);
    const Body& body = record.body;
    // The body's colour is asked for by place along the body, 0 to its length, not by sample
    // index.
    lines.push_back("body " + describe(toLab(body.colour.at(0))) + " at its first end, " +
                    describe(toLab(body.colour.at(record.profile.length))) +
                    " at its second; departures between the bands " + fixed(body.typical, 1) +
                    ", spread " + fixed(body.spread, 1) + "; a band stands out by " +
                    fixed(record.bands.threshold, 1) + ", from its dips by " +
                    fixed(record.bands.prominence, 1));
    for (const std::string& note : record.search.model)
        lines.push_back(note);
    describeBands(record, lines);
    // Without sets there are no readings either, as each reading belongs to a set.
    if (!record.search.sets.empty())
        describeSets(record, lines);
    return lines;
}

} // namespace tintavel::photo
