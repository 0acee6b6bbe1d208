// SPDX-License-Identifier: GPL-3.0-or-later
// Sheets of labels on paper: PDFs of a table of sheets rendered (pdftoppm) and read back
// (pdftotext, pdfinfo, pdffonts, pdfimages): the page size and count, every label's texts
// within its box, the bands' paints where they are drawn, nothing outside the labels (so
// nothing in the printer's margins), fonts embedded, no picture; the file written safely;
// the labels window by keyboard, with screen readers' names; the print dialog through the
// print module, which loads only then.
#include "form1.h"
#include "label_painter.h"
#include "label_pdf.h"
#include "label_preview.h"
#include "labels_dialog.h"
#include "qt_test_support.h"
#include "value_list.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

using namespace tintavel;

namespace {

constexpr double PointsPerMillimetre = 72.0 / MillimetresPerInch;
// The resolution pages are rendered at for their pixels.
constexpr int Dpi = 100;
constexpr double PixelsPerMillimetre = Dpi / MillimetresPerInch;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    int page;
    QRectF box; // in millimetres
    QString text;
};

// The words of a PDF and where they lie, as pdftotext reads them back.
QList<Word> wordsOf(const QString& pdf)
{
    QList<Word> words;
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page"))
            ++page;
        if (xml.name() != QLatin1String("word"))
            continue;
        const auto at = [&xml](const char* name) {
            return xml.attributes().value(QLatin1String(name)).toDouble() / PointsPerMillimetre;
        };
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        words.append({page, box, xml.readElementText()});
    }
    return words;
}

QList<QImage> pagesOf(const QString& pdf, const QString& folder)
{
    const QString prefix = folder + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"), pdf, prefix});
    QList<QImage> pages;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(
            QImage(folder + QLatin1Char('/') + file).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The words a label shows, as pdftotext parts them.
QStringList wordsShown(const LabelDrawing& label)
{
    QStringList texts{label.value};
    texts << label.codes;
    for (const LabelDrawing::Resistor& resistor : label.resistors) {
        texts << resistor.tolerance;
        for (const LabelDrawing::Band& band : resistor.bands)
            texts << band.mark;
    }
    static const QRegularExpression blank(QStringLiteral("[ \u00A0]+"));
    QStringList words;
    for (const QString& text : std::as_const(texts))
        words << text.split(blank, Qt::SkipEmptyParts);
    words.sort();
    return words;
}

QRectF boxOf(const LabelBox& box)
{
    return {box.x, box.y, box.width, box.height};
}

// Where a point of a label lies on the page as printed: turned over about the box's middle
// for a folded copy.
QPointF printed(const LabelGeometry& geometry, QPointF point)
{
    return geometry.turned ? 2 * geometry.box.center() - point : point;
}

QPoint pixelAt(QPointF millimetres)
{
    return (millimetres * PixelsPerMillimetre).toPoint();
}

bool near(QRgb seen, QColor wanted)
{
    return std::abs(qRed(seen) - wanted.red()) <= 2 &&
           std::abs(qGreen(seen) - wanted.green()) <= 2 &&
           std::abs(qBlue(seen) - wanted.blue()) <= 2;
}

// Whether a library whose file name holds `name` is mapped into this process.
bool loaded(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

std::vector<Resistance> valuesOf(const char* typed)
{
    return readValueList(typed).values;
}

// A print dialog, when it comes: what it is called, and its printer chosen as a PDF file (or
// the dialog closed where `file` is empty). The test knows it by its class's name: linking
// Qt Print Support here would load it before the print.
void answerPrintDialog(QString* title, const QString& file, int attempts = 400)
{
    QTimer::singleShot(10, [title, file, attempts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("QPrintDialog")) {
            if (attempts > 0)
                answerPrintDialog(title, file, attempts - 1);
            return;
        }
        *title = dialog->windowTitle();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Qt's own dialog: its list of printers ends with printing to a file, named there.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !name) {
            qWarning("the print dialog has no list of printers or file name");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(file);
        dialog->accept();
    });
}

} // namespace

class LabelPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo", "pdffonts", "pdfimages"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     "poppler-utils is missing (tools/ensure-deps.sh installs it)");
    }
    void init() { tintavel::testing::failOnWarnings(); }
    void cleanup() { QCOMPARE(tintavel::testing::leftoverWindows(), QStringList()); }

    // A table of sheets, each written as a PDF and read back.
    void pdfReadBack_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("values");
        QTest::addColumn<double>("offsetX");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("paper"); // as pdfinfo names it, "" for none
        const QString every = QStringLiteral(
            "0R1 0R47 4R7 10 22 47R 100 475 1k 4k7 4k75 10k 12k1 47k 100k 1M 1M5 4M7 10M 47M "
            "100M 999M 0R22 1R 2k2 6k8 33k 330k 68R 976k 5k1 8k2 3M3");
        QTest::newRow("L7157, every kind of value")
            << QStringLiteral("L7157") << every << 0.0 << 0.0 << 1.0 << 1 << false << 1
            << QStringLiteral("(A4)");
        QTest::newRow("5260, onto a second page")
            << QStringLiteral("5260") << every << 0.0 << 0.0 << 1.0 << 1 << false << 2
            << QStringLiteral("(letter)");
        QTest::newRow("L7157, offset and scaled")
            << QStringLiteral("L7157") << QStringLiteral("E12:10-1k") << 1.5 << -2.0 << 1.01 << 1
            << false << 1 << QStringLiteral("(A4)");
        QTest::newRow("L7157, folded from the fifth label")
            << QStringLiteral("L7157") << QStringLiteral("4k7 0R47 1M5 4k75 999M 10") << 0.0 << 0.0
            << 1.0 << 5 << true << 1 << QStringLiteral("(A4)");
        QTest::newRow("own sheet on its own page")
            << QStringLiteral("50 x 20 mm, 2 x 3, 5,5 mm, 52,22 mm, 110 x 80 mm")
            << QStringLiteral("4k7 10k 1M5 0R47 2k2 3k3 E24:1k-1k2") << 0.0 << 0.0 << 1.0 << 1
            << false << 2 << QString();
    }
    void pdfReadBack()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, values);
        QFETCH(double, offsetX);
        QFETCH(double, offsetY);
        QFETCH(double, scale);
        QFETCH(int, first);
        QFETCH(bool, fold);
        QFETCH(int, pages);
        QFETCH(QString, paper);

        const auto named = sheetNamed(sheet.toStdString());
        QVERIFY(named);
        const SheetOptions options{offsetX, offsetY, scale, first, fold};
        QVERIFY(sheetProblem(*named, options).empty());
        const LabelJob job = labelJob(*named, options, valuesOf(qPrintable(values)));
        QCOMPARE(job.layout.pages, pages);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
        QCOMPARE(writeLabelsPdf(pdf, job), QString());

        // The page's size and count.
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        const auto size = QRegularExpression(
                              QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts( \\(\\w+\\))?"))
                              .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // To the point: PDF writes whole points.
        QVERIFY(std::abs(size.captured(1).toDouble() - named->pageWidth * PointsPerMillimetre) < 1);
        QVERIFY(std::abs(size.captured(2).toDouble() - named->pageHeight * PointsPerMillimetre) <
                1);
        QCOMPARE(size.captured(3).trimmed(), paper);
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1\n").arg(pages)),
                 qPrintable(info));

        // Every word within its label's box, each label's words all there and none else.
        const QList<Word> words = wordsOf(pdf);
        QVERIFY(!words.isEmpty());
        std::vector<QStringList> seen(job.layout.boxes.size());
        for (const Word& word : words) {
            const auto inside = std::find_if(
                job.layout.boxes.begin(), job.layout.boxes.end(), [&word](const LabelBox& box) {
                    return box.page == word.page &&
                           boxOf(box).adjusted(-0.1, -0.1, 0.1, 0.1).contains(word.box);
                });
            QVERIFY2(inside != job.layout.boxes.end(),
                     qPrintable(QStringLiteral("\"%1\" outside every label, page %2")
                                    .arg(word.text)
                                    .arg(word.page + 1)));
            seen[std::size_t(inside - job.layout.boxes.begin())] << word.text;
        }
        for (std::size_t i = 0; i < job.layout.boxes.size(); ++i) {
            seen[i].sort();
            QCOMPARE(seen[i].join(QLatin1Char(' ')),
                     wordsShown(job.labels[job.layout.boxes[i].value]).join(QLatin1Char(' ')));
        }

        // The bands in their paints where they are drawn; nothing outside the labels.
        const QList<QImage> images = pagesOf(pdf, folder.path());
        QCOMPARE(images.size(), pages);
        std::vector<QImage> allowed;
        for (const QImage& image : images) {
            QImage mask(image.size(), QImage::Format_Grayscale8);
            mask.fill(0);
            allowed.push_back(mask);
        }
        for (const LabelBox& box : job.layout.boxes) {
            QPainter painter(&allowed[std::size_t(box.page)]);
            const QRectF rect(boxOf(box).topLeft() * PixelsPerMillimetre,
                              boxOf(box).size() * PixelsPerMillimetre);
            painter.fillRect(rect.adjusted(-1.5, -1.5, 1.5, 1.5), Qt::white);
            const LabelGeometry geometry = geometryOf(job.labels[box.value], box);
            for (std::size_t r = 0; r < geometry.resistors.size(); ++r)
                for (std::size_t b = 0; b < geometry.resistors[r].bands.size(); ++b) {
                    const QPoint at =
                        pixelAt(printed(geometry, geometry.resistors[r].bands[b].center()));
                    const QColor paint = job.labels[box.value].resistors[r].bands[b].paint;
                    const QRgb pixel = images[box.page].pixel(at);
                    QVERIFY2(
                        near(pixel, paint),
                        qPrintable(QStringLiteral("label %1, resistor %2, band %3: #%4, not %5")
                                       .arg(box.value)
                                       .arg(r)
                                       .arg(b)
                                       .arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                       .arg(paint.name())));
                }
        }
        for (int page = 0; page < pages; ++page) {
            const QImage& image = images[page];
            int outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255) &&
                        qGray(allowed[std::size_t(page)].pixel(x, y)) == 0)
                        ++outside;
            QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels inked outside the labels "
                                                             "on page %2")
                                                  .arg(outside)
                                                  .arg(page + 1)));
        }

        // Fonts embedded, drawing in vectors: no picture in the file.
        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fontLines.isEmpty());
        for (const QString& line : fontLines)
            QVERIFY2(line.contains(QLatin1String(" yes ")), qPrintable(fonts));
        const QString images_ = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images_.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
    }

    // The file is written whole or not at all: an existing one replaced only once the new one
    // is complete, its permissions kept; a path is a path (a colon is no resource); a folder,
    // or a folder that cannot be written in, is named and left as it was.
    void writtenSafely()
    {
        const LabelJob job = labelJob(AveryL7157, {}, valuesOf("4k7"));
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("existing.pdf"));
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older file\n");
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        QCOMPARE(writeLabelsPdf(existing, job), QString());
        {
            QFile file(existing);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(5) == "%PDF-");
            QCOMPARE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"existing.pdf"});

        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const QString colon = writeLabelsPdf(QStringLiteral(":labels.pdf"), job);
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(colon, QString());
        QVERIFY(QFile::exists(folder.path() + QStringLiteral("/:labels.pdf")));

        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a folder.pdf")));
        QVERIFY(writeLabelsPdf(folder.filePath(QStringLiteral("a folder.pdf")), job)
                    .contains(QStringLiteral("a folder.pdf")));
        QVERIFY(!writeLabelsPdf(folder.filePath(QStringLiteral("none/labels.pdf")), job).isEmpty());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("none"))));
    }

    // "Étiquettes…" lies under "Lire une photo…", as wide, in the window's bare part; a
    // click or Ctrl+P opens the labels window, built then.
    void entryUnderThePhotoButton()
    {
        TForm1 form(Shell{});
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* entry = form.findChild<QAbstractButton*>(QStringLiteral("Button9"));
        auto* photo = form.findChild<QAbstractButton*>(QStringLiteral("Button8"));
        QVERIFY(entry && photo);
        QCOMPARE(entry->text(), QStringLiteral("Étiquettes…"));
        QCOMPARE(entry->x(), photo->x());
        QCOMPARE(entry->width(), photo->width());
        QVERIFY(entry->y() > photo->geometry().bottom());
        for (QWidget* other :
             entry->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != entry && other->isVisible() &&
                other->objectName() != QLatin1String("Panel7"))
                QVERIFY2(!other->geometry().intersects(entry->geometry()),
                         qPrintable(other->objectName()));
        QVERIFY(entry->toolTip().contains(QStringLiteral("Ctrl+P")));
        QVERIFY(!form.labelsDialog());
        // A button's keys press it as a click shows it, after a moment.
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(form.labelsDialog() && form.labelsDialog()->isVisible());
        QTest::keyClick(form.labelsDialog(), Qt::Key_Escape);
        QVERIFY(!form.labelsDialog()->isVisible());
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(form.labelsDialog()->isVisible());
        form.labelsDialog()->close();
    }

    // By keyboard: values typed, what is none named; a series by Alt+S; the sheet by Alt+L
    // and the arrows; the first label by Alt+R; folding by Alt+E; Page Down turns the
    // preview's page; Tab goes through the fields in their order; Escape closes.
    void byKeyboard()
    {
        TForm1 form(Shell{});
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(form.labelsDialog());
        LabelsDialog* dialog = form.labelsDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* values = dialog->findChild<QLineEdit*>(QStringLiteral("LabelsValues"));
        QCOMPARE(QApplication::focusWidget(), values);
        QTest::keyClicks(values, QStringLiteral("4k7 abc 10k"));
        QVERIFY2(dialog->refusals().contains(QStringLiteral("abc")),
                 qPrintable(dialog->refusals()));
        QCOMPARE(dialog->job().labels.size(), std::size_t(2));
        QCOMPARE(dialog->status(), QStringLiteral("Étiquettes : 2 — pages : 1"));
        QCOMPARE(dialog->job().labels[0].value, QStringLiteral("4.7\u00A0kΩ"));

        // E12 from 10 ohms to a megaohm, after the values typed.
        QTest::keyClick(dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("LabelsSeries"))->isChecked());
        QCOMPARE(dialog->job().labels.size(), std::size_t(2 + 61));
        QCOMPARE(dialog->job().layout.pages, 2);
        QCOMPARE(dialog->preview()->page(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(dialog->preview()->page(), 1);

        // The keyboard's order through every field that is enabled.
        QStringList order;
        values->setFocus();
        for (int i = 0; i < 20 && (order.isEmpty() || QApplication::focusWidget() != values); ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList expected{
            "LabelsValues", "LabelsSeries",  "LabelsSeriesName", "LabelsFrom",  "LabelsTo",
            "LabelsSheet",  "LabelsOffsetX", "LabelsOffsetY",    "LabelsScale", "LabelsFirst",
            "LabelsFold",   "LabelsPrint",   "LabelsPdf",        "LabelsClose", "LabelsPrevious"};
        QCOMPARE(order, expected);

        QTest::keyClick(dialog, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("LabelsSheet"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog->job().sheet, Avery5260);
        QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
        auto* first = qobject_cast<QSpinBox*>(QApplication::focusWidget());
        QVERIFY(first && first->objectName() == QLatin1String("LabelsFirst"));
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("29"));
        QCOMPARE(dialog->job().options.firstLabel, 29);
        QCOMPARE(dialog->job().layout.boxes.front().y, Avery5260.top + 9 * Avery5260.pitchY);
        QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(dialog->job().options.fold);
        QCOMPARE(dialog->job().layout.boxes.size(), 2 * dialog->job().labels.size());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    // Screen readers: every control that takes the focus has a name, the preview says which
    // page it shows; the mnemonics are each the window's only one.
    void namedForScreenReaders()
    {
        LabelsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            // The parts of a field (a spin box's text) are named by the field.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&dialog) ||
                widget->parentWidget() != &dialog)
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const bool labelled =
                std::any_of(labels.begin(), labels.end(),
                            [widget](const QLabel* label) { return label->buddy() == widget; });
            QVERIFY2(!widget->accessibleName().isEmpty() || (button && !button->text().isEmpty()) ||
                         labelled,
                     qPrintable(widget->objectName()));
        }
        QVERIFY(dialog.preview()->accessibleName().contains(QStringLiteral("Aperçu de la page 1")));
        QStringList keys = tintavel::testing::mnemonicsOf(dialog);
        QVERIFY(keys.size() >= 9);
        const int count = int(keys.size());
        keys.removeDuplicates();
        QCOMPARE(keys.size(), count);
    }

    // The preview draws what prints: the same label, at the same place on the page.
    void previewAsPrinted()
    {
        LabelsDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("LabelsValues"))
            ->setText(QStringLiteral("4k7"));
        dialog.resize(900, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        LabelPreview* preview = dialog.preview();
        const QImage shot = preview->grab().toImage();
        const LabelBox& box = dialog.job().layout.boxes.front();
        const LabelGeometry geometry = geometryOf(dialog.job().labels.front(), box);
        const double ratio = shot.width() / double(preview->width());
        for (std::size_t b = 0; b < geometry.resistors[0].bands.size(); ++b) {
            const QPointF at = preview->onWidget(geometry.resistors[0].bands[b].center()) * ratio;
            QVERIFY(near(shot.pixel(at.toPoint()),
                         dialog.job().labels.front().resistors[0].bands[b].paint));
        }
        if (const QByteArray shots = qgetenv("TINTAVEL_LABEL_SHOTS"); !shots.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/dialog.png"));
    }

    // "Imprimer…" and Enter open Qt's print dialog through the print module, which loads only
    // then; closed, nothing prints; accepted with a PDF file for printer, the pages print.
    void printsThroughThePrintDialog()
    {
        QVERIFY2(!loaded("libQt6PrintSupport"), "Qt Print Support loaded before any print");
        LabelsDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("LabelsValues"))
            ->setText(QStringLiteral("E12:10-1M"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.job().layout.pages, 2);
        auto* watchdog = new tintavel::testing::ModalWatchdog(this);
        watchdog->expect(true);

        QString title;
        answerPrintDialog(&title, QString());
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("LabelsValues")),
                        Qt::Key_Return);
        QCOMPARE(title, labelsDocumentName());
        QVERIFY(loaded("libQt6PrintSupport"));

        const QString printed = scratch.filePath(QStringLiteral("printed.pdf"));
        title.clear();
        answerPrintDialog(&title, printed);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("LabelsPrint")),
                          Qt::LeftButton);
        QCOMPARE(title, labelsDocumentName());
        QCOMPARE(dialog.status(), QStringLiteral("Étiquettes envoyées à l'imprimante."));
        const QString info = run(QStringLiteral("pdfinfo"), {printed});
        QVERIFY2(info.contains(QStringLiteral("Pages:           2\n")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The labels where the PDF written directly has them.
        const QList<Word> words = wordsOf(printed);
        QVERIFY(!words.isEmpty());
        const LabelGeometry first =
            geometryOf(dialog.job().labels.front(), dialog.job().layout.boxes.front());
        QVERIFY(std::any_of(words.begin(), words.end(), [&first](const Word& word) {
            return word.page == 0 && word.text == QLatin1String("10") &&
                   first.box.contains(word.box);
        }));
        delete watchdog;
    }
};

TINTAVEL_WIDGET_TEST_MAIN(LabelPrintTest)
#include "label_print_test.moc"
