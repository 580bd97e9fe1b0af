#!/usr/bin/env python3
"""Checks the Flatpak manifest without building it: its syntax, the application id the desktop
files use, and that every module says how it is built and from what."""
import json
import pathlib
import sys

BUILD_SYSTEMS = {"simple", "cmake", "cmake-ninja", "meson", "autotools", "qmake"}
SOURCE_FIELDS = {"git": ("url", "tag"), "archive": ("url", "sha256"), "dir": ("path",)}


def problems(manifest_path: pathlib.Path):
    manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
    for key in ("id", "runtime", "runtime-version", "sdk", "command", "modules"):
        if key not in manifest:
            yield f"no {key}"
    app_id = manifest.get("id", "")
    resources = manifest_path.parents[2] / "resources"
    for name in (f"{app_id}.desktop", f"{app_id}.metainfo.xml", f"{app_id}.svg"):
        if not (resources / name).is_file():
            yield f"resources/{name} is missing: the id does not match the desktop files"
    if not manifest.get("runtime", "").startswith("org.kde."):
        yield "the runtime is not a KDE one (Qt 6)"
    names = [module.get("name") for module in manifest.get("modules", [])]
    if names and names[-1] != "vanoria":
        yield "the program is not the last module"
    for module in manifest.get("modules", []):
        name = module.get("name", "?")
        if module.get("buildsystem") not in BUILD_SYSTEMS:
            yield f"{name}: unknown buildsystem {module.get('buildsystem')}"
        if module.get("buildsystem") == "simple" and not module.get("build-commands"):
            yield f"{name}: a simple module without build-commands"
        if not module.get("sources"):
            yield f"{name}: no sources"
        for source in module.get("sources", []):
            fields = SOURCE_FIELDS.get(source.get("type"))
            if fields is None:
                yield f"{name}: unknown source type {source.get('type')}"
            elif any(field not in source for field in fields):
                yield f"{name}: a {source['type']} source needs {', '.join(fields)}"
            elif source["type"] == "dir" and not (manifest_path.parent / source["path"]).is_dir():
                yield f"{name}: {source['path']} is not a folder"


def main() -> int:
    found = list(problems(pathlib.Path(sys.argv[1])))
    for problem in found:
        print(f"{sys.argv[1]}: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
