# Tests of the start-up: launcher, main root, spanish menu and its panels.
