#!/bin/sh
# Runs one test executable of the sanitizer build. Now and then the leak
# checker's own stop-the-world tracer crashes at exit, after every test of the
# run has passed ("Tracer caught signal ..." then "LeakSanitizer has
# encountered a fatal error"): no leak is reported and none is ruled out. That
# crash, and only that one, earns one more run; any other failure stands.
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] && grep -q '^\[  PASSED  \]' "$out" && grep -q '^Tracer caught signal' "$out" &&
  grep -q 'LeakSanitizer has encountered a fatal error' "$out"; then
  echo "The leak checker's tracer crashed after the tests passed; running them once more."
  "$@"
  rc=$?
fi
exit "$rc"
