#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The photo command of the built program, with no display: readings as JSON and as lines,
# exit 1 with one line where no reading is possible, exit 2 with one line on bad input (what
# the decoders say becomes that line; names shown escaped, opened as the bytes they are), a
# 24-megapixel JPEG read within its memory. Usage: photo_command.sh PROGRAM PHOTOS-FOLDER
set -euo pipefail
exe=$1
photos=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=

# Runs the command; sets $status, $out, $err.
run() {
    status=0
    "$exe" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# 1. Each photo of the folder: exit 0, one JSON document, the true value among the first three.
tail -n +2 "$photos/labels.csv" | while IFS=, read -r file value _count _bands _source _tol _body x1 y1 x2 y2 _rest; do
    run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2" --json
    [ "$status" -eq 0 ] || fail "$file: exit $status: $err"
    python3 - "$value" "$scratch/out" <<'PY' || fail "$file: $out"
import json, sys
value = float(sys.argv[1])
document = json.load(open(sys.argv[2]))
readings = document["readings"]
assert readings, "no reading"
for reading in readings:
    assert set(reading) >= {"ohms", "tolerance_percent", "band_count", "colours", "reversed", "confidence"}
    assert len(reading["colours"]) == reading["band_count"]
    assert all(c in "black brown red orange yellow green blue violet grey white gold silver pink".split() for c in reading["colours"])
confidences = [r["confidence"] for r in readings]
assert confidences == sorted(confidences, reverse=True), "not best first"
assert any(abs(r["ohms"] - value) < 1e-9 * max(1, value) for r in readings[:3]), [r["ohms"] for r in readings[:3]]
assert document["band_count"] == readings[0]["band_count"]
# The body's ends as read, near those given; the first reading's bands from the first end.
ends = document["ends"]
assert len(ends) == 4 and all(isinstance(v, (int, float)) for v in ends)
bands = document["bands"]
assert len(bands) == readings[0]["band_count"], bands
places = [b["from_first_end"] for b in bands]
assert places == sorted(places) and all(0 <= p <= 1 for p in places), places
in_order = [b["colour"] for b in bands]
assert in_order == (readings[0]["colours"][::-1] if readings[0]["reversed"] else readings[0]["colours"]), (in_order, readings[0])
for band in bands:
    assert 0 < band["width"] < 0.5 and band["colour"] not in band["or"], band
PY
done
echo "development photos: JSON, true value among the first three, the ends and the bands"

# A band fixed: every reading has that colour there, the bands where the first reading had
# them; a band the first reading lacks, or no such colour, is bad input.
first=$(sed -n 2p "$photos/labels.csv")
IFS=, read -r file _ _ _ _ _ _ x1 y1 x2 y2 _ <<<"$first"
run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2" --json
cp "$scratch/out" "$scratch/first.json"
run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2" --band 2=orange --json
[ "$status" -eq 0 ] || fail "--band: exit $status: $err"
python3 - "$scratch/first.json" "$scratch/out" <<'PY' || fail "--band: $out"
import json, sys
first, again = (json.load(open(p)) for p in sys.argv[1:])
assert again["readings"], "no reading"
for reading in again["readings"]:
    colours = reading["colours"][::-1] if reading["reversed"] else reading["colours"]
    assert colours[1] == "orange", reading
assert again["bands"][1]["colour"] == "orange"
for a, b in zip(first["bands"], again["bands"]):
    assert abs(a["from_first_end"] - b["from_first_end"]) < 0.02, (a, b)
PY
for wrong in "9=orange" "2=purple" "0=red" "2" "x=red"; do
    run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2" --band "$wrong"
    [ "$status" -eq 2 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "--band $wrong: exit $status: $err"
done
grep -q "Pas d'anneau 9" <(run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2" --band 9=red; echo "$err") ||
    fail "--band 9: $err"
echo "a band fixed, and bad bands refused"

# 2. Lines in the window's language (French here), best first.
first=$(sed -n 2p "$photos/labels.csv")
IFS=, read -r file _ _ _ _ _ _ x1 y1 x2 y2 _ <<<"$first"
run --read-photo "$photos/$file" --ends "$x1,$y1,$x2,$y2"
[ "$status" -eq 0 ] || fail "lines: exit $status"
grep -q ' anneaux' "$scratch/out" || fail "lines: $out"
[ -z "$err" ] || fail "lines: something on standard error: $err"
echo "lines in French"

# 3. No reading possible: exit 1, one line saying why.
convert "$photos/$file" -colorspace Gray "$scratch/grey.png"
run --read-photo "$scratch/grey.png" --ends "$x1,$y1,$x2,$y2"
[ "$status" -eq 1 ] || fail "grey-scale: exit $status"
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q 'gris' "$scratch/err" || fail "grey-scale: $err"
run --read-photo "$photos/$file" --ends "10,10,30,10"
[ "$status" -eq 1 ] || fail "a body 20 pixels long: exit $status"
# The length as the reader found the body, within a pixel or two of the one marked.
grep -Eq ' (19|20|21|22) pixels' "$scratch/err" || fail "a body 20 pixels long: $err"
run --read-photo "$scratch/grey.png" --ends "$x1,$y1,$x2,$y2" --json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["readings"]==[] and d["problem"]=="grey-scale"' "$scratch/out" ||
    fail "grey-scale JSON: $out"
echo "no reading: exit 1 with the reason"

# 4. Bad input: exit 2, one line on standard error.
cut=$(($(stat -c %s "$photos/$file") / 2))
head -c "$cut" "$photos/$file" >"$scratch/cut.jpg"
echo 'not an image' >"$scratch/words.jpg"
python3 - "$scratch/bomb.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
header = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
PY
bad() {
    local what=$1 said=$2
    shift 2
    run "$@"
    [ "$status" -eq 2 ] || fail "$what: exit $status"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$what: not one line: $err"
    grep -q -- "$said" "$scratch/err" || fail "$what: $err"
    [ -z "$out" ] || fail "$what: something on standard output"
}
bad "missing file" "introuvable" --read-photo "$scratch/none.jpg" --ends "1,1,50,50"
bad "not an image" "pas une photo" --read-photo "$scratch/words.jpg" --ends "1,1,50,50"
bad "cut short" "tronquée" --read-photo "$scratch/cut.jpg" --ends "$x1,$y1,$x2,$y2"
bad "a decompression bomb" "trop grande" --read-photo "$scratch/bomb.png" --ends "1,1,50,50"
bad "ends outside" "sortent de la photo" --read-photo "$photos/$file" --ends "1,1,5000,50"
bad "ends too close" "trop proches" --read-photo "$photos/$file" --ends "100,100,103,100"
bad "ends unreadable" "Usage" --read-photo "$photos/$file" --ends "1,2,3"
bad "the ends and a place on the body both" "Usage" --read-photo "$photos/$file" --ends "1,1,50,50" --at "20,20"
bad "a place unreadable" "Usage" --read-photo "$photos/$file" --at "20"
bad "a place outside" "sort de la photo" --read-photo "$photos/$file" --at "5000,20"
bad "an option of the labels" "Usage" --read-photo "$photos/$file" --ends "1,1,50,50" --fold
bad "an option of Qt's" "Usage" --read-photo "$photos/$file" --ends "1,1,50,50" -style fusion
bad "an unknown option" "Usage" --read-photo "$photos/$file" --ends "1,1,50,50" --colour
bad "an unknown option before the ends" "Usage" --read-photo "$photos/$file" --colour --ends "1,1,50,50"
bad "the ends given twice" "Usage" --read-photo "$photos/$file" --ends "1,1,50,50" --ends "1,1,60,60"
echo "bad input: exit 2 with one line"

# 5. Hostile files: each refused with one line of the program's own, never a decoder's, and
# at once.
printf '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300"><text x="9" y="20">4k7</text></svg>' \
    >"$scratch/drawing.jpg"
bad "an SVG holding text (it needs fonts the command has not)" "n'est pas une photo JPEG" \
    --read-photo "$scratch/drawing.jpg" --ends "1,1,50,50"
mkfifo "$scratch/fifo.jpg"
bad "a FIFO (no writer will come)" "impossible d'ouvrir" --read-photo "$scratch/fifo.jpg" --ends "1,1,50,50"
{ head -c "$cut" "$photos/$file"; printf '\377\331'; } >"$scratch/patched.jpg"
bad "cut short, its end marker put back (libjpeg warns)" "abîmée" \
    --read-photo "$scratch/patched.jpg" --ends "$x1,$y1,$x2,$y2"
python3 - "$scratch/half.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = zlib.compress(bytes(range(256)) * 300 * 100)
header = struct.pack(">IIBBBBB", 300, 100, 8, 2, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows[:len(rows) // 2]) + chunk(b"IEND", b""))
PY
bad "half its image data (libpng prints its own error)" "abîmée" \
    --read-photo "$scratch/half.png" --ends "1,1,50,50"
name=$'new\nline \e[31mred.jpg'
cp "$scratch/words.jpg" "$scratch/$name"
bad "a newline and an escape sequence in its name" 'new\\x0Aline \\x1B\[31mred.jpg' \
    --read-photo "$scratch/$name" --ends "1,1,50,50"
grep -q $'\e' "$scratch/err" && fail "an escape character reached standard error"
echo "hostile files: one line of the program's own"

# 6. What is a photo, whatever else the file holds or is named: a name that is not UTF-8, data
# after the image's end (a phone's motion video), a photo one pixel wide and a million high.
latin1=$'caf\xe9.jpg'
{ cat "$photos/$file"; head -c 300000 /dev/urandom; } >"$scratch/$latin1"
run --read-photo "$scratch/$latin1" --ends "$x1,$y1,$x2,$y2" --json
[ "$status" -eq 0 ] || fail "a photo named in Latin-1, a video after its end: exit $status: $err"
python3 - "$scratch/narrow.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = zlib.compress(b"\0\xc8\xb4\x96" * 999999)
header = struct.pack(">IIBBBBB", 1, 999999, 8, 2, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows) + chunk(b"IEND", b""))
PY
status=0
timeout 60 "$exe" --read-photo "$scratch/narrow.png" --ends "0.5,0,0.5,999999" >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "1 x 999999: exit $status: $(cat "$scratch/err")"
echo "photos as they are: a Latin-1 name, data after the end, one pixel wide"

# 7. A 24-megapixel JPEG: read within its memory, the part around the ends decoded only.
convert -size 6000x4000 xc:'#968c7d' -fill '#e1c89b' -draw 'roundrectangle 2400,1900 3600,2100 60,60' \
    -quality 90 "$scratch/large.jpg"
python3 - "$exe" "$scratch/large.jpg" <<'PY' || fail "24-megapixel JPEG"
import os, resource, subprocess, sys
status = subprocess.run([sys.argv[1], "--read-photo", sys.argv[2], "--ends", "2400,2000,3600,2000", "--json"],
                        capture_output=True).returncode
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
print(f"24-megapixel JPEG: exit {status}, peak {peak} MB")
assert status in (0, 1), status
# The sanitizers' allocators and shadow memory are no measure of the program's memory.
assert os.environ.get("TINTAVEL_SANITIZED") or peak <= 80, peak
PY
echo "a 24-megapixel JPEG within 80 MB${TINTAVEL_SANITIZED:+ (not measured under the sanitizers)}"

# 8. Without its ends: the body through a place on it, or the part the photo shows, sought on
# the photo as the window shows it (a 24-megapixel one scaled to 4096 pixels), read at full
# size; exit 1 with one line (and a JSON document saying so) where none is found.
convert -size 6000x4000 xc:'#8a8f96' -stroke '#b8b8b8' -strokewidth 14 \
    -draw 'line 1900,2000 2450,2000' -draw 'line 3550,2000 4100,2000' -stroke none \
    -fill '#e1c89b' -draw 'roundrectangle 2400,1880 3600,2120 90,90' \
    -fill '#e8d000' -draw 'rectangle 2620,1880 2700,2120' -fill '#7a2bb0' -draw 'rectangle 2820,1880 2900,2120' \
    -fill '#c81e1e' -draw 'rectangle 3020,1880 3100,2120' -fill '#b8962e' -draw 'rectangle 3340,1880 3420,2120' \
    -quality 92 "$scratch/drawn.jpg"
for place in "--at 3000,2000" "--at 2480,1920" ""; do
    # shellcheck disable=SC2086
    run --read-photo "$scratch/drawn.jpg" $place --json
    [ "$status" -eq 0 ] || fail "a drawn part, ${place:-no place}: exit $status: $err"
    python3 - "$scratch/out" <<'PY' || fail "a drawn part, ${place:-no place}: $out"
import json, sys
document = json.load(open(sys.argv[1]))
assert document["readings"][0]["ohms"] == 4700, document["readings"][0]
# The body as long as drawn, in the photo's pixels, within 6 %.
assert abs(document["body_length"] - 1200) <= 72, document["body_length"]
PY
done
convert -size 800x600 xc:'#8a8f96' -quality 92 "$scratch/bare.jpg"
for place in "--at 400,300" ""; do
    # shellcheck disable=SC2086
    run --read-photo "$scratch/bare.jpg" $place --json
    [ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q 'Aucun' "$scratch/err" ||
        fail "nothing to find, ${place:-no place}: exit $status: $err"
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["readings"]==[] and d["problem"]=="not-found"' \
        "$scratch/out" || fail "nothing to find, JSON: $out"
done
run --read-photo "$scratch/drawn.jpg" --at 500,500
[ "$status" -eq 1 ] && grep -q 'en ce point' "$scratch/err" || fail "a place off the part: exit $status: $err"
echo "without ends: a place on the body, or nothing; none found: exit 1"

# 9. Phone photos: HEIC and AVIF (made by libheif's heif-enc), known by what they hold, read
# from the ends, a place or nothing; one cut short refused with one line.
convert "$scratch/drawn.jpg" -resize 800x PNG24:"$scratch/phone.png"
heif-enc -q 90 -o "$scratch/phone.heic" "$scratch/phone.png" >/dev/null
heif-enc -A -q 90 -o "$scratch/phone.avif" "$scratch/phone.png" >/dev/null
cp "$scratch/phone.heic" "$scratch/IMG_0001.JPG"
for photo in phone.heic phone.avif IMG_0001.JPG; do
    for place in "--ends 320,267,480,267" "--at 400,267" ""; do
        # shellcheck disable=SC2086
        run --read-photo "$scratch/$photo" $place --json
        [ "$status" -eq 0 ] || fail "$photo, ${place:-no place}: exit $status: $err"
        python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["readings"][0]["ohms"] == 4700, d["readings"][0]' \
            "$scratch/out" || fail "$photo, ${place:-no place}: $out"
    done
done
head -c 2000 "$scratch/phone.heic" >"$scratch/cut.heic"
bad "a HEIC cut short" "tronquée" --read-photo "$scratch/cut.heic" --ends "1,1,50,50"
echo "phone photos: HEIC and AVIF read"
