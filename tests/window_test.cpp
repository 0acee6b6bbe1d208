// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on the offscreen platform, driven by QTest input.
#include "accessibility.h"
#include "controls.h"
#include "form1.h"
#include "layout.h"
#include "placement.h"
#include "qt_test_support.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace tintavel;
using tintavel::testing::SeenBox;

namespace {

// Records what a reset starts, and answers for the new copy: at once, or when told.
struct FakeShell {
    QStringList started;
    int terminations = 0;
    bool comesUp = true;
    bool answersLater = false;
    std::function<void(bool)> pending;

    Shell shell()
    {
        Shell s;
        s.executable = QStringLiteral("/opt/Mes programmes/tintavel été/tintavel");
        s.launch = [this](QObject*, const QString& executable, std::function<void(bool)> cameUp) {
            started << executable;
            if (answersLater)
                pending = std::move(cameUp);
            else
                cameUp(comesUp);
        };
        s.terminate = [this] { ++terminations; };
        return s;
    }
};

QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    template <typename T = QWidget> T* find(const char* name) const
    {
        T* widget = form->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void digit(int d) { click(qPrintable(QStringLiteral("SpeedButton%1").arg(d + 1))); }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QColor fill(const char* name) const { return find<Shape>(name)->fill(); }
    QColor pixelAt(const char* name, QPoint offset = {-1, -1}) const
    {
        QWidget* w = find(name);
        const QPoint local = offset.x() < 0 ? w->rect().center() : offset;
        const QImage image = form->grab().toImage();
        return image.pixelColor(w->mapTo(form.get(), local));
    }

    FakeShell fake;
    std::unique_ptr<TForm1> form;
    tintavel::testing::ModalWatchdog* watchdog = nullptr;

private slots:
    void initTestCase() { watchdog = new tintavel::testing::ModalWatchdog(this); }

    void init()
    {
        tintavel::testing::failOnWarnings();
        fake = FakeShell{};
        form = std::make_unique<TForm1>(fake.shell());
        form->move(FormLeft, FormTop);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        watchdog->expect(false);
    }

    void cleanup()
    {
        form.reset();
        QCOMPARE(watchdog->unexpected(), 0);
        QCOMPARE(tintavel::testing::leftoverWindows(), QStringList());
    }

    // Every row of the layout table became a control of its kind, under its parent, at
    // its place in the parent's client area, shown or hidden as designed.
    void builtFromTable()
    {
        for (const ControlRow& row : formLayout()) {
            const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
            QWidget* w = form->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            QWidget* parent = row.parent.empty()
                                  ? form.get()
                                  : form->findChild<QWidget*>(QString::fromUtf8(
                                        row.parent.data(), qsizetype(row.parent.size())));
            QVERIFY2(parent && parent->isAncestorOf(w), qPrintable(name));
            QWidget* client = parent;
            if (auto* panel = qobject_cast<BevelPanel*>(parent))
                client = panel->clientArea();
            QCOMPARE(w->parentWidget(), client);
            if (!row.autoSize)
                QCOMPARE(w->geometry(), QRect(row.x, row.y, row.width, row.height));
            QCOMPARE(w->isHidden(), row.hidden);
        }
        QCOMPARE(form->findChildren<QLabel*>().size(), 50);
        QCOMPARE(form->findChildren<Shape*>().size(), 31);
        QCOMPARE(form->findChildren<SpeedButton*>().size(), 11);
        QCOMPARE(form->findChildren<QRadioButton*>().size(), 33);
    }

    void designedWindow()
    {
        QCOMPARE(form->size(), QSize(FormWidth, FormHeight));
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("Tintavel à 1%")));
        QVERIFY2(!form->windowIcon().pixmap(32).isNull(), "the SVG icon did not render");
        QCOMPARE(text("Label39"), QStringLiteral("X"));
        QCOMPARE(text("Label44"), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(find("Anneau1"))->text(QAccessible::Name),
                 QStringLiteral("Anneau 1"));
        QCOMPARE(text("Label21"), QStringLiteral("Rappel Tolérences"));
        QCOMPARE(text("Label41"), QStringLiteral("T°"));
        // No multiplier chosen; the choices of bands 5 and 6 show brown 1 % and none.
        QStringList checked;
        for (QRadioButton* option : form->findChildren<QRadioButton*>())
            if (option->isChecked())
                checked << option->objectName();
        QCOMPARE(checked, QStringList({"RadioButton14", "RadioButton21"}));
        // The six lines of the instructions, then, out of view below them, how a band is
        // corrected and bands 5 and 6 chosen.
        auto* memo = find<QPlainTextEdit>("mmo1");
        const QStringList lines = memo->toPlainText().split('\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(3),
                 QStringLiteral("Enfin, cliquez sur le bouton \"Multiplicateur\" et "));
        QCOMPARE(lines.at(6), QString());
        QCOMPARE(lines.at(7), QStringLiteral("Un anneau se corrige de la même façon."));
        QTextCursor eighth(memo->document()->findBlockByNumber(7));
        QVERIFY(memo->cursorRect(eighth).top() >= memo->viewport()->height());
        QTextCursor sixth(memo->document()->findBlockByNumber(5));
        QVERIFY(memo->cursorRect(sixth).bottom() < memo->viewport()->height());
        // Labels must not cut their text short.
        for (QLabel* label : form->findChildren<QLabel*>()) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        }
    }

    // What the screen shows, read back from a grab of the whole window: colours, and which
    // of two overlapping controls is on top.
    void painted_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QPoint centre(-1, -1);
        QTest::newRow("sky-blue background") << "Panel7" << QPoint(20, 200) << rgb(0xA6CAF0);
        QTest::newRow("open band") << "Anneau1" << centre << rgb(0xFFF1CC);
        QTest::newRow("multiplier band") << "Anneau4" << centre << rgb(0xFFF1CC);
        QTest::newRow("tolerance band") << "Anneau5" << centre << rgb(0x800000);
        QTest::newRow("temperature band under a transparent label")
            << "Label4" << QPoint(2, 2) << rgb(0xC0DCC0);
        QTest::newRow("white swatch without fill") << "Shape9" << centre << rgb(0xFFFFFF);
        QTest::newRow("legend: black") << "Shape10" << centre << rgb(0x000000);
        QTest::newRow("legend: blue") << "Shape15" << centre << rgb(0x000080);
        QTest::newRow("legend: violet") << "Shape16" << centre << rgb(0x800080);
        QTest::newRow("gold") << "Tol5" << centre << rgb(0xF5C725);
        QTest::newRow("navy") << "Shape19" << centre << rgb(0x000080);
        QTest::newRow("shape outline") << "Shape9" << QPoint(0, 0) << rgb(0x000000);
        QTest::newRow("lead") << "Panel3" << QPoint(40, 5) << rgb(0xC0C0C0);
        QTest::newRow("body over the lead's inner end")
            << "Panel3" << QPoint(94, 5) << QApplication::palette().color(QPalette::Window);
    }

    void painted()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QCOMPARE(pixelAt(qPrintable(control), at), colour);
    }

    // Every shape of the table shows its fill on screen (white where it has none),
    // read just inside its outline where no later control covers it.
    void everyShapeShowsItsFill()
    {
        const QImage image = form->grab().toImage();
        int checked = 0;
        for (const ControlRow& row : formLayout()) {
            if (row.kind != Kind::Shape)
                continue;
            const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
            QWidget* shape = find(qPrintable(name));
            const QPoint inside(2, std::max(2, 2 - row.y));
            const QColor expected = row.colour ? rgb(QRgb(row.colour->rgb())) : QColor(Qt::white);
            QVERIFY2(image.pixelColor(shape->mapTo(form.get(), inside)) == expected,
                     qPrintable(name));
            ++checked;
        }
        QCOMPARE(checked, 31);
    }

    void typicalUse()
    {
        click("Button1");
        digit(4);
        QCOMPARE(fill("Anneau1"), rgb(0xFFFF00));
        QCOMPARE(pixelAt("Anneau1"), rgb(0xFFFF00));
        QCOMPARE(text("Label1"), QStringLiteral("4"));
        QCOMPARE(text("Label44"), QStringLiteral("4"));
        click("Button2");
        digit(7);
        QCOMPARE(pixelAt("Anneau2"), rgb(0x800080));
        QCOMPARE(text("Label44"), QStringLiteral("47"));
        click("Button3");
        digit(0);
        QCOMPARE(pixelAt("Anneau3"), rgb(0x000000));
        QCOMPARE(text("Label3"), QStringLiteral("0"));
        QCOMPARE(text("Label44"), QStringLiteral("470"));

        QVERIFY(find("Panel6")->isHidden());
        click("Button4");
        QVERIFY(find("Panel6")->isVisible());
        click("RadioButton2");
        QCOMPARE(pixelAt("Anneau4"), rgb(0x800000));
        QCOMPARE(text("Label39"), QStringLiteral("X 10"));
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QVERIFY(find("Panel6")->isHidden());
        QCOMPARE(form->state().ValueText, std::string("470"));
    }

    void zeroRefusedOnFirstBand()
    {
        watchdog->expect(true);
        SeenBox seen;
        tintavel::testing::closeNextMessageBox(&seen);
        click("Button1");
        digit(0);
        QCOMPARE(seen.title, QStringLiteral("Erreur !"));
        QCOMPARE(seen.text, QStringLiteral("Selection du zéro impossible pour le 1er anneau."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(fill("Anneau1"), rgb(0xFFF1CC));
        QCOMPARE(text("Label1"), QString());
        QCOMPARE(text("Label44"), QStringLiteral("0"));

        digit(5);
        QCOMPARE(fill("Anneau1"), rgb(0x008000));
        QCOMPARE(text("Label44"), QStringLiteral("5"));
    }

    // Sequences of clicks and typed values on the real controls, and what the window then
    // shows: the result always agrees with the bands painted above it. A step "=text" types
    // the text in the value field and presses Entrée.
    void clickSequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("digits"); // over bands 1 to 3
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("result");
        const QStringList whole{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                                "Button3", "SpeedButton1", "Button4", "RadioButton2"};
        QTest::newRow("out of order") << QStringList{"Button3",      "SpeedButton3", "Button1",
                                                     "SpeedButton5", "Button2",      "SpeedButton8"}
                                      << "472"
                                      << "X"
                                      << "472";
        QTest::newRow("a band corrected")
            << QStringList{"Button1", "SpeedButton5", "Button1", "SpeedButton6"} << "5"
            << "X"
            << "5";
        QTest::newRow("a band of a whole reading corrected")
            << whole + QStringList{"Button2", "SpeedButton6"} << "450"
            << "X 10"
            << "4.50 kOhms";
        QTest::newRow("zero on band 1 after a reading")
            << whole + QStringList{"Button1", "SpeedButton1"} << "470"
            << "X 10"
            << "4.70 kOhms";
        QTest::newRow("a multiplier before band 3")
            << QStringList{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                           "Button4", "RadioButton2", "Button3", "SpeedButton1"}
            << "470"
            << "X 10"
            << "4.70 kOhms";
        QTest::newRow("the option shown selected chosen again")
            << whole + QStringList{"Button2", "SpeedButton6", "Button4", "RadioButton2"} << "450"
            << "X 10"
            << "4.50 kOhms";
        // Once a whole reading shows, a 3 (orange) changes the band armed, and only that.
        struct Armed {
            const char* button; // none: no band armed
            const char* digits;
            const char* result;
        };
        for (const Armed& armed :
             {Armed{nullptr, "470", "4.70 kOhms"}, Armed{"Button1", "370", "3.70 kOhms"},
              Armed{"Button2", "430", "4.30 kOhms"}, Armed{"Button3", "473", "4.73 kOhms"},
              Armed{"Button4", "470", "4.70 kOhms"}}) {
            const QStringList then = (armed.button ? QStringList{armed.button} : QStringList{})
                                     << "SpeedButton4";
            const char* band = armed.button ? armed.button : "no band";
            QTest::addRow("clicks, then 3 with %s", band)
                << whole + then << armed.digits << "X 10" << armed.result;
            QTest::addRow("typed, then 3 with %s", band)
                << QStringList{"=4k7"} + then << armed.digits << "X 10" << armed.result;
            // 3.70 kOhms is in no series: the first proposal is 4.70 kOhms.
            QTest::addRow("proposal, then 3 with %s", band)
                << QStringList{"Button1",      "SpeedButton4", "Button2",
                               "SpeedButton8", "Button3",      "SpeedButton1",
                               "Button4",      "RadioButton2", "Button5"} +
                       then
                << armed.digits << "X 10" << armed.result;
        }
    }

    void clickSequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, digits);
        QFETCH(QString, factor);
        QFETCH(QString, result);
        SeenBox seen;
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1Char('='))) {
                auto* field = find<QLineEdit>("edt1");
                field->setText(step.mid(1));
                QTest::keyClick(field, Qt::Key_Return);
                continue;
            }
            if (step == QLatin1String("SpeedButton1") && form->state().SelectedBand == 1) {
                watchdog->expect(true);
                tintavel::testing::closeNextMessageBox(&seen);
            }
            click(qPrintable(step));
        }
        QCOMPARE(text("Label1") + text("Label2") + text("Label3"), digits);
        QCOMPARE(text("Label39"), factor);
        QCOMPARE(text("Label44"), result);
    }

    void optionsByKeyboard()
    {
        click("Button1");
        digit(4);
        click("Button2");
        digit(7);
        click("Button4");
        auto* first = find<QRadioButton>("RadioButton1");
        first->setFocus();
        // With nothing selected yet the arrow only moves the focus; Space selects.
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), find("RadioButton2"));
        QVERIFY(!find<QRadioButton>("RadioButton2")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(find<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(fill("Anneau4"), rgb(0x800000));
        QCOMPARE(text("Label39"), QStringLiteral("X 10"));
        QCOMPARE(text("Label44"), QString());
        QVERIFY2(find("Panel6")->isVisible(), "an incomplete value keeps the options open");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(fill("Anneau4"), rgb(0xFF0000));
        QCOMPARE(text("Label39"), QStringLiteral("X 100"));

        // A digit for the multiplier band changes neither its colour nor its factor; the
        // option still selected is chosen again by a click.
        digit(5);
        QCOMPARE(text("Label39"), QStringLiteral("X 100"));
        QCOMPARE(text("Label44"), QString());
        click("RadioButton3");
        QCOMPARE(text("Label39"), QStringLiteral("X 100"));
        QVERIFY(find("Panel6")->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(text("Label39"), QStringLiteral("X 10"));
        // The third digit brings the result of the multiplier chosen before it.
        click("Button3");
        digit(0);
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QVERIFY(find("Panel6")->isHidden());
        click("Button4");
        click("RadioButton2");
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QVERIFY(find("Panel6")->isHidden());
    }

    // The legend on the sixth band, as IEC 60062 gives it: each text by its swatch.
    void temperatureLegend_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("black") << "Label4"
                               << "Shape10"
                               << "250 ppm" << rgb(0x000000);
        QTest::newRow("brown") << "Label5"
                               << "Shape11"
                               << "100 ppm" << rgb(0x800000);
        QTest::newRow("red") << "Label6"
                             << "Shape12"
                             << "50 ppm" << rgb(0xFF0000);
        QTest::newRow("yellow") << "Label7"
                                << "Shape13"
                                << "25 ppm" << rgb(0xFFFF00);
        QTest::newRow("orange") << "Label8"
                                << "Shape14"
                                << "15 ppm" << rgb(0xFF8000);
        QTest::newRow("blue") << "Label9"
                              << "Shape15"
                              << "10 ppm" << rgb(0x000080);
        QTest::newRow("violet") << "Label10"
                                << "Shape16"
                                << "5 ppm" << rgb(0x800080);
    }

    void temperatureLegend()
    {
        QFETCH(QString, label);
        QFETCH(QString, swatch);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(this->text(qPrintable(label)), text);
        QCOMPARE(pixelAt(qPrintable(swatch)), colour);
        // Text and swatch share a line.
        const QRect t = find(qPrintable(label))->geometry();
        const QRect w = find(qPrintable(swatch))->geometry();
        QVERIFY(t.top() < w.bottom() && w.top() < t.bottom());
    }

    // The options panel lies over the memo at most: never over the resistor, the band
    // buttons, the standard-value line, the result or "RAZ". The classic four keep their
    // places on screen, and every caption is drawn whole with its swatch.
    void optionsPanelPlace()
    {
        click("Button4");
        QWidget* panel = find("Panel6");
        QVERIFY(panel->isVisible());
        const QRect area = panel->geometry();
        QVERIFY(form->rect().contains(area));
        for (const char* other :
             {"Panel1", "Button1", "Button2", "Button3", "Button4", "lbl2", "bvl1", "RAZ1"}) {
            const QRect r(find(other)->mapTo(form.get(), QPoint()), find(other)->size());
            QVERIFY2(!area.intersects(r), other);
        }
        const std::pair<const char*, QPoint> classic[] = {
            {"RadioButton1", {422, 447}},
            {"RadioButton2", {421, 465}},
            {"RadioButton3", {421, 482}},
            {"RadioButton4", {421, 499}},
        };
        for (const auto& [name, place] : classic)
            QCOMPARE(find(name)->mapTo(form.get(), QPoint()), place);
        const QRect inner = area.adjusted(4, 4, -4, -4);
        for (auto* option : panel->findChildren<ColourOption*>()) {
            QVERIFY2(option->sizeHint().width() <= option->width(),
                     qPrintable(option->objectName()));
            const QRect swatch(option->mapTo(form.get(), option->swatchRect().topLeft()),
                               option->swatchRect().size());
            QVERIFY2(inner.contains(swatch), qPrintable(option->objectName()));
            QCOMPARE(form->grab().toImage().pixelColor(swatch.center()), option->swatch());
        }
        // A click on a swatch chooses its option.
        auto* megaOhm = find<ColourOption>("RadioButton7");
        QTest::mouseClick(megaOhm, Qt::LeftButton, {}, megaOhm->swatchRect().center());
        QVERIFY(megaOhm->isChecked());
        QCOMPARE(text("Label39"), QStringLiteral("X 10k"));
    }

    // Each option runs the handler bound to its name, which chooses the multiplier the
    // option shows: its band colour and factor, as IEC 60062 gives them.
    void everyOptionChoosesItsOwnMultiplier_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("pink") << "RadioButton10" << "X 0.1 Ohms" << "X 0.001" << QRgb(0xFF69B4);
        QTest::newRow("silver") << "RadioButton5" << "X 1 Ohms" << "X 0.01" << QRgb(0xD8D8D8);
        QTest::newRow("gold") << "RadioButton6" << "X 10 Ohms" << "X 0.1" << QRgb(0xF5C725);
        QTest::newRow("black") << "RadioButton1" << "Ohms" << "X 1" << QRgb(0x000000);
        QTest::newRow("brown") << "RadioButton2" << "X 1KOhms" << "X 10" << QRgb(0x800000);
        QTest::newRow("red") << "RadioButton3" << "X 10 KOhms" << "X 100" << QRgb(0xFF0000);
        QTest::newRow("orange") << "RadioButton4" << "X 100 KOhms" << "X 1000" << QRgb(0xFF8000);
        QTest::newRow("yellow") << "RadioButton7" << "X 1 MOhms" << "X 10k" << QRgb(0xFFFF00);
        QTest::newRow("green") << "RadioButton8" << "X 10 MOhms" << "X 100k" << QRgb(0x008000);
        QTest::newRow("blue") << "RadioButton9" << "X 100 MOhms" << "X 1M" << QRgb(0x000080);
        QTest::newRow("violet") << "RadioButton31" << "X 1 GOhms" << "X 10M" << QRgb(0x800080);
        QTest::newRow("grey") << "RadioButton32" << "X 10 GOhms" << "X 100M" << QRgb(0x808080);
        QTest::newRow("white") << "RadioButton33" << "X 100 GOhms" << "X 1G" << QRgb(0xFFFFFF);
    }
    void everyOptionChoosesItsOwnMultiplier()
    {
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(QString, factor);
        QFETCH(QRgb, colour);
        auto* button = find<QAbstractButton>(option.toLatin1().constData());
        QCOMPARE(button->text(), caption);
        click("Button4");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        QCOMPARE(text("Label39"), factor);
        QCOMPARE(fill("Anneau4"), rgb(colour));
    }

    // Arrows walk the thirteen options in their order, smallest first; once one is
    // selected, they select as they go.
    void arrowsWalkTheOptions()
    {
        click("Button4");
        QList<QAbstractButton*> order;
        for (const char* name :
             {"RadioButton10", "RadioButton5", "RadioButton6", "RadioButton1", "RadioButton2",
              "RadioButton3", "RadioButton4", "RadioButton7", "RadioButton8", "RadioButton9",
              "RadioButton31", "RadioButton32", "RadioButton33"})
            order << find<QAbstractButton>(name);
        order.first()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Down : Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), order.last());
        for (QAbstractButton* option : order)
            QVERIFY(!option->isChecked());

        for (int up = 0; up < 4; ++up)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(order.at(8)->isChecked());
        QCOMPARE(text("Label39"), QStringLiteral("X 100k"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(order.at(7)->isChecked());
        QCOMPARE(text("Label39"), QStringLiteral("X 10k"));
        QCOMPARE(fill("Anneau4"), rgb(0xFFFF00));
    }

    // The digit keys of the main row and the keypad, whatever the keyboard layout; events
    // from this platform say nothing of a key's place, so the French main row is told by
    // what it gives without Shift.
    void digitKeysActAsDigitButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("digit");
        const Qt::KeyboardModifiers none;
        QTest::newRow("US main row") << int(Qt::Key_4) << none << "4"
                                     << "4";
        QTest::newRow("French main row, Shift")
            << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "4"
            << "4";
        QTest::newRow("French main row, apostrophe") << int(Qt::Key_Apostrophe) << none << "'"
                                                     << "4";
        QTest::newRow("French main row, é") << int(Qt::Key_Eacute) << none << "é"
                                            << "2";
        QTest::newRow("French main row, à") << int(Qt::Key_Agrave) << none << "à"
                                            << "0";
        QTest::newRow("French main row, ç") << int(Qt::Key_Ccedilla) << none << "ç"
                                            << "9";
        QTest::newRow("keypad") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << "7"
                                << "7";
        QTest::newRow("with Ctrl")
            << int(Qt::Key_4) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
            << "";
        QTest::newRow("é with Alt")
            << int(Qt::Key_Eacute) << Qt::KeyboardModifiers(Qt::AltModifier) << "é"
            << "";
        QTest::newRow("US quote, Shift")
            << int(Qt::Key_QuoteDbl) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\""
            << "";
        QTest::newRow("a letter") << int(Qt::Key_A) << none << "a"
                                  << "";
    }

    void digitKeysActAsDigitButtons()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, digit);
        auto* band = find<QPushButton>("Button2");
        band->setFocus();
        QTest::keyClick(band, Qt::Key_Space);
        QCOMPARE(form->state().SelectedBand, 2);
        int clicks = 0;
        for (QAbstractButton* button : form->findChildren<SpeedButton*>())
            connect(button, &QAbstractButton::clicked, this,
                    [&clicks, button, digit] { clicks += button->text() == digit ? 1 : 100; });
        QTest::sendKeyEvent(QTest::Click, band, Qt::Key(key), typed, modifiers);
        QCOMPARE(text("Label44"), digit);
        QCOMPARE(text("Label2"), digit);
        QCOMPARE(clicks, digit.isEmpty() ? 0 : 1);
    }

    // The warning that the resistor reads as another standard value from its other end says
    // how to tell the ends apart, and offers that reading, within the room of the line.
    void backwardWarningFits()
    {
        for (const char* button : {"Button1", "SpeedButton2", "Button2", "SpeedButton1", "Button3",
                                   "SpeedButton1", "Button4", "RadioButton2"})
            click(button);
        auto* line = find<QLabel>("lbl2");
        QCOMPARE(line->text(),
                 QStringLiteral("Valeur normalisée (E24, E96), mais aussi à l'envers\u00A0: on lit "
                                "depuis le bout opposé à l'anneau isolé (la tolérance)."));
        auto* link = find<QAbstractButton>("Button5");
        QVERIFY(link->isVisible());
        QCOMPARE(link->text(), QStringLiteral("110.00\u00A0Ohms ±1\u00A0% (lu à l'envers)"));
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
        QVERIFY(!link->geometry().intersects(line->geometry()));
        const QRect room(512, 388, 422, 50);
        QVERIFY(room.contains(line->geometry()));
        QVERIFY(room.contains(link->geometry()));
        click("Button5");
        QCOMPARE(text("Label44"), QStringLiteral("110.00 Ohms"));
        QCOMPARE(fill("Anneau4"), rgb(0x000000));
    }

    // The codes a surface-mount part of the same value bears: over the result in its frame,
    // whole, heard with the result; a code typed reads, and its other reading is one click
    // away.
    void markingsLine()
    {
        for (const char* button : {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3",
                                   "SpeedButton1", "Button4", "RadioButton2"})
            click(button);
        auto* line = find<QLabel>("lbl9");
        QCOMPARE(line->text(),
                 QStringLiteral("CMS\u00A0: 4701 ou 472 ; pas de code EIA-96 (hors E96)"));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QVERIFY(find("bvl1")->geometry().contains(line->geometry()));
        QVERIFY(!line->geometry().intersects(find("Label44")->geometry()));
        QCOMPARE(find("Label44")->accessibleDescription(), line->text());

        auto* field = find<QLineEdit>("edt1");
        field->setText(QStringLiteral("47R"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text("Label44"), QStringLiteral("47.00 Ohms"));
        auto* other = find<QAbstractButton>("Button5");
        QVERIFY(other->isVisible());
        QCOMPARE(other->text(), QStringLiteral("3.01\u00A0Ohms ±1\u00A0% (lu en code EIA-96)"));
        click("Button5");
        QCOMPARE(text("Label44"), QStringLiteral("3.01 Ohms"));
        QCOMPARE(line->text(), QStringLiteral("CMS\u00A0: 3R01 ; EIA-96\u00A0: 47Y"));
        QCOMPARE(other->text(), QStringLiteral("47.00\u00A0Ohms (lu comme valeur)"));

        field->setText(QStringLiteral("97A"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text("lbl5"),
                 QStringLiteral("« \u206897A\u2069 » : 97 n'est pas un rang EIA-96 (de 01 à 96)."));
        QCOMPARE(text("Label44"), QStringLiteral("3.01 Ohms"));
    }

    // The lines in the result's frame keep to one line: a long range takes a smaller font,
    // never below the floor, rather than losing its end; a short one keeps the designed font.
    void longLinesShrinkRatherThanBeCut()
    {
        auto* field = find<QLineEdit>("edt1");
        auto* range = qobject_cast<FittingLabel*>(find("lbl6"));
        QVERIFY(range);
        field->setText(QStringLiteral("4k7"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(range->fittedFont(range->text()), range->font());
        field->setText(QStringLiteral("4k75 0,25% 50ppm"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(range->text(),
                 QStringLiteral("±0.25 % : 4.738125 kOhms à 4.761875 kOhms — "
                                "50 ppm/K"));
        const QFont fitted = range->fittedFont(range->text());
        QVERIFY(fitted.pixelSize() < range->font().pixelSize());
        QVERIFY(fitted.pixelSize() >= SmallestPixels);
        QVERIFY(QFontMetrics(fitted).horizontalAdvance(range->text()) <= range->width());
    }

    // A multiplier of a gigaohm, read on a resistor held the wrong way round: painted, said
    // to be no resistor of this kind, and the other end offered.
    void gigaohmMultiplier()
    {
        for (const char* button : {"Button1", "SpeedButton2", "Button2", "SpeedButton2", "Button3",
                                   "SpeedButton1", "Button4", "RadioButton31"})
            click(button);
        QCOMPARE(fill("Anneau4"), rgb(0x800080));
        QCOMPARE(text("Label39"), QStringLiteral("X 10M"));
        QCOMPARE(text("Label44"), QString());
        QVERIFY(find("Panel6")->isHidden());
        QVERIFY(text("lbl2").startsWith(
            QStringLiteral("Aucune résistance de ce type n'a un multiplicateur violet")));
        find<QAbstractButton>("RadioButton19")->click(); // yellow, 0.02 %
        QCOMPARE(find<QAbstractButton>("Button5")->text(),
                 QStringLiteral("4.70\u00A0kOhms ±1\u00A0% (lu à l'envers)"));
        click("Button5");
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QCOMPARE(text("Label40"), QStringLiteral("1%"));
    }

    // The core's line shows in bold in a place of its own, which no other control meets.
    void standardValueLine()
    {
        for (const char* button :
             {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3", "SpeedButton1"})
            click(button);
        QCOMPARE(text("lbl2"), QStringLiteral("Valeur normalisée (E24)"));
        QVERIFY(find<QLabel>("lbl2")->font().bold());
        // A backward reading takes two lines, both within its box.
        click("Button4");
        click("RadioButton6"); // gold: 4.7 ohms, which reads backwards as nothing
        QCOMPARE(text("lbl2"), QStringLiteral("Valeur normalisée (E24)"));
        const QRect box = find("lbl2")->geometry();
        for (QWidget* other : find("Panel7")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other->objectName() != QLatin1String("lbl2"))
                QVERIFY2(!other->geometry().intersects(box), qPrintable(other->objectName()));
    }

    // Names as a screen reader reads them through Qt's accessibility interface.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("band of zero") << "Anneau3"
                                      << "Anneau 3 : Noir, 0";
        QTest::newRow("painted band") << "Anneau2"
                                      << "Anneau 2 : Violet, 7";
        QTest::newRow("multiplier band") << "Anneau4"
                                         << "Multiplicateur : Marron, X 10";
        QTest::newRow("palette swatch") << "Shape4"
                                        << "Jaune : 4";
        QTest::newRow("digit button") << "SpeedButton10"
                                      << "Chiffre 9 : Blanc";
        QTest::newRow("legend swatch") << "Shape15"
                                       << "Bleu : 10 ppm";
        QTest::newRow("tolerance swatch") << "Tol5"
                                          << "Or : 5%";
        QTest::newRow("band button") << "Button1"
                                     << "Anneau 1";
        QTest::newRow("option") << "RadioButton2"
                                << "X 1KOhms : Marron, X 10";
        QTest::newRow("option beyond the classic four") << "RadioButton7"
                                                        << "X 1 MOhms : Jaune, X 10k";
        QTest::newRow("result") << "Label44"
                                << "Résultat : 4.70 kOhms";
        QTest::newRow("tolerance band") << "Anneau5"
                                        << "Tolérance : Marron, 1%";
        QTest::newRow("coefficient band, none") << "Anneau6"
                                                << "Coefficient de température";
        QTest::newRow("tolerance choice") << "RadioButton16"
                                          << "Bleu, ±0.25\u00A0%";
        QTest::newRow("coefficient choice") << "RadioButton25"
                                            << "Jaune, 25\u00A0ppm/K";
        QTest::newRow("no coefficient") << "RadioButton21"
                                        << "Aucun coefficient : cinq anneaux";
    }

    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        for (const char* button : {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3",
                                   "SpeedButton1", "Button4", "RadioButton2"})
            click(button);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(find(qPrintable(control)));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // Shapes are pictures; bands 5 and 6, which open their choices, buttons.
        if (auto* shape = qobject_cast<Shape*>(find(qPrintable(control))))
            QCOMPARE(iface->role(), shape->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic
                                                                        : QAccessible::Button);
    }

    void everyControlHasAName()
    {
        for (const ControlRow& row : formLayout()) {
            QWidget* w = find(std::string(row.name).c_str());
            auto* label = qobject_cast<QLabel*>(w);
            auto* link = qobject_cast<LinkButton*>(w);
            const bool blank = (label && label->text().isEmpty()) || (link && w->isHidden());
            if (blank && w->accessibleName().isEmpty())
                continue; // shows nothing, says nothing
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName()));
        }
    }

    // A line edit reports its caret to screen readers once, the first time it moves. Were
    // that with the first focus, the report would come before the focus itself, and Orca
    // would take the focus as moved already and say nothing of the field ("Valeur"). The
    // first focus on the field, from "Anneau 1" backwards, moves no caret.
    void firstFocusOnTheFieldMovesNoCaret()
    {
        auto* field = find<QLineEdit>("edt1");
        QSignalSpy moves(field, &QLineEdit::cursorPositionChanged);
        QCOMPARE(QApplication::focusWidget(), find("Button1"));
        QTest::keyClick(find("Button1"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(moves.size(), 0);
    }

    // Band 5 opens its tolerances by a click; a choice paints the band, writes its tolerance
    // over it, says what it allows under the result and closes the choices. Band 6 likewise
    // with its coefficients: painted whole, its coefficient over it, the legend gone while it
    // has one; none gives back its look at start. A swatch of the reminder chooses its
    // tolerance too.
    void bandsFiveAndSixByMouse()
    {
        for (const char* name : {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3",
                                 "SpeedButton1", "Button4", "RadioButton2"})
            click(name);
        const QImage atStart = find("Anneau6")->grab().toImage();
        QTest::mouseClick(find("Anneau5"), Qt::LeftButton);
        QVERIFY(find("Panel8")->isVisible());
        click("RadioButton17");
        QVERIFY(find("Panel8")->isHidden());
        QCOMPARE(pixelAt("Anneau5"), rgb(0x800080));
        QCOMPARE(text("Label40"), QStringLiteral("0.1%"));
        QCOMPARE(text("lbl6"),
                 QStringLiteral("±0.1\u00A0% : 4.6953\u00A0kOhms à 4.7047\u00A0kOhms"));
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));

        // A click on the legend is a click on its band (sent to the window, which finds
        // what lies there).
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          find("Label6")->mapTo(form.get(), find("Label6")->rect().center()));
        QVERIFY(find("Panel9")->isVisible());
        click("RadioButton24");
        QVERIFY(find("Panel9")->isHidden());
        // Where the legend was, inside the focus ring.
        for (const QPoint at : {QPoint(5, 18), QPoint(25, 18), QPoint(30, 75), QPoint(60, 140)})
            QCOMPARE(pixelAt("Anneau6", at), rgb(0xFF0000));
        for (const char* row : {"Shape10", "Label4", "Shape21", "Label43"})
            QVERIFY(find(row)->isHidden());
        QCOMPARE(text("Label41"), QStringLiteral("50 ppm"));
        QCOMPARE(QAccessible::queryAccessibleInterface(find("Anneau6"))->text(QAccessible::Name),
                 QStringLiteral("Coefficient de température : Rouge, 50\u00A0ppm/K"));
        QCOMPARE(text("lbl6"), QStringLiteral("±0.1\u00A0% : 4.6953\u00A0kOhms à "
                                              "4.7047\u00A0kOhms — 50\u00A0ppm/K"));
        QTest::mouseClick(find("Anneau6"), Qt::LeftButton);
        click("RadioButton21");
        click("Button1"); // the focus elsewhere
        QVERIFY(find("Anneau6")->grab().toImage() == atStart);
        QCOMPARE(text("Label41"), QStringLiteral("T°"));
        for (const char* row : {"Shape10", "Label4", "Shape21", "Label43"})
            QVERIFY(find(row)->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(find("Anneau6"))->text(QAccessible::Name),
                 QStringLiteral("Coefficient de température"));

        QTest::mouseClick(find("Tol5"), Qt::LeftButton);
        QCOMPARE(pixelAt("Anneau5"), rgb(0xF5C725));
        QCOMPARE(text("Label40"), QStringLiteral("5%"));
        QVERIFY(find<QRadioButton>("RadioButton12")->isChecked());
    }

    // From the keyboard: Tab reaches band 5 after "Multiplicateur"; Space opens its choices
    // on the one taken; arrows move without choosing; Space takes one, which closes them and
    // gives the focus back to the band. Échap closes choices without taking any.
    void bandsFiveAndSixByKeyboard()
    {
        find("Button4")->setFocus();
        QTest::keyClick(find("Button4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find("Anneau5"));
        QTest::keyClick(find("Anneau5"), Qt::Key_Space);
        QVERIFY(find("Panel8")->isVisible());
        QCOMPARE(QApplication::focusWidget(), find("RadioButton14"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), find("RadioButton15"));
        QVERIFY(find<QRadioButton>("RadioButton14")->isChecked());
        QVERIFY(find("Panel8")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(find("Panel8")->isHidden());
        QCOMPARE(QApplication::focusWidget(), find("Anneau5"));
        QCOMPARE(pixelAt("Anneau5"), rgb(0x008000));

        QTest::keyClick(find("Anneau5"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find("Anneau6"));
        QTest::keyClick(find("Anneau6"), Qt::Key_Return);
        QVERIFY(find("Panel9")->isVisible());
        QCOMPARE(QApplication::focusWidget(), find("RadioButton21"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(find("Panel9")->isHidden());
        QCOMPARE(QApplication::focusWidget(), find("Anneau6"));
        QCOMPARE(text("Label40"), QStringLiteral("0.5%"));
        QVERIFY(!find<Shape>("Anneau6")->fill().isValid() ||
                find<Shape>("Anneau6")->fill() == rgb(0xC0DCC0));
    }

    // The choices of bands 5 and 6 open over the palette, never over the resistor, the band
    // buttons, the result or "RAZ", each option whole with its swatch.
    void choicesPanelsPlace()
    {
        for (const char* name : {"Panel8", "Panel9"}) {
            QWidget* panel = find(name);
            panel->show();
            const QRect area = panel->geometry();
            QVERIFY(form->rect().contains(area));
            for (const char* other :
                 {"Panel1", "Button1", "Button2", "Button3", "Button4", "bvl1", "RAZ1", "lbl2"}) {
                const QRect r(find(other)->mapTo(form.get(), QPoint()), find(other)->size());
                QVERIFY2(!area.intersects(r), other);
            }
            const QRect inner = area.adjusted(2, 2, -2, -2);
            for (auto* option : panel->findChildren<ColourOption*>()) {
                QVERIFY2(option->sizeHint().width() <= option->width(),
                         qPrintable(option->objectName()));
                const QRect swatch(option->mapTo(form.get(), option->swatchRect().topLeft()),
                                   option->swatchRect().size());
                QVERIFY2(inner.contains(swatch), qPrintable(option->objectName()));
            }
            panel->hide();
        }
    }

    // Ctrl+C copies the reading once there is one, unless text is selected in a field,
    // which it then copies.
    void copyTheReading()
    {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
        for (const char* name : {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3",
                                 "SpeedButton1", "Button4", "RadioButton2"})
            click(name);
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(),
                 QStringLiteral("4.70 kOhms ±1\u00A0% (Jaune, Violet, Noir, Marron, Marron) — "
                                "CMS\u00A0: 4701 ou 472 ; pas de code EIA-96 (hors E96)"));

        auto* field = find<QLineEdit>("edt1");
        field->setFocus();
        field->setText(QStringLiteral("10k"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("10k"));
        field->deselect();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboard->text().startsWith(QStringLiteral("4.70 kOhms")));
        find("mmo1")->setFocus();
        clipboard->setText(QStringLiteral("before"));
        QTest::keyClick(find("mmo1"), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboard->text().startsWith(QStringLiteral("4.70 kOhms")));
    }

    void keyboardOrder()
    {
        QCOMPARE(QApplication::focusWidget(), find("Button1"));
        QWidget* w = find("Button1");
        QStringList order;
        for (int i = 0; i < 10; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(form.get()))
                w = w->nextInFocusChain();
        }
        QCOMPARE(order, QStringList({"Button1", "Button2", "Button3", "Button4", "Anneau5",
                                     "Anneau6", "mmo1", "Button8", "Button9", "edt1"}));
        for (SpeedButton* button : form->findChildren<SpeedButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);

        find("Button2")->setFocus();
        digit(3);
        QCOMPARE(QApplication::focusWidget(), find("Button2"));
    }

    // A typed value, applied with Entrée, replaces the reading: bands, digits, factor,
    // result and the option of its multiplier, selected.
    void typedValueReplacesTheReading()
    {
        click("Button2");
        digit(9);
        auto* field = find<QLineEdit>("edt1");
        field->setFocus();
        QTest::keyClicks(field, "4,7 k");
        QCOMPARE(text("Label44"), QStringLiteral("9"));
        QTest::keyClick(field, Qt::Key_Return);
        for (const auto& [band, colour] :
             {std::pair{"Anneau1", 0xFFFF00u}, std::pair{"Anneau2", 0x800080u},
              std::pair{"Anneau3", 0x000000u}, std::pair{"Anneau4", 0x800000u}})
            QCOMPARE(pixelAt(band), rgb(colour));
        QCOMPARE(text("Label1") + text("Label2") + text("Label3"), QStringLiteral("470"));
        QCOMPARE(text("Label39"), QStringLiteral("X 10"));
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QCOMPARE(text("lbl2"), QStringLiteral("Valeur normalisée (E24)"));
        QCOMPARE(text("lbl5"), QString());
        QVERIFY(find<QRadioButton>("RadioButton2")->isChecked());
        QVERIFY(find("Panel6")->isHidden());
        QCOMPARE(field->selectedText(), QStringLiteral("4,7 k"));
        QCOMPARE(field->accessibleName(), QStringLiteral("Valeur"));

        // Another value replaces this one; the option then selected is its own.
        QTest::keyClicks(field, "1M5");
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(text("Label44"), QStringLiteral("1.50 MOhms"));
        QVERIFY(find<QRadioButton>("RadioButton7")->isChecked());
        QVERIFY(!find<QRadioButton>("RadioButton2")->isChecked());
        QCOMPARE(fill("Anneau4"), rgb(0xFFFF00));
    }

    // A refused value changes nothing on the window but the line that says why; the
    // field keeps what was typed.
    void refusedValueChangesNothing()
    {
        click("Button1");
        digit(4);
        click("Button4");
        auto* field = find<QLineEdit>("edt1");
        field->setFocus();
        QTest::keyClicks(field, "1G");
        const QRect message(find("lbl5")->mapTo(form.get(), QPoint()), find("lbl5")->size());
        const auto masked = [&] {
            QImage image = form->grab().toImage();
            QPainter(&image).fillRect(message, Qt::magenta);
            return image;
        };
        const QImage before = masked();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text("lbl5"),
                 QStringLiteral("« \u20681G\u2069 » : hors de la plage 0,1 Ω à 999 MΩ."));
        // Screen readers hear the units as words, not as the Greek letter.
        QCOMPARE(field->accessibleDescription(),
                 QStringLiteral("« \u20681G\u2069 » : hors de la plage 0,1 ohms à 999 mégohms."));
        QCOMPARE(find("lbl5")->accessibleName(), field->accessibleDescription());
        QCOMPARE(field->text(), QStringLiteral("1G"));
        QVERIFY(masked() == before);
        QCOMPARE(form->state().ValueText, std::string("4"));
        QVERIFY(find("Panel6")->isVisible());
        // Every line of the message is within its box.
        auto* line = find<QLabel>("lbl5");
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
    }

    // A page pasted into the field by mistake is cut to the field's length, and a value
    // applied leaves no editing history behind: memory stays bounded however often it
    // happens. Text pasted from a spreadsheet cell, with its line break, reads.
    void valueFieldStaysBounded()
    {
        auto* field = find<QLineEdit>("edt1");
        field->setFocus();
        for (int i = 0; i < 3; ++i) {
            QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));
            field->selectAll();
            field->paste();
            QCOMPARE(field->text().size(), field->maxLength());
            QTest::keyClick(field, Qt::Key_Return);
        }
        QVERIFY(field->maxLength() <= 100);
        QVERIFY(text("lbl5").size() < 200);

        QApplication::clipboard()->setText(QStringLiteral("4k7\n"));
        field->selectAll();
        field->paste();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text("Label44"), QStringLiteral("4.70 kOhms"));
        QVERIFY(!field->isUndoAvailable());
        QVERIFY(!field->isRedoAvailable());
        QCOMPARE(field->selectedText(), field->text());
    }

    // The line under the field stays one readable sentence, left to right, whatever was
    // typed: line breaks and controls show as pictures, a right-to-left override as its
    // code, and Arabic text is quoted apart, without turning the sentence around.
    void refusalStaysReadable_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line breaks")
            << QStringLiteral("x\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ny")
            << QStringLiteral("x\u240A\u240A");
        QTest::newRow("right-to-left override")
            << QStringLiteral("x\u202Eabc") << QStringLiteral("x[U+202E]abc");
        QTest::newRow("Arabic") << QStringLiteral("\u0642\u064A\u0645\u0629")
                                << QStringLiteral("\u0642\u064A\u0645\u0629");
    }

    void refusalStaysReadable()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* field = find<QLineEdit>("edt1");
        field->setText(typed);
        QTest::keyClick(field, Qt::Key_Return);
        auto* line = find<QLabel>("lbl5");
        QVERIFY2(line->text().contains(shown), qPrintable(line->text()));
        QVERIFY(line->text().startsWith(QStringLiteral("« \u2068")));
        QVERIFY(!line->text().contains(QLatin1Char('\n')));
        // The paragraph's direction is that of its first strong character outside the
        // isolated quote: the French words'.
        QVERIFY(!line->text().isRightToLeft());
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
    }

    // The field, its title and its message lie in free space: they meet no other control.
    void valueFieldInFreeSpace()
    {
        QRect area;
        for (const char* part : {"lbl4", "edt1", "lbl5"})
            area |= QRect(find(part)->mapTo(form.get(), QPoint()), find(part)->size());
        for (QWidget* other : form->findChildren<QWidget*>()) {
            if (other->objectName().isEmpty() || other->objectName() == QLatin1String("Panel7") ||
                QStringList{"lbl4", "edt1", "lbl5"}.contains(other->objectName()) ||
                !other->parentWidget() ||
                other->parentWidget()->objectName() != QLatin1String("Panel7"))
                continue;
            QVERIFY2(!area.intersects(other->geometry()), qPrintable(other->objectName()));
        }
        for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"})
            QVERIFY2(!area.intersects(find(panel)->geometry()), panel);
        QVERIFY(find("Panel7")->rect().adjusted(6, 6, -6, -6).contains(area));
    }

    // Keys typed into the memo or the value field are text, digits included: they pick no
    // colour.
    void typingChangesNothingElse_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("memo") << "mmo1";
        QTest::newRow("value field") << "edt1";
    }

    void typingChangesNothingElse()
    {
        QFETCH(QString, editor);
        click("Button1");
        digit(2);
        click("Button2");
        QWidget* typing = find(qPrintable(editor));
        typing->setFocus();
        QTest::keyClicks(typing, "0123 abc");
        // What a French keyboard's main row gives, with Shift and without.
        QTest::sendKeyEvent(QTest::Click, typing, Qt::Key_Eacute, QStringLiteral("é"), {});
        QTest::sendKeyEvent(QTest::Click, typing, Qt::Key_5, QStringLiteral("5"),
                            Qt::ShiftModifier);
        const QString typed = editor == QLatin1String("mmo1")
                                  ? find<QPlainTextEdit>("mmo1")->toPlainText()
                                  : find<QLineEdit>("edt1")->text();
        QVERIFY2(typed.contains(QStringLiteral("0123 abcé5")), qPrintable(typed));
        QCOMPARE(text("Label44"), QStringLiteral("2"));
        QCOMPARE(fill("Anneau2"), rgb(0xFFF1CC));
        QCOMPARE(form->state().ValueText, std::string("2"));
        QCOMPARE(form->state().SelectedBand, 2);
    }

    void resizeGrowsOnlyBackground()
    {
        QHash<QString, QRect> before;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                before.insert(w->objectName(), w->geometry());
        form->resize(1300, 800);
        QCOMPARE(find("Panel7")->geometry(), QRect(0, 0, 1300, 800));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != QLatin1String("Panel7"))
                QCOMPARE(find(qPrintable(it.key()))->geometry(), it.value());
        QCOMPARE(pixelAt("Panel7", QPoint(1200, 700)), rgb(0xA6CAF0));

        form->resize(500, 300);
        QCOMPARE(form->size(), QSize(FormWidth, FormHeight));
    }

    // The armed band's button stays pressed in until another band button is pressed, and
    // says so to screen readers; at start none is.
    void armedBandShows()
    {
        const QStringList bands{"Button1", "Button2", "Button3", "Button4"};
        const auto armed = [&] {
            QStringList pressed;
            for (const QString& name : bands) {
                auto* button = find<QPushButton>(qPrintable(name));
                const QAccessible::State state =
                    QAccessible::queryAccessibleInterface(button)->state();
                if (!state.checkable || bool(state.checked) != button->isChecked())
                    pressed << name + QStringLiteral(" (screen readers told otherwise)");
                if (button->isChecked())
                    pressed << name;
            }
            return pressed;
        };
        QCOMPARE(armed(), QStringList());
        click("Button2");
        QCOMPARE(armed(), QStringList{"Button2"});
        digit(4);
        click("Button2");
        QCOMPARE(armed(), QStringList{"Button2"});
        // Tab still goes from one band button to the next, armed or not.
        find("Button1")->setFocus();
        QTest::keyClick(find("Button1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find("Button2"));
        QTest::keyClick(find("Button2"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find("Button3"));
        click("Button4");
        QCOMPARE(armed(), QStringList{"Button4"});
        // A typed value arms the multiplier band, as the clicks it stands for would.
        click("Button1");
        auto* field = find<QLineEdit>("edt1");
        QTest::keyClicks(field, "470");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(armed(), QStringList{"Button4"});
    }

    // Ctrl+N does what "RAZ" does, which its tooltip and its name say.
    void resetFromTheKeyboard()
    {
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(fake.started.size(), 1);
        QCOMPARE(fake.terminations, 1);
        QVERIFY(find("RAZ1")->toolTip().contains(QStringLiteral("Ctrl+N")));
        QCOMPARE(find("RAZ1")->accessibleName(), QStringLiteral("RAZ : recommencer (Ctrl+N)"));
    }

    // Opened from the keyboard, the options take the focus: the selected one, or the first;
    // opened with the mouse, the focus stays where it was.
    void optionsTakeTheFocusFromTheKeyboard()
    {
        auto* multiplier = find<QPushButton>("Button4");
        multiplier->setFocus();
        QTest::keyClick(multiplier, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), find("RadioButton10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(find<QRadioButton>("RadioButton6")->isChecked());
        QVERIFY2(find("Panel6")->isVisible(), "no value: the option shows nothing, stays open");

        multiplier->setFocus();
        QTest::keyClick(multiplier, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), find("RadioButton6"));

        click("Button4");
        QCOMPARE(QApplication::focusWidget(), find("Button4"));

        // A choice that shows a result closes the options: the keyboard goes back to
        // "Multiplicateur". (With one selected, the arrow selects: "Ohms" shows 0.00 Ohms.)
        QTest::keyClick(multiplier, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(find("Panel6")->isHidden());
        QCOMPARE(QApplication::focusWidget(), find("Button4"));
    }

    // Every control that takes the focus looks different when it has it, from the start.
    void focusShows()
    {
        click("Button4");
        QWidget* other = find("Button1");
        int checked = 0;
        for (QWidget* w = find("Button2"); w != other; w = w->nextInFocusChain()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->objectName().isEmpty())
                continue;
            other->setFocus();
            const QImage without = w->grab().toImage();
            w->setFocus();
            QVERIFY(w->hasFocus());
            const QImage with = w->grab().toImage();
            QVERIFY2(with != without, qPrintable(w->objectName()));
            ++checked;
        }
        // Band buttons, options, bands 5 and 6, memo, the photo and labels buttons and value
        // field.
        QCOMPARE(checked, 3 + 13 + 2 + 4);
    }

    // Screen readers hear, in one message, what each click or key changed of the reading.
    void announcements_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("message");
        QTest::newRow("first band")
            << QStringList{"Button1", "SpeedButton5"} << "Anneau 1 : Jaune, 4. Résultat : 4.";
        QTest::newRow("third band, with the line")
            << QStringList{"Button1",      "SpeedButton5", "Button2",
                           "SpeedButton8", "Button3",      "SpeedButton1"}
            << "Anneau 3 : Noir, 0. Résultat : 470. Valeur normalisée (E24).";
        QTest::newRow("multiplier")
            << QStringList{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                           "Button3", "SpeedButton1", "Button4", "RadioButton2"}
            << "Multiplicateur : Marron, X 10. Résultat : 4.70 kOhms. CMS\u00A0: 4701 ou 472 ; pas "
               "de code EIA-96 (hors E96). ±1\u00A0% : 4.653\u00A0kOhms à 4.747\u00A0kOhms.";
        QTest::newRow("a digit with no band") << QStringList{"SpeedButton3"} << "Résultat : 2.";
        // A band pressed again is heard as a band chosen, and so is what follows from it.
        QTest::newRow("a band corrected")
            << QStringList{"Button1", "SpeedButton5", "Button1", "SpeedButton6"}
            << "Anneau 1 : Vert, 5. Résultat : 5.";
        QTest::newRow("a band of a whole reading corrected")
            << QStringList{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                           "Button3", "SpeedButton1", "Button4", "RadioButton2",
                           "Button2", "SpeedButton6"}
            << "Anneau 2 : Vert, 5. Résultat : 4.50 kOhms. CMS\u00A0: 4501 ou 452 ; pas de code "
               "EIA-96 (hors E96). ±1\u00A0% : 4.455\u00A0kOhms à 4.545\u00A0kOhms. Valeur hors "
               "séries (E24, E96) : 442 ou 453 ?";
        // A change of band 5 or 6 says the band and what the bands add to the result.
        QTest::newRow("tolerance")
            << QStringList{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                           "Button3", "SpeedButton1", "Button4", "RadioButton2",
                           "Anneau5", "RadioButton17"}
            << "Tolérance : Violet, 0.1%. ±0.1\u00A0% : 4.6953\u00A0kOhms à 4.7047\u00A0kOhms. "
               "Valeur normalisée (E24, E192).";
        QTest::newRow("coefficient")
            << QStringList{"Button1", "SpeedButton5", "Button2", "SpeedButton8",
                           "Button3", "SpeedButton1", "Button4", "RadioButton2",
                           "Anneau6", "RadioButton24"}
            << "Coefficient de température : Rouge, 50\u00A0ppm/K. ±1\u00A0% : "
               "4.653\u00A0kOhms à 4.747\u00A0kOhms — 50\u00A0ppm/K.";
    }

    void announcements()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        for (const QString& name : clicks)
            QTest::mouseClick(find(qPrintable(name)), Qt::LeftButton);
        QCOMPARE(form->announcer().lastMessage(), message);
        QAccessibleInterface* announcer =
            QAccessible::queryAccessibleInterface(const_cast<Announcer*>(&form->announcer()));
        QCOMPARE(announcer->role(), QAccessible::Notification);
        QCOMPARE(announcer->text(QAccessible::Name), message);
        QVERIFY(!announcer->state().invisible);
    }

    // A reading outside its series offers the resistors the user may hold instead; taking
    // one, by a click or from the keyboard, reads it as its clicks would and says so. After a
    // typed value, the standard values next to it.
    void proposals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("focus");
        const QString misread = QStringLiteral("6.04\u00A0kOhms, 1er anneau bleu, pas violet");
        QTest::newRow("misread, mouse")
            << QString() << false << "6.04\u00A0kOhms (1er anneau bleu, pas violet)" << misread
            << "6.04 kOhms" << QString();
        QTest::newRow("misread, keyboard")
            << QString() << true << "6.04\u00A0kOhms (1er anneau bleu, pas violet)" << misread
            << "6.04 kOhms"
            << "Button1";
        QTest::newRow("typed, keyboard") << "4k8" << true << "4.75\u00A0kOhms"
                                         << "4.75\u00A0kOhms, la valeur normalisée juste en dessous"
                                         << "4.75 kOhms"
                                         << "edt1";
    }

    void proposals()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byKeyboard);
        if (typed.isEmpty()) {
            for (const char* name : {"Button1", "SpeedButton8", "Button2", "SpeedButton1",
                                     "Button3", "SpeedButton5", "Button4", "RadioButton2"})
                click(name);
        } else {
            QTest::keyClicks(find("edt1"), typed);
            QTest::keyClick(find("edt1"), Qt::Key_Return);
        }
        auto* offered = find<QAbstractButton>("Button5");
        QVERIFY(offered->isVisible());
        QTEST(offered->text(), "offered");
        QFETCH(QString, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(offered)->text(QAccessible::Name), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(offered)->role(), QAccessible::Button);
        QVERIFY(form->announcer().lastMessage().contains(name));
        QVERIFY(!offered->geometry().intersects(find("lbl2")->geometry()));

        if (byKeyboard) {
            find("Anneau6")->setFocus();
            QTest::keyClick(find("Anneau6"), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), offered);
            QTest::keyClick(offered, Qt::Key_Space);
        } else {
            QTest::mouseClick(offered, Qt::LeftButton);
        }
        QTEST(text("Label44"), "result");
        QVERIFY(offered->isHidden());
        QVERIFY(text("lbl2").startsWith(QStringLiteral("Valeur normalisée")));
        QCOMPARE(find("lbl2")->geometry(), QRect(555, 395, 276, 40));
        QFETCH(QString, focus);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), find(qPrintable(focus)));
        const QString result = QStringLiteral("Résultat : %1.").arg(text("Label44"));
        QVERIFY2(form->announcer().lastMessage().contains(result),
                 qPrintable(form->announcer().lastMessage()));
        if (typed.isEmpty()) {
            QCOMPARE(pixelAt("Anneau1"), QColor::fromRgb(codeColour(Blue).colour.rgb()));
            QCOMPARE(text("Label1"), QStringLiteral("6"));
            QVERIFY(form->announcer().lastMessage().startsWith(
                QStringLiteral("Anneau 1 : Bleu, 6. Résultat : 6.04 kOhms.")));
        }
    }

    // A band button changes no reading, and the error box is read on its own: neither is
    // announced. A typed value is, whole.
    void announcementsLeaveOut()
    {
        click("Button1");
        QCOMPARE(form->announcer().count(), 0);
        watchdog->expect(true);
        SeenBox seen;
        tintavel::testing::closeNextMessageBox(&seen);
        digit(0);
        QCOMPARE(seen.title, QStringLiteral("Erreur !"));
        QCOMPARE(form->announcer().count(), 0);

        auto* field = find<QLineEdit>("edt1");
        QTest::keyClicks(field, "4k7");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(form->announcer().lastMessage(),
                 QStringLiteral("Anneau 1 : Jaune, 4. Anneau 2 : Violet, 7. Anneau 3 : Noir, 0. "
                                "Multiplicateur : Marron, X 10. Résultat : 4.70 kOhms. "
                                "CMS\u00A0: 4701 ou 472 ; pas de code EIA-96 (hors E96). "
                                "±1\u00A0% : 4.653\u00A0kOhms à 4.747\u00A0kOhms. "
                                "Valeur normalisée (E24)."));
        QTest::keyClicks(field, "1m");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(form->announcer().lastMessage(),
                 QStringLiteral("« \u20681m\u2069 » : écrivez M pour méga."));
        QVERIFY(find("mmo1")->accessibleDescription().contains(QStringLiteral("0 à 9")));
    }

    // The window keeps its designed place where it fits on the screen, and moves just
    // enough to fit where it does not. Areas are in the screen's logical pixels: a
    // 1366x768 screen at 125 % is 1093x614 of them. The window is 960x584 with its frame.
    void placementOnScreens_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QPoint(220, 130);
        QTest::newRow("1920x1080 at 150 %") << QRect(0, 0, 1280, 720) << QPoint(220, 130);
        QTest::newRow("1920x1080 at 200 %") << QRect(0, 0, 960, 540) << QPoint(0, 0);
        QTest::newRow("1366x768 at 125 %") << QRect(0, 0, 1093, 614) << QPoint(133, 30);
        QTest::newRow("1366x768 at 125 %, top bar") << QRect(0, 27, 1093, 587) << QPoint(133, 30);
        QTest::newRow("1366x768, bottom panel") << QRect(0, 0, 1366, 720) << QPoint(220, 130);
        QTest::newRow("1280x800 at 125 %") << QRect(0, 0, 1024, 640) << QPoint(64, 56);
        QTest::newRow("1280x800, left dock") << QRect(72, 0, 1208, 800) << QPoint(220, 130);
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QPoint(0, 16);
        QTest::newRow("800x600, bottom panel") << QRect(0, 0, 800, 560) << QPoint(0, 0);
        QTest::newRow("a dock wider than the place")
            << QRect(300, 0, 1620, 1080) << QPoint(300, 130);
    }

    void placementOnScreens()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(fittedPosition(QRect(220, 130, 960, 584), available), place);
    }

    void resetStartsOneNewInstanceAndEnds()
    {
        click("Button1");
        digit(4);
        click("Button4");
        for (int i = 0; i < 3; ++i)
            click("RAZ1");
        QCOMPARE(fake.started, QStringList{fake.shell().executable});
        QCOMPARE(fake.terminations, 1);
    }

    // With the shipped way of ending, the click on "RAZ" ends the running event loop.
    void resetEndsTheEventLoop()
    {
        Shell shell = fake.shell();
        shell.terminate = Shell::forThisProcess().terminate;
        TForm1 other(shell);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTimer::singleShot(0, &other, [&other] {
            QTest::mouseClick(other.findChild<QAbstractButton*>("RAZ1"), Qt::LeftButton);
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(fake.started.size(), 1);
    }

    // A new copy that does not come up leaves this window as it was, saying so; the next
    // click tries again.
    void failedResetKeepsTheWindow()
    {
        watchdog->expect(true);
        fake.comesUp = false;
        click("Button1");
        digit(4);
        SeenBox seen;
        tintavel::testing::closeNextMessageBox(&seen);
        click("RAZ1");
        QCOMPARE(seen.title, QStringLiteral("Erreur !"));
        QCOMPARE(seen.text, QStringLiteral("Impossible de relancer le programme."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(fake.terminations, 0);
        QVERIFY(form->isVisible());
        QCOMPARE(fill("Anneau1"), rgb(0xFFFF00));
        QCOMPARE(form->state().ValueText, std::string("4"));

        fake.comesUp = true;
        click("RAZ1");
        QCOMPARE(fake.started.size(), 2);
        QCOMPARE(fake.terminations, 1);
    }

    // The window waits for the new copy's word: it ends only once that copy has come up,
    // and clicks meanwhile start no other; a copy that fails later leaves it as it was.
    void resetWaitsForTheNewCopy()
    {
        fake.answersLater = true;
        click("Button1");
        digit(4);
        click("RAZ1");
        click("RAZ1");
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTest::qWait(150);
        QCOMPARE(fake.started.size(), 1);
        QCOMPARE(fake.terminations, 0);
        QVERIFY(form->isVisible());

        watchdog->expect(true);
        SeenBox seen;
        tintavel::testing::closeNextMessageBox(&seen);
        std::exchange(fake.pending, {})(false);
        QCOMPARE(seen.text, QStringLiteral("Impossible de relancer le programme."));
        QCOMPARE(fake.terminations, 0);
        QCOMPARE(fill("Anneau1"), rgb(0xFFFF00));

        click("RAZ1");
        QCOMPARE(fake.started.size(), 2);
        std::exchange(fake.pending, {})(true);
        QCOMPARE(fake.terminations, 1);
    }
};

TINTAVEL_WIDGET_TEST_MAIN(WindowTest)
#include "window_test.moc"
