#!/usr/bin/env python3
"""Fails on an include that the include paths cannot refuse: a path into
another layer's folder that the including layer may not see, or a Qt header
named through its module folder from a layer that must not use that module.
Usage: check_includes.py SRC_DIR"""
import pathlib
import re
import sys

# Each layer and the layers below it that it may include.
BELOW = {
    "core": set(),
    "text": {"core"},
    "platform": set(),
    "model": {"text", "core"},
    "network": {"model", "text", "core"},
    "widgets": {"platform", "text", "core"},
    "controllers": {"network", "model", "widgets", "platform", "text", "core"},
    "window": {"controllers", "network", "model", "widgets", "platform", "text", "core"},
    "app": {"window", "controllers", "network", "model", "widgets", "platform", "text", "core"},
}
# The Qt modules a layer may name; None: any.
QT_MODULES = {"core": set(), "text": {"QtCore"}, "model": {"QtCore"},
              "network": {"QtCore", "QtNetwork"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path, src):
    try:
        return path.relative_to(src).parts[0]
    except ValueError:
        return None


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    folders = [p for p in src.rglob("*") if p.is_dir()]
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or layer_of(file, src) not in BELOW:
            continue
        layer = layer_of(file, src)
        allowed = BELOW[layer] | {layer}
        for kind, name in INCLUDE.findall(file.read_text(encoding="utf-8")):
            close = ">" if kind == "<" else '"'
            where = f"{file.relative_to(src)}: #include {kind}{name}{close}"
            if kind == "<":
                modules = QT_MODULES.get(layer)
                if modules is None:
                    continue
                if layer == "core" and re.match(r"Q|qt", name):
                    faults.append(f"{where}: the core uses no Qt")
                module = re.match(r"(Qt\w+)/", name)
                if module and module.group(1) not in modules:
                    faults.append(f"{where}: {layer} may not use {module.group(1)}")
                continue
            if "/" not in name:
                continue  # a bare name is found only on the layer's own include paths
            for base in [file.parent, *folders]:
                target = (base / name).resolve()
                if target.is_file() and layer_of(target, src) not in allowed:
                    faults.append(f"{where}: reaches into {layer_of(target, src)}")
                    break
    print("\n".join(faults) if faults else "every include points down")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
