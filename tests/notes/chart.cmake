# Tests of the note-name charts and chart slots.
