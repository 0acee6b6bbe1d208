#include "startup.h"

#include "form1.h"
#include "layout.h"
#include "placement.h"
#include "translatable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QMargins>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tintavel {
namespace {

// Qt gives up with an abort when there is no display to connect to, after several lines
// of diagnostics. While the application object is being built, hold its messages back and
// turn that abort into one plain line and exit status 1.
QList<std::pair<QtMsgType, QString>> heldMessages;

constexpr const char* NoDisplay = TINTAVEL_TR(
    "tintavel: impossible de se connecter à l'affichage graphique (cannot connect to a display)\n");

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(NoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, message});
}

// The designed frame round the client area (960 x 584 outside, 944 x 545 inside), for as
// long as the window manager has not said what its frame is.
constexpr QMargins DesignedFrame{8, 31, 8, 8};

// The designed place, or, on a screen too small for the window there, the place nearest to
// it where the whole window can be reached.
void placeOnScreen(QWidget& form)
{
    const QPoint designedPlace(FormLeft, FormTop);
    QScreen* screen = QGuiApplication::screenAt(designedPlace);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize outer = form.isVisible() && form.frameGeometry().size() != form.size()
                            ? form.frameGeometry().size()
                            : form.size().grownBy(DesignedFrame);
    const QPoint place = fittedPosition(QRect(designedPlace, outer), screen->availableGeometry());
    if (place != form.pos())
        form.move(place);
}

} // namespace

void setUpApplication()
{
    // The name the desktop knows the program by; not a display name, which Qt would
    // append to the window's caption.
    QApplication::setApplicationName(QStringLiteral(TINTAVEL_APPLICATION_TITLE));
    // Matches the window to its desktop entry (Wayland app id, X11 startup notification).
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTAVEL_APP_ID));
    // The text controls build their documents in the application's font before they take
    // their own: with the window font there, that costs no font engine of its own.
    QApplication::setFont(windowFont());
}

int runApplication(int argc, char* argv[], const std::function<void(QWidget& form)>& shown)
{
    // Keep the designed proportions on 125 % and 150 % screens rather than rounding the
    // factor up, which would make the window too tall for a 1080-line screen at 150 %.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::as_const(heldMessages))
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();

    setUpApplication();
    TForm1 form;
    placeOnScreen(form);
    form.show();
    // Once shown, the window's frame is the window manager's: fit it again with that.
    QTimer::singleShot(0, &form, [&form] { placeOnScreen(form); });
    if (shown)
        shown(form);
    return QApplication::exec();
}

} // namespace tintavel
