#!/usr/bin/env python3
"""Writes the piece of every lesson into its package file (packages/lecciones/*.json).

    python3 tools/compose/compose.py            write the pieces
    python3 tools/compose/compose.py --check    change nothing; fail when a file differs
                                                from what this program writes
    python3 tools/compose/compose.py --files    change nothing; check that two hands can
                                                play the pieces the files hold
    python3 tools/compose/compose.py --report   the difficulty of every lesson

Each style's lessons are composed in their own module (rock.py, blues.py, ...). The
program changes nothing in a file but the piece, the last key of its data, and the end of
its note; running it again gives the same files.
"""

import argparse
import importlib
import os
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from course_styles import STYLES  # noqa: E402
from difficulty import Difficulty  # noqa: E402
from package_file import LessonFile  # noqa: E402
from playable import faults  # noqa: E402

DEFAULT_PACKAGES = os.path.normpath(os.path.join(HERE, "..", "..", "packages"))


class CompositionError(Exception):
    pass


def felt_tempo(piece, measure_length):
    """Felt beats a minute: the quarter in x/4, the dotted quarter in x/8, at 24 frames a second."""
    felt = piece.beats if piece.unit == 4 else piece.beats // 3
    return Fraction(felt * 24 * 60, measure_length)


def check(piece, parts, where):
    """The rules the course's reader holds a piece to, so that a slip shows here, by name."""
    for key, bars in (("part_a", piece.part_a), ("part_c", piece.part_c)):
        part = parts[key]
        tempo = felt_tempo(piece, part.measure_length)
        if not 60 <= tempo <= 160:
            raise CompositionError(f"{where}: {piece.meter} on {part.measure_length}-frame measures is {tempo} a minute")
        if len(bars) != part.measure_count:
            raise CompositionError(f"{where} {key}: {len(bars)} measures, the lesson has {part.measure_count}")
        if piece.swing and piece.unit != 4:
            raise CompositionError(f"{where}: swing in {piece.meter}")
        last_beats = Fraction(part.last_measure_frames * piece.beats, part.measure_length)
        for n in bars[-1].right + bars[-1].left:
            if piece.played_start(n.start, bars[-1]) >= last_beats:
                raise CompositionError(f"{where} {key}: a note of the last measure starts at {n.start}, "
                                       f"after the loop frame ({last_beats} beats in)")
        for hand in ("right", "left"):
            if not any(getattr(b, hand) for b in bars):
                raise CompositionError(f"{where} {key}: the {hand} hand never plays")


def may_leap(style, k, count):
    """Whether lesson k of a style may leap further than the hands' rule allows: only where its
    module says its idiom asks for it (LEAPS), and only in the last third of the style."""
    allowed = getattr(importlib.import_module(style), "LEAPS", {})
    if k in allowed and k <= count - count // 3:
        raise CompositionError(f"{style}{k}: leaps ({allowed[k]}) are for the last third of the style's lessons")
    return k in allowed


def check_playable(piece_json, where, leaps_allowed):
    found = faults(piece_json, leaps_allowed)
    if found:
        shown = "\n  ".join(found[:12]) + (f"\n  ... and {len(found) - 12} more" if len(found) > 12 else "")
        raise CompositionError(f"{where} cannot be played by two hands:\n  {shown}")


def falls(style, difficulties):
    """Where a lesson of a style is no harder than the one before it, as text."""
    return [f"{style}{k + 1} ({difficulties[k]:.2f}) after {style}{k} ({difficulties[k - 1]:.2f})"
            for k in range(1, len(difficulties)) if difficulties[k] <= difficulties[k - 1]]


def check_rise(style, difficulties):
    """A style's lessons go from easy to hard: each harder than the one before it."""
    found = falls(style, difficulties)
    if found:
        raise CompositionError(f"{style}'s lessons do not grow harder lesson by lesson:\n  "
                               + "\n  ".join(f"{place} is no harder" for place in found))


def check_files(packages, only_style):
    """The pieces the package files hold, as the course reads them: each playable, and each
    style's lessons harder one after the other."""
    for style, count in STYLES:
        if only_style and style != only_style:
            continue
        totals = []
        for k in range(1, count + 1):
            lesson = LessonFile(os.path.join(packages, "lecciones", f"{style}{k}.json"))
            piece = lesson.document["data"]["piece"]
            check_playable(piece, f"{style}{k}", may_leap(style, k, count))
            totals.append(Difficulty(piece, lesson.parts["part_a"].measure_length).total)
        check_rise(style, totals)


def music_note(style, piece, measure_length):
    swing = ", swung" if piece.swing else ""
    return (f"{style} in {piece.key}, {piece.meter} at {felt_tempo(piece, measure_length)} a minute{swing}; "
            f"{piece.about}.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file would change")
    parser.add_argument("--packages", default=DEFAULT_PACKAGES, help="the packages folder (default: the source tree's)")
    parser.add_argument("--files", action="store_true",
                        help="write nothing; check that the files' pieces are playable")
    parser.add_argument("--report", action="store_true", help="write nothing; print each lesson's difficulty")
    parser.add_argument("--style", help="only this style's lessons")
    args = parser.parse_args()

    try:
        if args.files:
            check_files(args.packages, args.style)
            return 0
        return compose(args)
    except CompositionError as e:
        raise SystemExit(str(e))


def compose(args):
    stale = []
    if args.report:
        print("lesson     difficulty  notes/s  synco  indep  chord  range")
    for style, count in STYLES:
        if args.style and style != args.style:
            continue
        lessons = importlib.import_module(style).LESSONS
        if sorted(lessons) != list(range(1, count + 1)):
            raise SystemExit(f"{style}.py composes lessons {sorted(lessons)}, not 1 to {count}")
        totals, changed = [], []
        for k in range(1, count + 1):
            path = os.path.join(args.packages, "lecciones", f"{style}{k}.json")
            lesson = LessonFile(path)
            piece = lessons[k]()
            written = piece.to_json()
            difficulty = Difficulty(written, lesson.parts["part_a"].measure_length)
            totals.append(difficulty.total)
            if args.report:
                print(f"{style + str(k):10} {difficulty.row()}")
                continue
            check(piece, lesson.parts, f"{style}{k}")
            check_playable(written, f"{style}{k}", may_leap(style, k, count))
            text = lesson.with_piece(written, music_note(style, piece, lesson.parts["part_a"].measure_length))
            if text != lesson.original:
                changed.append((path, text))
        if args.report:
            continue
        check_rise(style, totals)
        for path, text in changed:
            stale.append(path)
            if not args.check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    if args.report:
        return 0
    if args.check and stale:
        print("these lesson files differ from what tools/compose writes:", *stale, sep="\n  ", file=sys.stderr)
        return 1
    if not args.check:
        print(f"{len(stale)} lesson files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
