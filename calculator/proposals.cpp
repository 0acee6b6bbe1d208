// SPDX-License-Identifier: GPL-3.0-or-later
#include "proposals.h"

#include "result_text.h"
#include "translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

namespace tintavel {
namespace {

constexpr Marked MisreadIntroduction = TINTAVEL_TR("Hors série %1 — peut-être\u00A0:");
constexpr Marked NearestIntroduction = TINTAVEL_TR("Hors série %1 — les plus proches\u00A0:");
constexpr Marked WithChange = TINTAVEL_TR("%1 (%2)");
constexpr Marked NamedWithChange = TINTAVEL_TR("%1, %2");
constexpr std::array<Marked, 4> BandChanges{
    TINTAVEL_TR("1er anneau %1, pas %2"), TINTAVEL_TR("2e anneau %1, pas %2"),
    TINTAVEL_TR("3e anneau %1, pas %2"), TINTAVEL_TR("multiplicateur %1, pas %2")};
constexpr Marked ReadBackwards = TINTAVEL_TR("lu à l'envers");
constexpr Marked NextBelow = TINTAVEL_TR("la valeur normalisée juste en dessous");
constexpr Marked NextAbove = TINTAVEL_TR("la valeur normalisée juste au-dessus");

constexpr std::size_t DigitBandCount = 3;

// The colour of a band of a reading: one of its three digits, or its multiplier.
NamedColour colourOf(const Reading& reading, std::size_t band)
{
    if (band < DigitBandCount)
        return codeColour(static_cast<CodeDigit>(reading.digits.at(band) - '0'));
    return MultiplierOptions.at(reading.option).band;
}

// The reading with a band in another colour, where that colour has a meaning there.
std::optional<Reading> repainted(const Reading& reading, std::size_t band, Colour colour)
{
    Reading changed = reading;
    if (band < DigitBandCount) {
        const auto digit = digitOfColour(colour);
        if (!digit)
            return std::nullopt;
        changed.digits.at(band) = static_cast<char>('0' + *digit);
        return changed;
    }
    const auto option = optionOfColour(colour);
    if (!option)
        return std::nullopt;
    changed.option = *option;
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
Proposal offered(const Reading& reading, Proposal::Kind kind)
{
    Proposal proposal{reading, kind, 0, {}, {}};
    return proposal;
}

struct Candidate {
    Proposal proposal;
    Likelihood likelihood;
    double change; // how far the value moves, in decades either way
    long long milliohms;
};

Text valueOf(const Reading& reading)
{
    return Text::unbroken(
        resultText(reading.digits, MultiplierOptions.at(reading.option)).value_or(Text()));
}

Text changeOf(const Proposal& proposal)
{
    switch (proposal.kind) {
    case Proposal::Kind::Misread:
        return Text(BandChanges.at(proposal.band),
                    {Text::lowered(proposal.proposed.name), Text::lowered(proposal.read.name)});
    case Proposal::Kind::Backwards: return ReadBackwards;
    case Proposal::Kind::Below: return NextBelow;
    case Proposal::Kind::Above: break;
    }
    return NextAbove;
}

} // namespace

std::vector<Proposal> misreadProposals(const Reading& reading, std::size_t limit)
{
    const auto read = milliohmsOf(reading);
    if (!read || reading.tolerance >= Tolerances.size() ||
        isStandardValue(reading.digits, reading.tolerance))
        return {};

    std::vector<Candidate> candidates;
    const auto consider = [&](const Reading& changed, Proposal proposal, Likelihood likelihood) {
        const auto value = milliohmsOf(changed);
        if (!value || *value == *read || !isStandardValue(changed.digits, changed.tolerance))
            return;
        const double change = std::abs(std::log10(double(*value) / double(*read)));
        candidates.push_back({std::move(proposal), likelihood, change, *value});
    };
    for (std::size_t band = 0; band <= DigitBandCount; ++band) {
        const NamedColour was = colourOf(reading, band);
        for (const Confusion& pair : Confusions) {
            const auto other = mistakenFor(pair, was.colour);
            const auto changed = other ? repainted(reading, band, *other) : std::nullopt;
            if (changed)
                consider(*changed,
                         {*changed, Proposal::Kind::Misread, band, was, colourOf(*changed, band)},
                         pair.likelihood);
        }
    }
    if (const auto backward = readBackwards(reading))
        consider(*backward, offered(*backward, Proposal::Kind::Backwards), Likelihood::Sometimes);

    // Stable: between equals, the band nearer the start and the pair higher in the table.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::tie(a.likelihood, a.change) < std::tie(b.likelihood, b.change);
    });
    std::vector<Proposal> proposals;
    std::vector<long long> values;
    for (Candidate& candidate : candidates) {
        if (proposals.size() == limit)
            break;
        if (std::find(values.begin(), values.end(), candidate.milliohms) != values.end())
            continue;
        values.push_back(candidate.milliohms);
        proposals.push_back(std::move(candidate.proposal));
    }
    return proposals;
}

std::vector<Proposal> nearestProposals(const Reading& reading)
{
    if (!milliohmsOf(reading) || reading.tolerance >= Tolerances.size() ||
        isStandardValue(reading.digits, reading.tolerance))
        return {};
    const auto [below, above] = *nearestStandardValues(reading.digits, reading.tolerance);
    std::vector<Proposal> proposals;
    Reading lower = reading;
    lower.digits = std::to_string(below);
    proposals.push_back(offered(lower, Proposal::Kind::Below));
    // Past the last value of the decade: the first of the next, a band higher.
    Reading upper = reading;
    upper.digits = std::to_string(above);
    if (above == 1000) {
        upper.digits = "100";
        ++upper.option;
    }
    if (upper.option < MultiplierOptions.size())
        proposals.push_back(offered(upper, Proposal::Kind::Above));
    return proposals;
}

Text proposalsIntroduction(const Reading& reading, Proposal::Kind kind)
{
    const Text series =
        Text::verbatim(std::string(nameOf(Tolerances.at(reading.tolerance).series)));
    const bool nearest = kind == Proposal::Kind::Below || kind == Proposal::Kind::Above;
    return Text(nearest ? NearestIntroduction : MisreadIntroduction, {series});
}

Text proposalText(const Proposal& proposal)
{
    if (proposal.kind == Proposal::Kind::Below || proposal.kind == Proposal::Kind::Above)
        return valueOf(proposal.reading);
    return Text(WithChange, {valueOf(proposal.reading), changeOf(proposal)});
}

Text proposalName(const Proposal& proposal)
{
    return Text(NamedWithChange, {valueOf(proposal.reading), changeOf(proposal)});
}

} // namespace tintavel
