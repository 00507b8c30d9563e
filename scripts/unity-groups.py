#!/usr/bin/env python3
"""Writes unity-groups.txt: which sources of a target share a translation unit in the unity build.

Sources that define the same file-local name (at the top of an unnamed namespace, or a static, const or
type outside any namespace) must not share a unit: that would be a redefinition, or worse, an overload
of the other file's helper that wins a call silently.
A using directive at file scope reaches the sources after it, so only sources with the same directives
share a group. Each target's sources, in path order, join the first group of the target that has
room, the same directives and none of their names; helpers meant to overload (PrintTo) are left alone,
and a type alias or using declaration may repeat in a unit where it names the same thing each time
(using F = LTResponseBlock;). A source the file does not name compiles on its own, so a new source is
safe until the list is written again:
    scripts/unity-groups.py > unity-groups.txt
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OVERLOADS = {'PrintTo'}
BATCH = 16
SKIP_WORDS = ('//', '#', '}', '{', 'namespace', 'template', 'public', 'private', 'using namespace')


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


CODE_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"' + r"|'(?:\\.|[^'\\\n])+'", re.S)


def code_lines(path):
    """The file's lines with comments blanked and texts emptied, so that a brace in either does not count."""
    def blank(m):
        t = m.group(0)
        return '""' if t[0] in 'R"' else "' '" if t[0] == "'" else '\n' * t.count('\n')
    return CODE_NOISE.sub(blank, path.read_text(errors='replace')).splitlines()


def local_names(path):
    """The names defined at the top level of the file's unnamed namespaces, and the file-local ones it
    defines outside any namespace (static and const definitions, types, using declarations); a type
    alias is named with the type it stands for ("F=LTResponseBlock"), since C++ lets an alias be
    declared again as the same type."""
    names = set()
    depth = 0
    anon = None
    for line in code_lines(path):
        s = line.rstrip()
        if anon is None and re.match(r'^namespace\s*\{', s):
            anon = depth
        top = anon is not None and depth == anon + 1
        outside = anon is None and depth == 0 and (
            re.match(r'^(?:static|constexpr|const)\s', s)
            or (re.match(r'^(?:struct|class|union|enum)\s', s) and not s.endswith(';')))
        alias = re.match(r'^using\s+(\w+)\s*=\s*([^;]+);', s)
        declared = re.match(r'^using\s+([\w:]*::(\w+))\s*;', s)
        if (top or depth == 0) and declared:
            names.add(declared.group(2) + '=' + declared.group(1))
        elif top and alias:
            names.add(alias.group(1) + '=' + re.sub(r'\s+', '', alias.group(2)))
        elif (top or outside) and s and not s[0].isspace() and not s.startswith(SKIP_WORDS):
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


def clash(a, b):
    """Whether two sets of local names can not share a unit: a name in both, an alias in one of a name
    the other defines, or an alias in both of two types."""
    plain_a = {n for n in a if '=' not in n}
    plain_b = {n for n in b if '=' not in n}
    alias_a = dict(n.split('=', 1) for n in a if '=' in n)
    alias_b = dict(n.split('=', 1) for n in b if '=' in n)
    return bool(plain_a & plain_b or plain_a & alias_b.keys() or plain_b & alias_a.keys()
                or any(alias_a[n] != alias_b[n] for n in alias_a.keys() & alias_b.keys()))


def file_usings(path):
    """The file's using directives at file scope: they reach the sources after it in a unit, so only
    sources with the same directives share one."""
    return frozenset(re.findall(r'^using namespace ([\w:]+);', path.read_text(errors='replace'), re.M))


def unity_targets():
    """The sources of each target that compiles in unity groups, as the build globs them."""
    targets = collections.defaultdict(list)
    for p in sorted((ROOT / 'src').rglob('*.cpp')):
        if not p.relative_to(ROOT).as_posix().startswith('src/app/'):
            targets['qvcore'].append(p)
    targets['qvpeer'] = sorted((ROOT / 'tests/peer/lib').glob('*.cpp'))
    test_dirs = {p.parent for p in (ROOT / 'tests').rglob('*.cpp')
                 if p.name.endswith(('_test.cpp', 'Test.cpp', 'Tests.cpp'))}
    for d in sorted(test_dirs):
        targets['test_' + d.relative_to(ROOT / 'tests').as_posix().replace('/', '_')] = sorted(d.glob('*.cpp'))
    return targets


def main():
    size = int(sys.argv[1]) if len(sys.argv) > 1 else BATCH
    print(f'# Unity groups of {size} sources at most; written by scripts/unity-groups.py.')
    for target, sources in unity_targets().items():
        names = {p: local_names(p) - OVERLOADS for p in sources}
        usings = {p: file_usings(p) for p in sources}
        groups = []  # [names, sources, using directives]
        for p in sources:
            for g in groups:
                if len(g[1]) < size and g[2] == usings[p] and not clash(g[0], names[p]):
                    break
            else:
                g = [set(), [], usings[p]]
                groups.append(g)
            g[0] |= names[p]
            g[1].append(p)
        for i, g in enumerate(groups):
            for p in g[1]:
                print(f'{target}_{i} {p.relative_to(ROOT).as_posix()}')


if __name__ == '__main__':
    sys.exit(main())
