// SPDX-License-Identifier: GPL-3.0-or-later
// Builds Qt's application object with every option of Qt's that the program's command line
// lets through, each with a value where it takes one, and prints the arguments Qt left: none
// but the program's name where the table is Qt's. Usage: qt_options_check DISPLAY
#include "command_line.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    // Values Qt takes without harm: this display, a style it has, names that load nothing (Qt
    // says so on standard error).
    const auto valueOf = [display = std::string(argv[1])](const std::string& name) {
        if (name == "platform")
            return std::string("xcb");
        if (name == "display")
            return display;
        if (name == "style")
            return std::string("fusion");
        if (name.find("geometry") != std::string::npos)
            return std::string("300x200+0+0");
        if (name == "session")
            return std::string("1_2");
        if (name == "visual")
            return std::string("0");
        return std::string("tintavel-check");
    };
    std::vector<std::string> arguments{argv[0]};
    for (const tintavel::QtOption& option : tintavel::qtOptions()) {
        arguments.push_back(std::string("-") + option.name);
        if (option.takesValue)
            arguments.push_back(valueOf(option.name));
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = int(arguments.size());
    QApplication app(count, pointers.data());
    for (const QString& left : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", left.toLocal8Bit().constData());
    return 0;
}
