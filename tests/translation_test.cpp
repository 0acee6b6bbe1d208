// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can meet is marked for translation, under the context the window
// looks it up in, and the English catalogue leaves nothing in French. Run by
// e2e/translatable_texts.sh, which gives lupdate's list of the marked texts (TINTAVEL_TS)
// and the committed catalogue (TINTAVEL_CATALOGUE).
#include "accessibility.h"
#include "form1.h"
#include "language.h"
#include "layout.h"
#include "messages.h"
#include "qt_test_support.h"
#include "result_text.h"
#include "standard_values.h"
#include "tables.h"
#include "translatable.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace tintavel;
using tintavel::testing::SeenBox;

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

QList<Entry> readCatalogue(const QString& path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            entries.append({context, xml.readElementText(), {}, {}});
        else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

void click(QWidget& form, const char* name)
{
    QTest::mouseClick(form.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    QList<Entry> marked;
    QSet<QString> sources;

    void expectListed(const QString& text, const QString& where)
    {
        // Digits and empty captions are no language.
        static const QRegularExpression noWords(QStringLiteral("^[0-9]*$"));
        if (noWords.match(text).hasMatch())
            return;
        QVERIFY2(sources.contains(text),
                 qPrintable(QStringLiteral("%1: \"%2\" is not marked").arg(where, text)));
    }

    // Every text and name a user sees or hears from the window as it stands.
    static QStringList everythingShown(TForm1& form)
    {
        QStringList texts{form.windowTitle(), form.announcer().lastMessage()};
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            texts << widget->accessibleName() << widget->accessibleDescription()
                  << widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                texts << edit->placeholderText();
        }
        texts << form.memo()->toPlainText();
        texts.removeAll(QString());
        return texts;
    }

private slots:
    void initTestCase()
    {
        marked = readCatalogue(qEnvironmentVariable("TINTAVEL_TS"));
        QVERIFY2(marked.size() > 80, "set TINTAVEL_TS to lupdate's list");
        for (const Entry& entry : std::as_const(marked))
            sources.insert(entry.source);
    }
    void init() { tintavel::testing::failOnWarnings(); }
    void cleanup() { QCOMPARE(tintavel::testing::leftoverWindows(), QStringList()); }

    // lupdate files every marked text under the context the window looks it up in.
    void oneContext()
    {
        const QString context =
            QString::fromUtf8(TranslationContext.data(), qsizetype(TranslationContext.size()));
        for (const Entry& entry : std::as_const(marked))
            QVERIFY2(
                entry.context == context,
                qPrintable(
                    QStringLiteral("\"%1\" filed under \"%2\"").arg(entry.source, entry.context)));
    }

    // The committed English catalogue translates every marked text, and nothing else, with
    // the placeholders of its source.
    void catalogueIsComplete()
    {
        const QList<Entry> english = readCatalogue(qEnvironmentVariable("TINTAVEL_CATALOGUE"));
        QSet<QString> translated;
        for (const Entry& entry : english) {
            QVERIFY2(entry.type.isEmpty() && !entry.translation.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" is %2").arg(entry.source, entry.type)));
            QVERIFY2(sources.contains(entry.source),
                     qPrintable(QStringLiteral("\"%1\" is marked no more").arg(entry.source)));
            QCOMPARE(placeholders(entry.translation), placeholders(entry.source));
            translated.insert(entry.source);
        }
        for (const QString& source : std::as_const(sources))
            QVERIFY2(translated.contains(source),
                     qPrintable(QStringLiteral("\"%1\" has no translation; run tools/lupdate.sh "
                                               "translations/tintavel_en.ts")
                                    .arg(source)));
    }

    // What the window shows: its caption, every label, button and option, the memo.
    void windowTexts()
    {
        TForm1 form(Shell{});
        expectListed(form.windowTitle(), QStringLiteral("caption"));
        for (QLabel* label : form.findChildren<QLabel*>())
            expectListed(label->text(), label->objectName());
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            expectListed(button->text(), button->objectName());
        expectListed(form.memo()->toPlainText(), QStringLiteral("mmo1"));
        for (QLineEdit* edit : form.findChildren<QLineEdit*>())
            expectListed(edit->placeholderText(), edit->objectName());
        for (QWidget* widget : form.findChildren<QWidget*>())
            // Names filled from a pattern ("Jaune : 4", "Bleu, ±0.25 %") are checked with
            // the patterns.
            if (!widget->accessibleName().contains(QLatin1Char(':')) &&
                !widget->accessibleName().contains(QLatin1String(", ")))
                expectListed(widget->accessibleName(), widget->objectName());
    }

    // What the core writes: its boxes, the result units and the standard-value line.
    void coreTexts()
    {
        for (const Message& message : {ZeroOnFirstBand, RestartFailed}) {
            expectListed(translated(message.caption), QStringLiteral("box caption"));
            expectListed(translated(message.text), QStringLiteral("box text"));
        }
        for (const MultiplierOption& option : MultiplierOptions) {
            expectListed(translated(option.suffix), QStringLiteral("suffix"));
            expectListed(translated(option.factorText), QStringLiteral("factor"));
        }
        for (const Tolerance& tolerance : Tolerances) {
            expectListed(translated(tolerance.text), QStringLiteral("tolerance"));
            expectListed(translated(tolerance.reading), QStringLiteral("tolerance"));
        }
        for (const TemperatureCoefficient& coefficient : TemperatureCoefficients) {
            expectListed(translated(coefficient.text), QStringLiteral("coefficient"));
            expectListed(translated(coefficient.reading), QStringLiteral("coefficient"));
        }
        expectListed(QStringLiteral("Valeur normalisée (%1)"), QStringLiteral("line"));
        expectListed(QStringLiteral("Valeur hors séries (%1) : %2 ou %3 ?"),
                     QStringLiteral("line"));
    }

    // With the English catalogue, whatever the window shows or says in a typical use, a
    // refused and a rounded value, the backward warning and the error boxes is English:
    // no French letter or quote, and no French text the catalogue translates otherwise.
    void englishLeavesNoFrench()
    {
        QVERIFY2(installCatalogue(QStringLiteral("en")), "no English catalogue in the build");
        QStringList frenchOnly;
        for (const QString& source : std::as_const(sources))
            if (QCoreApplication::translate(TranslationContext.data(),
                                            source.toUtf8().constData()) != source)
                frenchOnly << source;
        QVERIFY(frenchOnly.size() > 50);

        QStringList seen;
        SeenBox box;
        {
            auto* watchdog = new tintavel::testing::ModalWatchdog(this);
            watchdog->expect(true);
            Shell failing;
            failing.launch = [](QObject*, const QString&, std::function<void(bool)> cameUp) {
                cameUp(false);
            };
            failing.terminate = [] {};
            TForm1 form(failing);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            seen << everythingShown(form);
            // Zero on band 1, then the typical use, then the backward warning.
            tintavel::testing::closeNextMessageBox(&box);
            click(form, "Button1");
            click(form, "SpeedButton1");
            seen << box.title << box.text;
            for (const char* name :
                 {"SpeedButton5", "Button2", "SpeedButton8", "Button3", "SpeedButton1", "Button4"})
                click(form, name);
            seen << everythingShown(form);
            click(form, "RadioButton2");
            seen << everythingShown(form);
            // Bands 5 and 6 chosen, their choices open on the way; the reading copied.
            QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Anneau5")), Qt::LeftButton);
            seen << everythingShown(form);
            click(form, "RadioButton17");
            QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Anneau6")), Qt::LeftButton);
            seen << everythingShown(form);
            click(form, "RadioButton23");
            seen << everythingShown(form);
            form.CopyReading();
            seen << QGuiApplication::clipboard()->text();
            QVERIFY2(
                seen.last().contains(QStringLiteral("Yellow, Violet, Black, Brown, Violet, Brown")),
                qPrintable(seen.last()));
            auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
            for (const char* typed :
                 {"1k", "9,934k", "4k8", "R47", "abc", "1m", "", "4k7 kΩ", "0", "-1"}) {
                field->setText(QString::fromUtf8(typed));
                QTest::keyClick(field, Qt::Key_Return);
                seen << everythingShown(form);
            }
            tintavel::testing::closeNextMessageBox(&box);
            click(form, "RAZ1");
            seen << box.title << box.text;
            // A reading outside its series and what it proposes.
            TForm1 misread(failing);
            for (const char* name : {"Button1", "SpeedButton2", "Button2", "SpeedButton7",
                                     "Button3", "SpeedButton9", "Button4", "RadioButton2"})
                click(misread, name);
            seen << everythingShown(misread);
            QVERIFY(seen.contains(QStringLiteral("7.68\u00A0kOhms (1st band violet, not brown)")));
            delete watchdog;
        }

        static const QRegularExpression frenchLetters(QStringLiteral("[éèêàâçùûîôœ«»]"));
        for (const QString& text : std::as_const(seen)) {
            QVERIFY2(!frenchLetters.match(text).hasMatch(), qPrintable(text));
            for (const QString& french : std::as_const(frenchOnly)) {
                if (french.size() < 2 || french.contains(QLatin1Char('%')))
                    continue;
                const QRegularExpression word(
                    QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(french)));
                QVERIFY2(!word.match(text).hasMatch(),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(french, text)));
            }
        }
    }

    // In English too, every text fits the room the design gives it.
    void englishFits()
    {
        QVERIFY(installCatalogue(QStringLiteral("en")));
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
                continue;
            }
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(),
                         qPrintable(label->objectName() + QStringLiteral(": ") + line));
        }
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button))
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(button->objectName()));
            else
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 4 <=
                             button->width(),
                         qPrintable(button->objectName()));
        }
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("Label38"))->geometry().right() <
                form.findChild<QWidget*>(QStringLiteral("Panel5"))->geometry().right());

        // Three proposals, each whole.
        for (const char* name : {"Button1", "SpeedButton2", "Button2", "SpeedButton7", "Button3",
                                 "SpeedButton9", "Button4", "RadioButton2"})
            click(form, name);
        for (const char* name : {"Button5", "Button6", "Button7"}) {
            auto* link = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY2(link->isVisible(), name);
            QVERIFY2(link->width() >= link->sizeHint().width(), name);
        }
    }
};

TINTAVEL_WIDGET_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
