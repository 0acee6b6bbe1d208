// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "controls.h"
#include "language.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tintavel {
namespace {

// A shape that acts on a click: a button where it takes the focus (bands 5 and 6), a
// picture otherwise (the reminder's swatches), pressed as buttons are.
class PressableShape : public QAccessibleWidget {
public:
    // The role is chosen once, from the focus policy the shape has when Qt first asks for its
    // interface.
    explicit PressableShape(Shape* shape)
        : QAccessibleWidget(shape, shape->focusPolicy() == Qt::NoFocus ? QAccessible::Graphic
                                                                       : QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override
    {
        // The cast holds because the constructor takes nothing but a Shape. Other actions, such as
        // setting the focus, stay with the base class.
        if (action == pressAction())
            static_cast<Shape*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt calls this with the name of the object's class, then of its base classes in turn, until an
// interface comes back. Null therefore means "not ours" and leaves the object to Qt's own
// handling.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The main window is a plain widget: present it as the window it is.
    if (widget->isWindow() && (className == QLatin1String("tintavel::TForm1") ||
                               className == QLatin1String("tintavel::PhotoWindow")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The photo, on which the ends are put and moved: a picture that takes the focus.
    if (className == QLatin1String("tintavel::PhotoView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // The name matches the object's class or one of its bases, which is what makes the static_cast
    // below valid.
    if (className == QLatin1String(Shape::staticMetaObject.className())) {
        auto* shape = static_cast<Shape*>(widget);
        if (shape->isPressable())
            return new PressableShape(shape);
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    // A static local is initialised once, so calling this again installs nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

// Entries keep a fixed number and order, with empty strings for what shows nothing, because
// changesToAnnounce compares two readings index by index.
QStringList readingNow(const FormControls& controls)
{
    QStringList reading;
    for (const Shape* band : controls.bands)
        reading << band->accessibleName();
    const QLabel* result = controls.caption(Caption::Result);
    // An empty result label still has an accessible name (captionShown gives it resultName), so
    // the text decides whether there is anything to tell.
    reading << (result->text().isEmpty() ? QString() : result->accessibleName());
    reading << controls.caption(Caption::Markings)->text();
    reading << controls.caption(Caption::Range)->text();
    QStringList line{controls.caption(Caption::SeriesLine)->text()};
    QStringList proposals;
    // isHidden() looks at the button's own state, so proposals still count while the window itself
    // is not on screen.
    for (const QAbstractButton* button : controls.proposals)
        if (!button->isHidden())
            proposals << button->accessibleName();
    if (!proposals.isEmpty())
        line << proposals.join(QStringLiteral(" ; "));
    reading << line.join(QLatin1Char(' '));
    reading << controls.caption(Caption::ValueMessage)->text();
    return reading;
}

// An element that became empty is passed over: from {"A", "B", ""} to {"A", "", "C"} gives "C.".
// Entries beyond the end of `before` count as changed.
QString changesToAnnounce(const QStringList& before, const QStringList& after)
{
    QStringList sentences;
    for (qsizetype i = 0; i < after.size(); ++i) {
        QString sentence = after.at(i);
        if (sentence.isEmpty() || (i < before.size() && sentence == before.at(i)))
            continue;
        if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('?')))
            sentence += QLatin1Char('.');
        sentences << sentence;
    }
    return sentences.join(QLatin1Char(' '));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

// The order matters: show() on a visible widget does nothing, so it is hidden first, and the name
// is set before it reappears. The same message twice is thus told twice.
void Announcer::announce(const QString& message)
{
    ++count_;
    hide();
    setAccessibleName(message);
    show();
    lower();
}

void announceChanges(Announcer& announcer, const FormControls& controls,
                     const std::function<bool()>& operation)
{
    // Taken before the operation runs, since the names and texts are overwritten in place.
    const QStringList before = readingNow(controls);
    if (!operation())
        return;
    const QString changes = changesToAnnounce(before, readingNow(controls));
    // Captions are read as shown, so units become words here: "4,7 kΩ" is told as "4,7 kilohms".
    // Names already in words pass through unchanged.
    if (!changes.isEmpty())
        announcer.announce(spoken(changes));
}

// `controls` is kept by reference and must outlive this object; the colours are copied, then
// follow bandPainted and bandUnpainted. An empty `french` marks an unpainted band.
ReadingNames::ReadingNames(const FormControls& controls)
    : controls_(controls), colours_(controls.bandColours)
{
    for (std::size_t band = 0; band < BandCount; ++band)
        if (!colours_.at(band).french.empty())
            nameBand(static_cast<Band>(band));
}

void ReadingNames::bandPainted(Band band, Marked colour, const QString& meaning)
{
    const auto index = static_cast<std::size_t>(band);
    // Both are stored before nameBand, which reads them, and kept so that captionShown can name
    // the band again later.
    colours_.at(index) = colour;
    meanings_.at(index) = meaning;
    nameBand(band);
}

void ReadingNames::bandUnpainted(Band band)
{
    const auto index = static_cast<std::size_t>(band);
    colours_.at(index) = {};
    meanings_.at(index).clear();
    nameBand(band);
}

// Call this after the label has its new text, which is read back from it here.
void ReadingNames::captionShown(Caption caption)
{
    QLabel* target = controls_.caption(caption);
    // Screen readers say the units in words.
    const QString said = spoken(target->text());
    // A name is set only where speech differs from the text. One left from an earlier text is
    // cleared, so that Qt falls back on the text itself.
    if (said != target->text() || !target->accessibleName().isEmpty())
        target->setAccessibleName(said == target->text() ? QString() : said);
    // A painted band's name can contain its label's text, so it is rebuilt when that label
    // changes.
    for (std::size_t band = 0; band < BandCount; ++band)
        if (controls_.bandLabels.at(band) == caption)
            nameBand(static_cast<Band>(band));
    if (caption == Caption::ValueMessage)
        controls_.valueField->setAccessibleDescription(said);
    // The markings are heard with the result.
    if (caption == Caption::Markings)
        controls_.caption(Caption::Result)->setAccessibleDescription(said);
    // This comes last because it replaces the name the general step above may have set or cleared.
    if (caption == Caption::Result)
        target->setAccessibleName(target->text().isEmpty() ? controls_.resultName
                                                           : shownResultName(target->text()));
}

void ReadingNames::nameBand(Band band)
{
    const auto index = static_cast<std::size_t>(band);
    Shape* shape = controls_.bands.at(index);
    const Marked colour = colours_.at(index);
    if (colour.french.empty()) {
        shape->setAccessibleName(controls_.bandNames.at(index));
        return;
    }
    // A meaning given with the colour wins over the label's text. If both are empty,
    // paintedBandName leaves the digit out.
    const QString meaning = !meanings_.at(index).isEmpty()
                                ? meanings_.at(index)
                                : controls_.caption(controls_.bandLabels.at(index))->text();
    shape->setAccessibleName(paintedBandName(controls_.bandNames.at(index), colour, meaning));
}

} // namespace tintavel
