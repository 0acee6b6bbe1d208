// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_band_list.h"

#include "language.h"
#include "photo_text.h"
#include "translatable.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace tintavel {
namespace {

//: Before the bands of a photo's best reading, under the photo.
constexpr Marked BandsTitle = TINTAVEL_TR("Anneaux :");
//: A band of a photo's best reading, on its button: %1 its number ("3"), %2 its colour as it
//: stands in a sentence ("rouge").
constexpr Marked BandButton = TINTAVEL_TR_IN("%1 %2", "photo band");
//: The same for a band whose colour the user fixed: %1 its number, %2 its colour.
constexpr Marked FixedBandButton = TINTAVEL_TR("%1 %2 ✓");
//: What screen readers call a band of a photo's best reading that may be no other colour: %1
//: its number, %2 its colour as it stands in a sentence.
constexpr Marked BandName = TINTAVEL_TR("Anneau %1 : %2");
//: What screen readers call a band of a photo's best reading whose colour the user fixed: %1
//: its number, %2 its colour as it stands in a sentence.
constexpr Marked FixedBand = TINTAVEL_TR("Anneau %1 : %2, fixé");
//: What screen readers and the tooltip say of a band's button under the photo.
constexpr Marked BandHelp =
    TINTAVEL_TR("Un clic ou Espace propose ses couleurs, les plus probables d'abord ; en choisir "
                "une relit la photo avec cet anneau de cette couleur.");
//: Over the other colours in a band's menu, after its likely ones.
constexpr Marked EveryPaint = TINTAVEL_TR("Toutes les couleurs");
//: The band count's button under the photo, left to the reader.
constexpr Marked AnyCount = TINTAVEL_TR("Nombre d'anneaux : au choix");
//: The same, fixed by the user: %1 the number of bands ("5").
constexpr Marked FixedCount = TINTAVEL_TR("Nombre d'anneaux : %1");
//: In the band count's menu: the reader finds the number of bands.
constexpr Marked LeaveCount = TINTAVEL_TR("Au choix de la lecture");
//: In the band count's menu: %1 the number of bands ("4").
constexpr Marked CountChoice = TINTAVEL_TR("%1 anneaux");
//: What screen readers and the tooltip say of the band count's button.
constexpr Marked CountHelp = TINTAVEL_TR(
    "Relit la photo avec 4, 5 ou 6 anneaux, ou en laisse le nombre au choix de la lecture.");

// The band counts a part may have.
constexpr std::array<int, 3> Counts{4, 5, 6};
constexpr int SwatchSide = 14;

QColor colourOf(photo::BandColour paint)
{
    return QColor::fromRgb(static_cast<QRgb>(photo::namedColour(paint).colour.rgb()));
}

// A paint's swatch, edged so that white and black both show on any menu.
QIcon swatch(photo::BandColour paint)
{
    QPixmap pixmap(SwatchSide, SwatchSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(96, 96, 96));
    p.setBrush(colourOf(paint));
    p.drawRect(QRect(0, 0, SwatchSide - 1, SwatchSide - 1));
    return QIcon(pixmap);
}

QString number(int n)
{
    return QString::number(n);
}

} // namespace

BandList::BandList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PhotoBands"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(translated(BandsTitle));
    title_->setObjectName(QStringLiteral("PhotoBandsTitle"));
    row_->addWidget(title_);
    row_->addStretch(1);
    count_ = new QPushButton;
    count_->setObjectName(QStringLiteral("PhotoBandCount"));
    count_->setToolTip(translated(CountHelp));
    count_->setAccessibleDescription(translated(CountHelp));
    count_->setText(translated(AnyCount));
    auto* counts = new QMenu(count_);
    counts->setObjectName(QStringLiteral("PhotoBandCountMenu"));
    QAction* any = counts->addAction(translated(LeaveCount));
    connect(any, &QAction::triggered, this, [this] { emit countChosen(std::nullopt); });
    for (const int n : Counts) {
        QAction* action =
            counts->addAction(shown(Text(CountChoice, {Text::number(number(n).toStdString())})));
        action->setData(n);
        connect(action, &QAction::triggered, this, [this, n] { emit countChosen(n); });
    }
    count_->setMenu(counts);
    row_->addWidget(count_);
    setEnabled(false);
}

void BandList::clearBands()
{
    for (QToolButton* button : buttons_)
        delete button;
    buttons_.clear();
    bands_.clear();
    setEnabled(false);
}

void BandList::showBands(const std::vector<photo::ReadBand>& bands, bool reversed,
                         const std::vector<std::size_t>& fixed, std::optional<int> count,
                         std::optional<int> bandToCheck)
{
    // The same buttons where there are as many bands, so that the one with the focus keeps it.
    if (bands.size() != buttons_.size()) {
        const bool focused = std::any_of(buttons_.begin(), buttons_.end(),
                                         [](const QToolButton* b) { return b->hasFocus(); });
        clearBands();
        for (std::size_t i = 0; i < bands.size(); ++i) {
            auto* button = new QToolButton;
            button->setObjectName(QStringLiteral("PhotoBand%1").arg(i + 1));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setAccessibleDescription(translated(BandHelp));
            button->installEventFilter(this);
            connect(button, &QToolButton::clicked, this, [this, i] { offer(int(i)); });
            row_->insertWidget(static_cast<int>(i) + 1, button);
            buttons_.push_back(button);
        }
        // Tab goes from band to band, then to the count.
        for (std::size_t i = 0; i + 1 < buttons_.size(); ++i)
            setTabOrder(buttons_[i], buttons_[i + 1]);
        if (!buttons_.empty()) {
            setTabOrder(buttons_.back(), count_);
            if (focused)
                buttons_.front()->setFocus(Qt::OtherFocusReason);
        }
    }
    bands_ = bands;
    reversed_ = reversed;
    if (reversed)
        std::reverse(bands_.begin(), bands_.end());
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const photo::ReadBand& band = bands_[i];
        const int n = static_cast<int>(i) + 1;
        QToolButton* button = buttons_[i];
        button->setIcon(swatch(band.colour));
        const Text colour = photo::namedColour(band.colour).inSentence;
        const Text numbered = Text::number(number(n).toStdString());
        // Fixed by the user: ticked; the band to check: in bold.
        const bool isFixed = std::find(fixed.begin(), fixed.end(), placeOf(int(i))) != fixed.end();
        button->setText(shown(Text(isFixed ? FixedBandButton : BandButton, {numbered, colour})));
        QFont font = button->font();
        font.setBold(bandToCheck == n);
        button->setFont(font);
        // Its colour, and the others it may be; or that the user fixed it.
        button->setAccessibleName(isFixed                ? shown(Text(FixedBand, {numbered, colour}))
                                  : band.otherwise.empty() ? shown(Text(BandName, {numbered, colour}))
                                                           : shown(photo::doubtText(
                                                                 {n, band.colour, band.otherwise})));
        button->setToolTip(button->accessibleName() + QStringLiteral("\n") + translated(BandHelp));
    }
    count_->setText(count ? shown(Text(FixedCount, {Text::number(number(*count).toStdString())}))
                          : translated(AnyCount));
    for (QAction* action : count_->menu()->actions()) {
        action->setCheckable(true);
        action->setChecked(action->data().isValid() ? count && action->data().toInt() == *count
                                                    : !count);
    }
    setEnabled(true);
}

QToolButton* BandList::bandButton(int band) const
{
    return band >= 0 && band < int(buttons_.size()) ? buttons_[std::size_t(band)] : nullptr;
}

std::size_t BandList::placeOf(int band) const
{
    const std::size_t i = static_cast<std::size_t>(band);
    return reversed_ ? bands_.size() - 1 - i : i;
}

void BandList::offerAt(std::size_t place)
{
    for (int band = 0; band < bandCount(); ++band)
        if (placeOf(band) == place) {
            offer(band);
            return;
        }
}

void BandList::offer(int band)
{
    QToolButton* button = bandButton(band);
    if (!button)
        return;
    const photo::ReadBand& read = bands_[std::size_t(band)];
    QMenu menu(button);
    menu.setObjectName(QStringLiteral("PhotoBandMenu"));
    const std::size_t place = placeOf(band);
    const auto add = [&](photo::BandColour paint) {
        QAction* action = menu.addAction(swatch(paint), translated(photo::namedColour(paint).name));
        action->setCheckable(true);
        action->setChecked(paint == read.colour);
        connect(action, &QAction::triggered, this,
                [this, place, paint] { emit paintChosen(place, paint); });
    };
    // Its own colour and the likeliest others first, then every paint.
    add(read.colour);
    for (const photo::BandColour paint : read.otherwise)
        add(paint);
    menu.addSection(translated(EveryPaint));
    for (std::size_t c = 0; c < photo::BandColourCount; ++c)
        add(photo::paintAt(c));
    menu.setActiveAction(menu.actions().front());
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

bool BandList::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
    if (found != buttons_.end()) {
        const int band = static_cast<int>(found - buttons_.begin());
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Enter: emit bandPointedAt(placeOf(band)); break;
        case QEvent::FocusOut:
        case QEvent::Leave: emit bandPointedAt(std::nullopt); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tintavel
