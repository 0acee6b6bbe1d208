// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line, read by one parser before any application object exists, so
// that --help, --version and a wrong option answer with or without a display. The parser knows
// the program's own options, its commands' among them (each command keeps its checks), and
// Qt's, which pass on to the window untouched. Every argument is kept as the bytes it is: a
// photo's name that is no UTF-8 comes back whole.

#include "translatable.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <string_view>

class QCommandLineParser;

namespace tintavel {

// One option of the program's own.
struct CommandOption {
    std::string_view name; // without its dashes: "read-photo" is given as --read-photo
    Marked value;          // what follows it, as --help names it ("PHOTO"); none for a flag
    Marked help;           // what it does, for --help
    bool repeatable = false;
};

// One of Qt's own options, which its application object takes out of the arguments.
struct QtOption {
    const char* name; // without its dash: "platform" is given as -platform or --platform
    bool takesValue;
};
std::span<const QtOption> qtOptions();

// What a command line asks for.
enum class Asked {
    Window,  // the window, with whatever options of Qt's
    Photo,   // a photo read (photo_command.h)
    Labels,  // a sheet of labels written (label_command.h)
    Help,    // --help
    Version, // --version
    Wrong,   // an option neither the program nor Qt knows, one without its value, an argument
};

class CommandLine {
public:
    CommandLine(int argc, char* argv[]);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    Asked asked() const { return asked_; }

    // Whether every argument is an option known with its value, and none is left over.
    bool parsed() const { return parsed_; }
    // The options given, by the name they were given by, in order, once for each time.
    QStringList given() const;
    bool isSet(std::string_view name) const;
    // Its values, as the bytes given.
    QByteArrayList values(std::string_view name) const;
    QByteArray value(std::string_view name) const;
    // What is left that is no option nor an option's value.
    QByteArrayList leftOver() const;

    // Why it is wrong, in the user's language, one line (with the application's catalogues).
    QString wrongText() const;

private:
    bool takesValue(const QString& name) const;

    QStringList arguments_; // one character a byte
    std::unique_ptr<QCommandLineParser> parser_;
    bool parsed_ = false;
    Asked asked_ = Asked::Window;
};

// Whether a command's options alone are given, each at most once unless it repeats, with no
// argument left over.
bool onlyOptionsOf(const CommandLine& line, std::span<const CommandOption> options);

// Answers --help, --version or a wrong command line on standard output or error, in the
// window's language, with no window and no display: the exit status (0, or 2 where wrong).
int answerCommandLine(int argc, char* argv[], const CommandLine& line);

// The help, in the window's language.
QString helpText();

} // namespace tintavel
