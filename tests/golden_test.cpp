// SPDX-License-Identifier: GPL-3.0-or-later
// The window's looks against committed pictures, pixel for pixel, in a few states.
// A difference leaves the actual picture and a diff in the build folder; renewing the
// pictures on purpose is tools/renew-golden.sh.
#include "form1.h"
#include "layout.h"
#include "qt_test_support.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace tintavel;

namespace {

QString goldenDir()
{
    return QStringLiteral(TINTAVEL_GOLDEN_DIR);
}

// Where the differences lie: every differing pixel in red over a faded copy of the
// expected picture.
QImage diffImage(const QImage& expected, const QImage& actual, int* count, QRect* bounds)
{
    QImage diff = expected.convertToFormat(QImage::Format_RGB32);
    QPainter fade(&diff);
    fade.fillRect(diff.rect(), QColor(255, 255, 255, 190));
    fade.end();
    *count = 0;
    *bounds = QRect();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                diff.setPixel(x, y, qRgb(255, 0, 0));
                ++*count;
                *bounds |= QRect(x, y, 1, 1);
            }
    return diff;
}

// Compares `actual` with the committed picture `name`.png, or writes it there when the
// pictures are being renewed.
void compareWithGolden(const QImage& grabbed, const QString& name)
{
    const QImage actual = grabbed.convertToFormat(QImage::Format_RGB32);
    const QString goldenPath = goldenDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("TINTAVEL_RENEW_GOLDEN")) {
        QVERIFY2(actual.save(goldenPath), qPrintable(goldenPath));
        qInfo("renewed %s", qPrintable(goldenPath));
        return;
    }
    const QImage expected = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no picture at ") + goldenPath));

    const QString outDir = QDir::currentPath() + QStringLiteral("/golden-differences");
    const auto keep = [&](const QImage& picture, const char* suffix) {
        QDir().mkpath(outDir);
        const QString path = outDir + QLatin1Char('/') + name + QLatin1String(suffix);
        picture.save(path);
        return path;
    };
    if (actual.size() != expected.size()) {
        const QString at = keep(actual, ".actual.png");
        QFAIL(qPrintable(QStringLiteral("%1: %2x%3 where %4x%5 was expected; actual picture: %6")
                             .arg(name)
                             .arg(actual.width())
                             .arg(actual.height())
                             .arg(expected.width())
                             .arg(expected.height())
                             .arg(at)));
    }
    int count = 0;
    QRect bounds;
    const QImage diff = diffImage(expected, actual, &count, &bounds);
    if (count == 0)
        return;
    const QString at = keep(actual, ".actual.png");
    const QString diffAt = keep(diff, ".diff.png");
    QFAIL(
        qPrintable(QStringLiteral("%1: %2 pixels differ, within %3,%4 %5x%6; actual: %7, diff: %8")
                       .arg(name)
                       .arg(count)
                       .arg(bounds.x())
                       .arg(bounds.y())
                       .arg(bounds.width())
                       .arg(bounds.height())
                       .arg(at, diffAt)));
}

using Steps = std::function<void(TForm1&)>;

void click(TForm1& form, const char* name)
{
    QTest::mouseClick(form.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
}

// Three digits on bands 1 to 3.
void enter(TForm1& form, const char* digits)
{
    const char* const bands[] = {"Button1", "Button2", "Button3"};
    for (int band = 0; band < 3; ++band) {
        click(form, bands[band]);
        click(form, qPrintable(QStringLiteral("SpeedButton%1").arg(digits[band] - '0' + 1)));
    }
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class GoldenTest : public QObject {
    Q_OBJECT

private:
    tintavel::testing::ModalWatchdog* watchdog = nullptr;

    Shell idleShell()
    {
        Shell shell;
        shell.launch = [](QObject*, const QString&, std::function<void(bool)> cameUp) {
            cameUp(false);
        };
        shell.terminate = [] {};
        return shell;
    }

private slots:
    void initTestCase() { watchdog = new tintavel::testing::ModalWatchdog(this); }
    void init() { tintavel::testing::failOnWarnings(); }
    void cleanup() { QCOMPARE(tintavel::testing::leftoverWindows(), QStringList()); }

    void window_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::newRow("start") << Steps([](TForm1&) {});
        QTest::newRow("options-open") << Steps([](TForm1& form) {
            enter(form, "470");
            click(form, "Button4");
        });
        QTest::newRow("typical-use") << Steps([](TForm1& form) {
            enter(form, "470");
            click(form, "Button4");
            click(form, "RadioButton2");
        });
        // A value typed that reads, then one refused.
        QTest::newRow("value-typed") << Steps([](TForm1& form) {
            auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
            QTest::keyClicks(field, "9,934k");
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, "R47");
            QTest::keyClick(field, Qt::Key_Return);
        });
        // 1.00 kOhms, which reads backwards as 110 Ohms: the line takes two lines.
        QTest::newRow("backward-warning") << Steps([](TForm1& form) {
            enter(form, "100");
            click(form, "Button4");
            click(form, "RadioButton2");
        });
    }

    void window()
    {
        QFETCH(Steps, steps);
        TForm1 form(idleShell());
        form.move(FormLeft, FormTop);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        steps(form);
        QApplication::processEvents();
        compareWithGolden(form.grab().toImage(), QString::fromLatin1(QTest::currentDataTag()));
    }

    // The box for zero on the first band, as it opens over the window.
    void errorBox()
    {
        watchdog->expect(true);
        TForm1 form(idleShell());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QImage box;
        QTimer::singleShot(0, &form, [&box] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            box = modal->grab().toImage();
            static_cast<QMessageBox*>(modal)->accept();
        });
        click(form, "Button1");
        click(form, "SpeedButton1");
        QVERIFY(!box.isNull());
        compareWithGolden(box, QStringLiteral("error-box"));
    }
};

TINTAVEL_WIDGET_TEST_MAIN(GoldenTest)
#include "golden_test.moc"
