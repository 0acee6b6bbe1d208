# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the American English catalogue from the British one: the same translations with the
# American spellings, for a desktop in the United States.
# Usage: cmake -DINPUT=tintavel_en.ts -DOUTPUT=tintavel_en_US.ts -P american.cmake
file(READ "${INPUT}" text)
string(REPLACE "language=\"en\"" "language=\"en_US\"" text "${text}")
foreach(pair "COLOUR;COLOR" "Colour;Color" "colour;color" "Grey;Gray" "grey;gray")
    list(GET pair 0 british)
    list(GET pair 1 american)
    string(REPLACE "${british}" "${american}" text "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
