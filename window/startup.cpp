// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "ending_signals.h"
#include "fonts.h"
#include "form1.h"
#include "handover.h"
#include "language.h"
#include "layout.h"
#include "placement.h"
#include <string_view>

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QMargins>
#include <QPluginLoader>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#endif
#if TINTAVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tintavel {
namespace {

// Qt gives up with an abort when it cannot start its platform, after several lines of
// diagnostics. While the application object is being built, hold its messages back and
// turn that abort into one line and exit status 1: the program's own words for what failed,
// then the reason.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

// Without an application there is no catalogue yet: the words go as written, with English,
// and no translator sees them.
constexpr std::string_view NoDisplay =
    "tintavel: impossible de se connecter à l'affichage graphique (cannot connect to a display)";
constexpr std::string_view NoSuchPlatform =
    "tintavel: pas de plateforme graphique de ce nom (no graphics platform of that name)";
constexpr std::string_view PlatformNotLoaded =
    "tintavel: impossible de charger la plateforme graphique (cannot load the graphics platform)";
constexpr std::string_view CannotStart = "tintavel: impossible de démarrer (cannot start)";

// The text between the first two double quotes after `after`, if any.
QString quotedAfter(const QString& text, const QString& after)
{
    const qsizetype at = text.indexOf(after);
    if (at < 0)
        return {};
    return text.mid(at + after.size()).section(QLatin1Char('"'), 1, 1);
}

// Why the platform plugin named `platform` did not load, as loading it again says: a
// library it needs missing, or no memory to map it.
QString whyNotLoaded(const QString& platform, const QString& folder)
{
    const QStringList folders = folder.isEmpty()
                                    ? QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                  QStringLiteral("/platforms")}
                                    : QStringList{folder};
    for (const QString& dir : folders) {
        const QDir plugins(dir);
        for (const QString& file : plugins.entryList(QDir::Files)) {
            QPluginLoader loader(plugins.filePath(file));
            const QJsonArray keys = loader.metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            if (!keys.contains(platform))
                continue;
#ifdef Q_OS_UNIX
            // Qt remembers its failure without the system's reason: ask the system.
            if (void* handle = ::dlopen(QFile::encodeName(loader.fileName()).constData(),
                                        RTLD_NOW | RTLD_LOCAL)) {
                ::dlclose(handle);
                continue;
            }
            return QString::fromLocal8Bit(::dlerror());
#else
            if (!loader.load())
                return loader.errorString();
#endif
        }
    }
    return {};
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), message});
        return;
    }
    std::string_view what = CannotStart;
    QString reason = message;
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        if (!held.category.startsWith("qt.qpa"))
            continue;
        const QString notLoaded =
            quotedAfter(held.text, QStringLiteral("Could not load the Qt platform plugin"));
        if (!notLoaded.isEmpty()) {
            what = PlatformNotLoaded;
            const QString why =
                whyNotLoaded(notLoaded, quotedAfter(held.text, notLoaded + QLatin1Char('"')));
            reason = why.isEmpty() ? held.text : why;
            break;
        }
        if (held.text.contains(QLatin1String("Could not find the Qt platform plugin"))) {
            what = NoSuchPlatform;
            reason = held.text;
            break;
        }
        if (held.type == QtWarningMsg) {
            what = NoDisplay;
            reason = held.text;
            break;
        }
    }
    reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "%s: %s\n", what.data(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Descriptors 0, 1 and 2 are open before anything else is: a program started with one of
// them closed would otherwise give it to the first file or connection it opens, and
// write its messages there.
void openStandardStreams()
{
#ifdef Q_OS_UNIX
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
#endif
}

// Tells the copy that started this one, over the pipe it handed over, once the window has
// been shown: its first expose.
class ShownReporter : public QObject {
public:
    ShownReporter(QWindow* window, int pipe) : QObject(window), pipe_(pipe)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            pipe_ >= 0) {
            reportShown(pipe_);
            pipe_ = -1;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int pipe_;
};

#if TINTAVEL_HAVE_XCB
// A window destroyed by another client leaves nothing to show or close: the program ends
// with it rather than run on unseen.
class DestroyedFromOutside : public QAbstractNativeEventFilter {
public:
    explicit DestroyedFromOutside(const QWidget& form) : form_(form) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
                form_.effectiveWinId())
            QCoreApplication::quit();
        return false;
    }

private:
    const QWidget& form_;
};
#endif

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
    // The program keeps no settings, and Qt keeps none for it either: its file chooser would
    // otherwise write its history and last folder (QtProject.conf) and open there next time.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
}

int runApplication(int argc, char* argv[], const std::function<void(QWidget& form)>& shown)
{
    openStandardStreams();
    rememberCommandLine(argc, argv);
    const std::optional<int> handOver = takeHandOverPipe();
    if (handOver)
        nameAfterCommand();

    // Keep the designed proportions on 125 % and 150 % screens rather than rounding the
    // factor up, which would make the window too tall for a 1080-line screen at 150 %.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();

    {
        // The screen-reader bridge asks the session bus whether a screen reader listens,
        // and waits for the answer (with no bus, for an attempt to start one); fontconfig
        // reads its files meanwhile, which the form's first font would wait for otherwise.
        // Qt has written the environment by now (its xcb plugin takes DESKTOP_STARTUP_ID
        // out of it) and nothing writes it until the reader is done.
        const FontConfigurationReader fontConfiguration;
        QAccessible::isActive();
    }
    setUpApplication();
    installTranslations();
    TForm1 form;
    placeOnScreen(form);
    form.show();
    // Once shown, the window's frame is the window manager's: fit it again with that, and
    // on another screen, to that screen.
    QTimer::singleShot(0, &form, [&form] { placeOnScreen(form); });
    QObject::connect(form.windowHandle(), &QWindow::screenChanged, &form,
                     [&form] { fitToScreen(form); });
    if (handOver)
        new ShownReporter(form.windowHandle(), *handOver);
#if TINTAVEL_HAVE_XCB
    DestroyedFromOutside watch(form);
    app.installNativeEventFilter(&watch);
#endif
    if (shown)
        shown(form);
    // Only the event loop hears the signals: until it runs they end the program at once.
    endOnSignals();
    return QApplication::exec();
}

} // namespace tintavel
