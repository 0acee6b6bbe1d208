// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_window.h"

#include "accessibility.h"
#include "language.h"
#include "photo_band_list.h"
#include "photo_entry.h"
#include "photo_file.h"
#include "photo_reading.h"
#include "photo_text.h"
#include "photo_view.h"
#include "photo_worker.h"
#include "translatable.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace tintavel {
namespace {

//: The title of the window where a photo is read.
constexpr Marked Title = TINTAVEL_TR("Lire une photo — Tintavel");
//: The same once a photo's file is open: %1 the file's name.
constexpr Marked TitleOfFile = TINTAVEL_TR("%1 — Lire une photo — Tintavel");
//: A button of the photo window: opens another photo.
constexpr Marked OpenAnother = TINTAVEL_TR("Ouvrir une photo…");
//: A button of the photo window: shows the photo larger.
constexpr Marked ZoomIn = TINTAVEL_TR("Agrandir");
//: A button of the photo window: shows the photo smaller.
constexpr Marked ZoomOut = TINTAVEL_TR("Réduire");
//: A button of the photo window: shows the whole photo.
constexpr Marked Fit = TINTAVEL_TR("Photo entière");
//: Over the list of a photo's readings.
constexpr Marked ReadingsTitle = TINTAVEL_TR("Lectures, la plus probable d'abord :");
//: What screen readers call the list of a photo's readings.
constexpr Marked ReadingsName = TINTAVEL_TR("Lectures de la photo");
//: A button of the photo window: puts the reading chosen in the list on the main window's
//: resistor.
constexpr Marked TakeIt = TINTAVEL_TR("Prendre cette lecture");
//: A button of the photo window: closes it.
constexpr Marked Close = TINTAVEL_TR("Fermer");
//: The photo window's line while no body is shown.
constexpr Marked MarkTheEnds = TINTAVEL_TR(
    "Cliquez sur le corps de la résistance, ou marquez ses deux bouts : deux clics, ou un "
    "glisser (au clavier : Espace, puis Tab et les flèches).");
//: The photo window's line, and what screen readers are told, where no body is found through
//: the place clicked.
constexpr Marked NoBodyThere = TINTAVEL_TR(
    "Aucun corps de résistance trouvé là : cliquez sur le corps, ou marquez son autre bout.");
//: What screen readers are told once a photo opens and a resistor is found on it, read at
//: once: %1 its best reading.
constexpr Marked PartFound = TINTAVEL_TR(
    "Résistance trouvée sur la photo ; ses bouts se déplacent, un clic en montre une autre. "
    "Meilleure lecture : %1");
//: The photo window's line once readings are listed: how to take one.
constexpr Marked HowToTake = TINTAVEL_TR(
    "Entrée ou un double-clic prend une lecture ; sur la photo, Entrée prend la première.");
//: What screen readers are told once a photo is read: %1 the best reading.
constexpr Marked BestReading = TINTAVEL_TR("Meilleure lecture : %1");
//: What screen readers are told as Tab selects one of the body's ends on the photo: %1 its
//: number (1 or 2), %2 and %3 its place in the photo's pixels.
constexpr Marked EndChosen = TINTAVEL_TR("Bout %1 : %2, %3 ; les flèches le déplacent");
//: The photo window's line, and what screen readers are told, while a photo takes long to
//: open.
constexpr Marked Opening = TINTAVEL_TR("Ouverture de la photo…");
//: The same while the part of the photo between the ends takes long to read.
constexpr Marked Reading = TINTAVEL_TR("Lecture de la photo…");
//: What screen readers are told once a band is mended, before the new best reading: %1 the
//: band's number, %2 the colour chosen as it stands in a sentence.
constexpr Marked Mended = TINTAVEL_TR("Anneau %1 fixé : %2");
//: The same once the band count is fixed: %1 the number of bands.
constexpr Marked CountMended = TINTAVEL_TR("Nombre d'anneaux fixé : %1");
//: The same once the band count is left to the reader again.
constexpr Marked CountLeft = TINTAVEL_TR("Nombre d'anneaux au choix de la lecture");
//: The same while the body through the place clicked is sought and read.
constexpr Marked Seeking = TINTAVEL_TR("Recherche du corps de la résistance…");

constexpr double ZoomStep = 1.25;
// Room decoded around the ends for them to move in, as a share of the body's length.
constexpr double Slack = 0.25;
// Work this long goes unremarked; beyond, the window says it is busy.
constexpr int BusyAfterMilliseconds = 100;

} // namespace

PhotoWindow::PhotoWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PhotoWindow"));
    setWindowTitle(translated(Title));
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new PhotoView;
    scroller_ = new QScrollArea;
    scroller_->setObjectName(QStringLiteral("PhotoScroller"));
    scroller_->setWidget(view_);
    scroller_->setAlignment(Qt::AlignCenter);
    scroller_->setFocusProxy(view_);
    scroller_->viewport()->installEventFilter(this);

    auto* open = new QPushButton(translated(OpenAnother));
    open->setObjectName(QStringLiteral("PhotoOpen"));
    auto* larger = new QPushButton(translated(ZoomIn));
    larger->setObjectName(QStringLiteral("PhotoZoomIn"));
    auto* smaller = new QPushButton(translated(ZoomOut));
    smaller->setObjectName(QStringLiteral("PhotoZoomOut"));
    auto* whole = new QPushButton(translated(Fit));
    whole->setObjectName(QStringLiteral("PhotoFit"));
    status_ = new QLabel(translated(MarkTheEnds));
    status_->setObjectName(QStringLiteral("PhotoStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);

    auto* tools = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(open), static_cast<QWidget*>(larger),
                            static_cast<QWidget*>(smaller), static_cast<QWidget*>(whole)})
        tools->addWidget(button);
    tools->addStretch();

    auto* title = new QLabel(translated(ReadingsTitle));
    title->setObjectName(QStringLiteral("PhotoReadingsTitle"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("PhotoReadings"));
    list_->installEventFilter(this);
    list_->setAccessibleName(translated(ReadingsName));
    list_->setWordWrap(true);
    list_->setMinimumWidth(320);
    title->setBuddy(list_);
    unsure_ = new QLabel;
    unsure_->setObjectName(QStringLiteral("PhotoUnsure"));
    unsure_->setWordWrap(true);
    unsure_->setTextFormat(Qt::PlainText);
    takeButton_ = new QPushButton(translated(TakeIt));
    takeButton_->setObjectName(QStringLiteral("PhotoTake"));
    takeButton_->setEnabled(false);
    auto* close = new QPushButton(translated(Close));
    close->setObjectName(QStringLiteral("PhotoClose"));

    auto* side = new QVBoxLayout;
    side->addWidget(title);
    side->addWidget(list_, 1);
    side->addWidget(unsure_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(takeButton_);
    buttons->addStretch();
    buttons->addWidget(close);
    side->addLayout(buttons);

    // Under the photo, its bands and whether the reader is sure of them.
    bandList_ = new BandList;
    sureLine_ = new QLabel;
    sureLine_->setObjectName(QStringLiteral("PhotoSure"));
    sureLine_->setWordWrap(true);
    sureLine_->setTextFormat(Qt::PlainText);
    QFont bold = sureLine_->font();
    bold.setBold(true);
    sureLine_->setFont(bold);
    // Room kept for it, so that the photo does not move as it comes and goes.
    sureLine_->setMinimumHeight(sureLine_->fontMetrics().height());
    auto* photoSide = new QVBoxLayout;
    photoSide->addWidget(scroller_, 1);
    photoSide->addWidget(bandList_);
    photoSide->addWidget(sureLine_);

    auto* middle = new QHBoxLayout;
    middle->addLayout(photoSide, 3);
    middle->addLayout(side, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(tools);
    all->addLayout(middle, 1);
    all->addWidget(status_);

    announcer_ = new Announcer(this);
    worker_ = new PhotoWorker(this);
    busyMark_ = new QTimer(this);
    busyMark_->setSingleShot(true);
    busyMark_->setInterval(BusyAfterMilliseconds);

    connect(worker_, &PhotoWorker::opened, this, &PhotoWindow::opened);
    connect(worker_, &PhotoWorker::readingDone, this, &PhotoWindow::readingDone);
    connect(busyMark_, &QTimer::timeout, this, [this] {
        if (!worker_->busy())
            return;
        setCursor(Qt::BusyCursor);
        // Over the photo too while a photo opens; while ends are read, the view keeps the
        // cursor that moves them.
        if (!opening_.isNull())
            view_->setCursor(Qt::BusyCursor);
        say(translated(waitingFor_));
    });
    connect(view_, &PhotoView::endsChanged, this, &PhotoWindow::read);
    connect(view_, &PhotoView::clicked, this, &PhotoWindow::readThrough);
    connect(view_, &PhotoView::bandClicked, this,
            [this](int band) { bandList_->offerAt(static_cast<std::size_t>(band)); });
    connect(bandList_, &BandList::paintChosen, this, &PhotoWindow::mendBand);
    connect(bandList_, &BandList::countChosen, this, &PhotoWindow::fixBandCount);
    connect(view_, &PhotoView::endSelected, this, [this](int end, QPointF place) {
        const auto whole = [](double v) { return Text::number(std::to_string(std::lround(v))); };
        announcer_->announce(shown(Text(EndChosen, {Text::number(std::to_string(end + 1)),
                                                    whole(place.x()), whole(place.y())})));
    });
    connect(bandList_, &BandList::bandPointedAt, this, [this](std::optional<std::size_t> place) {
        view_->chooseBand(place ? std::optional<int>(int(*place)) : std::nullopt);
    });
    connect(open, &QPushButton::clicked, this, [this] {
        if (const QString path = askForPhoto(this); !path.isEmpty())
            openFile(path);
    });
    connect(larger, &QPushButton::clicked, this, [this] { zoomBy(ZoomStep, std::nullopt); });
    connect(smaller, &QPushButton::clicked, this, [this] { zoomBy(1 / ZoomStep, std::nullopt); });
    connect(whole, &QPushButton::clicked, this, &PhotoWindow::fit);
    connect(takeButton_, &QPushButton::clicked, this,
            [this] { take(std::max(0, list_->currentRow())); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { take(list_->row(item)); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    for (const auto& [keys, factor] : {std::pair{QKeySequence::ZoomIn, ZoomStep},
                                       std::pair{QKeySequence::ZoomOut, 1 / ZoomStep}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, f = factor] { zoomBy(f, std::nullopt); });
    }
    auto* fitKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(fitKeys, &QShortcut::activated, this, &PhotoWindow::fit);
    auto* closeKeys = new QShortcut(QKeySequence::Close, this);
    connect(closeKeys, &QShortcut::activated, this, &QWidget::close);

    // Most of the screen, the photo given the room.
    const QRect screen = QApplication::primaryScreen()
                             ? QApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    resize(std::min(1000, screen.width() * 9 / 10), std::min(700, screen.height() * 9 / 10));
}

PhotoWindow::~PhotoWindow()
{
    // Its thread ends here, whatever it was doing.
    delete worker_;
}

void PhotoWindow::openFile(const QString& path)
{
    openSource(PhotoSource::file(path));
}

void PhotoWindow::openSource(const PhotoSource& source)
{
    opening_ = source;
    worker_->open(source);
    waitFor(Opening);
}

bool PhotoWindow::busy() const
{
    return worker_->busy();
}

void PhotoWindow::say(const QString& words)
{
    status_->setText(words);
    announcer_->announce(words);
}

void PhotoWindow::waitFor(Marked what)
{
    waitingFor_ = what;
    busyMark_->start();
}

void PhotoWindow::waited()
{
    busyMark_->stop();
    unsetCursor();
    view_->unsetCursor();
}

void PhotoWindow::opened(const DecodedPhoto& whole, const std::optional<FoundEnds>& part)
{
    waited();
    const PhotoSource asked = std::exchange(opening_, PhotoSource());
    if (!whole.image) {
        say(shown(whole.why));
        emit photoShown(false);
        return;
    }
    source_ = asked;
    setWindowTitle(
        source_.isFile()
            ? shown(Text(TitleOfFile, {Text::verbatim(source_.shownName().toStdString())}))
            : translated(Title));
    showPhoto(*whole.image, whole.shownSize);
    // The part the photo shows, marked and read, for the user to take or move.
    if (part) {
        view_->placeEnds(part->first, part->second);
        view_->showBody(part->first, part->second, part->halfWidth);
        read(part->first, part->second);
        proposed_ = true;
        placing_ = true;
    }
    emit photoShown(true);
}

void PhotoWindow::showPhoto(const QImage& shown, QSize photoSize)
{
    result_ = {};
    proposed_ = false;
    placing_ = false;
    list_->clear();
    unsure_->clear();
    takeButton_->setEnabled(false);
    status_->setText(translated(MarkTheEnds));
    view_->setPhoto(shown, photoSize);
    fit();
    view_->setFocus(Qt::OtherFocusReason);
}

void PhotoWindow::fit()
{
    view_->setZoom(view_->zoomToFit(scroller_->viewport()->size() - QSize(2, 2)));
    fitted_ = true;
}

QPointF PhotoWindow::onPhoto(QPointF inViewport) const
{
    return (inViewport +
            QPointF(scroller_->horizontalScrollBar()->value(),
                    scroller_->verticalScrollBar()->value()) -
            QPointF(std::max(0, view_->pos().x()), std::max(0, view_->pos().y()))) /
           view_->zoom();
}

void PhotoWindow::zoomBy(double factor, std::optional<QPointF> about)
{
    fitted_ = false;
    // The point under the cursor stays where it is; from the buttons and keys, the marked part
    // comes to the middle of the view (the middle of the photo where none is marked).
    const QPointF centre(scroller_->viewport()->rect().center());
    const QPointF inViewport = about ? *about : centre;
    const QPointF kept = about ? onPhoto(*about) : view_->middle().value_or(onPhoto(centre));
    view_->setZoom(view_->zoom() * factor);
    const QPointF after = kept * view_->zoom() - inViewport;
    scroller_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(after.x())));
    scroller_->verticalScrollBar()->setValue(static_cast<int>(std::lround(after.y())));
}

bool PhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The photo fits its room as the window is resized, until the user zooms.
    if (watched == scroller_->viewport() && event->type() == QEvent::Resize && fitted_)
        fit();
    // Ctrl and the wheel zoom about the cursor; the wheel alone scrolls.
    if (watched == scroller_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            zoomBy(wheel->angleDelta().y() > 0 ? ZoomStep : 1 / ZoomStep, wheel->position());
            return true;
        }
    }
    // The list taking the focus makes its first reading current before screen readers are
    // told the list has it, so that they never hear the reading: told again once they are.
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, list_, [list = list_] {
            if (!list->hasFocus() || list->count() == 0)
                return;
            if (list->currentRow() < 0)
                list->setCurrentRow(0);
            QAccessibleEvent focus(list, QAccessible::Focus);
            focus.setChild(list->currentRow());
            QAccessible::updateAccessibility(&focus);
        });
    return QWidget::eventFilter(watched, event);
}

void PhotoWindow::read(QPointF first, QPointF second)
{
    // New ends: nothing of the bands mended between the others holds.
    constraint_ = {};
    mended_.clear();
    readUnder(first, second);
}

void PhotoWindow::readUnder(QPointF first, QPointF second)
{
    // The photo shown is read; none while another is on its way.
    if (source_.isNull() || !opening_.isNull())
        return;
    proposed_ = false;
    placing_ = false;
    worker_->read(source_, first, second, Slack, constraint_);
    waitFor(Reading);
}

void PhotoWindow::readAgain()
{
    const auto& ends = view_->ends();
    if (ends[0] && ends[1])
        readUnder(*ends[0], *ends[1]);
}

void PhotoWindow::mendBand(std::size_t place, photo::BandColour paint)
{
    if (result_.bands.empty() || place >= result_.bands.size())
        return;
    // The first reading's band set read again, the paints fixed before kept where it is the
    // same set, this one's paint fixed.
    photo::Constraint next;
    for (const photo::ReadBand& band : result_.bands)
        next.places.push_back(band.place);
    if (constraint_.places.size() == next.places.size())
        for (const auto& fixed : constraint_.fixed)
            if (fixed.first != place)
                next.fixed.push_back(fixed);
    next.fixed.emplace_back(place, paint);
    next.bandCount = constraint_.bandCount;
    constraint_ = next;
    // Said as the reading's order numbers it.
    const bool reversed = !result_.readings.empty() && result_.readings.front().reversed;
    const std::size_t n = result_.bands.size();
    mended_ = shown(Text(Mended, {Text::number(std::to_string(reversed ? n - place : place + 1)),
                                  photo::namedColour(paint).inSentence}));
    readAgain();
}

void PhotoWindow::fixBandCount(std::optional<int> count)
{
    constraint_ = {};
    constraint_.bandCount = count;
    mended_ = count ? shown(Text(CountMended, {Text::number(std::to_string(*count))}))
                    : translated(CountLeft);
    readAgain();
}

void PhotoWindow::readThrough(QPointF place)
{
    if (source_.isNull() || !opening_.isNull())
        return;
    proposed_ = false;
    placing_ = true;
    clearResult();
    worker_->readThrough(source_, place, Slack);
    waitFor(Seeking);
}

void PhotoWindow::clearResult()
{
    result_ = {};
    list_->clear();
    unsure_->clear();
    bandList_->clearBands();
    view_->showBands({}, std::nullopt);
    sureLine_->clear();
    takeButton_->setEnabled(false);
}

void PhotoWindow::readingDone(const PhotoReading& reading)
{
    waited();
    if (reading.kind != PhotoProblem::None) {
        say(shown(reading.why));
    } else if (reading.notFound) {
        clearResult();
        say(translated(NoBodyThere));
    } else {
        result_ = reading.result;
        // The body as found, beside which the bands are marked; ends the program found are
        // where the reader placed them, those the user put down stay there.
        if (reading.ends) {
            const auto [first, second] = *reading.ends;
            if (placing_)
                view_->placeEnds(first, second);
            view_->showBody(first, second, reading.halfWidth);
        }
        showResult();
    }
    proposed_ = false;
    placing_ = false;
    emit readingShown();
}

void PhotoWindow::showResult()
{
    list_->clear();
    QStringList doubts;
    for (const photo::Doubt& doubt : result_.unsure)
        doubts << shown(photo::doubtText(doubt));
    unsure_->setText(doubts.join(QLatin1Char('\n')));
    if (result_.readings.empty()) {
        bandList_->clearBands();
        view_->showBands({}, std::nullopt);
        sureLine_->clear();
        const QString why = shown(photo::failureText(result_));
        status_->setText(why);
        takeButton_->setEnabled(false);
        announcer_->announce(why);
        return;
    }
    for (const photo::Reading& reading : result_.readings) {
        auto* item = new QListWidgetItem(shown(photo::readingText(reading)), list_);
        item->setData(Qt::AccessibleTextRole, spoken(item->text()));
    }
    // The first reading chosen. Qt's list tells screen readers that a current item changed
    // has the focus, whether the list has it or not: where it has not, the first is only
    // selected, and becomes current as the list takes the focus.
    if (list_->hasFocus())
        list_->setCurrentRow(0);
    else
        list_->item(0)->setSelected(true);
    takeButton_->setEnabled(true);
    status_->setText(translated(HowToTake));

    // The best reading's bands, under the photo and beside the body, the one to check pointed
    // at where the reader is unsure.
    const photo::Reading& best = result_.readings.front();
    const QString doubt = shown(sureness(result_));
    const std::optional<int> toCheck = doubt.isEmpty() ? std::nullopt : bandToCheck(result_);
    std::vector<std::size_t> fixed;
    for (const auto& [place, paint] : constraint_.fixed)
        fixed.push_back(place);
    bandList_->showBands(result_.bands, best.reversed, fixed, constraint_.bandCount, toCheck);
    // Tab goes from the photo (its ends first) to the bands, the band count, then the readings.
    QWidget* previous = view_;
    for (int band = 0; band < bandList_->bandCount(); ++band) {
        setTabOrder(previous, bandList_->bandButton(band));
        previous = bandList_->bandButton(band);
    }
    setTabOrder(previous, bandList_->countButton());
    setTabOrder(bandList_->countButton(), list_);
    std::vector<PhotoView::BandMark> marks;
    for (const photo::ReadBand& band : result_.bands)
        marks.push_back({band.place, QColor::fromRgb(static_cast<QRgb>(
                                         photo::namedColour(band.colour).colour.rgb()))});
    std::optional<int> pointed;
    if (toCheck)
        pointed = best.reversed ? int(result_.bands.size()) - *toCheck : *toCheck - 1;
    view_->showBands(std::move(marks), pointed);
    sureLine_->setText(doubt);

    QStringList said;
    if (!mended_.isEmpty())
        said << mended_;
    said << shown(Text(proposed_ ? PartFound : BestReading, {photo::readingText(best)}));
    if (!doubt.isEmpty())
        said << doubt;
    said << doubts;
    mended_.clear();
    announcer_->announce(spoken(said.join(QStringLiteral(". "))));
}

void PhotoWindow::take(int index)
{
    if (index < 0 || index >= static_cast<int>(result_.readings.size()))
        return;
    // Only the first reading can be sure; it names the band to check where it is not.
    std::vector<PhotoValue> readings;
    for (std::size_t i = 0; i < result_.readings.size(); ++i) {
        PhotoValue value;
        value.resistance = result_.readings[i].resistance;
        value.sure = i == 0 && sureness(result_).empty();
        if (i == 0 && !value.sure)
            value.bandToCheck = bandToCheck(result_).value_or(0);
        readings.push_back(value);
    }
    emit taken(readings, static_cast<std::size_t>(index));
}

void PhotoWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter on the photo takes the best reading; in the list, the one chosen.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !result_.readings.empty()) {
        take(list_->hasFocus() ? list_->currentRow() : 0);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tintavel
