#!/usr/bin/env python3
"""Checks the source tree against the README's folder table.

Usage: check_layout.py SOURCE_ROOT

The table under "## The source tree" names each folder of src/ and what it
may include: other folders in backticks, "Qt" and "CUPS", or "every folder
above". Every #include of a folder's file must name the folder itself or one
it may include, Qt's and CUPS's headers only where the row allows them, no
header of the file system where the row says "no file system", and
each folder's CMake library links only the libraries of folders it may
include (a library belongs to the folder whose CMakeLists.txt adds it). The
table itself must list every folder of src/ and allow no cycle, and may not
widen the two bottom rows: core includes nothing of the project, storage
only core.
Prints every breach and exits 1 if there is one.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LINK = re.compile(r'target_link_libraries\(\s*(\S+)\s+(?:PUBLIC|PRIVATE|INTERFACE)([^)]*)\)', re.S)
LIBRARY = re.compile(r'add_library\(\s*(\S+)')
QT_HEADER = re.compile(r'^Q[A-Za-z]|^Qt[A-Za-z]*/')
FILE_SYSTEM_HEADER = re.compile(r'^(?:fcntl\.h|unistd\.h|dirent\.h|sys/.*|filesystem|fstream)$')
# The version the build makes, and the assertion macro (a header of the standard library alone).
EVERYWHERE = {'Version.h', 'core/Assert.h'}
# The bottom of the tree, whatever the table says: the register's arithmetic
# and text format stand on nothing of the project, the file system on them.
BOTTOM = {'core': set(), 'storage': {'core'}}


def read_table(readme):
    text = readme.read_text(encoding='utf-8')
    section = text.split('## The source tree', 1)[1].split('\n## ', 1)[0]
    rules = {}  # folder -> (allowed folders, Qt allowed, CUPS allowed, file system allowed)
    order = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) != 3 or not cells[0].startswith('`src/'):
            continue
        folders = re.findall(r'`src/([a-z]+)/`', cells[0])
        allowed_text = cells[2]
        allowed = set(re.findall(r'`([a-z]+)`', allowed_text))
        if 'every folder above' in allowed_text:
            allowed |= set(order)
        qt = re.search(r'\bQt\b', allowed_text) is not None and 'no Qt' not in allowed_text
        cups = re.search(r'\bCUPS\b', allowed_text) is not None
        file_system = 'no file system' not in allowed_text
        for folder in folders:
            rules[folder] = (allowed, qt, cups, file_system)
            order.append(folder)
    return rules


def cycles(rules):
    found = []
    state = {}

    def visit(folder, path):
        if state.get(folder) == 'done':
            return
        if state.get(folder) == 'open':
            found.append(' -> '.join(path[path.index(folder):] + [folder]))
            return
        state[folder] = 'open'
        for other in sorted(rules.get(folder, (set(),))[0]):
            visit(other, path + [folder])
        state[folder] = 'done'

    for folder in sorted(rules):
        visit(folder, [])
    return found


def check(root):
    root = pathlib.Path(root)
    src = root / 'src'
    rules = read_table(root / 'README.md')
    breaches = []
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in rules:
            breaches.append(f'src/{folder}/ is not in the README\'s folder table')
    for folder in rules:
        if folder not in folders:
            breaches.append(f'the folder table names src/{folder}/, which does not exist')
        for other in rules[folder][0]:
            if other not in rules:
                breaches.append(f'src/{folder}/ may include `{other}`, which the table does not name')
    for cycle in cycles(rules):
        breaches.append(f'the folder table allows a cycle: {cycle}')
    for folder, most in BOTTOM.items():
        if folder in rules and rules[folder][0] - most:
            wider = ', '.join(sorted(rules[folder][0] - most))
            breaches.append(f'the folder table lets src/{folder}/ include {wider}; '
                            f'it may include {", ".join(sorted(most)) or "nothing of the project"}')
    owner = {}  # library -> the folder that adds it
    for folder in folders:
        cmake = src / folder / 'CMakeLists.txt'
        if cmake.exists():
            for library in LIBRARY.findall(cmake.read_text(encoding='utf-8')):
                owner[library] = folder

    for folder in folders:
        if folder not in rules:
            continue
        allowed, qt, cups, file_system = rules[folder]
        for path in sorted((src / folder).rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            where = path.relative_to(root)
            for kind, name in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
                if kind == '<':
                    if QT_HEADER.match(name) and not qt:
                        breaches.append(f'{where}: includes <{name}>, but src/{folder}/ may not use Qt')
                    if name.startswith('cups/') and not cups:
                        breaches.append(f'{where}: includes <{name}>, but src/{folder}/ may not use CUPS')
                    if FILE_SYSTEM_HEADER.match(name) and not file_system:
                        breaches.append(f'{where}: includes <{name}>, '
                                        f'but src/{folder}/ may not touch the file system')
                    continue
                if name in EVERYWHERE or '/' not in name:
                    continue
                top = name.split('/', 1)[0]
                if top in rules and top != folder and top not in allowed:
                    breaches.append(f'{where}: includes "{name}", but src/{folder}/ may not include {top}/')
        cmake = src / folder / 'CMakeLists.txt'
        if cmake.exists():
            for target, libraries in LINK.findall(cmake.read_text(encoding='utf-8')):
                for library in libraries.split():
                    other = owner.get(library)
                    if other in rules and other != folder and other not in allowed:
                        breaches.append(f'src/{folder}/CMakeLists.txt: {target} links {library}, '
                                        f'but src/{folder}/ may not include {other}/')
                for library in libraries.split():
                    if library.startswith('Qt6::') and not qt:
                        breaches.append(f'src/{folder}/CMakeLists.txt: {target} links {library}, '
                                        f'but src/{folder}/ may not use Qt')
    return breaches


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    breaches = check(sys.argv[1])
    for breach in breaches:
        print(breach)
    if breaches:
        return 1
    print('every include and link follows the folder table')
    return 0


if __name__ == '__main__':
    sys.exit(main())
