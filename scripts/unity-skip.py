#!/usr/bin/env python3
"""Writes unity-skip.txt: the sources that the unity build compiles on their own.

In a unity build the sources of one target share a translation unit in batches, so two files that
define the same name at the top of their unnamed namespaces would meet: a redefinition, or worse, an
overload of the other file's helper that wins a call silently. For every such name this keeps one
file in the batches and lists the others; helpers meant to overload (PrintTo) are left alone.
Run it after adding a file-local helper whose name another file of the same target already uses:
    scripts/unity-skip.py > unity-skip.txt
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OVERLOADS = {'PrintTo'}
SKIP_WORDS = ('//', '#', '}', '{', 'namespace', 'template', 'public', 'private', 'using namespace')


def target_of(rel):
    """The target a source is compiled into: qvcore, qvpeer, or the test program of its folder."""
    s = rel.as_posix()
    if s.startswith('src/'):
        return 'qvcore'
    if s.startswith('tests/peer/lib/'):
        return 'qvpeer'
    return rel.parent.as_posix()


def split_top(line):
    """The line split at the commas outside brackets."""
    parts, depth, cur = [], 0, ''
    for ch in line:
        depth += ch in '([{<'
        depth -= ch in ')]}>'
        if ch == ',' and depth == 0:
            parts.append(cur)
            cur = ''
        else:
            cur += ch
    return parts + [cur]


def local_names(path):
    """The names defined at the top level of the file's unnamed namespaces."""
    names = set()
    depth = 0
    anon = None
    for line in path.read_text(errors='replace').splitlines():
        s = line.rstrip()
        if anon is None and re.match(r'^namespace\s*\{', s):
            anon = depth
        if anon is not None and depth == anon + 1 and s and not s[0].isspace() and not s.startswith(SKIP_WORDS):
            m = re.match(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+)*(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)', s)
            if not m:
                m = re.search(r'[\s*&](\w+)\s*(?:\(|=|\{|\[|;)', s)
            if m and m.group(1) != 'operator':
                names.add(m.group(1))
            # "constexpr double kA = 1, kB = 2;" defines each name before a "=" between commas.
            if '=' in s and ('(' not in s or s.index('=') < s.index('(')):
                for part in split_top(s):
                    d = re.search(r'(\w+)\s*(?:\[[^\]]*\])?\s*=', part)
                    if d:
                        names.add(d.group(1))
        depth += s.count('{') - s.count('}')
        if anon is not None and depth <= anon:
            anon = None
    return names


def main():
    files = sorted(p for d in ('src', 'tests') for p in (ROOT / d).rglob('*.cpp'))
    by_file = collections.defaultdict(set)
    users = collections.defaultdict(set)
    for p in files:
        rel = p.relative_to(ROOT)
        for n in local_names(p) - OVERLOADS:
            key = (target_of(rel), n)
            by_file[rel.as_posix()].add(key)
            users[key].add(rel.as_posix())
    shared = {k for k, v in users.items() if len(v) > 1}
    taken = set()
    skip = []
    # Files with the fewest shared names join the batches first.
    for f in sorted(by_file, key=lambda f: (len(by_file[f] & shared), f)):
        mine = by_file[f] & shared
        if mine & taken:
            skip.append(f)
        else:
            taken |= mine
    print('# Sources compiled on their own in the unity build; written by scripts/unity-skip.py.')
    print('\n'.join(sorted(skip)))


if __name__ == '__main__':
    sys.exit(main())
