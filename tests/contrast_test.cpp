// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window reads on what lies behind it, under a light and a dark theme:
// at 4.5:1 at the least, or 3:1 for large text in the designed (light) colours, as WCAG 2
// asks. Backgrounds are read from the rendered window, inks from the palettes.
#include "controls.h"
#include "form1.h"
#include "qt_test_support.h"
#include "theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <map>

using namespace tintavel;

namespace {

// What Qt's GTK theme gives under Adwaita:dark.
QPalette adwaitaDark()
{
    QPalette p;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::WindowText, 0xf0f0f0},   {QPalette::Button, 0x323232},
        {QPalette::Light, 0x4b4b4b},        {QPalette::Midlight, 0x2a2a2a},
        {QPalette::Dark, 0x212121},         {QPalette::Mid, 0x262626},
        {QPalette::Text, 0xf0f0f0},         {QPalette::BrightText, 0x4b4b4b},
        {QPalette::ButtonText, 0xf0f0f0},   {QPalette::Base, 0x242424},
        {QPalette::Window, 0x323232},       {QPalette::Shadow, 0x191919},
        {QPalette::Highlight, 0x308cc6},    {QPalette::HighlightedText, 0xf0f0f0},
        {QPalette::AlternateBase, 0x2b2b2b}};
    for (const auto& [role, rgb] : roles)
        p.setColor(role, QColor::fromRgb(rgb));
    p.setColor(QPalette::PlaceholderText, QColor(0xf0, 0xf0, 0xf0, 0x80));
    return p;
}

// The colour most of an area shows, the ink of its text left out.
QColor mostOf(const QImage& image, const QRect& area, const QColor& ink)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) | 0xFF000000) != ink.rgb())
                ++counts[image.pixel(x, y) | 0xFF000000];
    return QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
}

bool isLargeText(const QFont& font)
{
    return font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tintavel::testing::failOnWarnings(); }
    void cleanup() { QApplication::setPalette(QPalette()); }

    void everyText_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyText()
    {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(adwaitaDark());
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Something in every caption, and the options shown.
        for (const char* name : {"Button1", "SpeedButton2", "Button2", "SpeedButton1", "Button3",
                                 "SpeedButton1", "Button4"})
            QTest::mouseClick(form.findChild<QAbstractButton*>(QLatin1String(name)),
                              Qt::LeftButton);
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
        QTest::keyClicks(field, "abc");
        QTest::keyClick(field, Qt::Key_Return);
        const QImage image = form.grab().toImage();

        int checked = 0;
        const auto check = [&](QWidget* w, const QColor& ink, const QColor& background) {
            const double ratio = contrastRatio(ink, background);
            const double minimum = !dark && isLargeText(w->font()) ? 3.0 : 4.5;
            ++checked;
            return ratio >= minimum ? QString()
                                    : QStringLiteral("%1: %2 on %3 is %4:1")
                                          .arg(w->objectName(), ink.name(), background.name())
                                          .arg(ratio, 0, 'f', 2);
        };
        QStringList failures;
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty())
                continue;
            const QRect area(w->mapTo(&form, QPoint()), w->size());
            const QColor ink = w->palette().color(w->foregroundRole());
            QString failure;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
                failure = check(w, ink, mostOf(image, area, ink));
            else if (qobject_cast<QAbstractButton*>(w))
                failure = check(w, ink, mostOf(image, area.adjusted(3, 3, -3, -3), ink));
            else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLineEdit*>(w))
                failure = check(w, w->palette().color(QPalette::Text),
                                w->palette().color(QPalette::Base));
            if (!failure.isEmpty())
                failures << failure;
        }
        // The hint the empty field shows.
        field->clear();
        failures << check(field, field->palette().color(QPalette::PlaceholderText),
                          field->palette().color(QPalette::Base));
        failures.removeAll(QString());
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
        QVERIFY2(checked > 70, qPrintable(QString::number(checked)));

        // "RAZ" keeps its designed red where the theme is light.
        const QColor reset =
            form.findChild<QWidget*>(QStringLiteral("RAZ1"))->palette().color(QPalette::ButtonText);
        QCOMPARE(reset == QColor(0xFF, 0x00, 0x00), !dark);
    }
};

TINTAVEL_WIDGET_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"
