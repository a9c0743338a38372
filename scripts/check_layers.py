#!/usr/bin/env python3
"""Checks the source tree's layering: every include of another folder points down the layers, and
no two files include each other, directly or round a longer loop.

Usage: check_layers.py SRC_DIR. Prints each fault and exits 1 when there is one."""
import os
import re
import sys

# Lowest first; a folder may include only folders of a lower rank (peers do not include each other).
RANKS = {
    'base': 0,
    'vg': 1, 'media': 1, 'i18n': 1, 'net': 1,
    'scene': 2,
    'game': 3, 'game/presentation': 4, 'game/controllers': 5, 'game/interpreters': 6,
    'table': 7, 'records': 7, 'twitter': 7,
    'replay': 8,
    'app': 9,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    parts = path.split('/')
    if parts[0] == 'game' and len(parts) > 2:
        return 'game/' + parts[1]
    return parts[0]


def main(src):
    files = {}
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(directory, name)
                with open(full, encoding='utf-8', errors='replace') as f:
                    files[os.path.relpath(full, src)] = INCLUDE.findall(f.read())
    faults = []
    graph = {}
    for path, includes in sorted(files.items()):
        mine = folder_of(path)
        if mine not in RANKS:
            faults.append(f'{path}: folder {mine} has no place in the layers')
            continue
        graph[path] = [inc for inc in includes if inc in files]
        for inc in graph[path]:
            theirs = folder_of(inc)
            if theirs != mine and RANKS.get(theirs, 99) >= RANKS[mine]:
                faults.append(f'{path} includes {inc}: {theirs} is not below {mine}')
    # Circles of files: a depth-first walk that meets a file still on its path.
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(graph[start]))]
        path = [start]
        state[start] = 'open'
        while stack:
            node, children = stack[-1]
            child = next(children, None)
            if child is None:
                state[node] = 'done'
                stack.pop()
                path.pop()
            elif state.get(child) == 'open':
                faults.append('circle: ' + ' -> '.join(path[path.index(child):] + [child]))
            elif child not in state:
                state[child] = 'open'
                stack.append((child, iter(graph.get(child, []))))
                path.append(child)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else 'src'))
