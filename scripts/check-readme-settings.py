#!/usr/bin/env python3
"""Every key the program reads from TELEPITES.TXT (the names declared in a
`namespace setting` block of the sources) has its row in the README's
settings table. Prints the keys without one; fails when there are any."""
import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
files = subprocess.run(['git', 'ls-files', '*.h', '*.cpp'], cwd=root, capture_output=True,
                       text=True, check=True).stdout.split()
keys = set()
for f in files:
    if f.startswith('tests/') or f.startswith('scripts/'):
        continue
    text = (root / f).read_text(encoding='utf-8', errors='replace')
    for block in re.findall(r'namespace setting \{(.*?)\}\s*//\s*namespace setting', text, re.S):
        keys.update(re.findall(r'constexpr const char\*\s+\w+\s*=\s*"([^"]+)"', block))
if not keys:
    sys.exit('no setting keys found')

readme = (root / 'README.md').read_text(encoding='utf-8')
m = re.search(r'^## Installation settings.*?(?=^## )', readme, re.S | re.M)
table = '\n'.join(l for l in (m.group(0) if m else '').splitlines() if l.startswith('|'))
named = set(re.findall(r'`([A-Za-z0-9_]+)`', table))
# A numbered family may be given as a range: `AkcioSor1` … `AkcioSor5`.
for base, lo, hi in re.findall(r'`([A-Za-z_]+?)(\d)` … `\1(\d)`', table):
    named.update(f'{base}{i}' for i in range(int(lo), int(hi) + 1))
missing = sorted(keys - named)
for k in missing:
    print(f'README settings table lacks: {k}')
sys.exit(1 if missing else 0)
