// SPDX-License-Identifier: GPL-3.0-or-later
#include "proposals.h"

#include "colour_bands.h"
#include "result_text.h"
#include "translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace tintavel {
namespace {

//: Beside the result, over proposals for a reading off its series: %1 the series ("E96").
//: The proposals follow as buttons, each a value and what changes.
constexpr Marked MisreadIntroduction = TINTAVEL_TR("Hors série %1 — peut-être\u00A0:");
//: Beside the result, over the standard values on either side of a typed value off its
//: series: %1 the series ("E96"). The values follow as buttons.
constexpr Marked NearestIntroduction = TINTAVEL_TR("Hors série %1 — les plus proches\u00A0:");
//: Beside the result, for a multiplier no resistor of this kind carries: %1 the colour of
//: the multiplier band as it stands in a sentence ("violet"), %2 its factor ("X 10M").
constexpr Marked Beyond =
    TINTAVEL_TR("Aucune résistance de ce type n'a un multiplicateur %1 (%2).");
//: The same, when the bands read from the other end make a resistor, offered on a button
//: after it: %1 the colour of the multiplier band in a sentence, %2 its factor ("X 10M").
constexpr Marked BeyondBackwards =
    TINTAVEL_TR("Aucune résistance de ce type n'a un multiplicateur %1 (%2) — lue à "
                "l'envers\u00A0:");
//: Beside the result of a typed text that reads more than one way, over buttons for its
//: other readings: %1 what is said of the value taken ("E24, E96").
constexpr Marked OtherReadings = TINTAVEL_TR("%1 — lu autrement\u00A0:");
//: A proposal's button: %1 the value proposed ("4.70 kOhms", or with its tolerance), %2
//: what changes to get it ("3e anneau orange, pas jaune", "lu à l'envers").
constexpr Marked WithChange = TINTAVEL_TR("%1 (%2)");
//: A proposal's button as a screen reader names it: %1 the value proposed, %2 what changes
//: to get it.
constexpr Marked NamedWithChange = TINTAVEL_TR("%1, %2");
//: A value proposed with the tolerance it reads with: %1 the value ("4.70 kOhms"), %2 the
//: tolerance ("±1 %").
constexpr Marked ValueAndTolerance = TINTAVEL_TR("%1 %2");
//: A value proposed with its tolerance and temperature coefficient: %1 the value ("4.70
//: kOhms"), %2 the tolerance ("±1 %"), %3 the coefficient ("50 ppm/K").
constexpr Marked ValueToleranceAndCoefficient = TINTAVEL_TR("%1 %2 %3");
// What a proposal changes, by band from the first: %1 the colour proposed, %2 the colour read, both as a
// colour stands in a sentence.
constexpr std::array<Marked, 5> BandChanges{
    //: What a proposal changes: the first band in colour %1 rather than %2 (both as they
    //: stand in a sentence: "rouge", "orange").
    TINTAVEL_TR("1er anneau %1, pas %2"),
    //: What a proposal changes: the second band in colour %1 rather than %2.
    TINTAVEL_TR("2e anneau %1, pas %2"),
    //: What a proposal changes: the third band in colour %1 rather than %2.
    TINTAVEL_TR("3e anneau %1, pas %2"),
    //: What a proposal changes: the multiplier band (the fourth) in colour %1 rather than %2.
    TINTAVEL_TR("multiplicateur %1, pas %2"),
    //: What a proposal changes: the tolerance band (the fifth) in colour %1 rather than %2.
    TINTAVEL_TR("5e anneau %1, pas %2")};
//: What a proposal changes: the bands read from the other end of the resistor.
constexpr Marked ReadBackwards = TINTAVEL_TR("lu à l'envers");
//: Said of a proposal for a typed value off its series: the standard value below it.
constexpr Marked NextBelow = TINTAVEL_TR("la valeur normalisée juste en dessous");
//: Said of a proposal for a typed value off its series: the standard value above it.
constexpr Marked NextAbove = TINTAVEL_TR("la valeur normalisée juste au-dessus");

// The colour of a band of a reading: one of its three digits, its multiplier or its tolerance.
NamedColour colourOf(const Resistance& reading, Band band)
{
    if (band < Band::Multiplier)
        return codeColour(
            static_cast<CodeDigit>(digitsOf(reading).at(static_cast<std::size_t>(band)) - '0'));
    if (band == Band::Multiplier)
        return MultiplierOptions.at(optionFor(reading.exponent)).band;
    return Tolerances.at(reading.tolerance).colour;
}

// The reading with a band in another colour, where the bands then read as a resistor.
std::optional<Resistance> repainted(const Resistance& reading, Band band, Colour colour)
{
    std::vector<Colour> bands = bandsOf(reading);
    bands.at(static_cast<std::size_t>(band)) = colour;
    const auto changed = resistanceOf(bands);
    if (!changed || !isResistor(*changed))
        return std::nullopt;
    return changed;
}

// The other colour of a pair that holds this one.
std::optional<Colour> mistakenFor(const Confusion& pair, Colour colour)
{
    if (pair.one == colour)
        return pair.other;
    if (pair.other == colour)
        return pair.one;
    return std::nullopt;
}

// A proposal that changes no band in particular.
Proposal offered(const Resistance& reading, Proposal::Kind kind)
{
    Proposal proposal{reading, kind, Band::First, {}, {}, Notation::Value, 0};
    return proposal;
}

// Which proposals come first: the tolerance band read for a tolerance at least as common
// (nothing else changes), then the others, then a tolerance band read for a rarer one.
enum class Rank { CommonerTolerance, Other, RarerTolerance };

struct Candidate {
    Proposal proposal;
    Rank rank;
    Likelihood likelihood;
    double change; // how far the value moves, in decades either way
};

Text valueOf(const Resistance& reading)
{
    return Text::unbroken(resultText(reading));
}

// The value, and the bands 5 and 6 where the proposal changes them.
Text bandsOf(const Proposal& proposal)
{
    const Resistance& reading = proposal.reading;
    const bool backwards = proposal.kind == Proposal::Kind::Backwards;
    // EIA-96 marks 1 % parts.
    const bool withTolerance =
        backwards ||
        (proposal.kind == Proposal::Kind::Misread && proposal.band == Band::Tolerance) ||
        (proposal.kind == Proposal::Kind::OtherReading &&
         (proposal.notation == Notation::Eia96 || proposal.notation == Notation::Photo));
    if (!withTolerance)
        return valueOf(reading);
    Text tolerance = Text::unbroken(toleranceText(reading.tolerance));
    if (backwards && reading.coefficient)
        return Text(ValueToleranceAndCoefficient,
                    {valueOf(reading), std::move(tolerance),
                     Text::unbroken(coefficientText(*reading.coefficient))});
    return Text(ValueAndTolerance, {valueOf(reading), std::move(tolerance)});
}

Text changeOf(const Proposal& proposal)
{
    switch (proposal.kind) {
    case Proposal::Kind::Misread:
        return Text(BandChanges.at(static_cast<std::size_t>(proposal.band)),
                    {proposal.proposed.inSentence, proposal.read.inSentence});
    case Proposal::Kind::Backwards: return ReadBackwards;
    case Proposal::Kind::Below: return NextBelow;
    case Proposal::Kind::OtherReading: return readAs(proposal.notation);
    case Proposal::Kind::Above: break;
    }
    return NextAbove;
}

Text introduction(const Resistance& reading, Proposal::Kind kind)
{
    const Text series =
        Text::verbatim(std::string(nameOf(Tolerances.at(reading.tolerance).series)));
    const bool nearest = kind == Proposal::Kind::Below || kind == Proposal::Kind::Above;
    return Text(nearest ? NearestIntroduction : MisreadIntroduction, {series});
}

} // namespace

std::vector<Proposal> misreadProposals(const Resistance& reading, std::size_t limit)
{
    if (!isResistor(reading) || isStandard(reading))
        return {};
    const long long read = milliohmsOf(reading);

    const Prevalence readPrevalence = Tolerances[reading.tolerance].prevalence;
    std::vector<Candidate> candidates;
    const auto consider = [&](const Resistance& changed, Proposal proposal, Likelihood likelihood) {
        const long long value = milliohmsOf(changed);
        if ((value == read && changed.tolerance == reading.tolerance) || !isStandard(changed))
            return;
        Rank rank = Rank::Other;
        if (proposal.kind == Proposal::Kind::Misread && proposal.band == Band::Tolerance)
            rank = Tolerances[changed.tolerance].prevalence <= readPrevalence
                       ? Rank::CommonerTolerance
                       : Rank::RarerTolerance;
        const double change = std::abs(std::log10(double(value) / double(read)));
        candidates.push_back({std::move(proposal), rank, likelihood, change});
    };
    for (const Band band :
         {Band::First, Band::Second, Band::Third, Band::Multiplier, Band::Tolerance}) {
        const NamedColour was = colourOf(reading, band);
        for (const Confusion& pair : Confusions) {
            const auto other = mistakenFor(pair, was.colour);
            const auto changed = other ? repainted(reading, band, *other) : std::nullopt;
            if (changed)
                consider(*changed,
                         {*changed, Proposal::Kind::Misread, band, was, colourOf(*changed, band),
                          Notation::Value, 0},
                         pair.likelihood);
        }
    }
    // The other end, where its tolerance is as common as the one read.
    if (const auto backward = readBackwards(reading);
        backward && Tolerances[backward->tolerance].prevalence <= readPrevalence)
        consider(*backward, offered(*backward, Proposal::Kind::Backwards), Likelihood::Sometimes);

    // Stable: between equals, the band nearer the start and the pair higher in the table.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::tie(a.rank, a.likelihood, a.change) < std::tie(b.rank, b.likelihood, b.change);
    });
    std::vector<Proposal> proposals;
    std::vector<std::pair<long long, std::size_t>> taken; // value and tolerance
    for (Candidate& candidate : candidates) {
        if (proposals.size() == limit)
            break;
        const std::pair key{milliohmsOf(candidate.proposal.reading),
                            candidate.proposal.reading.tolerance};
        if (std::find(taken.begin(), taken.end(), key) != taken.end())
            continue;
        taken.push_back(key);
        proposals.push_back(std::move(candidate.proposal));
    }
    return proposals;
}

std::vector<Proposal> nearestProposals(const Resistance& reading)
{
    if (!isResistor(reading) || isStandard(reading))
        return {};
    const auto [below, above] = *nearestStandardValues(digitsOf(reading), reading.tolerance);
    std::vector<Proposal> proposals;
    Resistance lower = reading;
    lower.significand = below;
    proposals.push_back(offered(lower, Proposal::Kind::Below));
    // Past the last value of the decade: the first of the next, a band higher.
    Resistance upper = reading;
    upper.significand = above;
    if (above == 1000) {
        upper.significand = 100;
        ++upper.exponent;
    }
    if (isResistor(upper))
        proposals.push_back(offered(upper, Proposal::Kind::Above));
    return proposals;
}

namespace {

Advice bandsAdvice(const Resistance& reading, bool typed)
{
    if (!isValid(reading))
        return {};
    if (!isResistor(reading)) {
        const MultiplierOption& multiplier = MultiplierOptions[optionFor(reading.exponent)];
        const Text colour = multiplier.band.inSentence;
        const auto backward = readBackwards(reading);
        if (!backward)
            return {Text(Beyond, {colour, multiplier.factorText()}), {}};
        return {Text(BeyondBackwards, {colour, multiplier.factorText()}),
                {offered(*backward, Proposal::Kind::Backwards)}};
    }
    const std::string digits = digitsOf(reading);
    if (!isStandard(reading)) {
        std::vector<Proposal> proposals =
            typed ? nearestProposals(reading) : misreadProposals(reading);
        if (proposals.empty())
            return {standardValueText(digits, reading.tolerance), {}};
        Text line = introduction(reading, proposals.front().kind);
        return {std::move(line), std::move(proposals)};
    }
    if (const auto backward = likelyBackwards(reading))
        return {standardValueLine(reading), {offered(*backward, Proposal::Kind::Backwards)}};
    return {standardValueText(digits, reading.tolerance), {}};
}

} // namespace

Advice adviceFor(const Resistance& reading, bool typed, const std::vector<Proposal>& otherReadings)
{
    Advice advice = bandsAdvice(reading, typed);
    if (otherReadings.empty() || !isResistor(reading))
        return advice;
    // The text's other readings first: what was typed may not mean what it read as.
    if (advice.proposals.empty())
        advice.line = Text(OtherReadings, {std::move(advice.line)});
    advice.proposals.insert(advice.proposals.begin(), otherReadings.begin(), otherReadings.end());
    if (advice.proposals.size() > MaxProposals)
        advice.proposals.resize(MaxProposals);
    return advice;
}

Text proposalText(const Proposal& proposal)
{
    if (proposal.kind == Proposal::Kind::Below || proposal.kind == Proposal::Kind::Above)
        return valueOf(proposal.reading);
    return Text(WithChange, {bandsOf(proposal), changeOf(proposal)});
}

Text proposalName(const Proposal& proposal)
{
    return Text(NamedWithChange, {bandsOf(proposal), changeOf(proposal)});
}

} // namespace tintavel
