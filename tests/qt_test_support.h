// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the widget tests: an offscreen default platform, and message boxes that
// are either expected (read, then closed from a timer) or a failure.

#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tintavel::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Polls for the next modal message box, records what it shows and presses its OK button.
inline void closeNextMessageBox(SeenBox* seen, int attempts = 200)
{
    QTimer::singleShot(10, [seen, attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (attempts > 0)
                closeNextMessageBox(seen, attempts - 1);
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen->buttons << button->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
}

// A modal box that no test expects would hang the run: close it and say so.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(QObject* parent = nullptr) : QObject(parent)
    {
        timer_.setInterval(500);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (expected_)
                return;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++unexpected_;
                qWarning("unexpected modal window: %s", qPrintable(modal->windowTitle()));
                modal->close();
            }
        });
        timer_.start();
    }
    void expect(bool expected) { expected_ = expected; }
    int unexpected() const { return unexpected_; }

private:
    QTimer timer_;
    bool expected_ = false;
    int unexpected_ = 0;
};

// Called from init(): any warning fails the test, but the offscreen platform's notices of
// the window-manager features it lacks ("This plugin does not support raise()").
inline void failOnWarnings()
{
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}

// Called from cleanup(): the names of the windows a test left behind.
inline QStringList leftoverWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        names << QStringLiteral("%1 \"%2\"")
                     .arg(QString::fromLatin1(window->metaObject()->className()),
                          window->objectName());
    return names;
}

// The mnemonics of a window's labels with a buddy, buttons and boxes, lowercase.
inline QStringList mnemonicsOf(const QWidget& window)
{
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    QStringList keys;
    for (const QString& text : std::as_const(texts))
        if (const auto match = mnemonic.match(text); match.hasMatch())
            keys << match.captured(1).toLower();
    return keys;
}

inline void preferOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace tintavel::testing

#define TINTAVEL_WIDGET_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        tintavel::testing::preferOffscreen();                                                      \
        QApplication app(argc, argv);                                                              \
        tintavel::setUpApplication();                                                              \
        /* No region of the desktop's: numbers as the window's language writes them. */           \
        QLocale::setDefault(QLocale::c());                                                         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
