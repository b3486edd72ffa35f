# Tests of the note drills and drill launchers.
