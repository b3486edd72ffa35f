# Tests of the section roots, adverts, content slots and slot tables.
