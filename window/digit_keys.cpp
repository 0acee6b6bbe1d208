// SPDX-License-Identifier: GPL-3.0-or-later
#include "digit_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace tintavel {
namespace {

// The main row's digit keys by their place on the keyboard, as each platform numbers its
// keys: 1 to 9 then 0.
constexpr std::array<quint32, 10> XkbKeycodes{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::array<quint32, 10> WindowsScanCodes{0x02, 0x03, 0x04, 0x05, 0x06,
                                                   0x07, 0x08, 0x09, 0x0A, 0x0B};
constexpr std::array<quint32, 10> MacVirtualKeys{0x12, 0x13, 0x14, 0x15, 0x17,
                                                 0x16, 0x1A, 0x1C, 0x19, 0x1D};

// Where no key's place is known: what the main row gives on a French (AZERTY) keyboard
// without Shift, 1 to 9 then 0.
constexpr std::array<int, 10> FrenchMainRow{
    Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,   Qt::Key_Apostrophe, Qt::Key_ParenLeft,
    Qt::Key_Minus,     Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla,   Qt::Key_Agrave};

template <typename T, std::size_t N> std::optional<int> digitAt(const std::array<T, N>& row, T key)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i] == key)
            return int((i + 1) % 10);
    return std::nullopt;
}

// The digit of the main-row key the platform says was pressed, if it says.
std::optional<std::optional<int>> placeOnMainRow(const QKeyEvent& event)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return digitAt(XkbKeycodes, event.nativeScanCode());
    if (platform == QLatin1String("windows"))
        return digitAt(WindowsScanCodes, event.nativeScanCode());
    if (platform == QLatin1String("cocoa"))
        return digitAt(MacVirtualKeys, event.nativeVirtualKey());
    return std::nullopt;
}

} // namespace

std::optional<int> digitOfKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers &
        (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier))
        return std::nullopt;
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (modifiers & Qt::KeypadModifier)
        return std::nullopt;
    // A key that events from this platform place on the keyboard; where they do not (or
    // an event made up by a program), what a French keyboard gives there without Shift.
    if (event.nativeScanCode() != 0 || event.nativeVirtualKey() != 0)
        if (const auto placed = placeOnMainRow(event))
            return *placed;
    if (modifiers & Qt::ShiftModifier)
        return std::nullopt;
    return digitAt(FrenchMainRow, key);
}

} // namespace tintavel
