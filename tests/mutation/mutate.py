#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Mutation testing of the library's sources.

Makes every one-place fault of the library's sources (src/*.cpp) the
operators below describe, builds the library with each (one worker folder
per core), and runs the test suite in quick mode against it. A mutant the
tests pass is counted by valgrind as tests/counts/counts.py counts the
library, and killed when an instruction count a call moves by more than
that check allows from the unchanged library's in the same build; one the
counts pass too is a survivor. Each survivor must be in the reviewed list
(equivalent.txt) with a reason, and every entry there must still match a
survivor. Exits non-zero otherwise.

    tests/mutation/mutate.py [--build-dir DIR] [--cores 4,5] [--only TEXT]
                             [--define NAME=VALUE] [--full] [--list] [--verbose]
    tests/mutation/mutate.py --check-keys [--clang-format PROGRAM]

A mutant's key, the first four fields of its line in equivalent.txt, is

    FILE :: SCOPE :: CONTEXT :: CHANGE

SCOPE is the name the namespace-scope declaration around the fault
declares (a function, a variable, a type; "(file)" for a preprocessor line
between declarations). CONTEXT is the tokens the fault changes, between
backquotes, with up to four tokens either side that do not cross a ";", "{"
or "}" of the statement nor leave a preprocessor line, written with one
fixed spacing; " [n]" follows, counting from 1 in the order of the file,
when another mutant of that SCOPE has the same CONTEXT and CHANGE. No line
number, column or line break goes in, so clang-format and edits elsewhere
leave keys alone; --check-keys checks that, reformatting src/ with other
column limits, and prints each survivor's key as the line to list.
"""

import argparse
import concurrent.futures
import fcntl
import hashlib
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
EQUIVALENT_LIST = Path(__file__).resolve().parent / "equivalent.txt"
sys.path.insert(0, str(SOURCE_DIR / "tests" / "counts"))
sys.dont_write_bytecode = True  # nothing written into the source tree
import counts  # noqa: E402  the count check, which judges the survivors of the tests too


# --------------------------------------------------------------------------
# The build: how it is configured, which targets it has and which programs
# run the tests. Everything the tool knows about the project's CMake tree is
# here, so moving the test sources changes nothing else.

# The library, shared, relinked with every mutant; the tests load it.
LIBRARY_TARGET = "zintu"
TEST_TARGETS = ["zintu_tests", "zintu_allocation_tests"]  # the second is optional
COUNT_TARGET = "count_calls"  # what the count check counts, from the benchmarks
CONFIGURE_OPTIONS = [
    "-G", "Unix Makefiles",  # link.txt holds the library's link command
    "-DCMAKE_BUILD_TYPE=Release",
    "-DBUILD_SHARED_LIBS=ON",  # a mutant relinks the library alone
    "-DZINTU_BUILD_TESTS=ON",
    "-DZINTU_BUILD_EXAMPLES=OFF",
    "-DZINTU_BUILD_BENCHMARKS=ON",  # for count_calls
    # A fault that only draws a warning still builds where warnings are not
    # errors (the default), so it is tested.
    "-DZINTU_WARNINGS_AS_ERRORS=OFF",
    "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
    "-DCMAKE_SKIP_BUILD_RPATH=ON",  # the programs load the library each worker links
]
# Stages in the order they run, cheapest and most telling first; each is a
# program and a GoogleTest filter. A last stage runs whatever tests of
# zintu_tests the filters did not name, so a new test is never left out.
STAGES = [
    ("zintu_tests", "Verdict.*"),
    ("zintu_tests", "GuardPage.*:FuzzCorpus.*:PreconditionDeathTest.*"),
    ("zintu_allocation_tests", "*"),
    ("zintu_tests", "WideWhiteSpaceLocale.*:Threads.*"),
    ("zintu_tests", "Exhaustive.*"),
]
TEST_ENVIRONMENT = {"ZINTU_EXHAUSTIVE_QUICK": "1"}


@dataclass
class Build:
    """What the workers need from the configured build tree."""

    root: Path
    library: Path  # the library file the link commands write
    link_dir: Path  # where the link commands run
    link_commands: list
    compile: dict  # source path -> (directory, argument list, object path)
    programs: dict  # target name -> program path

    def stages(self):
        """[(program, filter)]"""
        stages = [(self.programs[p], f) for p, f in STAGES if p in self.programs]
        named = [f for p, f in STAGES if p == "zintu_tests"]
        stages.append((self.programs["zintu_tests"], "*-" + ":".join(named)))
        return stages


def mutated_sources():
    """The sources mutated: the library's own files."""
    return sorted((SOURCE_DIR / "src").glob("*.cpp"))


def run(cmd, **kwargs):
    return subprocess.run(cmd, check=True, **kwargs)


def configure_and_build(build_dir: Path, jobs: int) -> Build:
    query = build_dir / ".cmake/api/v1/query/codemodel-v2"
    query.parent.mkdir(parents=True, exist_ok=True)
    query.touch()
    run(["cmake", "-S", str(SOURCE_DIR), "-B", str(build_dir), *CONFIGURE_OPTIONS],
        stdout=subprocess.DEVNULL)
    targets = codemodel_targets(build_dir)
    wanted = [LIBRARY_TARGET, COUNT_TARGET, *[t for t in TEST_TARGETS if t in targets]]
    for needed in ("zintu_tests", COUNT_TARGET):
        if needed not in targets:
            sys.exit(f"FAIL: the build has no {needed} target")
    run(["cmake", "--build", str(build_dir), "-j", str(jobs), "--target", *wanted],
        stdout=subprocess.DEVNULL)

    library = targets[LIBRARY_TARGET]
    if (build_dir / library["paths"]["build"]).resolve() != build_dir.resolve():
        sys.exit(f"FAIL: {LIBRARY_TARGET} is expected to be defined at the top of the tree")
    link_dir = build_dir
    link_txt = link_dir / "CMakeFiles" / f"{LIBRARY_TARGET}.dir" / "link.txt"
    link_commands = [l for l in link_txt.read_text().splitlines() if l.strip()]
    object_dir = f"CMakeFiles/{LIBRARY_TARGET}.dir/"

    # Each mutated file's command, as (directory, arguments, object).
    compile_cmds = {}
    for entry in json.loads((build_dir / "compile_commands.json").read_text()):
        src = Path(entry["file"])
        if SOURCE_DIR / "src" in src.parents:
            args = shlex.split(entry["command"])
            obj = Path(args[args.index("-o") + 1])
            if str(obj).startswith(object_dir):
                compile_cmds[src] = (Path(entry["directory"]), args, obj)
    programs = {t: build_dir / targets[t]["artifacts"][0]["path"]
                for t in [*TEST_TARGETS, COUNT_TARGET] if t in targets}
    return Build(build_dir, build_dir / library["artifacts"][0]["path"], link_dir, link_commands,
                 compile_cmds, programs)


def codemodel_targets(build_dir: Path) -> dict:
    reply = build_dir / ".cmake/api/v1/reply"
    index = json.loads(max(reply.glob("index-*.json")).read_text())
    codemodel = json.loads(
        (reply / index["reply"]["codemodel-v2"]["jsonFile"]).read_text())
    targets = {}
    for t in codemodel["configurations"][0]["targets"]:
        targets[t["name"]] = json.loads((reply / t["jsonFile"]).read_text())
    return targets


# --------------------------------------------------------------------------
# Reading C++ into tokens, enough to find the places a fault can go.

PUNCTUATORS = sorted(
    "<<= >>= -> ++ -- << >> <= >= == != && || += -= *= /= %= |= &= ^= :: "
    "{ } ( ) [ ] ; , < > + - * / % | & ^ ! ~ ? : = . #".split(),
    key=len, reverse=True)
TOKEN_RE = re.compile(
    r"(?P<space>[ \t]+)|(?P<comment>//[^\n]*|/\*.*?\*/)|(?P<continued>\\\n)|(?P<newline>\n)"
    r"|(?P<str>\"(?:\\.|[^\"\\\n])*\")|(?P<char>'(?:\\.|[^'\\\n])+')"
    r"|(?P<num>0[xX][0-9a-fA-F]+[uUlL]*|[0-9]+[uUlL]*)"
    r"|(?P<id>[A-Za-z_][A-Za-z0-9_]*)"
    r"|(?P<punct>" + "|".join(re.escape(p) for p in PUNCTUATORS) + ")",
    re.S)
TYPE_WORDS = {"char", "int", "unsigned", "signed", "void", "long", "short", "bool", "auto",
              "const", "constexpr", "struct", "inline", "static", "uint8_t", "uint16_t",
              "uint32_t", "uint64_t", "uintptr_t", "size_t", "in_addr", "HexTable", "noexcept"}
NOT_CALLS = {"if", "while", "for", "switch", "return", "sizeof", "static_cast",
             "reinterpret_cast", "const_cast", "dynamic_cast", "defined", "alignof",
             "decltype", "noexcept"}
CASTS = {"static_cast", "reinterpret_cast", "const_cast", "dynamic_cast"}


@dataclass
class Token:
    kind: str
    text: str
    line: int  # 0-based
    col: int
    pos: int  # offset in the text
    mutable: bool = True
    directive: int = 0  # which preprocessor line (counted from 1) it is on, or 0


def tokenize(text: str):
    tokens = []
    line, line_start, pos = 0, 0, 0
    skip_line = None  # a preprocessor line whose tokens are left alone
    directive_line = None
    directives = 0
    while pos < len(text):
        m = TOKEN_RE.match(text, pos)
        if not m:
            raise ValueError(f"cannot read line {line + 1}: {text[pos:pos + 20]!r}")
        kind = m.lastgroup
        if kind == "newline":
            line, line_start = line + 1, m.end()
        elif kind == "continued":
            # A directive goes on over a backslash-newline, and so does
            # leaving its tokens alone.
            skip_line = line + 1 if skip_line == line else skip_line
            directive_line = line + 1 if directive_line == line else directive_line
            line, line_start = line + 1, m.end()
        elif kind == "comment":
            line += m.group().count("\n")
            if "\n" in m.group():
                line_start = pos + m.group().rfind("\n") + 1
        elif kind != "space":
            tok = Token(kind, m.group(), line, pos - line_start, pos)
            if tok.text == "#" and not text[line_start:pos].strip():
                directive_line = line
                directives += 1
                directive = re.match(r"#\s*(\w+)", text[pos:])
                if directive and directive.group(1) not in ("if", "elif"):
                    skip_line = line
            tok.mutable = skip_line != line
            tok.directive = directives if directive_line == line else 0
            tokens.append(tok)
        pos = m.end()
    # Template arguments of the casts are types, not expressions.
    depth = 0
    for i, tok in enumerate(tokens):
        if depth:
            tok.mutable = False
            depth += tok.text == "<"
            depth -= tok.text == ">"
        elif tok.text == "<" and i and tokens[i - 1].text in CASTS:
            tok.mutable = False
            depth = 1
    return tokens


def matching(tokens, i, open_="(", close=")"):
    depth = 0
    for j in range(i, len(tokens)):
        depth += tokens[j].text == open_
        depth -= tokens[j].text == close
        if depth == 0:
            return j
    return None


# --------------------------------------------------------------------------
# Where a token lies, told by the code alone: the declaration it is part of
# and the tokens around it, never a line or a column, so that neither
# clang-format nor an edit elsewhere in the file moves a mutant's key.

def template_angles(tokens):
    """Indices of the "<" and ">" that bracket template arguments: a "<"
    after a name, closed before anything an expression would hold."""
    angles = set()
    for i, tok in enumerate(tokens):
        if tok.text != "<" or i == 0 or tokens[i - 1].kind != "id":
            continue
        depth, j = 1, i + 1
        while j < len(tokens):
            t = tokens[j]
            if t.text in ("<", ">"):
                depth += 1 if t.text == "<" else -1
                if depth == 0:
                    angles.update((i, j))
                    break
            elif t.kind not in ("id", "num") and t.text not in ("::", "*", "&", ","):
                break
            j += 1
    return angles


def declaration_name(toks, angles):
    """The name a namespace-scope declaration declares; `toks` are (index,
    token) pairs."""
    texts = [t.text for _, t in toks]
    lead = 0
    if texts and texts[0] == "template":  # template <...>, or an explicit instantiation
        lead = 1
        if lead < len(toks) and toks[lead][0] in angles:
            while lead < len(toks) and not (toks[lead][1].text == ">" and toks[lead][0] in angles):
                lead += 1
            lead += 1
    if lead < len(texts) and texts[lead] in ("struct", "class", "union", "enum"):
        for _, t in toks[lead + 1:]:
            if t.kind == "id" and t.text not in ("class", "struct"):
                return t.text
    depth = 0
    for n, (k, t) in enumerate(toks):
        if depth == 0 and n >= lead and t.text in ("(", "=", "[", "{", ";"):
            m = n - 1
            if m >= 0 and toks[m][1].text == ">" and toks[m][0] in angles:  # name<args>(
                while m >= 0 and not (toks[m][1].text == "<" and toks[m][0] in angles):
                    m -= 1
                m -= 1
            if m >= 0 and toks[m][1].kind == "id":
                return toks[m][1].text
            break
        if t.text in ("(", "[", "{") or (t.text == "<" and k in angles):
            depth += 1
        elif t.text in (")", "]", "}") or (t.text == ">" and k in angles):
            depth -= 1
    return "(file)"


def scopes_of(tokens, angles):
    """For each token the name of the namespace-scope declaration (function,
    variable, type) it belongs to; "(file)" for a directive between them."""
    names = ["(file)"] * len(tokens)
    ends = set()  # tokens that end a declaration, or open or close a namespace
    code = [k for k, t in enumerate(tokens) if not t.directive]
    n = 0
    while n < len(code):
        t = tokens[code[n]]
        if t.text == "namespace" or (t.text == "extern" and n + 2 < len(code)
                                     and tokens[code[n + 1]].kind == "str"
                                     and tokens[code[n + 2]].text == "{"):
            while n < len(code) and tokens[code[n]].text != "{":
                ends.add(code[n])
                n += 1
            ends.add(code[n])
            n += 1
            continue
        if t.text == "}":  # a namespace's end
            ends.add(code[n])
            n += 1
            continue
        start, depth = n, 0
        while n < len(code):
            u = tokens[code[n]].text
            depth += u in ("(", "[", "{")
            depth -= u in (")", "]", "}")
            n += 1
            if depth == 0 and u in (";", "}"):
                if u == "}" and n < len(code) and tokens[code[n]].text == ";":
                    n += 1
                break
        name = declaration_name([(k, tokens[k]) for k in code[start:n]], angles)
        for k in code[start:n]:
            names[k] = name
        ends.add(code[n - 1])
    last_code = None
    for k, t in enumerate(tokens):
        if not t.directive:
            last_code = k
        elif last_code is not None and last_code not in ends:
            names[k] = names[last_code]  # a directive inside a function
    return names


NO_SPACE_BEFORE = {")", "]", ",", ";", ".", "->", "::", "}"}
NO_SPACE_AFTER = {"(", "[", ".", "->", "::", "#", "!", "~", "{"}
SPACE_BEFORE_PAREN = {"if", "while", "for", "switch", "return", "case", "constexpr", "else",
                      "do"}


def spaced(tokens, k, angles):
    """Whether the key shows a space between tokens k - 1 and k: a fixed
    rule of the two tokens, so the layout of the file never shows."""
    prev, tok = tokens[k - 1], tokens[k]
    if tok.text in NO_SPACE_BEFORE or prev.text in NO_SPACE_AFTER:
        return False
    if k in angles or k - 1 in angles and prev.text == "<":
        return False
    if tok.text in ("(", "["):
        return not (prev.kind in ("id", "str") and prev.text not in SPACE_BEFORE_PAREN
                    or prev.text in (")", "]") or (k - 1 in angles and prev.text == ">"))
    if tok.text == "{":  # Next{...}, but if (...) {
        return not (prev.kind == "id" and prev.text not in SPACE_BEFORE_PAREN
                    and prev.text not in ("const", "noexcept"))
    if prev.text in ("++", "--") and tok.kind == "id" and not (
            k >= 2 and (tokens[k - 2].kind == "id" or tokens[k - 2].text in (")", "]"))):
        return False  # prefix
    if tok.text in ("++", "--") and (prev.kind == "id" or prev.text in (")", "]")):
        return False  # postfix
    if prev.text in BINARY_ONLY and not is_binary(tokens, k - 1):
        return False  # unary, or a declarator
    return True


CONTEXT_TOKENS = 4  # shown on either side of the tokens a mutant changes


def context_of(tokens, i, j, depth, angles):
    """Tokens i..j, `marked`, with up to CONTEXT_TOKENS either side, within
    the statement (from its start to its ";", "{" or "}") and within one
    preprocessor line or none."""
    def boundary(k):
        return tokens[k].text in ("{", "}") or (tokens[k].text == ";" and depth[k] == 0)

    def left(k):  # whether the context may take in token k - 1
        return k > 0 and not boundary(k - 1) and tokens[k - 1].directive == tokens[i].directive

    def right(k):  # whether it may take in token k + 1
        return (k + 1 < len(tokens) and not boundary(k)
                and tokens[k + 1].directive == tokens[i].directive)

    lo = i
    while i - lo < CONTEXT_TOKENS and left(lo):
        lo -= 1
    hi = j
    while hi - j < CONTEXT_TOKENS and right(hi):
        hi += 1
    # Whole names: never std::uint32_t cut to ::uint32_t, nor static_cast<int>
    # to static_cast<.
    while left(lo) and (tokens[lo].text == "::" or tokens[lo - 1].text == "::"):
        lo -= 1
    while True:
        opened = sum(1 if tokens[k].text == "<" else -1
                     for k in range(lo, hi + 1) if k in angles)
        if right(hi) and (opened > 0 or tokens[hi].text == "::" or tokens[hi + 1].text == "::"):
            hi += 1
        else:
            break
    out = ""
    for k in range(lo, hi + 1):
        if k > lo and spaced(tokens, k, angles):
            out += " "
        out += ("`" if k == i else "") + tokens[k].text + ("`" if k == j else "")
    return out


def paren_depths(tokens):
    depths, depth = [], 0
    for t in tokens:
        depth -= t.text in (")", "]")
        depths.append(depth)
        depth += t.text in ("(", "[")
    return depths


def statements(tokens):
    """(first, last) token of every statement or declaration that ends in
    ";": from the brace, ";" or directive before it. A brace that opens a
    block starts statements; one of an initialiser is part of one, and so is
    a lambda's body, statements and all."""
    out, start, depth, braces = [], 0, 0, []  # braces: (a block's?, start, depth) outside
    for k, t in enumerate(tokens):
        if t.directive:
            start = k + 1
        elif t.text in ("(", "["):
            depth += 1
        elif t.text in (")", "]"):
            depth -= 1
        elif t.text == "{":
            prev = tokens[k - 1].text if k else ""
            block = (not braces or braces[-1][0]) and (
                k == start or prev in (")", "else", "do", "try", "const", "noexcept", "override")
                or tokens[k - 1].kind == "str"
                or tokens[start].text in ("struct", "class", "union", "enum", "namespace"))
            braces.append((block, start, depth))
            if block:
                start, depth = k + 1, 0
        elif t.text == "}":
            block, outer_start, outer_depth = braces.pop() if braces else (True, 0, 0)
            if block:
                start, depth = (outer_start, outer_depth) if outer_depth else (k + 1, 0)
        elif t.text == ";" and depth == 0 and (not braces or braces[-1][0]):
            if start < k:
                out.append((start, k))
            start = k + 1
    return out


# --------------------------------------------------------------------------
# The faults. Each mutant replaces a run of tokens; its key names the file,
# the declaration, the tokens changed with a few around them, and the change.

RELATIONAL = ["<", "<=", ">", ">=", "==", "!="]
REPLACEMENTS = {
    **{op: [o for o in RELATIONAL if o != op] for op in RELATIONAL},
    "+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["*"],
    "<<": [">>"], ">>": ["<<"], "|": ["&", "^"], "&": ["|", "^"], "^": ["|", "&"],
    "&&": ["||"], "||": ["&&"], "++": ["--"], "--": ["++"],
    "+=": ["-="], "-=": ["+="], "|=": ["&=", "^="], "&=": ["|="],
}
BINARY_ONLY = {"*", "&", "-", "+"}  # also unary or declarators: binary uses only
KEY_SEPARATOR = " :: "


@dataclass
class Mutant:
    file: Path  # relative to the source tree
    line: int  # 0-based, of the first token changed; for showing only
    start: int  # the text replaced, as offsets into the file
    end: int
    replacement: str
    scope: str  # the namespace-scope declaration it lies in
    context: str  # the tokens changed, `marked`, and a few either side
    change: str
    occurrence: int = 0  # from 1 where scope, context and change repeat; else 0

    @property
    def key(self):
        context = self.context + (f" [{self.occurrence}]" if self.occurrence else "")
        return (str(self.file), self.scope, context, self.change)

    def describe(self):
        return KEY_SEPARATOR.join(self.key)

    def apply(self, text):
        return text[:self.start] + self.replacement + text[self.end:]

    def shown(self, text):
        """The lines it changes, before and after, each on one line."""
        a = text.rfind("\n", 0, self.start) + 1
        b = text.find("\n", self.end)
        b = len(text) if b < 0 else b
        after = text[a:self.start] + self.replacement + text[self.end:b]
        return " ".join(text[a:b].split()), " ".join(after.split())


def is_binary(tokens, i):
    if i == 0:
        return False
    prev = tokens[i - 1]
    if prev.kind in ("num", "char", "str") or prev.text in (")", "]"):
        return True
    return prev.kind == "id" and prev.text not in TYPE_WORDS and prev.text != "return"


def char_literal(code):
    c = chr(code)
    if c in "'\\":
        return "'\\" + c + "'"
    if 0x20 <= code < 0x7f:
        return "'" + c + "'"
    return "'\\x%02x'" % code


def char_value(text):
    body = text[1:-1]
    simple = {"n": 10, "t": 9, "r": 13, "v": 11, "f": 12, "0": 0, "\\": 92, "'": 39, '"': 34}
    if body.startswith("\\x"):
        return int(body[2:], 16)
    if body.startswith("\\"):
        return simple.get(body[1:])
    return ord(body) if len(body) == 1 else None


def number_variants(text):
    m = re.match(r"(0[xX])?([0-9a-fA-F]+)([uUlL]*)$", text)
    prefix, digits, suffix = m.group(1) or "", m.group(2), m.group(3)
    if not prefix and len(digits) > 1 and digits.startswith("0"):
        return []  # octal: none in the sources
    value = int(digits, 16 if prefix else 10)
    out = []
    for v in (value + 1, value - 1):
        if v < 0:
            continue
        if prefix:
            d = "%x" % v
            d = d.upper() if digits.isupper() else d
        else:
            d = str(v)
        out.append(prefix + d + suffix)
    return out


def mutants_of(text: str, rel: Path):
    """The mutants of one source file, `text`, known as `rel`."""
    tokens = tokenize(text)
    angles = template_angles(tokens)
    scopes = scopes_of(tokens, angles)
    depth = paren_depths(tokens)
    made = []
    seen = set()

    def add(i, j, change, replacement):
        """Tokens i..j, and what lies between them, become `replacement`."""
        old = [t.text for t in tokens[i:j + 1]]
        new = [t.text for t in tokenize(replacement)]
        if new == old:
            return
        # The same fault made another way changes the same tokens the same.
        a = 0
        while a < min(len(old), len(new)) and old[a] == new[a]:
            a += 1
        b = 0
        while b < min(len(old), len(new)) - a and old[-1 - b] == new[-1 - b]:
            b += 1
        same = (i + a, j - b, tuple(new[a:len(new) - b]))
        if same in seen:
            return
        seen.add(same)
        made.append(Mutant(rel, tokens[i].line, tokens[i].pos, tokens[j].pos + len(tokens[j].text),
                           replacement, scopes[i], context_of(tokens, i, j, depth, angles),
                           change))

    def source(i, j):  # the text of tokens i..j
        return text[tokens[i].pos:tokens[j].pos + len(tokens[j].text)]

    for i, tok in enumerate(tokens):
        if not tok.mutable:
            continue
        # Operators.
        if tok.kind == "punct" and tok.text in REPLACEMENTS:
            if tok.text in BINARY_ONLY and not is_binary(tokens, i):
                continue
            for r in REPLACEMENTS[tok.text]:
                add(i, i, f"'{tok.text}' -> '{r}'", r)
        if tok.text == "!":
            add(i, i, "'!' removed", "")
        # Constants.
        if tok.kind == "num":
            for v in number_variants(tok.text):
                add(i, i, f"{tok.text} -> {v}", v)
        if tok.kind == "char":
            value = char_value(tok.text)
            if value is not None:
                for v in (value + 1, value - 1):
                    if 0 <= v < 0x80:
                        add(i, i, f"{tok.text} -> {char_literal(v)}", char_literal(v))
        # Conditions: negated, always true, always false.
        if tok.text in ("if", "while") and i + 1 < len(tokens) and tokens[i + 1].text == "(":
            j = matching(tokens, i + 1)
            if j is not None and j > i + 2:
                cond = source(i + 2, j - 1)
                for name, r in (("negated", f"!({cond})"), ("true", "1"), ("false", "0")):
                    add(i + 2, j - 1, f"{tok.text} condition {name}", r)
        if tok.text == "#" and i + 1 < len(tokens) and tokens[i + 1].text in ("if", "elif"):
            k = i + 2
            while k + 1 < len(tokens) and tokens[k + 1].directive == tok.directive:
                k += 1
            cond = source(i + 2, k)
            for name, r in (("negated", f"!({cond})"), ("true", "1"), ("false", "0")):
                add(i + 2, k, f"#{tokens[i + 1].text} condition {name}", r)
        # Calls: two arguments swapped, or one made 0.
        if (tok.kind == "id" and tok.text not in NOT_CALLS and 0 < i < len(tokens) - 1
                and tokens[i + 1].text == "(" and tokens[i - 1].text not in TYPE_WORDS):
            j = matching(tokens, i + 1)
            if j is None or j == i + 2:
                continue
            args, start, nesting = [], i + 2, 0
            for k in range(i + 2, j + 1):
                t = tokens[k].text
                nesting += t in ("(", "[", "{")
                nesting -= t in (")", "]", "}") and k != j
                if (t == "," and nesting == 0) or k == j:
                    args.append((start, k - 1))
                    start = k + 1
            texts = [source(x, y) for x, y in args]
            for p in range(len(args)):
                for q in range(p + 1, len(args)):
                    swapped = list(texts)
                    swapped[p], swapped[q] = swapped[q], swapped[p]
                    add(args[0][0], args[-1][1], f"{tok.text} arguments {p + 1} and {q + 1} swapped",
                        ", ".join(swapped))
            for p, (x, y) in enumerate(args):
                add(x, y, f"{tok.text} argument {p + 1} -> 0", "0")

    # Statements deleted, whole.
    for first, last in statements(tokens):
        code = [t for t in tokens[first:last + 1] if t.mutable]
        if not code or code[0].text in TYPE_WORDS or code[0].text in (
                "for", "namespace", "using", "typedef", "template", "extern", "#", "case",
                "default"):
            continue
        if any(t.text == "=" for t in code) and code[0].kind == "id" and len(
                code) > 1 and code[1].kind == "id":
            continue  # a declaration with an initialiser
        add(first, last, "statement deleted", "")

    # Numbered where the rest of the key repeats, in the order of the file.
    by_key = {}
    for m in sorted(made, key=lambda m: m.start):
        by_key.setdefault(m.key, []).append(m)
    for group in by_key.values():
        if len(group) > 1:
            for n, m in enumerate(group, 1):
                m.occurrence = n
    for m in made:
        if any(KEY_SEPARATOR in part or not part for part in m.key):
            raise ValueError(f"{rel}: cannot key a mutant at line {m.line + 1}: {m.key}")
    return made


# --------------------------------------------------------------------------
# The workers: one folder and one core each.

class Worker:
    def __init__(self, index, core, build: Build, root: Path, full: bool):
        self.core = core
        self.build = build
        self.dir = root / f"worker-{index}"
        self.full = full
        shutil.rmtree(self.dir, ignore_errors=True)
        self.tree = self.dir / "tree"
        shutil.copytree(SOURCE_DIR / "src", self.tree / "src")
        self.link_dir = self.dir / "link"
        self.link_dir.mkdir(parents=True)
        library = self.build.library
        self.lib = self.link_dir / library.relative_to(self.build.link_dir)  # the worker's own
        self.lib.parent.mkdir(parents=True, exist_ok=True)
        # The library's other names (SONAME, development link) point at it.
        for other in library.parent.iterdir():
            if other.is_symlink() and other.name.startswith(library.name.split(".so")[0] + ".so"):
                (self.lib.parent / other.name).symlink_to(os.readlink(other))
        self.original_objects = {}
        for src, (_, _, path) in self.build.compile.items():
            ok, obj, _ = self.compile(src, src.read_text())
            if not ok:
                sys.exit(f"FAIL: {src} does not compile in {self.tree}")
            # The worker's copy must build what the real build does, or an
            # identical object would not mean an unchanged library.
            if obj != (self.build.root / path).read_bytes():
                sys.exit(f"FAIL: {src.name} compiled in {self.tree} differs from the build's")
            self.original_objects[src] = obj
        self.link()
        self.times = []

    def preexec(self):
        os.sched_setaffinity(0, {self.core})
        os.setsid()  # its own process group, so a hung test is ended with all it made

    def compile(self, src: Path, text: str):
        """Compiles `text` as `src` with the build's own command; returns
        (compiled, object bytes, errors)."""
        moved = self.tree / src.relative_to(SOURCE_DIR)
        moved.write_text(text)
        _, args, obj = self.build.compile[src]
        args = [str(moved) if a == str(src) else a for a in args]
        # The same file name in the object as in the real build.
        args.append(f"-ffile-prefix-map={self.tree}/=")
        out = self.link_dir / obj
        out.parent.mkdir(parents=True, exist_ok=True)
        p = subprocess.run(args, cwd=self.link_dir, capture_output=True, text=True,
                           preexec_fn=self.preexec)
        if p.returncode != 0:
            return False, None, p.stderr
        return True, out.read_bytes(), ""

    def restore(self, src: Path):
        _, _, obj = self.build.compile[src]
        (self.link_dir / obj).write_bytes(self.original_objects[src])

    def link(self, check=True):
        """Links the library; with check=False, says whether it linked."""
        for command in self.build.link_commands:
            p = subprocess.run(command, shell=True, cwd=self.link_dir, check=check,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=self.preexec)
            if p.returncode != 0:
                return False
        return True

    def env(self):
        env = dict(os.environ)
        env["LD_LIBRARY_PATH"] = str(self.lib.parent)
        if not self.full:
            env.update(TEST_ENVIRONMENT)
        return env

    def check_loads_own_library(self):
        for program in (self.build.programs["zintu_tests"], self.build.programs[COUNT_TARGET]):
            env = dict(self.env(), LD_TRACE_LOADED_OBJECTS="1")
            out = subprocess.run([str(program)], env=env, capture_output=True, text=True).stdout
            if str(self.lib.parent) not in out:
                sys.exit(f"FAIL: {program} does not load the library from {self.lib.parent}:\n"
                         f"{out}")

    def instructions(self):
        """(workload, instructions a call) of the worker's library, for each."""
        program = self.build.programs[COUNT_TARGET]
        for w, (instructions, calls) in counts.count_each(
                program, self.env(), timeout=self.count_timeout, preexec_fn=self.preexec):
            yield w, instructions / calls

    def counts_moved(self):
        """The first count that moved from the unchanged library's; "" for none."""
        try:
            for workload, got in self.instructions():
                unchanged = self.unchanged_counts[workload]
                change = counts.moved(got, unchanged)
                if change is not None:
                    return (f"counts: {workload} {got:.1f} instructions a call, "
                            f"{unchanged:.1f} unchanged ({change * 100:+.1f} %)")
        except counts.CountFailed as e:
            return f"counts: {e}".splitlines()[0]
        return ""

    def run_tests(self, timeouts=None):
        """Runs the stages; returns (passed, what failed, times)."""
        times = []
        for n, (program, gfilter) in enumerate(self.build.stages()):
            command = [str(program), "--gtest_fail_fast", "--gtest_brief=1",
                       f"--gtest_filter={gfilter}"]
            name = f"{program.name} {gfilter}"
            start = time.monotonic()
            limit = None if timeouts is None else timeouts[n]
            p = subprocess.Popen(command, cwd=self.dir, env=self.env(), stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, preexec_fn=self.preexec)
            try:
                out, _ = p.communicate(timeout=limit)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.communicate()
                return False, f"{name}: timed out", times
            times.append(time.monotonic() - start)
            if p.returncode != 0:
                said = [l for l in out.decode(errors="replace").splitlines() if l.startswith("FAIL")]
                return False, f"{name}: exit {p.returncode}{': ' + said[-1] if said else ''}", times
        return True, "", times

    def try_mutant(self, mutant: Mutant, original_text: str):
        src = SOURCE_DIR / mutant.file
        ok, obj, _ = self.compile(src, mutant.apply(original_text))
        try:
            if not ok:
                return "not compiling", ""
            if obj == self.original_objects[src]:
                return "identical", ""
            # A fault may compile and still not link.
            if not self.link(check=False):
                return "not compiling", ""
            passed, why, _ = self.run_tests(self.timeouts)
            if not passed:
                return "killed", why
            # Passed by the tests, it may still have lost the fast path.
            # Mutants that build the same object count the same, once.
            digest = (mutant.file, hashlib.sha256(obj).digest())
            why = self.counted.get(digest)
            if why is None:
                why = self.counted[digest] = self.counts_moved()
            return ("killed", why) if why else ("survived", "")
        finally:
            (self.tree / mutant.file).write_text(original_text)
            self.restore(src)


# --------------------------------------------------------------------------
# The reviewed list.

def read_equivalent_list(path: Path):
    entries = {}
    for n, raw in enumerate(path.read_text().splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        fields = raw.split(KEY_SEPARATOR, 4)
        if len(fields) != 5 or not all(f.strip() for f in fields):
            sys.exit(f"FAIL: {path.name}:{n}: want FILE :: SCOPE :: CONTEXT :: CHANGE :: REASON")
        key = tuple(f.strip() for f in fields[:4])
        if key in entries:
            sys.exit(f"FAIL: {path.name}:{n}: listed already on line {entries[key][0]}")
        entries[key] = (n, fields[4].strip())
    return entries


# --------------------------------------------------------------------------
# The keys under a reformat: every mutant of src/ keyed the same in the
# sources as written and reformatted with other column limits, and every
# entry of the reviewed list matching a mutant in each. Builds nothing.

KEY_CHECK_COLUMNS = [80, 120]  # against .clang-format's own 100


def clang_format_program(given):
    for name in [given] if given else ["clang-format-14", "clang-format"]:
        found = shutil.which(name)
        if found:
            return found
    sys.exit(f"FAIL: {given or 'clang-format'} not found: the key check reformats src/ with it "
             "(clang-format 14; Debian package clang-format)")


def reformatted(program, sources, columns, work: Path):
    """{relative path: text} of `sources` formatted by .clang-format with
    another column limit, in a folder of their own under `work`."""
    tree = work / f"columns-{columns}"
    (tree / "src").mkdir(parents=True)
    style = (SOURCE_DIR / ".clang-format").read_text()
    style, n = re.subn(r"(?m)^ColumnLimit:.*$", f"ColumnLimit: {columns}", style)
    if n != 1:
        sys.exit("FAIL: .clang-format has no ColumnLimit line to change")
    (tree / ".clang-format").write_text(style)
    copies = []
    for src in sources:
        copies.append(tree / src.relative_to(SOURCE_DIR))
        copies[-1].parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(src, copies[-1])
    subprocess.run([program, "-i", "--style=file", *map(str, copies)], check=True, cwd=tree)
    return {c.relative_to(tree): c.read_text() for c in copies}


def check_keys(clang_format):
    program = clang_format_program(clang_format)
    listed = read_equivalent_list(EQUIVALENT_LIST)
    sources = mutated_sources()
    written = {src.relative_to(SOURCE_DIR): src.read_text() for src in sources}
    forms = {"as written": written}
    with tempfile.TemporaryDirectory() as work:
        for columns in KEY_CHECK_COLUMNS:
            forms[f"reformatted to {columns} columns"] = reformatted(
                program, sources, columns, Path(work))
    keys = {}
    for form, texts in forms.items():
        keys[form] = {m.key for rel, text in texts.items() for m in mutants_of(text, rel)}
        moved = sum(len(set(text.split("\n")) - set(written[rel].split("\n")))
                    for rel, text in texts.items())
        print(f"-- {form}: {len(keys[form])} mutants, {moved} lines laid out anew")
        if form != "as written" and moved == 0:
            print(f"FAIL: clang-format left every line as it was ({form}): the check shows nothing")
            return 1
    failed = False
    base = keys["as written"]
    for form, found in keys.items():
        for what, differ in (("only as written", base - found), ("only " + form, found - base)):
            for k in sorted(differ)[:10]:
                print(f"KEY {what} ({form}): {KEY_SEPARATOR.join(k)}")
            if len(differ) > 10:
                print(f"    and {len(differ) - 10} more")
            failed = failed or bool(differ)
        for k, (line, _) in listed.items():
            if k not in found:
                print(f"NO MUTANT {form} ({EQUIVALENT_LIST.name}:{line}): {KEY_SEPARATOR.join(k)}")
                failed = True
    if failed:
        print("FAIL: a mutant's key changes with the layout, or a listed entry matches no mutant")
        return 1
    print(f"-- {len(base)} keys the same in every form; all {len(listed)} listed entries matched")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", type=Path, default=SOURCE_DIR / "build" / "mutation")
    parser.add_argument("--cores", help="comma-separated cores (default: this process's)")
    parser.add_argument("--only", action="append",
                        help="only mutants whose key holds this text (may be repeated)")
    parser.add_argument("--define", action="append", default=[], metavar="NAME=VALUE",
                        help="one more CMake cache entry for the build, e.g. to build a "
                             "spelling of the code the default build leaves out (may be repeated)")
    parser.add_argument("--full", action="store_true",
                        help="run the tests in full, not in quick mode")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--verbose", action="store_true", help="say what killed each mutant")
    parser.add_argument("--check-keys", action="store_true",
                        help="build nothing: check that reformatting src/ changes no mutant's key "
                             "and that every listed entry matches a mutant")
    parser.add_argument("--clang-format", help="the clang-format to reformat with "
                                               "(default: clang-format-14 or clang-format)")
    opts = parser.parse_args()
    if opts.check_keys:
        return check_keys(opts.clang_format)
    opts.build_dir = opts.build_dir.resolve()
    CONFIGURE_OPTIONS.extend(f"-D{d}" for d in opts.define)

    sources = mutated_sources()
    originals, mutants = {}, []
    for src in sources:
        originals[src] = src.read_text()
        mutants += mutants_of(originals[src], src.relative_to(SOURCE_DIR))
    if opts.only:
        mutants = [m for m in mutants if any(o in m.describe() for o in opts.only)]
    if opts.list:
        for m in mutants:
            print(m.describe())
            print("    " + m.shown(originals[SOURCE_DIR / m.file])[1])
        print(f"{len(mutants)} mutants")
        return 0

    if not shutil.which("valgrind"):
        sys.exit("FAIL: valgrind not found: the faults the tests pass are judged by their "
                 "counts under it (Debian package valgrind)")
    cores = ([int(c) for c in opts.cores.split(",")] if opts.cores
             else sorted(os.sched_getaffinity(0)))
    started = time.monotonic()
    opts.build_dir.mkdir(parents=True, exist_ok=True)
    lock_file = open(opts.build_dir / ".lock", "w")
    try:
        fcntl.flock(lock_file, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        sys.exit(f"FAIL: another run is using {opts.build_dir}")
    print(f"-- building {opts.build_dir / 'base'} on {len(cores)} cores", flush=True)
    build = configure_and_build(opts.build_dir / "base", len(cores))
    workers = [Worker(n, core, build, opts.build_dir, opts.full) for n, core in enumerate(cores)]
    workers[0].check_loads_own_library()
    passed, why, times = workers[0].run_tests()
    if not passed:
        sys.exit(f"FAIL: the suite fails on the unchanged library: {why}")
    # Room for a loaded machine, never so little that a slow start kills.
    timeouts = [max(10.0, 10 * t) for t in times]
    counts_started = time.monotonic()
    workers[0].count_timeout = None
    try:
        unchanged_counts = dict(workers[0].instructions())
    except counts.CountFailed as e:
        sys.exit(f"FAIL: the unchanged library cannot be counted: {e}")
    count_timeout = max(30.0, 10 * (time.monotonic() - counts_started))
    counted = {}  # the counts' verdict on each object, shared by the workers
    for w in workers:
        w.timeouts = timeouts
        w.unchanged_counts = unchanged_counts
        w.counted = counted
        w.count_timeout = count_timeout
    print("-- instructions a call unchanged: " +
          ", ".join(f"{w} {c:.1f}" for w, c in unchanged_counts.items()), flush=True)
    print(f"-- {len(mutants)} mutants of {', '.join(s.name for s in sources)}; "
          f"suite takes {sum(times):.1f} s unchanged", flush=True)

    results = {}
    lock = threading.Lock()
    queue = list(reversed(mutants))

    def work(worker):
        while True:
            with lock:
                if not queue:
                    return
                m = queue.pop()
            verdict, why = worker.try_mutant(m, originals[SOURCE_DIR / m.file])
            with lock:
                results[m.key] = (m, verdict, why)
                if verdict == "killed" and (opts.verbose or why.startswith("counts")):
                    print(f"   killed: {m.describe()}: {why}", flush=True)
                if verdict == "survived":
                    after = m.shown(originals[SOURCE_DIR / m.file])[1]
                    print(f"   survived: {m.describe()}\n             {after}", flush=True)

    with concurrent.futures.ThreadPoolExecutor(len(workers)) as pool:
        list(pool.map(work, workers))

    listed = read_equivalent_list(EQUIVALENT_LIST)
    survivors = [m for m, v, _ in results.values() if v == "survived"]
    equivalent = [m for m in survivors if m.key in listed]
    real = [m for m in survivors if m.key not in listed]
    surviving_keys = {m.key for m in survivors}
    # An entry is stale when its mutant was built and killed, or when no
    # mutant has its key; one this build leaves out (the same object) is
    # another build's to judge.
    tested_keys = {k for k, (_, v, _) in results.items() if v != "identical"}
    stale = [] if opts.only else [k for k in listed if k not in surviving_keys and
                                  (k in tested_keys or k not in results)]
    verdicts = [v for _, v, _ in results.values()]
    by_counts = sum(1 for _, v, why in results.values()
                    if v == "killed" and why.startswith("counts"))

    # A survivor is printed as the line equivalent.txt would hold for it.
    for m in real:
        before, after = m.shown(originals[SOURCE_DIR / m.file])
        print(f"REAL SURVIVOR (line {m.line + 1}):\n{m.describe()}{KEY_SEPARATOR}?\n"
              f"    {before}\n    {after}")
    for k in stale:
        print(f"STALE ({EQUIVALENT_LIST.name}:{listed[k][0]}): {KEY_SEPARATOR.join(k)}")
    print(f"-- mutants made:             {len(mutants)}")
    print(f"-- skipped, same object:     {verdicts.count('identical')}")
    print(f"-- not compiling:            {verdicts.count('not compiling')}")
    print(f"-- killed:                   {verdicts.count('killed')}")
    print(f"--   of them by the counts:  {by_counts}")
    print(f"-- equivalent (listed):      {len(equivalent)}")
    print(f"-- real survivors:           {len(real)}")
    print(f"-- stale list entries:       {len(stale)}")
    print(f"-- took {time.monotonic() - started:.0f} s on {len(cores)} cores"
          f"{' (full mode)' if opts.full else ''}")
    if real or stale:
        print("FAIL: survivors not in the reviewed list, or entries that match none")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
