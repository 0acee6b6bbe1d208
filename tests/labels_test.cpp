// SPDX-License-Identifier: GPL-3.0-or-later
// Labels in the core: what a label of each value carries (its value, bands on four and five
// bands, codes), lists of values as typed and series ranges, and where the labels go on a
// table of sheets (the boxes, the pages, a first label, folding, a printer's offset and
// scale), what is wrong with a sheet, and sheets as the command line names them.
#include "label_content.h"
#include "label_sheet.h"
#include "standard_values.h"
#include "tables.h"
#include "value_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tintavel {
namespace {

// The value is significand × 10^exponent ohms: ohms(470, 1) is 4700 Ω and ohms(470, -3) is 0.47 Ω.
// The tables below keep the significand at three digits, from 100 to 999. Tolerance and
// coefficient are set to the default and to none, so a result can also be compared as a whole
// Resistance.
Resistance ohms(int significand, int exponent)
{
    return Resistance{significand, exponent, DefaultTolerance, std::nullopt};
}

// The bands as the palette names them.
std::vector<std::string> names(const std::vector<NamedColour>& bands)
{
    // The bands stay in their order on the resistor, so comparing the names also checks the order
    // and the number of bands.
    std::vector<std::string> named;
    for (const NamedColour& band : bands)
        named.emplace_back(band.name.french);
    return named;
}

std::string orNone(const std::optional<std::string>& code)
{
    // A dash stands for a missing code, so one string comparison covers both a code that should be
    // there and one that should not.
    return code.value_or("-");
}

// A value, and what its label carries.
struct LabelCase {
    Resistance value;
    // With its no-break space before the unit; PrintTo also shows it as the case's name when a
    // check fails.
    const char* valueText;
    // Three digits, the multiplier, then the tolerance: for 4.7 kΩ, Jaune Violet Noir is 470,
    // Marron multiplies by 10, and the last Marron is 1 %.
    std::vector<std::string> fiveBands;
    std::vector<std::string> fourBands; // empty: no code on four bands
    // Two digits and a count of zeros: "472" is 47 followed by two zeros, 4700 Ω. Under 10 Ω an R
    // takes the place of the decimal point, as in "4R7".
    const char* threeDigits;            // "-": none
    // Three digits and a count of zeros: "4701" is 470 followed by one zero. Under 100 Ω an R
    // marks the decimal point, as in "10R0".
    const char* fourDigits;
    // A two-digit rank in the E96 series, then a letter for the multiplier: "66B" is the 66th
    // value, 475, times 10. It is "-" for 470 and 999, which are not E96 values.
    const char* eia96;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as LabelCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.valueText;
}

class LabelContents : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelContents, CarryTheValueItsBandsAndCodes)
{
    const LabelCase& c = GetParam();
    const LabelContent label = labelFor(c.value);
    EXPECT_EQ(label.value.french(), c.valueText);
    EXPECT_EQ(names(label.fiveBands), c.fiveBands);
    // An empty list on both sides means that the label carries no four-band code at all.
    EXPECT_EQ(names(label.fourBands), c.fourBands);
    EXPECT_EQ(orNone(label.threeDigitCode), c.threeDigits);
    EXPECT_EQ(orNone(label.fourDigitCode), c.fourDigits);
    EXPECT_EQ(orNone(label.eia96Code), c.eia96);
}

// A std::string, because two plain literals cannot be joined with +; the table below writes the
// same character inside its literals instead.
const std::string NoBreak = "\u00A0";

INSTANTIATE_TEST_SUITE_P(
    Values, LabelContents,
    ::testing::Values(LabelCase{ohms(470, 1),
                                "4.7\u00A0kΩ",
                                {"Jaune", "Violet", "Noir", "Marron", "Marron"},
                                {"Jaune", "Violet", "Rouge", "Or"},
                                "472",
                                "4701",
                                "-"},
                      // Three significant digits: no code on four bands, nor in three digits.
                      LabelCase{ohms(475, 1),
                                "4.75\u00A0kΩ",
                                {"Jaune", "Violet", "Vert", "Marron", "Marron"},
                                {},
                                "-",
                                "4751",
                                "66B"},
                      // Below an ohm: pink on five bands, silver on four, R for the point.
                      LabelCase{ohms(470, -3),
                                "0.47\u00A0Ω",
                                {"Jaune", "Violet", "Noir", "Rose", "Marron"},
                                {"Jaune", "Violet", "Argent", "Or"},
                                "R47",
                                "R470",
                                "-"},
                      LabelCase{ohms(470, -2),
                                "4.7\u00A0Ω",
                                {"Jaune", "Violet", "Noir", "Argent", "Marron"},
                                {"Jaune", "Violet", "Or", "Or"},
                                "4R7",
                                "4R70",
                                "-"},
                      LabelCase{ohms(100, -1),
                                "10\u00A0Ω",
                                {"Marron", "Noir", "Noir", "Or", "Marron"},
                                {"Marron", "Noir", "Noir", "Or"},
                                "100",
                                "10R0",
                                "01X"},
                      LabelCase{ohms(100, 3),
                                "100\u00A0kΩ",
                                {"Marron", "Noir", "Noir", "Orange", "Marron"},
                                {"Marron", "Noir", "Jaune", "Or"},
                                "104",
                                "1003",
                                "01D"},
                      LabelCase{ohms(150, 4),
                                "1.5\u00A0MΩ",
                                {"Marron", "Vert", "Noir", "Jaune", "Marron"},
                                {"Marron", "Vert", "Vert", "Or"},
                                "155",
                                "1504",
                                "18E"},
                      LabelCase{ohms(999, 6),
                                "999\u00A0MΩ",
                                {"Blanc", "Blanc", "Blanc", "Bleu", "Marron"},
                                {},
                                "-",
                                "9996",
                                "-"},
                      LabelCase{ohms(100, -3),
                                "0.1\u00A0Ω",
                                {"Marron", "Noir", "Noir", "Rose", "Marron"},
                                {"Marron", "Noir", "Argent", "Or"},
                                "R10",
                                "R100",
                                "01Z"},
                      LabelCase{ohms(999, 0),
                                "999\u00A0Ω",
                                {"Blanc", "Blanc", "Blanc", "Noir", "Marron"},
                                {},
                                "-",
                                "9990",
                                "-"}));

// The label shows the bands at 5 % and 1 %, whatever the tolerance and coefficient given.
TEST(LabelContent, TakesNoToleranceFromTheValue)
{
    // Given a tolerance and a coefficient of its own, so that the checks below can show neither
    // reaches the label.
    const Resistance typed{470, 1, 0, 2};
    const LabelContent label = labelFor(typed);
    // The resistance kept in the label is normalised too, not only its bands: it equals one built
    // with the default tolerance and no coefficient.
    EXPECT_EQ(label.resistance, ohms(470, 1));
    EXPECT_EQ(names(label.fiveBands).back(), "Marron");
    // A coefficient that got through would show as a sixth band.
    EXPECT_EQ(label.fiveBands.size(), 5u);
    EXPECT_EQ(names(label.fourBands).back(), "Or");
}

TEST(LabelContent, CodeLines)
{
    // The four-digit code comes first, then the three-digit one.
    EXPECT_EQ(labelFor(ohms(470, 1)).smdLine().french(), "CMS" + NoBreak + ": 4701, 472");
    // With no EIA-96 code the whole line is empty, rather than a heading with nothing after it.
    EXPECT_TRUE(labelFor(ohms(470, 1)).eia96Line().empty());
    // 475 has no three-digit code, so the separating comma goes with it.
    EXPECT_EQ(labelFor(ohms(475, 1)).smdLine().french(), "CMS" + NoBreak + ": 4751");
    EXPECT_EQ(labelFor(ohms(475, 1)).eia96Line().french(), "EIA-96" + NoBreak + ": 66B");
}

// The value in the language's decimal sign, with its unit on the same line.
TEST(LabelContent, ValueInTheLanguagesDecimalSign)
{
    // The translation function hands back the French text unchanged, so the decimal sign is the
    // only thing that can differ from the French rendering.
    const Text::Language german{[](const Marked& m) { return std::string(m.french); }, "de", ","};
    EXPECT_EQ(labelFor(ohms(470, 1)).value.render(german), "4,7" + NoBreak + "kΩ");
}

// Under each band a label prints its colour's mark: every colour's differs from the others'.
TEST(LabelContent, EachColourMarkedApart)
{
    // A set drops duplicates, so two colours sharing a mark would leave it smaller than the count
    // expected below.
    std::set<std::string_view> marks;
    for (const DigitColourRow& row : DigitColours)
        marks.insert(row.mark.french);
    // These three stand for no digit, so they are added to the digit colours by hand; the 3 in the
    // count below has to follow this list.
    for (const NamedColour& metal : {Gold, Silver, Pink})
        marks.insert(metal.mark.french);
    EXPECT_EQ(marks.size(), DigitColours.size() + 3);
    // Tolerances and multipliers are checked for a mark only, not for a distinct one, since the
    // same colour may serve in several tables.
    for (const Tolerance& tolerance : Tolerances)
        EXPECT_FALSE(tolerance.colour.mark.french.empty());
    for (const MultiplierOption& option : MultiplierOptions)
        EXPECT_FALSE(option.band.mark.french.empty());
}

// A list as typed, and the values it reads as (significand, exponent), with how many of its
// texts are none.
struct ListCase {
    const char* typed;
    // In the order the list gives them. Tolerance and coefficient are left out here, as the test
    // checks them the same way for every value.
    std::vector<std::pair<int, int>> values;
    // Only the number of refusals; their wording is checked in RefusalsQuoteWhatWasTyped.
    std::size_t refused;
    // Has a default so that rows which don't depend on the style can leave it out. It matters for
    // "1,5k 2.2k": DecimalComma reads both values, while DecimalPoint refuses the first.
    NumberStyle style = NumberStyle::DecimalComma;
};

// The quotes make an empty list, or spaces at either end, visible in a failure message.
void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class ValueLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(ValueLists, ReadAsTheValueFieldReadsEachValue)
{
    const ListCase& c = GetParam();
    const ValueList list = readValueList(c.typed, c.style);
    std::vector<std::pair<int, int>> read;
    for (const Resistance& value : list.values) {
        read.emplace_back(value.significand, value.exponent);
        // A tolerance typed with a value, such as "±1 %", is accepted as part of its text but not
        // kept, and likewise a coefficient such as "25ppm". The values come out as if typed bare.
        EXPECT_EQ(value.tolerance, DefaultTolerance);
        EXPECT_FALSE(value.coefficient);
    }
    EXPECT_EQ(read, c.values);
    EXPECT_EQ(list.refusals.size(), c.refused);
}

// "E12:10-100" gives thirteen values: the twelve from 10 to 82 and the upper bound, which is {100,
// 0} and not {1000, -1}, as significands stay at three digits. "E96:102-100" has its bounds
// reversed and still comes out lowest first. "E24:4k6-4k8" holds only 4k7, while "E24:4k8-4k9"
// holds nothing and counts as a refusal rather than as an empty success. A refused range does not
// stop the reading: "E12:x-1M 4k7" still gives 4k7.
INSTANTIATE_TEST_SUITE_P(
    Typed, ValueLists,
    ::testing::Values(ListCase{"4k7 10k 1M5 0R47", {{470, 1}, {100, 2}, {150, 4}, {470, -3}}, 0},
                      ListCase{"", {}, 0}, ListCase{"  4k7\t\t10k  ", {{470, 1}, {100, 2}}, 0},
                      // Semicolons and line breaks part values too.
                      ListCase{"4k7;10k\n1M5\r\n220R", {{470, 1}, {100, 2}, {150, 4}, {220, 0}}, 0},
                      // A unit, tolerance or coefficient apart stays with its value.
                      ListCase{"4,7 kΩ 2k2", {{470, 1}, {220, 1}}, 0},
                      ListCase{"4k7 ±1 % 2k2", {{470, 1}, {220, 1}}, 0},
                      ListCase{"10k 0.25% 25ppm", {{100, 2}}, 0},
                      // A number that reads on its own is a value of its own.
                      ListCase{"4 700", {{400, -2}, {700, 0}}, 0},
                      // What is no value is named, the others read.
                      ListCase{"4k7 abc 1M", {{470, 1}, {100, 4}}, 1},
                      ListCase{"4k7 kΩ", {{470, 1}}, 1}, ListCase{"1G 0 -1 1m", {}, 4},
                      // The region's number style, as the value field reads with it.
                      ListCase{"1,5k 2.2k", {{220, 1}}, 1, NumberStyle::DecimalPoint},
                      ListCase{"1,5k 2.2k", {{150, 1}, {220, 1}}, 0, NumberStyle::DecimalComma},
                      // Series ranges, both bounds included, in either order.
                      ListCase{"E12:10-100",
                               {{100, -1},
                                {120, -1},
                                {150, -1},
                                {180, -1},
                                {220, -1},
                                {270, -1},
                                {330, -1},
                                {390, -1},
                                {470, -1},
                                {560, -1},
                                {680, -1},
                                {820, -1},
                                {100, 0}},
                               0},
                      ListCase{"e96:102-100 4k7", {{100, 0}, {102, 0}, {470, 1}}, 0},
                      ListCase{"E24:4k6-4k8", {{470, 1}}, 0}, ListCase{"E24:4k8-4k9", {}, 1},
                      ListCase{"E7:10-1M", {}, 1}, ListCase{"E12:10", {}, 1},
                      ListCase{"E12:10-20-30", {}, 1}, ListCase{"E12:10-10G", {}, 1},
                      ListCase{"E12:x-1M 4k7", {{470, 1}}, 1}));

// Every value of a series over its whole range, lowest first, each once.
TEST(ValueList, SeriesRangesHoldEveryValueOnce)
{
    for (const Series series : AllSeries) {
        const std::vector<Resistance> all = seriesValues(series, ohms(100, -3), ohms(999, 6));
        // From 0.1 Ω to 999 MΩ the exponent runs from -3 to 6, which makes ten decades, each
        // holding the whole series once.
        EXPECT_EQ(all.size(), valuesOf(series).size() * 10) << nameOf(series);
        for (std::size_t i = 1; i < all.size(); ++i)
            EXPECT_LT(milliohmsOf(all[i - 1]), milliohmsOf(all[i]));
    }
    // Five decades of twelve values from 10 Ω make 60, and the upper bound, 1 MΩ, is the 61st.
    EXPECT_EQ(readValueList("E12:10-1M").values.size(), 61u);
    EXPECT_EQ(seriesNamed("e192"), Series::E192);
    EXPECT_FALSE(seriesNamed("E6"));
}

// What a refusal says, quoting what was typed.
TEST(ValueList, RefusalsQuoteWhatWasTyped)
{
    // Gives an empty string when nothing was refused, since front() on an empty list is undefined.
    // The searches below then find nothing, and the test fails instead of crashing.
    const auto first = [](const char* typed) {
        const ValueList list = readValueList(typed);
        return list.refusals.empty() ? std::string() : list.refusals.front().french();
    };
    EXPECT_NE(first("4k7 abc").find("abc"), std::string::npos);
    // An unknown series is answered with the names of those that exist, so this text changes if a
    // series is added.
    EXPECT_NE(first("E7:10-1M").find("E12, E24, E48, E96, E192"), std::string::npos);
    // The range is well formed here but holds no value of the series, which has a message of its
    // own.
    EXPECT_NE(first("E24:4k8-4k9").find("aucune valeur"), std::string::npos);
    EXPECT_NE(first("E12:10-10G").find("10G"), std::string::npos);
}

// A sheet, how many labels and how, and where some of them go.
struct Placed {
    std::size_t index; // in the order printed
    // The value in it is the label's index among the values laid out, not a resistance.
    LabelBox box;
};

struct LayoutCase {
    const char* name;
    Sheet sheet;
    // How many labels to place; the layout needs only their number, not what they carry.
    std::size_t values;
    SheetOptions options;
    int pages;
    // Twice the number of values when folding, since each label is then printed with a turned
    // copy.
    std::size_t boxes;
    // A sample only, chosen at corners, page breaks and pairs; the test checks every box for
    // staying on the page and for not sharing a place.
    std::vector<Placed> placed;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr double Inch = MillimetresPerInch;

// One's own sheet: 24 labels of 70 x 37 mm edge to edge on A4.
constexpr Sheet Own{"", A4Paper, 210, 297, 70, 37, 3, 8, 0, 0, 70, 37};

// The parameters are not in the order of SheetOptions' fields: the first label and folding come
// first, so that most rows can leave out the offsets and the scale.
SheetOptions options(int first = 1, bool fold = false, double x = 0, double y = 0, double scale = 1)
{
    return {x, y, scale, first, fold};
}

LabelBox at(int page, double x, double y, double width, double height, std::size_t value,
            bool turned = false)
{
    return {page, x, y, width, height, value, turned};
}

class SheetLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayouts, PutEachLabelInItsBox)
{
    const LayoutCase& c = GetParam();
    // The placing is only checked for sheets that sheetProblem accepts, so a mistaken row stops
    // here with the problem in words.
    ASSERT_TRUE(sheetProblem(c.sheet, c.options).empty())
        << sheetProblem(c.sheet, c.options).french();
    const SheetLayout layout = layOut(c.sheet, c.values, c.options);
    EXPECT_EQ(layout.pages, c.pages);
    // Fatal, because a wrong number of boxes would make the comparisons by index below
    // meaningless.
    ASSERT_EQ(layout.boxes.size(), c.boxes);
    for (const Placed& placed : c.placed) {
        // Guards the indexing on the next line against a row that names a box beyond the last one.
        ASSERT_LT(placed.index, layout.boxes.size());
        const LabelBox& box = layout.boxes[placed.index];
        EXPECT_EQ(box.page, placed.box.page) << placed.index;
        // Positions come from sums and products of decimals such as 6.46 and 1.01, which are not
        // exact in binary, so they are compared within a tiny margin.
        EXPECT_NEAR(box.x, placed.box.x, 1e-9) << placed.index;
        EXPECT_NEAR(box.y, placed.box.y, 1e-9) << placed.index;
        EXPECT_NEAR(box.width, placed.box.width, 1e-9) << placed.index;
        EXPECT_NEAR(box.height, placed.box.height, 1e-9) << placed.index;
        EXPECT_EQ(box.value, placed.box.value) << placed.index;
        EXPECT_EQ(box.turned, placed.box.turned) << placed.index;
    }
    // No two labels of a page in one box, every one on the page.
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const LabelBox& a = layout.boxes[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, c.sheet.pageWidth + 1e-9);
        EXPECT_LE(a.y + a.height, c.sheet.pageHeight + 1e-9);
        for (std::size_t j = i + 1; j < layout.boxes.size(); ++j) {
            const LabelBox& b = layout.boxes[j];
            // Comparing corners is enough: boxes on one page have the same size and lie on one
            // grid, and sheetProblem has already refused a pitch smaller than the label.
            EXPECT_FALSE(a.page == b.page && std::abs(a.x - b.x) < 1e-9 &&
                         std::abs(a.y - b.y) < 1e-9)
                << i << " and " << j;
        }
    }
}

// Cells fill row by row. On L7157, index 32 is row 10, column 2, counted from zero: x = 6.46 + 2 ×
// 66.54 = 139.54, y = 14 + 10 × 24.3 = 257. Scaling comes before the offset, so 139.54 becomes
// 139.54 × 0.99 - 1. When folding, the turned copy comes just before its label in the list, and a
// page holds 5 pairs of rows × 3 columns = 15 labels, so the sixteenth starts page 1. Starting at
// label 31 leaves page 0 blank but still counted, hence two pages.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetLayouts,
    ::testing::Values(
        LayoutCase{"L7157 full",
                   AveryL7157,
                   33,
                   options(),
                   1,
                   33,
                   {{0, at(0, 6.46, 14.0, 64, 24.3, 0)},
                    {1, at(0, 73.0, 14.0, 64, 24.3, 1)},
                    {3, at(0, 6.46, 38.3, 64, 24.3, 3)},
                    {32, at(0, 139.54, 257.0, 64, 24.3, 32)}}},
        LayoutCase{"L7157 onto a second page",
                   AveryL7157,
                   34,
                   options(),
                   2,
                   34,
                   {{33, at(1, 6.46, 14.0, 64, 24.3, 33)}}},
        LayoutCase{"L7157 none", AveryL7157, 0, options(), 0, 0, {}},
        LayoutCase{"L7157 partly used",
                   AveryL7157,
                   3,
                   options(32),
                   2,
                   3,
                   {{0, at(0, 73.0, 257.0, 64, 24.3, 0)},
                    {1, at(0, 139.54, 257.0, 64, 24.3, 1)},
                    {2, at(1, 6.46, 14.0, 64, 24.3, 2)}}},
        LayoutCase{"5260 full",
                   Avery5260,
                   30,
                   options(),
                   1,
                   30,
                   {{0, at(0, 0.1875 * Inch, 0.5 * Inch, 2.625 * Inch, Inch, 0)},
                    {29, at(0, 5.6875 * Inch, 9.5 * Inch, 2.625 * Inch, Inch, 29)}}},
        LayoutCase{"5260 three pages",
                   Avery5260,
                   61,
                   options(),
                   3,
                   61,
                   {{60, at(2, 0.1875 * Inch, 0.5 * Inch, 2.625 * Inch, Inch, 60)}}},
        LayoutCase{"own sheet",
                   Own,
                   25,
                   options(),
                   2,
                   25,
                   {{23, at(0, 140, 259, 70, 37, 23)}, {24, at(1, 0, 0, 70, 37, 24)}}},
        // The printer's offset moves everything; its scale is about the page's corner.
        LayoutCase{"L7157 offset",
                   AveryL7157,
                   2,
                   options(1, false, 1.5, -2),
                   1,
                   2,
                   {{0, at(0, 7.96, 12.0, 64, 24.3, 0)}, {1, at(0, 74.5, 12.0, 64, 24.3, 1)}}},
        LayoutCase{"L7157 scaled",
                   AveryL7157,
                   1,
                   options(1, false, 0, 0, 1.01),
                   1,
                   1,
                   {{0, at(0, 6.46 * 1.01, 14.0 * 1.01, 64 * 1.01, 24.3 * 1.01, 0)}}},
        LayoutCase{"L7157 offset and scaled",
                   AveryL7157,
                   33,
                   options(1, false, -1, 1, 0.99),
                   1,
                   33,
                   {{32, at(0, 139.54 * 0.99 - 1, 257.0 * 0.99 + 1, 64 * 0.99, 24.3 * 0.99, 32)}}},
        // Folded: each label's copy turned in the row above it.
        LayoutCase{"L7157 folded",
                   AveryL7157,
                   4,
                   options(1, true),
                   1,
                   8,
                   {{0, at(0, 6.46, 14.0, 64, 24.3, 0, true)},
                    {1, at(0, 6.46, 38.3, 64, 24.3, 0)},
                    {2, at(0, 73.0, 14.0, 64, 24.3, 1, true)},
                    {3, at(0, 73.0, 38.3, 64, 24.3, 1)},
                    {6, at(0, 6.46, 62.6, 64, 24.3, 3, true)},
                    {7, at(0, 6.46, 86.9, 64, 24.3, 3)}}},
        // Five pairs of rows on eleven: the last row stays blank.
        LayoutCase{"L7157 folded onto a second page",
                   AveryL7157,
                   16,
                   options(1, true),
                   2,
                   32,
                   {{28, at(0, 139.54, 208.4, 64, 24.3, 14, true)},
                    {29, at(0, 139.54, 232.7, 64, 24.3, 14)},
                    {30, at(1, 6.46, 14.0, 64, 24.3, 15, true)},
                    {31, at(1, 6.46, 38.3, 64, 24.3, 15)}}},
        LayoutCase{"L7157 folded from the fifth label",
                   AveryL7157,
                   3,
                   options(5, true),
                   1,
                   6,
                   {{0, at(0, 73.0, 38.3, 64, 24.3, 0, true)},
                    {1, at(0, 73.0, 62.6, 64, 24.3, 0)},
                    {4, at(0, 6.46, 86.9, 64, 24.3, 2, true)},
                    {5, at(0, 6.46, 111.2, 64, 24.3, 2)}}},
        // The first label on the last row leaves no room for a pair on that sheet.
        LayoutCase{"L7157 folded from the last row",
                   AveryL7157,
                   1,
                   options(31, true),
                   2,
                   2,
                   {{0, at(1, 6.46, 14.0, 64, 24.3, 0, true)}}}));

// What is wrong with a sheet printed so, in the words the user reads.
struct ProblemCase {
    const char* name;
    Sheet sheet;
    SheetOptions options;
    // The full French message, figures included, so a change of wording or of number format has to
    // be made here too.
    const char* problem; // empty: none
};

void PrintTo(const ProblemCase& c, std::ostream* out)
{
    *out << c.name;
}

class SheetProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(SheetProblems, AreNamed)
{
    const ProblemCase& c = GetParam();
    EXPECT_EQ(sheetProblem(c.sheet, c.options).french(), c.problem);
}

// These helpers take the sheet by value and change the copy, so the shared sheet constants stay as
// they are.
Sheet with(Sheet sheet, int columns, double pitchX)
{
    sheet.columns = columns;
    sheet.pitchX = pitchX;
    return sheet;
}

Sheet rows(Sheet sheet, int count)
{
    sheet.rows = count;
    return sheet;
}

Sheet labelWidth(Sheet sheet, double width)
{
    sheet.labelWidth = width;
    return sheet;
}

// The last column of L7157 ends at 139.54 + 64 = 203.54 mm, so an offset of 6.46 just reaches the
// 210 mm edge and is allowed, while 6.5 goes past it. Some rows also fix which problem is named
// first. A thousand columns at a 0.2 mm pitch would overlap too, but are reported as an impossible
// sheet. A scale of 1.5 would also push the labels off the page, but the scale is what gets named.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetProblems,
    ::testing::Values(
        ProblemCase{"L7157", AveryL7157, options(), ""},
        ProblemCase{"5260", Avery5260, options(), ""}, ProblemCase{"own", Own, options(24), ""},
        ProblemCase{"to the right edge", AveryL7157, options(1, false, 6.46), ""},
        ProblemCase{"a little larger", AveryL7157, options(1, false, 0, 0, 1.01), ""},
        ProblemCase{"past the left edge", AveryL7157, options(1, false, -6.5),
                    "Les étiquettes sortent de la page (210 × 297 mm)."},
        ProblemCase{"past the right edge", AveryL7157, options(1, false, 6.5),
                    "Les étiquettes sortent de la page (210 × 297 mm)."},
        ProblemCase{"past the bottom", AveryL7157, options(1, false, 0, 0, 1.06),
                    "Les étiquettes sortent de la page (210 × 297 mm)."},
        ProblemCase{"four columns on A4", with(AveryL7157, 4, 66.54), options(),
                    "Les étiquettes sortent de la page (210 × 297 mm)."},
        ProblemCase{"over one another", with(AveryL7157, 3, 60), options(),
                    "Les étiquettes se chevauchent : leur pas (60 × 24.3 mm) est plus petit "
                    "qu'elles (64 × 24.3 mm)."},
        ProblemCase{"no column", with(AveryL7157, 0, 66.54), options(),
                    "Planche impossible : il lui faut de une à cent colonnes et rangées "
                    "d'étiquettes, de tailles positives."},
        ProblemCase{"a thousand columns", with(AveryL7157, 1000, 0.2), options(),
                    "Planche impossible : il lui faut de une à cent colonnes et rangées "
                    "d'étiquettes, de tailles positives."},
        ProblemCase{"no width", labelWidth(AveryL7157, 0), options(),
                    "Planche impossible : il lui faut de une à cent colonnes et rangées "
                    "d'étiquettes, de tailles positives."},
        ProblemCase{"scale too large", AveryL7157, options(1, false, 0, 0, 1.5),
                    "L'échelle 1.5 n'est pas entre 0.8 et 1.2."},
        ProblemCase{"first beyond", AveryL7157, options(34),
                    "La première étiquette demandée (34) n'est pas sur la planche, qui en a 33."},
        ProblemCase{"first before", AveryL7157, options(0),
                    "La première étiquette demandée (0) n'est pas sur la planche, qui en a 33."},
        ProblemCase{"folded on one row", rows(AveryL7157, 1), options(1, true),
                    "Pour plier, il faut au moins deux rangées d'étiquettes."}));

// Sheets as the command line names them.
struct NamedSheetCase {
    const char* text;
    // Nothing when the text is to be refused.
    std::optional<Sheet> sheet;
};

void PrintTo(const NamedSheetCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class NamedSheets : public ::testing::TestWithParam<NamedSheetCase> {};

TEST_P(NamedSheets, ReadAsTheCommandLineWritesThem)
{
    EXPECT_EQ(sheetNamed(GetParam().text), GetParam().sheet);
}

// A sheet given by its measurements has no name, so the name is cleared before such a sheet is
// compared with a known one.
Sheet own(Sheet like)
{
    like.name = {};
    return like;
}

// The paper's name and its two sizes are replaced together, since one left over from the old page
// would describe a different paper; a page given only by its size has an empty paper name.
Sheet onPage(Sheet sheet, Marked paper, double width, double height)
{
    sheet.paper = paper;
    sheet.pageWidth = width;
    sheet.pageHeight = height;
    return sheet;
}

// The parts are the label's size, columns by rows, the left and top margins, the horizontal and
// vertical pitch, then the page, which is A4 when left out. The comma separates numbers as well as
// parts, so "24,3" gives one number too many and the text is refused. Spaces are optional, and x,
// X and × are alike. Fractional counts, inches and negative margins are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, NamedSheets,
    ::testing::Values(
        NamedSheetCase{"L7157", AveryL7157}, NamedSheetCase{"l7157", AveryL7157},
        NamedSheetCase{"Avery L7157", AveryL7157}, NamedSheetCase{" 5260 ", Avery5260},
        NamedSheetCase{"64 x 24.3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm", own(AveryL7157)},
        NamedSheetCase{"64×24.3mm,3X11,6.46,14mm,66.54,24.3mm", own(AveryL7157)},
        NamedSheetCase{"70 x 37 mm, 3 x 8, 0,0 mm, 70,37 mm, A4", Own},
        NamedSheetCase{
            "64 x 24.3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm, letter",
            onPage(own(AveryL7157), LetterPaper, Avery5260.pageWidth, Avery5260.pageHeight)},
        NamedSheetCase{"64 x 24.3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm, 220 x 300 mm",
                       onPage(own(AveryL7157), {}, 220, 300)},
        NamedSheetCase{"L7158", std::nullopt},
        // A decimal comma reads as two numbers.
        NamedSheetCase{"64 x 24,3 mm, 3 x 11, 6.46,14 mm, 66.54,24.3 mm", std::nullopt},
        NamedSheetCase{"64 x 24.3 mm, 3.5 x 11, 6.46,14 mm, 66.54,24.3 mm", std::nullopt},
        NamedSheetCase{"64 x 24.3 in, 3 x 11, 6.46,14 mm, 66.54,24.3 mm", std::nullopt},
        NamedSheetCase{"64 x 24.3 mm, 3 x 11, -6,14 mm, 66.54,24.3 mm", std::nullopt},
        NamedSheetCase{"", std::nullopt}));

// Trailing zeros and a bare decimal point are dropped, so 210 stays "210" and 24.3 does not become
// "24.30". 4.7625 loses what lies past the second decimal and gives "4.76". The sign is always a
// point, which is why the French messages above read "24.3".
TEST(Millimetres, WrittenToAHundredth)
{
    EXPECT_EQ(millimetres(24.3), "24.3");
    EXPECT_EQ(millimetres(66.54), "66.54");
    EXPECT_EQ(millimetres(4.7625), "4.76");
    EXPECT_EQ(millimetres(210), "210");
    EXPECT_EQ(millimetres(0), "0");
    EXPECT_EQ(millimetres(-1.5), "-1.5");
    EXPECT_EQ(millimetres(0.05), "0.05");
}

} // namespace
} // namespace tintavel
