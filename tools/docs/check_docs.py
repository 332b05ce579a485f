#!/usr/bin/env python3
"""The CTest "docs": every type, file and folder the documentation cites exists.

Reads docs/*.md and README.md. In every backticked span (and, for types, in the
fenced code of the worked examples) it checks:

- types: every identifier T[A-Z]... or E[A-Z]... with a lower-case letter in it
  (TFormNoxBase, TKind, EInvalidCast) is declared somewhere under src/, tools/,
  tests/, bench/ or fuzz/ as a class, struct, union, enum, `using` alias or typedef
  (a forward declaration alone does not count).
  An E... name may also be a unit (a file stem: EDMonsterAct, EDCBA), since the
  editing windows' units are named so.
- files: a span that has a source or document extension, or a path with '/',
  names a file of the tree: a path from the root, from src/ or from tests/, a
  path that ends a path of the tree (events/pickers/SelPictureBase.h), or a bare
  file name found anywhere. A path without extension names a unit (any file whose
  path without its extension ends so).
- folders: a span that ends with '/' names a folder the same ways (a path
  without extension may name a folder too: `tools/screens`).
- other names: every other identifier of four characters or more with capitals and
  small letters in a span (`BuildSlots`, `RunDataBaseWindow`, `kPageWidth`,
  `ButtonOk`) stands as a word somewhere in the code of the tree (src/, tools/,
  tests/, bench/, fuzz/, cmake/, scripts/, the CMake files), or is a file's stem.
- links: a relative Markdown link [text](target) names a file beside the document.
- paths in plain text: outside backticks, a path that begins with a top folder of
  the tree (src/, tests/, tools/, bench/, fuzz/, docs/, scripts/, cmake/, help/)
  names a file, unit or folder of the tree as above.

Placeholders are patterns: NNN... stands for digits and … or ... for any name
(`TFormEvCmdNNNNN`, `ND_…`), and the span passes when something matches.

Deliberately not checked:
- Qt names (Q...) and std::: they belong to Qt and the library, not to the tree;
  system headers, which tools/layers/layers.toml lists (names and prefixes such as
  `unistd.h`, `sys/`), are not looked for either.
- that a function, member or component name is what the text says it is: only
  that it still occurs in the code; names shorter than four characters and names
  in one case only (`zev_base`, `ZEV_RT`, `OK`) are not looked at.
- benchmark names with their argument (`BM_OpenOnTab/10`): a benchmark's run,
  not a path.
- as a path, a span holding a blank, <, >, *, |, $, brackets, quotes, commas or
  '=', or beginning with '/', '~', '-' or '.': templates of paths
  (`<build>/screens/`, `help/<topic>.html`), globs, calls, flags, commands or paths
  of the running system (`/proc/self/exe`). Its names are still checked.
- the names in NOT_CODE below, each with its reason.

Usage: check_docs.py [--root DIR]
Exit status 0 when every cited name exists, 1 with one line per missing name.
"""
import argparse
import os
import re
import sys
import tomllib

# Names in backticks that look like code but are not code of this tree, and why.
NOT_CODE = {
    "A/B": "the test probe's request syntax (a path of object names), not a file",
    "application/x-zevlumo-NNN": "a MIME type of the clipboard, not a file",
    "build/ZevLumo/": "the editor folder the build assembles in the build tree",
    "QRB/": "the shared package folder of that assembled editor folder",
    "WippletImage.c": "written into the build tree by a CMake custom command",
    "TNoxThing": "the made-up record class of the how-to in layer-model.md",
    "TNoxThingItem": "the made-up record class of the how-to in layer-model.md",
}

SOURCE_TOPS = ("src", "tools", "tests", "bench", "fuzz")
CODE_TOPS = SOURCE_TOPS + ("cmake", "scripts")
CODE_FILES = ("CMakeLists.txt", "CMakePresets.json", ".clang-format", ".clang-tidy")
SOURCE_SUFFIXES = (".cpp", ".c", ".h", ".hpp", ".inc", ".def")
FILE_SUFFIXES = SOURCE_SUFFIXES + (".md", ".py", ".sh", ".toml", ".txt", ".cmake", ".json", ".png", ".supp")
SPAN_RE = re.compile(r"`([^`]+)`")
FENCE_RE = re.compile(r"^\s*```")
LINK_RE = re.compile(r"\]\(([^)\s]+)\)")
PLAIN_PATH_RE = re.compile(r"(?<![\w/<.-])((?:src|tests|tools|bench|fuzz|docs|scripts|cmake|help)/[\w/.…-]*\w/?)")
TYPE_RE = re.compile(r"(?<![\w])([TE][A-Z][A-Za-z0-9_]*(?:…|\.\.\.)?)")
NAME_RE = re.compile(r"(?:…|\.\.\.)?[A-Za-z_]\w*(?:…|\.\.\.)?")
WORD_RE = re.compile(r"[A-Za-z_]\w*")
DECL_RE = re.compile(
    r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?|using|concept)\s+"
    r"(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?(?:ZEV_[A-Z_]+\s+)?([A-Za-z_]\w*)")
FORWARD_RE = re.compile(r"\s*;")
TYPEDEF_RE = re.compile(r"\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*;")
TYPEDEF_FN_RE = re.compile(r"\btypedef\b[^;]*?\(\s*\*\s*([A-Za-z_]\w*)\s*\)")


def is_build_tree(folder):
    return os.path.isfile(os.path.join(folder, "CMakeCache.txt"))


def walk_tree(root):
    """(files, folders) of the tree as paths from the root, build trees left out."""
    files, folders = [], []
    for folder, dirs, names in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        keep = []
        for d in sorted(dirs):
            full = os.path.join(folder, d)
            if d.startswith(".") or is_build_tree(full):
                continue
            keep.append(d)
            folders.append((d if rel == "." else f"{rel}/{d}") + "/")
        dirs[:] = keep
        for name in sorted(names):
            files.append(name if rel == "." else f"{rel}/{name}")
    return files, folders


def declared_types(root, files):
    names = set()
    for rel in files:
        if rel.split("/", 1)[0] not in SOURCE_TOPS or not rel.endswith(SOURCE_SUFFIXES):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in DECL_RE.finditer(text):
            if not FORWARD_RE.match(text, m.end()):  # a forward declaration declares nothing
                names.add(m.group(1))
        for regex in (TYPEDEF_RE, TYPEDEF_FN_RE):
            names.update(m.group(1) for m in regex.finditer(text))
    return names


def code_words(root, files):
    words = set()
    for rel in files:
        top = rel.split("/", 1)[0]
        if top not in CODE_TOPS and rel not in CODE_FILES:
            continue
        if rel.endswith((".png", ".md", ".html", ".wav", ".mid", ".mp3", ".xyz", ".bmp", ".ttf")):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            words.update(WORD_RE.findall(f.read()))
    return words


def placeholder_regex(token):
    """A regex for a span with placeholders (NNN..., … or ...), or None."""
    if not re.search(r"NNN|…|\.\.\.", token):
        return None
    parts = re.split(r"(N{3,}|…|\.\.\.)", token)
    out = []
    for part in parts:
        if re.fullmatch(r"N{3,}", part):
            out.append(r"\d+")
        elif part in ("…", "..."):
            out.append(r"\w*")
        else:
            out.append(re.escape(part))
    return re.compile("".join(out))


class Tree:
    def __init__(self, root):
        self.root = root
        self.files, self.folders = walk_tree(root)
        self.file_set = set(self.files)
        self.folder_set = set(self.folders)
        self.basenames = {f.rsplit("/", 1)[-1] for f in self.files}
        self.units = {os.path.splitext(f)[0] for f in self.files}
        self.stems = {u.rsplit("/", 1)[-1] for u in self.units}
        self.types = declared_types(root, self.files)
        self.words = code_words(root, self.files)
        with open(os.path.join(root, "tools/layers/layers.toml"), "rb") as f:
            system = tomllib.load(f)["system_headers"]
        self.system_names = set(system["names"])
        self.system_prefixes = tuple(system["prefixes"])

    def has_type(self, name):
        pattern = placeholder_regex(name)
        if pattern:
            return any(pattern.fullmatch(t) for t in self.types | self.stems)
        if name in self.types:
            return True
        return name.startswith("E") and name in self.stems

    def has_name(self, name):
        pattern = placeholder_regex(name)
        if pattern:
            return any(pattern.fullmatch(w) for w in self.words | self.stems)
        return name in self.words or name in self.stems

    @staticmethod
    def _ends(paths, token):
        return any(p == token or p.endswith("/" + token) for p in paths)

    def has_path(self, token):
        if token.endswith("/"):
            return self._ends(self.folder_set, token)
        pattern = placeholder_regex(token)
        if pattern:
            candidates = self.files + [u for u in self.units]
            return any(pattern.fullmatch(c) or re.search("(^|/)" + pattern.pattern + "$", c) for c in candidates)
        if "/" not in token:
            return token in self.basenames
        if self._ends(self.file_set, token) or self._ends(self.folder_set, token + "/"):
            return True
        # a unit: a path without its extension
        return not os.path.splitext(token)[1] and self._ends(self.units, token)

    def is_system_header(self, token):
        return token in self.system_names or token.startswith(self.system_prefixes)


def path_like(token):
    """Whether a span cites a file or folder of the tree (and should be checked)."""
    if token in NOT_CODE or re.search(r"[\s<>*|$()\[\]{}\",;=&]", token):
        return False
    if token.startswith(("/", "~", "-", ".", "http", "BM_")) or "::" in token:
        return False
    if token.endswith("/"):
        return True
    if token.endswith(FILE_SUFFIXES):
        return True
    return "/" in token and re.fullmatch(r"[\w./…-]+", token) is not None


def check_doc(tree, root, rel):
    faults = []
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        lines = f.read().splitlines()
    in_fence = False
    for number, line in enumerate(lines, 1):
        where = f"{rel}:{number}"
        if FENCE_RE.match(line):
            in_fence = not in_fence
            continue
        if in_fence:
            spans, tokens_for_types = [], [line.split("//", 1)[0]]
        else:
            spans = SPAN_RE.findall(line)
            tokens_for_types = spans
            for target in LINK_RE.findall(line):
                if "://" in target or target.startswith("#"):
                    continue
                path = os.path.normpath(os.path.join(os.path.dirname(rel), target.split("#", 1)[0]))
                if not os.path.exists(os.path.join(root, path)):
                    faults.append(f"{where}: the link ({target}) names no file")
        if not in_fence:
            plain = LINK_RE.sub("]", SPAN_RE.sub("", line))
            for token in PLAIN_PATH_RE.findall(plain):
                if not tree.has_path(token):
                    kind = "folder" if token.endswith("/") else "file"
                    faults.append(f"{where}: {token} names no {kind} of the tree")
        for text in tokens_for_types:
            if text in NOT_CODE:
                continue
            for name in TYPE_RE.findall(text):
                if name in NOT_CODE or not re.search(r"[a-z]", name):
                    continue  # all capitals: a macro, a constant or a folder name
                if not tree.has_type(name):
                    faults.append(f"{where}: `{name}` is declared nowhere in the tree")
            if in_fence or path_like(text.strip()) or text.strip() in NOT_CODE:
                continue
            for name in NAME_RE.findall(text):
                bare = name.strip("….")
                if (len(bare) < 4 or bare.startswith("Q") or TYPE_RE.fullmatch(name)
                        or not (re.search(r"[A-Z]", bare) and re.search(r"[a-z]", bare))):
                    continue
                if not tree.has_name(name):
                    faults.append(f"{where}: `{name}` occurs nowhere in the code of the tree")
        for span in spans:
            token = span.strip()
            if not path_like(token) or tree.is_system_header(token):
                continue
            if not tree.has_path(token):
                kind = "folder" if token.endswith("/") else "file"
                faults.append(f"{where}: `{token}` names no {kind} of the tree")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    tree = Tree(root)
    docs = sorted(f for f in tree.files if f.startswith("docs/") and f.endswith(".md"))
    docs.append("README.md")
    faults = []
    for rel in docs:
        if os.path.isfile(os.path.join(root, rel)):
            faults += check_doc(tree, root, rel)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_docs: {len(faults)} name(s) the documents cite do not exist")
        return 1
    print(f"check_docs: every type, file and folder cited in {len(docs)} documents exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
