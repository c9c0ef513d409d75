"""One picture of the pack: its file name, natural size, SVG body and what it shows."""

from __future__ import annotations

from dataclasses import dataclass

from . import svg


@dataclass(frozen=True)
class Picture:
    name: str
    width: int
    height: int
    body: str
    description: str
    view: tuple | None = None  # window into a shared template, in the template's SVG space

    def svg(self) -> str:
        return svg.document(self.width, self.height, self.body, self.view)


def child_view(template_height, x, y, anchor, width, height):
    """The window of a layer placed as a child at (x, y) (y up) of a template, with anchor."""
    left = x - anchor[0] * width
    bottom = y - anchor[1] * height
    return (left, template_height - bottom - height, width, height)


def sibling_view(template_width, template_height, dx, dy, width, height):
    """The window of a layer placed beside its template on the layer, offset by (dx, dy) (y up)."""
    cx = template_width / 2 + dx
    cy = template_height / 2 - dy
    return (cx - width / 2, cy - height / 2, width, height)
