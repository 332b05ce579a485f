#!/usr/bin/env python3
"""Checks every include of src/ and tests/ against the layer table (layers.toml).

A file belongs to the layer of the longest folder that holds it; tests/<folder> holds
the tests of the layer of src/<folder>. A file may include its own layer and the layers
its layer uses (directly or through them); a test may also include the shared test
support and the tests of those layers. Qt headers are refused in layers without `qt`,
Linux/POSIX system headers in src/ outside the layers and units the table allows.
A layer's source folder that does not exist is a fault too; a layer of tests only
(end_to_end) has no source folder.
The layer table of docs/architecture.md is written from the same file.

Usage: check_layers.py [--root DIR] [--write-docs]
Exit status 0 when everything holds, 1 with one line per fault otherwise.
"""
import argparse
import os
import re
import sys
import tomllib

SOURCE_SUFFIXES = (".cpp", ".c", ".h", ".hpp", ".inc")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_RE = re.compile(r"^(Q[A-Za-z0-9]+(\.h)?|Qt[A-Za-z]+/.+|q[a-z0-9_]+\.h)$")
DOCS = "docs/architecture.md"
DOCS_BEGIN = "<!-- layer table: written by tools/layers/check_layers.py --write-docs from tools/layers/layers.toml -->"
DOCS_END = "<!-- end of layer table -->"


class Table:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = tomllib.load(f)
        self.layers = {row["name"]: row for row in data["layer"]}
        self.order = [row["name"] for row in data["layer"]]
        for row in data["layer"]:
            for used in row["uses"]:
                if used not in self.layers:
                    raise SystemExit(f"{path}: layer {row['name']} uses unknown layer {used}")
            if "folder" not in row and "tests" not in row:
                raise SystemExit(f"{path}: layer {row['name']} has neither a folder nor tests")
            row.setdefault("tests", ["tests/" + row.get("folder", "")[len("src/"):]])
        self.support = data["test_support"]
        self.system_names = set(data["system_headers"]["names"])
        self.system_prefixes = tuple(data["system_headers"]["prefixes"])
        self.temporary = data.get("temporary", {}).get("system_files", [])
        self.closure = {name: self._closure(name) for name in self.layers}

    def _closure(self, name):
        seen, todo = set(), list(self.layers[name]["uses"])
        while todo:
            n = todo.pop()
            if n not in seen:
                seen.add(n)
                todo.extend(self.layers[n]["uses"])
        return seen

    def layer_of(self, rel):
        """(layer name, 'src'|'tests'|'support') of a file, or None."""
        best = None
        if rel.startswith(self.support["folder"]):
            return ("<test support>", "support")
        for name, row in self.layers.items():
            sources = [(row["folder"], "src")] if "folder" in row else []
            for folder, kind in sources + [(t, "tests") for t in row["tests"]]:
                if rel.startswith(folder) and (best is None or len(folder) > best[0]):
                    best = (len(folder), name, kind)
        return best and (best[1], best[2])

    def may_use(self, name, kind):
        if kind == "support":
            uses = set()
            for n in self.support["uses"]:
                uses |= {n} | self.closure[n]
            return uses
        return {name} | self.closure[name]

    def is_system(self, header):
        return header in self.system_names or header.startswith(self.system_prefixes)


def source_files(root, top):
    for folder, dirs, files in os.walk(os.path.join(root, top)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/")


def resolve(root, rel, quoted, header):
    """The repository path an include names, or None for a header from outside."""
    bases = [os.path.dirname(rel)] if quoted else []
    if rel.startswith("tests/"):
        bases.append("tests")
    bases.append("src")
    for base in bases:
        candidate = os.path.normpath(os.path.join(base, header)).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def unit_of(rel):
    return os.path.splitext(os.path.basename(rel))[0]


def check(root, table):
    faults = []
    system_users = set()
    for top in ("src", "tests"):
        for rel in source_files(root, top):
            owner = table.layer_of(rel)
            if owner is None:
                faults.append(f"{rel}: the folder belongs to no layer of tools/layers/layers.toml")
                continue
            name, kind = owner
            allowed = table.may_use(name, kind)
            row = table.layers.get(name, {})
            qt_ok = row.get("qt", False)
            system_ok = (kind != "src" or row.get("system", False)
                         or unit_of(rel) in row.get("system_units", []) or rel in table.temporary)
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                quoted, header = m.group(1) == '"', m.group(2).strip()
                where = f"{rel}:{number}"
                target = resolve(root, rel, quoted, header)
                if target is None:
                    if QT_RE.match(header) and not qt_ok:
                        faults.append(f"{where}: includes the Qt header <{header}>, but layer {name} is Qt-free")
                    if table.is_system(header):
                        system_users.add(rel)
                        if not system_ok:
                            faults.append(f"{where}: includes the system header <{header}>; only the platform "
                                          f"layer and the named platform halves may (layer {name})")
                    continue
                target_owner = table.layer_of(target)
                if target_owner is None:
                    continue  # reported with the file itself
                target_name, target_kind = target_owner
                if target_kind == "support":
                    ok = kind != "src"
                elif target_kind == "tests":
                    ok = kind != "src" and target_name in allowed
                else:
                    ok = target_name in allowed
                if not ok:
                    uses = ", ".join(sorted(allowed - {name})) or "nothing"
                    what = "the tests of " if target_kind == "tests" else ""
                    if target_kind == "support":
                        what = "the test support"
                        target_name = ""
                    faults.append(f"{where}: includes {header} ({what}{target_name}), which {kind} of layer "
                                  f"{name} may not include (it may use: {uses})")
    for rel in table.temporary:
        if not os.path.isfile(os.path.join(root, rel)):
            faults.append(f"tools/layers/layers.toml: temporary entry {rel} names no file; delete it")
        elif rel not in system_users:
            faults.append(f"tools/layers/layers.toml: {rel} includes no system header any more; "
                          "delete its temporary entry")
    for name, row in table.layers.items():
        for named in ([row["folder"]] if "folder" in row else []) + row["tests"]:
            if named.startswith("src/") and not os.path.isdir(os.path.join(root, named)):
                faults.append(f"tools/layers/layers.toml: layer {name} names the folder {named}, which does not exist")
        if "folder" not in row:
            continue
        folder = os.path.join(root, row["folder"])
        for unit in row.get("system_units", []):
            present = os.path.isdir(folder) and any(unit_of(f) == unit for f in os.listdir(folder))
            if not present:
                faults.append(f"tools/layers/layers.toml: unit {unit} of layer {name} names no file in {row['folder']}")
    return faults


def docs_table(table):
    out = ["| layer | folder | library | what | may use | Qt | system headers |",
           "|---|---|---|---|---|---|---|"]
    for name in table.order:
        row = table.layers[name]
        uses = ", ".join(row["uses"])
        if row["libs"]:
            uses = f"{uses}; {row['libs']}" if uses else row["libs"]
        if row.get("system"):
            system = "yes"
        elif row.get("system_units"):
            system = "only " + ", ".join(f"`{u}`" for u in row["system_units"])
        else:
            system = "no"
        out.append(f"| {name} | {row.get('folder', '—')} | {row['library']} | {row['what']} | {uses or '—'} | "
                   f"{'yes' if row['qt'] else 'no'} | {system} |")
    if table.temporary:
        out.append("")
        out.append("Allowed system headers for now, until their system calls have moved into the platform "
                   "layer: " + ", ".join(f"`{f}`" for f in table.temporary) + ".")
    return "\n".join(out)


def docs_faults(root, table, write):
    path = os.path.join(root, DOCS)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start, end = text.find(DOCS_BEGIN), text.find(DOCS_END)
    if start < 0 or end < start:
        return [f"{DOCS}: the markers of the layer table are missing"]
    wanted = text[:start] + DOCS_BEGIN + "\n\n" + docs_table(table) + "\n\n" + text[end:]
    if wanted == text:
        return []
    if write:
        with open(path, "w", encoding="utf-8") as f:
            f.write(wanted)
        return []
    return [f"{DOCS}: the layer table differs from tools/layers/layers.toml; "
            "run tools/layers/check_layers.py --write-docs"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--write-docs", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    table = Table(os.path.join(root, "tools/layers/layers.toml"))
    faults = check(root, table) + docs_faults(root, table, args.write_docs)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s)")
        return 1
    print("check_layers: every include keeps to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
