// SPDX-License-Identifier: GPL-3.0-or-later
// Compares screenshots of the window taken at scale 1 and at scale 2: every shape and
// panel must sit at twice its place, drawn in proportion. The places come from the
// window itself, built here on the offscreen platform.
// Usage: high_dpi_check WINDOW-1X.png WINDOW-2X.png
#include "controls.h"
#include "form1.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <cstdio>

using namespace tintavel;

int main(int argc, char* argv[])
{
    tintavel::testing::preferOffscreen();
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: high_dpi_check WINDOW-1X.png WINDOW-2X.png\n");
        return 2;
    }
    const QImage one(QString::fromLocal8Bit(argv[1]));
    const QImage two(QString::fromLocal8Bit(argv[2]));
    if (one.isNull() || two.isNull()) {
        std::fprintf(stderr, "cannot read the screenshots\n");
        return 2;
    }
    if (two.size() != one.size() * 2) {
        std::fprintf(stderr, "the window is %dx%d at scale 2, %dx%d at scale 1\n", two.width(),
                     two.height(), one.width(), one.height());
        return 1;
    }

    TForm1 form(Shell{});
    form.resize(one.size());
    int checked = 0;
    int wrong = 0;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!qobject_cast<Shape*>(control) && !qobject_cast<BevelPanel*>(control))
            continue;
        if (control->isHidden())
            continue;
        const QRect r(control->mapTo(&form, QPoint(0, 0)), control->size());
        // The outline or bevel on each side, just inside it, just outside it, and the middle.
        const int midX = r.left() + r.width() / 2;
        const int midY = r.top() + r.height() / 2;
        const QList<QPoint> probes{
            {r.left(), midY},   {r.left() + 1, midY},   {r.left() - 1, midY},
            {r.right(), midY},  {r.right() - 1, midY},  {r.right() + 1, midY},
            {midX, r.top()},    {midX, r.top() + 1},    {midX, r.top() - 1},
            {midX, r.bottom()}, {midX, r.bottom() - 1}, {midX, r.bottom() + 1},
            {midX, midY},
        };
        for (const QPoint& p : probes) {
            // Only where this control, not text drawn over it, is what shows.
            const bool inside = r.contains(p);
            QWidget* top = form.childAt(p);
            if (!one.rect().contains(p) || (inside && top != control) ||
                (!inside &&
                 (!top || qobject_cast<QLabel*>(top) || top->inherits("QAbstractButton"))))
                continue;
            const QRgb expected = one.pixel(p);
            for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QPoint q = p * 2 + d;
                ++checked;
                if (two.pixel(q) != expected) {
                    ++wrong;
                    std::fprintf(stderr,
                                 "%s: %d,%d is #%06x at scale 1, %d,%d is #%06x at scale 2\n",
                                 qPrintable(control->objectName()), p.x(), p.y(),
                                 expected & 0xFFFFFF, q.x(), q.y(), two.pixel(q) & 0xFFFFFF);
                }
            }
        }
    }
    std::printf("%d pixels compared, %d differ\n", checked, wrong);
    return wrong == 0 && checked > 500 ? 0 : 1;
}
