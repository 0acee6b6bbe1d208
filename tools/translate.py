#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills translations into a catalogue (.ts) that tools/lupdate.sh keeps up to date: each
pair of arguments is a source text and its translation. After --in USE, the pairs fill the
texts of that disambiguation only (the same words in another use keep theirs).
Usage: tools/translate.py CATALOGUE.ts [--in USE] SOURCE TRANSLATION [SOURCE TRANSLATION...]"""
import sys
import xml.etree.ElementTree as ET

path, arguments = sys.argv[1], sys.argv[2:]
wanted = {}
use = None
while arguments:
    if arguments[0] == "--in" and len(arguments) > 1:
        use, arguments = arguments[1], arguments[2:]
        continue
    if len(arguments) < 2:
        sys.exit(__doc__)
    wanted[(arguments[0], use)] = arguments[1]
    arguments = arguments[2:]
if not wanted:
    sys.exit(__doc__)
tree = ET.parse(path)
for message in tree.iter("message"):
    source = message.find("source").text
    comment = message.find("comment")
    for key in ((source, comment.text if comment is not None else ""), (source, None)):
        if key in wanted:
            translation = message.find("translation")
            translation.text = wanted.pop(key)
            translation.attrib.pop("type", None)
            break
if wanted:
    sys.exit("not in the catalogue: " + ", ".join(source for source, _ in wanted))
tree.write(path, encoding="utf-8", xml_declaration=True)
text = open(path, encoding="utf-8").read()
text = text.replace("<?xml version='1.0' encoding='utf-8'?>\n",
                    '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
open(path, "w", encoding="utf-8").write(text)
