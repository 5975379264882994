#!/usr/bin/env python3
"""Lists include cycles and shared global data between the modules of a C
source folder.

A module is a header and the source file of the same name (videostream.h
and videostream.c); module A depends on module B when a file of A includes
B's header. Prints each cycle (a strongly connected group of modules).

It also prints every `extern` data declaration (a variable, array or
function pointer declared `extern`; function declarations and
`extern "C"` blocks are not data) outside the allowed headers: state is
owned by one module and reached through its functions. The one allowed
header is reedsolomon_kernels.h, whose Galois-field tables are filled once
and then only read by the per-architecture kernels, which index them in
their inner loops. The public header (zrcore.h) declares no global data.

Exits 1 when there is a cycle or a declaration outside the allowed headers.

Usage: include_cycles.py [FOLDER]   (default: zrcore/src)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
COMMENT = re.compile(r"/\*.*?\*/|//[^\n]*", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')
EXTERN = re.compile(r"\bextern\b(?!\s*\"C)([^;{]*);")
ALLOWED_EXTERN_HEADERS = {"reedsolomon_kernels.h"}


def module_of(name):
    return os.path.splitext(os.path.basename(name))[0]


def dependencies(folder):
    files = [f for f in os.listdir(folder) if f.endswith((".c", ".h"))]
    modules = {module_of(f) for f in files}
    graph = {m: set() for m in modules}
    for f in files:
        with open(os.path.join(folder, f), encoding="utf-8") as source:
            for included in INCLUDE.findall(source.read()):
                target = module_of(included)
                if target in modules and target != module_of(f):
                    graph[module_of(f)].add(target)
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def is_data(declaration):
    """A declaration is data unless it declares a function: a name directly
    followed by its parameter list. A function pointer, (*name)(...), is
    data."""
    declaration = re.sub(r"\[[^\]]*\]", "", declaration)
    if re.search(r"\(\s*\*", declaration):
        return True
    return "(" not in declaration


def extern_data(folder):
    """(file, line, declaration) of each extern data declaration outside the
    allowed headers."""
    found = []
    for f in sorted(os.listdir(folder)):
        if not f.endswith((".c", ".h")) or f in ALLOWED_EXTERN_HEADERS:
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as source:
            text = source.read()
        # Blank out comments and strings, keeping the line breaks for the
        # line numbers.
        blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
        code = COMMENT.sub(blank, STRING.sub(lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', text))
        for match in EXTERN.finditer(code):
            if is_data(match.group(1)):
                line = code.count("\n", 0, match.start()) + 1
                found.append((f, line, " ".join(("extern " + match.group(1) + ";").split())))
    return found


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "zrcore/src"
    graph = dependencies(folder)
    cycles = strongly_connected(graph)
    externs = extern_data(folder)
    for group in cycles:
        members = set(group)
        edges = ", ".join(f"{a} -> {b}" for a in group for b in sorted(graph[a]) if b in members)
        print(f"cycle: {' '.join(group)} ({edges})")
    if not cycles:
        print(f"no include cycles among {len(graph)} modules")
    for f, line, declaration in externs:
        print(f"extern data: {f}:{line}: {declaration}")
    if not externs:
        print("no extern data outside " + ", ".join(sorted(ALLOWED_EXTERN_HEADERS)))
    return 1 if cycles or externs else 0


if __name__ == "__main__":
    sys.exit(main())
