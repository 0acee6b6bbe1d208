// SPDX-License-Identifier: GPL-3.0-or-later
// The program, built from its own sources, with a probe on its first frame.
#include "first_frame_probe.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    return tintavel::runApplication(argc, argv,
                                    [](QWidget& form) { new bench::FirstFrameProbe(form); });
}
