#!/usr/bin/env python3
"""Puts the game's page beside the game's WebAssembly build, so that the folder is what a static web host
serves:

    assemble-web-page.py --dist DIR --game GAME.js --page web --icons DIR

copies the game (GAME.js and the .wasm and .data beside it) and the page (index.html, page.css, page.js,
manifest.webmanifest, the icons) into DIR, writes build.json (the build's id and each file's size, for the
loading bar, and the game's name, which the page loads) and sw.js (the service worker, with the build's id and its files), then a gzip copy of every
file worth compressing (FILE.gz, for hosts and servers that send precompressed files). The id is a hash of
every file's name and contents, so a new build gets a new service worker and a cache of its own."""

import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

PAGE_FILES = ("index.html", "page.css", "page.js", "manifest.webmanifest")
GAME_SUFFIXES = (".js", ".wasm", ".data")
# Already compressed, or too small to gain from it.
NOT_COMPRESSED = {".png", ".gz"}
GENERATED = {"sw.js", "build.json"}


def copy_if_changed(source, target):
    if target.exists() and source.resolve() == target.resolve():
        return
    if target.exists() and target.read_bytes() == source.read_bytes():
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def write_if_changed(target, data):
    if target.exists() and target.read_bytes() == data:
        return
    target.write_bytes(data)


def served_files(dist):
    """Every file the page may load, relative to dist, in a stable order."""
    return sorted(p.relative_to(dist).as_posix() for p in dist.rglob("*")
                  if p.is_file() and p.suffix != ".gz" and p.name not in GENERATED)


def build_id(dist, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update(hashlib.sha256((dist / name).read_bytes()).digest())
    return digest.hexdigest()[:16]


def compress(dist):
    for path in sorted(dist.rglob("*")):
        if not path.is_file() or path.suffix in NOT_COMPRESSED:
            continue
        packed = path.with_name(path.name + ".gz")
        if packed.exists() and packed.stat().st_mtime >= path.stat().st_mtime:
            continue
        # mtime 0: the same file gives the same bytes, build after build.
        data = gzip.compress(path.read_bytes(), compresslevel=9, mtime=0)
        packed.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dist", type=pathlib.Path, required=True)
    parser.add_argument("--game", type=pathlib.Path, required=True, help="the game's JavaScript (NAME.js)")
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's source folder")
    parser.add_argument("--icons", type=pathlib.Path, required=True, help="the drawn icons")
    args = parser.parse_args()

    dist = args.dist
    dist.mkdir(parents=True, exist_ok=True)
    for suffix in GAME_SUFFIXES:
        source = args.game.with_suffix(suffix)
        if not source.is_file():
            sys.exit(f"assemble-web-page: {source}: missing (is the game built for the browser?)")
        copy_if_changed(source, dist / source.name)
    for name in PAGE_FILES:
        copy_if_changed(args.page / name, dist / name)
    for icon in sorted(args.icons.glob("*.png")):
        copy_if_changed(icon, dist / "icons" / icon.name)

    files = served_files(dist)
    identity = build_id(dist, files)
    sizes = {name: (dist / name).stat().st_size for name in files}
    write_if_changed(dist / "build.json",
                     (json.dumps({"id": identity, "game": args.game.stem, "files": sizes}, indent=2) + "\n").encode())
    # The page itself is cached under "./" as well: that is the address a home-screen start opens.
    cached = ["./"] + files + ["build.json"]
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@BUILD_ID@", identity).replace("@BUILD_FILES@", json.dumps(cached))
    write_if_changed(dist / "sw.js", worker.encode())
    compress(dist)
    print(f"web page: {dist} (build {identity})")


if __name__ == "__main__":
    main()
