#!/usr/bin/env python3
"""The folder-table check on small trees: a tree that follows its table
passes, and each kind of breach is found."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_layout  # noqa: E402

README = '''# Tree
## The source tree

| Folder | What it holds | May include |
|---|---|---|
| `src/low/` | the bottom | the standard library, no file system, no Qt |
| `src/mid/` | the middle | `low`, Qt |
| `src/left/`, `src/right/` | two siblings | `mid`, `low` |
| `src/top/` | composes | every folder above, Qt |

## Next
'''

GOOD = {
    'src/low/Low.h': '#include <string>\n',
    'src/low/CMakeLists.txt': 'add_library(penwick_low STATIC Low.cpp)\n',
    'src/mid/Mid.cpp': '#include "Mid.h"\n#include "low/Low.h"\n#include <QWidget>\n#include "Version.h"\n',
    'src/mid/CMakeLists.txt': 'target_link_libraries(penwick_mid PUBLIC penwick_low Qt6::Widgets)\n',
    'src/left/Left.cpp': '#include "mid/Mid.h"\n',
    'src/right/Right.cpp': '#include "low/Low.h"\n',
    'src/top/Top.cpp': '#include "left/Left.h"\n#include "right/Right.h"\n#include <QApplication>\n',
    'src/top/CMakeLists.txt': 'add_library(penwick_top STATIC Top.cpp)\n',
}


def tree(files, readme=README):
    folder = tempfile.TemporaryDirectory()
    root = pathlib.Path(folder.name)
    (root / 'README.md').write_text(readme)
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return folder


class CheckLayout(unittest.TestCase):
    def breaches(self, files, readme=README):
        with tree(files, readme) as root:
            return check_layout.check(root)

    def test_a_tree_that_follows_its_table_passes(self):
        self.assertEqual(self.breaches(GOOD), [])

    def test_each_breach_is_found(self):
        cases = [
            ('an include upwards', {'src/low/Low.cpp': '#include "mid/Mid.h"\n'}, 'may not include mid/'),
            ('an include sideways', {'src/left/Left.h': '#include "right/Right.h"\n'}, 'may not include right/'),
            ('Qt where it is not allowed', {'src/low/Low.cpp': '#include <QString>\n'}, 'may not use Qt'),
            ('CUPS where it is not allowed', {'src/mid/M.cpp': '#include <cups/cups.h>\n'}, 'may not use CUPS'),
            ('a link upwards', {'src/low/CMakeLists.txt': 'target_link_libraries(penwick_low PRIVATE penwick_top)\n'},
             'links penwick_top'),
            ('a link to a library not named after its folder',
             {'src/mid/CMakeLists.txt': 'add_library(penwick_middle_text STATIC Text.cpp)\n',
              'src/low/CMakeLists.txt': 'target_link_libraries(penwick_low PRIVATE penwick_middle_text)\n'},
             'links penwick_middle_text'),
            ('a folder the table leaves out', {'src/extra/Extra.h': '\n'}, 'not in the README'),
            ('the file system where it is not allowed', {'src/low/Low.cpp': '#include <sys/stat.h>\n'},
             'may not touch the file system'),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                found = self.breaches({**GOOD, **change})
                self.assertTrue(any(expected in b for b in found), found)

    def test_a_table_with_a_cycle_is_refused(self):
        readme = README.replace('| `low`, Qt |', '| `low`, `top`, Qt |')
        found = self.breaches(GOOD, readme)
        self.assertTrue(any('cycle' in b for b in found), found)


    def test_the_bottom_rows_may_not_be_widened(self):
        bottom = ('| `src/core/` | the register | the standard library |\n'
                  '| `src/storage/` | its files | `core`, POSIX |\n')
        files = {**GOOD, 'src/core/Core.h': '\n', 'src/storage/Storage.h': '#include "core/Core.h"\n'}
        readme = README.replace('| `src/low/`', bottom + '| `src/low/`')
        self.assertEqual(self.breaches(files, readme), [])
        cases = [
            ('core over low', readme.replace('| the standard library |', '| `low` |'), 'src/core/ include low'),
            ('storage over low', readme.replace('| `core`, POSIX |', '| `core`, `low` |'),
             'src/storage/ include low'),
        ]
        for what, wider, expected in cases:
            with self.subTest(what):
                found = self.breaches(files, wider)
                self.assertTrue(any(expected in b for b in found), found)


if __name__ == '__main__':
    unittest.main()
