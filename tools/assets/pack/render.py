"""Turning SVG into PNG with librsvg's command-line tool."""

from __future__ import annotations

import subprocess


def png_bytes(svg_text: str) -> bytes:
    return subprocess.run(["rsvg-convert", "--format=png"], input=svg_text.encode("utf-8"),
                          stdout=subprocess.PIPE, check=True).stdout


def png_file(svg_path: str, png_path: str) -> None:
    subprocess.run(["rsvg-convert", "--format=png", "-o", png_path, svg_path], check=True)
