#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills translations into a catalogue (.ts) that tools/lupdate.sh keeps up to date: each
pair of arguments is a source text and its translation.
Usage: tools/translate.py CATALOGUE.ts SOURCE TRANSLATION [SOURCE TRANSLATION...]"""
import sys
import xml.etree.ElementTree as ET

path, pairs = sys.argv[1], sys.argv[2:]
if not pairs or len(pairs) % 2:
    sys.exit(__doc__)
wanted = dict(zip(pairs[::2], pairs[1::2]))
tree = ET.parse(path)
for message in tree.iter("message"):
    source = message.find("source").text
    if source in wanted:
        translation = message.find("translation")
        translation.text = wanted.pop(source)
        translation.attrib.pop("type", None)
if wanted:
    sys.exit("not in the catalogue: " + ", ".join(wanted))
tree.write(path, encoding="utf-8", xml_declaration=True)
text = open(path, encoding="utf-8").read()
text = text.replace("<?xml version='1.0' encoding='utf-8'?>\n",
                    '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
open(path, "w", encoding="utf-8").write(text)
