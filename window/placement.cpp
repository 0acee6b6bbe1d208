// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>

namespace tintavel {
namespace {

int fitted(int designed, int length, int start, int room)
{
    return std::max(start, std::min(designed, start + room - length));
}

} // namespace

QPoint fittedPosition(const QRect& designed, const QRect& available)
{
    return {fitted(designed.x(), designed.width(), available.x(), available.width()),
            fitted(designed.y(), designed.height(), available.y(), available.height())};
}

} // namespace tintavel
