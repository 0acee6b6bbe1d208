// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can meet is marked for translation, whole and explained, under the
// context the window looks it up in; each catalogue translates all of them, leaves nothing
// in French, and fits the window. Run by e2e/translatable_texts.sh, which gives lupdate's
// list of the marked texts (TINTAVEL_TS) and the folder of the committed catalogues
// (TINTAVEL_CATALOGUES).
#include "accessibility.h"
#include "controls.h"
#include "form1.h"
#include "language.h"
#include "label_content.h"
#include "label_painter.h"
#include "label_sheet.h"
#include "labels_dialog.h"
#include "layout.h"
#include "messages.h"
#include "proposals.h"
#include "qt_test_support.h"
#include "result_text.h"
#include "smd_codes.h"
#include "standard_values.h"
#include "tables.h"
#include "translatable.h"
#include "value_parser.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

using namespace tintavel;
using tintavel::testing::SeenBox;

namespace {

struct Entry {
    QString context;
    QString source;
    QString disambiguation;
    QString explanation; // the translator's comment
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty

    // Entries are told apart by their words and disambiguation.
    QString key() const { return source + QLatin1Char('\x04') + disambiguation; }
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
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("source"))
            entries.append({context, xml.readElementText(), {}, {}, {}, {}});
        else if (entries.isEmpty())
            continue;
        else if (name == QLatin1String("comment"))
            entries.last().disambiguation = xml.readElementText();
        else if (name == QLatin1String("extracomment"))
            entries.last().explanation = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

QString catalogueOf(const QString& language)
{
    return qEnvironmentVariable("TINTAVEL_CATALOGUES") + QStringLiteral("/tintavel_") + language +
           QStringLiteral(".ts");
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

// The program's catalogue of one language, installed while it lives.
class Speaking {
public:
    explicit Speaking(const QString& language) : catalogue_(installCatalogue(language)) {}
    ~Speaking()
    {
        QCoreApplication::removeTranslator(catalogue_);
        delete catalogue_;
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
    bool installed() const { return catalogue_ != nullptr; }

private:
    QTranslator* catalogue_;
};

QString french(const Text& text)
{
    return QString::fromStdString(text.french());
}

// Whether the text fits the label: on one line, in the smallest font a fitting label takes,
// or on as many lines as its height holds where it wraps.
bool fitsIn(QLabel* label, const QString& text)
{
    if (auto* fitting = qobject_cast<FittingLabel*>(label))
        return QFontMetrics(fitting->fittedFont(text)).horizontalAdvance(text) <=
               label->contentsRect().width();
    if (label->wordWrap()) {
        const QString before = label->text();
        label->setText(text);
        const bool fits = label->heightForWidth(label->width()) <= label->height();
        label->setText(before);
        return fits;
    }
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (label->fontMetrics().horizontalAdvance(line) > label->width())
            return false;
    return true;
}

// A frame a text lies in, in the window's coordinates: the inside of a panel's bevels, or of
// the result's frame.
struct Frame {
    const QWidget* owner;
    QRect inside;
};

std::vector<Frame> framesOf(QWidget& form)
{
    std::vector<Frame> frames;
    for (BevelPanel* panel : form.findChildren<BevelPanel*>()) {
        const QWidget* client = panel->clientArea();
        const int bevels = panel->bevelsWidth();
        frames.push_back(
            {panel, QRect(client->mapTo(&form, QPoint()), client->size())
                        .adjusted(bevels, bevels, -bevels, -bevels)});
    }
    for (BevelFrame* bevel : form.findChildren<BevelFrame*>())
        frames.push_back({bevel, QRect(bevel->mapTo(&form, QPoint()), bevel->size())
                                     .adjusted(1, 1, -1, -1)});
    return frames;
}

// The least room between a text and the frame it lies in.
constexpr int TextMargin = 2;

// Where a control draws its text, in the window's coordinates; empty for none.
QRect textBox(QWidget* widget)
{
    QWidget* form = widget->window();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        auto* fitting = qobject_cast<FittingLabel*>(label);
        const QFontMetrics metrics(fitting ? fitting->fittedFont(label->text()) : label->font());
        const int m = label->margin();
        const QRect contents = label->contentsRect().adjusted(m, m, -m, -m);
        const int flags = int(label->alignment()) |
                          (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QRect box = metrics.boundingRect(contents, flags, label->text());
        return QRect(label->mapTo(form, box.topLeft()), box.size());
    }
    if (auto* option = qobject_cast<QRadioButton*>(widget))
        return QRect(option->mapTo(form, QPoint()),
                     QSize(option->sizeHint().width(), option->height()));
    return {};
}

// Whether the control's text keeps a margin inside the frame it lies in (the innermost that
// holds its middle), and its own background off the frame's bevels.
bool keepsMargin(QWidget* widget, const std::vector<Frame>& frames, QString* problem)
{
    const QRect text = textBox(widget);
    if (text.isEmpty())
        return true;
    QWidget* form = widget->window();
    const QRect place(widget->mapTo(form, QPoint()), widget->size());
    const Frame* innermost = nullptr;
    for (const Frame& frame : frames)
        if (frame.owner != widget && frame.owner->isVisible() &&
            frame.inside.contains(place.center()) &&
            (!innermost || innermost->inside.contains(frame.inside)))
            innermost = &frame;
    // No control drawn later over it paints its background on the text.
    const QWidgetList siblings = widget->parentWidget()->findChildren<QWidget*>(
        QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        QWidget* later = siblings.at(i);
        const QRect over(later->mapTo(form, QPoint()), later->size());
        if (later->isVisible() && later->autoFillBackground() && qobject_cast<QLabel*>(later) &&
            over.intersects(text)) {
            *problem = QStringLiteral("%1's text is under %2").arg(widget->objectName(),
                                                                    later->objectName());
            return false;
        }
    }
    if (!innermost)
        return true;
    const QRect room = innermost->inside.adjusted(TextMargin, 0, -TextMargin, 0);
    const bool textInside = text.left() >= room.left() && text.right() <= room.right();
    const bool backgroundInside =
        !widget->autoFillBackground() || innermost->inside.contains(place);
    if (textInside && backgroundInside)
        return true;
    *problem = QStringLiteral("%1 \"%2\": text %3..%4, background %5..%6, inside of %7 %8..%9")
                   .arg(widget->objectName(),
                        qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                      : qobject_cast<QAbstractButton*>(widget)->text())
                   .arg(text.left())
                   .arg(text.right())
                   .arg(place.left())
                   .arg(place.right())
                   .arg(innermost->owner->objectName())
                   .arg(innermost->inside.left())
                   .arg(innermost->inside.right());
    return false;
}

// The sample readings whose texts the window writes: one of each form of every line.
Resistance ohms(int significand, int exponent, std::size_t tolerance = DefaultTolerance,
                std::optional<std::size_t> coefficient = std::nullopt)
{
    return {significand, exponent, tolerance, coefficient};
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

    void expectListed(const Marked& text, const QString& where)
    {
        expectListed(QString::fromUtf8(text.french.data(), qsizetype(text.french.size())), where);
    }

    // Every text and name a user sees or hears from the window as it stands, and from the
    // windows it has opened.
    static QStringList everythingShown(TForm1& form)
    {
        QStringList texts{form.windowTitle(), form.announcer().lastMessage()};
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            texts << widget->accessibleName() << widget->accessibleDescription()
                  << widget->toolTip();
            if (widget->isWindow())
                texts << widget->windowTitle();
            if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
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

    static void eachLanguage()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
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

    // A translator sees where each text shows and what fills its placeholders; the same words
    // in two uses come as two entries, each with its disambiguation.
    void everyTextExplained()
    {
        QSet<QString> keys;
        for (const Entry& entry : std::as_const(marked)) {
            QVERIFY2(!entry.explanation.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" has no comment").arg(entry.source)));
            for (const QString& placeholder : placeholders(entry.source))
                QVERIFY2(entry.explanation.contains(placeholder),
                         qPrintable(QStringLiteral("\"%1\": the comment says nothing of %2")
                                        .arg(entry.source, placeholder)));
            QVERIFY2(!keys.contains(entry.key()), qPrintable(entry.source));
            keys.insert(entry.key());
        }
    }

    // Numbers, with or without their units, are filled in: no entry holds a value, a factor
    // or a tolerance that a slip in a catalogue would change. The program's name ("Tintavel
    // à 1%") is words, and so are ordinals ("1er anneau").
    void numbersAreFilledIn()
    {
        static const QRegularExpression number(
            QStringLiteral("\\d[.,]\\d|\\d\\s*(%|ppm|Ohm|Ω|[kKMG]Ohm)|X \\d|±\\d|\\d{2,}"));
        for (const Entry& entry : std::as_const(marked)) {
            QString words = entry.source;
            words.remove(QRegularExpression(QStringLiteral("%[1-9]")));
            words.remove(QStringLiteral("Tintavel à 1%"));
            // Names: a code, a series, an encoding.
            words.remove(QStringLiteral("EIA-96"));
            words.remove(QRegularExpression(QStringLiteral("\\bE\\d+\\b")));
            words.remove(QStringLiteral("UTF-8"));
            QVERIFY2(!number.match(words).hasMatch(), qPrintable(entry.source));
        }
    }

    // Each committed catalogue translates every marked text, and nothing else, with the
    // placeholders of its source.
    void catalogueIsComplete_data() { eachLanguage(); }
    void catalogueIsComplete()
    {
        QFETCH(QString, language);
        const QList<Entry> catalogue = readCatalogue(catalogueOf(language));
        QSet<QString> wanted;
        for (const Entry& entry : std::as_const(marked))
            wanted.insert(entry.key());
        QSet<QString> translated;
        for (const Entry& entry : catalogue) {
            QVERIFY2(entry.type.isEmpty() && !entry.translation.isEmpty(),
                     qPrintable(QStringLiteral("\"%1\" is %2").arg(entry.source, entry.type)));
            QVERIFY2(wanted.contains(entry.key()),
                     qPrintable(QStringLiteral("\"%1\" is marked no more").arg(entry.source)));
            QCOMPARE(placeholders(entry.translation), placeholders(entry.source));
            translated.insert(entry.key());
        }
        for (const Entry& entry : std::as_const(marked))
            QVERIFY2(translated.contains(entry.key()),
                     qPrintable(QStringLiteral("\"%1\" has no translation; run tools/lupdate.sh "
                                               "translations/tintavel_%2.ts")
                                    .arg(entry.source, language)));
    }

    // French, the language of the sources, has a catalogue that translates nothing: it stops
    // the search through the desktop's languages.
    void frenchCatalogueIsEmpty()
    {
        QFile french(catalogueOf(QStringLiteral("fr")));
        QVERIFY(french.exists());
        QVERIFY(readCatalogue(french.fileName()).isEmpty());
    }

    // What the window shows: its caption, every label, button and option, the memo. Texts
    // filled from a pattern (tolerances, factors, the value field's hint) are checked with
    // their patterns, which lupdate lists.
    void windowTexts()
    {
        TForm1 form(Shell{});
        expectListed(form.windowTitle(), QStringLiteral("caption"));
        for (QLabel* label : form.findChildren<QLabel*>())
            if (!label->text().contains(QLatin1Char('%')) &&
                !label->text().contains(QLatin1String("ppm")))
                expectListed(label->text(), label->objectName());
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            if (!button->text().startsWith(QLatin1String("X ")) &&
                !button->text().contains(QLatin1Char('%')) &&
                !button->text().contains(QLatin1String("ppm")))
                expectListed(button->text(), button->objectName());
        expectListed(form.memo()->toPlainText(), QStringLiteral("mmo1"));
        for (QWidget* widget : form.findChildren<QWidget*>())
            // Names filled from a pattern ("Jaune : 4", "Bleu, ±0.25 %") are checked with
            // the patterns.
            if (!widget->accessibleName().contains(QLatin1Char(':')) &&
                !widget->accessibleName().contains(QLatin1String(", ")))
                expectListed(widget->accessibleName(), widget->objectName());
    }

    // The patterns the core's tables fill: captions, units, tolerances, coefficients.
    void coreTexts()
    {
        for (const Message& message : {ZeroOnFirstBand, RestartFailed}) {
            expectListed(message.caption, QStringLiteral("box caption"));
            expectListed(message.text, QStringLiteral("box text"));
        }
        for (const MultiplierOption& option : MultiplierOptions) {
            expectListed(option.caption.pattern, QStringLiteral("caption"));
            expectListed(option.factorText().pattern, QStringLiteral("factor"));
            expectListed(option.unit, QStringLiteral("unit"));
        }
        for (const Tolerance& tolerance : Tolerances) {
            expectListed(tolerance.label().pattern, QStringLiteral("tolerance"));
            expectListed(tolerance.reading().pattern, QStringLiteral("tolerance"));
            expectListed(tolerance.colour.inSentence, QStringLiteral("colour"));
        }
        for (const TemperatureCoefficient& coefficient : TemperatureCoefficients) {
            expectListed(coefficient.label().pattern, QStringLiteral("coefficient"));
            expectListed(coefficient.reading().pattern, QStringLiteral("coefficient"));
        }
    }

    // With each catalogue, whatever the window shows or says in a typical use, a refused and
    // a rounded value, the backward warning, the codes and the error boxes is in that
    // language: no letter or quote only French has, and no French text the catalogue
    // translates otherwise.
    void leavesNoFrench_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("frenchLetters");
        QTest::addColumn<QString>("misread");
        QTest::addColumn<QString>("copied");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("[éèêàâçùûîôœ«»]")
                            << QStringLiteral("7.68\u00A0kOhms (1st band violet, not brown)")
                            << QStringLiteral("(Yellow, Violet, Black, Brown, Violet, Brown)");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("[éèêàâçùûîôœ«»]")
                            << QStringLiteral("7,68\u00A0kOhm (1. Ring violett, nicht braun)")
                            << QStringLiteral("(Gelb, Violett, Schwarz, Braun, Violett, Braun)");
        // Spanish writes é and quotes with « ».
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("[èêàâçùûîôœ]")
                            << QStringLiteral("7,68\u00A0kΩ (1.ª banda violeta, no marrón)")
                            << QStringLiteral(
                                   "(Amarillo, Violeta, Negro, Marrón, Violeta, Marrón)");
    }
    void leavesNoFrench()
    {
        QFETCH(QString, language);
        QFETCH(QString, frenchLetters);
        QFETCH(QString, misread);
        QFETCH(QString, copied);
        const Speaking speaking(language);
        QVERIFY2(speaking.installed(), "no catalogue in the build");
        // The French texts the catalogue words otherwise, but for words the language uses
        // too ("or" in English).
        QSet<QString> ownWords;
        for (const Entry& entry : readCatalogue(catalogueOf(language)))
            for (const QString& word :
                 entry.translation.split(QRegularExpression(QStringLiteral("\\W+"))))
                ownWords.insert(word);
        QStringList frenchOnly;
        for (const QString& source : std::as_const(sources))
            if (QCoreApplication::translate(TranslationContext.data(),
                                            source.toUtf8().constData()) != source &&
                !ownWords.contains(source))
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
            QVERIFY2(seen.last().contains(copied), qPrintable(seen.last()));
            // Values typed: refused, rounded, codes, a gigaohm band.
            auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
            for (const char* typed : {"1k", "9,934k", "4k8", "R47", "abc", "1m", "", "4k7 kΩ", "0",
                                      "-1", "1G", "97A", "01H", "47R", "1002", "4k7 3%", "10³"}) {
                field->setText(QString::fromUtf8(typed));
                QTest::keyClick(field, Qt::Key_Return);
                seen << everythingShown(form);
            }
            click(form, "Button4");
            click(form, "RadioButton31");
            seen << everythingShown(form);
            tintavel::testing::closeNextMessageBox(&box);
            click(form, "RAZ1");
            seen << box.title << box.text;
            // A reading outside its series and what it proposes.
            TForm1 misreadForm(failing);
            for (const char* name : {"Button1", "SpeedButton2", "Button2", "SpeedButton7",
                                     "Button3", "SpeedButton9", "Button4", "RadioButton2"})
                click(misreadForm, name);
            seen << everythingShown(misreadForm);
            QVERIFY2(seen.contains(misread),
                     qPrintable(seen.filter(QStringLiteral("(")).join(QLatin1Char('\n'))));
            // The labels window: values refused and ranges that give none, what its labels
            // print, a sheet beyond its page.
            form.Button9Click();
            LabelsDialog* labels = form.labelsDialog();
            labels->findChild<QLineEdit*>(QStringLiteral("LabelsValues"))
                ->setText(QStringLiteral("4k7 4k75 0R47 abc E24:4k8-4k9 E7:1-2 E12:1"));
            seen << everythingShown(form) << labels->refusals() << labels->status();
            for (const LabelDrawing& label : labels->job().labels) {
                seen << label.value << label.codes;
                for (const LabelDrawing::Resistor& resistor : label.resistors)
                    for (const LabelDrawing::Band& band : resistor.bands)
                        seen << band.mark;
            }
            labels->findChild<QDoubleSpinBox*>(QStringLiteral("LabelsOffsetX"))->setValue(20);
            seen << labels->status();
            QVERIFY2(labels->status().contains(QStringLiteral("210")),
                     qPrintable(labels->status()));
            for (const Text& problem :
                 {sheetProblem(AveryL7157, {0, 0, 2, 1, false}),
                  sheetProblem(AveryL7157, {0, 0, 1, 40, false}), sheetProblem(Sheet{}, {})})
                seen << shown(problem);
            labels->close();
            delete watchdog;
        }

        const QRegularExpression letters(frenchLetters);
        for (const QString& text : std::as_const(seen)) {
            QVERIFY2(!letters.match(text).hasMatch(), qPrintable(text));
            for (const QString& source : std::as_const(frenchOnly)) {
                if (source.size() < 2 || source.contains(QLatin1Char('%')))
                    continue;
                const QRegularExpression word(
                    QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(source)));
                QVERIFY2(!word.match(text).hasMatch(),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(source, text)));
            }
        }
    }

    // In each language labels mark every colour apart under its band, in a letter or two; the
    // labels window's keys are each its only one; the codes' line is the language's.
    void labelsInEachLanguage_data() { eachLanguage(); }
    void labelsInEachLanguage()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QVERIFY(speaking.installed());
        QSet<QString> marks;
        for (const DigitColourRow& row : DigitColours)
            marks.insert(translated(row.mark));
        for (const NamedColour& metal : {Gold, Silver, Pink})
            marks.insert(translated(metal.mark));
        QCOMPARE(marks.size(), qsizetype(DigitColours.size() + 3));
        for (const QString& mark : std::as_const(marks))
            QVERIFY2(!mark.isEmpty() && mark.size() <= 2, qPrintable(mark));
        LabelsDialog dialog;
        QStringList keys = tintavel::testing::mnemonicsOf(dialog);
        const qsizetype count = keys.size();
        QVERIFY(count >= 9);
        keys.removeDuplicates();
        QVERIFY2(keys.size() == count,
                 qPrintable(tintavel::testing::mnemonicsOf(dialog).join(' ')));
        const LabelDrawing label = drawingOf(labelFor({470, 1, DefaultTolerance, std::nullopt}));
        QCOMPARE(label.codes, QStringList{QStringLiteral("SMD: 4701, 472")});
    }

    // In each language every text fits the room the design gives it: the fixed ones as they
    // stand, and each form of what the core writes, as its French does.
    void fits_data() { eachLanguage(); }
    void fits()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QVERIFY(speaking.installed());
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QLabel* label : form.findChildren<QLabel*>())
            QVERIFY2(fitsIn(label, label->text()),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button))
                QVERIFY2(button->sizeHint().width() <= button->width(),
                         qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
            else if (!button->isHidden())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 4 <=
                             button->width(),
                         qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
        }
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("Label38"))->geometry().right() <
                form.findChild<QWidget*>(QStringLiteral("Panel5"))->geometry().right());
        // The instructions, line by line, across the memo as the French lines are.
        QPlainTextEdit* memo = form.memo();
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(memo->fontMetrics().horizontalAdvance(line) <= room, qPrintable(line));
        // The lines in view are whole: the one the box's bottom cuts is blank.
        const int inView = (memo->viewport()->height() - 2 * int(memo->document()->documentMargin())) /
                           memo->fontMetrics().lineSpacing();
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        QVERIFY2(lines.size() <= inView || lines.at(inView).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("cut at the memo's bottom: ") + lines.value(inView)));

        // Each form of every line the core writes, in French and in the language.
        const auto expectFits = [&](const char* name, const Text& text) {
            auto* place = form.findChild<QLabel*>(QLatin1String(name));
            for (const QString& words : {french(text), shown(text)})
                QVERIFY2(fitsIn(place, words),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), words)));
        };
        for (std::size_t option = 0; isResistorOption(option); ++option)
            expectFits("Label44", *resultText("999", MultiplierOptions[option]));
        for (const MultiplierOption& option : MultiplierOptions)
            expectFits("Label39", option.factorText());
        for (const Tolerance& tolerance : Tolerances)
            expectFits("Label40", tolerance.label());
        for (const TemperatureCoefficient& coefficient : TemperatureCoefficients)
            expectFits("Label41", coefficient.label());
        for (const Resistance& value :
             {ohms(100, 0), ohms(470, 0), ohms(100, 6), ohms(475, 1), ohms(473, 1), ohms(121, 6)})
            expectFits("lbl9", markingsText(value));
        for (const Resistance& value :
             {ohms(470, 1), ohms(999, 6, 0), ohms(100, -3, 5), ohms(475, 1, 5, 2)})
            expectFits("lbl6", rangeText(value));
        for (const Resistance& value :
             {ohms(470, 1), ohms(471, 1), ohms(102, 2, 9), ohms(102, 7), ohms(473, 1, 4, 0)})
            expectFits("lbl2", adviceFor(value, false).line);
        expectFits("lbl2", adviceFor(ohms(473, 1), true).line);
        const NumberStyle style = numberStyle();
        for (const char* typed : {"", "abc", "1G", "97A", "4k7 3%", "4k7 30ppm", "1m", "4k7 kΩ",
                                  "10³", "-1", "0", "a#b"}) {
            const auto parsed = parseValue(typed, style);
            QVERIFY(std::holds_alternative<Refusal>(parsed));
            expectFits("lbl5", std::get<Refusal>(parsed).message);
        }
        for (const char* typed : {"01H", "47R", "1002", "4k75", "472"}) {
            const auto parsed = parseValue(typed, style);
            QVERIFY(std::holds_alternative<TypedValue>(parsed));
            expectFits("lbl5", noteOn(typed, std::get<TypedValue>(parsed)));
        }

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

    // Each region's numbers: Qt's locale data gives the decimal sign and groups the parser
    // reads with (the core's tests read each style).
    void regionStyles_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("style"); // decimal sign, group sign or "none", "indian"
        QTest::newRow("de_DE") << "de_DE" << ", .";
        QTest::newRow("es_ES") << "es_ES" << ", .";
        QTest::newRow("de_CH") << "de_CH" << ". none";
        QTest::newRow("es_MX") << "es_MX" << ". ,";
        QTest::newRow("en_US") << "en_US" << ". ,";
        QTest::newRow("en_IN") << "en_IN" << ". , indian";
        QTest::newRow("fr_FR") << "fr_FR" << ", none";
        QTest::newRow("fr_CH") << "fr_CH" << ", none";
    }
    void regionStyles()
    {
        QFETCH(QString, region);
        QFETCH(QString, style);
        const NumberStyle read = numberStyle(QLocale(region));
        QString described = QStringLiteral("%1 %2").arg(
            QChar::fromLatin1(read.decimal),
            read.group ? QString(QChar::fromLatin1(read.group)) : QStringLiteral("none"));
        if (read.indian)
            described += QStringLiteral(" indian");
        QCOMPARE(described, style);
    }

    // The window in a language on a desktop of a region: results, ranges, tolerances,
    // factors and copied readings take the region's decimal sign, but French keeps its
    // designed point; a value typed reads as the region writes it.
    void regionalNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("result");   // 4.70 kOhms, ±0.5 %
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("typed"); // "4.700" read there
        QTest::newRow("de in de_DE")
            << "de" << "de_DE" << "4,70 kOhm" << "±0,5 %: 4,6765 kOhm bis 4,7235 kOhm"
            << "4,70 kOhm ±0,5 % (Gelb, Violett, Schwarz, Braun, Grün) — SMD: 4701 oder 472; "
               "kein EIA-96-Code (nicht in E96)"
            << "4,70 kOhm";
        QTest::newRow("de in de_CH")
            << "de" << "de_CH" << "4.70 kOhm" << "±0.5 %: 4.6765 kOhm bis 4.7235 kOhm"
            << "4.70 kOhm ±0.5 % (Gelb, Violett, Schwarz, Braun, Grün) — SMD: 4701 oder 472; "
               "kein EIA-96-Code (nicht in E96)"
            << "4.70 Ohm";
        QTest::newRow("es in es_ES")
            << "es" << "es_ES" << "4,70 kΩ" << "±0,5 %: 4,6765 kΩ a 4,7235 kΩ"
            << "4,70 kΩ ±0,5 % (Amarillo, Violeta, Negro, Marrón, Verde) — SMD: 4701 o 472; sin "
               "código EIA-96 (fuera de E96)"
            << "4,70 kΩ";
        QTest::newRow("es in es_MX")
            << "es" << "es_MX" << "4.70 kΩ" << "±0.5 %: 4.6765 kΩ a 4.7235 kΩ"
            << "4.70 kΩ ±0.5 % (Amarillo, Violeta, Negro, Marrón, Verde) — SMD: 4701 o 472; sin "
               "código EIA-96 (fuera de E96)"
            << "4.70 Ω";
        QTest::newRow("en in en_IN")
            << "en" << "en_IN" << "4.70 kOhms" << "±0.5%: 4.6765 kOhms to 4.7235 kOhms"
            << "4.70 kOhms ±0.5% (Yellow, Violet, Black, Brown, Green) — SMD: 4701 or 472; no "
               "EIA-96 code (not in E96)"
            << "4.70 Ohms";
        QTest::newRow("en in de_DE")
            << "en" << "de_DE" << "4,70 kOhms" << "±0,5%: 4,6765 kOhms to 4,7235 kOhms"
            << "4,70 kOhms ±0,5% (Yellow, Violet, Black, Brown, Green) — SMD: 4701 or 472; no "
               "EIA-96 code (not in E96)"
            << "4,70 kOhms";
        QTest::newRow("fr in de_DE")
            << "fr" << "de_DE" << "4.70 kOhms" << "±0.5 % : 4.6765 kOhms à 4.7235 kOhms"
            << "4.70 kOhms ±0.5 % (Jaune, Violet, Noir, Marron, Vert) — CMS : 4701 ou 472 ; pas "
               "de code EIA-96 (hors E96)"
            << "4.70 kOhms";
        QTest::newRow("fr in fr_FR")
            << "fr" << "fr_FR" << "4.70 kOhms" << "±0.5 % : 4.6765 kOhms à 4.7235 kOhms"
            << "4.70 kOhms ±0.5 % (Jaune, Violet, Noir, Marron, Vert) — CMS : 4701 ou 472 ; pas "
               "de code EIA-96 (hors E96)"
            << "4.70 Ohms";
    }
    void regionalNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, region);
        QFETCH(QString, result);
        QFETCH(QString, range);
        QFETCH(QString, copied);
        QFETCH(QString, typed);
        const Speaking speaking(language);
        QVERIFY(language == QLatin1String("fr") || speaking.installed());
        QLocale::setDefault(QLocale(region));
        const auto unpinned = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        const auto plain = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
        TForm1 form(Shell{});
        for (const char* name : {"Button1", "SpeedButton5", "Button2", "SpeedButton8", "Button3",
                                 "SpeedButton1", "Button4", "RadioButton2", "Shape18"}) {
            auto* control = form.findChild<QWidget*>(QLatin1String(name));
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                qobject_cast<Shape*>(control)->press();
        }
        const auto text = [&form](const char* name) {
            return form.findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(plain(text("Label44")), result);
        QCOMPARE(plain(text("lbl6")), range);
        QCOMPARE(text("Label40"), QLocale(region).decimalPoint() == QLatin1String(",") &&
                                          language != QLatin1String("fr")
                                      ? QStringLiteral("0,5%")
                                      : QStringLiteral("0.5%"));
        form.CopyReading();
        QCOMPARE(plain(QGuiApplication::clipboard()->text()), copied);
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
        field->setText(QStringLiteral("4.700"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(plain(text("Label44")), typed);
    }

    // No text touches the frame it lies in, in any language: the palette's and the reminder's
    // names, the titles, the options, the lines in the result's frame keep a margin inside
    // the bevels, and no label's background paints over them.
    void keepsMarginsInFrames_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"fr", "en", "de", "es"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void keepsMarginsInFrames()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QVERIFY(language == QLatin1String("fr") || speaking.installed());
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // With the options open, a reading and its lines, the longest ones.
        for (const char* name : {"Button1", "SpeedButton2", "Button2", "SpeedButton7", "Button3",
                                 "SpeedButton9", "Button4", "RadioButton2"})
            click(form, name);
        const auto frames = framesOf(form);
        // Each panel of choices open in turn.
        for (const char* name : {"Panel6", "Panel8", "Panel9"}) {
            auto* panel = form.findChild<QWidget*>(QLatin1String(name));
            panel->show();
            QString problem;
            for (QWidget* widget : panel->findChildren<QWidget*>())
                if (!keepsMargin(widget, frames, &problem))
                    QFAIL(qPrintable(problem));
            panel->hide();
        }
        QString problem;
        for (QWidget* widget : form.findChildren<QWidget*>())
            if (widget->isVisible() && !keepsMargin(widget, frames, &problem))
                QFAIL(qPrintable(problem));
        // The longest lines in the result's frame, in the smaller font they take.
        auto* range = form.findChild<QLabel*>(QStringLiteral("lbl6"));
        auto* markings = form.findChild<QLabel*>(QStringLiteral("lbl9"));
        for (const Resistance& value : {ohms(999, 6, 0), ohms(100, -3, 5, 2), ohms(475, 1, 5, 2),
                                        ohms(121, 6), ohms(473, 1)}) {
            form.setCaption(Caption::Range, rangeText(value));
            form.setCaption(Caption::Markings, markingsText(value));
            for (QLabel* line : {range, markings})
                if (!keepsMargin(line, frames, &problem))
                    QFAIL(qPrintable(problem));
        }
    }

    // The desktop's languages are searched in order for the first with a catalogue; French
    // stops the search, as does the C locale; a language with none is passed over. Each row
    // starts this test again with the environment of a desktop.
    void languageSearch_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languages"); // LANGUAGE, the preference list
        QTest::addColumn<QString>("spoken");    // the language, and the palette's title in it
        QTest::newRow("German") << "de_DE.UTF-8"
                                << ""
                                << "de Farben";
        QTest::newRow("Austrian German") << "de_AT.UTF-8"
                                         << ""
                                         << "de Farben";
        QTest::newRow("Spanish") << "es_ES.UTF-8"
                                 << ""
                                 << "es Colores";
        QTest::newRow("Mexican Spanish") << "es_MX.UTF-8"
                                         << ""
                                         << "es Colores";
        QTest::newRow("British English") << "en_GB.UTF-8"
                                         << ""
                                         << "en Colours";
        // American spellings in the United States.
        QTest::newRow("American English") << "en_US.UTF-8"
                                          << ""
                                          << "en Colors";
        QTest::newRow("Indian English") << "en_IN.UTF-8"
                                        << ""
                                        << "en Colours";
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << ""
                                << "fr Couleurs";
        QTest::newRow("French before English") << "fr_CA.UTF-8"
                                               << "fr_CA:en"
                                               << "fr Couleurs";
        QTest::newRow("none, then German") << "pt_BR.UTF-8"
                                           << "pt_BR:de"
                                           << "de Farben";
        QTest::newRow("none at all") << "pt_BR.UTF-8"
                                     << ""
                                     << "fr Couleurs";
        QTest::newRow("C") << "C"
                           << ""
                           << "fr Couleurs";
        QTest::newRow("POSIX") << "POSIX"
                               << ""
                               << "fr Couleurs";
    }
    void languageSearch()
    {
        QFETCH(QString, lang);
        QFETCH(QString, languages);
        QFETCH(QString, spoken);
        QProcess desktop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LANG"), lang);
        if (!languages.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), languages);
        desktop.setProcessEnvironment(environment);
        desktop.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--language")});
        QVERIFY(desktop.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(desktop.readAllStandardOutput()).trimmed(), spoken);
    }
};

int main(int argc, char* argv[])
{
    // One start as the program starts: the language it then speaks.
    if (argc == 2 && qstrcmp(argv[1], "--language") == 0) {
        tintavel::testing::preferOffscreen();
        QApplication app(argc, argv);
        installTranslations();
        std::printf("%s %s\n", qPrintable(windowLocale().bcp47Name()),
                    qPrintable(translated(TINTAVEL_TR("Couleurs"))));
        return 0;
    }
    tintavel::testing::preferOffscreen();
    QApplication app(argc, argv);
    tintavel::setUpApplication();
    // No region of the desktop's: each language writes numbers as its own country does,
    // unless a test sets one.
    QLocale::setDefault(QLocale::c());
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
