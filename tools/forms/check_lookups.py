#!/usr/bin/env python3
"""The CTest "lookups": no form looks its own components up by name.

A builder row stores its component into the form's field (Stored("ButtonOk",
&F::ButtonOk)), checked when the form is built; a declared command dialog reaches
a control of its table by RowNamed, checked while compiling; a menu a form makes
from its own rows stores the actions it needs from those rows. A lookup finds a
component only at run time and answers null when a row was renamed: one that
goes unchecked crashes, one that is checked silently skips the component.

Three lookups are counted, in src/:
  Component<T>(name)            TFormNoxBase's lookup by name
  findChild<T>(...)             Qt's lookup of one object, by name or as the first
                                child of its class
  findChildren<T>(name, ...)    Qt's lookup of the objects of one name
A sweep over every child of a class, findChildren<T>() (the default buttons, the
timers a page stops), looks up no component and is not counted.

They stay only where code must find objects it did not make or whose names it
does not know itself (ALLOWED below). Prints every other use and fails.
  check_lookups.py [--root <source root>]
"""
import argparse
import pathlib
import re
import sys

# Where a lookup may stand, which ones, and why. A key ending in "/" is a folder.
ALLOWED = {
    "src/platform/": (
        {"findChild", "findChildren"},
        "the platform layer: the test probe finds a window's components by the names tests give",
    ),
    "src/controls/NoxBase.h": ({"Component", "findChild"}, "the lookup Component<T> itself"),
    "src/controls/NoxBase.cpp": ({"findChildren"}, "F1 presses the ButtonHelp of whichever form has one"),
    "src/controls/FormBuilder.cpp": ({"findChild"}, "the builder puts a row into the parent that the row names"),
    "src/controls/DialEdits.cpp": (
        {"findChild"},
        "the paste action of the context menu Qt makes for a line edit, named by Qt",
    ),
}

LOOKUPS = {
    "Component": re.compile(r"\bComponent\s*<"),
    "findChild": re.compile(r"\bfindChild\s*<"),
    # With a first argument that is a name (not none, an empty QString or {}).
    "findChildren": re.compile(r"\bfindChildren\s*<[^;]*?>\s*\(\s*(?!\)|QString\s*\(\s*\)|\{\s*\})"),
}

# Lines each lookup must catch and lines it must let pass, tried before the tree is read,
# so that a pattern that stopped matching fails the test instead of passing every file.
SAMPLES_CAUGHT = {
    "Component": ['auto* ok = Component<QPushButton>("ButtonOk");'],
    "findChild": [
        'findChild<QWidget*>(QString::fromLatin1(name))->setProperty("Tag", tag);',
        "TreeView1 = findChild<TSmartTreeView*>();",
        'FPaste = PopupMenu1->findChild<QAction*>(QStringLiteral("RootPaste"));',
    ],
    "findChildren": ['for (QWidget* w : findChildren<QWidget*>(QStringLiteral("GroupBox1")))'],
}
SAMPLES_PASSED = [
    "for (auto* button : findChildren<QPushButton*>()) {",
    "for (QTimer* timer : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) timer->stop();",
    '// findChild<QWidget*>("GroupUses") would skip a renamed panel',
]


def allowed(rel: str, lookup: str) -> bool:
    for place, (lookups, _why) in ALLOWED.items():
        inside = rel.startswith(place) if place.endswith("/") else rel == place
        if inside and lookup in lookups:
            return True
    return False


def lookups_in(line: str):
    code = line.split("//", 1)[0]
    return [name for name, pattern in LOOKUPS.items() if pattern.search(code)]


def check_patterns() -> list:
    wrong = []
    for name, lines in SAMPLES_CAUGHT.items():
        for line in lines:
            if name not in lookups_in(line):
                wrong.append(f"{name} not caught in: {line}")
    for line in SAMPLES_PASSED:
        if lookups_in(line):
            wrong.append(f"caught by mistake: {line}")
    return wrong


def offences(root: pathlib.Path):
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            for lookup in lookups_in(line):
                if not allowed(rel, lookup):
                    yield f"{rel}:{number}: {lookup}: {line.strip()}"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args()
    wrong = check_patterns()
    if wrong:
        print("lookups: the patterns of this check no longer do their work:")
        print("\n".join(wrong))
        return 2
    found = list(offences(args.root))
    if found:
        print("lookups: components looked up by name; store them from their builder rows "
              "(Stored, Into, docs/forms.md) instead:")
        print("\n".join(found))
        return 1
    print("lookups: no component looked up outside", ", ".join(sorted(ALLOWED)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
