// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_silhouette.h"

#include "photo_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tintavel::photo {
namespace {

// Finds where a body lies along a rough line in a photo by telling its samples from what lies on
// either side of it. Both public searches lay a pixel grid along their line, classify its samples,
// give up where hasSilhouette refuses, then measure the body's section in each column and walk
// outwards from the middle to its two ends. silhouetteAxis also fits a line through the sections'
// middles and repeats the work in the frame of the axis just found, while silhouetteEnds keeps the
// axis it is given. No state outlives a call.
enum class Seen : std::uint8_t { Around, Body, Outside };

// The photo in a frame along a line, a sample a pixel, each sample as the body or not: unlike
// what lies beside the body at that place on that side.
struct Grid {
    Point origin; // the line's first end
    Frame frame;
    int firstAt = 0; // the first column's place along the line, and the first row's across it
    int firstAcross = 0;
    int columns = 0;
    int rows = 0;
    std::vector<Seen> seen;
    double contrast = 0; // how unlike what lies beside it the body's middle typically is, ΔE
    double texture = 0;  // how unlike its own median what lies beside it mostly is

    // Samples are stored column after column, in the same order as `index` in classify. There is
    // no range check, so callers keep column and row inside the grid.
    Seen at(int column, int row) const
    {
        return seen[static_cast<std::size_t>(column) * static_cast<std::size_t>(rows) +
                    static_cast<std::size_t>(row)];
    }
    Point place(double alongLine, double acrossLine) const
    {
        return photo::along(photo::along(origin, frame.along, alongLine), frame.across, acrossLine);
    }
};

// The frame reaches `margin` pixels past either end of the line.
Grid classify(const Sampler& sampler, Point first, Point second, double half, double margin,
              const SilhouetteParameters& parameters)
{
    Grid grid;
    grid.origin = first;
    grid.frame = frameOf(first, second);
    const double length = grid.frame.length;
    grid.firstAt = static_cast<int>(std::floor(-margin));
    const int lastAt = static_cast<int>(std::ceil(length + margin));
    // The grid must hold the whole band beside the body on both sides. With a half width of 12 and
    // the default 2.2, reach is ceil(26.4) + 1 = 28, which makes 57 rows with the line itself in
    // row 28.
    const int reach = static_cast<int>(std::ceil(parameters.besideTo * half)) + 1;
    grid.firstAcross = -reach;
    grid.columns = lastAt - grid.firstAt + 1;
    grid.rows = 2 * reach + 1;
    const std::size_t size =
        static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
    std::vector<Lab> colours(size);
    // A place where the sampler gives no colour stays Outside. The loops below skip such samples,
    // so the default colour left there is never compared as if the photo had shown it.
    grid.seen.assign(size, Seen::Outside);
    const auto index = [&grid](int c, int r) {
        return static_cast<std::size_t>(c) * static_cast<std::size_t>(grid.rows) +
               static_cast<std::size_t>(r);
    };
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r) {
            const Point p = grid.place(grid.firstAt + c, grid.firstAcross + r);
            if (const auto linear = sampler.at(p.x, p.y)) {
                colours[index(c, r)] = toLab(*linear);
                // Around means only that the photo has a sample here, until the last loop of this
                // function splits these samples into Around and Body.
                grid.seen[index(c, r)] = Seen::Around;
            }
        }
    // What lies beside the body on either side, at each place: the median of a band beside it,
    // over a stretch along it.
    const int besideFrom = static_cast<int>(std::floor(parameters.besideFrom * half));
    std::vector<Lab> column, sideOf[2];
    for (int side = 0; side < 2; ++side) {
        std::vector<Lab> medians(static_cast<std::size_t>(grid.columns));
        for (int c = 0; c < grid.columns; ++c) {
            column.clear();
            for (int k = besideFrom; k <= reach; ++k) {
                const int r = reach + (side == 0 ? -k : k);
                if (grid.seen[index(c, r)] != Seen::Outside)
                    column.push_back(colours[index(c, r)]);
            }
            medians[static_cast<std::size_t>(c)] = column.empty() ? Lab{} : medianOf(column);
        }
        const int stretch = std::max(1, static_cast<int>(parameters.besideStretch * length));
        sideOf[side].resize(medians.size());
        for (int c = 0; c < grid.columns; ++c) {
            // Reads the columns' own medians, not those already smoothed, so the result does not
            // depend on the order in which columns are visited.
            column.assign(medians.begin() + std::max(0, c - stretch),
                          medians.begin() + std::min(grid.columns, c + stretch + 1));
            sideOf[side][static_cast<std::size_t>(c)] = medianOf(column);
        }
    }
    // Samples in the line's own row are compared with side 1. Entries off the photo keep 0, and
    // the loops that read departures leave them out.
    std::vector<double> departure(size, 0.0);
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r)
            if (grid.seen[index(c, r)] != Seen::Outside)
                departure[index(c, r)] = departureFrom(
                    colours[index(c, r)], sideOf[r < reach ? 0 : 1][static_cast<std::size_t>(c)],
                    parameters.shadowLightness);
    // The body's middle: how far it departs from what lies beside it.
    std::vector<double> middle;
    const int within = std::max(1, static_cast<int>(parameters.middleWidth * half));
    for (int c = 0; c < grid.columns; ++c) {
        const double t = grid.firstAt + c;
        if (t < parameters.middleFrom * length || t > parameters.middleTo * length)
            continue;
        for (int r = reach - within; r <= reach + within; ++r)
            if (grid.seen[index(c, r)] != Seen::Outside)
                middle.push_back(departure[index(c, r)]);
    }
    // With no sample in the middle stretch the median is 0, which hasSilhouette refuses under the
    // default least contrast.
    grid.contrast = median(middle);
    // What lies beside the body departs from its own median too (wood's grain, a textured
    // card): the body must depart more.
    std::vector<double> beside;
    for (int c = 0; c < grid.columns; ++c)
        for (int k = besideFrom; k <= reach; ++k)
            for (const int r : {reach - k, reach + k})
                if (grid.seen[index(c, r)] != Seen::Outside)
                    beside.push_back(departure[index(c, r)]);
    grid.texture = quantile(beside, parameters.textureQuantile);
    // The strictest of the three limits decides. With the defaults, a contrast of 40 and a texture
    // of 9 give max(6, 16, 9) = 16; a texture of 20 would raise it to 20, and a contrast of 12
    // asks for only 4.8, so the floor of 6 holds.
    const double threshold = std::max(
        {parameters.leastDeparture, parameters.departureShare * grid.contrast, grid.texture});
    for (std::size_t i = 0; i < size; ++i)
        if (grid.seen[i] != Seen::Outside)
            grid.seen[i] = departure[i] >= threshold ? Seen::Body : Seen::Around;
    return grid;
}

// The body's section across each column: the run through the line of samples of the body,
// short runs of what lies around within it bridged.
struct Width {
    double low = 0; // across the line
    double high = 0;
    bool found = false;

    double width() const { return found ? high - low + 1 : 0; }
    double middle() const { return (low + high) / 2; }
};

std::vector<Width> widths(const Grid& grid, double gap)
{
    std::vector<Width> all(static_cast<std::size_t>(grid.columns));
    const int centre = -grid.firstAcross;
    const int bridged = std::max(1, static_cast<int>(std::lround(gap)));
    for (int c = 0; c < grid.columns; ++c) {
        // A column whose sample on the line is not the body's stays not found, with width 0, even
        // if the body shows further across. endsOf can step over a run of such columns.
        if (grid.at(c, centre) != Seen::Body)
            continue;
        const auto reach = [&](int step) {
            // Only samples of the body move `last`, so a run that is never closed by more body
            // adds nothing to the width. Samples off the photo count towards the run like those
            // around the body.
            int last = centre;
            int run = 0;
            for (int r = centre + step; r >= 0 && r < grid.rows; r += step) {
                const Seen s = grid.at(c, r);
                if (s == Seen::Body) {
                    last = r;
                    run = 0;
                } else if (++run > bridged) {
                    break;
                }
            }
            return last;
        };
        Width& w = all[static_cast<std::size_t>(c)];
        // The section contains the line, so low is at most 0 and high at least 0. Both rows at its
        // edges belong to it: from -12 to 12 it is 25 pixels wide.
        w.low = reach(-1) - centre;
        w.high = reach(+1) - centre;
        w.found = true;
    }
    return all;
}

struct Line {
    double offset = 0; // across the frame at its first end, rising by `slope` a pixel along
    double slope = 0;
    double width = 0;
};

// Fits the body's middle line by least squares over the columns from `from` to `to`, in pixels
// along the frame. Gives none when fewer than four columns are found there, or when fewer than
// four points remain before either fit.
std::optional<Line> fitMiddles(const Grid& grid, const std::vector<Width>& all, double from,
                               double to, const SilhouetteParameters& parameters)
{
    std::vector<double> typical;
    for (int c = 0; c < grid.columns; ++c) {
        const double t = grid.firstAt + c;
        if (t >= from && t <= to && all[static_cast<std::size_t>(c)].found)
            typical.push_back(all[static_cast<std::size_t>(c)].width());
    }
    if (typical.size() < 4)
        return std::nullopt;
    Line line;
    line.width = median(typical);
    // Columns much narrower or wider than the median, such as a lead or a merged shadow, would
    // pull the middles aside. With a typical width of 24 and the default share, widths from 15.6
    // to 32.4 are kept.
    std::vector<std::pair<double, double>> points;
    for (int c = 0; c < grid.columns; ++c) {
        const double t = grid.firstAt + c;
        const Width& w = all[static_cast<std::size_t>(c)];
        if (t >= from && t <= to && w.found &&
            std::abs(w.width() - line.width) <= parameters.unlikeWidth * line.width)
            points.push_back({t, w.middle()});
    }
    // The first fit serves to find the outlying middles, and the second, made without them, is the
    // one returned.
    for (int round = 0; round < 2; ++round) {
        if (points.size() < 4)
            return std::nullopt;
        double st = 0, sm = 0;
        for (const auto& [t, m] : points) {
            st += t;
            sm += m;
        }
        const double n = static_cast<double>(points.size());
        const double mt = st / n, mm = sm / n;
        double stt = 0, stm = 0;
        for (const auto& [t, m] : points) {
            stt += (t - mt) * (t - mt);
            stm += (t - mt) * (m - mm);
        }
        line.slope = stt > 0 ? stm / stt : 0;
        // Moves the fit from the points' mean back to place 0, so that offset + slope * t gives
        // the middle at any place t of this frame.
        line.offset = mm - line.slope * mt;
        std::vector<double> residuals;
        for (const auto& [t, m] : points)
            residuals.push_back(std::abs(m - line.offset - line.slope * t));
        // The floor of one pixel keeps ordinary rounding of the edges when the middles lie almost
        // exactly on a line. A median residual of 0.2 gives 1, one of 0.6 gives 1.5.
        const double spread = std::max(1.0, 2.5 * median(residuals));
        std::erase_if(points, [&](const std::pair<double, double>& p) {
            return std::abs(p.second - line.offset - line.slope * p.first) > spread;
        });
    }
    return line;
}

// Each end along the frame: from `middle` outwards as long as the width is a body's (past a
// gap only where the body's full width resumes: a band the colour of what lies beside it),
// placed where the width crosses the tip's between the last place of the body and the next.
std::pair<double, double> endsOf(const Grid& grid, const std::vector<Width>& all, double middle,
                                 double width, double length,
                                 const SilhouetteParameters& parameters)
{
    const double tip = parameters.tip * width;
    const int mostGap = std::max(2, static_cast<int>(parameters.endGap * length));
    // The walk takes this column as the body's without testing it, so `middle` should lie well
    // within the body. The clamp keeps it inside the grid.
    const int start =
        std::clamp(static_cast<int>(std::lround(middle)) - grid.firstAt, 0, grid.columns - 1);
    const auto widthAt = [&](int c) {
        return c >= 0 && c < grid.columns ? all[static_cast<std::size_t>(c)].width() : 0.0;
    };
    const auto endFrom = [&](int step) {
        int last = start;
        int run = 0;
        for (int c = start + step; c >= 0 && c < grid.columns; c += step) {
            const double w = widthAt(c);
            // Next to the body any width down to the tip's continues it, which follows a rounded
            // cap. After a gap the width must be near the full one, by default 0.65 of it, so that
            // a lead beyond the cap does not prolong the body.
            if (w >= tip && (run == 0 || w >= (1 - parameters.unlikeWidth) * width)) {
                last = c;
                run = 0;
            } else if (++run > mostGap) {
                break;
            }
        }
        const double here = widthAt(last), next = widthAt(last + step);
        // Interpolates between the two columns. With a typical width of 40 the tip's is 18, so
        // widths of 24 and then 8 put the end (24 - 18) / (24 - 8) = 0.375 of a pixel past the
        // last column. Past the grid the width counts as 0.
        const double share = here > next ? std::clamp((here - tip) / (here - next), 0.0, 1.0) : 0.5;
        return grid.firstAt + last + step * share;
    };
    return {endFrom(-1), endFrom(+1)};
}

bool hasSilhouette(const Grid& grid, const SilhouetteParameters& parameters)
{
    // The second test refuses a background nearly as varied as the body is distinct: at a contrast
    // of 20, the default allows a texture of 14 at most.
    return grid.contrast >= parameters.leastContrast &&
           grid.texture <= parameters.mostTexture * grid.contrast;
}

} // namespace

double departureFrom(const Lab& colour, const Lab& beside, double shadowLightness)
{
    if (colour.l >= beside.l)
        return deltaE(colour, beside);
    // A sample at L* 34, a* 5, b* 10 beside L* 84, a* 10, b* 20 is dimmed to (34 + 16) / (84 + 16)
    // = 0.5. Its a* and b* then match exactly, and only 0.1 * 50 = 5 of lightness remains, below
    // the default least departure of 6.
    const double dim = (colour.l + 16) / (beside.l + 16);
    const double dl = shadowLightness * (beside.l - colour.l);
    const double da = colour.a - dim * beside.a, db = colour.b - dim * beside.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

std::optional<std::pair<double, double>> silhouetteEnds(const Sampler& sampler, const Axis& axis,
                                                        double from, double to,
                                                        const SilhouetteParameters& parameters)
{
    if (axis.length() < ClosestEnds || axis.halfWidth <= 0)
        return std::nullopt;
    const double length = axis.length();
    const Grid grid = classify(sampler, axis.from, axis.to, axis.halfWidth,
                               parameters.margin * length, parameters);
    if (!hasSilhouette(grid, parameters))
        return std::nullopt;
    const std::vector<Width> all = widths(grid, parameters.gap * grid.frame.length);
    // Unlike fitMiddles, this counts columns without a section as width 0. If they are more than
    // half of the stretch, the median is 0 and there is no answer.
    std::vector<double> typical;
    for (int c = 0; c < grid.columns; ++c) {
        const double t = grid.firstAt + c;
        if (t >= from && t <= to)
            typical.push_back(all[static_cast<std::size_t>(c)].width());
    }
    const double width = median(typical);
    if (width <= 0)
        return std::nullopt;
    // The places are in pixels from the axis's first end, and may be negative or exceed its length
    // when the body reaches past the ends given.
    return endsOf(grid, all, (from + to) / 2, width, length, parameters);
}

std::optional<Axis> silhouetteAxis(const Sampler& sampler, Point first, Point second,
                                   double halfWidth, const SilhouetteParameters& parameters)
{
    const double marked = std::hypot(second.x - first.x, second.y - first.y);
    if (marked < ClosestEnds)
        return std::nullopt;
    Axis axis{first, second};
    double half = halfWidth > 0 ? halfWidth : parameters.guessedHalf * marked;
    double from = parameters.fitFrom * marked, to = parameters.fitTo * marked;
    // Each pass samples the photo afresh along the axis found before, using the measured half
    // width instead of the guess, so the bands beside the body are placed better. The margin stays
    // a share of the marked length.
    for (int pass = 0; pass < parameters.passes; ++pass) {
        const Grid grid =
            classify(sampler, axis.from, axis.to, half, parameters.margin * marked, parameters);
        if (!hasSilhouette(grid, parameters))
            return std::nullopt;
        const std::vector<Width> all = widths(grid, parameters.gap * grid.frame.length);
        const auto line = fitMiddles(grid, all, from, to, parameters);
        // The slope is relative to this pass's own frame. The default of 0.4 radians allows a
        // slope of about 0.42 either way.
        if (!line || std::abs(std::atan(line->slope)) > parameters.mostTurn)
            return std::nullopt;
        const auto [start, end] =
            endsOf(grid, all, (from + to) / 2, line->width, marked, parameters);
        if (end - start < ClosestEnds)
            return std::nullopt;
        // The grid holds its own copy of the origin and frame, so changing axis.from here does not
        // shift the place computed for axis.to.
        axis.from = grid.place(start, line->offset + line->slope * start);
        axis.to = grid.place(end, line->offset + line->slope * end);
        axis.halfWidth = line->width / 2;
        axis.outlineFound = true;
        half = axis.halfWidth;
        const double length = end - start;
        // The next frame starts at the new first end, so the stretch to fit is measured anew from
        // there: a body from 10 to 110 is fitted from 20 to 80 in the next pass.
        from = parameters.fitFrom * length;
        to = parameters.fitTo * length;
    }
    return axis;
}

} // namespace tintavel::photo
