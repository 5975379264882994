#!/usr/bin/env python3
"""Lists include cycles between the modules of a C source folder.

A module is a header and the source file of the same name (videostream.h
and videostream.c); module A depends on module B when a file of A includes
B's header. Prints each cycle (a strongly connected group of modules) and
exits 1 when there is one.

Usage: include_cycles.py [FOLDER]   (default: zrcore/src)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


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


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "zrcore/src"
    graph = dependencies(folder)
    cycles = strongly_connected(graph)
    for group in cycles:
        members = set(group)
        edges = ", ".join(f"{a} -> {b}" for a in group for b in sorted(graph[a]) if b in members)
        print(f"cycle: {' '.join(group)} ({edges})")
    if not cycles:
        print(f"no include cycles among {len(graph)} modules")
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
