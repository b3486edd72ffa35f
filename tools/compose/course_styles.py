"""The course's styles as the program's own style table lists them
(src/course/style_table.hpp): each style's key and the number of lessons it holds, in
slot order. The composer reads them from there, so a style is named in one place."""

import os
import re

STYLE_TABLE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "..", "..", "src", "course", "style_table.hpp"))

# A row of the table begins with its id, its key and its count: {Style::rock, "rock", 15, ...
ROW = re.compile(r'^\s*\{Style::\w+,\s*"([^"]+)",\s*(\d+),', re.MULTILINE)


def read_styles(path=STYLE_TABLE):
    """[(key, count), ...] in the table's order; refuses a table it finds no row in."""
    with open(path, encoding="utf-8") as table:
        rows = ROW.findall(table.read())
    if not rows:
        raise SystemExit(f"{path}: no style rows found (a row begins {{Style::<id>, \"<key>\", <count>,)")
    return [(key, int(count)) for key, count in rows]


STYLES = read_styles()
