// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels_dialog.h"

#include "accessibility.h"
#include "label_options.h"
#include "label_pdf.h"
#include "label_preview.h"
#include "language.h"
#include "printing.h"
#include "standard_values.h"
#include "translatable.h"
#include "value_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tintavel {
namespace {

//: The title of the window where sheets of labels are made.
constexpr Marked Title = TINTAVEL_TR("Étiquettes — Tintavel");
//: Before the field where the values of the labels are typed; & marks the key that goes
//: there with Alt, a letter no other control of the window has.
constexpr Marked ValuesWord = TINTAVEL_TR("&Valeurs :");
//: What screen readers call the field where the values of the labels are typed.
constexpr Marked ValuesName = TINTAVEL_TR("Valeurs des étiquettes");
//: The hint in the labels' values field while it is empty: %1 values as they are typed.
constexpr Marked ValuesHint = TINTAVEL_TR("ex. %1");
//: What screen readers add about the labels' values field: how values are written; %1 a
//: series range as it is written ("E12:10-1M": the values of E12 from 10 ohms to 1 megaohm).
constexpr Marked ValuesHelp = TINTAVEL_TR("Valeurs séparées par des espaces, comme le champ "
                                          "Valeur les lit ; une série s'écrit aussi %1.");
//: A box to tick: labels for the values of a series too, between two bounds; & marks its
//: key.
constexpr Marked SeriesWord = TINTAVEL_TR("Une &série :");
//: What screen readers call the list of series for the labels.
constexpr Marked SeriesName = TINTAVEL_TR("Série");
//: Between the series and its lowest value: "E12 de 10 à 1M".
constexpr Marked FromWord = TINTAVEL_TR("de");
//: Between the series' lowest and highest values: "E12 de 10 à 1M".
constexpr Marked ToWord = TINTAVEL_TR("à");
//: What screen readers call the field of the series' lowest value.
constexpr Marked FromName = TINTAVEL_TR("Plus petite valeur de la série");
//: What screen readers call the field of the series' highest value.
constexpr Marked ToName = TINTAVEL_TR("Plus grande valeur de la série");
//: What screen readers call the list of the values that are none.
constexpr Marked RefusedName = TINTAVEL_TR("Valeurs non imprimées");
//: Before the list of sheets of labels; & marks its key.
constexpr Marked SheetWord = TINTAVEL_TR("P&lanche :");
//: What screen readers call the list of sheets of labels.
constexpr Marked SheetName = TINTAVEL_TR("Planche d'étiquettes");
//: An entry of the list of sheets: %1 its maker's number ("L7157"), %2 its paper ("A4"),
//: %3 and %4 its columns and rows, %5 and %6 its labels' width and height in millimetres.
constexpr Marked SheetEntry = TINTAVEL_TR("Avery %1 — %2, %3 × %4 étiquettes de %5 × %6 mm");
//: The last entry of the list of sheets: one's own, given in millimetres.
constexpr Marked OwnSheet = TINTAVEL_TR("Planche personnelle (mm)");
//: Before the width and height of the page of one's own sheet.
constexpr Marked PageWord = TINTAVEL_TR("Page :");
//: Before the width and height of the labels of one's own sheet.
constexpr Marked LabelWord = TINTAVEL_TR("Étiquette :");
//: Before the columns and rows of labels of one's own sheet.
constexpr Marked CountsWord = TINTAVEL_TR("Colonnes, rangées :");
//: Before where the first label lies on one's own sheet: from the page's left and top
//: edges.
constexpr Marked MarginsWord = TINTAVEL_TR("Marges (gauche, haut) :");
//: Before the pitch of one's own sheet: from one label's corner to the next one's, across
//: and down.
constexpr Marked PitchWord = TINTAVEL_TR("Pas (horizontal, vertical) :");
// What screen readers call the fields of one's own sheet, in order: the lengths, then the
// counts.
constexpr std::array<Marked, 10> SheetFieldNames{
    //: What screen readers call a field of one's own sheet of labels, in millimetres.
    TINTAVEL_TR("Largeur de la page"),
    //: What screen readers call a field of one's own sheet of labels, in millimetres.
    TINTAVEL_TR("Hauteur de la page"),
    //: What screen readers call a field of one's own sheet of labels, in millimetres.
    TINTAVEL_TR("Largeur d'une étiquette"),
    //: What screen readers call a field of one's own sheet of labels, in millimetres.
    TINTAVEL_TR("Hauteur d'une étiquette"),
    //: What screen readers call a field of one's own sheet of labels: from the page's left
    //: edge to the first label's, in millimetres.
    TINTAVEL_TR("Marge de gauche"),
    //: What screen readers call a field of one's own sheet of labels: from the page's top
    //: edge to the first label's, in millimetres.
    TINTAVEL_TR("Marge du haut"),
    //: What screen readers call a field of one's own sheet of labels: from one label's left
    //: edge to the next one's, in millimetres.
    TINTAVEL_TR("Pas horizontal"),
    //: What screen readers call a field of one's own sheet of labels: from one label's top
    //: edge to the next one's below, in millimetres.
    TINTAVEL_TR("Pas vertical"),
    //: What screen readers call a field of one's own sheet of labels: how many across.
    TINTAVEL_TR("Colonnes"),
    //: What screen readers call a field of one's own sheet of labels: how many down.
    TINTAVEL_TR("Rangées")};
//: Before the printer's offset, in millimetres, that the labels make up for; & marks its key.
constexpr Marked OffsetWord = TINTAVEL_TR("&Décalage (mm) :");
//: What screen readers call the field of the printer's offset across.
constexpr Marked OffsetXName = TINTAVEL_TR("Décalage vers la droite, en millimètres");
//: What screen readers call the field of the printer's offset down.
constexpr Marked OffsetYName = TINTAVEL_TR("Décalage vers le bas, en millimètres");
//: Before the printer's scale, in percent, that the labels make up for; & marks its key.
constexpr Marked ScaleWord = TINTAVEL_TR("É&chelle :");
//: Before the number of the first free label on a sheet partly used; & marks its key.
constexpr Marked FirstWord = TINTAVEL_TR("P&remière étiquette :");
//: A box to tick: each label twice, its copy turned over above it, to fold over a bag's
//: edge; & marks its key.
constexpr Marked FoldWord =
    TINTAVEL_TR("Pli&er : chaque étiquette deux fois, la copie retournée au-dessus");
//: The button that prints the labels through the print dialog; & marks its key.
constexpr Marked PrintWord = TINTAVEL_TR("&Imprimer…");
//: The button that saves the labels as a PDF file; & marks its key.
constexpr Marked PdfWord = TINTAVEL_TR("E&nregistrer en PDF…");
//: The button that closes the labels window; & marks its key.
constexpr Marked CloseWord = TINTAVEL_TR("&Fermer");
//: The button that shows the page before in the labels' preview (an arrow).
constexpr Marked PreviousSign = TINTAVEL_TR("◀");
//: What screen readers call that button.
constexpr Marked PreviousName = TINTAVEL_TR("Page précédente");
//: The button that shows the page after in the labels' preview (an arrow).
constexpr Marked NextSign = TINTAVEL_TR("▶");
//: What screen readers call that button.
constexpr Marked NextName = TINTAVEL_TR("Page suivante");
//: Under the labels' preview: %1 the page shown, %2 how many there are.
constexpr Marked PageOf = TINTAVEL_TR("Page %1 sur %2");
//: What screen readers call the labels' preview: %1 the page shown, %2 how many there are.
constexpr Marked PreviewName = TINTAVEL_TR("Aperçu de la page %1 sur %2, telle qu'imprimée");
//: Under the labels' preview: %1 how many labels, %2 how many pages.
constexpr Marked Counted = TINTAVEL_TR("Étiquettes : %1 — pages : %2");
//: Under the labels' preview while there is no value: %1 values as they are typed.
constexpr Marked NoValueYet = TINTAVEL_TR("Tapez des valeurs (%1) ou cochez une série.");
//: The title of the file chooser where the labels are saved as a PDF.
constexpr Marked SaveTitle = TINTAVEL_TR("Enregistrer les étiquettes en PDF");
//: The name the file chooser offers for a PDF of labels.
constexpr Marked SaveName = TINTAVEL_TR("etiquettes.pdf");
//: The file chooser's filter for PDF files.
constexpr Marked PdfFiles = TINTAVEL_TR("Documents PDF (*.pdf)");
//: Under the labels' preview once they are saved: %1 the file's path.
constexpr Marked Saved = TINTAVEL_TR("Enregistré : %1");
//: Under the labels' preview once they have gone to the printer.
constexpr Marked Printed = TINTAVEL_TR("Étiquettes envoyées à l'imprimante.");
//: A message box where the labels could not be printed: %1 why.
constexpr Marked CannotPrint = TINTAVEL_TR("Impression impossible : %1");
//: Why the labels could not be printed, where the printer gave no reason.
constexpr Marked PrinterFailed = TINTAVEL_TR("l'imprimante n'a pas démarré.");

constexpr std::string_view ValuesExample = "4k7 10k 1M5 0R47";
constexpr std::string_view RangeExample = "E12:10-1M";
constexpr Series DefaultSeries = Series::E12;
constexpr std::string_view DefaultFrom = "10";
constexpr std::string_view DefaultTo = "1M";

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString sheetEntry(const Sheet& sheet)
{
    return shown(Text(SheetEntry, {Text::verbatim(std::string(sheet.name)), Text(sheet.paper),
                                   Text::number(std::to_string(sheet.columns)),
                                   Text::number(std::to_string(sheet.rows)),
                                   Text::number(millimetres(sheet.labelWidth)),
                                   Text::number(millimetres(sheet.labelHeight))}));
}

QDoubleSpinBox* lengthField(double most, double least = 0)
{
    auto* field = new QDoubleSpinBox;
    field->setRange(least, most);
    field->setDecimals(2);
    field->setSingleStep(0.1);
    field->setSuffix(QStringLiteral("\u00A0mm"));
    return field;
}

// Two fields side by side in one cell of a grid.
QHBoxLayout* pair(QWidget* one, QWidget* other)
{
    auto* row = new QHBoxLayout;
    row->addWidget(one);
    row->addWidget(other);
    return row;
}

QLabel* wordFor(Marked word, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(translated(word));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

LabelsDialog::LabelsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LabelsDialog"));
    setWindowTitle(translated(Title));

    values_ = new QLineEdit;
    values_->setObjectName(QStringLiteral("LabelsValues"));
    values_->setPlaceholderText(
        shown(Text(ValuesHint, {Text::verbatim(std::string(ValuesExample))})));
    values_->setAccessibleName(translated(ValuesName));
    values_->setAccessibleDescription(
        shown(Text(ValuesHelp, {Text::verbatim(std::string(RangeExample))})));
    series_ = new QCheckBox(translated(SeriesWord));
    series_->setObjectName(QStringLiteral("LabelsSeries"));
    seriesName_ = new QComboBox;
    seriesName_->setObjectName(QStringLiteral("LabelsSeriesName"));
    seriesName_->setAccessibleName(translated(SeriesName));
    for (const Series series : AllSeries)
        seriesName_->addItem(fromView(nameOf(series)), int(series));
    seriesName_->setCurrentIndex(
        int(std::find(AllSeries.begin(), AllSeries.end(), DefaultSeries) - AllSeries.begin()));
    from_ = new QLineEdit(fromView(DefaultFrom));
    from_->setObjectName(QStringLiteral("LabelsFrom"));
    from_->setAccessibleName(translated(FromName));
    to_ = new QLineEdit(fromView(DefaultTo));
    to_->setObjectName(QStringLiteral("LabelsTo"));
    to_->setAccessibleName(translated(ToName));
    for (QLineEdit* bound : {from_, to_})
        bound->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    refused_ = new QLabel;
    refused_->setObjectName(QStringLiteral("LabelsRefused"));
    refused_->setAccessibleName(translated(RefusedName));
    refused_->setWordWrap(true);
    refused_->setTextFormat(Qt::PlainText);
    refused_->hide();

    sheet_ = new QComboBox;
    sheet_->setObjectName(QStringLiteral("LabelsSheet"));
    sheet_->setAccessibleName(translated(SheetName));
    for (const Sheet& sheet : StandardSheets)
        sheet_->addItem(sheetEntry(sheet));
    sheet_->addItem(translated(OwnSheet));
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        lengths_[i] = lengthField(i < 2 ? 2000 : 1000);
        lengths_[i]->setAccessibleName(translated(SheetFieldNames[i]));
    }
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        counts_[i] = new QSpinBox;
        counts_[i]->setRange(1, 100);
        counts_[i]->setAccessibleName(translated(SheetFieldNames[lengths_.size() + i]));
    }
    offsetX_ = lengthField(50, -50);
    offsetX_->setObjectName(QStringLiteral("LabelsOffsetX"));
    offsetX_->setAccessibleName(translated(OffsetXName));
    offsetY_ = lengthField(50, -50);
    offsetY_->setObjectName(QStringLiteral("LabelsOffsetY"));
    offsetY_->setAccessibleName(translated(OffsetYName));
    scale_ = new QDoubleSpinBox;
    scale_->setObjectName(QStringLiteral("LabelsScale"));
    scale_->setRange(LeastScale * 100, GreatestScale * 100);
    scale_->setDecimals(1);
    scale_->setSingleStep(0.1);
    scale_->setSuffix(QStringLiteral("\u00A0%"));
    scale_->setValue(100);
    first_ = new QSpinBox;
    first_->setObjectName(QStringLiteral("LabelsFirst"));
    first_->setMinimum(1);
    fold_ = new QCheckBox(translated(FoldWord));
    fold_->setObjectName(QStringLiteral("LabelsFold"));

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(wordFor(ValuesWord, values_), row, 0);
    fields->addWidget(values_, row++, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(seriesName_);
    range->addWidget(wordFor(FromWord));
    range->addWidget(from_);
    range->addWidget(wordFor(ToWord));
    range->addWidget(to_);
    range->addStretch();
    fields->addWidget(series_, row, 0);
    fields->addLayout(range, row++, 1);
    fields->addWidget(refused_, row++, 0, 1, 2);
    fields->addWidget(wordFor(SheetWord, sheet_), row, 0);
    fields->addWidget(sheet_, row++, 1);
    const std::array<Marked, 4> lengthWords{PageWord, LabelWord, MarginsWord, PitchWord};
    for (std::size_t i = 0; i < lengthWords.size(); ++i) {
        if (i == 2) {
            fields->addWidget(wordFor(CountsWord), row, 0);
            fields->addLayout(pair(counts_[0], counts_[1]), row++, 1);
        }
        fields->addWidget(wordFor(lengthWords[i]), row, 0);
        fields->addLayout(pair(lengths_[2 * i], lengths_[2 * i + 1]), row++, 1);
    }
    fields->addWidget(wordFor(OffsetWord, offsetX_), row, 0);
    fields->addLayout(pair(offsetX_, offsetY_), row++, 1);
    fields->addWidget(wordFor(ScaleWord, scale_), row, 0);
    fields->addWidget(scale_, row++, 1, Qt::AlignLeft);
    fields->addWidget(wordFor(FirstWord, first_), row, 0);
    fields->addWidget(first_, row++, 1, Qt::AlignLeft);
    fields->addWidget(fold_, row++, 0, 1, 2);

    print_ = new QPushButton(translated(PrintWord));
    print_->setObjectName(QStringLiteral("LabelsPrint"));
    print_->setDefault(true);
    pdf_ = new QPushButton(translated(PdfWord));
    pdf_->setObjectName(QStringLiteral("LabelsPdf"));
    auto* close = new QPushButton(translated(CloseWord));
    close->setObjectName(QStringLiteral("LabelsClose"));
    close->setAutoDefault(false);
    pdf_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addLayout(buttons);

    preview_ = new LabelPreview;
    previous_ = new QPushButton(translated(PreviousSign));
    previous_->setObjectName(QStringLiteral("LabelsPrevious"));
    previous_->setAccessibleName(translated(PreviousName));
    previous_->setToolTip(translated(PreviousName));
    previous_->setAutoDefault(false);
    next_ = new QPushButton(translated(NextSign));
    next_->setObjectName(QStringLiteral("LabelsNext"));
    next_->setAccessibleName(translated(NextName));
    next_->setToolTip(translated(NextName));
    next_->setAutoDefault(false);
    pageLine_ = new QLabel;
    pageLine_->setObjectName(QStringLiteral("LabelsPage"));
    pageLine_->setAlignment(Qt::AlignCenter);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("LabelsStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    auto* pages = new QHBoxLayout;
    pages->addWidget(previous_);
    pages->addWidget(pageLine_, 1);
    pages->addWidget(next_);
    auto* right = new QVBoxLayout;
    right->addWidget(preview_, 1);
    right->addLayout(pages);
    right->addWidget(status_);

    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(right, 1);
    announcer_ = new Announcer(this);

    // The keyboard's order is the reading order, the preview's pages after the fields.
    QWidget* order[] = {values_,     series_,     seriesName_, from_,       to_,        sheet_,
                        lengths_[0], lengths_[1], lengths_[2], lengths_[3], counts_[0], counts_[1],
                        lengths_[4], lengths_[5], lengths_[6], lengths_[7], offsetX_,   offsetY_,
                        scale_,      first_,      fold_,       print_,      pdf_,       close,
                        previous_,   next_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(values_, &QLineEdit::textChanged, this, &LabelsDialog::refresh);
    connect(series_, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* field : {static_cast<QWidget*>(seriesName_), static_cast<QWidget*>(from_),
                               static_cast<QWidget*>(to_)})
            field->setEnabled(on);
        refresh();
    });
    connect(seriesName_, &QComboBox::currentIndexChanged, this, &LabelsDialog::refresh);
    connect(from_, &QLineEdit::textChanged, this, &LabelsDialog::refresh);
    connect(to_, &QLineEdit::textChanged, this, &LabelsDialog::refresh);
    connect(sheet_, &QComboBox::currentIndexChanged, this, &LabelsDialog::showSheet);
    for (QDoubleSpinBox* field : lengths_)
        connect(field, &QDoubleSpinBox::valueChanged, this, &LabelsDialog::refresh);
    for (QSpinBox* field : counts_)
        connect(field, &QSpinBox::valueChanged, this, &LabelsDialog::refresh);
    for (QDoubleSpinBox* field : {offsetX_, offsetY_, scale_})
        connect(field, &QDoubleSpinBox::valueChanged, this, &LabelsDialog::refresh);
    connect(first_, &QSpinBox::valueChanged, this, &LabelsDialog::refresh);
    connect(fold_, &QCheckBox::toggled, this, &LabelsDialog::refresh);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(preview_->page() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(preview_->page() + 1); });
    connect(print_, &QPushButton::clicked, this, &LabelsDialog::print);
    connect(pdf_, &QPushButton::clicked, this, &LabelsDialog::choosePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    for (QWidget* field : {static_cast<QWidget*>(seriesName_), static_cast<QWidget*>(from_),
                           static_cast<QWidget*>(to_)})
        field->setEnabled(false);
    const Sheet& regional = regionalSheet();
    const auto standard = std::find(StandardSheets.begin(), StandardSheets.end(), regional);
    sheet_->setCurrentIndex(int(standard - StandardSheets.begin()));
    showSheet(sheet_->currentIndex());
    values_->setFocus();
}

void LabelsDialog::showSheet(int index)
{
    // A standard sheet shows its sizes, which one's own starts from.
    const bool own = index < 0 || index >= int(StandardSheets.size());
    if (!own) {
        const Sheet& sheet = StandardSheets.at(std::size_t(index));
        updating_ = true;
        const std::array<double, 8> sizes{sheet.pageWidth,   sheet.pageHeight, sheet.labelWidth,
                                          sheet.labelHeight, sheet.left,       sheet.top,
                                          sheet.pitchX,      sheet.pitchY};
        for (std::size_t i = 0; i < lengths_.size(); ++i)
            lengths_[i]->setValue(sizes[i]);
        counts_[0]->setValue(sheet.columns);
        counts_[1]->setValue(sheet.rows);
        updating_ = false;
    }
    for (QDoubleSpinBox* field : lengths_)
        field->setEnabled(own);
    for (QSpinBox* field : counts_)
        field->setEnabled(own);
    refresh();
}

Sheet LabelsDialog::sheetNow() const
{
    const int index = sheet_->currentIndex();
    if (index >= 0 && index < int(StandardSheets.size()))
        return StandardSheets.at(std::size_t(index));
    Sheet own;
    own.pageWidth = lengths_[0]->value();
    own.pageHeight = lengths_[1]->value();
    own.labelWidth = lengths_[2]->value();
    own.labelHeight = lengths_[3]->value();
    own.left = lengths_[4]->value();
    own.top = lengths_[5]->value();
    own.pitchX = lengths_[6]->value();
    own.pitchY = lengths_[7]->value();
    own.columns = counts_[0]->value();
    own.rows = counts_[1]->value();
    return own;
}

SheetOptions LabelsDialog::optionsNow() const
{
    SheetOptions options;
    options.offsetX = offsetX_->value();
    options.offsetY = offsetY_->value();
    options.scale = scale_->value() / 100;
    options.firstLabel = first_->value();
    options.fold = fold_->isChecked();
    return options;
}

QString LabelsDialog::refusals() const
{
    return refused_->text();
}

QString LabelsDialog::status() const
{
    return status_->text();
}

void LabelsDialog::refresh()
{
    if (updating_)
        return;
    const NumberStyle style = numberStyle();
    ValueList list = readValueList(values_->text().toStdString(), style);
    if (series_->isChecked()) {
        const auto series = static_cast<Series>(seriesName_->currentData().toInt());
        const std::string range = std::string(nameOf(series)) + " " + from_->text().toStdString() +
                                  " – " + to_->text().toStdString();
        const ValueList more = readSeriesRange(series, from_->text().toStdString(),
                                               to_->text().toStdString(), style, range);
        list.values.insert(list.values.end(), more.values.begin(), more.values.end());
        list.refusals.insert(list.refusals.end(), more.refusals.begin(), more.refusals.end());
    }
    QStringList refused;
    for (const Text& refusal : list.refusals)
        refused << shown(refusal);
    const QString refusedText = refused.join(QLatin1Char('\n'));
    if (refusedText != refused_->text() && !refusedText.isEmpty())
        announcer_->announce(spoken(refusedText));
    refused_->setText(refusedText);
    refused_->setVisible(!refusedText.isEmpty());

    const Sheet sheet = sheetNow();
    {
        updating_ = true;
        first_->setMaximum(std::max(1, sheet.labelsPerPage()));
        updating_ = false;
    }
    const SheetOptions options = optionsNow();
    const Text problem = sheetProblem(sheet, options);
    problem_ = problem.empty() ? QString() : shown(problem);
    if (problem_.isEmpty()) {
        job_ = labelJob(sheet, options, list.values);
    } else {
        job_ = LabelJob{sheet, options, {}, {}};
    }
    const bool printable = problem_.isEmpty() && !job_.labels.empty();
    print_->setEnabled(printable);
    pdf_->setEnabled(printable);
    if (!problem_.isEmpty())
        status_->setText(problem_);
    else if (job_.labels.empty())
        status_->setText(shown(Text(NoValueYet, {Text::verbatim(std::string(ValuesExample))})));
    else
        status_->setText(
            shown(Text(Counted, {Text::number(std::to_string(job_.layout.boxes.size())),
                                 Text::number(std::to_string(job_.layout.pages))})));
    showPage(std::min(preview_->page(), std::max(0, job_.layout.pages - 1)));
}

void LabelsDialog::showPage(int page)
{
    const int pages = std::max(1, job_.layout.pages);
    page = std::clamp(page, 0, pages - 1);
    preview_->showJob(job_, page);
    const auto of = [&](Marked pattern) {
        return shown(Text(pattern, {Text::number(std::to_string(page + 1)),
                                    Text::number(std::to_string(pages))}));
    };
    pageLine_->setText(of(PageOf));
    preview_->setAccessibleName(of(PreviewName));
    previous_->setEnabled(page > 0);
    next_->setEnabled(page + 1 < pages);
}

void LabelsDialog::keyPressEvent(QKeyEvent* event)
{
    // Page Up and Page Down turn the preview's pages where no field takes them.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        showPage(preview_->page() + (event->key() == Qt::Key_PageDown ? 1 : -1));
        return;
    }
    QDialog::keyPressEvent(event);
}

QString LabelsDialog::savePdf(const QString& path)
{
    const QString problem = writeLabelsPdf(path, job_);
    const QString said =
        problem.isEmpty() ? shown(Text(Saved, {Text::verbatim(path.toStdString())})) : problem;
    status_->setText(said);
    announcer_->announce(said);
    return problem;
}

void LabelsDialog::choosePdf()
{
    QFileDialog chooser(this, translated(SaveTitle));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilter(translated(PdfFiles));
    chooser.setDefaultSuffix(QStringLiteral("pdf"));
    chooser.selectFile(translated(SaveName));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString problem = savePdf(chooser.selectedFiles().constFirst());
    if (!problem.isEmpty())
        QMessageBox::warning(this, windowTitle(), problem);
}

void LabelsDialog::print()
{
    PrintRequest request;
    request.title = labelsDocumentName();
    request.pageLayout = pageLayoutOf(job_.sheet);
    request.pages = job_.layout.pages;
    request.paint = [job = job_](QPainter& painter, int page, double unitsPerMillimetre) {
        paintLabelPage(painter, job, page, unitsPerMillimetre);
    };
    QString why;
    const PrintOutcome outcome = printWithDialog(this, request, &why);
    if (outcome == PrintOutcome::Cancelled)
        return;
    if (outcome == PrintOutcome::Printed) {
        status_->setText(translated(Printed));
        announcer_->announce(translated(Printed));
        return;
    }
    const QString problem = shown(Text(
        CannotPrint, {why.isEmpty() ? Text(PrinterFailed) : Text::verbatim(why.toStdString())}));
    status_->setText(problem);
    QMessageBox::warning(this, windowTitle(), problem);
}

} // namespace tintavel
