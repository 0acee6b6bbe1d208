// The program, built from its own sources, with a probe on its first frame.
#include "first_frame_probe.h"
#include "startup.h"

#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    return tintavel::runApplication(argc, argv, [](QWidget& form) {
        // Complete once the memo's editor has taken over from its stand-in.
        new bench::FirstFrameProbe(form, [&form] {
            return form.findChild<QPlainTextEdit*>(QStringLiteral("mmo1")) != nullptr;
        });
    });
}
