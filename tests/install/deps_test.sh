#!/usr/bin/env bash
# scripts/deps with stand-ins for Debian's package tools on PATH:
#   deps_test.sh PATH/TO/scripts/deps
# - without dpkg-query and apt-get it names what the build needs and ends with status 0, so
#   the build goes on to CMake;
# - with them, --run installs xdg-utils (xdg-open, for the store links) when it is missing,
#   and a plain run leaves it alone.
set -euo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# Only the tools the script itself calls, so that nothing else of the machine is found.
mkdir "$work/bin"
for tool in bash env grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
cat > "$work/bin/id" <<'TOOL'
#!/bin/sh
echo 0
TOOL

# No dpkg-query, no apt-get.
status=0
PATH="$work/bin" "$deps" --run > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 0 ] || fail "without dpkg-query the script stopped with status $status: $(cat "$work/err")"
for need in "the build needs" CMake SDL2 FluidSynth fontconfig xdg-utils "going on to CMake"; do
  grep -q "$need" "$work/err" || fail "without dpkg-query it did not say \"$need\": $(cat "$work/err")"
done

# Everything installed but xdg-utils; apt-get only writes down what it was asked.
cat > "$work/bin/dpkg-query" <<'TOOL'
#!/bin/bash
package=${!#}
[ "$package" = xdg-utils ] && exit 1
printf 'install ok installed'
TOOL
cat > "$work/bin/apt-get" <<TOOL
#!/bin/sh
echo "\$@" >> "$work/apt-get.log"
TOOL
chmod +x "$work/bin/id" "$work/bin/dpkg-query" "$work/bin/apt-get"

PATH="$work/bin" "$deps" > "$work/out" 2> "$work/err" || fail "a plain run failed: $(cat "$work/err")"
[ ! -e "$work/apt-get.log" ] || fail "a plain run installed: $(cat "$work/apt-get.log")"
PATH="$work/bin" "$deps" --run > "$work/out" 2> "$work/err" || fail "--run failed: $(cat "$work/err")"
grep -q "install .*xdg-utils" "$work/apt-get.log" || fail "--run did not install xdg-utils: $(cat "$work/apt-get.log" 2>/dev/null)"
echo "scripts/deps: 3 cases passed"
