// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_builder.h"

#include "accessible_names.h"
#include "controls.h"
#include "fonts.h"
#include "language.h"
#include "layout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tintavel {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour.rgb()));
}

bool hasOwnFont(const ControlRow& row)
{
    return row.font.face != Face::Window || row.font.pixels != 0 || row.font.bold;
}

Qt::Alignment alignmentOf(Align align)
{
    // Captions sit at the top of their box, as the designed layout expects.
    switch (align) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Centre: break;
    }
    return Qt::AlignHCenter | Qt::AlignTop;
}

void setInk(QWidget* widget, QPalette::ColorRole role, const std::optional<Colour>& colour)
{
    if (!colour)
        return;
    QPalette pal = widget->palette();
    pal.setColor(role, toQColor(*colour));
    widget->setPalette(pal);
}

// The least room between a text and the frame of the panel it lies in.
constexpr int TextMargin = 2;

// A label whose words are wider than its designed width grows about its centre, as far as
// its room, and no closer to its panel's bevels than a margin; the designed words keep the
// designed place.
void widenAboutCentre(QWidget* widget, int room)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return;
    const int wanted = std::min(label->fontMetrics().horizontalAdvance(label->text()) +
                                    2 * (label->margin() + label->frameWidth()),
                                room);
    const int grown = wanted - widget->width();
    if (grown <= 0)
        return;
    QRect place = widget->geometry().adjusted(-(grown / 2), 0, grown - grown / 2, 0);
    const auto* panel = qobject_cast<const BevelPanel*>(widget->parentWidget());
    const int inset = TextMargin + (panel ? panel->bevelsWidth() : 0);
    const int right = widget->parentWidget()->width() - inset;
    if (place.left() < inset)
        place.moveLeft(inset);
    else if (place.right() >= right)
        place.moveRight(right - 1);
    widget->setGeometry(place);
}

// A button whose word is wider than its face takes a smaller font of the same family, so
// that the word stays whole and clear of its edges.
void shrinkToFit(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    constexpr int Edges = 2 * 4;
    button->setFont(fontFitting(button->font(), button->text(), button->width() - Edges));
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = shown(Text(row.text));
    switch (row.kind) {
    case Kind::Panel: {
        auto* panel = new BevelPanel(row.look, parent);
        if (row.colour) {
            panel->setColour(toQColor(*row.colour));
            setInk(panel, QPalette::WindowText, DesignedTextColour);
        }
        return panel;
    }
    case Kind::Shape: {
        auto* shape = new Shape(parent);
        if (row.colour)
            shape->setDesignedFill(toQColor(*row.colour));
        if (row.backdrop)
            shape->setBackdrop(toQColor(*row.backdrop));
        shape->setPressable(row.pressable);
        shape->setFocusPolicy(row.pressable && row.tabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        if (row.pressable)
            shape->setToolTip(translated(row.description));
        return shape;
    }
    case Kind::Label: {
        auto* label = row.shrinkToFit ? new FittingLabel(text, parent) : new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(row.align));
        label->setAutoFillBackground(!row.transparent);
        label->setWordWrap(row.wordWrap);
        setInk(label, QPalette::WindowText, row.colour);
        return label;
    }
    case Kind::Button: return new QPushButton(text, parent);
    case Kind::SpeedButton: {
        auto* button = new SpeedButton(parent);
        button->setText(text);
        setInk(button, QPalette::ButtonText, row.colour);
        return button;
    }
    case Kind::Option: {
        auto* option = new ColourOption(text, parent);
        if (row.colour)
            option->setSwatch(toQColor(*row.colour));
        return option;
    }
    case Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        setUpMemo(*memo, text, fontFor(row.font));
        return memo;
    }
    case Kind::Bevel: return new BevelFrame(parent);
    case Kind::Link: {
        auto* link = new LinkButton(parent);
        setInk(link, QPalette::ButtonText, row.colour);
        return link;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setPlaceholderText(text);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        // A line edit reports its caret once, the first time it moves: unless that happens
        // now, it comes with the first focus and before it, and Orca then takes the focus
        // as moved already and says nothing of the field.
        edit->setCursorPosition(0);
        return edit;
    }
    }
    return nullptr;
}

QButtonGroup* buttonGroup(QObject* owner, bool exclusive)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(exclusive);
    return group;
}

class Builder {
public:
    explicit Builder(QWidget& form) : form_(form)
    {
        controls_.digitButtons = buttonGroup(&form, false);
        controls_.options = buttonGroup(&form, true);
        controls_.tolerances = buttonGroup(&form, true);
        controls_.coefficients = buttonGroup(&form, true);
    }

    FormControls build()
    {
        for (const ControlRow& row : formLayout()) {
            QWidget* widget = createControl(row, parentFor(row));
            widget->setObjectName(fromUtf8(row.name));
            widget->setGeometry(row.x, row.y, row.width, row.height);
            if (hasOwnFont(row) && row.kind != Kind::Memo)
                widget->setFont(fontFor(row.font));
            if (row.shrinkToFit && row.kind != Kind::Label)
                shrinkToFit(widget);
            if (row.autoSize)
                widget->adjustSize();
            if (row.room > row.width)
                widenAboutCentre(widget, row.room);
            if (row.hidden)
                widget->hide();
            if (row.clickThrough)
                widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (const QString name = accessibleName(row); !name.isEmpty())
                widget->setAccessibleName(name);
            if (!row.description.french.empty())
                widget->setAccessibleDescription(translated(row.description));
            if (row.part == Part::BandButton)
                widget->setToolTip(translated(row.description));
            adopt(row, widget);
        }
        orderKeyboard(form_);
        return std::move(controls_);
    }

private:
    QWidget* parentFor(const ControlRow& row) const
    {
        if (row.parent.empty())
            return &form_;
        QWidget* parent =
            form_.findChild<QWidget*>(fromUtf8(row.parent), Qt::FindDirectChildrenOnly);
        auto* panel = qobject_cast<BevelPanel*>(parent);
        if (!panel)
            qFatal("layout: %s lies on %s, which is no panel built before it", row.name.data(),
                   row.parent.data());
        return panel->clientArea();
    }

    // Notes what the control is to the program: a display element, a button to wire.
    void adopt(const ControlRow& row, QWidget* widget)
    {
        switch (row.part) {
        case Part::None: break;
        case Part::Background: controls_.background = widget; break;
        case Part::Band:
            controls_.bands.at(row.index) = qobject_cast<Shape*>(widget);
            controls_.bandLabels.at(row.index) = row.bandLabel;
            controls_.bandNames.at(row.index) = widget->accessibleName();
            controls_.bandColours.at(row.index) = row.colourName;
            break;
        case Part::Caption:
            controls_.captions.at(row.index) = qobject_cast<QLabel*>(widget);
            if (row.index == static_cast<std::size_t>(Caption::SeriesLine))
                controls_.seriesLinePlace = widget->geometry();
            if (row.index == static_cast<std::size_t>(Caption::Result))
                controls_.resultName = widget->accessibleName();
            break;
        case Part::DigitButton:
            controls_.digitButtons->addButton(qobject_cast<QAbstractButton*>(widget),
                                              int(row.index));
            break;
        case Part::BandButton:
            // Pressed in while armed. In no button group: there, Tab would stop only at the
            // armed one, as in a radio group.
            controls_.bandButtons.at(row.index - 1) = qobject_cast<QAbstractButton*>(widget);
            controls_.bandButtons.at(row.index - 1)->setCheckable(true);
            break;
        case Part::Option:
            controls_.options->addButton(qobject_cast<QAbstractButton*>(widget), int(row.index));
            break;
        case Part::Choices: controls_.choices.at(row.index) = widget; break;
        case Part::ToleranceChoice:
        case Part::CoefficientChoice:
            // Arrows look through them; Space or a click takes one, which closes them.
            qobject_cast<ColourOption*>(widget)->setSelectsOnArrows(false);
            (row.part == Part::ToleranceChoice ? controls_.tolerances : controls_.coefficients)
                ->addButton(qobject_cast<QAbstractButton*>(widget), int(row.index));
            break;
        case Part::ToleranceSwatch:
            controls_.reminder.emplace_back(qobject_cast<Shape*>(widget), row.index);
            break;
        case Part::Legend: controls_.legend.push_back(widget); break;
        case Part::Reset:
            controls_.reset = qobject_cast<QAbstractButton*>(widget);
            controls_.resetInk = toQColor(row.colour.value_or(DesignedTextColour));
            break;
        case Part::ValueField: controls_.valueField = qobject_cast<QLineEdit*>(widget); break;
        case Part::PhotoButton:
            controls_.photoButton = qobject_cast<QAbstractButton*>(widget);
            break;
        case Part::LabelsButton:
            controls_.labelsButton = qobject_cast<QAbstractButton*>(widget);
            break;
        case Part::Proposal:
            controls_.proposals.at(row.index) = qobject_cast<QAbstractButton*>(widget);
            controls_.proposalRoom = QRect(row.x, row.y, row.width, row.height);
            break;
        }
        if (row.kind == Kind::Memo)
            controls_.memo = qobject_cast<QPlainTextEdit*>(widget);
    }

    QWidget& form_;
    FormControls controls_;
};

} // namespace

FormControls buildForm(QWidget& form)
{
    return Builder(form).build();
}

void orderKeyboard(QWidget& form)
{
    struct Stop {
        int panelOrder;
        int order;
        QWidget* widget;
    };
    std::vector<Stop> stops;
    const auto layout = formLayout();
    // The controls by name, found once: a search of the form's children for each row would
    // go through all of them each time.
    QHash<QString, QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>())
        controls.insert(widget->objectName(), widget);
    const auto widgetOf = [&controls](std::string_view name) {
        return controls.value(fromUtf8(name));
    };
    std::unordered_map<std::string_view, int> panelOrders;
    for (const ControlRow& row : layout)
        panelOrders.emplace(row.name, row.tabOrder);
    for (const ControlRow& row : layout) {
        if (row.tabOrder < 0 || row.parent.empty() || !row.tabAfter.empty())
            continue;
        stops.push_back({panelOrders.at(row.parent), row.tabOrder, widgetOf(row.name)});
    }
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return std::pair(a.panelOrder, a.order) < std::pair(b.panelOrder, b.order);
    });
    // Those placed after another come right after it, once it has its place: a chain may
    // run against the table's order.
    std::vector<const ControlRow*> waiting;
    for (const ControlRow& row : layout)
        if (!row.tabAfter.empty())
            waiting.push_back(&row);
    while (!waiting.empty()) {
        const auto placed =
            std::find_if(waiting.begin(), waiting.end(), [&](const ControlRow* row) {
                QWidget* anchor = widgetOf(row->tabAfter);
                const auto at =
                    std::find_if(stops.begin(), stops.end(),
                                 [anchor](const Stop& stop) { return stop.widget == anchor; });
                if (at == stops.end())
                    return false;
                stops.insert(at + 1, {at->panelOrder, at->order, widgetOf(row->name)});
                return true;
            });
        if (placed == waiting.end())
            qFatal("layout: %s comes after %s, which takes no focus", waiting.front()->name.data(),
                   waiting.front()->tabAfter.data());
        waiting.erase(placed);
    }
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

} // namespace tintavel
