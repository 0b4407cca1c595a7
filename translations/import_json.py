#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fills translations into a Qt Linguist .ts file from a JSON object that maps
source texts to their translations, e.g. a translator's draft written outside
Linguist. Every message whose source text is a key gets that translation and
is marked finished, in whatever context it stands; keys that match no message
are listed. The .ts is rewritten through lconvert, in Qt's own layout.

    python3 translations/import_json.py draft.json translations/torva_en.ts
"""
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    draft_path, ts_path = sys.argv[1:]
    with open(draft_path, encoding='utf-8') as f:
        draft = json.load(f)
    tree = ET.parse(ts_path)
    used, filled = set(), 0
    for message in tree.getroot().iter('message'):
        source = message.findtext('source')
        if source not in draft:
            continue
        translation = message.find('translation')
        translation.text = draft[source]
        translation.attrib.pop('type', None)
        used.add(source)
        filled += 1
    tree.write(ts_path, encoding='utf-8', xml_declaration=True)
    lconvert = shutil.which('lconvert') or '/usr/lib/qt6/bin/lconvert'
    subprocess.run([lconvert, '-i', ts_path, '-o', ts_path], check=True)
    print(f'{filled} messages filled from {len(used)} of {len(draft)} texts')
    for source in draft:
        if source not in used:
            print('no message for:', json.dumps(source, ensure_ascii=False))


if __name__ == '__main__':
    main()
