// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a bare Qt Widgets window of the same size holding as many plain labels,
// buttons and panels as the program's window has controls, with the same probe.
#include "first_frame_probe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(944, 545);
    window.move(220, 130);
    // As many as the form has: 49 labels, 45 buttons (band, digit, reset and option
    // buttons), 43 panels (panels, shapes, the memo, the bevel and the value field).
    for (int i = 0; i < 49; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i), &window))
            ->setGeometry((i % 8) * 110, (i / 8) * 25, 100, 20);
    for (int i = 0; i < 45; ++i)
        (new QPushButton(QString::number(i), &window))
            ->setGeometry((i % 10) * 90, 150 + (i / 10) * 35, 80, 30);
    for (int i = 0; i < 43; ++i) {
        auto* panel = new QFrame(&window);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry((i % 10) * 90, 330 + (i / 10) * 40, 80, 35);
    }
    window.show();
    new bench::FirstFrameProbe(window);
    return QApplication::exec();
}
