#!/usr/bin/env bash
# Checks tools/playthrough_verdict.sh: each case is a golden list, a run's list and the run's
# exit code, with the verdict's exit code and a line it must print.
set -uo pipefail
verdict="$(dirname "$0")/playthrough_verdict.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# check NAME GOLDEN HASHES CODE WANT_CODE WANT_LINE [OPTION] (GOLDEN or HASHES "-": no such
# file)
check() {
  local name=$1 golden=$2 hashes=$3 code=$4 want_code=$5 want_line=$6 option=${7:-}
  rm -f "$dir/golden" "$dir/hashes"
  [ "$golden" = "-" ] || printf '%b' "$golden" >"$dir/golden"
  [ "$hashes" = "-" ] || printf '%b' "$hashes" >"$dir/hashes"
  local out got
  out=$("$verdict" "$dir/golden" "$dir/hashes" "$code" $option 2>&1)
  got=$?
  if [ "$got" -ne "$want_code" ]; then
    echo "FAIL $name: exit code $got, wanted $want_code"$'\n'"$out"
    failures=$((failures + 1))
  elif ! grep -qF -- "$want_line" <<<"$out"; then
    echo "FAIL $name: no line '$want_line' in"$'\n'"$out"
    failures=$((failures + 1))
  fi
}

list="Script 1 'Play' starts\nCheckpoint [Hub] 'A' 0123456789abcdef\nSection 1 done, state 1111111111111111, input blocks 0\n"
other_state="Script 1 'Play' starts\nCheckpoint [Hub] 'A' fedcba9876543210\nSection 1 done, state 1111111111111111, input blocks 0\n"
other_course="Script 1 'Play' starts\nCheckpoint [Hub] 'B' 0123456789abcdef\nSection 1 done, state 1111111111111111, input blocks 0\n"
shorter="Script 1 'Play' starts\nCheckpoint [Hub] 'A' 0123456789abcdef\n"

check "the same list" "$list" "$list" 0 0 "== the hash list matches"
check "no golden list" - "$list" 0 2 "nothing was compared"
check "no golden list, a failed run" - "$list" 3 3 "nothing was compared"
check "no list of the run" "$list" - 0 2 "the run wrote no hash list"
check "another state" "$list" "$other_state" 0 1 "the same point of the play came with another state"
check "another state, the line" "$list" "$other_state" 0 1 "first at line 2:"
check "another course" "$list" "$other_course" 0 1 "the play took another course there"
check "a list cut short" "$list" "$shorter" 0 1 "first at line 3:"
check "a list cut short, its end" "$list" "$shorter" 0 1 "this run: (this run's list ends before it)"
check "a failed run, as far as it went" "$list" "$shorter" 1 1 "matches $dir/golden as far as the run went"
check "a failed run that differs keeps its code" "$list" "$other_state" 3 3 "first at line 2:"
# A road cut into other processes is held to the golden list's checkpoints alone.
cut="Script 1 'First' starts\nSection 1 done, state 2222222222222222, input blocks 0\nScript 1 'Second' starts\nCheckpoint [Hub] 'A' 0123456789abcdef\n"
cut_other="Script 1 'First' starts\nCheckpoint [Hub] 'A' fedcba9876543210\n"
check "other processes, the same checkpoints" "$list" "$cut" 0 0 "== the checkpoints match those of" --checkpoints
check "other processes, the whole list" "$list" "$cut" 0 1 "the hash list differs"
check "other processes, another state" "$list" "$cut_other" 0 1 "first at checkpoint 1:" --checkpoints
check "other processes, a checkpoint missing" "$list" "Script 1 'First' starts\n" 1 1 "match those of $dir/golden as far as the run went" --checkpoints
# A checkpoint named as one that saves another state is compared by its name and place alone.
printf '# a comment\nA\tthe walk back took time\n' >"$dir/differences"
check "another state, named" "$list" "$cut_other" 0 0 "== the checkpoints match those of" "--checkpoints --differences $dir/differences"
check "another course, named" "$list" "Script 1 'First' starts\nCheckpoint [Hub] 'B' fedcba9876543210\n" 0 1 "first at checkpoint 1:" "--checkpoints --differences $dir/differences"
printf 'B\tanother one\n' >"$dir/differences"
check "another state, another named" "$list" "$cut_other" 0 1 "first at checkpoint 1:" "--checkpoints --differences $dir/differences"

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
