#!/usr/bin/env python3
"""The CTest "lookups": no form looks its own components up by name.

A builder row stores its component into the form's field (Stored("ButtonOk",
&F::ButtonOk)), checked when the form is built; a declared command dialog reaches
a control of its table by RowNamed, checked while compiling. The by-name lookup
TFormNoxBase::Component<T> stays only where a generic base binds a table of names
that its pages give (ALLOWED below). Prints every other use and fails.
  check_lookups.py [--root <source root>]
"""
import argparse
import pathlib
import re
import sys

# Where Component<T> may stand, and why.
ALLOWED = {
    "src/controls/NoxBase.h": "the lookup itself",
    "src/database/EntryListPage.cpp": "binds the controls its pages name in their binding tables",
}

LOOKUP = re.compile(r"\bComponent\s*<")


def offences(root: pathlib.Path):
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel in ALLOWED:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            code = line.split("//", 1)[0]
            if LOOKUP.search(code):
                yield f"{rel}:{number}: {line.strip()}"


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args()
    found = list(offences(args.root))
    if found:
        print("lookups: components looked up by name; store them from their builder rows "
              "(Stored, docs/forms.md) instead:")
        print("\n".join(found))
        return 1
    print("lookups: no component looked up by name outside", ", ".join(sorted(ALLOWED)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
