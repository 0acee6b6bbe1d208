// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "controls.h"
#include "language.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>

#include <array>

namespace tintavel {
namespace {

// A shape that acts on a click: a button where it takes the focus (bands 5 and 6), a
// picture otherwise (the reminder's swatches), pressed as buttons are.
class PressableShape : public QAccessibleWidget {
public:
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
        if (action == pressAction())
            static_cast<Shape*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The main window is a plain widget: present it as the window it is.
    if (widget->isWindow() && className == QLatin1String("tintavel::TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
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

// The words screen readers say for Ω and its multiples, by prefix.
struct SpokenUnit {
    QChar prefix; // none for the ohm itself
    Marked word;
};

const std::array<SpokenUnit, 4> SpokenUnits{{
    //: How screen readers are to say the sign Ω after a number ("4,7 Ω"): the unit's name,
    //: as said after a number.
    {QChar(), TINTAVEL_TR("ohms")},
    //: How screen readers are to say kΩ after a number ("4,7 kΩ").
    {QLatin1Char('k'), TINTAVEL_TR("kilohms")},
    //: How screen readers are to say MΩ after a number ("4,7 MΩ").
    {QLatin1Char('M'), TINTAVEL_TR("mégohms")},
    //: How screen readers are to say GΩ after a number ("1 GΩ").
    {QLatin1Char('G'), TINTAVEL_TR("gigohms")},
}};

Text verbatim(const QString& text)
{
    return Text::verbatim(text.toStdString());
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

QString accessibleName(const ControlRow& row)
{
    if (row.accessible.french.empty())
        return {};
    return spoken(shown(Text(row.accessible, {row.colourName, Text(row.detail), Text(row.text)})));
}

QString paintedBandName(const QString& band, Marked colour, const QString& digit)
{
    if (digit.isEmpty())
        return shown(Text(PaintedBandNameNoDigit, {verbatim(band), colour}));
    return shown(Text(PaintedBandName, {verbatim(band), colour, verbatim(digit)}));
}

QString spoken(const QString& text)
{
    constexpr QChar Omega(0x03A9);
    constexpr QChar OhmSign(0x2126);
    if (!text.contains(Omega) && !text.contains(OhmSign))
        return text;
    static const QRegularExpression unit(QStringLiteral("([kMG]?)[\\x{03A9}\\x{2126}]"));
    QString said;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : unit.globalMatch(text)) {
        said += text.mid(from, match.capturedStart() - from);
        const QString prefix = match.captured(1);
        for (const SpokenUnit& spokenUnit : SpokenUnits)
            if ((spokenUnit.prefix.isNull() && prefix.isEmpty()) ||
                (!prefix.isEmpty() && spokenUnit.prefix == prefix.front()))
                said += translated(spokenUnit.word);
        from = match.capturedEnd();
    }
    return said + text.mid(from);
}

QString shownResultName(const QString& shownText)
{
    return spoken(shown(Text(ShownResultName, {verbatim(shownText)})));
}

QString resetName(const QString& keys)
{
    return shown(Text(ResetName, {verbatim(keys)}));
}

QString resetTip(const QString& keys)
{
    return shown(Text(ResetTip, {verbatim(keys)}));
}

QStringList readingNow(const FormControls& controls)
{
    QStringList reading;
    for (const Shape* band : controls.bands)
        reading << band->accessibleName();
    const QLabel* result = controls.caption(Caption::Result);
    reading << (result->text().isEmpty() ? QString() : result->accessibleName());
    reading << controls.caption(Caption::Markings)->text();
    reading << controls.caption(Caption::Range)->text();
    QStringList line{controls.caption(Caption::SeriesLine)->text()};
    QStringList proposals;
    for (const QAbstractButton* button : controls.proposals)
        if (!button->isHidden())
            proposals << button->accessibleName();
    if (!proposals.isEmpty())
        line << proposals.join(QStringLiteral(" ; "));
    reading << line.join(QLatin1Char(' '));
    reading << controls.caption(Caption::ValueMessage)->text();
    return reading;
}

QString photoTip(const QString& keys)
{
    return shown(Text(PhotoTip, {verbatim(keys)}));
}

QString labelsTip(const QString& keys)
{
    return shown(Text(LabelsTip, {verbatim(keys)}));
}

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

void Announcer::announce(const QString& message)
{
    ++count_;
    hide();
    setAccessibleName(message);
    show();
    lower();
}

} // namespace tintavel
